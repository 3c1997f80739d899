// An expression read as a polynomial: whether it is one, its degree, its
// number of terms and the coefficient of a degree; summands sorted by
// degree, long division, and terms taken apart.
//
// Queries work on simplified copies and leave the expression unchanged.
// Long division subtracts term by term: when the leading terms and the
// divisor's summands are terms, the quotient term and the product are
// formed with term arithmetic, which is what the simplifier would make of
// them, so that the loop never depends on distributing products.

#include "mexpression.h"

#include "math/mnumber.h"
#include "math/mvariable.h"

#include <vector>

namespace {

// Long division removes one degree per round; the cap only guards against
// a divisor whose degree does not fall.
constexpr int kMaxDivisionRounds = 256;

// Walking down through every kind but quotients and powers, each quotient or
// power met has a second child without variables.
bool hasConstantDenominators(const MExpression& e)
{
    // Child 1 is the denominator of a quotient or the exponent of a power, so x/3 and x^2 pass
    // while 3/x and 2^x fail.
    if (e.kind() == kExpressionQuotient || e.kind() == kExpressionPower)
        return e.childCount() == 2 && !e.child(1).hasVariables(false);
    return e.allChildren([](const MExpression& c) { return hasConstantDenominators(c); });
}

// Pi and e removed from every term where the flags make them constants.
// Logarithms and the base of a power with a variable exponent keep them:
// log(e, 5) is a constant and e^x no polynomial, while log(1, 5) would be
// invalid and 1^x a constant.
void dropConstantLetters(MExpression& e, bool pi, bool eConstant)
{
    if (e.kind() == kExpressionLog)
        return;
    if (e.kind() == kExpressionPower && e.childCount() == 2 && e.child(1).hasVariables(false)) {
        dropConstantLetters(e.child(1), pi, eConstant);
        return;
    }
    if (e.kind() == kExpressionTerm) {
        MTerm& t = e.term();
        bool changed = false;
        // Setting the exponent to 0 takes the letter out and changes the value: 3πx^2 becomes
        // 3x^2. The result is good for reading a degree only, which is why getDegree runs this on
        // a copy.
        if (pi && t.getExponentOf(char(kNamedPi)) != 0) {
            t.variables().setExponentOf(kNamedPi, 0);
            changed = true;
        }
        if (eConstant && t.getExponentOf('e') != 0) {
            t.variables().setExponentOf('e', 0);
            changed = true;
        }
        if (changed) {
            t.invalidateLayout();
            e.markChanged();
        }
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        dropConstantLetters(e.child(k), pi, eConstant);
}

// The degree of a simplified polynomial by kind.
int degreeByKind(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionTerm:
        return e.term().getDegree(true);
    case kExpressionRoot:
    case kExpressionLog:
        return 0;
    case kExpressionSum: {
        int best = 0;
        for (int k = 0; k < e.childCount(); ++k)
            best = std::max(best, degreeByKind(e.child(k)));
        return best;
    }
    case kExpressionQuotient:
        // The numerator alone decides the degree. This relies on isPolynomial having accepted the
        // expression first, since it demands a constant denominator.
        return e.childCount() == 2 ? degreeByKind(e.child(0)) : -1;
    case kExpressionProduct: {
        int total = 0;
        for (int k = 0; k < e.childCount(); ++k) {
            const int d = degreeByKind(e.child(k));
            // The failure value must not enter the sum: -1 from one factor and 2 from another
            // would add up to 1 and pass for a real degree.
            if (d < 0)
                return -1;
            total += d;
        }
        return total;
    }
    default:
        return -1;
    }
}

// The first child is the leading summand only after sortByDegree has run. The reference points
// into e, so it has to be fetched again once e is rebuilt.
const MExpression& leadingSummand(const MExpression& e)
{
    return e.kind() == kExpressionSum && e.childCount() >= 2 ? e.child(0) : e;
}

// The summands of a sum, or the expression itself.
std::vector<const MExpression*> summandsOf(const MExpression& e)
{
    // The pointers are borrowed from e, which keeps its children, and hold only as long as e is
    // not changed.
    std::vector<const MExpression*> list;
    if (e.kind() == kExpressionSum) {
        for (int k = 0; k < e.childCount(); ++k)
            list.push_back(&e.child(k));
    } else {
        list.push_back(&e);
    }
    return list;
}

} // namespace

