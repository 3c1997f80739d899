// An angle question draws a whole angle (0 to 90, 0 to 89 for the tangent)
// and states the ratio rounded to 1/10000. A triangle question draws a
// Pythagorean triple (hypotenuse at most 50), swaps the legs half the time,
// and draws the triangle with the asked angle at vertex 1: side 1 the
// adjacent leg, side 2 the opposite leg, side 3 the hypotenuse.
//
// Wrong choices are made one position at a time; one that the question
// refuses (equal to an earlier choice) is drawn again, at most 200 times.
// Reciprocals at 0° or 90° have no finite value (or a huge one from the
// rounding of 90° to radians), and are drawn again rather than shown.

#include "mfindtrigratiosgenerator.h"

#include "mfindtrigratiosoptions.h"
#include "mrighttrianglefigure.h"

#include "foundation/carchive.h"
#include "geometry/mtriangle.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mterm.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wronganswers.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MFindTrigRatiosGenerator, CObject, 1)

const char* const MFindTrigRatiosGenerator::kDescription = "Finding Sine, Cosine, and Tangent";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kMaxChoiceDraws = 200;
constexpr int kTriangleLimit = 50;
constexpr int kPlaces = 10000;
// A wrong value beyond this size is no plausible ratio of a whole angle.
constexpr double kLargestWrongValue = 1000;
constexpr int kLetterSize = 9;
constexpr double kLetterSpacing = 30;
const char kDegree[] = "\xc2\xb0";

const char kAngleDirections[] = "Find the value of each trigonometric ratio to the nearest ten-thousandth.";
const char kAngleInstruction[] = "Evaluate to the nearest ten-thousandth: ";
const char kExactDirections[] = "Find the value of each trigonometric ratio.";
const char kExactInstruction[] = "Find the given ratio: ";
const char kAngleTitle[] = "Finding Trig. Ratios of Angles";
const char kTriangleTitle[] = "Finding Trig. Ratios Given Diagrams";

CString tenThousandths(double value)
{
    CString text;
    text.format("%.4f", roundToFraction(value, kPlaces));
    return text;
}

// The question being made, as the wrong-choice maker reads it.
struct RatioCase
{
    int kind = 0;
    int angle = 0;
    int adjacent = 0;
    int opposite = 0;
    int hypotenuse = 0;
    bool triangle = false;
    bool exact = false;
    // A wrong choice's value rounded to thousandths first, so that it prints
    // a trailing zero as the answer does (0.5590 beside 0.8290).
    bool toThousandths = false;
};

CString shownValue(double value, bool toThousandths)
{
    return tenThousandths(toThousandths ? roundToFraction(value, kPlaces / 10) : value);
}

// The quotient of two sides, as the exact reduced fraction or rounded.
MMathObject sideQuotient(int top, int bottom, bool exact, bool toThousandths = false)
{
    if (!exact)
        return MMathObject(shownValue(double(top) / bottom, toThousandths));
    MExpression q(kExpressionQuotient, MExpression(top), MExpression(bottom));
    q.simplify(kSimplifyStandard);
    return MMathObject(q);
}

void labelSideWithLength(MTriangle& t, int side, int length)
{
    CString text;
    text.format("%i", length);
    labelTriangleSide(t, side, text.constData());
}

