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
// How often a value question's wrong choice, when it is not the function
// applied in place of its inverse, is another ratio of the value.
constexpr int kOtherRatioOfValueChance = 18;
constexpr int kLabelAnchor = 68;
const char kDegree[] = "\xc2\xb0";
const char kLetters[] = "ABCXYZUVW";
const char kTriangleDirections[] = "Find the measure of the indicated angle to the nearest degree.";
const char kTriangleTitle[] = "Using Trig to Find Angles in Triangles";
const char kValueDirections[] = "Find each angle measure to the nearest degree.";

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

// The question being made, as the side drawer and the wrong-choice makers
// read and fill it.
struct AngleCase
{
    int kind = 0;
    int angle = 0;
    double value = 0;
    double opposite = 0;
    double adjacent = 0;
    double hypotenuse = 0;
    bool triangle = false;
    bool twoSides = false;
};

CString degreesText(const char* format, double value)
{
    CString text;
    text.format(format, value);
    text += kDegree;
    return text;
}

// The sides of a triangle question; false when a redraw reached its cap.
bool drawSides(AngleCase& c, int sidesGiven)
{
    if (sidesGiven == 0) {
        for (int draw = 0;; ++draw) {
            if (draw >= kMaxDraws)
                return false;
            int legA = 0;
            int legB = 0;
            int hyp = 0;
            randomPythagoreanTriple(&legA, &legB, &hyp, kTripleLimit);
            c.adjacent = legA;
            c.opposite = legB;
            c.hypotenuse = hyp;
            if (inAngleRange(wholeDegrees(std::atan(c.opposite / c.adjacent))))
                break;
        }
        if (randomChance(chance::kHalf))
            std::swap(c.adjacent, c.opposite);
        return true;
    }
    if (c.kind != 2) {
        for (int draw = 0;; ++draw) {
            if (draw >= kMaxDraws)
                return false;
            c.hypotenuse = randomInt(5, 60);
            int angle = randomInt(kSmallestAngle, kLargestAngle);
            c.opposite = roundToInt(c.hypotenuse * std::sin(degreesToRadians(angle)));
            if (c.opposite < c.hypotenuse)
                angle = wholeDegrees(std::asin(c.opposite / c.hypotenuse));
            if (c.opposite < c.hypotenuse && inAngleRange(angle))
                break;
        }
        c.adjacent = std::sqrt(c.hypotenuse * c.hypotenuse - c.opposite * c.opposite);
        // The whole leg is the one the cosine uses.
        if (c.kind == 1)
            std::swap(c.adjacent, c.opposite);
        return true;
    }
    for (int draw = 0;; ++draw) {
        if (draw >= kMaxDraws)
            return false;
        c.adjacent = randomInt(2, 50);
        const int angle = randomInt(kSmallestAngle, kLargestAngle);
        c.opposite = roundToInt(c.adjacent * std::tan(degreesToRadians(angle)));
        if (inAngleRange(wholeDegrees(std::atan(c.opposite / c.adjacent))))
            break;
    }
    c.hypotenuse = std::sqrt(c.adjacent * c.adjacent + c.opposite * c.opposite);
    return true;
}

double valueWrongChoice(const AngleCase& c)
{
    const double v = c.value;
    // The function applied in place of its inverse.
    if (randomChance(chance::kFifth) && (c.kind == 2 || v < 1))
        return roundToFraction(trigRatioOfDegrees(c.kind, v), 100);
    if (randomChance(kOtherRatioOfValueChance) && v < 1) {
        const int kind = randomChance(chance::kThird) ? 0 : (randomChance(chance::kHalf) ? 1 : 2);
        return roundToFraction(trigRatioOfDegrees(kind, v), 100);
    }
    // The angle in radians.
    if (randomChance(chance::kTenth))
        return roundToFraction(degreesToRadians(c.angle), 100);
    return nearbyAngle(c.angle);
}

