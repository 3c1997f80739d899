// The alternative (factored) form of sums: integer polynomials, common
// factors, differences of squares, trinomials, cubic forms, rational roots
// and grouping, weighed against the expanded form.

#include "mexpression.h"
#include "math/msimplifywork.h"

#include "mfactorpair.h"
#include "mfactorsum.h"
#include "mintegerpolynomial.h"
#include "msimplifyoptions.h"
#include "mterm.h"
#include "util/numerichelpers.h"

#include "foundation/cptrlist.h"
#include "foundation/scopednesting.h"

#include <memory>

namespace {

// Sums larger than this are not searched, and the integer factoring stops here.
constexpr int kSizeLimit = 10000;
// Rewrite loops stop after this many rounds whatever happens.
constexpr int kSearchCap = 100000;
// Taking out a common factor re-simplifies the cofactor sum, which may take
// out a factor again; nesting stops here even without a depth budget.
constexpr int kCommonFactorNesting = 64;
// Counts the active factorOutCommonFactor calls of the current thread; being thread-local, it
// keeps parallel simplifications from using up each other's allowance.
thread_local int commonFactorDepth = 0;

bool isIntegerTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().coefficient().isIntegerKind()
        && e.term().coefficient().isReal();
}

bool allChildrenIntegerTerms(const MExpression& e)
{
    // An empty node is refused explicitly, so callers may rely on at least one child.
    return e.childCount() > 0 && e.allChildren([](const MExpression& c) { return isIntegerTerm(c); });
}

// Summands k x^n / m (a term over a real number) become the terms (k/m) x^n,
// so that a polynomial with fraction coefficients has plain terms.
void termsOverNumbersAsTerms(MExpression& sum)
{
    if (sum.kind() != kExpressionSum)
        return;
    for (int k = 0; k < sum.childCount(); ++k)
        sum.child(k).splitQuotientOverTerm(nullptr);
    // Splitting can leave sums inside the sum; they are flattened first so that the next loop sees
    // every summand directly.
    sum.flattenSameKind();
    for (int k = 0; k < sum.childCount(); ++k) {
        MExpression& c = sum.child(k);
        if (c.kind() != kExpressionQuotient || c.childCount() != 2)
            continue;
        // The numerator is simplified in a copy, so a summand that fails the tests below keeps its
        // original form.
        MExpression top(c.child(0));
        top.simplifyNode(nullptr);
        const MExpression& bottom = c.child(1);
        if (top.kind() != kExpressionTerm || bottom.kind() != kExpressionTerm || bottom.hasVariables(false)
            || !bottom.term().coefficient().isReal() || bottom.term().coefficient().isZero())
            continue;
        MTerm t = top.term();
        // Moves the number into the coefficient: 3x^2 over 4 becomes the single term with
        // coefficient 3/4. A zero divisor was ruled out above.
        t.setCoefficient(t.coefficient().dividedBy(bottom.term().coefficient()));
        c = MExpression(t);
    }
}

// The node m * X for a number m and a variable part X (a term).
MExpression* scaledTermNode(const MNumber& m, const MTerm& x)
{
    MTerm t = x.multipliedBy(MTerm(m));
    return new MExpression(t);
}

// (p X + q Y)
MExpression* linearSum(const MNumber& p, const MTerm& x, const MNumber& q, const MTerm& y)
{
    // Returns a new node that the caller owns; in this file it goes straight into becomeProduct.
    auto* sum = new MExpression(kExpressionSum, nullptr, nullptr);
    sum->appendChild(scaledTermNode(p, x));
    sum->appendChild(scaledTermNode(q, y));
    return sum;
}

// Takes over first and second. Callers build both from node's own children, so they must be
// complete before this call replaces node's contents.
void becomeProduct(MExpression& node, MExpression* first, MExpression* second)
{
    MExpression product(kExpressionProduct, first, second);
    node.moveFrom(product);
    node.markChanged();
}

// The square (n = 2) or cube root of a term's variable part.
bool variableRoot(const MExpression& term, int n, MTerm& out)
{
    return term.term().getVariablePart(false, false).getVariableRoot(n, out);
}

