#pragma once

// Helpers of the number-line and function-graph tests: printables painted
// into small images in page units, and colours read back at page points.

#include "math/mprintable.h"

#include "foundation/mintgeometry.h"

#include <QColor>
#include <QImage>

// The printable drawn with the pen at (0, 0) on a white image of the size
// in pixels (96 dpi), page units with y up, so y is negative inside.
QImage printedImage(MPrintable& printable, int width, int height, const MIntPoint& pen = MIntPoint(0, 0));
// The colour of the pixel under the page point (twips, y up, from the
// image's top-left corner).
QColor colourAt(const QImage& image, double x, double y);
// Each channel within the tolerance.
bool isNearColour(const QColor& actual, const QColor& expected, int tolerance = 24);
// Clearly blue: what antialiased edges of thin blue strokes leave.
bool isBluish(const QColor& colour);
// Compares with the PNG under tests/geometry/references (writes it instead
// when OMNARO_WRITE_REFERENCES=1).
void expectMatchesGeometryReference(const QImage& image, const char* name);
