// The simplifier driver: one entry for every simplify request, which turns a
// mode code into a fixed sequence of passes over the tree.
//
// The driver holds no state. The option record is shared with the caller:
// some codes preset its fields, and the per-node rules count its depth
// budget down and back up. A null record stands for the defaults with an
// unlimited budget, made locally for the duration of the call.
//
// Deep input: every pass here recurses over the tree, and a budget of -1
// (the default) bounds nothing. A tree deeper than kMaxSimplifyDepth is
// therefore turned into the invalid kind before any pass runs, and the
// per-node rules carry their own nesting guard (mexpression_simplifynode.cpp)
// for callers that reach them directly.
//
// Files of this group: this file (driver and modes),
// mexpression_simplifynode.cpp (the standard and alternative per-node
// dispatch), mexpression_equivalence.cpp (equivalence and variable
// queries) and mexpression_structure.cpp (structural passes).

#include "mexpression.h"

#include "math/msimplifyoptions.h"
#include "math/mexpression_simplifyguard.h"
#include "math/mnumber.h"

#include <vector>

namespace {

// The longest run of cancellations of the power-form mode; each round
// removes at least one factor, so real input ends long before.
constexpr int kMaxCancelRounds = 64;

// Radicals stay as they are: no rationalising, no absolute values for even
// roots, no factoring.
void presetPlainRadicals(MSimplifyOptions& record)
{
    record.rationalizeDenominators = 0;
    record.absoluteValueForEvenRoots = 0;
    record.factoringFlag = 0;
}

} // namespace

bool exceedsSimplifyDepth(const MExpression& root, int limit)
{
    // Iterative, so that measuring a very deep tree cannot overflow the stack.
    std::vector<std::pair<const MExpression*, int>> pending;
    pending.emplace_back(&root, 1);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > limit)
            return true;
        for (int k = 0; k < node->childCount(); ++k)
            pending.emplace_back(&node->child(k), depth + 1);
    }
    return false;
}

int MExpression::simplify(int mode, MSimplifyOptions* options)
{
    return simplifyWithOptions(mode, options);
}

int MExpression::simplifyWithOptions(int mode, MSimplifyOptions* options)
{
    // Inside a rule the tree was measured on entry, and the per-node guard
    // bounds what the rules build; so only an outermost call measures.
    if (simplifyNestingDepth() == 0 && exceedsSimplifyDepth(*this, kMaxSimplifyDepth)) {
        clear();
        return 0;
    }
    int result = 0;
    const bool finished = runWithinWorkBudget(*this, options, [&] {
        result = simplifyInMode(mode, options);
        // A number that left the range never stays in a valid tree.
        if (!MSimplifyWork::isSpent() && holdsNumberOutOfRange())
            clear();
    });
    return finished ? result : kSimplifyOutOfWork;
}

bool MExpression::holdsNumberOutOfRange() const
{
    std::vector<const MExpression*> pending{ this };
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        if (node->m_kind == kExpressionTerm && node->m_term.coefficient().isUndefined())
            return true;
        for (int k = 0; k < node->childCount(); ++k)
            pending.push_back(&node->child(k));
    }
    return false;
}

int MExpression::simplifyInMode(int mode, MSimplifyOptions* options)
{
    const int angleUnit = m_angleUnit;
    switch (mode) {
    case kSimplifyTidyQuotients:
        tidyProductsAndQuotients(0);
        return 0;
    case kSimplifyTidyQuotientsMultiplyingTerms:
        tidyProductsAndQuotients(1);
        return 0;
    case kSimplifyTidyNumerator:
        if (m_kind == kExpressionQuotient && childCount() == 2)
            child(0).tidyProductsAndQuotients(0);
        return 0;
    case kSimplifyCancelDoubleNegatives:
        if (cancelDoubleNegatives())
            flatten();
        return 0;
    default:
        break;
    }
    if (mode != kSimplifyTidyTerms)
        splitFractionCoefficients();

    MSimplifyOptions localDefaults;
    MSimplifyOptions* record = options ? options : &localDefaults;

    if (mode == kSimplifyPowerForm) {
        const int result = simplifyToPowerForm();
        setOption(angleUnit, true);
        return result;
    }

    switch (mode) {
    case kSimplifyDistributedPowers:
        record->rationalExponentsAsRoots = 0;
        record->distributePowerOverProduct = 1;
        record->distributePowerOverTerm = 1;
        record->extraRules = 1;
        record->exponentMode = kSimplifyStandard;
        record->rationalizeDenominators = 1;
        mode = kSimplifyStandard;
        break;
    case kSimplifyAlternativePlainRadicals:
        presetPlainRadicals(*record);
        mode = kSimplifyAlternative;
        break;
    case kSimplifyCombinedPowers:
        presetPlainRadicals(*record);
        record->expandPowersOfSums = 0;
        simplifyToCombinedPowers(record);
        return setOption(angleUnit, false) ? 1 : 0;
    case kSimplifyPositiveExponentsDividingSums:
    case kSimplifyNegativeExponentsDividingSums:
    case kSimplifyPositiveExponents:
    case kSimplifyPositiveExponentsDivided:
    case kSimplifyNegativeExponents:
    case kSimplifyNegativeExponentsDivided:
        simplifyToExponentForm(mode, record);
        return 0;
    default:
        break;
    }

    switch (mode) {
    case kSimplifyStandard:
        simplifyNode(record);
        combineDecimalQuotient();
        combineProductPowers(record);
        break;
    case kSimplifyAlternative:
        normalizeStructure();
        simplifyNodeAlternative(record);
        combineDecimalQuotient();
        combineProductPowers(record);
        break;
    case kSimplifyWithDivision:
        simplifyNode(record);
        divideOutQuotient(record);
        combineDecimalQuotient();
        combineProductPowers(record);
        break;
    case kSimplifySmallest:
        simplifyToSmallestForm(record);
        break;
    case kSimplifyTidyTerms:
        flatten();
        normalizeTerms();
        break;
    case kSimplifyTidyProducts:
        flatten();
        combineProducts();
        break;
    case kSimplifyNormalise:
        normalizeStructure();
        break;
    case kSimplifyNormaliseTerms:
        normalizeTerms();
        break;
    case kSimplifyRemoveZeros:
        removeZeros();
        break;
    default:
        break;
    }
    return setOption(angleUnit, false) ? 1 : 0;
}

