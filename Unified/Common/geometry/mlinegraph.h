#pragma once

// MLineGraph: the number line of inequality questions and answers. An
// integer range drawn over a length in inches, with ticks, whole-number
// labels and a list of intervals shown as thick segments whose ends are
// filled dots (closed), rings (open) or arrows (unbounded). It paints itself
// directly as a math object, and can also give the same picture as drawing
// elements (a "Line Graph" shape and an "Intervals" shape) for figures and
// charts.
//
// A value v lies L (v - min) / (max - min) + 250 page units from the left
// end of the line, L being the length in page units, so the whole line is
// L + 500 long.
//
// Files: mlinegraph.cpp (data, range fitting, record), mlinegraph_paint.cpp
// (the painted form and the element form).

#include "geometry/minterval.h"

#include "math/mprintable.h"

#include "foundation/cobject.h"

#include <QList>

class CArchive;
class MShape;

enum MLineGraphColorMode : int {
    kLineGraphNormal = 0,
    // Axis and intervals in the answer red.
    kLineGraphAnswer = 1,
    // Intervals in the answer red, the axis black.
    kLineGraphAnswerIntervals = 2
};

class MLineGraph : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MLineGraph)
public:
    // -10 to 10 over 2 inches.
    MLineGraph();
    // The values are taken as given.
    MLineGraph(int min, int max, double length);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other) { assign(other); return *this; }
    ~MLineGraph() override;
    void assign(const MLineGraph& other);

    int min() const { return m_min; }
    int max() const { return m_max; }
    double length() const { return m_length; }
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }
    const QList<MInterval*>& intervals() const { return m_intervals; }

    // Each returns 0 and changes nothing when refused: an empty range (or a
    // length that is not positive), a length that is not positive.
    int setRange(int min, int max);
    int setLength(double length);
    int setRangeAndLength(int min, int max, double length);

    void addInterval(const MInterval& interval);
    void deleteAllIntervals();
    // Appends copies of the other's intervals to the own.
    void copyIntervals(const MLineGraph& other);
    // Same number of intervals and each of these matched in the other.
    int hasSameIntervals(const MLineGraph& other) const;

    // Widens the range at random to span at least minSpan.
    void widenRange(int minSpan);
    // Moves the ends out so that the outermost bounded interval ends lie
    // margin inside the range.
    void fitRangeToIntervals(int margin);

    // The value's page x on the line; ends beyond the range at the line's ends.
    double toPageX(double value) const;
    int lengthToPage(int units) const;
    // The tick step: 1, 2, 5, 10, 20, 50 ... so that ticks are at least
    // 0.12 inch apart.
    int labelStep() const;
    // Whether the range and length can be drawn: min below max, the length
    // positive and within the page sizes the painters work with.
    bool isDrawable() const;

    // The axis and the intervals as drawing elements (mlinegraph_paint.cpp);
    // the caller owns them. buildAxis gives null for a line that cannot be
    // drawn.
    MShape* buildAxis(int colour, int alpha, double pointSize, int overhang) const;
    MShape* buildIntervals(int colour, int alpha) const;

    // The painted form: the line hangs from the pen position, which moves on
    // by its width (mlinegraph_paint.cpp).
    MTextExtent draw(QPainter* painter, MIntPoint& penPosition, int measureOnly) override;
    bool canWriteMarkup(int mode) const override;

    // Version 1: min, max, length, colour mode, the interval list.
    void Serialize(CArchive& ar) override;

    // Lines longer than this (in inches) are refused by the painters and
    // on load.
    static constexpr double kMaxLength = 1000;

private:
    // The first and last multiples of the step inside the range.
    void tickRange(int step, qint64& first, qint64& last) const;
    void paintIntervals(QPainter* painter, int x, int y, qint64 pageLength) const;

    int m_min;
    int m_max;
    double m_length;
    int m_colorMode;
    QList<MInterval*> m_intervals;
};
