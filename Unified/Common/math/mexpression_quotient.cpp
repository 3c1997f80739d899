// Quotients: the standard and alternative rules of a quotient node, the
// cancellation of common factors and of powers across the fraction bar, and
// the quotient passes that the other rules call.

#include "mexpression.h"
#include "math/msimplifywork.h"

#include "math/mexpression_factorpasses.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"

using namespace factorpasses;

namespace {

// Requiring two children lets callers use child(0) and child(1) straight after this test. Many
// steps below can turn the node into something else, so the test is repeated before each use.
bool isQuotient(const MExpression& e)
{
    return e.kind() == kExpressionQuotient && e.childCount() == 2;
}

// An explicit zero denominator makes the quotient invalid.
bool rejectZeroDenominator(MExpression& e)
{
    // Only a literal zero term is noticed here. A true result means e has been cleared, so the
    // caller must stop working on it.
    if (isQuotient(e) && e.child(1).kind() == kExpressionTerm && e.child(1).term().coefficient().isZero()) {
        e.clear();
        return true;
    }
    return false;
}

// The factors of a numerator or denominator: a product's children, else the node.
QList<MExpression*> factorsOf(MExpression& e)
{
    // The pointers lead into the live tree: writing through one changes e itself, and they hold
    // only while e keeps its children. A product nested inside a product counts as one factor.
    QList<MExpression*> list;
    if (e.kind() == kExpressionProduct) {
        for (int k = 0; k < e.childCount(); ++k)
            list.append(&e.child(k));
    } else {
        list.append(&e);
    }
    return list;
}

bool containsRoot(const MExpression& e)
{
    return e.containsKind(kExpressionRoot);
}

void overwriteWithOne(MExpression& e)
{
    e = MExpression(1);
    e.markChanged();
}

void removeUnitFactorsFully(MExpression& e)
{
    // Each call reports whether it removed something, so the loop runs until nothing is left to
    // remove, with kMaxRounds as the upper bound.
    for (int round = 0; round < kMaxRounds && e.removeUnitFactor(); ++round) {
    }
    // A product reduced to one factor must not stay wrapped as a product.
    e.collapseSingleChild();
}

// a / (p/q) becomes a · (q/p).
void invertDenominatorQuotient(MExpression& e)
{
    MExpression* denominator = e.children().at(1);
    MExpression* p = denominator->children().at(0);
    MExpression* q = denominator->children().at(1);
    // The list is emptied and refilled in swapped order, so the same two nodes are reused without
    // copies. The old denominator node becomes q/p and stays the second child of e, which turns
    // from a quotient into a product.
    denominator->children().clear();
    denominator->children().append(q);
    denominator->children().append(p);
    denominator->markChanged();
    e.setKind(kExpressionProduct);
    e.markChanged();
}

bool hasDecimalConstant(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().isConstant(false, false) && e.term().coefficient().isDecimal();
}

} // namespace

// ---- the rules -------------------------------------------------------------------

void MExpression::simplifyQuotient(MSimplifyOptions* options)
{
    if (!isQuotient(*this))
        return;
    if (rejectZeroDenominator(*this))
        return;
    // Cheap reductions run before any child is simplified, since a cancelled factor then needs no
    // simplification at all.
    reduceTermQuotient();
    cancelFractionFactors(options);
    if (isQuotient(*this)) {
        // The children take their alternative form first because the standard rules can expand a
        // power of a sum, which would hide a factor shared by both sides. A false result ends the
        // rule.
        if (!simplifyChildrenAlternative(options))
            return;
        cancelFractionFactors(options);
        reduceTermQuotient();
    }
    if (isQuotient(*this)) {
        if (!simplifyChildren(options))
            return;
        // Repeated because simplifying the children can turn a denominator such as x - x into a
        // plain 0 that the first test could not see.
        if (rejectZeroDenominator(*this))
            return;
        cancelFractionFactors(options);
        reduceTermQuotient();
        reduceTermQuotient();
        applyZeroRules();
        removeUnitFactor();
        // The inverted node is a product, so this rule no longer applies to it and simplifyNode
        // starts over on the new kind.
        if (isQuotient(*this) && isQuotient(child(1))) {
            invertDenominatorQuotient(*this);
            simplifyNode(options);
            return;
        }
    }
    // Cancelling may have left a 1, a -1 or a single factor, which needs the rules of its own
    // kind. A node cleared by a 0/0 fails isValid and is left as it is.
    if (!isQuotient(*this)) {
        if (isValid()) {
            markChanged();
            simplifyNode(options);
        }
        return;
    }
    // A quotient in the denominator was already inverted above, so here only a quotient in the
    // numerator remains to be flattened. Each step may end the quotient, hence the test before
    // every following one.
    flattenNestedQuotient(kResimplifyStandard, options);
    if (isQuotient(*this))
        cancelPowersInQuotient(kResimplifyStandard, options);
    if (isQuotient(*this))
        rationalizeDenominator(kResimplifyStandard, options);
    if (isQuotient(*this))
        moveDenominatorSign(options);
    removeUnitFactor();
    collapseSingleChild();
}

