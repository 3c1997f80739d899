// a is 1 or from 2 to N; b = 2k is drawn until b/(2a) is whole when no
// fractions are wanted, or b from ±1 ... ±2N until it is not. c (never 0,
// up to N²) is drawn until D is negative (10 % when allowed, tried only
// when c = N² can make it so, else the whole draw starts again), a positive
// square (60 % of the rest) or a positive non-square, so D is never 0.
//
// The answer's roots come from the formula with the shared helper, so the
// wrong choices are formed exactly as the answer is, from changed triples;
// they are keyed by their values, so none states the answer's roots and
// none repeats another. Where fractions are required and roots stay exact,
// every answer's radical stands over a bar; a wrong set whose radical does
// not (6 ± 2√21, a dropped or b doubled) is drawn again for a while.
// Redraws spend the question's attempt budget; at its end the question
// rejects itself.

#include "msolvequadcompletesquaregenerator.h"

#include "msolvequadcompletesquareoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MSolveQuadCompleteSquareGenerator, CObject, 1)

const char* const MSolveQuadCompleteSquareGenerator::kDirections = "Solve each equation by completing the square.";
const char* const MSolveQuadCompleteSquareGenerator::kDescription =
    "Solving Quadratic Equations by Completing the Square";

namespace {

using namespace topicexpr;
using quadsolve::MQuadratic;

constexpr int kNoSolutionChance = 10;
constexpr int kRationalChance = 60;
constexpr int kLastFractionsIndex = 1;
constexpr int kLastWrongRule = 8;
// Draws a wrong set spends looking for radicals over a bar.
constexpr int kBarredRootDraws = 30;

// Whether some value of the set prints a root without a bar over it.
bool hasBarlessRoot(const MSolutionSet& set)
{
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        if (!set.solutionAt(i, value))
            continue;
        const choiceforms::MPrintedNumbers numbers = choiceforms::printedNumbers(value);
        if (numbers.root && !numbers.hasBar())
            return true;
    }
    return false;
}
const char kInstruction[] = "Solve by completing the square: ";

} // namespace

// --- construction ------------------------------------------------------------------

MSolveQuadCompleteSquareGenerator::MSolveQuadCompleteSquareGenerator()
    : MSolveQuadCompleteSquareGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kSpaceTrailing;
}

MSolveQuadCompleteSquareGenerator::~MSolveQuadCompleteSquareGenerator() = default;

int MSolveQuadCompleteSquareGenerator::largestNumber() const
{
    return quadsolve::largestNumberOfIndex(workingOptions().numberSize);
}

// --- quadratics ------------------------------------------------------------------------

bool MSolveQuadCompleteSquareGenerator::makeQuadratic(const MSolveQuadCompleteSquareFields& o, MQuadratic& q,
                                                      MAttemptBudget& budget)
{
    const qint64 n = quadsolve::largestNumberOfIndex(o.numberSize);
    for (;;) {
        if (!budget.spend())
            return false;
        q.variable = randomVariable();
        const int lead = o.leadingCoefficient;
        const bool notOne = lead == kLeadingNotOne || (lead == kLeadingEither && randomChance(chance::kHalf));
        const int a = notOne ? randomInt(2, int(n)) : 1;
        int b = 0;
        if (o.fractionsRequired == 1) {
            do {
                if (!budget.spend())
                    return false;
                b = randomInt(-2 * int(n), 2 * int(n), true);
            } while (b % (2 * a) == 0);
        } else {
            do {
                if (!budget.spend())
                    return false;
                b = 2 * randomInt(-int(n), int(n), true);
            } while (b % (2 * a) != 0);
        }
        const bool none = o.includeNoRealSolution && randomChance(kNoSolutionChance);
        // c = N² is the most that can make D negative.
        if (none && qint64(b) * b >= 4 * a * n * n)
            continue;
        const bool rational = !none && randomChance(kRationalChance);
        int c = 0;
        bool suits = false;
        while (!suits) {
            if (!budget.spend())
                return false;
            c = randomInt(-int(n * n), int(n * n), true);
            const qint64 d = quadsolve::discriminant(a, b, c);
            suits = none ? d < 0 : d > 0 && quadsolve::isSquare(d) == rational;
        }
        quadsolve::setCoefficients(q, a, b, c);
        return q.expression.isValid();
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSolveQuadCompleteSquareGenerator::makeQuestion(const MSolveQuadCompleteSquareFields& o) const
{
    MAttemptBudget budget;
    MQuadratic q;
    const bool sound = makeQuadratic(o, q, budget);
    quadsolve::MFormulaQuestion settings = quadsolve::formulaQuestionFor(
        o, q, sound, answersRevealed != 0, kSignatureCode, kInstruction, m_nSpaceTrailing,
        quadsolve::largestNumberOfIndex(o.numberSize));
    // Whole roots ({0.083, -2} beside thousandths) and roots without a
    // negative ({6, 4} beside sets each with one) stood alone: the first
    // wrong choice is looked for with those apart too.
    settings.wholeValuesApart = true;
    settings.negativeValuesApart = true;

    // Rules 0, 1, 3 and 4 change the latest triple, which a new quadratic replaces.
    MQuadratic current = q;
    auto drawSet = [&](MSolutionSet& set) {
        const qint64 a = current.a;
        const qint64 b = current.b;
        const qint64 c = current.c;
        const bool decimals = settings.decimals;
        switch (randomInt(0, kLastWrongRule)) {
        case 0:
            set = quadsolve::formulaSolutionSet(current.A, MExpression(2 * current.b), current.C,
                                                quadsolve::discriminant(a, 2 * b, c), decimals);
            return true;
        case 1:
            set = quadsolve::formulaSolutionSet(MExpression(1), current.B, current.C,
                                                quadsolve::discriminant(1, b, c), decimals);
            return true;
        case 3:
            set = quadsolve::formulaSolutionSet(current.A, current.B, MExpression(-current.c),
                                                quadsolve::discriminant(a, b, -c), decimals);
            return true;
        case 4:
            set = quadsolve::formulaSolutionSet(current.A, MExpression(-current.b), MExpression(-current.c),
                                                quadsolve::discriminant(a, -b, -c), decimals);
            return true;
        default:
            if (!makeQuadratic(o, current, budget))
                return false;
            set = quadsolve::formulaSolutionSet(current.A, current.B, current.C, current.discriminant(), decimals);
            return true;
        }
    };
    // With fractions required b is never a multiple of 2a, so no answer's
    // radical prints without its bar; a wrong one that would is drawn again
    // (the triple it came from stays the latest, as the rules have it).
    const bool barredRoots = o.fractionsRequired == 1 && !settings.decimals;
    auto wrongSet = [&](MSolutionSet& set) {
        for (int draw = 0;; ++draw) {
            if (!drawSet(set))
                return false;
            if (!barredRoots || draw + 1 >= kBarredRootDraws || !hasBarlessRoot(set))
                return true;
            if (!budget.spend())
                return false;
        }
    };
    return quadsolve::makeFormulaQuestion(settings, budget, wrongSet);
}

// --- archive --------------------------------------------------------------------------------

void MSolveQuadCompleteSquareGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice,     &leadingCoefficient, &irrationalAsDecimals, &quadraticOnLeft,
                               &includeNoRealSolution, &fractionsRequired,  &equationForm,         &numberSize };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (!ar.isStoring()) {
        // A choice outside its group would draw nothing.
        fractionsRequired = indexOrDefault(fractionsRequired, kLastFractionsIndex,
                                           MSolveQuadCompleteSquareFields().fractionsRequired);
    }
}
