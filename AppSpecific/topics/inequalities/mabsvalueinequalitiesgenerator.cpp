// buildProblem draws the left side O(|I|) (randomAbsoluteValueExpression)
// with its vertex, a relation, and a right side. Normal right sides are the
// side's value at a random x0 other than the vertex, so the solution has two
// distinct ends (where a quotient leaves few whole values, a small whole
// number is drawn directly). Special right sides (with special cases, one
// problem in four) lie strictly beyond the side's extreme value, so the
// inequality holds for every x or for none; 100 of them are tried for one
// left side. The answer is buildCompoundAnswer's compound.
//
// makeQuestion solves the compound onto the answer's number line; with
// decimals the solution is written in decimals and a problem of too many
// places is drawn again. Wrong choices, each drawn from k in 0..3: the
// inequality with the bars dropped, solved; the answer mirrored (its
// complement); another problem's answer; a random compound (beside an
// answer of numbers, one of its shape: its connector and relations, its
// boundaries drawn anew in their forms and order). Each is made
// from the question's own parts, which no draw changes: a bars-ignored
// choice after another problem's is still this question's slip. A wrong choice
// whose set of numbers was shown before (the answer's included) is drawn
// again. A special answer (no solution, all real numbers) has its
// complement, the other special set, for its first wrong choice, and where
// no wrong choice came in the answer's printed form the last place shown
// waits for one: alone in its form (a set among compounds, fractions among whole
// numbers) the answer gave itself away. Every loop shares one attempt
// budget; at its end the question rejects itself.

#include "mabsvalueinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "inequalityplaces.h"
#include "mabsvalueinequalitiesoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "math/expressionvalues.h"
#include "math/mcompoundinequality.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MAbsValueInequalitiesGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
constexpr int kSpecialChance = 25;
// Special right sides tried for one left side.
constexpr int kSpecialRightSideTries = 100;
constexpr double kApproxFactor = 4;
constexpr double kAnswerLineInches = 2.0;
constexpr double kWorkLineInches = 2.3;
constexpr int kLeastLineSpan = 12;
// The wrong choice of the bars ignored: its line reaches 1 to 3 units below
// the boundary and 2 to 3 above.
constexpr int kBelowLeast = 1;
constexpr int kBelowMost = 3;
constexpr int kAboveLeast = 2;
constexpr int kAboveMost = 3;

const char kDescription[] = "Solving Absolute Value Inequalities";
const char kGraphSeparator[] = " :  ";

const int kLargestNumbers[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 100 };
constexpr int kLargestNumberFallback = 13;

using topicexpr::simplifiedAt;

using inequalityplaces::placesLimit;

} // namespace

// --- construction ------------------------------------------------------------------------

MAbsValueInequalitiesGenerator::MAbsValueInequalitiesGenerator()
    : MAbsValueInequalitiesGeneratorBase(kSolveAndGraphDirections, kDescription, &writeOptionTexts)
{
}

MAbsValueInequalitiesGenerator::~MAbsValueInequalitiesGenerator() = default;

int MAbsValueInequalitiesGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MAbsValueInequalitiesGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

void MAbsValueInequalitiesGenerator::writeOptionTexts(const MAbsValueInequalitiesFields& o, MSetTexts& texts)
{
    texts.directions = o.m_nDirections == 1 ? kSolveOnlyDirections : kSolveAndGraphDirections;
}

// --- making questions ----------------------------------------------------------------------

bool MAbsValueInequalitiesGenerator::buildCompoundAnswer(const MExpression& /*side*/, int relation,
                                                         const MExpression& right, const MExpression& inside,
                                                         const MExpression& outside, MCompoundInequality& answer)
{
    MInequality undone;
    if (!MInequality(outside, relation, right).solve(undone))
        return false;
    const MExpression& v = undone.right();
    MExpression minusV = v.buildNegation();
    minusV.simplify(kSimplifyStandard);
    MInequality first(inside, undone.relation(), v);
    MInequality second(inside, undone.relation(), minusV);
    second.reverseRelation();
    answer = MCompoundInequality(first, undone.isLessRelation() ? kConnectorAnd : kConnectorOr, second);
    return true;
}

