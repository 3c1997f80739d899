// The labels and marks of a polygon: vertex letters and labels, angle labels,
// arcs and right-angle brackets, side labels and side lengths. Each mark
// stands at a vertex V between the previous vertex A and the next one B, and
// each is named from the polygon's name and the vertex number, so that
// callers find it again.

#include "geometry/mpolygon.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"

#include "math/mfancytext.h"
#include "math/mmathobject.h"
#include "util/textutilities.h"

namespace {

// A label at a reflex vertex stands this much further out.
constexpr double kReflexLabelExtra = 60;
// The lone label of a one-vertex polygon keeps this margin beyond the distance.
constexpr double kSingleLabelMargin = 10;
constexpr int kItalic = 2;
constexpr const char* kLetterFamily = "Times New Roman";

CString markName(const char* format, const CString& polygonName, int n)
{
    return formatCString(format, polygonName.constData(), n);
}

} // namespace

MLabel* MPolygon::addPointLabel(int n, const MLabel& label, double distance, int mode, bool attach)
{
    MPoint a, v, b;
    if (!angleVertices(n, a, v, b))
        return nullptr;
    const bool reflex = isReflexVertex(n);
    if (reflex)
        distance += kReflexLabelExtra;
    MLabel* placed =
        addPointLabelAt(label, a, v, b, distance, mode, markName("%s Point %i Label", name(), n), reflex);
    if (attach)
        placed->setReferencePoint(v);
    return placed;
}

MLabel* MPolygon::addAngleLabel(int n, const MLabel& label, bool hasArc, double distance, int mode, bool attach)
{
    MPoint a, v, b;
    if (!angleVertices(n, a, v, b))
        return nullptr;
    MLabel* placed = addAngleLabelAt(label, a, v, b, distance, mode, markName("%s Angle %i Label", name(), n),
                                     isReflexVertex(n), hasArc);
    if (attach)
        placed->setReferencePoint(v);
    return placed;
}

double MPolygon::addAngleArc(int n, int arcCount, double radiusFactor, int colour)
{
    MPoint a, v, b;
    if (!angleVertices(n, a, v, b))
        return 0;
    return addAngleArcs(arcCount, a, v, b, 0, isReflexVertex(n), radiusFactor, markName("%s Angle %i Arc", name(), n),
                        colour);
}

MShape* MPolygon::addRightAngleMark(int n, double sizeFactor, int colour)
{
    MPoint a, v, b;
    if (!angleVertices(n, a, v, b))
        return nullptr;
    return addRightAngleBracket(a, v, b, sizeFactor, colour, markName("%s Angle %i Right Angle Bracket", name(), n));
}

MLabel* MPolygon::labelSide(int n, const MLabel& label, double distance, int mode, bool attach)
{
    MPoint a, v, b;
    MLineSegment* side = sideAt(n);
    if (!side || !angleVertices(n, a, v, b))
        return nullptr;
    MLabel* placed = side->addLabelAt(label, true, 0.5, distance, mode, CString(), false);
    if (attach)
        placed->setReferencePoint(side->pointAt(0.5));
    return placed;
}

void MPolygon::addSideLengthLabels(double step, double scale)
{
    for (int i = 1; i <= sideCount(); ++i) {
        if (MLineSegment* side = sideAt(i))
            side->addLengthLabel(true, 0, step, scale);
    }
}

void MPolygon::addPointLabels(const CString& letters, const CString& suffix, int pointSize, double distance)
{
    const int count = sideCount();
    for (int i = 1; i <= count && i <= letters.getLength(); ++i) {
        const CString text = formatCString("%c%s", letters.constData()[i - 1], suffix.constData());
        const MMathObject content(MFancyText(text, kItalic, pointSize, CString(kLetterFamily), 0));
        if (count == 1) {
            const MPoint v = vertex(1);
            const MVector d = MVector(v).normalized().scaledBy(distance + kSingleLabelMargin);
            auto* single = new MLabel(content, v.offsetBy(d), kAnchorCentred, name() + " Single Point Label");
            single->setDirection(d);
            // The direction picks an anchor of its own; the label stays centred.
            single->setAnchor(kAnchorCentred);
            addElement(single);
            return;
        }
        const MLabel letter(content, MPoint(), kAnchorCentred, CString());
        addPointLabel(i, letter, distance, kPlaceCentreToward, false);
    }
}

void MPolygon::alignSideHorizontally(int n)
{
    const MLineSegment* side = sideAt(n);
    if (!side)
        return;
    rotate(side->startPoint(), 180 - side->direction().angleDegrees());
}