void MExpression::simplifyQuotientAlternative(MSimplifyOptions* options)
{
    if (!isQuotient(*this))
        return;
    if (!simplifyChildrenAlternative(options))
        return;
    if (rejectZeroDenominator(*this))
        return;
    // Handled before flattenNestedQuotient, so that call only meets a quotient in the numerator.
    if (isQuotient(child(1))) {
        invertDenominatorQuotient(*this);
        simplifyNodeAlternative(options);
        return;
    }
    if (m_status == kStatusAlternative)
        return;
    flattenNestedQuotient(kResimplifyAlternative, options);
    // Flattening resimplifies the whole node in alternative mode, so a node that comes back with
    // this status has already been through the remaining steps.
    if (m_status == kStatusAlternative || !isValid())
        return;
    if (isQuotient(*this))
        applyZeroRules();
    if (isQuotient(*this))
        cancelFractionFactors(options);
    if (isQuotient(*this))
        reduceTermQuotient();
    if (isQuotient(*this))
        rationalizeDenominator(kResimplifyAlternative, options);
    if (isQuotient(*this))
        moveDenominatorSign(options);
    removeUnitFactor();
    collapseSingleChild();
    // The minus signs are tidied last, because moveDenominatorSign and the cancelling above can
    // leave new factors of -1 behind.
    if (isQuotient(*this)) {
        child(0).tidyMinusOneFactors(options);
        child(1).tidyMinusOneFactors(options);
    } else if (m_kind == kExpressionProduct) {
        tidyMinusOneFactors(options);
    }
}

namespace {

// The standard form of a power of a sum is expanded, so the power of the
// factor itself stands in when its simplified copy is no longer a power.
const MExpression* powerFormOf(const MExpression& copy, const MExpression& factor)
{
    if (isPower(copy))
        return &copy;
    return isPower(factor) ? &factor : nullptr;
}

bool havePowersOfOneBase(const MExpression& a, const MExpression& b)
{
    return isPower(a) && isPower(b) && a.child(0).isEquivalentTo(b.child(0));
}

} // namespace

