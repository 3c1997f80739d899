// Solving an equation in one variable into a solution set, and rearranging
// an equation in several letters for one of them.
//
// The solver runs no general algorithm: left - right is simplified into its
// factored form, its numerator split into factors, and each factor handed to
// the expression solver that fits its degree and kind. Solvers hand simpler
// equations back here (the two cases of an absolute value, an isolated root
// raised to its index, each denominator set to 0), so the depth of those
// nested solves is bounded: a tree that keeps producing new equations fails
// instead of exhausting the stack.

#include "mequation.h"

#include "math/mexpression_solvinghelpers.h"
#include "math/msimpleinterval.h"
#include "math/msolutionset.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace solving;

namespace {

constexpr double kVerifyTolerance = 1e-11;
// Relative agreement of the two sides at a sample point.
constexpr double kSampleTolerance = 1e-9;
// Nested solves of one top-level call: their depth, and their number, since
// each absolute value doubles the cases. Real equations need a handful.
constexpr int kMaxSolveDepth = 24;
constexpr int kMaxNestedSolves = 400;
// More factors than any equation the topics build.
constexpr int kMaxFactors = 256;

thread_local int t_solveDepth = 0;
thread_local int t_nestedSolves = 0;
thread_local bool t_exhausted = false;

// Counts one solve; the outermost starts a fresh budget and reports, at its
// end, whether any nested solve ran out of it.
class SolveBudget
{
public:
    SolveBudget()
    {
        if (t_solveDepth++ == 0) {
            t_nestedSolves = 0;
            t_exhausted = false;
        }
        if (t_solveDepth > kMaxSolveDepth || ++t_nestedSolves > kMaxNestedSolves)
            t_exhausted = true;
    }
    ~SolveBudget() { --t_solveDepth; }
    SolveBudget(const SolveBudget&) = delete;
    SolveBudget& operator=(const SolveBudget&) = delete;
    bool exhausted() const { return t_exhausted; }
    bool outermost() const { return t_solveDepth == 1; }
};

// The only variable's letter of the two sides (e and pi not counted), or 0.
char singleLetter(const MBinaryRelation& relation)
{
    if (relation.countVariables(true, true) != 1)
        return 0;
    int count = 0;
    char letters[257] = {};
    relation.getVariableLetters(count, letters, true, true);
    return count >= 1 ? letters[0] : 0;
}

// Each factor of e handed to the solver of its shape and its values united
// into out. False at the first factor that no solver handles or whose solver
// fails; out keeps the earlier factors' values.
bool solveFactors(const MEquation& equation, const MExpression& e, MSolutionSet& out,
                  const MSimpleInterval* interval, bool inDegrees)
{
    MSolutionSet factorSet;
    factorSet.setTrackMultiplicity(out.tracksMultiplicity() ? 1 : 0);
    MSolutionSet rejected = factorSet;
    const int count = e.countFactors();
    if (count < 1 || count > kMaxFactors)
        return false;
    std::vector<MExpression> factors(static_cast<size_t>(count));
    MExpression split(e);
    split.getFactors(factors.data());
    for (MExpression& f : factors) {
        factorSet.clear();
        const int d = f.getDegree(true, true);
        bool check = false;
        MExpression found;
        if (d == 0) {
            continue;
        } else if (d == 1) {
            f.solveLinear(factorSet);
        } else if (d == 2) {
            if (!f.solveQuadratic(factorSet))
                return false;
        } else if (f.kind() == kExpressionTerm) {
            // c x^n = 0 only at 0, n times over.
            if (d > 0)
                out.addSolution(MExpression(0), d);
            continue;
        } else if (d > 2 && f.countTerms() == 2) {
            if (!f.solveBinomial(factorSet))
                return false;
        } else if (f.findKind(kExpressionLog, found, true)) {
            if (!f.solveLogEquation(factorSet))
                return false;
            check = true;
        } else if (f.findKind(kExpressionPower, found, true)) {
            if (!f.solvePowerEquation(factorSet))
                return false;
            check = true;
        } else if (f.findKind(kExpressionRoot, found, true)) {
            if (!f.solveRadicalEquation(factorSet))
                return false;
            check = true;
        } else if (f.findKind(kExpressionAbsoluteValue, found, true)) {
            if (!f.solveWithAbsoluteValue(factorSet))
                return false;
            check = true;
        } else if (f.hasTrigFunction()) {
            if (!f.solveTrigonometric(factorSet, inDegrees ? 1 : 0))
                return false;
            // Periodic families are checked only once they are expanded.
            if (interval) {
                factorSet.restrictToInterval(*interval);
                check = true;
            }
        } else {
            return false;
        }
        if (check) {
            equation.findExtraneousSolutions(factorSet, rejected);
            factorSet.subtract(rejected);
        }
        out.uniteWith(factorSet);
    }
    return true;
}

// Points spread over the line, none of them a number the topics use as an
// excluded value or a boundary.
const double kSamplePoints[] = { -9.73, -3.31, -1.17, -0.43, 0.37, 1.61, 4.19, 8.87 };

// An answer of all real numbers (or all but some) claims that every real
// number satisfies the equation. It is refuted, and the solve fails rather
// than give a wrong set, when at some sample point that the set holds a side
// has no real value (a root of a negative number, a logarithm of one) or the
// two sides differ: an identity that holds only on part of the line.
bool holdsAtSamplePoints(const MEquation& equation, const MSolutionSet& set)
{
    const char letter = singleLetter(equation);
    if (!letter)
        return true;
    for (const double x : kSamplePoints) {
        bool excepted = false;
        for (int k = 0; k < set.count() && !excepted; ++k) {
            MExpression value;
            double v = 0;
            excepted = set.solutionAt(k, value) && value.evaluate(&v) && std::fabs(v - x) < 1e-6;
        }
        if (excepted)
            continue;
        double a = 0;
        double b = 0;
        if (!isDefinedAt(equation.left(), letter, x) || !isDefinedAt(equation.right(), letter, x)
            || !equation.left().evaluate(&a, letter, x) || !equation.right().evaluate(&b, letter, x))
            return false;
        if (std::fabs(a - b) > kSampleTolerance * std::max({ 1.0, std::fabs(a), std::fabs(b) }))
            return false;
    }
    return true;
}

// The factored form of a two-term polynomial a x^n + b can keep a factor of
// degree 3 or more that no solver takes (x^5 - 32 gives x - 2 times a
// quartic); its standard form is solved as the binomial it is.
bool solveAsBinomial(const MExpression& difference, MSolutionSet& out)
{
    MExpression standard = simplified(difference, kSimplifyStandard);
    if (standard.kind() == kExpressionQuotient)
        standard.replaceByNumerator();
    if (standard.getDegree(true, true) <= 2 || standard.countTerms() != 2)
        return false;
    out.clear();
    return standard.solveBinomial(out);
}

} // namespace