bool MExpression::isPolynomial() const
{
    // A yes on structure alone saves the copy and the simplification. A no is not final: x^2/x
    // fails here because of its denominator but may still simplify to a polynomial below.
    if (!hasFunctionNode() && !hasFlaggedNumber() && hasConstantDenominators(*this))
        return true;
    MExpression copy(*this);
    copy.simplifyWithOptions(kSimplifyStandard, nullptr);
    switch (copy.m_kind) {
    case kExpressionTerm:
        return true;
    case kExpressionSum:
    case kExpressionProduct:
        return copy.allChildren([](const MExpression& c) { return c.isPolynomial(); });
    case kExpressionQuotient:
        return copy.childCount() == 2 && copy.child(0).isPolynomial() && copy.child(1).isConstantTerm(true, true);
    case kExpressionRoot:
    case kExpressionLog:
        // Roots and logarithms count as polynomials only when they hold no variables, which is
        // what lets degreeByKind give them degree 0.
        return copy.allChildren([](const MExpression& c) { return c.countVariables(true, true) == 0; });
    default:
        return false;
    }
}

// Gives -1 for anything invalid or not a polynomial, so callers must test for a negative value
// before comparing degrees. The constant letters go first and the simplification follows, so that
// the polynomial test and degreeByKind see the reduced form.
int MExpression::getDegree(bool piIsConstant, bool eIsConstant) const
{
    if (!hasVariables(false))
        return 0;
    MExpression copy(*this);
    dropConstantLetters(copy, piIsConstant, eIsConstant);
    copy.simplifyNode(nullptr);
    if (!copy.isValid() || !copy.isPolynomial())
        return -1;
    return degreeByKind(copy);
}

// Counts after simplifying, so like terms that merge count once, and -1 stands for invalid or not
// a polynomial. A product that survives simplification counts as one term and is not multiplied
// out.
int MExpression::countTerms() const
{
    if (m_kind == kExpressionTerm)
        return 1;
    MExpression copy(*this);
    copy.simplifyWithOptions(kSimplifyStandard, nullptr);
    if (!copy.isValid() || !copy.isPolynomial())
        return -1;
    switch (copy.m_kind) {
    case kExpressionTerm:
    case kExpressionProduct:
        return 1;
    case kExpressionSum: {
        int total = 0;
        for (int k = 0; k < copy.childCount(); ++k) {
            // A summand may itself hold several terms, so the count recurses, and a failure in one
            // summand fails the whole count.
            const int n = copy.child(k).countTerms();
            if (n < 0)
                return -1;
            total += n;
        }
        return total;
    }
    case kExpressionQuotient:
        return copy.child(0).countTerms();
    default:
        // A constant root or logarithm is one constant term.
        return 1;
    }
}

bool MExpression::isMonomial() const
{
    // The -1 that countTerms returns on failure matches none of the counts asked for here or in
    // the two methods below. Both calls may simplify a copy of their own, so the test is not cheap
    // on large expressions.
    return isPolynomial() && countTerms() == 1;
}

bool MExpression::isBinomial() const
{
    return isPolynomial() && countTerms() == 2;
}

bool MExpression::isTrinomial() const
{
    return isPolynomial() && countTerms() == 3;
}

// Selection sort in place, highest degree first: degrees 0, 2, 1 become 2, 0, 1 and then 2, 1, 0.
// Summands without a degree carry -1 and end up last. The return value says that this is a sum,
// not that something moved.
bool MExpression::sortByDegree()
{
    if (m_kind != kExpressionSum)
        return false;
    const int n = childCount();
    // getDegree copies and simplifies, so each degree is worked out once and then swapped along
    // with its summand.
    std::vector<int> degrees(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        degrees[size_t(k)] = child(k).getDegree(false, false);
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (degrees[size_t(j)] > degrees[size_t(best)])
                best = j;
        }
        if (best == i)
            continue;
        // Only pointers trade places. Between the two calls the same node sits in both slots, so
        // nothing that walks or frees the children may come between them.
        MExpression* a = m_children.at(i);
        MExpression* b = m_children.replaceAt(best, a);
        m_children.replaceAt(i, b);
        std::swap(degrees[size_t(i)], degrees[size_t(best)]);
    }
    markChanged();
    return true;
}

