// Common factors: the factor list of an expression, the common factor of
// two expressions, the smaller of two symbolic exponents and the division
// of two expressions by their common factor.

#include "mexpression.h"
#include "math/msimplifywork.h"

#include "math/mcommonfactor.h"
#include "math/mexpression_factorpasses.h"
#include "math/mnumber.h"

using namespace factorpasses;

namespace {

// Finds what two expressions share by splitting copies of them into factor lists and pairing
// entries off in stages: terms by greatest common factor, then structurally equal factors, factors
// equivalent up to sign, and powers of one base with symbolic exponents. listFactors fills the
// lists for computeCommonFactor, which asks minimumExponent in the last stage and returns a new
// node that its caller deletes; cancelCommonFactor divides both sides by it. listFactorsOf uses up
// the copy it is given, since it moves nodes out of it. A spent work budget yields the factor 1,
// no minimum and no cancelling.
void listFactorsOf(MExpression& copy, MExpressionChildList& out, int depth)
{
    if (depth > kMaxPassDepth || !copy.isValid())
        return;
    if (copy.kind() == kExpressionProduct) {
        for (int k = 0; k < copy.childCount(); ++k) {
            MExpression* f = copy.children().at(k);
            if (isPower(*f)) {
                // The power keeps its slot in the product; the call lists its bases, or moves the
                // node's content out and leaves a 1 there.
                listFactorsOf(*f, out, depth + 1);
                continue;
            }
            // Ownership of the factor passes to the list. The slot is set to null, not removed, so
            // that k still fits the remaining children; compact closes the gaps after the loop.
            copy.children().setNullAt(k);
            out.append(f);
        }
        copy.children().compact();
        return;
    }
    // Only the numerator is listed; the denominator adds no factors.
    if (copy.kind() == kExpressionQuotient && copy.childCount() == 2) {
        listFactorsOf(copy.child(0), out, depth + 1);
        return;
    }
    int n = 0;
    // A power of a plain number that is still a power has a value past the
    // number range: it is one factor, never n numbers, or a common factor
    // taken from it could not be divided out again and the fraction that
    // remains would be factored anew without end.
    const bool numberPower = isPower(copy) && copy.child(0).kind() == kExpressionTerm
        && copy.child(0).term().variables().count() == 0;
    // u^3 is listed as u, u, u, so that powers can be paired one base at a time. An exponent of 0
    // or below adds no entry, and kMaxRounds caps the copies.
    if (isPower(copy) && !numberPower && getRealInteger(copy.child(1), n)) {
        for (int k = 0; k < n && k < kMaxRounds; ++k)
            out.append(new MExpression(copy.child(0)));
        return;
    }
    out.append(new MExpression(std::move(copy)));
    copy = MExpression(1);
}

void deleteEntry(MExpressionChildList& list, int index)
{
    list.deleteAt(index);
}

bool hasVariablesOrConstants(const MExpression& e)
{
    return e.countVariables(false, false) > 0;
}

} // namespace

void MExpression::listFactors(MExpressionChildList& out) const
{
    MExpression copy(*this);
    copy.markChanged();
    copy.simplifyNodeAlternative(nullptr);
    listFactorsOf(copy, out, 0);
}