void MExpression::cancelFractionFactors(MSimplifyOptions* options)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return;
    // A single term on either side is not split into factors here; reduceTermQuotient and the
    // power passes deal with terms.
    if (!isQuotient(*this) || child(0).m_kind == kExpressionTerm || child(1).m_kind == kExpressionTerm)
        return;
    // With extraRules set, cancelPowersInQuotient does the cancelling instead; it returns at once
    // when the option is off, so the two methods complement each other.
    if (options && options->extraRules)
        return;
    if (!child(0).isValid() || !child(1).isValid())
        return;
    QList<MExpression*> n = factorsOf(child(0));
    QList<MExpression*> d = factorsOf(child(1));

    if (n.size() == 1 && d.size() == 1) {
        const MExpression ns = standardCopy(*n[0]);
        const MExpression ds = standardCopy(*d[0]);
        // Zero over zero has no value, so equal sides that are both zero clear the node instead of
        // giving 1.
        const bool zero = ns.isEquivalentTo(kExpressionZero);
        if (ns.isEquivalentTo(ds)) {
            if (zero)
                clear();
            else
                *this = MExpression(1);
            markChanged();
            return;
        }
        // Opposite sides give -1, as in (a - b)/(b - a).
        if (ns.isEquivalentTo(negatedStandard(ds))) {
            if (zero)
                clear();
            else
                *this = MExpression(-1);
            markChanged();
            return;
        }
        // A lone pair that is neither equal nor opposite goes on only if both are powers of one
        // base, such as (x+1)^3 over (x+1)^2. The simplified copies and the originals are both
        // tried, since simplifying may expand a power.
        if (!havePowersOfOneBase(ns, ds) && !havePowersOfOneBase(*n[0], *d[0]))
            return;
    }

    // Structurally equal factors cancel without any copies.
    QList<bool> nOne, dOne;
    for (int k = 0; k < n.size(); ++k)
        nOne.append(false);
    for (int k = 0; k < d.size(); ++k)
        dOne.append(false);
    for (int k = 0; k < n.size(); ++k) {
        // dOne lets each denominator factor cancel once. For (a·a)/(a·b) the first a takes the a
        // below, the second finds it used and does not match b, so a/b remains.
        for (int l = 0; l < d.size(); ++l) {
            if (dOne[l] || !n[k]->isStructurallyEqual(*d[l]))
                continue;
            // A factor equal to zero stays on both sides; replacing the pair by ones would turn
            // 0/0 into 1.
            if (!n[k]->isEquivalentTo(kExpressionZero)) {
                overwriteWithOne(*n[k]);
                overwriteWithOne(*d[l]);
                nOne[k] = dOne[l] = true;
                markChanged();
            }
            break;
        }
    }
    // One side has become all ones, as in (a·b)/(b·a·c), which leaves 1/c. Removing the ones can
    // delete nodes that n and d point to, so the method must return here.
    if (!nOne.contains(false) || !dOne.contains(false)) {
        removeUnitFactorsFully(child(0));
        removeUnitFactorsFully(child(1));
        removeUnitFactor();
        return;
    }

    // Two roots that agree in child 0 have their second children reduced against each other as a
    // fraction: 6 and 4 become 3 and 2. If no quotient remains, as with 6 and 3, the whole result
    // goes to the numerator and the denominator gets 1.
    if (containsRoot(child(0)) && containsRoot(child(1))) {
        for (MExpression* nr : n) {
            for (MExpression* dr : d) {
                if (nr->m_kind != kExpressionRoot || dr->m_kind != kExpressionRoot || nr->childCount() != 2
                    || dr->childCount() != 2 || !nr->child(0).isEquivalentTo(dr->child(0)))
                    continue;
                MExpression q(kExpressionQuotient, nr->child(1), dr->child(1));
                q.simplifyNode(options);
                if (isQuotient(q)) {
                    nr->child(1) = q.child(0);
                    dr->child(1) = q.child(1);
                } else {
                    nr->child(1) = q;
                    dr->child(1) = MExpression(1);
                }
                nr->markChanged();
                dr->markChanged();
                markChanged();
            }
        }
    }

    // Simplified copies, each list cut at its first zero factor.
    QList<MExpression> ns, ds;
    for (MExpression* f : n) {
        MExpression c = standardCopy(*f, options);
        // Stopping here, not skipping, keeps ns a prefix of n, so ns[k] always describes *n[k];
        // the same holds for ds and d. Factors from the first zero onward are not touched.
        if (c.isEquivalentTo(kExpressionZero))
            break;
        ns.append(c);
    }
    for (MExpression* f : d) {
        MExpression c = standardCopy(*f, options);
        if (c.isEquivalentTo(kExpressionZero))
            break;
        ds.append(c);
    }
    if (ns.isEmpty() || ds.isEmpty())
        return;
    const auto isOne = [](const MExpression& e) { return e.equalsInteger(1); };

    for (int k = 0; k < ns.size(); ++k) {
        // Ones include the pairs cancelled earlier; matching them again would only mark the node
        // as changed without changing it.
        if (isOne(ns[k]))
            continue;
        bool matched = false;
        for (int l = 0; l < ds.size() && !matched; ++l) {
            if (isOne(ds[l]) || !ns[k].isEquivalentTo(ds[l]))
                continue;
            // The tree and the copies are updated together, because the later loops decide by the
            // copies but write to the tree.
            overwriteWithOne(*n[k]);
            overwriteWithOne(*d[l]);
            ns[k] = MExpression(1);
            ds[l] = MExpression(1);
            matched = true;
        }
        if (matched) {
            markChanged();
            continue;
        }
        // Without an equal partner the factor may have an opposite one: (a - b)·c over (b - a)·d
        // becomes -1·c over 1·d. The sign is kept in the numerator.
        const MExpression m = negatedStandard(ns[k]);
        for (int l = 0; l < ds.size() && !matched; ++l) {
            if (isOne(ds[l]) || !m.isEquivalentTo(ds[l]))
                continue;
            *n[k] = MExpression(-1);
            n[k]->markChanged();
            overwriteWithOne(*d[l]);
            // The copy is set to 1 although the tree now holds -1, which takes this factor out of
            // all further matching.
            ns[k] = MExpression(1);
            ds[l] = MExpression(1);
            matched = true;
        }
        if (matched)
            markChanged();
    }

    for (int l = 0; l < ns.size(); ++l) {
        const MExpression* np = powerFormOf(ns[l], *n[l]);
        if (!np)
            continue;
        for (int m = 0; m < ds.size(); ++m) {
            const MExpression* dp = powerFormOf(ds[m], *d[m]);
            if (!dp || !np->child(0).isEquivalentTo(dp->child(0)))
                continue;
            // The smaller exponent is taken from the larger. For (x+1)^5 over (x+1)^2, h is 3, the
            // numerator becomes (x+1)^3 and the denominator factor 1. With the exponents swapped h
            // is -3, so the reverse difference 3 goes to the denominator.
            MExpression h;
            np->child(1).buildDifference(h, dp->child(1));
            h.simplifyNode(options);
            // Only the sign of the leading part is tested, so symbolic exponents a and b can give
            // a - b above the bar. The factor in the tree must itself be a power, since
            // setExponent rewrites it and not the copy.
            if (!isNegativeLeading(h) && isPower(*n[l])) {
                setExponent(*n[l], h, kResimplifyStandard, options);
                ns[l] = standardCopy(*n[l], options);
                overwriteWithOne(*d[m]);
                ds[m] = MExpression(1);
                markChanged();
                // np may point into ns[l] or *n[l], both just rewritten, so it must not be used
                // for another denominator factor.
                break;
            }
            dp->child(1).buildDifference(h, np->child(1));
            h.simplifyNode(options);
            if (isNegativeLeading(h) || !isPower(*d[m]))
                continue;
            setExponent(*d[m], h, kResimplifyStandard, options);
            ds[m] = standardCopy(*d[m], options);
            overwriteWithOne(*n[l]);
            ns[l] = MExpression(1);
            markChanged();
            break;
        }
    }
}