// Everything is read from a copy, so result may be the same object as this expression. A negative
// degree, or one that does not occur, gives 0.
MExpression& MExpression::getCoefficientOfDegree(MExpression& result, int degree, bool piIsConstant,
                                                 bool eIsConstant) const
{
    if (degree < 0) {
        result = MExpression(0);
        return result;
    }
    MExpression copy(*this);
    if (copy.m_kind == kExpressionTerm) {
        result = copy.getDegree(piIsConstant, eIsConstant) == degree
            ? MExpression(copy.m_term.getConstantFactors(!piIsConstant, !eIsConstant))
            : MExpression(0);
        return result;
    }
    if (copy.m_kind == kExpressionSum) {
        MExpression running(0);
        for (int k = 0; k < copy.childCount(); ++k) {
            // The summand is a reference into the copy, so removing its variables alters the copy
            // as well. For 3x + 2x + 1 and degree 1 the running sum collects 3 + 2.
            MExpression& summand = copy.child(k);
            if (summand.getDegree(piIsConstant, eIsConstant) != degree)
                continue;
            summand.removeVariables(eIsConstant, piIsConstant);
            running.addInPlace(summand);
        }
        copy.markChanged();
        // A sum of constants asked for degree 0 still has that degree and is returned whole. For
        // x^2 + 3 and degree 2 the copy has turned into 1 + 3, of degree 0, so the running sum 1
        // is the answer.
        if (copy.getDegree(piIsConstant, eIsConstant) == degree)
            result = std::move(copy);
        else
            result = std::move(running);
        return result;
    }
    result = copy.getDegree(piIsConstant, eIsConstant) == degree ? copy : MExpression(0);
    return result;
}

// Finds q and r with dividend = divisor * q + r. For x^2 + 3x + 5 by x + 1, the first round takes
// x and leaves 2x + 5, the second takes 2 and leaves 3, whose degree 0 is below 1, so q is x + 2
// and r is 3. The outputs are written only on success, and a dividend of lower degree than the
// divisor is refused.
bool polynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder)
{
    MExpression a(dividend);
    MExpression b(divisor);
    if (!a.isPolynomial() || !b.isPolynomial() || a.getDegree(false, false) < b.getDegree(false, false))
        return false;
    a.simplifyWithOptions(kSimplifyWithDivision, nullptr);
    b.simplifyWithOptions(kSimplifyWithDivision, nullptr);
    if (a.getDegree(false, false) < 0 || b.getDegree(false, false) < 0)
        return false;
    // Both must be sorted before the loop, because leadingSummand simply takes the first child.
    a.sortByDegree();
    b.sortByDegree();
    MExpression q(0);
    bool first = true;
    for (int round = 0;; ++round) {
        if (round >= kMaxDivisionRounds)
            return false;
        const MExpression& leadA = leadingSummand(a);
        const MExpression& leadB = leadingSummand(b);
        MExpression e;
        MTerm direct;
        // Terms that do not divide directly, or whose quotient has an undefined coefficient, go
        // through the simplifier instead. If that yields no polynomial either, the division fails.
        if (leadA.kind() == kExpressionTerm && leadB.kind() == kExpressionTerm
            && divideIfDivisible(leadA.term(), leadB.term(), direct) && !direct.coefficient().isUndefined()) {
            direct.simplify(kSimplifySmallest);
            e = MExpression(direct);
        } else {
            e = MExpression(kExpressionQuotient, leadA, leadB);
            e.simplifyNode(nullptr);
        }
        if (!e.isValid() || !e.isPolynomial())
            return false;
        // a - b e, summand by summand where both are terms.
        auto* next = new MExpression(kExpressionSum, nullptr, nullptr);
        // The summands are copied because the pointers lead into a, which is replaced further
        // down.
        for (const MExpression* s : summandsOf(a))
            next->appendChild(new MExpression(*s));
        for (const MExpression* s : summandsOf(b)) {
            if (s->kind() == kExpressionTerm && e.kind() == kExpressionTerm) {
                MTerm t = s->term().multipliedBy(e.term());
                t.negate();
                next->appendChild(new MExpression(t));
            } else {
                MExpression product(kExpressionProduct, *s, e);
                next->appendChild(new MExpression(product.buildNegation()));
            }
        }
        a = std::move(*next);
        delete next;
        a.markChanged();
        // Simplifying makes the leading terms cancel, and sorting again brings the next highest
        // degree to the front for the following round.
        a.simplifyWithOptions(kSimplifyWithDivision, nullptr);
        a.sortByDegree();
        if (first) {
            // The first quotient term replaces the initial 0 instead of being added to it.
            q = e;
            first = false;
        } else {
            q.addInPlace(e);
            q.flattenSameKind();
        }
        const int degreeA = a.getDegree(false, false);
        const int degreeB = b.getDegree(false, false);
        if (degreeA < 0 || degreeB < 0)
            return false;
        // A remainder of 0 ends the division even when the divisor is a constant.
        if (a.kind() == kExpressionTerm && a.term().equalsInteger(0))
            break;
        if (degreeA < degreeB)
            break;
    }
    q.normalizeStructure();
    quotient = q;
    remainder = a;
    return true;
}