// Simplifies copies before comparing, so that two terms differing only in how they are written can
// still match, and the arguments stay unchanged.
bool sameTerm(const MTerm& a, const MTerm& b)
{
    MTerm x(a);
    MTerm y(b);
    x.simplify(0);
    y.simplify(0);
    return x.isEqual(y);
}

} // namespace

bool factorQuadraticCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& p, MNumber& q,
                                 MNumber& r, MNumber& s)
{
    if (a.isIntegerKind() && b.isIntegerKind() && c.isIntegerKind())
        return MExpression::factorIntegerQuadratic(a, b, c, &p, &q, &r, &s);
    if (a.isZero() || c.isZero())
        return false;
    MNumber pr = a, rr(1);
    // One counter serves both loops, so the cap limits the whole search and not each inner run.
    int guard = 0;
    do {
        MNumber qq(1), ss = c;
        do {
            MNumber sum;
            // The sum itself may fail, so its result counts only after success; pairs with an
            // imaginary member are passed over.
            if (MNumber::sum(pr.multipliedBy(ss), qq.multipliedBy(rr), sum) && sum.isEqual(b) && !pr.isImaginary()
                && !qq.isImaginary() && !rr.isImaginary() && !ss.isImaginary()) {
                p = pr;
                q = qq;
                r = rr;
                s = ss;
                return true;
            }
        } while (++guard < kSearchCap && nextFactorPair(qq, ss));
    } while (++guard < kSearchCap && nextFactorPair(rr, pr));
    return false;
}

// Factors two candidates, this node with its children already in alternative form and its standard
// form, and keeps the better one. Different starting shapes can factor differently, so neither is
// enough alone.
void MExpression::simplifySumAlternative(MSimplifyOptions* options)
{
    flattenSameKind();
    if ((m_kind == kExpressionSum || m_kind == kExpressionProduct) && childCount() == 1)
        collapseSingleChild();
    if (m_kind != kExpressionSum) {
        simplifyNodeAlternative(options);
        return;
    }
    // The standard form must be taken before the children are rewritten below.
    MExpression standard(*this);
    standard.simplifyNode(options);
    // A single term cannot be factored further, and an invalid result is passed on as it is.
    if (standard.kind() == kExpressionTerm || !standard.isValid()) {
        moveFrom(standard);
        return;
    }
    if (!simplifyChildrenAlternative(options))
        return;
    // Both candidates are the same here, so one factoring run is enough.
    if (isStructurallyEqual(standard)) {
        factorSum(options);
        setStatus(kStatusAlternative, false);
        return;
    }
    factorSum(options);
    standard.factorSum(options);
    bool takeStandard = false;
    if (standard.kind() == kExpressionSum) {
        if (m_kind == kExpressionSum) {
            // Between two sums the standard one wins if it is smaller, or if only the other still
            // contains a product with a sum in it. With equal size and no such difference this
            // node stays.
            takeStandard = standard.measureSize() < measureSize()
                || (!standard.hasProductOfSum() && hasProductOfSum());
        }
    } else if (standard.kind() == kExpressionProduct) {
        // A factored product is preferred to a result that is still a sum or any other kind;
        // below, a single term is preferred in the same way.
        takeStandard = m_kind != kExpressionProduct;
    } else if (standard.kind() == kExpressionTerm) {
        takeStandard = m_kind != kExpressionTerm;
    }
    if (takeStandard)
        moveFrom(standard);
    setStatus(kStatusAlternative, false);
}