// One wrong choice for the question; false when the value drawn cannot be
// shown (no finite value, or above 1000 in size).
bool makeWrongChoice(const RatioCase& c, MMathList& choice)
{
    if (c.triangle) {
        // Each of the three ratios twice, then the three reciprocals.
        struct Pair
        {
            int top;
            int bottom;
        };
        const Pair pairs[] = { { c.opposite, c.hypotenuse }, { c.opposite, c.hypotenuse },
                               { c.adjacent, c.hypotenuse }, { c.adjacent, c.hypotenuse },
                               { c.opposite, c.adjacent },   { c.opposite, c.adjacent },
                               { c.hypotenuse, c.opposite }, { c.hypotenuse, c.adjacent },
                               { c.adjacent, c.opposite } };
        const Pair& p = pairs[randomInt(0, 8)];
        choice.append(sideQuotient(p.top, p.bottom, c.exact, c.toThousandths));
        return true;
    }
    const int pick = randomInt(0, 9);
    double value = 0;
    if (pick < 6)
        value = trigRatioOfDegrees(pick / 2, c.angle);
    else if (pick < 9)
        value = 1 / trigRatioOfDegrees(pick - 6, c.angle);
    else
        value = randomWrongAnswer(0.5, 0.0001, 0.9, 0, 9999999999.0, false, 0.0, 4);
    if (!std::isfinite(value) || std::fabs(value) > kLargestWrongValue)
        return false;
    choice.append(MMathObject(shownValue(value, c.toThousandths)));
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

// The texts follow the questions made: a new set is titled "Finding Sine,
// Cosine, and Tangent", which no options write, and the first question
// made replaces its directions and title with those of its kind (an
// angle's ratio or a diagram's, exact or rounded), as each later one does.
MFindTrigRatiosGenerator::MFindTrigRatiosGenerator()
    : MFindTrigRatiosGeneratorBase(kExactDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MFindTrigRatiosGenerator::~MFindTrigRatiosGenerator() = default;

// --- making questions -------------------------------------------------------------------

MQuestion* MFindTrigRatiosGenerator::makeQuestion(const MFindTrigRatiosFields& o) const
{
    RatioCase c;
    c.kind = randomEnabledRatio(o.m_nUseSine, o.m_nUseCosine, o.m_nUseTangent);
    c.triangle = o.m_nComplexity != 0;
    c.exact = c.triangle && o.m_nAccuracy == 0;

    MMathList body;
    MMathObject answer;
    qint32 values[4] = { 0, 0, 0, 0 };
    if (!c.triangle) {
        c.angle = randomInt(0, c.kind == 2 ? 89 : 90);
        CString text;
        text.format("%s %i%s", trigRatioName(c.kind), c.angle, kDegree);
        body.append(MMathObject(text));
        answer = MMathObject(tenThousandths(trigRatioOfDegrees(c.kind, c.angle)));
        values[0] = c.angle;
    } else {
        randomPythagoreanTriple(&c.adjacent, &c.opposite, &c.hypotenuse, kTriangleLimit);
        if (randomChance(chance::kHalf))
            std::swap(c.adjacent, c.opposite);
        const char* letters = randomChance(chance::kHalf) ? (randomChance(chance::kHalf) ? "ABC" : "CBA")
                                                          : (randomChance(chance::kHalf) ? "XYZ" : "ZYX");
        MRightTriangleLayout layout;
        layout.simple = o.m_nSimpleOrientation != 0;
        MTriangle* figure = buildRightTriangleFigure(
            c.hypotenuse, c.adjacent, c.opposite,
            [&](MTriangle& t) {
                t.addPointLabels(CString(letters), CString(), kLetterSize, kLetterSpacing);
                labelSideWithLength(t, 1, c.adjacent);
                labelSideWithLength(t, 2, c.opposite);
                labelSideWithLength(t, 3, c.hypotenuse);
            },
            layout);
        MMathList asked;
        CString name(trigRatioName(c.kind));
        name += " ";
        asked.append(MMathObject(name));
        asked.append(MMathObject(MExpression(MTerm(letters[0], 1))));
        MVerticalList rows;
        rows.appendList(asked);
        rows.appendObject(MMathObject(CString(" ")));
        rows.appendObject(MMathObject(*figure));
        delete figure;
        body.append(MMathObject(rows));
        const int top = c.kind == 1 ? c.adjacent : c.opposite;
        const int bottom = c.kind == 2 ? c.adjacent : c.hypotenuse;
        answer = sideQuotient(top, bottom, c.exact);
        values[0] = c.adjacent;
        values[1] = c.opposite;
        values[2] = c.hypotenuse;
    }

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, o.m_nAccuracy + 10 * o.m_nComplexity, c.kind, values[0], values[1],
                           values[2], values[3]);
    if (!c.triangle || !c.exact)
        question->setInstruction(CString(kAngleInstruction), false);
    else
        question->setInstruction(CString(kExactInstruction), false);

    question->setChoiceObject(0, answer, true);
    // By the last shown place a wrong choice shares the answer's trailing
    // zero or its lack: beside 0.8290 a slip rounded to thousandths first
    // (0.5590), beside 1.3333 among 0.8000 and 0.6000 a slip without one.
    const auto endsInZero = [&](int position) {
        return !c.exact && question->getChoiceText(position).toQString().endsWith(QLatin1Char('0'));
    };
    const bool answerEndsInZero = endsInZero(0);
    const int lastShown = choiceforms::lastShownPosition(*question);
    bool zeroShared = false;
    bool sound = true;
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        const bool needed = !zeroShared && position == lastShown;
        RatioCase slip = c;
        slip.toThousandths = needed && answerEndsInZero;
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxChoiceDraws; ++draw) {
            MMathList wrong;
            placed = makeWrongChoice(slip, wrong) && question->setChoice(position, wrong, false);
            // A later draw takes the place of one that leaves the answer apart.
            if (placed && needed && endsInZero(position) != answerEndsInZero && draw + 1 < kMaxChoiceDraws)
                placed = false;
        }
        zeroShared = zeroShared || (placed && endsInZero(position) == answerEndsInZero);
        sound = placed;
    }
    return finishQuestion(question, body, sound);
}

void MFindTrigRatiosGenerator::writeOptionTexts(const MFindTrigRatiosFields& o, MSetTexts& texts)
{
    const bool triangle = o.m_nComplexity != 0;
    const bool exact = triangle && o.m_nAccuracy == 0;
    texts.directions = exact ? kExactDirections : kAngleDirections;
    texts.description = triangle ? kTriangleTitle : kAngleTitle;
}

// --- archive --------------------------------------------------------------------------------

void MFindTrigRatiosGenerator::serializeOptions(CArchive& ar)
{
    // The assignment file's order.
    serializeOptionInts(ar, kStoredVersion, { m_nQuestionType, m_nAccuracy, m_nUseSine, m_nUseCosine, m_nUseTangent,
                                              m_nComplexity, m_nSimpleOrientation });
}
