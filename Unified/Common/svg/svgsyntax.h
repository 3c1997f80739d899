#pragma once

// Strict readers of the SVG value syntax that the simplifier's reasoning
// rests on. A renderer ignores a value it cannot read and takes what the
// element inherits instead (or reads it its own lenient way), so a pass that
// moves, merges or drops such a value would change the picture: what these
// refuse, the simplifier leaves as it was. They accept the forms that Qt's
// generator writes and the plain forms around them, nothing relative to the
// parent ("50%", "bolder", "inherit") and no style sheets.

#include <QString>

// A digit 0 to 9; the grammar has no other digits.
bool isAsciiDigit(QChar c);

// One number as the SVG grammar has it (sign, digits, a fraction and an
// exponent), finite, and nothing else around it.
bool isSvgNumber(const QString& text);

// Path data that reads to its end: a moveto first, then movetos, linetos,
// horizontal and vertical lines, curves and closepaths with the right count
// of numbers each, separated as the grammar allows. Empty data draws nothing
// and reads too.
bool isReadablePathData(const QString& data);

// A transform list of matrix, translate, scale, rotate, skewX and skewY with
// the right count of numbers each, or "none".
bool isReadableTransform(const QString& text);

// A value of one of the attributes in the defaults table that reads as a
// definite value of that property; true for any other attribute name.
bool isReadablePresentationValue(const QString& name, const QString& value);