// Pairs factors one for one, so repeats count: with u, v and w not terms, u^3 v and u^2 w list as
// u, u, u, v and u, u, w, and the result is the product u u. The operands stay unchanged.
MExpression* computeCommonFactor(const MExpression& a, const MExpression& b)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return new MExpression(1);
    if (a.isStructurallyEqual(b))
        return new MExpression(a);
    if (a.kind() == kExpressionTerm && b.kind() == kExpressionTerm)
        return new MExpression(greatestCommonFactor(a.term(), b.term()));

    MExpressionChildList la, lb;
    a.listFactors(la);
    b.listFactors(lb);
    MExpressionChildList* pa = &la;
    MExpressionChildList* pb = &lb;
    // A becomes the shorter list. Matched factors are copied from A, so its form is the one that
    // enters the result when two differ in sign.
    if (lb.count() < la.count())
        std::swap(pa, pb);
    MExpressionChildList& A = *pa;
    MExpressionChildList& B = *pb;
    MExpressionChildList result;

    const auto firstTerm = [](const MExpressionChildList& list) {
        for (int k = 0; k < list.count(); ++k) {
            if (list.at(k)->kind() == kExpressionTerm)
                return k;
        }
        return -1;
    };
    const int ta = firstTerm(A);
    const int tb = firstTerm(B);
    if (ta >= 0 && tb >= 0) {
        const MTerm g = greatestCommonFactor(A.at(ta)->term(), B.at(tb)->term());
        if (!g.isEqual(kTermOne))
            result.append(new MExpression(g));
        // Both terms leave their lists even when their common factor is 1. Otherwise two terms 6
        // would give 6 here and again in the structural pass.
        deleteEntry(A, ta);
        deleteEntry(B, tb);
    }

    // Each A factor with a matching B factor goes into the result; both leave their lists.
    const auto takeMatches = [&](auto matches, QList<MExpression>* sa, QList<MExpression>* sb) {
        for (int k = 0; k < A.count();) {
            int match = -1;
            for (int l = 0; l < B.count() && match < 0; ++l) {
                if (matches(k, l))
                    match = l;
            }
            if (match < 0) {
                ++k;
                continue;
            }
            // k stays where it is after a match, because the next entry has moved into its place.
            result.append(new MExpression(*A.at(k)));
            deleteEntry(A, k);
            deleteEntry(B, match);
            // sa and sb run parallel to A and B by index, so an entry has to leave both lists of a
            // side together.
            if (sa && sb) {
                sa->removeAt(k);
                sb->removeAt(match);
            }
        }
    };
    takeMatches([&](int k, int l) { return A.at(k)->isStructurallyEqual(*B.at(l)); }, nullptr, nullptr);

    // Standard forms are made only for what the structural pass left over.
    QList<MExpression> sa, sb;
    for (int k = 0; k < A.count(); ++k)
        sa.append(standardCopy(*A.at(k)));
    for (int k = 0; k < B.count(); ++k)
        sb.append(standardCopy(*B.at(k)));
    // x - y also pairs with y - x, since the negated form is equivalent.
    takeMatches(
        [&](int k, int l) { return sa[k].isEquivalentTo(sb[l]) || negatedStandard(sa[k]).isEquivalentTo(sb[l]); },
        &sa, &sb);

    // Powers with symbolic exponents: only when some pair has a minimum
    // exponent with a variable in it.
    bool symbolic = false;
    for (int k = 0; k < sa.size() && !symbolic; ++k) {
        for (int l = 0; l < sb.size() && !symbolic; ++l) {
            MExpression h;
            if (isPower(sa[k]) && isPower(sb[l]) && sa[k].child(0).isEquivalentTo(sb[l].child(0))
                && minimumExponent(sa[k].child(1), sb[l].child(1), h) && hasVariablesOrConstants(h))
                symbolic = true;
        }
    }
    // Once one pair qualifies, pairs with a purely numeric minimum are taken too. For u^(2n) and
    // u^n the minimum is n: u^n enters the result, the second power is removed and the first keeps
    // u^(2n - n) = u^n for further pairs.
    if (symbolic) {
        for (int k = 0; k < sa.size();) {
            bool removedA = false;
            for (int l = 0; l < sb.size() && !removedA;) {
                MExpression h;
                if (!isPower(sa[k]) || !isPower(sb[l]) || !sa[k].child(0).isEquivalentTo(sb[l].child(0))
                    || !minimumExponent(sa[k].child(1), sb[l].child(1), h)) {
                    ++l;
                    continue;
                }
                result.append(sa[k].child(0).buildPower(h));
                bool removedB = false;
                if (h.isEquivalentTo(sb[l].child(1))) {
                    deleteEntry(B, l);
                    sb.removeAt(l);
                    removedB = true;
                } else {
                    // The rest is simplified at once so that the next comparison sees a plain
                    // exponent. Only sa and sb carry it; the entries of A and B are no longer
                    // read.
                    sb[l].child(1).subtractInPlace(h);
                    sb[l].markChanged();
                    sb[l].simplifyNode(nullptr);
                }
                if (h.isEquivalentTo(sa[k].child(1))) {
                    deleteEntry(A, k);
                    sa.removeAt(k);
                    removedA = true;
                } else {
                    sa[k].child(1).subtractInPlace(h);
                    sa[k].markChanged();
                    sa[k].simplifyNode(nullptr);
                    // A rest that is no longer a power has no exponent to compare, so the search
                    // moves to the next factor.
                    if (!isPower(sa[k]))
                        break;
                }
                if (!removedB)
                    ++l;
            }
            if (!removedA)
                ++k;
        }
    }

    A.deleteAll();
    B.deleteAll();
    if (result.count() == 0)
        return new MExpression(1);
    if (result.count() == 1) {
        MExpression* only = result.at(0);
        // The list lets go of its pointer first, as the node now belongs to the caller.
        result.clear();
        return only;
    }
    MExpression* product = result.toProduct();
    result.clear();
    product->markChanged();
    return product;
}

