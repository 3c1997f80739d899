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
#include "math/mterm.h"
#include "math/mverticallist.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wronganswers.h"
#include "topicsupport/topicquestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MFindTrigRatiosGenerator, CObject, 1)

const char* const MFindTrigRatiosGenerator::kDescription = "Finding Sine, Cosine, and Tangent";

namespace {

constexpr int kStandardMode = 600;
constexpr int kChoicesMade = 5;
constexpr int kMaxChoiceDraws = 200;
constexpr int kTriangleLimit = 50;
constexpr int kPlaces = 10000;
// A wrong value beyond this size is no plausible ratio of a whole angle.
constexpr double kLargestWrongValue = 1000;
constexpr int kLetterChance = 50;
constexpr int kLegSwapChance = 50;
constexpr int kLetterSize = 9;
constexpr double kLetterSpacing = 30;
const char kDegree[] = "\xc2\xb0";

const char kAngleDirections[] = "Find the value of each trigonometric ratio to the nearest ten-thousandth.";
const char kAngleInstruction[] = "Evaluate to the nearest ten-thousandth: ";
const char kExactDirections[] = "Find the value of each trigonometric ratio.";
const char kExactInstruction[] = "Find the given ratio: ";
const char kAngleTitle[] = "Finding Trig. Ratios of Angles";
const char kTriangleTitle[] = "Finding Trig. Ratios Given Diagrams";

CString formatted(const char* format, double value)
{
    CString text;
    text.format(format, value);
    return text;
}

CString tenThousandths(double value)
{
    return formatted("%.4f", roundToFraction(value, kPlaces));
}

MExpression invalidExpression()
{
    MExpression e;
    e.clear();
    return e;
}

// The quotient of two sides, as the exact reduced fraction or rounded.
MMathObject sideQuotient(int top, int bottom, bool exact)
{
    if (!exact)
        return MMathObject(tenThousandths(double(top) / bottom));
    MExpression q(kExpressionQuotient, MExpression(top), MExpression(bottom));
    q.simplify(kStandardMode, nullptr, 0);
    return MMathObject(q);
}

void labelSideWithLength(MTriangle& t, int side, int length)
{
    CString text;
    text.format("%i", length);
    labelTriangleSide(t, side, text.constData());
}

} // namespace

// --- construction ------------------------------------------------------------------

MFindTrigRatiosGenerator::MFindTrigRatiosGenerator()
    : MFindTrigRatiosGeneratorBase("DIRECTIONS NOT SET", kDescription)
{
}

MFindTrigRatiosGenerator::~MFindTrigRatiosGenerator() = default;

// --- making questions -------------------------------------------------------------------

