#pragma once

// The ink of a math list, painted afresh: the box that
// MMathList::measureTightExtent2 gives, never taken from the thread's cache
// of ink margins. It is what that cache must agree with.

#include <QtGlobal>

class MMathList;
struct MIntRect;

MIntRect measurePaintedInk(MMathList& list, double scale);

// What painting ink has cost the thread so far: the lists painted, the
// strips they were painted in and the pixels of the images filled and
// scanned. A kept box costs nothing.
struct MInkWork
{
    qint64 paintings = 0;
    qint64 strips = 0;
    qint64 pixels = 0;
};

MInkWork inkWork();
