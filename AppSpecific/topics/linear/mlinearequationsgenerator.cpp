// A question of "Writing linear equations" (buildLineQuestion, then the choices):
//  1. The kind gives the line L, drawn with one line in ten vertical or
//     horizontal: 0 a graph of L from -5 to 5; 1 its slope and integer
//     y-intercept (never a vertical line); 2, 3, 4 its equation in standard,
//     slope-intercept or point-slope form (through a second point S); 5 a
//     scrambled equation, drawn again while it is already the answer as
//     written; 6 a point S and the slope; 7 two points S and T (S first,
//     either may be the one on the y-axis); 8 S and a parallel line y = m x
//     + k other than L; 9 S and a perpendicular line (x = 0 for a
//     horizontal L, a horizontal line for a vertical one).
//  2. The answer is L in the asked form, point-slope form through S.
//  3. Wrong choices: L moves on by a random variant each time (the changes
//     pile up), and in point-slope form the point too (coordinates
//     exchanged, then each negated, by chance; back to S when it lands on
//     T). A candidate whose line is the answer's line (a variant that came
//     back, or a point-slope equation through another point of L) is
//     refused, as is one equal to an earlier choice. The first wrong
//     choice is looked for among the variants in the answer's printed form.
//     A horizontal or vertical answer (y = 2 through (3, 2)) takes
//     instead the lines a student confuses with it:
//     the perpendicular line through the point (x = 3), the line at its
//     other coordinate (y = 3), the perpendicular line at its own (x = 2),
//     then the same lines negated; so that more than one choice is such a
//     line, and the answer is not the one choice without an x (or a y).
//     The last place shown passes over, for a while, a variant that would
//     leave the answer alone in a look, its signs among them (y = -2/5 x + 1
//     the one equation adding its constant); there the answer's own sign
//     slips are tried first (the slope, the constant or both negated; in
//     point-slope form the point's coordinates), which share its looks.
//     Beside a slope-intercept answer with a whole constant a variant with
//     a fraction for its constant is passed over (y = -3/2 x + 1/2 beside
//     y = 1/2 x + 3): a graph's or an intercept's answers never print one.
//     In point-slope form the first wrong choice slips the point's signs,
//     and a point on the y-axis stays there.
//  Every redraw counts against one budget; at its end the question rejects
//  itself.

#include "mlinearequationsgenerator.h"

#include "mlinearequationsoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "linearexpressions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomlines.h"
#include "util/mrandom.h"

#include <QList>

#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MLinearEquationsGenerator, CObject, 1)

using namespace topicexpr;