bool MAbsValueInequalitiesGenerator::buildProblem(const MAbsValueInequalitiesFields& o, const MExpression& x,
                                                  MAttemptBudget& budget, MInequality& given,
                                                  MCompoundInequality& answer, MInequality& withoutBars,
                                                  int signature[6])
{
    const int n = largestNumberOfIndex(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const bool integers = kind == kRandomInteger;
    const int inside = optionInRange(o.m_nInsideOperations, kNoOperations, kTwoOperations, kOneOperation);
    const int outside = optionInRange(o.m_nOutsideOperations, kNoOperations, kTwoOperations, kNoOperations);
    const char letter = x.getSingleVariable();

    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            signature[i] = 0;
        MExpression side;
        MExpression vertex;
        MExpression in;
        MExpression pattern;
        char placeholder = 0;
        bool grows = false;
        if (!randomAbsoluteValueExpression(side, vertex, in, pattern, placeholder, grows, x, n, kind, inside, outside,
                                           signature, o.m_bReversedSubtraction != 0, o.m_bDivisionFirst != 0))
            continue;
        signature[4] = randomInequalitySign();
        double extreme = 0;
        if (!finiteValueOf(simplifiedAt(side, letter, vertex), extreme))
            continue;
        const bool quotient = integers
            && ((in.kind() == kExpressionQuotient && outside == kNoOperations)
                || pattern.kind() == kExpressionQuotient);
        const bool special = o.m_bSpecialCases != 0 && randomChance(kSpecialChance);
        double patternExtreme = extreme;
        if (special && !finiteValueOf(simplifiedAt(pattern, placeholder, MExpression(0)), patternExtreme))
            continue;
        MExpression barsDropped = pattern;
        barsDropped.substituteVariable(placeholder, in, 0);

        MExpression right;
        bool found = false;
        for (int tries = 0; !found && (!special || tries < kSpecialRightSideTries) && budget.spend(); ++tries) {
            if (!special)
                right = quotient ? randomNumber(1, n / 2, kind, true)
                                 : simplifiedAt(side, letter, randomNumber(-n, n, kind));
            else if (quotient)
                right = randomNumber(-(n / 2), n / 2, kind, true);
            else
                right = simplifiedAt(barsDropped, letter, randomNumber(-(n + 2), n + 2, kind));
            double r = 0;
            if (!right.isValid() || !finiteValueOf(right, r) || (integers && !right.isExactInteger()))
                continue;
            if (!special)
                found = !isApproxEqual(r, extreme, kApproxFactor) && std::abs(truncToInt(r)) <= n * (n + 2);
            else
                found = (grows ? r <= extreme : r >= extreme) && !isApproxEqual(r, patternExtreme, kApproxFactor)
                    && std::abs(truncToInt(r)) <= n * n;
        }
        if (!found)
            continue;
        signature[5] = valueTimes1000(right);
        if (!buildCompoundAnswer(side, signature[4], right, in, pattern, answer))
            continue;
        given = MInequality(side, signature[4], right);
        withoutBars = MInequality(barsDropped, signature[4], right);
        return true;
    }
    return false;
}

