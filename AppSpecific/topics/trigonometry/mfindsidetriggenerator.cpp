// The angle t (15° to 75°, at vertex 3) and the given length g (from half
// the largest length to the largest) fix the triangle; sides are numbered
// 1 opposite leg, 2 adjacent leg, 3 hypotenuse as seen from t:
//
//   kind     given  asked  x            wrong operation
//   sine     3      1      g sin t      g / sin t
//   sine     1      3      g / sin t    g sin t
//   cosine   3      2      g cos t      g / cos t
//   cosine   2      3      g / cos t    g cos t
//   tangent  2      1      g tan t      g / tan t
//   tangent  1      2      g / tan t    g tan t
//
// The third side follows from Pythagoras and is never labelled.

#include "mfindsidetriggenerator.h"

#include "mfindsidetrigoptions.h"
#include "mrighttrianglefigure.h"

#include "foundation/carchive.h"
#include "geometry/mlabel.h"
#include "geometry/mtriangle.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"
#include "util/wronganswers.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicquestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MFindSideTrigGenerator, CObject, 1)

const char* const MFindSideTrigGenerator::kDirections = "Find the missing side.  Round to the nearest tenth.";
const char* const MFindSideTrigGenerator::kDescription = "Using Trig to Find Missing Sides of Triangles";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kMaxChoiceDraws = 200;
constexpr int kSmallestAngle = 15;
constexpr int kLargestAngle = 75;
constexpr int kWrongOperationBaseChance = 10;
constexpr int kLabelAnchor = 68;
const char kDegree[] = "\xc2\xb0";

const int kLargestSides[] = { 8, 12, 16, 20, 30, 40, 50, 80, 200, 500 };
constexpr int kLargestSideFallback = 13;

enum Side { kOpposite = 1, kAdjacent = 2, kHypotenuse = 3 };

CString tenths(double value)
{
    CString text;
    text.format("%.1f", value);
    return text;
}

bool endsInZero(const CString& text)
{
    return text.toQString().endsWith(QLatin1Char('0'));
}

} // namespace

// --- construction ------------------------------------------------------------------

MFindSideTrigGenerator::MFindSideTrigGenerator()
    : MFindSideTrigGeneratorBase(kDirections, kDescription)
{
}

MFindSideTrigGenerator::~MFindSideTrigGenerator() = default;

int MFindSideTrigGenerator::largestSideOfPosition(int position)
{
    return sizeTableEntry(kLargestSides, position, kLargestSideFallback);
}

int MFindSideTrigGenerator::largestSide() const
{
    return largestSideOfPosition(workingOptions().m_nSideSize);
}

// --- making questions -------------------------------------------------------------------

MQuestion* MFindSideTrigGenerator::makeQuestion(const MFindSideTrigFields& o) const
{
    const int m = largestSideOfPosition(o.m_nSideSize);
    const int kind = randomEnabledRatio(o.m_nUseSine, o.m_nUseCosine, o.m_nUseTangent);
    const int t = randomInt(kSmallestAngle, kLargestAngle);
    const int g = randomInt(m / 2, m);
    const double r = degreesToRadians(t);
    const bool first = randomChance(chance::kHalf);

    int given = kHypotenuse;
    int asked = kOpposite;
    double answer = 0;
    double wrongOperation = 0;
    double sides[4] = { 0, 0, 0, 0 }; // by side number
    switch (kind) {
    case 0:
        if (first) {
            given = kHypotenuse;
            asked = kOpposite;
            answer = g * std::sin(r);
            wrongOperation = g / std::sin(r);
        } else {
            given = kOpposite;
            asked = kHypotenuse;
            answer = g / std::sin(r);
            wrongOperation = g * std::sin(r);
        }
        break;
    case 1:
        if (first) {
            given = kHypotenuse;
            asked = kAdjacent;
            answer = g * std::cos(r);
            wrongOperation = g / std::cos(r);
        } else {
            given = kAdjacent;
            asked = kHypotenuse;
            answer = g / std::cos(r);
            wrongOperation = g * std::cos(r);
        }
        break;
    default:
        if (first) {
            given = kAdjacent;
            asked = kOpposite;
            answer = g * std::tan(r);
            wrongOperation = g / std::tan(r);
        } else {
            given = kOpposite;
            asked = kAdjacent;
            answer = g / std::tan(r);
            wrongOperation = g * std::tan(r);
        }
        break;
    }
    sides[given] = g;
    sides[asked] = answer;
    const int third = 6 - given - asked;
    sides[third] = third == kHypotenuse ? std::hypot(sides[kOpposite], sides[kAdjacent])
                                        : std::sqrt(sides[kHypotenuse] * sides[kHypotenuse]
                                                    - sides[given == kHypotenuse ? asked : given]
                                                        * sides[given == kHypotenuse ? asked : given]);

    MRightTriangleLayout layout;
    layout.simple = o.m_nSimpleOrientation != 0;
    layout.simpleSide = 2;
    layout.simpleMirror = false;
    MTriangle* figure = buildRightTriangleFigure(
        sides[kHypotenuse], sides[kOpposite], sides[kAdjacent],
        [&](MTriangle& tri) {
            CString angle;
            angle.format("%i%s", t, kDegree);
            tri.addAngleLabel(3, MLabel(angle, MPoint(0, 0), kLabelAnchor, CString()), true, 0.0, 40, false);
            CString length;
            length.format("%i", g);
            labelTriangleSide(tri, given, length.constData());
            labelTriangleSide(tri, asked, "x");
        },
        layout);
    MMathList body{ MMathObject(*figure) };
    delete figure;

    answer = roundToMultiple(answer, 0.1);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, given + 10 * asked, g, t, 0, 0, 0);
    question->setInstruction(CString(), false);
    question->setChoiceObject(0, MMathObject(tenths(answer)), true);

    // A whole answer prints a trailing zero (16.0): by the last shown place
    // one wrong choice does too, its slip rounded to the whole number.
    const bool answerWhole = endsInZero(tenths(answer));
    const int lastShown = choiceforms::lastShownPosition(*question);
    bool wholeShown = false;

    // First the slip of the wrong operation; where it is the answer (tan 45°), a nearby value instead.
    wrongOperation = roundToFraction(wrongOperation, 10);
    int position = 1;
    if (question->setChoiceObject(position, MMathObject(tenths(wrongOperation)), false)) {
        wholeShown = endsInZero(tenths(wrongOperation));
        ++position;
    }
    bool sound = true;
    for (; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxChoiceDraws; ++draw) {
            const double base = randomChance(kWrongOperationBaseChance) ? wrongOperation : answer;
            double wrong = randomWrongAnswer(base, 0.1, 0.5, 0, 9999999999.0, false, 0.0, 4);
            if (answerWhole && !wholeShown && position == lastShown)
                wrong = std::max(1.0, std::round(wrong));
            placed = question->setChoiceObject(position, MMathObject(tenths(wrong)), false);
            wholeShown = wholeShown || (placed && endsInZero(tenths(wrong)));
        }
        sound = placed;
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MFindSideTrigGenerator::serializeOptions(CArchive& ar)
{
    // The assignment file's order.
    serializeOptionInts(ar, kStoredVersion, { m_nQuestionType, m_nSideSize, m_nUseSine, m_nUseCosine, m_nUseTangent,
                                              m_nSimpleOrientation });
}
