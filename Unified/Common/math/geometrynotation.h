#pragma once

// The pieces of the bracketed geometry notation of custom questions ("[line
// AB]", "[m angle ABC]", ...) that do not need the figure classes: the
// canonical notation text each figure records, the italic name list, the
// layout of the overline and the arc over a name, the fixed drawing numbers
// of the small figures, and the contents of the labels that figures show (a
// value with a unit, a number with a unit, a styled text, the congruence
// sign).
//
// The figures themselves (a shape holding a label of the name and the drawn
// mark, wrapped as a math object) are made from these pieces by the geometry
// library (geometry/notationfigures.h); the notation reader reaches them
// through math/mfigureservices.h.

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

class MExpression;
class MFancyText;
class MMathList;
class MMathObject;

// The notations that record their text in their figure.
enum GeometryNotation {
    kNotationLine,
    kNotationRay,
    kNotationSegment,
    kNotationSegmentMeasure,
    kNotationArc,
    kNotationArcMeasure,
    kNotationArcLength,
    kNotationTriangle,
    kNotationAngle,
    kNotationAngleMeasure,
    kNotationCircle
};

// The canonical text of the notation: "[line " + name + "]" and so on.
CString geometryNotationText(GeometryNotation notation, const CString& name);
// The arc notation of a prefix: "m" or "M" its measure, "l" or "L" its length,
// anything else the arc itself.
GeometryNotation arcNotationOfPrefix(const CString& prefix);
// The text as a text math object, alone in a list set italic.
MMathList italicNameList(const CString& name);

// ---- drawing numbers of the notation figures ------------------------------
// Page units (twips) with the y axis up; every figure is drawn around the
// origin.
namespace notationfigure {

// Label anchor codes.
constexpr int kAnchorNameStart = 0x11;  // the left end of the baseline at the point
constexpr int kAnchorPrefixEnd = 0x12;  // the right edge at the point
constexpr int kAnchorCentred = 0x44;
// The layout mode of every notation figure: flows in text like a letter.
constexpr int kFigureLayoutMode = 3;
// The pen word of the overline, and of the triangle's and angle's strokes.
constexpr int kOverlinePenWord = 0x100;
constexpr int kOutlinePenWord = 0x2200;
constexpr int kOutlineWidth = 8;
// The arrowheads of lines and rays: shape factor, the segment not shortened.
constexpr double kArrowShapeFactor = 0.4;
// Prefix labels ("m", "l") end this far left of the name.
constexpr int kPrefixLabelX = -10;

// The small triangle and angle, lifted by kMarkLift after they are built;
// the name label starts at kMarkNameX.
inline const MIntPoint kTrianglePoints[3] = { { 0, 0 }, { 70, 150 }, { 140, 0 } };
inline const MIntPoint kAnglePoints[3] = { { 140, 0 }, { 0, 0 }, { 120, 130 } };  // the vertex in the middle
constexpr int kMarkLift = 7;
constexpr int kMarkNameX = 155;

// The circle left of the name, with a dot at its centre.
inline const MIntPoint kCircleCentre(-79, 83);
constexpr int kCircleRadius = 75;
constexpr int kCircleWidth = 8;
constexpr int kCentreDotWidth = 12;

} // namespace notationfigure

// The overline of a line, ray or segment over a name label of the size
// w x h: from start to end at the height h - 60; a name narrower than 100
// gets an overline widened evenly on both sides.
struct OverlineLayout
{
    MIntPoint start;
    MIntPoint end;
    bool arrowAtStart = false;
    bool arrowAtEnd = false;
};
OverlineLayout overlineLayout(int labelWidth, int labelHeight, bool arrowAtEnd, bool arrowAtStart);

// The four points of the Bezier arc over a name whose tight extent is width
// W and ascent A: the ends at height A + 32, the control points 0.6 of the
// way from the ends to the apex M = ((P3x - P0x) / 2, A + 87), in integers.
struct ArcLayout
{
    MIntPoint points[4];
};
ArcLayout arcLayout(int tightWidth, int tightAscent);

// ---- label contents -------------------------------------------------------

// The list a value label shows: the value, then the unit (a blank put in
// front unless the unit starts with a blank or the degree sign), with the
// font size of size points and the colour (0x00BBGGRR).
MMathList valueLabelContent(const MExpression& value, const CString& unit, int size, int colour);
// The same for the expression of one term whose coefficient is the number.
MMathList numberLabelContent(double value, const CString& unit, int size, int colour);
// The text as one styled run: style flags 0, size points, the family, colour 0.
MMathObject textLabelContent(const CString& text, int size, const CString& family);
// The congruence sign: U+2245 in "Times New Roman" while Unicode symbols are
// on, else the Symbol font's code in "Symbol"; 12 points, colour 0.
MFancyText congruenceSignText();
// The sign as a text math object alone in a list (the content of its label).
MMathList congruenceSignContent();
