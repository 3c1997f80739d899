// Moving numbers between term coefficients and quotient nodes, splitting and
// merging denominators, expanding integer powers, mixed numbers, and the
// factor searches of quadratics and cubics from their coefficients.
//
// Answers are exact, so 3/4 x must stay a coefficient while the simplifier
// works on quotient nodes: the driver splits fraction coefficients into
// quotients first and the rules here move them back where a form asks.
// A coefficient fraction on a term that holds pi keeps the pi in its
// numerator: dropping it would change the value.

#include "mexpression.h"

#include "math/mintegerpolynomial.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"
#include "math/mexpression_simplifyguard.h"
#include "math/mfactorpair.h"
#include "foundation/cptrlist.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// Powers are expanded into at most this many copies of their base, and a
// multinomial into at most this many products; beyond that the node is
// left alone instead of exhausting memory.
constexpr int kMaxPowerCopies = 64;
constexpr int kMaxMultinomialTerms = 5000;
constexpr int kMaxFactorPairSteps = 100000;

// Binomial coefficients C(m, r) for m up to the largest expanded exponent;
// the largest, C(64, 32), is below 2^61, so every entry is exact.
quint64 binomial(int m, int r)
{
    static const auto table = [] {
        std::vector<std::vector<quint64>> rows(size_t(kMaxPowerCopies) + 1);
        for (int i = 0; i <= kMaxPowerCopies; ++i) {
            rows[size_t(i)].assign(size_t(i) + 1, 1);
            for (int j = 1; j < i; ++j)
                rows[size_t(i)][size_t(j)] = rows[size_t(i) - 1][size_t(j) - 1] + rows[size_t(i) - 1][size_t(j)];
        }
        return rows;
    }();
    return table[size_t(m)][size_t(r)];
}

// n! / (e_1! ... e_k!) for the parts e of n (n up to the cap), as the
// product of C(e_1 + ... + e_j, e_j); false when it leaves 64 bits.
bool multinomialCoefficient(const std::vector<int>& parts, quint64& out)
{
    quint64 c = 1;
    int total = 0;
    for (int e : parts) {
        total += e;
        if (total > kMaxPowerCopies || __builtin_mul_overflow(c, binomial(total, e), &c))
            return false;
    }
    out = c;
    return true;
}

// The copies of a sum are multiplied out later; when the coefficients of
// that expansion would leave the range (the largest is the multinomial
// coefficient of the most even split of n), the power stays a power.
bool sumPowerCoefficientsFit(const MExpression& base, int n)
{
    if (base.kind() != kExpressionSum || n < 2)
        return true;
    const int k = base.childCount();
    if (k < 2)
        return true;
    std::vector<int> split(size_t(k), n / k);
    for (int r = 0; r < n % k; ++r)
        ++split[size_t(r)];
    quint64 largest = 0;
    return multinomialCoefficient(split, largest) && largest <= quint64(INT_MAX);
}

bool isExactIntegerTerm(const MExpression& e, int* value = nullptr)
{
    int n = 0;
    if (!e.getIntegerExact(n))
        return false;
    if (value)
        *value = n;
    return true;
}

// A term whose coefficient raised to n leaves the exact number range would
// multiply out to the undefined number; such a power stays a power.
bool numericPowerFits(const MExpression& base, int n)
{
    if (base.kind() != kExpressionTerm)
        return true;
    const MNumber& c = base.term().coefficient();
    if (c.isUndefined())
        return true;
    MNumber value = c;
    for (int k = 1; k < n; ++k) {
        value = value.multipliedBy(c);
        if (value.isUndefined())
            return false;
    }
    return true;
}

void reSimplify(MExpression& e, int selector, MSimplifyOptions* options)
{
    if (selector == kResimplifyAlternative)
        e.simplifyNodeAlternative(options);
    else
        e.simplifyNode(options);
}

void deleteFactors(CPtrList& list)
{
    for (POSITION pos = list.getHeadPosition(); pos;)
        delete static_cast<MIntegerPolynomial*>(list.getNext(pos));
    list.removeAll();
}