bool MEquation::solve(MSolutionSet& out, const MSimpleInterval* interval, int excludeDomain) const
{
    SolveBudget budget;
    // A set that an earlier solve left unsolved is an empty list again.
    out.clearUnsolved();
    if (budget.exhausted() || !solveInto(out, interval, excludeDomain)
        // A nested solve cut short leaves the cases incomplete.
        || (budget.outermost() && budget.exhausted())) {
        // Whatever the failed solve had found is no answer: the set must
        // not read as "no solution" either.
        out.markUnsolved();
        return false;
    }
    return true;
}

bool MEquation::solveInto(MSolutionSet& out, const MSimpleInterval* interval, int excludeDomain) const
{
    const MExpression leftMinusRight = difference(m_left, m_right);
    if (leftMinusRight.countVariables(true, true) != 1)
        return false;
    out.clear();
    MExpression e = simplified(leftMinusRight, kSimplifyAlternative);
    if (e.kind() == kExpressionQuotient)
        e.replaceByNumerator();
    const bool inDegrees = m_left.angleUnit() == kAngleDegrees && m_right.angleUnit() != 0;
    if (!solveFactors(*this, e, out, interval, inDegrees) && !solveAsBinomial(leftMinusRight, out))
        return false;
    if (e.isEquivalentTo(MExpression(0)))
        out.setKind(kSolutionAllReals);
    if (excludeDomain)
        out.subtract(findExcludedValues());
    return out.kind() == kSolutionList || holdsAtSamplePoints(*this, out);
}

bool MEquation::solveUnique(MExpression& out, const MSimpleInterval* interval, int excludeDomain) const
{
    MSolutionSet set;
    MExpression value;
    if (!solve(set, interval, excludeDomain) || set.kind() != kSolutionList || set.count() != 1
        || !set.solutionAt(0, value))
        return false;
    out = value;
    return true;
}

bool MEquation::solveForVariable(char letter, MEquation& out, int mode) const
{
    const MExpression left = simplified(m_left, kSimplifyStandard);
    const MExpression right = simplified(m_right, kSimplifyStandard);
    MExpression nL;
    MExpression dL;
    MExpression nR;
    MExpression dR;
    left.splitNumeratorDenominator(nL, dL);
    right.splitNumeratorDenominator(nR, dR);
    MExpression g = simplified(difference(product(nL, dR), product(dL, nR)), kSimplifyStandard);
    if (!g.hasVariable(letter))
        return false;
    MExpression p;
    MExpression q;
    if (!g.splitByVariable(letter, p, q))
        return false;
    const MTerm variable(letter, 1);
    MExpression k;
    if (!p.divideByTermExactly(variable, k))
        return false;
    int n = 1;
    MExpression next;
    // Each division lowers the letter's exponent, so the loop ends; the cap
    // guards against a term that divides without changing.
    while (n < 4096 && k.divideByTermExactly(variable, next)) {
        k = next;
        ++n;
    }
    if (k.hasVariable(letter))
        return false;
    const MExpression solvedRight = simplified(quotient(q, k), mode);
    const MExpression solvedLeft = simplified(power(MExpression(variable), MExpression(n)), kSimplifyStandard);
    out = MEquation(solvedLeft, solvedRight);
    return true;
}

MSolutionSet MEquation::findExcludedValues() const
{
    MSolutionSet left;
    MSolutionSet right;
    m_left.findExcludedValues(left, nullptr);
    m_right.findExcludedValues(right, nullptr);
    return left.unionOf(right);
}

bool MEquation::findExtraneousSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const
{
    rejected.clear();
    const char letter = singleLetter(*this);
    if (candidates.kind() != kSolutionList || !letter)
        return false;
    for (int k = 0; k < candidates.count(); ++k) {
        MExpression value;
        if (!candidates.solutionAt(k, value))
            continue;
        MExpression left(m_left);
        MExpression right(m_right);
        left.substituteVariable(letter, value, 0);
        right.substituteVariable(letter, value, 0);
        // A candidate where a side has no real value is no solution, even
        // when both sides read alike there: sqrt(2x + 6) = sqrt(x - 6) at
        // -12 is the root of -18 on both sides.
        if (!isDefinedAt(left, 0, 0) || !isDefinedAt(right, 0, 0)) {
            rejected.addSolution(value, 1);
            continue;
        }
        double a = 0;
        double b = 0;
        const bool evaluated = left.evaluate(&a) && right.evaluate(&b);
        if (left.isNotEquivalentTo(right) && (!evaluated || !isWithin(a, b, kVerifyTolerance)))
            rejected.addSolution(value, 1);
    }
    return true;
}