// Runs the factoring passes in a fixed order, checking the kind after each because any pass may
// turn the sum into something else. Returns 0 only when the work budget is spent; 1 does not mean
// that a factor was found.
int MExpression::factorSum(MSimplifyOptions* options)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return 0;
    if (m_kind != kExpressionSum)
        return 1;
    flattenSameKind();
    combineLikeTermsInSum();
    combineLikeMultiples();
    // Combining like multiples can bring up new like terms, so they are collected once more.
    combineLikeTermsInSum();
    applyZeroRules();
    if ((m_kind == kExpressionSum || m_kind == kExpressionProduct) && childCount() == 1)
        collapseSingleChild();
    if (m_kind != kExpressionSum)
        return 1;
    addFractionsInSum(kResimplifyAlternative, options);
    if (m_kind != kExpressionSum)
        return 1;
    // 1 also comes back for an integer polynomial that has no factors, so the passes below only
    // see sums that the integer factoring could not take.
    if (factorOverIntegers(kSizeLimit, options) == 1)
        return 1;
    factorOutCommonFactor(options);
    if (m_kind != kExpressionSum)
        return 1;
    double largest = 0;
    // The largest constant bounds the factor-pair searches below: big numbers have too many
    // divisors to try. Without a measure the sum stays as it is.
    if (getConstantValue(&largest) != 1)
        return 1;
    if (largest < kSizeLimit) {
        const int degree = getDegree(false, false);
        if (degree > 1) {
            if (m_kind == kExpressionSum)
                factorDifferenceOfSquares(options);
            if (m_kind == kExpressionSum)
                factorQuadraticTrinomial(options);
            if (m_kind == kExpressionSum)
                factorCubic(options);
            if (m_kind == kExpressionSum)
                factorByRationalRoots(degree, options);
        }
        // Grouping needs no minimum degree, so it stands outside the degree test.
        if (m_kind == kExpressionSum)
            factorByGrouping();
    }
    return 1;
}

// Returns 0 when the sum cannot be read as an integer polynomial, so that the caller goes on with
// other passes. 1 means it was handled, even if it did not split and stays unchanged.
int MExpression::factorOverIntegers(int limit, MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum)
        return 0;
    if (hasFunctionNode() || hasFlaggedNumber() || !hasConstantDenominatorsAndExponents())
        return 0;
    MIntegerPolynomial polynomial(*this, 2);
    if (!polynomial.isValid())
        return 0;
    const bool allowLinear = options ? options->factoringFlag != 0 : true;
    CPtrList factors;
    polynomial.factor(factors, limit, allowLinear);
    if (factors.isEmpty())
        return 1;
    char letter = getSingleVariable();
    if (letter == 0) {
        // e or pi as the only variable.
        MVariableList list;
        collectVariables(list);
        if (list.count() > 0)
            letter = char(list.at(0).code());
    }
    // The order of powers is read from the original sum, so that the factors are written in the
    // same direction.
    const bool ascending = isAscendingIntegerPolynomial();
    // The cofactor left after the split takes part in the sign count unless it is 1.
    const bool keepCofactor = !(polynomial.degree() == 0 && polynomial.coefficient(0) == 1);
    // The list borrows the address of a local object here. It must be taken off again before the
    // loop below, which deletes each list entry.
    if (keepCofactor)
        factors.addTail(&polynomial);
    normalizeFactorSigns(factors, ascending);
    if (keepCofactor)
        factors.removeTail();
    MExpression product(kExpressionProduct, nullptr, nullptr);
    for (POSITION pos = factors.getHeadPosition(); pos;) {
        auto* f = static_cast<MIntegerPolynomial*>(factors.getNext(pos));
        product.appendChild(new MExpression(*f, letter, ascending));
        // The factors on the list belong to this function; each is freed once its expression is
        // built, and removeAll then only drops the dangling pointers.
        delete f;
    }
    factors.removeAll();
    if (keepCofactor)
        product.appendChild(new MExpression(polynomial, letter, ascending));
    // Without a separate cofactor a lone factor would leave a product of one child, which is
    // unwrapped.
    if (product.childCount() == 1)
        product.collapseSingleChild();
    product.markChanged();
    moveFrom(product);
    return 1;
}