const MIntegerPolynomial* onlyFactor(const CPtrList& list)
{
    return list.getCount() == 1 ? static_cast<const MIntegerPolynomial*>(list.getAt(list.getHeadPosition()))
                                : nullptr;
}

bool isRealExactRational(const MNumber& n)
{
    return n.isReal() && (n.isIntegerKind() || n.isFraction());
}

int denominatorOf(const MNumber& n)
{
    return n.isFraction() ? std::abs(n.rawDenominator()) : 1;
}

// (t1 + ... + tk)/d becomes t1/d + ... + tk/d, each piece finished by f.
template <typename F>
void splitIntoSingleQuotients(MExpression& e, F&& finish)
{
    auto* sum = new MExpression(kExpressionSum, nullptr, nullptr);
    const MExpression& terms = e.child(0);
    for (int k = 0; k < terms.childCount(); ++k) {
        auto* piece = new MExpression(kExpressionQuotient, terms.child(k), e.child(1));
        finish(*piece);
        sum->appendChild(piece);
    }
    e.absorb(*sum);
    delete sum;
    e.markChanged();
}

} // namespace

// ---- coefficients and quotients ---------------------------------------------------------

bool MExpression::splitFractionCoefficients()
{
    if (m_kind == kExpressionTerm) {
        const MNumber c = m_term.coefficient();
        if (!c.isFraction())
            return false;
        MTerm top = m_term.getVariablePart(false, false);
        top.setCoefficient(MNumber(c.rawNumerator()));
        auto* numerator = new MExpression(top);
        if (c.isImaginary())
            numerator->multiplyInPlace(kExpressionI);
        auto* denominator = new MExpression(MNumber(c.rawDenominator()));
        m_term = MTerm(0);
        m_kind = kExpressionQuotient;
        m_children.append(numerator);
        m_children.append(denominator);
        markChanged();
        return true;
    }
    bool changed = false;
    for (int k = 0; k < childCount(); ++k)
        changed = child(k).splitFractionCoefficients() || changed;
    if (changed)
        m_layoutValid = 0;
    return changed;
}

int MExpression::extractFractionCoefficients(bool withProducts)
{
    for (int k = 0; k < childCount(); ++k)
        child(k).extractFractionCoefficients(withProducts);
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return 1;
    MExpression& top = child(0);
    MExpression& bottom = child(1);
    if (top.m_kind == kExpressionTerm && bottom.m_kind == kExpressionTerm && top.m_term.countVariables(true, true) > 0
        && bottom.m_term.countVariables(true, true) == 0) {
        auto* fraction = new MExpression(kExpressionQuotient, MExpression(top.m_term.coefficient()), bottom);
        auto* rest = new MExpression(top.m_term.getVariablePart(false, false));
        deleteChildren();
        m_kind = kExpressionProduct;
        m_children.append(fraction);
        m_children.append(rest);
        markChanged();
        return 1;
    }
    if (withProducts && isExactIntegerTerm(bottom) && top.m_kind == kExpressionProduct && top.childCount() > 1
        && isExactIntegerTerm(top.child(0))) {
        MExpression* numerator = m_children.at(0);
        MExpression* denominator = m_children.at(1);
        m_children.clear();
        MExpression* k = numerator->m_children.at(0);
        numerator->m_children.removeAt(0);
        auto* fraction = new MExpression(kExpressionQuotient, k, denominator);
        m_kind = kExpressionProduct;
        m_children.append(fraction);
        for (int j = 0; j < numerator->childCount(); ++j)
            m_children.append(numerator->m_children.at(j));
        numerator->m_children.clear();
        delete numerator;
        markChanged();
    }
    return 1;
}