void MExpression::simplifyToSmallestForm(MSimplifyOptions* record)
{
    const MSimplifyOptions saved = *record;
    MExpression work(*this);
    *record = saved;
    work.simplifyWithOptions(kSimplifyStandard, record);
    MExpression best(work);
    int bestSize = best.measureSize();

    // Ties keep the earlier form: standard, then divided, then alternative.
    for (const int mode : { kSimplifyWithDivision, kSimplifyAlternative }) {
        work = *this;
        *record = saved;
        work.simplifyWithOptions(mode, record);
        const int size = work.measureSize();
        if (size < bestSize) {
            best = work;
            bestSize = size;
        }
    }
    *this = std::move(best);
}

void MExpression::simplifyToCombinedPowers(MSimplifyOptions* record)
{
    simplifyWithOptions(kSimplifyAlternative, record);
    rootsToPowers(kSimplifyStandard, nullptr, false);
    for (int round = 0; round < kMaxCancelRounds; ++round) {
        collectLikeBases(kSimplifyStandard, record);
        const bool cancelled = cancelQuotientFactors(kSimplifyStandard, record) != 0;
        moveNegativeExponents(kSimplifyStandard, 1, record);
        powersToRoots();
        if (mergeQuotientFactors(0, nullptr) != 0)
            normalizeStructure();
        if (!cancelled)
            break;
    }
}

void MExpression::simplifyToExponentForm(int mode, MSimplifyOptions* record)
{
    record->rationalizeDenominators = 0;
    record->absoluteValueForEvenRoots = 0;
    const bool divide = mode == kSimplifyPositiveExponentsDivided || mode == kSimplifyNegativeExponentsDivided
                        || (m_kind == kExpressionSum
                            && (mode == kSimplifyPositiveExponentsDividingSums
                                || mode == kSimplifyNegativeExponentsDividingSums));
    simplifyNode(record);
    if (divide)
        splitSumNumerator(mode);
    combineDecimalQuotient();
    rootsToPowers(mode, nullptr, true);
    collectLikeBases(mode, nullptr);
    cancelQuotientFactors(mode, nullptr);
    const bool negative = mode == kSimplifyNegativeExponentsDividingSums || mode == kSimplifyNegativeExponents
                          || mode == kSimplifyNegativeExponentsDivided;
    const int variant = negative ? 2 : 1;
    moveNegativeExponents(mode, variant, nullptr);
    // A later 600 or 601 then simplifies the whole tree afresh.
    setStatus(kStatusChanged, false);
}

void MExpression::normalize()
{
    simplifyWithOptions(kSimplifyNormalise, nullptr);
}

int MExpression::normalizeDenominator()
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return 0;
    child(1).simplifyWithOptions(kSimplifyAlternative, nullptr);
    markChanged();
    return 1;
}

int MExpression::classifyProduct() const
{
    MExpression copy(*this);
    copy.simplifyWithOptions(kSimplifyAlternative, nullptr);
    if (copy.m_kind != kExpressionProduct || copy.childCount() < 2)
        return 0;
    if (copy.childCount() >= 3)
        return 2;
    return (copy.child(0).m_kind == kExpressionTerm || copy.child(1).m_kind == kExpressionTerm) ? 1 : 2;
}

MExpression& MExpression::extractLeadingFactor(MExpression& result)
{
    MExpression copy(*this);
    copy.simplifyWithOptions(kSimplifyAlternative, nullptr);
    if (copy.m_kind == kExpressionProduct && copy.childCount() >= 2) {
        for (int k = 0; k < copy.childCount(); ++k) {
            if (copy.child(k).m_kind != kExpressionTerm)
                continue;
            result = copy.child(k);
            copy.m_children.deleteAt(k);
            copy.markChanged();
            copy.collapseSingleChild();
            *this = std::move(copy);
            return result;
        }
    }
    result = MExpression(1);
    return result;
}