void MExpression::cancelPowersInQuotient(int mode, MSimplifyOptions* options)
{
    if (!isQuotient(*this) || !options || !options->extraRules)
        return;
    if (child(0).m_kind == kExpressionTerm && child(1).m_kind == kExpressionTerm)
        return;
    // Powers of one base are merged within each side first, so that the search across the bar
    // meets them as one power.
    child(0).combineProductPowers(options);
    child(1).combineProductPowers(options);
    const auto fits = [](const MExpression& e) {
        return e.m_kind == kExpressionPower || e.m_kind == kExpressionProduct || e.m_kind == kExpressionTerm;
    };
    // A sum or another kind on either side ends the pass.
    if (!fits(child(0)) || !fits(child(1)))
        return;
    if (!cancelPowersAcrossQuotient(child(0), child(1)))
        return;
    markChanged();
    setStatus(kStatusChanged, false);
    if (mode == kResimplifyAlternative)
        simplifyNodeAlternative(options);
    else
        simplifyNode(options);
}

// Works on the numerator recursively and pulls matching powers out of the denominator, which keeps
// a 1 or a reduced term in their place. The difference of exponents ends up in the numerator. True
// means both sides may have changed and the caller must simplify again.
bool MExpression::cancelPowersAcrossQuotient(MExpression& numerator, MExpression& denominator)
{
    DepthGuard guard;
    if (guard.tooDeep())
        return false;
    MExpression& n = numerator;
    if (isPower(n)) {
        MExpression* p = extractPowerOf(denominator, n.child(0), n.child(1));
        if (!p)
            return false;
        // For (x+1)^5 over (x+1)^2 the extracted power is (x+1)^2 and the numerator keeps exponent
        // 5 - 2 = 3.
        n.child(1).subtractInPlace(p->child(1));
        n.markChanged();
        delete p;
        return true;
    }
    if (n.m_kind == kExpressionProduct) {
        bool changed = false;
        // The recursive call stands before the "or", so every factor is tried even after an
        // earlier one succeeded. Each factor sees the denominator as its predecessors left it.
        for (int k = 0; k < n.childCount(); ++k)
            changed = cancelPowersAcrossQuotient(n.child(k), denominator) || changed;
        if (changed)
            n.markChanged();
        return changed;
    }
    if (n.m_kind == kExpressionTerm) {
        MExpression* collected = nullptr;
        const int count = n.m_term.variables().count();
        // Variables are struck from this copy while the loop reads n.m_term, so the indices and
        // the count stay valid.
        MTerm remaining(n.m_term);
        for (int k = 0; k < count; ++k) {
            const MVariable v = n.m_term.variables().getVariable(k);
            MVariable plain(v);
            plain.setExponent(1);
            const int e = v.exponent();
            MExpression* p = extractPowerOf(denominator, MExpression(MTerm(plain)), MExpression(e));
            if (!p)
                continue;
            // The extracted power is reused as the result. For 3x^5 over x^2, p is x^2, its
            // exponent is replaced by 5 - 2 = 3, x is struck from the copy, and the numerator ends
            // as 3·x^3.
            MExpression k2(p->child(1));
            MExpression newExponent(e);
            newExponent.subtractInPlace(k2);
            delete p->children().replaceAt(1, new MExpression(newExponent));
            p->markChanged();
            MVariable gone(v);
            gone.setExponent(0);
            remaining.setVariable(gone);
            if (!collected)
                collected = p;
            else {
                collected->multiplyInPlace(*p);
                delete p;
            }
        }
        if (!collected)
            return false;
        remaining.simplify(kSimplifySmallest);
        n.setTerm(remaining);
        n.multiplyInPlace(*collected);
        delete collected;
        return true;
    }
    MExpression* p = extractPowerOf(denominator, n, MExpression(1));
    if (!p)
        return false;
    // Any other numerator, such as a sum, counts as a first power of itself, so the new exponent
    // is 1 minus the extracted one.
    MExpression exponent(1);
    exponent.subtractInPlace(p->child(1));
    MExpression* power = n.buildPower(exponent);
    n.moveFrom(*power);
    delete power;
    delete p;
    n.markChanged();
    return true;
}