void MExpression::combineDecimalQuotient()
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return;
    const MExpression& a = child(0);
    const MExpression& b = child(1);
    if (a.m_kind != kExpressionTerm || b.m_kind != kExpressionTerm || a.m_term.countVariables(true, true) > 0
        || b.m_term.countVariables(true, true) > 0)
        return;
    if (!a.m_term.coefficient().isDecimal() && !b.m_term.coefficient().isDecimal())
        return;
    MTerm result;
    if (b.m_term.coefficient().isZero() || !divideIfDivisible(a.m_term, b.m_term, result)
        || result.coefficient().isUndefined()) {
        clear();
        return;
    }
    *this = MExpression(result);
    markChanged();
}

bool MExpression::getNumerator(MExpression& target) const
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return false;
    target = child(0);
    return true;
}

bool MExpression::getDenominator(MExpression& target) const
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return false;
    target = child(1);
    return true;
}

void MExpression::splitNumeratorDenominator(MExpression& numerator, MExpression& denominator) const
{
    if (!getNumerator(numerator) || !getDenominator(denominator)) {
        numerator = *this;
        denominator = MExpression(1);
    }
}

void MExpression::replaceByNumerator()
{
    if (m_kind == kExpressionQuotient && childCount() == 2) {
        replaceByChild(0);
        markChanged();
    }
}

void MExpression::mergeNestedQuotient(int selector, MSimplifyOptions* options)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(0).m_kind != kExpressionQuotient
        || child(0).childCount() != 2)
        return;
    MExpression* inner = m_children.at(0);
    MExpression* outer = m_children.at(1);
    m_children.clear();
    inner->child(1).multiplyInPlace(*outer);
    delete outer;
    absorb(*inner);
    delete inner;
    markChanged();
    if (selector == kResimplifyAlternative || selector == kResimplifyStandard)
        reSimplify(*this, selector, options);
}

bool MExpression::distributeDenominator(int mode)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(0).m_kind != kExpressionSum
        || child(0).childCount() < 2)
        return false;
    splitIntoSingleQuotients(*this, [mode](MExpression& piece) { piece.simplifyWithOptions(mode, nullptr); });
    return true;
}

bool MExpression::distributeTermDenominator(MSimplifyOptions* options)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(0).m_kind != kExpressionSum
        || child(0).childCount() < 2 || child(1).m_kind != kExpressionTerm)
        return false;
    splitIntoSingleQuotients(*this, [options](MExpression& piece) {
        piece.simplifyNode(options);
        piece.combineDecimalQuotient();
    });
    return true;
}

void MExpression::makeDenominatorPositive(MSimplifyOptions* options)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(1).m_kind != kExpressionTerm
        || child(1).m_term.coefficient().isGreaterThan(kNumberZero))
        return;
    for (int k = 0; k < 2; ++k) {
        child(k).multiplyInPlace(kExpressionMinusOne);
        child(k).simplifyNode(options);
    }
    markChanged();
}

bool MExpression::toMixedNumber(MExpression& target) const
{
    int p = 0;
    int q = 0;
    if (m_kind != kExpressionQuotient || childCount() != 2 || !isExactIntegerTerm(child(0), &p)
        || !isExactIntegerTerm(child(1), &q) || q == 0)
        return false;
    if (std::llabs(qint64(q)) >= std::llabs(qint64(p)))
        return false;
    target = MExpression(MNumber(p, q, 1, 0));
    return true;
}

void MExpression::makeMixedNumbers(int percent)
{
    if (m_kind == kExpressionQuotient && childCount() == 2 && isExactIntegerTerm(child(0))
        && isExactIntegerTerm(child(1))) {
        if (randomChance(percent)) {
            MExpression mixed;
            if (toMixedNumber(mixed))
                *this = std::move(mixed);
        }
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).makeMixedNumbers(percent);
}

// ---- powers -----------------------------------------------------------------------------

