#pragma once

// Reading built figures back in graph units, so a topic's test can check
// what a question shows rather than how its code made it:
//
//     const MPlaneReadBack plane = readPlane(*graph);
//     EXPECT_TRUE(plane.passesThrough({ 2, 3 }, 0.05));
//     EXPECT_TRUE(plane.isShaded({ 1, 1 }));
//     const QList<MNumberLineInterval> pieces = readNumberLine(line);
//
// A coordinate plane (MGeometryGraph) is read from its drawing elements in
// page units, mapped through the plane's own page-to-graph mapping: the
// plotted curves and lines (the axes, grid and labels left out), the
// shading polygons and the dots. A compact graph (MGraph) is read from its
// features: its curves sampled across the range, its vertical lines, points
// and the shaded side of each inequality curve. A number line (MLineGraph,
// as makeNumberLine fills it) is read from its element form: each
// interval's end marks (closed dot or open ring, at which value) and
// arrows, the values mapped back through the line's own scale.

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

class MGeometryGraph;
class MGraph;
class MLineGraph;
class MShape;

struct MPlaneReadBack
{
    // Each an open chain of points (a straight line is two).
    QList<QVector<QPointF>> curves;
    QList<QPolygonF> shading;
    QList<QPointF> points;

    // The distance from p to the nearest curve; infinity without curves.
    double distanceToCurves(const QPointF& p) const;
    bool passesThrough(const QPointF& p, double tolerance) const;
    // Inside (or on the edge of) a shading polygon.
    bool isShaded(const QPointF& p) const;
    bool hasPoint(const QPointF& p, double tolerance) const;
};

MPlaneReadBack readPlane(const MGeometryGraph& graph);
MPlaneReadBack readPlane(const MGraph& graph);

struct MNumberLineInterval
{
    // An arrow end reads as an unbounded end: its value stays infinite.
    double low = 0;
    double high = 0;
    bool lowArrow = false;
    bool highArrow = false;
    bool lowClosed = false;
    bool highClosed = false;
};

QList<MNumberLineInterval> readNumberLine(const MLineGraph& line);
// A number line's picture as questions show it: the value-to-page scale from
// the axis's "x = t Tick" elements, each "Interval n" of the picture (or of
// an "Intervals" shape inside it) read as above. The axis is the picture
// itself for a choice's line, the work shape for an answer shape drawn over
// it. False when the axis has no two ticks to scale by.
bool readNumberLinePicture(const MShape& picture, const MShape& axis, QList<MNumberLineInterval>& intervals);