// Takes one power of base out of x and returns it as a new node that the caller must delete. A
// null result means nothing was taken and x keeps its value. The limit is passed to
// allowsPowerExtraction, which decides whether the found exponent may be removed.
MExpression* MExpression::extractPowerOf(MExpression& x, const MExpression& base, const MExpression& limit)
{
    DepthGuard guard;
    if (guard.tooDeep())
        return nullptr;
    if (isPower(x) && x.child(0).isEquivalentTo(base) && allowsPowerExtraction(limit, x.child(1))) {
        auto* p = new MExpression(kExpressionPower, new MExpression(x.child(0)), new MExpression(x.child(1)));
        x = MExpression(1);
        x.m_status = kStatusSimplified;
        return p;
    }
    if (x.m_kind == kExpressionProduct) {
        // Only the first matching factor is taken; further powers of the same base stay in the
        // product.
        for (int k = 0; k < x.childCount(); ++k) {
            if (MExpression* p = extractPowerOf(x.child(k), base, limit)) {
                x.markChanged();
                return p;
            }
        }
        return nullptr;
    }
    // A base without variables is refused: dividing by a constant such as 1 could go on until the
    // round limit.
    if (x.m_kind != kExpressionTerm || base.m_kind != kExpressionTerm || base.countVariables(false, false) == 0)
        return nullptr;
    if (hasDecimalConstant(x) || hasDecimalConstant(base))
        return nullptr;
    const MTerm saved(x.m_term);
    int count = 0;
    // The exponent is found by repeated division: 6x^3 with base x divides three times, leaves 6
    // in x and returns x^3.
    for (; count < kMaxRounds && termDividesEvenly(x.m_term, base.m_term); ++count) {
        MTerm quotient;
        if (!divideTerms(x.m_term, base.m_term, quotient))
            break;
        x.m_term = quotient;
    }
    if (count >= 1 && allowsPowerExtraction(limit, MExpression(count))) {
        x.markChanged();
        return new MExpression(kExpressionPower, new MExpression(base), new MExpression(count));
    }
    // The divisions were made in place, so a refused exponent has to be undone. There is no
    // partial extraction.
    x.m_term = saved;
    return nullptr;
}

// ---- quotient passes -------------------------------------------------------------

void MExpression::splitSumNumerator(int mode)
{
    if (!isQuotient(*this) || child(0).m_kind != kExpressionSum || child(0).childCount() < 2)
        return;
    MExpression* numerator = m_children.at(0);
    MExpression* denominator = m_children.at(1);
    m_children.clear();
    const int terms = numerator->childCount();
    for (int k = 0; k < terms; ++k) {
        // Every term needs its own denominator, so all but the last get a copy and the last takes
        // the original node. (a + b)/c becomes a/c + b/c.
        MExpression* under = k + 1 < terms ? new MExpression(*denominator) : denominator;
        m_children.append(new MExpression(kExpressionQuotient, numerator->m_children.at(k), under));
    }
    // The terms now belong to the new quotients, so they are detached before the old sum is
    // deleted.
    numerator->m_children.clear();
    delete numerator;
    m_kind = kExpressionSum;
    markChanged();
    if (mode == kResimplifyAlternative || mode == kResimplifyStandard) {
        for (int k = 0; k < childCount(); ++k)
            markChangedAndResimplify(child(k), mode, nullptr);
    }
}

