// The geometry notation printers. Every figure is drawn around the origin in
// page units, gets layout mode 3 and an empty name before its notation text
// is recorded as its tag, and reaches the caller as a copy held by a math
// object.

#include "notationfigures.h"

#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include <QtGlobal>

namespace {

const char* const kCongruencePhrase = "[is congruent to]";

MPoint pointOf(const MIntPoint& p)
{
    return MPoint(p.x, p.y);
}

// A label of the list at the point: made centred, then given its final
// anchor (which also clears any offset).
MLabel* anchoredLabel(const MMathList& list, const MPoint& at, int anchor)
{
    // Allocated here and owned by nobody yet: each caller has to hand it to a figure with
    // addElement.
    auto* label = new MLabel(list, at, kAnchorCentred, CString());
    label->setAnchor(anchor);
    return label;
}

// Layout mode 3, an empty name and the notation text as the tag.
void finishFigure(MShape& figure, GeometryNotation notation, const CString& name)
{
    figure.setLayoutMode(notationfigure::kFigureLayoutMode);
    figure.setName(CString());
    figure.setManualEdit(geometryNotationText(notation, name));
}

// The callers pass a figure that lives on their own stack, so the list must hold a copy of it.
MMathList listHolding(const MShape& figure)
{
    return MMathList(MMathObject(figure));
}

// Shared by line, ray and segment, which differ only in the two arrow flags and the tag.
MMathList overlineNotation(const CString& name, GeometryNotation notation, bool arrowAtEnd, bool arrowAtStart)
{
    MMathList result;
    buildOverlineNotation(result, italicNameList(name), arrowAtEnd, arrowAtStart);
    // buildOverlineNotation sets the layout mode but neither name nor tag, as it is not told the
    // notation. Both are therefore set here, on the figure already inside the list; finishFigure
    // is not needed.
    if (MShape* figure = result.shapeIfSingle()) {
        figure->setName(CString());
        figure->setManualEdit(geometryNotationText(notation, name));
    }
    return result;
}

// The small triangle or angle mark, lifted onto the line, with the name after it.
MMathList markNotation(MPointListElement* mark, const CString& name, GeometryNotation notation, bool measure)
{
    // The mark is styled and lifted before it joins the figure, so the shift moves the mark alone
    // and the labels stay on the baseline at y = 0. The mark passes to the figure, so callers must
    // not use it afterwards.
    MShape figure;
    mark->style().setPenStyle(notationfigure::kOutlinePenWord);
    mark->style().setWidth(notationfigure::kOutlineWidth);
    mark->translate(0, notationfigure::kMarkLift);
    figure.addElement(mark);
    figure.addElement(anchoredLabel(italicNameList(name), MPoint(notationfigure::kMarkNameX, 0), notationfigure::kAnchorNameStart));
    // The "m" of a measure is anchored by its end, in front of the mark, so it grows away from it.
    if (measure)
        figure.addElement(anchoredLabel(italicNameList(CString("m")), MPoint(notationfigure::kPrefixLabelX, 0), notationfigure::kAnchorPrefixEnd));
    finishFigure(figure, notation, name);
    return listHolding(figure);
}

} // namespace

// Usable with any list of names, since it records no tag. The names must not be the result list
// itself, because that is cleared before they are read.
void buildOverlineNotation(MMathList& result, const MMathList& names, bool arrowAtEnd, bool arrowAtStart)
{
    result.clear();
    // The label comes first because its measured size decides where the overline starts and ends.
    // The arrow flags enter the layout too, so the same pair must be used for the layout and for
    // adding the arrowheads.
    MLabel* label = anchoredLabel(names, MPoint(), notationfigure::kAnchorNameStart);
    const MIntPoint size = label->size();
    const OverlineLayout layout = overlineLayout(size.x, size.y, arrowAtEnd, arrowAtStart);
    MLineSegment figure(pointOf(layout.start), pointOf(layout.end), CString());
    figure.segment()->style().setPenStyle(notationfigure::kOverlinePenWord);
    if (arrowAtEnd)
        figure.addEndArrow(notationfigure::kArrowShapeFactor, false);
    if (arrowAtStart)
        figure.addStartArrow(notationfigure::kArrowShapeFactor, false);
    figure.addElement(label);
    figure.setLayoutMode(notationfigure::kFigureLayoutMode);
    // The list takes over the new math object, while the figure itself is a local and is copied
    // into it.
    result.appendOwned(new MMathObject(figure));
}

// Arrowheads at both ends: the line runs on in both directions.
MMathList lineNotation(const CString& name)
{
    return overlineNotation(name, kNotationLine, true, true);
}

// Only the end gets an arrowhead, so the order of the letters in the name matters: the ray starts
// at the first.
MMathList rayNotation(const CString& name)
{
    return overlineNotation(name, kNotationRay, true, false);
}

// No arrowheads: the overline stops at both ends.
MMathList segmentNotation(const CString& name)
{
    return overlineNotation(name, kNotationSegment, false, false);
}

