// A value question draws a whole angle (0 to 90, 0 to 89 for the tangent)
// and shows its ratio rounded to 1/10000. A triangle question draws its
// sides so that the marked angle (vertex 1; side 1 the adjacent leg, side 2
// the opposite leg, side 3 the hypotenuse) lies from 14° to 77° before any
// leg swap: a Pythagorean triple when all three sides are labelled, else a
// whole hypotenuse (sine, cosine) or a whole adjacent leg (tangent) with
// the other labelled side rounded to a whole number; the angle is then
// worked out again from the final sides.

#include "minversetriggenerator.h"

#include "minversetrigoptions.h"
#include "mrighttrianglefigure.h"

#include "foundation/carchive.h"
#include "geometry/mlabel.h"
#include "geometry/mtriangle.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"
#include "util/wronganswers.h"
#include "topicsupport/topicquestions.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MInverseTrigGenerator, CObject, 1)

const char* const MInverseTrigGenerator::kDescription = "Using Inverse Trig Functions";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kMaxDraws = 200;
constexpr int kTripleLimit = 99;
constexpr int kSmallestAngle = 14;
constexpr int kLargestAngle = 77;
constexpr int kLegSwapChance = 50;
constexpr int kLabelAnchor = 68;
const char kDegree[] = "\xc2\xb0";
const char kLetters[] = "ABCXYZUVW";

double degreesOf(double radians)
{
    return radiansToDegrees(radians);
}

int wholeDegrees(double radians)
{
    return roundToInt(degreesOf(radians));
}

bool inAngleRange(int angle)
{
    return angle >= kSmallestAngle && angle <= kLargestAngle;
}

double nearbyAngle(int angle)
{
    return randomWrongAnswer(angle, 1, 0.8, 0, 90, false, 0.0, 4);
}

MExpression invalidExpression()
{
    MExpression e;
    e.clear();
    return e;
}

CString degreesText(const char* format, double value)
{
    CString text;
    text.format(format, value);
    text += kDegree;
    return text;
}

} // namespace

// --- construction ------------------------------------------------------------------

MInverseTrigGenerator::MInverseTrigGenerator()
    : MInverseTrigGeneratorBase("DIRECTIONS NOT SET", kDescription)
{
}

MInverseTrigGenerator::~MInverseTrigGenerator() = default;

// --- making questions -------------------------------------------------------------------

bool MInverseTrigGenerator::drawSides(int sidesGiven)
{
    if (sidesGiven == 0) {
        for (int draw = 0;; ++draw) {
            if (draw >= kMaxDraws)
                return false;
            int a = 0;
            int b = 0;
            int c = 0;
            randomPythagoreanTriple(&a, &b, &c, kTripleLimit);
            m_adjacent = a;
            m_opposite = b;
            m_hypotenuse = c;
            if (inAngleRange(wholeDegrees(std::atan(m_opposite / m_adjacent))))
                break;
        }
        if (randomChance(kLegSwapChance))
            std::swap(m_adjacent, m_opposite);
        return true;
    }
    if (m_kind != 2) {
        for (int draw = 0;; ++draw) {
            if (draw >= kMaxDraws)
                return false;
            m_hypotenuse = randomInt(5, 60);
            int angle = randomInt(kSmallestAngle, kLargestAngle);
            m_opposite = roundToInt(m_hypotenuse * std::sin(degreesToRadians(angle)));
            if (m_opposite < m_hypotenuse)
                angle = wholeDegrees(std::asin(m_opposite / m_hypotenuse));
            if (m_opposite < m_hypotenuse && inAngleRange(angle))
                break;
        }
        m_adjacent = std::sqrt(m_hypotenuse * m_hypotenuse - m_opposite * m_opposite);
        // The whole leg is the one the cosine uses.
        if (m_kind == 1)
            std::swap(m_adjacent, m_opposite);
        return true;
    }
    for (int draw = 0;; ++draw) {
        if (draw >= kMaxDraws)
            return false;
        m_adjacent = randomInt(2, 50);
        const int angle = randomInt(kSmallestAngle, kLargestAngle);
        m_opposite = roundToInt(m_adjacent * std::tan(degreesToRadians(angle)));
        if (inAngleRange(wholeDegrees(std::atan(m_opposite / m_adjacent))))
            break;
    }
    m_hypotenuse = std::sqrt(m_adjacent * m_adjacent + m_opposite * m_opposite);
    return true;
}