namespace {

// The printed form of an equation's numbers, side by side.
QString equationForm(const MEquation& e)
{
    return choiceforms::printedNumberForm(e.left()) + QLatin1Char('|') + choiceforms::printedNumberForm(e.right());
}

constexpr int kChoicesMade = 5;
constexpr int kSpecialLineChance = 10;
// Ranges of the random points by kind.
constexpr int kRange = 5;
constexpr int kStandardGivenRange = 8;
constexpr int kSlopeInterceptGivenRange = 6;
// Chances (percent) that a kind's first point lies on the y-axis.
constexpr int kStandardOnAxisChance = 80;
constexpr int kPointKindsOnAxisChance = 70;
constexpr int kTwoPointsOnAxisChance = 40;
constexpr int kSwapPointsChance = 50;
// The point of a wrong point-slope equation moves by these chances.
constexpr int kPointExchangeChance = 40;
constexpr int kPointNegateChance = 30;
// The graph of kind 0: 1.5 inches square, from -5 to 5, the line in blue.
constexpr double kGraphSide = 2160;
constexpr int kBlue = 0xFF0000;

const char* const kFormNames[] = { "standard form", "slope-intercept form", "point-slope form" };
const char* const kFormTitles[] = { "Writing Standard Form Given ", "Writing Slope-Intercept Form Given ",
                                    "Writing Point-Slope Form Given " };

struct KindTexts
{
    const char* instructionTail;
    const char* directionsTail;
    const char* descriptionSuffix;
};

const KindTexts kKinds[] = {
    { " equation of: ", " of the equation of each line.", "a Graph" },
    { " equation when: ", " of the equation of each line given the slope and y-intercept.", "Slope And Y-Intercept" },
    { " of the equation of: ", " of the equation of each line.", "Standard Form" },
    { " of the equation of: ", " of the equation of each line.", "Slope-Intercept Form" },
    { " of the equation of: ", " of the equation of each line.", "Point-Slope Form" },
    { " of the equation of: ", " of the equation of each line.", "Any Equation" },
    { " of the equation of: ", " of the equation of the line through the given point with the given slope.",
      "a Point & Slope" },
    { " of the equation of the line through: ", " of the equation of the line through the given points.",
      "Two Points" },
    { " of the equation of the line: ", " of the equation of the line described.", "a Point & Parallel Line" },
    { " of the equation of the line: ", " of the equation of the line described.", "a Point & Perpendicular Line" },
};

const char kDescription[] = "Writing Linear Equations";
// The default options' directions.
const char kDefaultDirections[] = "Write the slope-intercept form of the equation of each line.";

MLinearEquation lineWithSlope(MOrderedPair& s, MOrderedPair& t)
{
    return makeRandomLineThroughPoints(t, s, kSpecialLineChance, randomChance(kPointKindsOnAxisChance), kRange);
}

// The kinds whose body shows a point of the line.
bool showsAPoint(int kind)
{
    return kind == kGivenPointSlopeForm || kind >= kGivenPointAndSlope;
}

// The k of a horizontal line y = k or a vertical line x = k.
int lineConstant(const MLinearEquation& line)
{
    int a = 0;
    int b = 0;
    int c = 0;
    line.coefficients(a, b, c);
    return line.isHorizontal() ? c / b : c / a;
}

// The horizontal line y = k, or the vertical line x = k.
MLinearEquation axisLine(bool horizontal, int k)
{
    return horizontal ? MLinearEquation(0, 1, k, 1) : MLinearEquation(1, 0, k, 1);
}

// The lines a student writes for a horizontal or vertical line through
// (own, other) (own the coordinate the line keeps, other the one along it;
// both own where no point is shown), in the order they are offered: the
// perpendicular line through the point, the line at the other coordinate,
// the perpendicular line at its own, the same negated, then lines one off.
QList<MLinearEquation> axisLineConfusions(bool horizontal, int own, int other)
{
    return { axisLine(!horizontal, other), axisLine(horizontal, other), axisLine(!horizontal, own),
             axisLine(horizontal, -own),   axisLine(!horizontal, -other), axisLine(horizontal, own + 1),
             axisLine(!horizontal, own + 1), axisLine(horizontal, own - 1), axisLine(!horizontal, own - 1) };
}

// The slips of sign a student makes in writing the line (in point-slope
// form through the point p): the slope, the constant or both negated, and
// in point-slope form the point's coordinates negated one or both. Each is
// given as the line and the point it is written through; the caller drops
// the answer's own line.
QList<std::pair<MLinearEquation, MOrderedPair>> signSlips(const MLinearEquation& line, const MOrderedPair& p,
                                                           int form)
{
    QList<std::pair<MLinearEquation, MOrderedPair>> slips;
    if (form == kWritePointSlopeForm) {
        const MExpression m = line.slope();
        const MOrderedPair flipX(linearexpr::negatedSimplified(p.first()), p.second());
        const MOrderedPair flipY(p.first(), linearexpr::negatedSimplified(p.second()));
        const MOrderedPair flipBoth(flipX.first(), flipY.second());
        slips << std::make_pair(MLinearEquation(p, linearexpr::negatedSimplified(m)), p)
              << std::make_pair(MLinearEquation(flipX, m), flipX) << std::make_pair(MLinearEquation(flipY, m), flipY)
              << std::make_pair(MLinearEquation(flipBoth, m), flipBoth);
        return slips;
    }
    int a = 0;
    int b = 0;
    int c = 0;
    line.coefficients(a, b, c);
    slips << std::make_pair(MLinearEquation(a, b, -c, 1), p) << std::make_pair(MLinearEquation(-a, b, c, 1), p)
          << std::make_pair(MLinearEquation(-a, b, -c, 1), p);
    return slips;
}

} // namespace

// --- construction ------------------------------------------------------------------

MLinearEquationsGenerator::MLinearEquationsGenerator()
    : MLinearEquationsGeneratorBase(kDefaultDirections, kDescription, &writeOptionTexts)
{
}

MLinearEquationsGenerator::~MLinearEquationsGenerator() = default;

// --- texts ----------------------------------------------------------------------------

std::string MLinearEquationsGenerator::instructionText(int given, int form)
{
    return std::string("Write the ") + kFormNames[form] + kKinds[given].instructionTail;
}

