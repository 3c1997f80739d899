// The rewrites that decide much of the standard form of sums and products:
// the order of a polynomial's terms, like powers merged into one, constant
// and fractional factors collected, a factor 1 dropped and a leading -1
// cancelled against a negative factor.
//
// Each rewrite works in place, takes ownership of what it detaches and
// deletes what it drops; a changed node gets status 850 and a cleared
// layout flag.

#include "mexpression.h"

#include "math/mexpvector.h"
#include "math/mexpressionpayloads.h"
#include "math/mnumber.h"
#include "util/mrandom.h"

#include <utility>
#include <vector>

namespace {

// The only two order codes sortTermsByExponent accepts; with another value it returns false and
// leaves the node alone.
constexpr int kOrderAscending = 500;
constexpr int kOrderDescending = 501;

bool isIntegerNode(const MExpression& e, int n)
{
    return e.kind() == kExpressionTerm && e.term().equalsInteger(n);
}

// The first factor of kind that the test accepts, or -1.
template <typename F>
int firstFactor(const MExpression& e, int from, F&& test)
{
    for (int k = from; k < e.childCount(); ++k) {
        if (test(e.child(k)))
            return k;
    }
    return -1;
}

// The index of the only term factor with variables, or -1 (none or several).
int onlyTermWithVariables(const MExpression& e)
{
    // Two candidates give -1 because a constant would then have no single home: in a product of
    // the separate terms x and y neither is preferred.
    int found = -1;
    for (int k = 0; k < e.childCount(); ++k) {
        if (e.child(k).kind() == kExpressionTerm && e.child(k).term().isNonConstant(false)) {
            if (found >= 0)
                return -1;
            found = k;
        }
    }
    return found;
}

// The numerator must be a real constant because the caller multiplies its term directly; the
// denominator may be of any kind, as in 3/(x+1).
bool hasTermNumerator(const MExpression& q)
{
    return q.kind() == kExpressionQuotient && q.childCount() == 2 && q.child(0).isRealConstantTerm();
}

} // namespace

// ---- order of terms ---------------------------------------------------------------------

bool MExpression::sortTermsByExponent(char variableCode, int order)
{
    if (m_kind != kExpressionSum || variableCode == 0
        || (order != kOrderAscending && order != kOrderDescending))
        return false;
    // The loop below reads m_term of each child directly, so one child of another kind refuses the
    // whole sort before anything moves.
    if (!allChildren([](const MExpression& c) { return c.m_kind == kExpressionTerm; }))
        return false;
    const int n = childCount();
    // Selection sort on the exponent of the one variable. It is not stable: x + 5x + x^2 in
    // descending order swaps the first and last terms and gives x^2 + 5x + x, so terms of equal
    // exponent can change places.
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        int key = child(i).m_term.getExponentOf(variableCode);
        for (int j = i + 1; j < n; ++j) {
            const int k = child(j).m_term.getExponentOf(variableCode);
            if (order == kOrderAscending ? k < key : k > key) {
                best = j;
                key = k;
            }
        }
        if (best != i) {
            // Between the two replacements the pointer a sits in both slots; the second call puts
            // b in its place, so each node is again owned once.
            MExpression* a = m_children.at(i);
            MExpression* b = m_children.replaceAt(best, a);
            m_children.replaceAt(i, b);
        }
    }
    markChanged();
    return true;
}

// Chooses the variable to sort by, then leaves the work to sortTermsByExponent. The result true
// says that a variable was found, not that the order changed.
bool MExpression::sortByPowers(int order)
{
    if (m_kind != kExpressionSum || childCount() == 0)
        return false;
    auto leadingCode = [](const MExpression& c) -> char {
        return c.m_kind == kExpressionTerm ? c.m_term.getHighestPowerCode(true) : char(0);
    };
    // Only the outer two children are asked for a variable, the last one when the first yields
    // none, as a sum already in order has its highest power at one end.
    char code = leadingCode(child(0));
    if (code == 0)
        code = leadingCode(child(childCount() - 1));
    if (code == 0)
        return false;
    sortTermsByExponent(code, order);
    return true;
}