MQuestion* MFindTrigRatiosGenerator::makeQuestion()
{
    const MFindTrigRatiosOptions* o = options();
    m_kind = randomEnabledRatio(o->m_nUseSine, o->m_nUseCosine, o->m_nUseTangent);
    m_triangle = o->m_nComplexity != 0;
    m_exact = m_triangle && o->m_nAccuracy == 0;

    MMathList body;
    MMathObject answer;
    qint32 values[4] = { 0, 0, 0, 0 };
    if (!m_triangle) {
        m_angle = randomInt(0, m_kind == 2 ? 89 : 90);
        CString text;
        text.format("%s %i%s", trigRatioName(m_kind), m_angle, kDegree);
        body.append(MMathObject(text));
        answer = MMathObject(tenThousandths(trigRatioOfDegrees(m_kind, m_angle)));
        values[0] = m_angle;
    } else {
        randomPythagoreanTriple(&m_adjacent, &m_opposite, &m_hypotenuse, kTriangleLimit);
        if (randomChance(kLegSwapChance))
            std::swap(m_adjacent, m_opposite);
        const char* letters = randomChance(kLetterChance) ? (randomChance(kLetterChance) ? "ABC" : "CBA")
                                                          : (randomChance(kLetterChance) ? "XYZ" : "ZYX");
        MRightTriangleLayout layout;
        layout.simple = o->m_nSimpleOrientation != 0;
        MTriangle* figure = buildRightTriangleFigure(
            m_hypotenuse, m_adjacent, m_opposite,
            [&](MTriangle& t) {
                t.addPointLabels(CString(letters), CString(), kLetterSize, kLetterSpacing);
                labelSideWithLength(t, 1, m_adjacent);
                labelSideWithLength(t, 2, m_opposite);
                labelSideWithLength(t, 3, m_hypotenuse);
            },
            layout);
        MMathList asked;
        CString name(trigRatioName(m_kind));
        name += " ";
        asked.append(MMathObject(name));
        asked.append(MMathObject(MExpression(MTerm(letters[0], 1))));
        MVerticalList rows;
        rows.appendList(asked);
        rows.appendObject(MMathObject(CString(" ")));
        rows.appendObject(MMathObject(*figure));
        delete figure;
        body.append(MMathObject(rows));
        const int top = m_kind == 1 ? m_adjacent : m_opposite;
        const int bottom = m_kind == 2 ? m_adjacent : m_hypotenuse;
        answer = sideQuotient(top, bottom, m_exact);
        values[0] = m_adjacent;
        values[1] = m_opposite;
        values[2] = m_hypotenuse;
    }

    auto* question = new MExpQuestion;
    question->setQuestionType(o->m_nQuestionType ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed != 0);
    question->setSignature(kSignatureCode, o->m_nAccuracy + 10 * o->m_nComplexity, m_kind, values[0], values[1],
                           values[2], values[3]);
    if (!m_triangle || !m_exact) {
        directions = kAngleDirections;
        question->setInstruction(CString(kAngleInstruction), false);
    } else {
        directions = kExactDirections;
        question->setInstruction(CString(kExactInstruction), false);
    }
    description = m_triangle ? kTriangleTitle : kAngleTitle;

    question->setChoiceObject(0, answer, true);
    bool sound = true;
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxChoiceDraws; ++draw) {
            MMathList wrong;
            placed = makeWrongChoice(wrong) && question->setChoice(position, wrong, false);
        }
        sound = placed;
    }
    if (!sound)
        body.append(MMathObject(invalidExpression()));
    question->setQuestion(body);
    question->shuffleChoices(true);
    return question;
}

bool MFindTrigRatiosGenerator::makeWrongChoice(MMathList& choice) const
{
    if (m_triangle) {
        // Each of the three ratios twice, then the three reciprocals.
        struct Pair
        {
            int top;
            int bottom;
        };
        const Pair pairs[] = { { m_opposite, m_hypotenuse }, { m_opposite, m_hypotenuse },
                               { m_adjacent, m_hypotenuse }, { m_adjacent, m_hypotenuse },
                               { m_opposite, m_adjacent },   { m_opposite, m_adjacent },
                               { m_hypotenuse, m_opposite }, { m_hypotenuse, m_adjacent },
                               { m_adjacent, m_opposite } };
        const Pair& p = pairs[randomInt(0, 8)];
        choice.append(sideQuotient(p.top, p.bottom, m_exact));
        return true;
    }
    const int pick = randomInt(0, 9);
    double value = 0;
    if (pick < 6)
        value = trigRatioOfDegrees(pick / 2, m_angle);
    else if (pick < 9)
        value = 1 / trigRatioOfDegrees(pick - 6, m_angle);
    else
        value = randomWrongAnswer(0.5, 0.0001, 0.9, 0, 9999999999.0, false, 0.0, 4);
    if (!std::isfinite(value) || std::fabs(value) > kLargestWrongValue)
        return false;
    choice.append(MMathObject(tenThousandths(value)));
    return true;
}

// --- archive --------------------------------------------------------------------------------

void MFindTrigRatiosGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    // The assignment file's order.
    serializeOptionInts(ar, kStoredVersion, { m_nQuestionType, m_nAccuracy, m_nUseSine, m_nUseCosine, m_nUseTangent,
                                              m_nComplexity, m_nSimpleOrientation });
    if (!ar.isStoring())
        settingsToDialog();
}