std::string MLinearEquationsGenerator::directionsText(int given, int form)
{
    return std::string("Write the ") + kFormNames[form] + kKinds[given].directionsTail;
}

std::string MLinearEquationsGenerator::descriptionText(int given, int form)
{
    return std::string(kFormTitles[form]) + kKinds[given].descriptionSuffix;
}

void MLinearEquationsGenerator::writeOptionTexts(const MLinearEquationsFields& o, MSetTexts& texts)
{
    const MLinearEquationsFields f = allowedLinearEquationsPair(o);
    texts.directions = directionsText(f.m_nGiven, f.m_nWriteForm).c_str();
    texts.description = descriptionText(f.m_nGiven, f.m_nWriteForm).c_str();
}

// --- lines and forms ----------------------------------------------------------------------

MLinearEquation MLinearEquationsGenerator::writtenLine(const MLinearEquation& line, const MOrderedPair& point,
                                                       int form)
{
    return form == kWritePointSlopeForm ? MLinearEquation(point, line.slope()) : line;
}

MEquation MLinearEquationsGenerator::writeInForm(const MLinearEquation& line, const MOrderedPair& point, int form)
{
    switch (form) {
    case kWriteStandardForm:
        return line.toStandardEquation();
    case kWritePointSlopeForm:
        return line.toPointSlopeEquation(point);
    default:
        return line.toSlopeInterceptEquation();
    }
}

bool MLinearEquationsGenerator::buildLineQuestion(Given& g, int kind, int form, MAttemptBudget& budget)
{
    MMathList& body = *g.body;
    body.clear();
    switch (kind) {
    case kGivenGraph: {
        g.line = makeRandomLine(kSpecialLineChance, true, kRange);
        std::unique_ptr<MGeometryGraph> graph(
            g.line.makeGraph(kGraphSide, kGraphSide, kBlue, -kRange, kRange, -kRange, kRange, MAxesOptions(),
                             CString()));
        body.append(MMathObject(*graph));
        break;
    }
    case kGivenSlopeAndIntercept: {
        do {
            if (!budget.spend())
                return false;
            g.line = makeRandomLine(kSpecialLineChance, true, kRange);
        } while (!g.line.slope().isValid());
        const MExpression b = g.line.yIntercept();
        g.s = MOrderedPair(MExpression(0), b);
        g.t = MOrderedPair(MExpression(0), MExpression(0));
        body.append(MMathObject("Slope = "));
        body.append(MMathObject(g.line.slope()));
        body.append(MMathObject(",   y-intercept = "));
        body.append(MMathObject(b));
        break;
    }
    case kGivenStandardForm:
        g.line = makeRandomLine(kSpecialLineChance, randomChance(kStandardOnAxisChance), kStandardGivenRange);
        body.append(MMathObject(g.line.toStandardEquation()));
        break;
    case kGivenSlopeInterceptForm:
        g.line = makeRandomLine(kSpecialLineChance, true, kSlopeInterceptGivenRange);
        body.append(MMathObject(g.line.toSlopeInterceptEquation()));
        break;
    case kGivenPointSlopeForm:
        g.line = lineWithSlope(g.s, g.t);
        body.append(MMathObject(g.line.toPointSlopeEquation(g.s)));
        break;
    case kGivenAnyEquation: {
        MEquation shown;
        do {
            if (!budget.spend())
                return false;
            g.line = makeRandomLine(kSpecialLineChance, randomChance(kStandardOnAxisChance), kRange);
            shown = g.line.toScrambledEquation();
        } while (shown.isEqual(writeInForm(g.line, g.s, form)));
        body.append(MMathObject(shown));
        break;
    }
    case kGivenPointAndSlope: {
        g.line = lineWithSlope(g.s, g.t);
        const MExpression m = g.line.slope();
        body.append(MMathObject("through: "));
        body.append(MMathObject(g.s));
        body.append(MMathObject(",   slope = "));
        body.append(m.isValid() ? MMathObject(m) : MMathObject("undefined"));
        break;
    }
    case kGivenTwoPoints:
        g.line = makeRandomLineThroughPoints(g.s, g.t, kSpecialLineChance, randomChance(kTwoPointsOnAxisChance),
                                             kRange);
        if (randomChance(kSwapPointsChance))
            std::swap(g.s, g.t);
        body.append(MMathObject("through: "));
        body.append(MMathObject(g.s));
        body.append(MMathObject(" and "));
        body.append(MMathObject(g.t));
        break;
    case kGivenPointAndParallel: {
        MLinearEquation parallel;
        do {
            if (!budget.spend())
                return false;
            g.line = lineWithSlope(g.s, g.t);
            parallel = MLinearEquation(g.line.slope(), MExpression(randomInt(-kRange, kRange)));
        } while (parallel.isSameLine(g.line));
        body.append(MMathObject("through: "));
        body.append(MMathObject(g.s));
        body.append(MMathObject(",  parallel to "));
        body.append(MMathObject(parallel.toSlopeInterceptEquation()));
        break;
    }
    // kGivenPointAndPerpendicular.
    default: {
        g.line = lineWithSlope(g.s, g.t);
        const MExpression m = g.line.slope();
        const MExpression k(randomInt(-kRange, kRange));
        MLinearEquation other;
        if (!m.isValid())
            other = MLinearEquation(MExpression(0), k);
        else if (m.isEquivalentTo(MExpression(0)))
            other = MLinearEquation(simplified(quotient(num(1), num(0))), k);
        else
            other = MLinearEquation(simplified(quotient(num(-1), m)), k);
        body.append(MMathObject("through: "));
        body.append(MMathObject(g.s));
        body.append(MMathObject(",  perp. to "));
        body.append(MMathObject(other.toSlopeInterceptEquation()));
        break;
    }
    }
    return !g.line.isDegenerate();
}

