#pragma once

// MGraph: the compact function graph that questions and answers print
// inline. A rectangle of graph paper with an integer range on each axis and
// a size in inches, on which curves y = f(x), vertical lines x = c and
// points are drawn and the solution region of inequalities is shaded. It
// keeps no drawing elements: it holds the three feature lists and paints
// them directly every time it is printed.
//
// Geometry (page units, y up, from the pen position (X, Y)): the plot
// rectangle runs from X + 250 to X + 250 + width x 1440 and from Y - 250
// down by height x 1440; the whole graph takes 500 more each way, its top
// edge on the pen line. The origin must lie in the range.
//
// Files: mgraph.cpp (data, features, record), mgraph_paint.cpp (painting).

#include "math/mgraphfeature.h"
#include "math/mprintable.h"

#include "foundation/cobject.h"

#include <QList>

class CArchive;
class MLinearEquation;
class QRegion;

class MGraph : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MGraph)
public:
    // -5 to 5 both ways, 3 by 3 inches.
    MGraph();
    // The range and size (inches); the other fields at their defaults.
    MGraph(int xMin, int xMax, int yMin, int yMax, double height, double width);
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other);
    ~MGraph() override;

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double height() const { return m_height; }
    double width() const { return m_width; }
    int showGrid() const { return m_showGrid; }
    int showNumbers() const { return m_showNumbers; }
    void setShowGrid(int on) { m_showGrid = on; }
    void setShowNumbers(int on) { m_showNumbers = on; }
    int answerColorMode() const { return m_answerColorMode; }
    // Read as 0xRRGGBB, unlike the features' colours.
    int shadingColor() const { return m_shadingColor; }
    const QList<MGraphFunction*>& functions() const { return m_functions; }
    const QList<MVerticalLine*>& verticalLines() const { return m_verticalLines; }
    const QList<MGraphPoint*>& points() const { return m_points; }

    // Deletes the own features, takes the other's shading colour and copies
    // of its features.
    void copyFeatures(const MGraph& other);
    void deleteAllFeatures();
    void addFunction(const MGraphFunction& function);
    void addVerticalLine(const MVerticalLine& line);
    void addPoint(const MGraphPoint& point);
    // The line's curve, or its vertical line when it has no y term; nothing
    // for an equation without x and y.
    void addLinearEquation(const MLinearEquation& equation);

    // Turning the mode on recolours the features; turning it off restores
    // nothing.
    void setAnswerColorMode(int on);
    void applyAnswerColors();

    // The same features in both, each matched by its own comparison; range,
    // size and flags are not compared.
    int hasSameFeatures(const MGraph& other) const;
    int hasSameVerticalLines(const MGraph& other) const;
    int hasSameFunctions(const MGraph& other) const;
    int hasSamePoints(const MGraph& other) const;

    // Whether the graph can be drawn: ranges not empty and holding the
    // origin, sizes positive and within the page sizes painters work with.
    bool isDrawable() const;
    // (tick step on x, on y): 1, 2, 5, 10 ... so that ticks are at least
    // 0.12 inch apart.
    void chooseLabelSteps(int& xStep, int& yStep) const;

    // The graph hangs below the pen line; the pen does not move
    // (mgraph_paint.cpp).
    MTextExtent draw(QPainter* painter, MIntPoint& penPosition, int measureOnly) override;
    bool canWriteMarkup(int mode) const override;

    // Version 1: range, height, width, grid and number flags, then the
    // function, vertical-line and point lists. The answer mode and the
    // shading colour are not stored.
    void Serialize(CArchive& ar) override;

    // Graphs larger than this (in inches either way) are refused by the
    // painters and on load.
    static constexpr double kMaxSize = 100;
    // One page unit: below it the sample step of a plot overflows.
    static constexpr double kMinSize = 1.0 / 1440;

private:
    // The plot rectangle and tick ranges of one painting.
    struct Layout;
    Layout layoutTicks(const MIntPoint& pen) const;
    bool drawFunctions(QPainter* painter, const Layout& layout, QRegion* region, bool shadingOnly) const;
    bool drawVerticalLines(QPainter* painter, const Layout& layout, QRegion* region, bool shadingOnly) const;
    void drawGrid(QPainter* painter, const Layout& layout) const;
    void drawAxes(QPainter* painter, const Layout& layout) const;
    void drawNumbers(QPainter* painter, const Layout& layout) const;
    void drawPoints(QPainter* painter, const Layout& layout) const;
    QPen makeGridPen() const;

    int m_xMin;
    int m_xMax;
    int m_yMin;
    int m_yMax;
    double m_height;
    double m_width;
    QList<MGraphFunction*> m_functions;
    QList<MVerticalLine*> m_verticalLines;
    QList<MGraphPoint*> m_points;
    int m_showGrid;
    int m_showNumbers;
    int m_answerColorMode;
    int m_shadingColor;
};
