#pragma once

// Bounds of SVG path data and the least scale of a transform list, for the
// test whether two paths may be joined without changing the picture.

#include <QRectF>
#include <QString>

// The box around every point and control point of the data (a curve lies
// inside the hull of its control points); false for data with commands other
// than moveto, lineto, horizontal, vertical, cubic curveto and closepath, or
// with a number that does not read.
bool pathDataBounds(const QString& data, QRectF* bounds);

// A lower bound of how much the transform list shrinks any length (the
// least singular value of the product); false when a part does not read.
bool transformLeastScale(const QString& transform, double* scale);
