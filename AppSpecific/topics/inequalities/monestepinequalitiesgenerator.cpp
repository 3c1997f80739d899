// The inequality's sides are the one-step sides of the equations chapter
// (monestepsides.h): the operation, the number N it applies and the
// boundary F give the variable side E and the constant side R, so that
// E rel R (or R rel E) has the boundary F; R is simplified, E is left as
// written, so that the question shows the operation the student undoes.
//
// The answer A is the solved inequality. Each wrong-choice attempt changes A
// further: the relation within its strictness, or the boundary by another
// operation with N (R + N, R - N, R N, R / N; after 49 attempts a random
// number at least 1 from R), now and then negated; in decimal questions a
// boundary is written as a plain decimal, as the answer's is. Candidates
// with more decimal places than the limit (or the answer, where it has
// more), graphs shown before and choices that state the answer's set in
// every part are dropped, and where no wrong choice
// came in the answer's printed form the last place shown waits for one (an
// integer answer alone among fractions gave itself away). Every loop
// shares one attempt budget; at its end the question rejects itself.

#include "monestepinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "monestepinequalitiesoptions.h"

#include "topicsupport/monestepsides.h"

#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mlinegraph.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MOneStepInequalitiesGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
// Wrong choices: the usual limit of decimal places, and the rare larger one.
constexpr int kChoicePlaces = 2;
constexpr int kRareChoicePlaces = 3;
constexpr int kUsualPlacesChance = 95;
constexpr int kRelationChangeChance = 50;
constexpr int kNegatedBoundaryChance = 25;
// From this attempt on a wrong boundary is a random number.
constexpr int kSlipAttempts = 49;
constexpr double kLeastBoundaryMove = 1.0;

const int kLargestNumbers[] = { 5, 10, 15, 20, 30, 40, 50, 100, 200 };
constexpr int kLargestNumberFallback = 13;

const char kInitialDescription[] = "Solving One-Step Inequalities";
constexpr int kTrailingSpace = 800;

} // namespace

// --- construction ------------------------------------------------------------------------

