// The equation solvers of function nodes: logarithms (after merging them
// into one logarithm per base) and the six trigonometric functions, whose
// solutions come back as periodic families in an unused parameter letter.

#include "mexpression.h"
#include "mexpression_solvinghelpers.h"

#include "math/exacttrig.h"
#include "math/mequation.h"
#include "math/msolutionset.h"
#include "math/mvariable.h"

using namespace solving;

namespace {

// The letters tried, in order, for the integer parameter of periodic solutions.
constexpr const char* kParameterLetters = "nmabdhrck";

// Only the two-child form counts, with the base in child 0 and the argument in child 1. A
// logarithm with any other child count is left out of both merging and solving.
bool isLogOfBaseAndArgument(const MExpression& e)
{
    return e.kind() == kExpressionLog && e.childCount() == 2;
}

} // namespace

// Rewrites log(b, u) = r as u = b^r and hands that equation to MEquation. For example, log(2, x) =
// 3 turns into x = 2^3. The set is emptied first, so a return of 0 before the final solve leaves
// it empty.
int MExpression::solveLogEquation(MSolutionSet& set)
{
    set.clear();
    simplifyNode(nullptr);
    if (combineLogarithms())
        simplifyNode(nullptr);
    MExpression logarithm;
    MExpression r(0);
    // r goes in as 0, the value of the whole expression, and comes back as the value of the
    // logarithm. If r still held a variable, b^r would depend on the unknown and the rewrite would
    // solve nothing.
    if (!findKind(kExpressionLog, logarithm, false) || !isLogOfBaseAndArgument(logarithm) || !isolate(logarithm, r)
        || r.countVariables(true, true) != 0)
        return 0;
    return MEquation(logarithm.child(1), power(logarithm.child(0), r)).solve(set, nullptr, 1) ? 1 : 0;
}

// Handles a product or a sum at this node and, below a sum, its direct product children; other
// kinds return false. The node is rebuilt in place and its kind may change, so callers must not
// rely on the old one.
bool MExpression::combineLogarithms()
{
    if (m_kind == kExpressionProduct) {
        int at = -1;
        for (int k = 0; k < childCount() && at < 0; ++k) {
            if (isLogOfBaseAndArgument(child(k)))
                at = k;
        }
        if (at < 0)
            return false;
        // Both copies are needed because buildLog overwrites this node. The remaining factors
        // become the exponent: 3 * log(2, x) leaves rest = 3 and gives log(2, x ^ 3).
        MExpression logarithm(child(at));
        MExpression rest(*this);
        rest.children().deleteAt(at);
        rest.collapseSingleChild();
        rest.markChanged();
        MExpression argument = power(logarithm.child(1), rest);
        buildLog(*this, logarithm.child(0), argument);
        markChanged();
        return true;
    }
    if (m_kind != kExpressionSum)
        return false;
    bool changed = false;
    // Products must go first, since the merge below recognises only bare logarithms. With log(2,
    // x) + -1 * log(2, y), the second part becomes log(2, y ^ -1) here and can then join the
    // first.
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).m_kind == kExpressionProduct)
            changed = child(k).combineLogarithms() || changed;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (!isLogOfBaseAndArgument(child(i)))
            continue;
        // After a merge j stays put, because the deletion moves the next child into its place.
        // Child i lies before j, so it keeps its position and goes on collecting arguments of the
        // same base.
        for (int j = i + 1; j < childCount();) {
            if (!isLogOfBaseAndArgument(child(j)) || !child(j).child(0).isEquivalentTo(child(i).child(0))) {
                ++j;
                continue;
            }
            MExpression& argument = child(i).child(1);
            argument = product(argument, child(j).child(1));
            m_children.deleteAt(j);
            child(i).markChanged();
            changed = true;
        }
    }
    // When everything merged into one logarithm, the sum collapses into it, which lets the caller
    // find and isolate a single node.
    if (changed) {
        collapseSingleChild();
        markChanged();
    }
    return changed;
}

// Isolates one trigonometric function, or its square or cube, solves for its argument u and then
// carries those values back to the variable. False means the equation was not solved here, and set
// is then as it came in.
bool MExpression::solveTrigonometric(MSolutionSet& set, int inDegrees)
{
    combineProductPowers(nullptr);
    static const int kKinds[] = { kExpressionSin, kExpressionCos, kExpressionTan,
                                  kExpressionCsc, kExpressionSec, kExpressionCot };
    MExpression found;
    int kind = 0;
    // The first kind in the list that occurs anywhere wins, so sine is chosen before cosine. The
    // match may be a whole power such as sin(x)^2, which is then isolated as one piece.
    for (int k : kKinds) {
        if (findKindOrPowerOf(k, found)) {
            kind = k;
            break;
        }
    }
    if (!kind)
        return false;
    int order = 1;
    const MExpression* function = &found;
    if (found.m_kind == kExpressionPower) {
        if (found.childCount() != 2 || !found.child(1).getInteger(order) || (order != 2 && order != 3))
            return false;
        function = &found.child(0);
    }
    if (function->childCount() != 1)
        return false;
    const MExpression& u = function->child(0);
    MExpression r(0);
    if (!isolate(found, r))
        return false;
    r.simplify(kSimplifyStandard);
    // A cube has one real root, so one equation is enough. A square needs both signs: sin(x)^2 =
    // 1/4 gives r = 1/2 here, and -1/2 is solved separately below.
    if (order == 3) {
        MExpression cubeRoot;
        buildRoot(cubeRoot, MExpression(3), r);
        r = simplified(cubeRoot, kSimplifyStandard);
    } else if (order == 2) {
        // The square of a function is never negative: no solution.
        if (evaluatesBelowZero(r))
            return true;
        MExpression squareRoot;
        buildSquareRoot(squareRoot, r);
        r = simplified(squareRoot, kSimplifyStandard);
    }
    const int code = trigFunctionCodeOfKind(kind);
    const char letter = pickUnusedLetter(kParameterLetters);
    MSolutionSet working;
    working.setTrackMultiplicity(set.tracksMultiplicity() ? 1 : 0);
    bool error = false;
    solveTrigEquation(code, r, working, inDegrees != 0, 0, letter, &error);
    if (error)
        return false;
    if (order == 2) {
        MSolutionSet negative = working;
        negative.clear();
        // The same parameter letter is used as in the first call, so the united families are all
        // written in one letter.
        solveTrigEquation(code, simplified(negation(r), kSimplifyStandard), negative, inDegrees != 0, 0, letter,
                          &error);
        if (error)
            return false;
        working.uniteWith(negative);
    }
    // working holds values of the argument u. They are returned unchanged only if this test holds;
    // otherwise each one has to be solved for the variable.
    if (u.isLinearMonomial(false, false)) {
        set = working;
        return true;
    }
    if (u.getDegree(true, true) != 1)
        return false;
    MExpression variable;
    u.getVariableExpression(variable, MVariable('x', 1));
    MSolutionSet result;
    result.setTrackMultiplicity(set.tracksMultiplicity() ? 1 : 0);
    for (int k = 0; k < working.count(); ++k) {
        MExpression value;
        if (!working.solutionAt(k, value))
            continue;
        // value goes in as the value of u and comes out as that of the variable: with u = 2x + 1,
        // a value v becomes (v - 1) / 2. One failure gives up the whole solution instead of
        // returning part of it.
        if (!u.isolate(variable, value))
            return false;
        value.simplifyNode(nullptr);
        value.divideOutQuotient(nullptr);
        // A value met again means the families have started to repeat.
        if (result.addSolution(value, 1) != MSolutionSet::kAddAppended)
            break;
    }
    set = result;
    return true;
}