// Rewrites a quotient as q + r / divisor, so (x^2 + 3x + 5)/(x + 1) becomes x + 2 + 3/(x + 1).
// When the division fails it returns 0 with the expression untouched, and 1 tells the caller that
// it was rewritten.
int MExpression::divideOutQuotient(MSimplifyOptions* options)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(0).m_kind != kExpressionSum)
        return 0;
    if (child(1).m_kind == kExpressionTerm)
        return splitQuotientOverTerm(options);
    MExpression q;
    MExpression r;
    if (!polynomialDivide(child(0), child(1), q, r))
        return 0;
    MExpression part(kExpressionQuotient, r, child(1));
    part.simplifyNode(options);
    auto* sum = new MExpression(kExpressionSum, q, part);
    absorb(*sum);
    delete sum;
    // q is often a sum itself, so its summands are lifted to the level of the remainder quotient.
    flattenSameKind();
    markChanged();
    normalizeStructure();
    return 1;
}

void MExpression::expandIntegerPowers(MSimplifyOptions* options)
{
    // Children come first, so a power nested in a base is already expanded when the outer power is
    // handled.
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).m_kind != kExpressionTerm)
            child(k).expandIntegerPowers(options);
    }
    if (m_kind == kExpressionPower)
        expandIntegerPower(kResimplifyAlternative, options);
    normalizeStructure();
}

int MExpression::countFactors() const
{
    // The expansion here is the same as in getFactors, so this count tells how many entries
    // getFactors will write, while this expression stays as it is.
    MExpression copy(*this);
    copy.expandIntegerPowers(nullptr);
    return copy.m_kind == kExpressionProduct ? copy.childCount() : 1;
}

// The caller supplies an array with room for countFactors() entries, as no length is passed or
// checked. Unlike the count, this expands the expression itself, except for a null array, which
// returns before any change.
void MExpression::getFactors(MExpression* factors)
{
    if (!factors)
        return;
    expandIntegerPowers(nullptr);
    if (m_kind != kExpressionProduct) {
        factors[0] = *this;
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        factors[k] = child(k);
}

bool areLikeTerms(const MExpression& a, const MExpression& b)
{
    MExpression ca(a);
    MExpression cb(b);
    ca.simplifyNode(nullptr);
    cb.simplifyNode(nullptr);
    return ca.kind() == kExpressionTerm && cb.kind() == kExpressionTerm && ca.term().isLikeTerm(cb.term());
}

// Succeeds only if every summand is a term that the divisor divides, so 6x^2 + 4x by 2x gives 3x +
// 2. One failing summand leaves result untouched, since the parts gather in a local expression.
bool MExpression::divideByTermExactly(const MTerm& divisor, MExpression& result) const
{
    if (m_kind != kExpressionTerm && m_kind != kExpressionSum)
        return false;
    MExpression built;
    for (const MExpression* s : summandsOf(*this)) {
        MTerm q;
        if (s->m_kind != kExpressionTerm || !variablesDivide(s->m_term, divisor)
            || !divideIfDivisible(s->m_term, divisor, q))
            return false;
        if (m_kind == kExpressionTerm)
            built = MExpression(q);
        else if (built.m_kind != kExpressionSum)
            built = MExpression(kExpressionSum, nullptr, new MExpression(q));
        else
            built.appendChild(new MExpression(q));
    }
    built.normalizeStructure();
    result = built;
    return true;
}

// Both outputs are reset before this expression is read, so neither may be this expression itself.
// After a false return they may hold the parts gathered so far and should not be used.
bool MExpression::splitByVariable(char letter, MExpression& withPart, MExpression& withoutPart) const
{
    withPart = MExpression(0);
    withoutPart = MExpression(0);
    if (m_kind == kExpressionTerm) {
        (m_term.getExponentOf(letter) > 0 ? withPart : withoutPart) = *this;
        return true;
    }
    if (m_kind != kExpressionSum)
        return false;
    for (int k = 0; k < childCount(); ++k) {
        const MExpression& s = child(k);
        if (s.m_kind != kExpressionTerm)
            return false;
        // In a sum the summands without the letter are collected with their sign turned, as when
        // they move to the other side of an equation: 2x + 3 split by x gives 2x and -3.
        if (s.m_term.getExponentOf(letter) > 0)
            withPart.addInPlace(s);
        else
            withoutPart.subtractInPlace(s);
    }
    withPart.normalizeStructure();
    withoutPart.normalizeStructure();
    return true;
}