MQuestion* MInverseTrigGenerator::makeQuestion()
{
    const MInverseTrigOptions* o = options();
    m_kind = randomEnabledRatio(o->m_nUseSine, o->m_nUseCosine, o->m_nUseTangent);
    m_triangle = o->m_nComplexity != 0;
    m_twoSides = o->m_nSidesGiven != 0;

    bool sound = true;
    MMathList body;
    qint32 values[6] = { 0, 0, 0, 0, 0, 0 };
    if (!m_triangle) {
        m_angle = randomInt(0, m_kind == 2 ? 89 : 90);
        m_value = roundToFraction(trigRatioOfDegrees(m_kind, m_angle), 10000);
        CString text;
        text.format("%s %c = %.4f", trigRatioName(m_kind), randomLetter(kLetters), m_value);
        body.append(MMathObject(text));
        values[0] = m_angle;
        values[1] = m_kind;
    } else {
        sound = drawSides(o->m_nSidesGiven);
        MRightTriangleLayout layout;
        layout.simple = o->m_nSimpleOrientation != 0;
        // The labelled sides: all three, or the two of the ratio.
        bool labelled[3] = { true, true, true };
        if (m_twoSides)
            labelled[m_kind == 0 ? 0 : (m_kind == 1 ? 1 : 2)] = false;
        const double lengths[3] = { m_adjacent, m_opposite, m_hypotenuse };
        MTriangle* figure = buildRightTriangleFigure(
            m_hypotenuse, m_adjacent, m_opposite,
            [&](MTriangle& t) {
                t.addAngleArc(1, 1, 1.0, 0);
                t.addAngleLabel(1, MLabel("?", MPoint(0, 0), kLabelAnchor, CString()), true, 0.0, 40, false);
                for (int side = 1; side <= 3; ++side) {
                    if (!labelled[side - 1])
                        continue;
                    CString text;
                    text.format("%g", lengths[side - 1]);
                    labelTriangleSide(t, side, text.constData());
                }
            },
            layout);
        body.append(MMathObject(*figure));
        delete figure;
        m_angle = wholeDegrees(std::asin(m_opposite / m_hypotenuse));
        values[0] = roundToInt(m_adjacent * 100);
        values[1] = roundToInt(m_opposite * 100);
        values[2] = roundToInt(m_hypotenuse * 100);
        values[3] = m_twoSides ? m_kind : 0;
    }

    auto* question = new MExpQuestion;
    question->setQuestionType(o->m_nQuestionType ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed != 0);
    question->setSignature(kSignatureCode, values[0], values[1], values[2], values[3], values[4], values[5]);
    if (m_triangle) {
        directions = "Find the measure of the indicated angle to the nearest degree.";
        question->setInstruction(CString("Find the measure of the unknown angle to the nearest degree: "), false);
        description = "Using Trig to Find Angles in Triangles";
    } else {
        directions = "Find each angle measure to the nearest degree.";
        question->setInstruction(CString("Find the angle measure to the nearest degree: "), false);
        description = kDescription;
    }

    CString answer;
    answer.format("%i%s", m_angle, kDegree);
    question->setChoiceObject(0, MMathObject(answer), true);
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxDraws; ++draw) {
            const double wrong = m_triangle ? triangleWrongChoice() : valueWrongChoice();
            placed = question->setChoiceObject(position, MMathObject(degreesText("%g", wrong)), false);
        }
        sound = placed;
    }
    if (!sound)
        body.append(MMathObject(invalidExpression()));
    question->setQuestion(body);
    question->shuffleChoices(true);
    return question;
}

double MInverseTrigGenerator::valueWrongChoice() const
{
    const double v = m_value;
    // The function applied in place of its inverse.
    if (randomChance(20) && (m_kind == 2 || v < 1))
        return roundToFraction(trigRatioOfDegrees(m_kind, v), 100);
    if (randomChance(18) && v < 1) {
        const int kind = randomChance(33) ? 0 : (randomChance(50) ? 1 : 2);
        return roundToFraction(trigRatioOfDegrees(kind, v), 100);
    }
    // The angle in radians.
    if (randomChance(10))
        return roundToFraction(degreesToRadians(m_angle), 100);
    return nearbyAngle(m_angle);
}

double MInverseTrigGenerator::triangleWrongChoice() const
{
    if (randomChance(10))
        return nearbyAngle(m_angle);
    const double opp = m_opposite;
    const double adj = m_adjacent;
    const double hyp = m_hypotenuse;
    const double small = std::min(opp, adj);
    const double large = std::max(opp, adj);
    double radians = 0;
    if (m_twoSides) {
        // The wrong inverse function, or the ratio upside down.
        const double leg = m_kind == 1 ? adj : opp;
        if (m_kind == 2)
            radians = randomChance(33) ? std::atan(adj / opp)
                                       : (randomChance(50) ? std::acos(small / large) : std::asin(small / large));
        else if (randomChance(33))
            radians = std::atan(leg / hyp);
        else if (randomChance(50))
            radians = std::atan(hyp / leg);
        else
            radians = m_kind == 0 ? std::acos(opp / hyp) : std::asin(adj / hyp);
    } else {
        switch (randomInt(1, 9)) {
        case 1:
            radians = std::atan(opp / hyp);
            break;
        case 2:
            radians = std::atan(hyp / opp);
            break;
        case 3:
            radians = std::acos(opp / hyp);
            break;
        case 4:
            radians = std::atan(adj / hyp);
            break;
        case 5:
            radians = std::atan(hyp / adj);
            break;
        case 6:
            radians = std::acos(adj / hyp);
            break;
        case 7:
            radians = std::atan(adj / opp);
            break;
        case 8:
            radians = std::acos(small / large);
            break;
        default:
            radians = std::asin(small / large);
            break;
        }
    }
    return wholeDegrees(radians);
}

// --- archive --------------------------------------------------------------------------------

void MInverseTrigGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    // The assignment file's order.
    serializeOptionInts(ar, kStoredVersion, { m_nQuestionType, m_nSidesGiven, m_nUseSine, m_nUseCosine, m_nUseTangent,
                                              m_nSimpleOrientation, m_nComplexity });
    if (!ar.isStoring())
        settingsToDialog();
}