bool MExpression::expandIntegerPower(int selector, MSimplifyOptions* options)
{
    if (m_kind != kExpressionPower || childCount() != 2 || child(0).m_kind == kExpressionAbsoluteValue)
        return false;
    int n = 0;
    if (!isExactIntegerTerm(child(1), &n) || n <= 0 || n > kMaxPowerCopies)
        return false;
    if (options && options->expandPowersOfSums == 0 && child(0).m_kind == kExpressionSum && n != 1)
        return false;
    if (!numericPowerFits(child(0), n) || !sumPowerCoefficientsFit(child(0), n))
        return false;
    m_children.deleteAt(1);
    m_kind = kExpressionProduct;
    const MExpression base(child(0));
    for (int k = 1; k < n; ++k)
        m_children.append(new MExpression(base));
    markChanged();
    reSimplify(*this, selector, options);
    return true;
}

// The multinomial expansion of (t_1 + ... + t_k)^n: one product c · t_1^e_1
// ... t_k^e_k for every split e of n into k parts, with the exact coefficient
// c = n! / (e_1! ... e_k!). The coefficients are built in 64 bits as
// products of binomial coefficients, so every exponent up to the cap is
// expanded at once instead of multiplying n copies of the base.
bool MExpression::expandMultinomialPower(MSimplifyOptions* options)
{
    if (m_kind != kExpressionPower || childCount() != 2 || child(0).m_kind != kExpressionSum)
        return true;
    const MExpression& exponent = child(1);
    int n = 0;
    if (!exponent.isRealConstantTerm() || !isExactIntegerTerm(exponent, &n) || n < 2 || n > kMaxPowerCopies)
        return true;
    const int k = child(0).childCount();
    if (k < 1)
        return true;
    const int count = binomialCoefficient(k + n - 1, n);
    if (count <= 0 || count > kMaxMultinomialTerms)
        return true;

    // The coefficients first, in the order of the products below.
    std::vector<int> coefficients;
    coefficients.reserve(size_t(count));
    std::vector<std::vector<int>> splits;
    splits.reserve(size_t(count));
    std::vector<int> picks(size_t(n), 0);
    for (int guard = 0; guard < count; ++guard) {
        std::vector<int> e(size_t(k), 0);
        for (int p : picks)
            ++e[size_t(p)];
        quint64 c = 0;
        if (!multinomialCoefficient(e, c) || c > quint64(INT_MAX)) {
            noteExpansionRefused();
            return false;
        }
        coefficients.push_back(int(c));
        splits.push_back(std::move(e));
        // The next non-decreasing pick sequence in lexicographic order.
        int pos = n - 1;
        while (pos >= 0 && picks[size_t(pos)] == k - 1)
            --pos;
        if (pos < 0)
            break;
        const int value = picks[size_t(pos)] + 1;
        for (int q = pos; q < n; ++q)
            picks[size_t(q)] = value;
    }

    // powers[j][i] is t_j^(i+1).
    std::vector<std::vector<MExpression>> powers(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) {
        powers[size_t(j)].push_back(child(0).child(j));
        for (int i = 1; i < n; ++i) {
            MExpression next(kExpressionProduct, powers[size_t(j)].back(), child(0).child(j));
            next.simplifyNode(options);
            powers[size_t(j)].push_back(std::move(next));
        }
    }
    MExpression expanded(kExpressionSum, nullptr, nullptr);
    expanded.m_children.reserve(count);
    for (size_t t = 0; t < splits.size(); ++t) {
        if (!MSimplifyWork::spend())
            return true;
        auto* product = new MExpression(kExpressionProduct, nullptr, nullptr);
        product->appendChild(new MExpression(coefficients[t]));
        for (int j = 0; j < k; ++j) {
            const int e = splits[t][size_t(j)];
            if (e > 0)
                product->appendChild(new MExpression(powers[size_t(j)][size_t(e - 1)]));
        }
        expanded.appendChild(product);
    }
    // Paid for by its size as written before the products are simplified.
    if (!MSimplifyWork::spend(writtenWeight(expanded)))
        return true;
    expanded.markChanged();
    expanded.simplifyNode(options);
    if (!expansionFits(expanded, *this)) {
        noteExpansionRefused();
        return false;
    }
    absorb(expanded);
    markChanged();
    simplifyNode(options);
    return true;
}

// ---- factor searches --------------------------------------------------------------------