MOneStepInequalitiesGenerator::MOneStepInequalitiesGenerator()
    : MOneStepInequalitiesGeneratorBase(kSolveAndGraphDirections, kInitialDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MOneStepInequalitiesGenerator::~MOneStepInequalitiesGenerator() = default;

int MOneStepInequalitiesGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MOneStepInequalitiesGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

void MOneStepInequalitiesGenerator::writeOptionTexts(const MOneStepInequalitiesFields& o, MSetTexts& texts)
{
    CString& title = texts.description;
    texts.directions = o.m_nDirections == 1 ? kSolveOnlyDirections : kSolveAndGraphDirections;
    switch (o.m_nComplexity) {
    case kSolveByAddingOrSubtracting:
        title = "Solving One-Step Inequalities by Adding/Subtracting";
        break;
    case kSolveByMultiplyingOrDividing:
        title = "Solving One-Step Inequalities by Multiplying/Dividing";
        break;
    default:
        title = "Solving One-Step Inequalities Containing";
        break;
    }
    switch (o.m_nNumberFormat) {
    case kInequalityIntegers:
        title += " Integers";
        break;
    case kInequalityFractions:
        title += " Fractions";
        break;
    case kInequalityDecimals:
        title += " Decimals";
        break;
    default:
        break;
    }
}

// --- making questions ----------------------------------------------------------------------

bool MOneStepInequalitiesGenerator::makeInequality(const MOneStepInequalitiesFields& o, const MExpression& x,
                                                   MInequality& given, MExpression& n, MExpression& r, int& op,
                                                   int& nValue, int& fValue)
{
    const int top = largestNumberOfIndex(o.m_nNumberSize);
    MOneStepSideOptions sides = oneStepSideOptions(o, -top, top);
    op = sides.operation = randomOneStepOperation(o.m_nComplexity);
    MExpression e;
    MExpression f;
    if (!makeOneStepSides(sides, x, n, f, e, r, nValue, fValue))
        return false;
    const int relation = randomInequalitySign();
    if (o.m_nVariableSide == kVariableOnLeft
        || (o.m_nVariableSide == kVariableOnEitherSide && randomChance(chance::kHalf)))
        given = MInequality(e, relation, r);
    else
        given = MInequality(r, relation, e);
    return true;
}

MQuestion* MOneStepInequalitiesGenerator::makeQuestion(const MOneStepInequalitiesFields& o) const
{
    const int top = largestNumberOfIndex(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const bool graph = o.m_nDirections != 1;
    MAttemptBudget budget;

    const MExpression x = randomVariable();
    MInequality given;
    MExpression n;
    MExpression r;
    int op = kOneStepAddition;
    int nValue = 0;
    int fValue = 0;
    bool sound = makeInequality(o, x, given, n, r, op, nValue, fValue);
    MInequality a;
    sound = sound && given.solve(a);
    if (sound && kind == kRandomDecimal)
        a.right() = MExpression(topicvalue::orZero(a.right()));
    const MInequality answer = a;

    MShownGraphs shown;
    shown.add(a);
    MLineGraph line1;
    MLineGraph line2;
    setNumberLinesForSolution(a, line1, line2);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, op, nValue, fValue, given.relation(), 0, 0);
    const MMathList answerList
        = solvedAnswerList(*question, MMathObject(a), line1, line2, graph, o.m_bGiveGraph != 0);

    MMathList body{ MMathObject(given) };
    question->setChoice(0, answerList, true);

    // A wrong boundary may have as many places as the answer's: an answer of
    // three places among wrong ones of at most two gave itself away.
    const int places = std::max(randomMiss(kUsualPlacesChance) ? kRareChoicePlaces : kChoicePlaces,
                                answer.getMaxDecimalPlaces());
    choiceforms::MAnswerFormWatch formWatch(solutionForm(MMathObject(answer)),
                                           choiceforms::lastShownPosition(*question));
    const int lastShown = choiceforms::lastShownPosition(*question);
    int crowdDraws = 0;
    const double vR = topicvalue::orZero(r);
    const bool inclusive = given.relation() == kRelationLessOrEqual || given.relation() == kRelationGreaterOrEqual;
    int position = 1;
    for (int attempt = 1; sound && position < kChoicesMade; ++attempt) {
        if (!budget.spend()) {
            sound = false;
            break;
        }
        if (randomChance(kRelationChangeChance)) {
            setRandomRelationOfStrictness(a, inclusive);
        } else {
            MExpression b;
            if (attempt <= kSlipAttempts) {
                // The boundary worked out with each operation on N.
                switch (randomInt(0, 3)) {
                case 0:
                    b = MExpression(kExpressionSum, r, n);
                    break;
                case 1:
                    r.buildDifference(b, n);
                    break;
                case 2:
                    b = MExpression(kExpressionProduct, r, n);
                    break;
                default:
                    b = MExpression(kExpressionQuotient, r, n);
                    break;
                }
            } else {
                do
                    b = randomNumber(-top, top, kind, true);
                while (std::fabs(topicvalue::orZero(b) - vR) < kLeastBoundaryMove && budget.spend());
            }
            if (randomChance(kNegatedBoundaryChance)) {
                b = b.buildNegation();
            }
            b.simplify(kSimplifyStandard);
            // Beside a decimal answer a wrong boundary reads as a decimal too.
            if (kind == kRandomDecimal)
                b = MExpression(topicvalue::orZero(b));
            setCandidateBoundary(a, b, line2);
        }
        const QString form = solutionForm(MMathObject(a));
        if (!formWatch.admits(position, form))
            continue;
        MMathList candidate;
        if (!makeSolvedCandidate(a, answer, graph, line2, shown, candidate)
            || candidate.getMaxDecimalPlaces() > places)
            continue;
        // The last shown place keeps the answer among choices of its sign.
        if (position == lastShown && crowdDraws < choiceforms::kSameFormDraws
            && choiceforms::leavesAnswerAlone(*question, candidate, solutionForm)) {
            ++crowdDraws;
            continue;
        }
        if (question->setChoice(position, candidate, false)) {
            formWatch.placed(form);
            ++position;
        }
    }

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MOneStepInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize, &m_nNumberFormat, &m_nVariableSide,
                               &m_nComplexity,   &m_bSubVar,     &m_bNegPlusVar,   &m_bSubNeg,
                               &m_bAddNeg,       &m_bNegInParen, &m_nDirections,   &m_bGiveGraph };
    serializeOptionInts(ar, kStoredVersion, fields);
}
