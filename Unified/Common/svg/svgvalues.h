#pragma once

// Rewriting of single SVG attribute values: path data into its shortest mix
// of relative and absolute commands, polyline points into path data, pure
// scaling matrices into scales, colours into their short names, and the test
// whether a text needs its blanks preserved. Numbers are written with "%g"
// and six significant digits in the C locale; data of any other shape than
// the generator's is returned as it came.

#include <QString>

// Path data of an absolute moveto followed by absolute lineto and curveto
// commands ("M x,y L x,y C x,y x,y x,y"), written shorter; when closing is
// allowed a final lineto back to the start becomes "z".
QString compactPathData(const QString& data, bool closingAllowed);

// The points of a polyline as path data of a moveto and linetos.
QString pointsToPathData(const QString& points);

// One "L x,y" or "C x,y x,y x,y" command in its shorter form, absolute or
// relative to the current point, which moves to the segment's end.
QString shortestLineTo(const QString& command, double& currentX, double& currentY);
QString shortestCurveTo(const QString& command, double& currentX, double& currentY);

// "matrix(a,0,0,d,0,0)" as "scale(a)" or "scale(a,d)"; anything else as it is.
QString simplifyTransform(const QString& transform);

// "#000" for black, "red" for pure red, "#abc" forms for doubled hex digits.
QString shortenColor(const QString& color);

// True when a text element's content would change if its white space were
// collapsed.
bool needsPreservedSpace(const QString& text);

// A number in the "%g" form with six significant digits, C locale.
QString formatSvgNumber(double value);
