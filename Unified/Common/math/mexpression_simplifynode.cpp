// The per-node simplifiers: the standard form (status 851, expanded) and the
// alternative form (status 852, factored) of one node and, through the rule
// of its kind, of its subtree.
//
// Each entry skips a node already in its form, spends one unit of the
// record's depth budget while its rule runs (a budget of 0 turns the node
// invalid) and gives the unit back afterwards. The rules of the kinds live
// in the files of their groups; this file only dispatches. A thread-local
// nesting count bounds the recursion also when the budget is unlimited.

#include "mexpression.h"

#include "math/mexpression_simplifyguard.h"
#include "math/mnumber.h"
#include "math/mexpressionpayloads.h"
#include "math/mexpvector.h"
#include "math/msimplifyoptions.h"

#include <vector>

namespace {

thread_local int t_simplifyNesting = 0;
thread_local int t_expansionRefusals = 0;

// A node whose term, or a term child, holds a number that left the range
// becomes invalid, as a zero denominator makes it.
bool leftTheRange(const MExpression& node)
{
    const auto outOfRange = [](const MExpression& e) {
        return e.kind() == kExpressionTerm && e.term().coefficient().isUndefined();
    };
    return outOfRange(node) || node.anyChild(outOfRange);
}

// Runs the rule with one unit of the record's depth budget and one step of
// the work budget spent, and the nesting counted. A node reached with no
// depth budget left, or nested too deep, is cleared instead and keeps status
// 850; once the work budget is spent the rule does not run at all (the
// outermost call puts the tree back). Returns whether the rule ran.
template <typename Rule>
bool runWithinBounds(MExpression& node, MSimplifyOptions* options, Rule&& rule)
{
    if (!MSimplifyWork::spend())
        return false;
    const bool counted = options && options->depthBudget >= 0;
    if (counted) {
        if (options->depthBudget == 0) {
            node.clear();
            return true;
        }
        --options->depthBudget;
    }
    {
        SimplifyNestingGuard guard;
        if (guard.tooDeep())
            node.clear();
        else
            rule();
    }
    if (counted)
        ++options->depthBudget;
    return true;
}

} // namespace

int expansionRefusals()
{
    return t_expansionRefusals;
}

void noteExpansionRefused()
{
    ++t_expansionRefusals;
}

bool expansionFits(const MExpression& expanded, const MExpression& unexpanded)
{
    return !expanded.holdsNumberOutOfRange() && (expanded.isComplete() || !unexpanded.isComplete());
}

qint64 writtenWeight(const MExpression& tree)
{
    // A variable counts at most as often as a power is multiplied out.
    constexpr int kMaxWeightPerVariable = 64;
    qint64 weight = 0;
    std::vector<const MExpression*> pending{ &tree };
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        ++weight;
        if (node->kind() == kExpressionTerm) {
            const MVariableList& variables = node->term().variables();
            for (int k = 0; k < variables.count(); ++k)
                weight += qMin(kMaxWeightPerVariable, qAbs(variables.at(k).exponent()));
        }
        for (int k = 0; k < node->childCount(); ++k)
            pending.push_back(&node->child(k));
    }
    return weight;
}

int simplifyNestingDepth()
{
    return t_simplifyNesting;
}

SimplifyNestingGuard::SimplifyNestingGuard()
{
    ++t_simplifyNesting;
}

SimplifyNestingGuard::~SimplifyNestingGuard()
{
    --t_simplifyNesting;
}

bool SimplifyNestingGuard::tooDeep() const
{
    return t_simplifyNesting > kMaxSimplifyDepth;
}

void MExpression::simplifyNode(MSimplifyOptions* options)
{
    if (m_status == kStatusSimplified)
        return;
    runWithinWorkBudget(*this, options, [this, options] {
        runWithinBounds(*this, options, [this, options] {
            applyStandardRule(options);
            if (leftTheRange(*this))
                clear();
            // Also when the rule left the node invalid.
            m_status = kStatusSimplified;
            m_layoutValid = 0;
        });
    });
}