bool MExpression::factorIntegerQuadratic(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                                         MNumber* s)
{
    if (!p || !q || !r || !s)
        return false;
    if (a.isIntegerKind() && b.isIntegerKind() && c.isIntegerKind() && a.isReal() && b.isReal() && c.isReal()) {
        MIntegerPolynomial quadratic(a.rawInteger(), b.rawInteger(), c.rawInteger());
        if (!quadratic.isValid() || quadratic.degree() != 2)
            return false;
        CPtrList common;
        CPtrList linear;
        quadratic.extractCommonFactor(common);
        quadratic.findLinearFactors(linear);
        bool found = false;
        const MIntegerPolynomial* g = onlyFactor(common);
        const MIntegerPolynomial* factor = onlyFactor(linear);
        if (factor && quadratic.degree() == 1 && (common.getCount() == 0 || (g && g->degree() == 0))) {
            const qint64 scale = g ? g->coefficient(0) : 1;
            const qint64 pp = scale * factor->coefficient(1);
            const qint64 qq = scale * factor->coefficient(0);
            if (pp >= INT_MIN && pp <= INT_MAX && qq >= INT_MIN && qq <= INT_MAX) {
                *p = MNumber(int(pp));
                *q = MNumber(int(qq));
                *r = MNumber(quadratic.coefficient(1));
                *s = MNumber(quadratic.coefficient(0));
                found = true;
            }
        }
        deleteFactors(common);
        deleteFactors(linear);
        return found;
    }
    // Exact fractions: the quadratic times the common denominator L is
    // factored over the integers and the first factor divided by L.
    if (!isRealExactRational(a) || !isRealExactRational(b) || !isRealExactRational(c))
        return false;
    const qint64 l = std::lcm(std::lcm(qint64(denominatorOf(a)), qint64(denominatorOf(b))), qint64(denominatorOf(c)));
    if (l <= 1 || l > INT_MAX)
        return false;
    const MNumber scale(static_cast<int>(l));
    MNumber sa = a.multipliedBy(scale);
    MNumber sb = b.multipliedBy(scale);
    MNumber sc = c.multipliedBy(scale);
    for (MNumber* n : { &sa, &sb, &sc })
        n->reduce();
    if (!sa.isIntegerKind() || !sb.isIntegerKind() || !sc.isIntegerKind())
        return false;
    if (!factorIntegerQuadratic(sa, sb, sc, p, q, r, s))
        return false;
    *p = p->dividedBy(scale);
    *q = q->dividedBy(scale);
    return !p->isUndefined() && !q->isUndefined();
}

bool MExpression::searchCubicFactors(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                                     MNumber* s, MNumber* t)
{
    if (!p || !q || !r || !s || !t || a.isZero())
        return false;
    // A zero constant is x times the quadratic; the integer search refuses
    // that case, so it is answered here for every kind of coefficient.
    if (d.isZero()) {
        *p = MNumber(1);
        *q = MNumber(0);
        *r = a;
        *s = b;
        *t = c;
        return true;
    }
    if (a.isIntegerKind() && b.isIntegerKind() && c.isIntegerKind() && d.isIntegerKind())
        return factorCubicInteger(a, b, c, d, *p, *q, *r, *s, *t);
    MNumber pp = a;
    MNumber rr(1);
    int steps = 0;
    do {
        MNumber qq(1);
        MNumber tt = d;
        do {
            MNumber difference;
            if (MNumber::difference(b, qq.multipliedBy(rr), difference)) {
                const MNumber ss = difference.dividedBy(pp);
                MNumber linear;
                if (!ss.isUndefined() && MNumber::sum(pp.multipliedBy(tt), qq.multipliedBy(ss), linear)
                    && linear.isEqual(c)) {
                    *p = pp;
                    *q = qq;
                    *r = rr;
                    *s = ss;
                    *t = tt;
                    return true;
                }
            }
        } while (++steps < kMaxFactorPairSteps && nextFactorPair(qq, tt));
    } while (++steps < kMaxFactorPairSteps && nextFactorPair(rr, pp));
    return false;
}
