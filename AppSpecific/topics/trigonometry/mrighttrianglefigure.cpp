// The triangle is scaled to the page first and labelled before it turns, so
// the labels follow every rotation and reflection; only the orientation is
// random, never the shape.

#include "mrighttrianglefigure.h"

#include "foundation/cstring.h"
#include "geometry/mlabel.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mtriangle.h"
#include "util/mrandom.h"
#include "util/planegeometry.h"

#include <cmath>

namespace {

// One factor for all three sides keeps the shape: 5, 3 and 4 become 500, 300 and 400 before the
// fit to the page.
constexpr double kUnitsPerLength = 100;
constexpr double kFigureWidth = 1800;
constexpr double kMostArea = 1000000;
constexpr double kMostHeight = 1400;
constexpr int kRightAngleColour = 255; // red, 0x00BBGGRR
constexpr int kMaxRatioDraws = 200;
constexpr int kLabelAnchor = 68; // centred
constexpr double kSideLabelOffset = 0.0;
constexpr int kSideLabelMode = 40;

// The axis runs from (0, 100) to (0, 0), so it is vertical; mirrorTopToBottom() uses a horizontal
// one.
void mirrorLeftToRight(MTriangle& t)
{
    t.applyTransform(MSimpleLineSegment(0, 100, 0, 0, CString()));
}

void mirrorTopToBottom(MTriangle& t)
{
    t.applyTransform(MSimpleLineSegment(100, 0, 0, 0, CString()));
}

} // namespace

MTriangle* buildRightTriangleFigure(double hypotenuse, double leg1, double leg2,
                                    const std::function<void(MTriangle&)>& addLabels,
                                    const MRightTriangleLayout& layout)
{
    auto* t = new MTriangle(hypotenuse * kUnitsPerLength, leg1 * kUnitsPerLength, leg2 * kUnitsPerLength, CString());
    t->scaleToWidth(kFigureWidth);
    t->shrinkToLimits(kMostArea, kMostHeight, kFigureWidth);
    t->addRightAngleMark(2, 1.0, kRightAngleColour);
    // Calling an empty std::function throws, so this test is what lets a caller ask for a figure
    // without labels.
    if (addLabels)
        addLabels(*t);
    // Returns before the random draws, so the layout alone decides how a simple figure lies.
    if (layout.simple) {
        t->alignSideHorizontally(layout.simpleSide);
        if (layout.simpleMirror)
            mirrorLeftToRight(*t);
        return t;
    }
    // Three sides to lay flat and two independent mirrors make twelve possible outcomes of the
    // draws.
    t->alignSideHorizontally(randomInt(1, 3));
    if (randomChance(chance::kHalf))
        mirrorLeftToRight(*t);
    if (randomChance(chance::kHalf))
        mirrorTopToBottom(*t);
    return t;
}

void labelTriangleSide(MTriangle& t, int side, const char* text)
{
    t.labelSide(side, MLabel(CString(text), MPoint(0, 0), kLabelAnchor, CString()), kSideLabelOffset, kSideLabelMode,
                false);
}

// Kinds other than 1 and 2 give the sine, matching the fallback in trigRatioName(). Kind 1 at 60
// degrees gives about 0.5.
double trigRatioOfDegrees(int kind, double degrees)
{
    const double r = degreesToRadians(degrees);
    switch (kind) {
    case 1:
        return std::cos(r);
    case 2:
        return std::tan(r);
    default:
        return std::sin(r);
    }
}

const char* trigRatioName(int kind)
{
    static const char* const names[] = { "sin", "cos", "tan" };
    return kind >= 0 && kind <= 2 ? names[kind] : names[0];
}

int randomEnabledRatio(int useSine, int useCosine, int useTangent)
{
    const int use[] = { useSine, useCosine, useTangent };
    // Without this exit the loop would use up its draws and the last line would return 2, the
    // tangent.
    if (!useSine && !useCosine && !useTangent)
        return 0;
    // Redrawing until an enabled kind comes up favours none of them: with sine and tangent set, a
    // draw of 1 is simply thrown away.
    for (int draw = 0; draw < kMaxRatioDraws; ++draw) {
        const int kind = randomInt(0, 2);
        if (use[kind])
            return kind;
    }
    // Beyond the cap, the first allowed one: the draw is only a choice among allowed kinds.
    return useSine ? 0 : (useCosine ? 1 : 2);
}