// Turns a sum into g times the sum of its cofactors: 6x^2 + 9x becomes 3x(2x + 3). The final
// simplification can come back here through the cofactor sum, which is why the nesting is counted.
void MExpression::factorOutCommonFactor(MSimplifyOptions* options)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return;
    if (m_kind != kExpressionSum || childCount() < 2 || commonFactorDepth >= kCommonFactorNesting)
        return;
    const ScopedNesting nesting(commonFactorDepth);
    // A summand of 1 shares no factor but 1 with the others, so the search can be skipped.
    if (anyChild([](const MExpression& c) { return c.kind() == kExpressionTerm && c.equalsInteger(1); }))
        return;
    std::unique_ptr<MExpression> g(new MExpression(child(0)));
    for (int k = 1; k < childCount(); ++k) {
        // The new factor is computed from the old one before reset frees it. A null result or a
        // factor of 1 ends the attempt, with this node unchanged.
        g.reset(computeCommonFactor(*g, child(k)));
        if (!g || (g->kind() == kExpressionTerm && g->equalsInteger(1)))
            return;
    }
    auto* cofactors = new MExpression(kExpressionSum, nullptr, nullptr);
    for (int k = 0; k < childCount(); ++k) {
        // Each cofactor starts as summand over g and is then reduced. The term quotient is reduced
        // a second time because the cancelling steps between can leave a new one.
        auto* c = new MExpression(kExpressionQuotient, child(k), *g);
        c->reduceTermQuotient();
        c->cancelQuotientFactors(kSimplifyStandard, options);
        c->cancelFractionFactors(options);
        c->reduceTermQuotient();
        // The work happens in the condition: unit factors are removed one at a time until none is
        // left or 64 rounds are over.
        for (int round = 0; round < 64 && c->removeUnitFactor(); ++round) {
        }
        cofactors->appendChild(c);
    }
    becomeProduct(*this, g.release(), cofactors);
    normalizeStructure();
    simplifyNodeAlternative(options);
}

// Treats two integer terms with square variable parts as a quadratic whose middle coefficient is
// 0. For 4x^2 - 9, p = 2, q = 3, r = 2 and s = -3 fit: pr = 4, qs = -9 and ps + qr = -6 + 6 = 0.
// The signs are not tested here; the coefficient search decides.
bool MExpression::factorDifferenceOfSquares(MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum || childCount() != 2 || !allChildrenIntegerTerms(*this)
        || !hasVariables(false) || countVariables(true, true) == 0)
        return false;
    MTerm x, y;
    if (!variableRoot(child(0), 2, x) || !variableRoot(child(1), 2, y))
        return false;
    MNumber p, q, r, s;
    if (!factorQuadraticCoefficients(child(0).term().coefficient(), MNumber(0), child(1).term().coefficient(), p, q,
                                     r, s))
        return false;
    becomeProduct(*this, linearSum(p, x, q, y), linearSum(r, x, s, y));
    simplifyNodeAlternative(options);
    return true;
}

// Recognizes aX^2 + bXY + cY^2 in three integer terms. 2x^2 + 7xy + 3y^2 gives p = 2, q = 1, r =
// 1, s = 3, because 2*3 + 1*1 = 7, and so (2x + y)(x + 3y).
bool MExpression::factorQuadraticTrinomial(MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum || childCount() != 3 || !allChildrenIntegerTerms(*this))
        return false;
    MNumber c[3];
    MTerm v[3], root[3];
    bool has[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = child(k).term().coefficient();
        v[k] = child(k).term().getVariablePart(false, false);
        has[k] = v[k].getVariableRoot(2, root[k]);
    }
    MTerm x, y;
    MNumber a, b, cc;
    bool matched = false;
    // Each row names the two square summands and then the middle one, so the sum needs no sorting
    // and any of the three can be the middle term.
    const int patterns[3][3] = { { 0, 2, 1 }, { 1, 2, 0 }, { 0, 1, 2 } };
    for (const auto& pat : patterns) {
        const int i = pat[0], j = pat[1], m = pat[2];
        // The middle variable part must be the product of the two roots. The loop does not stop at
        // a match, so a later matching row replaces an earlier one.
        if (has[i] && has[j] && sameTerm(v[m], root[i].multipliedBy(root[j]))) {
            x = root[i];
            y = root[j];
            a = c[i];
            b = c[m];
            cc = c[j];
            matched = true;
        }
    }
    if (!matched)
        return false;
    MNumber p, q, r, s;
    if (!factorQuadraticCoefficients(a, b, cc, p, q, r, s))
        return false;
    becomeProduct(*this, linearSum(p, x, q, y), linearSum(r, x, s, y));
    simplifyNodeAlternative(options);
    return true;
}