int MExpression::splitQuotientOverTerm(MSimplifyOptions* options)
{
    if (!isQuotient(*this) || child(0).m_kind != kExpressionSum || child(1).m_kind != kExpressionTerm)
        return 0;
    splitSumNumerator(0);
    // The split resimplifies with null options at most, so this loop is where the caller's options
    // reach the new quotients.
    for (int k = 0; k < childCount(); ++k) {
        child(k).markChanged();
        child(k).simplifyNode(options);
    }
    return 1;
}

// Replaces this node by the quotient of the two factor lists and leaves both lists empty. With no
// denominator factors the node becomes the numerator itself.
void MExpression::rebuildQuotient(MExpressionChildList& numeratorFactors, MExpressionChildList& denominatorFactors)
{
    MExpression* numerator = numeratorFactors.toProduct();
    numeratorFactors.clear();
    if (denominatorFactors.isEmpty()) {
        absorb(*numerator);
        delete numerator;
        markChanged();
        return;
    }
    MExpression* denominator = denominatorFactors.toProduct();
    denominatorFactors.clear();
    // The old children go only after both products have been built.
    deleteChildren();
    m_kind = kExpressionQuotient;
    m_children.append(numerator);
    m_children.append(denominator);
    markChanged();
}

void MExpression::flattenNestedQuotient(int mode, MSimplifyOptions* options)
{
    if (!isQuotient(*this))
        return;
    // If both sides are quotients, the upper one is opened first: (a/b)/(c/d) becomes a/(b·(c/d)),
    // and the resimplification at the end deals with the one still inside.
    const bool innerAbove = isQuotient(child(0));
    if (!innerAbove && !isQuotient(child(1)))
        return;
    // (a/b)/c = a/(b c) and a/(b/c) = (a c)/b.
    MExpression* inner = m_children.at(innerAbove ? 0 : 1);
    MExpression* other = m_children.at(innerAbove ? 1 : 0);
    MExpression* top = inner->m_children.at(0);
    MExpression* bottom = inner->m_children.at(1);
    // Both lists are emptied before anything is deleted, so top, bottom and other move into the
    // new quotient as the same nodes.
    inner->m_children.clear();
    delete inner;
    m_children.clear();
    if (innerAbove) {
        m_children.append(top);
        m_children.append(new MExpression(kExpressionProduct, bottom, other));
    } else {
        m_children.append(new MExpression(kExpressionProduct, other, bottom));
        m_children.append(top);
    }
    markChanged();
    markChangedAndResimplify(*this, mode == kResimplifyAlternative ? kResimplifyAlternative : kResimplifyStandard,
                             options);
}

void MExpression::moveDenominatorSign(MSimplifyOptions* options)
{
    if (!isQuotient(*this))
        return;
    MExpression& denominator = child(1);
    MExpression* leading = &denominator;
    // The sign is looked for in the first factor, through nested products, so -2 is found in
    // (-2·a)·b.
    while (leading->m_kind == kExpressionProduct && leading->childCount() > 0)
        leading = &leading->child(0);
    if (leading->m_kind != kExpressionTerm || leading->m_term.coefficient().isZero()
        || !leading->m_term.coefficient().isReal() || !leading->m_term.coefficient().isNegative())
        return;
    // Both sides change sign, which keeps the value: 3/(-2x) becomes -3/(2x).
    leading->m_term.negate();
    leading->markChanged();
    denominator.markChanged();
    MExpression& numerator = child(0);
    MExpression* first = &numerator;
    while (first->m_kind == kExpressionProduct && first->childCount() > 0)
        first = &first->child(0);
    if (first->m_kind == kExpressionTerm) {
        first->m_term.negate();
        first->markChanged();
        numerator.markChanged();
    } else {
        // With no leading term to negate, as in (a + b)/(-c), the whole numerator is negated and
        // simplified again.
        MExpression negated = numerator.buildNegation();
        numerator.moveFrom(negated);
        markChangedAndResimplify(numerator, kResimplifyStandard, options);
    }
    // Negating a factor of -1 leaves a 1 in the denominator product, which is dropped here.
    removeUnitFactorsFully(child(1));
    markChanged();
}