void MExpression::applyStandardRule(MSimplifyOptions* options)
{
    switch (m_kind) {
    case kExpressionSum:
        simplifySum(options);
        break;
    case kExpressionProduct:
        simplifyProduct(options);
        break;
    case kExpressionQuotient:
        simplifyQuotient(options);
        break;
    case kExpressionPower:
        simplifyPower(options);
        break;
    case kExpressionTerm:
        if (m_term.state() != kTermSimplified)
            m_term.simplify(kSimplifySmallest);
        break;
    case kExpressionAbsoluteValue:
        simplifyAbsoluteValue(options);
        break;
    case kExpressionRoot:
        simplifyRoot(options);
        break;
    case kExpressionLog:
        simplifyLogarithm(options);
        break;
    case kExpressionMatrix:
        if (MMatrix* matrix = getMatrix())
            matrix->simplifyEntries(kSimplifyStandard);
        break;
    case kExpressionSin:
    case kExpressionCos:
    case kExpressionTan:
    case kExpressionSec:
    case kExpressionCsc:
    case kExpressionCot:
        simplifyTrig(options);
        break;
    case kExpressionArcSin:
    case kExpressionArcCos:
    case kExpressionArcTan:
    case kExpressionArcSec:
    case kExpressionArcCsc:
    case kExpressionArcCot:
        simplifyInverseTrig(options);
        break;
    case kExpressionLimit:
        simplifyLimit(options);
        break;
    case kExpressionComposition:
        if (simplifyChildren(options))
            flattenSameKind();
        break;
    case kExpressionEvaluation:
        simplifyEvaluation(options);
        break;
    case kExpressionLagrange:
        simplifyChildren(options);
        break;
    case kExpressionLeibniz:
        simplifyLeibnizDerivative(options);
        break;
    case kExpressionGreatestInteger:
        simplifyGreatestInteger(options);
        break;
    case kExpressionFactorial:
        simplifyFactorial(options);
        break;
    case kExpressionPermutations:
        simplifyPermutations(options);
        break;
    case kExpressionCombinations:
        simplifyCombinations(options);
        break;
    case kExpressionVector2D:
    case kExpressionVector3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplifyEntries(kSimplifyStandard);
        break;
    case kExpressionNorm:
        simplifyNorm(options);
        break;
    default:
        // Summations, integrals, vector variables and invalid nodes are left
        // as they are.
        break;
    }
}

void MExpression::simplifyNodeAlternative(MSimplifyOptions* options)
{
    if (m_status == kStatusAlternative)
        return;
    runWithinWorkBudget(*this, options, [this, options] {
        runWithinBounds(*this, options, [this, options] {
            applyAlternativeRule(options);
            // The kind is read again after each step: a rule may have changed it.
            if (m_kind >= kExpressionSin && m_kind <= kExpressionCot && simplifyChildrenAlternative(options))
                evaluateExactTrig();
            if (isInverseTrigKind(m_kind) && simplifyChildrenAlternative(options))
                evaluateExactInverseTrig();
            if (leftTheRange(*this))
                clear();
            m_status = kStatusAlternative;
            m_layoutValid = 0;
        });
    });
}

void MExpression::applyAlternativeRule(MSimplifyOptions* options)
{
    switch (m_kind) {
    case kExpressionSum:
        simplifySumAlternative(options);
        break;
    case kExpressionProduct:
        simplifyProductAlternative(options);
        break;
    case kExpressionQuotient:
        simplifyQuotientAlternative(options);
        break;
    case kExpressionPower:
        simplifyPowerAlternative(options);
        break;
    case kExpressionTerm:
        // Whatever the term's own state.
        m_term.simplify(kSimplifyStandard);
        break;
    case kExpressionAbsoluteValue:
        simplifyAbsoluteValueAlternative(options);
        break;
    case kExpressionRoot:
        simplifyRootAlternative(options);
        break;
    case kExpressionLog:
        simplifyLogarithmAlternative(options);
        break;
    case kExpressionMatrix:
        if (MMatrix* matrix = getMatrix())
            matrix->simplifyEntries(kSimplifyAlternative);
        break;
    case kExpressionVector2D:
    case kExpressionVector3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplifyEntries(kSimplifyAlternative);
        break;
    case kExpressionEvaluation:
        simplifyEvaluationAlternative(options);
        break;
    case kExpressionGreatestInteger:
        simplifyGreatestIntegerAlternative(options);
        break;
    case kExpressionFactorial:
        simplifyFactorialAlternative(options);
        break;
    case kExpressionPermutations:
        simplifyPermutationsAlternative(options);
        break;
    case kExpressionCombinations:
        simplifyCombinationsAlternative(options);
        break;
    case kExpressionNorm:
        simplifyNormAlternative(options);
        break;
    default:
        // The trigonometric kinds are handled after the rule by the caller;
        // summations, limits, compositions, derivatives, integrals and
        // vector variables keep their children as they are.
        break;
    }
}