// Matches aY^3 + bY^2Z + cYZ^2 + dZ^3 with (pY + qZ)(rY^2 + sYZ + tZ^2). For x^3 - 8, p = 1, q =
// -2, r = 1, s = 2, t = 4 fit: the Y^2Z part is 2 - 2 = 0, the YZ^2 part 4 - 4 = 0 and the last
// -8.
bool MExpression::factorCubic(MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum || childCount() < 2 || childCount() > 4 || !allChildrenIntegerTerms(*this))
        return false;
    // Sorting is done on a copy, so a failed match leaves the order of this node alone.
    MExpression sorted(*this);
    if (!sorted.sortByPowers(501) || sorted.kind() != kExpressionSum || !allChildrenIntegerTerms(sorted))
        return false;
    const int n = sorted.childCount();
    MTerm y, z;
    if (!variableRoot(sorted.child(0), 3, y) || !variableRoot(sorted.child(n - 1), 3, z))
        return false;
    const MNumber a = sorted.child(0).term().coefficient();
    const MNumber d = sorted.child(n - 1).term().coefficient();
    // Middle coefficients stay 0 unless a summand supplies them; with only two summands this is
    // the sum or difference of two cubes.
    MNumber b(0), c(0);
    const MTerm yyz = y.multipliedBy(y).multipliedBy(z);
    const MTerm yzz = y.multipliedBy(z).multipliedBy(z);
    if (n == 4) {
        if (!sameTerm(sorted.child(1).term().getVariablePart(false, false), yyz)
            || !sameTerm(sorted.child(2).term().getVariablePart(false, false), yzz))
            return false;
        b = sorted.child(1).term().coefficient();
        c = sorted.child(2).term().coefficient();
    } else if (n == 3) {
        const MTerm middle = sorted.child(1).term().getVariablePart(false, false);
        // With three summands one middle term is absent; its variable part tells whether the
        // present one is b or c.
        if (sameTerm(middle, yyz))
            b = sorted.child(1).term().coefficient();
        else if (sameTerm(middle, yzz))
            c = sorted.child(1).term().coefficient();
        else
            return false;
    }
    MNumber p, q, r, s, t;
    if (!searchCubicFactors(a, b, c, d, &p, &q, &r, &s, &t))
        return false;
    auto* quadratic = new MExpression(kExpressionSum, nullptr, nullptr);
    quadratic->appendChild(scaledTermNode(r, y.multipliedBy(y)));
    quadratic->appendChild(scaledTermNode(s, y.multipliedBy(z)));
    quadratic->appendChild(scaledTermNode(t, z.multipliedBy(z)));
    becomeProduct(*this, linearSum(p, y, q, z), quadratic);
    simplify(kSimplifyAlternative, options);
    return true;
}