double triangleWrongChoice(const AngleCase& c)
{
    if (randomChance(chance::kTenth))
        return nearbyAngle(c.angle);
    const double opp = c.opposite;
    const double adj = c.adjacent;
    const double hyp = c.hypotenuse;
    const double small = std::min(opp, adj);
    const double large = std::max(opp, adj);
    double radians = 0;
    if (c.twoSides) {
        // The wrong inverse function, or the ratio upside down.
        const double leg = c.kind == 1 ? adj : opp;
        if (c.kind == 2)
            radians = randomChance(chance::kThird)
                          ? std::atan(adj / opp)
                          : (randomChance(chance::kHalf) ? std::acos(small / large) : std::asin(small / large));
        else if (randomChance(chance::kThird))
            radians = std::atan(leg / hyp);
        else if (randomChance(chance::kHalf))
            radians = std::atan(hyp / leg);
        else
            radians = c.kind == 0 ? std::acos(opp / hyp) : std::asin(adj / hyp);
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

} // namespace

// --- construction ------------------------------------------------------------------

// The texts follow the questions made: a new set has the triangles'
// directions beside the title "Using Inverse Trig Functions", a pair no
// options write, and each question made writes the directions and title of
// its kind (an angle from a value, or one in a triangle), which the set
// takes with the question it accepts.
MInverseTrigGenerator::MInverseTrigGenerator()
    : MInverseTrigGeneratorBase(kTriangleDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MInverseTrigGenerator::~MInverseTrigGenerator() = default;

// --- making questions -------------------------------------------------------------------

MQuestion* MInverseTrigGenerator::makeQuestion(const MInverseTrigFields& o) const
{
    AngleCase c;
    c.kind = randomEnabledRatio(o.m_nUseSine, o.m_nUseCosine, o.m_nUseTangent);
    c.triangle = o.m_nComplexity != 0;
    c.twoSides = o.m_nSidesGiven != 0;

    bool sound = true;
    MMathList body;
    qint32 values[6] = { 0, 0, 0, 0, 0, 0 };
    if (!c.triangle) {
        c.angle = randomInt(0, c.kind == 2 ? 89 : 90);
        c.value = roundToFraction(trigRatioOfDegrees(c.kind, c.angle), 10000);
        CString text;
        text.format("%s %c = %.4f", trigRatioName(c.kind), randomLetter(kLetters), c.value);
        body.append(MMathObject(text));
        values[0] = c.angle;
        values[1] = c.kind;
    } else {
        sound = drawSides(c, o.m_nSidesGiven);
        MRightTriangleLayout layout;
        layout.simple = o.m_nSimpleOrientation != 0;
        // The labelled sides: all three, or the two of the ratio.
        bool labelled[3] = { true, true, true };
        if (c.twoSides)
            labelled[c.kind == 0 ? 0 : (c.kind == 1 ? 1 : 2)] = false;
        const double lengths[3] = { c.adjacent, c.opposite, c.hypotenuse };
        MTriangle* figure = buildRightTriangleFigure(
            c.hypotenuse, c.adjacent, c.opposite,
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
        c.angle = wholeDegrees(std::asin(c.opposite / c.hypotenuse));
        values[0] = roundToInt(c.adjacent * 100);
        values[1] = roundToInt(c.opposite * 100);
        values[2] = roundToInt(c.hypotenuse * 100);
        values[3] = c.twoSides ? c.kind : 0;
    }

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, values[0], values[1], values[2], values[3], values[4], values[5]);
    if (c.triangle)
        question->setInstruction(CString("Find the measure of the unknown angle to the nearest degree: "), false);
    else
        question->setInstruction(CString("Find the angle measure to the nearest degree: "), false);

    CString answer;
    answer.format("%i%s", c.angle, kDegree);
    question->setChoiceObject(0, MMathObject(answer), true);
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxDraws; ++draw) {
            // To the nearest degree, as the answer and the instruction are:
            // a slip in radians, 0.65° for 37°, reads 1°.
            const double wrong = std::round(c.triangle ? triangleWrongChoice(c) : valueWrongChoice(c));
            placed = question->setChoiceObject(position, MMathObject(degreesText("%g", wrong)), false);
        }
        sound = placed;
    }
    return finishQuestion(question, body, sound);
}

void MInverseTrigGenerator::writeOptionTexts(const MInverseTrigFields& o, MSetTexts& texts)
{
    if (o.m_nComplexity != 0) {
        texts.directions = kTriangleDirections;
        texts.description = kTriangleTitle;
    } else {
        texts.directions = kValueDirections;
        texts.description = kDescription;
    }
}

// --- archive --------------------------------------------------------------------------------

void MInverseTrigGenerator::serializeOptions(CArchive& ar)
{
    // The assignment file's order.
    serializeOptionInts(ar, kStoredVersion, { m_nQuestionType, m_nSidesGiven, m_nUseSine, m_nUseCosine, m_nUseTangent,
                                              m_nSimpleOrientation, m_nComplexity });
}
