#pragma once

// The ink of a math list, painted afresh: the box that
// MMathList::measureTightExtent2 gives, never taken from the thread's cache
// of ink margins. It is what that cache must agree with.

class MMathList;
struct MIntRect;

MIntRect measurePaintedInk(MMathList& list, double scale);