// Tries the quotients of a factor of the last coefficient by a factor of the leading one, the form
// every rational root of an integer polynomial has. Each root found is divided out of poly and its
// linear factor collected. Degrees up to 3 are left to the other passes.
void MExpression::factorByRationalRoots(int degree, MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum || degree <= 3)
        return;
    MExpression poly(*this);
    if (!poly.isPolynomial() || poly.countVariables(true, true) != 1)
        return;
    const char letter = poly.getSingleVariable();
    poly.splitQuotientOverTerm(options);
    termsOverNumbersAsTerms(poly);
    if (!poly.sortByPowers(501) || poly.kind() != kExpressionSum || poly.childCount() < 2)
        return;
    if (poly.child(0).kind() != kExpressionTerm || poly.child(poly.childCount() - 1).kind() != kExpressionTerm)
        return;
    // The sort puts the highest power first and the lowest last, so the two end terms supply the
    // candidates. Both must be plain terms.
    const MNumber lead = poly.child(0).term().coefficient();
    const MNumber last = poly.child(poly.childCount() - 1).term().coefficient();
    std::unique_ptr<MExpression> collected;
    int guard = 0;
    MNumber qa(1), qb = lead;
    do {
        MNumber pa(1), pb = last;
        do {
            if (pa.isImaginary() || qa.isImaginary())
                continue;
            const MNumber root = pa.dividedBy(qa);
            // Repeats with the same root until it no longer fits, so a double root such as that of
            // (x-1)^2 is taken out twice. The guard counts these rounds too.
            while (++guard < kSearchCap && poly.kind() == kExpressionSum
                   && poly.isRootAt(root, letter, poly.countVariables(true, true))) {
                // (x - r)
                MExpression divisor(kExpressionSum, new MExpression(MTerm(letter, 1)),
                                    new MExpression(root.negated()));
                MExpression quotient, remainder;
                // isRootAt only tests approximately, so the division has to confirm the root with
                // a zero remainder. Giving up here leaves this node untouched, because all the
                // work was done on poly.
                if (!polynomialDivide(poly, divisor, quotient, remainder) || !remainder.isEquivalentTo(kExpressionZero))
                    return;
                if (collected)
                    collected.reset(new MExpression(kExpressionProduct, *collected, divisor));
                else
                    collected.reset(new MExpression(divisor));
                // The candidates need no new lead and last after this: a root of the quotient is
                // also a root of the original polynomial.
                poly.moveFrom(quotient);
            }
        } while (++guard < kSearchCap && nextFactorPair(pa, pb));
    } while (++guard < kSearchCap && nextFactorPair(qa, qb));
    if (!collected)
        return;
    // What is left of poly becomes the last factor, even if it is only a number.
    becomeProduct(*this, collected.release(), new MExpression(poly));
    simplify(kSimplifyAlternative, options);
}

// Evaluates numerically with the letter bound to r. Only one variable can be bound, so any other
// count is refused, and a value that cannot be computed counts as no root.
bool MExpression::isRootAt(const MNumber& r, char letter, int variableCount) const
{
    if (variableCount != 1)
        return false;
    double value = 0;
    if (evaluate(&value, quint8(letter), r.toDouble()) != 1)
        return false;
    return isApproxEqual(value, 0.0, 4);
}

// Splits a sum of plain terms into two groups of equal size and keeps the first split that shares
// a factor: ax + ay + bx + by gives a(x + y) + b(x + y) and then (a + b)(x + y). Only sums of four
// or six terms are tried.
bool MExpression::factorByGrouping()
{
    if (m_kind != kExpressionSum || !allChildren([](const MExpression& c) { return c.kind() == kExpressionTerm; })
        || countVariables(false, false) < 2)
        return false;
    // The groups hold copies, so failed attempts leave this node as it was.
    auto group = [this](std::initializer_list<int> indices) {
        MExpression g(kExpressionSum, nullptr, nullptr);
        for (int i : indices)
            g.appendChild(new MExpression(child(i)));
        return g;
    };
    MExpression result;
    bool found = false;
    if (childCount() == 4) {
        found = tryFactorPair(group({ 0, 1 }), group({ 2, 3 }), result)
            || tryFactorPair(group({ 0, 2 }), group({ 1, 3 }), result);
    } else if (childCount() == 6) {
        // Summand 0 always stays in the first group, so each of the 10 ways to split six terms
        // into two triples is tried just once.
        for (int j = 1; j <= 4 && !found; ++j) {
            for (int k = j + 1; k <= 5 && !found; ++k) {
                MExpression rest(kExpressionSum, nullptr, nullptr);
                for (int m = 1; m < 6; ++m) {
                    if (m != j && m != k)
                        rest.appendChild(new MExpression(child(m)));
                }
                found = tryFactorPair(group({ 0, j, k }), rest, result);
            }
        }
    }
    if (!found)
        return false;
    moveFrom(result);
    return true;
}

// The split succeeds if the sum of the two groups becomes a product once their common factor is
// taken out. result is written only then.
bool MExpression::tryFactorPair(const MExpression& groupA, const MExpression& groupB, MExpression& result)
{
    MExpression s(kExpressionSum, groupA, groupB);
    s.factorOutCommonFactor(nullptr);
    if (s.kind() != kExpressionProduct)
        return false;
    result.moveFrom(s);
    return true;
}