namespace {

// The side of a relation that holds no letter, and whether it is the left.
bool boundaryOf(const MInequality& r, MExpression& boundary, bool& left)
{
    left = r.left().getSingleVariable() == 0;
    boundary = left ? r.left() : r.right();
    return boundary.isValid() && boundary.getSingleVariable() == 0;
}

// A random compound of the answer's shape: its connector and relations,
// each boundary drawn anew in the form of the answer's (an integer beside
// an integer, a fraction beside a fraction) and in the same order, so that
// the set is of the answer's kind. False when a boundary is not a number
// or the draw came out of order.
bool randomCompoundLike(const MCompoundInequality& answer, int top, int kind, MCompoundInequality& out)
{

    MExpression bounds[2];
    bool left[2] = { false, false };
    double was[2] = { 0, 0 };
    double now[2] = { 0, 0 };
    const MInequality* relations[2] = { &answer.first(), &answer.second() };
    MInequality made[2];
    for (int i = 0; i < 2; ++i) {
        if (!boundaryOf(*relations[i], bounds[i], left[i]) || !bounds[i].evaluate(&was[i]))
            return false;
        const MExpression drawn = randomBoundaryInFormOf(bounds[i], -top, top, kind);
        if (!drawn.isValid() || !drawn.evaluate(&now[i]))
            return false;
        made[i] = left[i] ? MInequality(drawn, relations[i]->relation(), relations[i]->right())
                          : MInequality(relations[i]->left(), relations[i]->relation(), drawn);
    }
    if ((was[0] < was[1]) != (now[0] < now[1]) || isApproxEqual(now[0], now[1], kApproxFactor))
        return false;
    out = MCompoundInequality(made[0], answer.connector(), made[1]);
    return true;
}

} // namespace

bool MAbsValueInequalitiesGenerator::makeWrongChoice(const MAbsValueInequalitiesFields& o, int kind,
                                                     const MExpression& x, const Problem& problem,
                                                     MAttemptBudget& budget, MMathObject& wrong, MLineGraph& line)
{
    if (kind == kBarsIgnored) {
        MInequality solved;
        double v = 0;
        if (!problem.withoutBars.solve(solved) || !finiteValueOf(solved.right(), v))
            return false;
        const int w = truncToInt(v);
        const int below = randomInt(kBelowLeast, kBelowMost);
        line.setRange(w - below, w + randomInt(kAboveLeast, kAboveMost));
        line.addInterval(MInterval(solved));
        wrong = MMathObject(solved);
        return true;
    }
    MCompoundInequality compound;
    if (kind == kComplement) {
        compound = problem.answer;
        compound.mirror();
    } else if (kind == kOtherProblem) {
        MInequality other;
        MInequality otherWithoutBars;
        int otherSignature[6] = { 0, 0, 0, 0, 0, 0 };
        if (!buildProblem(o, x, budget, other, compound, otherWithoutBars, otherSignature))
            return false;
    } else if (!problem.special) {
        // Beside an answer of numbers, a random compound of its shape.
        if (!randomCompoundLike(problem.answer, largestNumberOfIndex(o.m_nNumberSize),
                                numberFormatToKind(o.m_nNumberFormat), compound))
            return false;
    } else if (!compound.makeRandom(x, -largestNumberOfIndex(o.m_nNumberSize), largestNumberOfIndex(o.m_nNumberSize),
                                    numberFormatToKind(o.m_nNumberFormat))) {
        return false;
    }
    return compound.makeNumberLine(line, wrong);
}

namespace {

// Whether the solution is two rays joined by "or", the one word a solution
// of numbers prints.
bool readsOr(const MMathObject& solution)
{
    return solution.type() == kMathObjectCompoundInequality
        && static_cast<const MCompoundInequality*>(solution.getObject())->connector() == kConnectorOr;
}

} // namespace