// --- making questions -------------------------------------------------------------------

MQuestion* MLinearEquationsGenerator::makeQuestion(const MLinearEquationsFields& options) const
{
    const MLinearEquationsFields o = allowedLinearEquationsPair(options);
    const int kind = o.m_nGiven;
    const int form = o.m_nWriteForm;
    MAttemptBudget budget;
    MMathList body;
    Given g;
    g.body = &body;
    bool sound = buildLineQuestion(g, kind, form, budget);
    // A vertical line has neither a slope-intercept nor a point-slope form:
    // "x = -2" would answer a question worded for one. It is drawn again.
    while (sound && form != kWriteStandardForm && !g.line.slope().isValid())
        sound = budget.spend() && buildLineQuestion(g, kind, form, budget);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    // The line is built from pieces; it prints like every topic's instruction.
    question->setInstruction(CString(), true);
    question->setInstructionText(instructionText(kind, form).c_str());
    int a = 0, b = 0, c = 0;
    g.line.coefficients(a, b, c);
    question->setSignature(kSignatureCode, kind, a, b, c, 0, 0);
    question->setChoiceObject(0, MMathObject(writeInForm(g.line, g.s, form)), true);

    const MLinearEquation answerLine = writtenLine(g.line, g.s, form);
    MLinearEquation line = g.line;
    MOrderedPair p = g.s;
    // The first wrong choice is looked for among the variants in the
    // answer's printed form (a fraction slope beside a fraction slope, whole
    // numbers beside whole numbers), so that the answer does not stand out.
    const QString answerForm = equationForm(writeInForm(g.line, g.s, form));
    int sameFormDraws = choiceforms::kSameFormDraws;
    // The last place shown passes over, for a while, a variant that would leave
    // the answer alone in a look (choiceforms.h): the one equation with a
    // coefficient on both letters, the one without a constant.
    const int lastShown = choiceforms::lastShownPosition(*question);
    const bool wholeIntercept = !g.line.isVertical() && g.line.yIntercept().isExactInteger();
    choiceforms::MAnswerLookWatch looks(question->choiceAt(0), lastShown, choiceforms::kSameFormDraws, true);
    bool slipsTried = false;
    // The answer's sign slips at the last place shown, the first the watch
    // admits (a slip that is the answer's line, or equals a choice, is not).
    const auto placeASlip = [&](int position) {
        slipsTried = true;
        QList<std::pair<MLinearEquation, MOrderedPair>> slips = signSlips(g.line, g.s, form);
        while (!slips.isEmpty()) {
            const std::pair<MLinearEquation, MOrderedPair> slip = slips.takeAt(randomInt(0, int(slips.size()) - 1));
            if (slip.first.isDegenerate() || writtenLine(slip.first, slip.second, form).isSameLine(answerLine))
                continue;
            const MMathObject candidate(writeInForm(slip.first, slip.second, form));
            if (looks.admits(position, candidate) && question->setChoiceObject(position, candidate, false)) {
                looks.placed(candidate);
                return true;
            }
        }
        return false;
    };
    int i = 1;
    if (sound && (g.line.isHorizontal() || g.line.isVertical())) {
        const bool horizontal = g.line.isHorizontal();
        const int own = horizontal ? c / b : c / a;
        int other = own;
        int x = 0;
        int y = 0;
        if (showsAPoint(kind) && g.s.first().getInteger(x) && g.s.second().getInteger(y))
            other = horizontal ? x : y;
        for (const MLinearEquation& confused : axisLineConfusions(horizontal, own, other)) {
            // In point-slope form each line is written through a point of
            // its own at the given point's height or place (y - 3 = 0, 0 = x - 3).
            const MOrderedPair through = confused.isHorizontal()
                ? MOrderedPair(g.s.first(), confused.yIntercept())
                : MOrderedPair(MExpression(confused.isVertical() ? lineConstant(confused) : 0), g.s.second());
            if (i < kChoicesMade
                && question->setChoiceObject(i, MMathObject(writeInForm(confused, through, form)), false))
                ++i;
        }
    }
    // In point-slope form the first wrong choice is a slip of the point's
    // signs through the answer's slope (y - 2 = 4(x + 1) beside y - 2 =
    // 4(x - 1)): the commonest error, and one that prints as the answer
    // does, its factor and brackets or neither.
    if (sound && form == kWritePointSlopeForm && i == 1) {
        QList<std::pair<MLinearEquation, MOrderedPair>> slips = signSlips(g.line, g.s, form).mid(1);
        while (!slips.isEmpty() && i == 1) {
            const std::pair<MLinearEquation, MOrderedPair> slip = slips.takeAt(randomInt(0, int(slips.size()) - 1));
            if (slip.first.isDegenerate() || slip.first.isSameLine(answerLine))
                continue;
            const MMathObject candidate(writeInForm(slip.first, slip.second, form));
            if (question->setChoiceObject(i, candidate, false)) {
                looks.placed(candidate);
                ++i;
            }
        }
    }
    for (; sound && i < kChoicesMade;) {
        if (!budget.spend()) {
            sound = false;
            break;
        }
        MLinearEquation nextLine = line.makeDistractor(form == kWriteSlopeInterceptForm ? 1 : 0);
        MOrderedPair nextP = p;
        // Where the answer's point is the y-intercept (0, b), the wrong
        // points stay on the y-axis: y = 2(x - 4) through (4, 0) would be
        // the one kind of choice with brackets.
        if (form == kWritePointSlopeForm && kind != kGivenSlopeAndIntercept) {
            if (randomChance(kPointExchangeChance))
                nextP = MOrderedPair(nextP.second(), nextP.first());
            if (randomChance(kPointNegateChance))
                nextP.first() = linearexpr::negatedSimplified(nextP.first());
            if (randomChance(kPointNegateChance))
                nextP.second() = linearexpr::negatedSimplified(nextP.second());
            if (nextP.isEqual(g.t))
                nextP = g.s;
        } else if (form == kWritePointSlopeForm && randomChance(kPointNegateChance)) {
            nextP.second() = linearexpr::negatedSimplified(nextP.second());
        }
        // Another point of the answer's line, or a variant come back to it,
        // would be a second right answer.
        if (writtenLine(nextLine, nextP, form).isSameLine(answerLine)) {
            line = nextLine;
            p = nextP;
            continue;
        }
        if (i == 1 && sameFormDraws > 0 && equationForm(writeInForm(nextLine, nextP, form)) != answerForm) {
            --sameFormDraws;
            continue;
        }
        // A fraction constant beside an answer with a whole one: the walk
        // goes on from the line it had.
        if (form == kWriteSlopeInterceptForm && wholeIntercept && !nextLine.isVertical()
            && !nextLine.yIntercept().isExactInteger())
            continue;
        // A variant passed over by the watch still moves the walk on, so
        // that the next is drawn from it.
        const MMathObject candidate(writeInForm(nextLine, nextP, form));
        line = nextLine;
        p = nextP;
        if (!looks.admits(i, candidate)) {
            if (i == lastShown && !slipsTried && placeASlip(i))
                ++i;
            continue;
        }
        if (question->setChoiceObject(i, candidate, false)) {
            looks.placed(candidate);
            ++i;
        }
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MLinearEquationsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nGiven, &m_nWriteForm };
    serializeOptionInts(ar, kStoredVersion, fields);
}