// Compares the exponents term by term: terms with the same variable part pair up and the one with
// the smaller coefficient is kept. For 3n + 2 and n + 5 that gives n and 2, so n + 2. The result
// is written only when a pair was found.
bool minimumExponent(const MExpression& x, const MExpression& y, MExpression& result)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return false;
    MExpression sx(x);
    MExpression sy(y);
    sx.markChanged();
    sy.markChanged();
    sx.simplifyWithOptions(kSimplifyWithDivision, nullptr);
    sy.simplifyWithOptions(kSimplifyWithDivision, nullptr);
    // These pointers refer to nodes inside sx and sy, so the loops below work on copies and leave
    // both trees alone.
    QList<const MExpression*> tx, ty;
    if (sx.kind() == kExpressionSum) {
        for (int k = 0; k < sx.childCount(); ++k)
            tx.append(&sx.child(k));
    } else {
        tx.append(&sx);
    }
    if (sy.kind() == kExpressionSum) {
        for (int k = 0; k < sy.childCount(); ++k)
            ty.append(&sy.child(k));
    } else {
        ty.append(&sy);
    }
    bool found = false;
    MExpression taken;
    for (const MExpression* t : tx) {
        for (const MExpression* u : ty) {
            MExpression ut(*t);
            MExpression uu(*u);
            ut.setUnitCoefficients();
            uu.setUnitCoefficients();
            if (!ut.isEquivalentTo(uu))
                continue;
            // With the variables removed only the coefficient is left, 3 for 3n. A pair whose
            // coefficients have no numeric value is skipped.
            MExpression ct(*t);
            MExpression cu(*u);
            ct.removeVariables(false, false);
            cu.removeVariables(false, false);
            double vt = 0;
            double vu = 0;
            if (!ct.evaluate(&vt) || !cu.evaluate(&vu))
                continue;
            const MExpression& smaller = vu > vt ? *t : *u;
            if (!found)
                taken = smaller;
            else
                taken.addInPlace(smaller);
            found = true;
        }
    }
    if (found)
        result = taken;
    return found;
}

// Rewrites both operands in place: 6x and 4x share 2x and become 3 and 2. Both are simplified even
// when the common factor turns out to be 1.
void MExpression::cancelCommonFactor(MExpression& a, MExpression& b)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return;
    a.markChanged();
    b.markChanged();
    a.simplifyNodeAlternative(nullptr);
    b.simplifyNodeAlternative(nullptr);
    MExpression* g = computeCommonFactor(a, b);
    if (!g->equalsInteger(1)) {
        g->markChanged();
        g->simplifyNodeAlternative(nullptr);
        // Both sides are divided by the same factor, which keeps their ratio; the calls after the
        // division reduce the fraction it leaves.
        for (MExpression* e : { &a, &b }) {
            e->divideInPlace(*g);
            e->cancelFractionFactors(nullptr);
            e->reduceTermQuotient();
            e->removeUnitFactor();
        }
    }
    delete g;
}