// Sorts two copies in opposite directions and keeps one, so this node is untouched until the
// choice is made.
bool MExpression::sortWithPositiveLead()
{
    if (m_kind != kExpressionSum)
        return false;
    MExpression descending(*this);
    MExpression ascending(*this);
    descending.sortByPowers(kOrderDescending);
    ascending.sortByPowers(kOrderAscending);
    auto positiveLead = [](const MExpression& e) {
        return e.childCount() > 0 && e.child(0).m_kind == kExpressionTerm
            && e.child(0).m_term.coefficient().isGreaterThan(kNumberZero);
    };
    // Descending order is the default and stays when neither order starts with a positive term, as
    // for -x - 3. For 4 - x^2 the descending form starts with -x^2 and the ascending one with 4,
    // so ascending wins.
    const bool takeAscending = !positiveLead(descending) && positiveLead(ascending);
    *this = std::move(takeAscending ? ascending : descending);
    return true;
}

bool MExpression::shuffleTerms()
{
    if (m_kind != kExpressionSum)
        return false;
    const int n = childCount();
    std::vector<int> order(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        order[size_t(k)] = k;
    if (n > 0)
        shuffleInts(order.data(), n);
    // The pointers are saved first because the replacements below overwrite slots still to be
    // read. Each node is put back exactly once as long as order remains a permutation of 0 to n-1;
    // a repeated index would leave one node with two owners and lose another.
    std::vector<MExpression*> old(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        old[size_t(k)] = m_children.at(k);
    for (int k = 0; k < n; ++k)
        m_children.replaceAt(k, old[size_t(order[size_t(k)])]);
    // Only the layout is dropped; markChanged is not called here, unlike in the sorts.
    m_layoutValid = 0;
    return true;
}

// ---- like factors -------------------------------------------------------------------------

void MExpression::collectLikeBases(int mode, MSimplifyOptions* options)
{
    combineLikeFactors(mode, options);
}

// Works from the innermost products outwards. In a product, each two-child power acts as a
// collector: it takes matching factors and later powers of the same base and adds their exponents
// to its own, so (x+1) * (x+1)^n becomes (x+1)^(n+1). A product without such a power is left as it
// is.
void MExpression::combineLikeFactors(int mode, MSimplifyOptions* options)
{
    for (int k = 0; k < childCount(); ++k)
        child(k).combineLikeFactors(mode, options);
    if (m_kind != kExpressionProduct)
        return;
    bool changed = false;
    for (int i = 0; i < childCount();) {
        MExpression& b = child(i);
        if (b.m_kind != kExpressionPower || b.childCount() != 2) {
            ++i;
            continue;
        }
        bool grew = false;
        if (b.child(0).m_kind == kExpressionTerm) {
            // A term base can sit inside a larger term, so it is extracted rather than compared.
            // If one factor yields 2 and another 1, the exponent grows by 3. The reduced factors
            // stay in the product, and those that became 1 are removed at the end.
            const MTerm base = b.child(0).m_term;
            int total = 0;
            for (int j = 0; j < childCount(); ++j) {
                MExpression& f = child(j);
                if (j == i || f.m_kind != kExpressionTerm)
                    continue;
                const int taken = f.m_term.extractPower(base);
                if (taken > 0) {
                    f.markChanged();
                    total += taken;
                }
            }
            if (total > 0) {
                b.child(1).addInPlace(MExpression(total));
                grew = true;
            }
        } else {
            int count = 0;
            // Other bases match only as whole factors. The loop runs backwards so that a deletion
            // does not shift the factors still to be visited.
            for (int j = childCount() - 1; j >= 0; --j) {
                if (j != i && child(j).isEquivalentTo(b.child(0))) {
                    m_children.deleteAt(j);
                    // A deletion in front of the collector moves it one place down: with i = 2,
                    // deleting factor 0 makes it factor 1. Without this step the code below would
                    // work on the wrong factor.
                    if (j < i)
                        --i;
                    ++count;
                }
            }
            if (count > 0) {
                child(i).child(1).addInPlace(MExpression(count));
                grew = true;
            }
        }
        // Taken again by index because i may have moved. Only later powers are searched, since
        // earlier ones have had their own turn as collector.
        MExpression& power = child(i);
        for (int j = i + 1; j < childCount();) {
            MExpression& c = child(j);
            if (c.m_kind == kExpressionPower && c.childCount() == 2 && c.child(0).isEquivalentTo(power.child(0))) {
                // The exponent is added before the deletion, which ends the life of c.
                power.child(1).addInPlace(c.child(1));
                m_children.deleteAt(j);
                grew = true;
            } else {
                ++j;
            }
        }
        if (!grew) {
            ++i;
            continue;
        }
        changed = true;
        power.markChanged();
        // The exponent is now a sum such as n + 2 + (-2); the test for 0 needs it simplified
        // first.
        power.child(1).simplifyWithOptions(mode, options);
        // A zero exponent makes the factor 1, unless the base is 0. That case clears the whole
        // node and returns at once, so that the closing steps cannot turn it into 1.
        if (power.child(1).equalsInteger(0)) {
            if (power.child(0).equalsInteger(0)) {
                // 0^n * 0^(-n) has no value.
                clear();
                return;
            }
            // The next factor slides into position i, so i is not advanced.
            m_children.deleteAt(i);
            continue;
        }
        ++i;
    }
    if (!changed)
        return;
    markChanged();
    if (childCount() > 0) {
        // Extraction can leave factors equal to 1. If dropping them empties the product, its value
        // is 1; a single remaining factor replaces the product.
        m_children.removeUnitFactors();
        if (childCount() == 0)
            setToInteger(1);
        else
            collapseSingleChild();
    } else {
        // Every factor cancelled, as in x^n * x^(-n), and an empty product stands for 1.
        setToInteger(1);
    }
}

// ---- constant and fractional factors ----------------------------------------------------

bool MExpression::combineConstantFactors()
{
    // Gathers the real constants into the first one, then moves the result into the term with
    // variables if there is exactly one: 2 * 3 * x becomes 6 * x and then the single term 6x.
    if (m_kind != kExpressionProduct)
        return false;
    auto constant = [](const MExpression& c) { return c.isRealConstantTerm(); };
    int j = firstFactor(*this, 0, constant);
    if (j < 0)
        return false;
    if (j == 0 && child(0).equalsInteger(-1)) {
        // A leading -1 stays in front; the next constant collects.
        j = firstFactor(*this, 1, constant);
        if (j < 0)
            return false;
    }
    // Constants are deleted only behind j and from the back, so both this reference and the index
    // j stay good throughout the loop.
    MExpression& accumulator = child(j);
    bool changed = false;
    for (int k = childCount() - 1; k > j; --k) {
        if (!child(k).isRealConstantTerm())
            continue;
        accumulator.m_term.multiplyBy(child(k).m_term);
        m_children.deleteAt(k);
        changed = true;
    }
    // Looked up after the deletions, because they shift the indices.
    const int withVariables = onlyTermWithVariables(*this);
    if (changed)
        accumulator.markChanged();
    // The constant is deleted last; removing it earlier could shift withVariables.
    if (withVariables >= 0) {
        child(withVariables).m_term.multiplyBy(child(j).m_term);
        child(withVariables).markChanged();
        m_children.deleteAt(j);
        changed = true;
    }
    if (changed)
        markChanged();
    collapseSingleChild();
    return changed;
}

bool MExpression::absorbConstantIntoFraction()
{
    if (m_kind != kExpressionProduct)
        return false;
    // A plain fraction is preferred as the target; a quotient with just a constant numerator is
    // the second choice.
    int target = firstFactor(*this, 0, [](const MExpression& c) { return c.isPlainFraction(); });
    if (target < 0)
        target = firstFactor(*this, 0, hasTermNumerator);
    if (target < 0)
        return false;
    const int constant
        = firstFactor(*this, 0, [&](const MExpression& c) { return &c != &child(target) && c.isRealConstantTerm(); });
    // With a separate constant, 3 * (2/5) becomes 6/5. A constant that stood before the fraction
    // moves the target down by one when deleted, and target is used again below.
    if (constant >= 0) {
        child(target).child(0).m_term.multiplyBy(child(constant).m_term);
        child(target).child(0).markChanged();
        m_children.deleteAt(constant);
        if (constant < target)
            --target;
    } else {
        // Without a separate constant, the coefficient of the only term with variables is taken:
        // 4x * (1/2) becomes x * (4/2), which the simplification below then tidies.
        const int withVariables = onlyTermWithVariables(*this);
        if (withVariables < 0)
            return false;
        MTerm& t = child(withVariables).m_term;
        MNumber c = t.coefficient();
        // An imaginary coefficient is split so that only its real factor reaches the numerator: 3i
        // leaves i in the term and passes on 3.
        const bool imaginary = c.isImaginary();
        c.clearImaginary();
        t.setCoefficient(imaginary ? kNumberI : kNumberOne);
        child(withVariables).markChanged();
        child(target).child(0).m_term.multiplyBy(MTerm(c));
        child(target).child(0).markChanged();
    }
    child(target).markChanged();
    child(target).simplifyWithOptions(kSimplifyTidyQuotients, nullptr);
    markChanged();
    collapseSingleChild();
    return true;
}

bool MExpression::multiplyNumericFractions()
{
    if (m_kind != kExpressionProduct)
        return false;
    // The first plain fraction collects the others, numerator by numerator and denominator by
    // denominator: 2/3 * x * 3/4 first gives 6/12 in front of x. Other factors keep their order.
    const int first = firstFactor(*this, 0, [](const MExpression& c) { return c.isPlainFraction(); });
    if (first < 0)
        return false;
    bool changed = false;
    for (int k = first + 1; k < childCount();) {
        if (!child(k).isPlainFraction()) {
            ++k;
            continue;
        }
        // The collector stands before k, so deleting factor k does not move it. After a deletion k
        // stays, because the next factor has taken that place.
        MExpression& collector = child(first);
        collector.child(0).m_term.multiplyBy(child(k).child(0).m_term);
        collector.child(1).m_term.multiplyBy(child(k).child(1).m_term);
        collector.child(0).markChanged();
        collector.child(1).markChanged();
        collector.markChanged();
        m_children.deleteAt(k);
        collector.simplifyWithOptions(kSimplifyTidyQuotients, nullptr);
        changed = true;
    }
    if (changed)
        markChanged();
    collapseSingleChild();
    return changed;
}

bool MExpression::crossCancelFractions()
{
    if (m_kind != kExpressionProduct)
        return false;
    // Needs exactly one plain fraction and exactly one other quotient. A second of either kind
    // ends the method before anything has changed.
    int p = -1;
    int q = -1;
    for (int k = 0; k < childCount(); ++k) {
        const MExpression& c = child(k);
        if (c.isPlainFraction()) {
            if (p >= 0)
                return false;
            p = k;
        } else if (c.m_kind == kExpressionQuotient) {
            if (q >= 0)
                return false;
            q = k;
        }
    }
    if (p < 0 || q < 0)
        return false;
    MExpression& fp = child(p);
    MExpression& fq = child(q);
    // The steps below use the terms of both parts directly, so a sum or product in the quotient is
    // refused here.
    if (fq.childCount() != 2 || fq.child(0).m_kind != kExpressionTerm || fq.child(1).m_kind != kExpressionTerm)
        return false;
    // Each numerator is reduced against the opposite denominator before multiplying, which keeps
    // the numbers small: 2/3 * (9x)/(4y) reduces to 1/1 and (3x)/(2y), giving (3x)/(2y).
    reduceTermRatio(fp.child(0).m_term, fq.child(1).m_term);
    reduceTermRatio(fq.child(0).m_term, fp.child(1).m_term);
    fq.child(0).m_term.multiplyBy(fp.child(0).m_term);
    fq.child(1).m_term.multiplyBy(fp.child(1).m_term);
    fq.child(0).markChanged();
    fq.child(1).markChanged();
    fq.markChanged();
    // The plain fraction goes only after its parts have been read; fq refers to the node itself,
    // so a shift in the list does not affect it.
    m_children.deleteAt(p);
    markChanged();
    collapseSingleChild();
    return true;
}

// ---- signs ----------------------------------------------------------------------------------

bool MExpression::cancelDoubleNegatives()
{
    if (m_kind == kExpressionTerm)
        return false;
    bool changed = false;
    // Payloads keep their expressions outside the child list, so each kind needs its own walk.
    // Matrix entries count from 1, vector components from 0, and null ones are skipped. The call
    // stands left of || throughout, or the first change would stop later entries from being
    // visited.
    if (MMatrix* matrix = getMatrix()) {
        for (int r = 1; r <= matrix->rows(); ++r) {
            for (int c = 1; c <= matrix->columns(); ++c) {
                if (MExpression* e = matrix->entry(r, c))
                    changed = e->cancelDoubleNegatives() || changed;
            }
        }
    }
    if (MExpVectorBase* vector = getVector()) {
        for (int k = 0; k < vector->dimension(); ++k) {
            if (MExpression* e = vector->component(k))
                changed = e->cancelDoubleNegatives() || changed;
        }
    }
    if (MIntegral* integral = getIntegral())
        changed = integral->cancelDoubleNegatives() || changed;
    if (MVectorVar* vector = getVectorVariable())
        changed = vector->variable().cancelSubscriptNegatives() || changed;
    for (int k = 0; k < childCount(); ++k)
        changed = child(k).cancelDoubleNegatives() || changed;
    // The children are finished by now, so this sees their final signs. A leading -1 is dropped
    // together with the sign of the next factor: -1 * (-3) * x becomes 3 * x.
    if (m_kind == kExpressionProduct && childCount() > 1 && isIntegerNode(child(0), -1) && child(1).isNegative()) {
        m_children.deleteAt(0);
        // The sign is sought down the chain of first children until a term is reached: for -1 *
        // ((-2x)/5) the walk enters the quotient and turns -2x into 2x. Nodes passed on the way
        // are marked changed as well, and the guard bounds the descent.
        MExpression* lead = &child(0);
        for (int guard = 0; lead->m_kind != kExpressionTerm && lead->childCount() > 0 && guard < 100000; ++guard) {
            lead->markChanged();
            lead = &lead->child(0);
        }
        if (lead->m_kind == kExpressionTerm) {
            lead->m_term.negate();
            lead->markChanged();
        }
        changed = true;
    }
    if (changed)
        m_layoutValid = 0;
    return changed;
}

// ---- factor lists ---------------------------------------------------------------------------

void MExpression::setFromFactorLists(MExpressionChildList& numerator, MExpressionChildList& denominator)
{
    // Both lists are left empty on either path, so a caller must not go on using them for the
    // factors. Without a denominator the product itself becomes this node, and its emptied shell
    // is deleted here.
    if (denominator.isEmpty()) {
        MExpression* whole = numerator.toProduct();
        numerator.clear();
        absorb(*whole);
        delete whole;
        if (m_kind == kExpressionProduct)
            markChanged();
        return;
    }
    // Both products are built before the old children are deleted. The kind is not set here, so
    // the two new children mean numerator and denominator only on a node that is already a
    // quotient.
    MExpression* top = numerator.toProduct();
    MExpression* bottom = denominator.toProduct();
    numerator.clear();
    denominator.clear();
    deleteChildren();
    m_children.append(top);
    m_children.append(bottom);
    markChanged();
}

void MExpression::swapChildLists(MExpressionChildList& a, MExpressionChildList& b)
{
    // A third list holds the contents of a while b moves over; the order of the three moves
    // matters, since assigning to a first would lose its factors.
    MExpressionChildList held;
    held.moveAssign(a);
    a.moveAssign(b);
    b.moveAssign(held);
}