// With no mark to draw, the figure is a single label, and only the tag tells it from plain italic
// text.
MMathObject segmentMeasureNotation(const CString& name)
{
    MShape figure;
    figure.addElement(new MLabel(italicNameList(name), MPoint(), notationfigure::kAnchorNameStart, CString()));
    finishFigure(figure, kNotationSegmentMeasure, name);
    return MMathObject(figure);
}

MMathList arcNotation(const CString& name, const CString& prefix)
{
    MMathList names = italicNameList(name);
    MLabel* label = anchoredLabel(names, MPoint(), notationfigure::kAnchorNameStart);
    // The tight extent measures the names themselves, so the arc follows the width and ascent of
    // the letters. The layout's four points form one Bezier segment: its ends are points 0 and 3,
    // its control points 1 and 2.
    const MTextExtent tight = names.measureTightExtent();
    const ArcLayout layout = arcLayout(tight.width(), tight.ascent());
    MBezierFigure figure{ CString() };
    figure.appendSegment(pointOf(layout.points[0]), pointOf(layout.points[1]), pointOf(layout.points[2]),
                         pointOf(layout.points[3]));
    // An empty prefix adds no label. Any other is printed as passed, while the notation in the tag
    // is worked out from it by arcNotationOfPrefix.
    if (!prefix.isEmpty())
        figure.addElement(anchoredLabel(italicNameList(prefix), MPoint(notationfigure::kPrefixLabelX, 0), notationfigure::kAnchorPrefixEnd));
    figure.addElement(label);
    finishFigure(figure, arcNotationOfPrefix(prefix), name);
    return listHolding(figure);
}

// The mark is a polygon here and an open polyline for the angle; markNotation treats both alike as
// point lists.
MMathList triangleNotation(const CString& name)
{
    auto* triangle = new MSimplePolygon(0, CString());
    for (const MIntPoint& p : notationfigure::kTrianglePoints)
        triangle->addPoint(pointOf(p));
    return markNotation(triangle, name, kNotationTriangle, false);
}

MMathList angleNotation(const CString& name, bool measure)
{
    auto* angle = new MSimplePolyLine(CString());
    for (const MIntPoint& p : notationfigure::kAnglePoints)
        angle->addPoint(pointOf(p));
    // The flag picks the tag and also the "m" label, so the two must agree: ABC with measure set
    // prints an "m" before the mark and is tagged as an angle measure.
    return markNotation(angle, name, measure ? kNotationAngleMeasure : kNotationAngle, measure);
}

MMathList circleNotation(const CString& name)
{
    MLabel* label = anchoredLabel(italicNameList(name), MPoint(), notationfigure::kAnchorNameStart);
    MCircle figure(notationfigure::kCircleCentre.x, notationfigure::kCircleCentre.y, notationfigure::kCircleRadius, CString());
    figure.style().setWidth(notationfigure::kCircleWidth);
    // Applied before the dot and the label are added, so that the circle's pen width goes only to
    // what the figure already holds and the dot keeps its own width.
    figure.applyStyleToElements();
    auto* dot = new MPointElement(pointOf(notationfigure::kCircleCentre), CString());
    dot->style().setWidth(notationfigure::kCentreDotWidth);
    figure.addElement(dot);
    figure.addElement(label);
    finishFigure(figure, kNotationCircle, name);
    return listHolding(figure);
}

// GeometryNotation has no case for this sign in notationFigure, so finishFigure cannot supply the
// tag and the steps are done here by hand.
MMathObject congruenceSign()
{
    // Made on the heap and passed on as a pointer, unlike the local figures above: the math object
    // holds this very figure.
    auto* figure = new MShape;
    figure->addElement(new MLabel(congruenceSignContent(), MPoint(), notationfigure::kAnchorNameStart, CString()));
    figure->setLayoutMode(notationfigure::kFigureLayoutMode);
    // The phrase is kept as the tag like every other notation's, so that the
    // text it was read from is written back whole.
    figure->setManualEdit(CString(kCongruencePhrase));
    return MMathObject(figure);
}

// Maps each notation to its builder. The builder records the tag, so a wrong pairing here would
// change the stored source text as well as the picture.
MMathList notationFigure(GeometryNotation notation, const CString& name)
{
    switch (notation) {
    case kNotationLine:
        return lineNotation(name);
    case kNotationRay:
        return rayNotation(name);
    case kNotationSegment:
        return segmentNotation(name);
    case kNotationSegmentMeasure:
        return MMathList(segmentMeasureNotation(name));
    case kNotationArc:
        return arcNotation(name, CString());
    // The three arc forms share one builder, and the prefix alone tells them apart: "m" here must
    // lead arcNotationOfPrefix back to the measure, as "l" must to the length.
    case kNotationArcMeasure:
        return arcNotation(name, CString("m"));
    case kNotationArcLength:
        return arcNotation(name, CString("l"));
    case kNotationTriangle:
        return triangleNotation(name);
    case kNotationAngle:
        return angleNotation(name, false);
    case kNotationAngleMeasure:
        return angleNotation(name, true);
    case kNotationCircle:
        return circleNotation(name);
    }
    // Reached only by a value that matches no case; the caller then gets an empty list and no
    // figure.
    return MMathList();
}