MQuestion* MAbsValueInequalitiesGenerator::makeQuestion(const MAbsValueInequalitiesFields& o) const
{
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const bool decimals = kind == kRandomDecimal;
    const bool graph = o.m_nDirections != 1;
    MAttemptBudget budget;

    const MExpression x = randomVariable();
    const int places = placesLimit();
    int signature[6] = { 0, 0, 0, 0, 0, 0 };
    MInequality given;
    MCompoundInequality answer;
    MInequality withoutBars;
    MLineGraph line;
    MMathObject solution;
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!buildProblem(o, x, budget, given, answer, withoutBars, signature))
            break;
        if (decimals && given.getMaxDecimalPlaces() > places)
            continue;
        if (!answer.makeNumberLine(line, solution) || !lineShowsCompound(answer, line) || !lineIsReadable(line))
            continue;
        if (decimals) {
            solution.convertFractionsToDecimals();
            if (solution.getMaxDecimalPlaces() > places || !lineEndsFitPlaces(line, places)
                || !lineShowsSolution(solution, line))
                continue;
        }
        sound = true;
    }
    line.setLength(kAnswerLineInches);
    line.widenRange(kLeastLineSpan);
    MShownSolutions shown;
    shown.add(line);
    MLineGraph workLine(line);
    workLine.setLength(kWorkLineInches);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    // Two inequalities that differ only in their letter (|x/3| > 3 and
    // |r/3| > 3), or in a divisor's drawn sign that is shown positive, are
    // one question for a student: the inequality as printed, its letter set
    // aside, takes the drawn values' place.
    const qint32 printed = signaturetext::textCode(signaturetext::withLettersInOrder(given.toText().toQString()));
    question->setSignature(kSignatureCode, printed, 0, 0, 0, signature[4], signature[5]);
    const MMathList answerList = solvedAnswerList(*question, solution, workLine, line, graph, o.m_bProvideGraph != 0);

    MMathList body{ MMathObject(given) };
    question->setChoice(0, answerList, true);

    choiceforms::MAnswerFormWatch formWatch(solutionForm(solution), choiceforms::lastShownPosition(*question));
    const bool specialAnswer = solution.type() == kMathObjectSolutionSet
        && static_cast<const MSolutionSet*>(solution.getObject())->count() == 0;
    const Problem problem{ given, answer, withoutBars, specialAnswer };
    // The last place shown takes no candidate that would leave an answer of
    // numbers the only choice with (or without) "or", for a while: two rays
    // among intervals and rays would stand out by the word.
    const int lastShown = choiceforms::lastShownPosition(*question);
    const bool answerOr = readsOr(solution);
    bool orShared = false;
    int orPassedOver = 0;
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        // Beside a special answer the complement comes first: the other special set.
        bool complementFirst = specialAnswer && position == 1;
        while (!placed && budget.spend()) {
            const int limit = placesLimit();
            MLineGraph choiceLine;
            MMathObject wrong;
            const int k = complementFirst ? kComplement : randomInt(kBarsIgnored, kRandomCompound);
            complementFirst = false;
            if (!makeWrongChoice(o, k, x, problem, budget, wrong, choiceLine))
                continue;
            if (decimals) {
                wrong.convertFractionsToDecimals();
                if (wrong.getMaxDecimalPlaces() > limit || !lineEndsFitPlaces(choiceLine, limit))
                    continue;
            }
            const QString form = solutionForm(wrong);
            if (!formWatch.admits(position, form))
                continue;
            const bool sharesOr = readsOr(wrong) == answerOr;
            if (!specialAnswer && position == lastShown && !orShared && !sharesOr
                && orPassedOver < choiceforms::kSameFormDraws) {
                ++orPassedOver;
                continue;
            }
            if (!shown.add(choiceLine))
                continue;
            MMathList candidate(wrong);
            if (graph) {
                choiceLine.setLength(kAnswerLineInches);
                choiceLine.widenRange(kLeastLineSpan);
                candidate.append(MMathObject(kGraphSeparator));
                candidate.append(numberLinePicture(choiceLine));
            }
            placed = question->setChoice(position, candidate, false);
            if (placed) {
                formWatch.placed(form);
                orShared = orShared || (sharesOr && position <= lastShown);
            }
        }
        sound = placed;
    }

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MAbsValueInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType,     &m_nNumberSize,        &m_nNumberFormat, &m_nDirections,
                               &m_nInsideOperations, &m_nOutsideOperations, &m_bProvideGraph, &m_bSpecialCases,
                               &m_bReversedSubtraction, &m_bDivisionFirst };
    serializeOptionInts(ar, kStoredVersion, fields);
}
