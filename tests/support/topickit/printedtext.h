#pragma once

// The text a math object leaves on the page, read back from its drawing:
// the object is laid out and painted as for printing onto a device that only
// records the text runs drawn, in order. Runs that the pen drew one right
// after the other on one baseline are joined directly ("1" and "x" give
// "1x"); any other step (a blank left by the layout, a numerator over its
// denominator) joins them with a blank, so that "1" over "x" never reads as
// "1x".

#include <QList>
#include <QPointF>
#include <QString>

class MPrintable;

QString printedText(MPrintable& printable);

// What the drawing of a math object leaves on the page, in the order drawn
// and in page units (y up): each text run with its baseline, its font's
// height and whether the font is italic, and each line and path the pen
// stroked (a fraction bar, an absolute-value bar, a radical sign).
struct MPrintedMark
{
    enum Kind { kText, kLine, kPath };
    Kind kind = kText;
    QString text;
    // A run's baseline start and end; a line's two ends; a path's first point and its last segment's two ends.
    QPointF start;
    QPointF end;
    QPointF lastSegmentStart;
    double fontHeight = 0;
    bool italic = false;
};

QList<MPrintedMark> printedMarks(MPrintable& printable);
