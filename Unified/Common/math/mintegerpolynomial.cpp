// Exact factoring of integer polynomials in one variable. The root search is
// trial division by divisor lists (rational root theorem); quadratic factors
// are found from the values at -1, 0 and 1, whose divisors bound the values
// of any factor there. Every intermediate value is checked against the
// accepted range, with products formed wide, so a polynomial whose
// coefficients would overflow is refused rather than wrapped.

#include "mintegerpolynomial.h"

#include "foundation/cptrlist.h"
#include "math/mexpression.h"
#include "util/numerichelpers.h"

#include <QtDebug>

#include <algorithm>
#include <climits>
#include <numeric>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Wide = __int128;

struct DivisorStep
{
    qint64 recordSetter;
    int divisors;
};

// Highly composite numbers and their divisor counts.
const DivisorStep kEvenSteps[] = {
    { 2LL, 2 },
    { 4LL, 3 },
    { 6LL, 4 },
    { 12LL, 6 },
    { 24LL, 8 },
    { 36LL, 9 },
    { 48LL, 10 },
    { 60LL, 12 },
    { 120LL, 16 },
    { 180LL, 18 },
    { 240LL, 20 },
    { 360LL, 24 },
    { 720LL, 30 },
    { 840LL, 32 },
    { 1260LL, 36 },
    { 1680LL, 40 },
    { 2520LL, 48 },
    { 5040LL, 60 },
    { 7560LL, 64 },
    { 10080LL, 72 },
    { 15120LL, 80 },
    { 20160LL, 84 },
    { 25200LL, 90 },
    { 27720LL, 96 },
    { 45360LL, 100 },
    { 50400LL, 108 },
    { 55440LL, 120 },
    { 83160LL, 128 },
    { 110880LL, 144 },
    { 166320LL, 160 },
    { 221760LL, 168 },
    { 277200LL, 180 },
    { 332640LL, 192 },
    { 498960LL, 200 },
    { 554400LL, 216 },
    { 665280LL, 224 },
    { 720720LL, 240 },
    { 1081080LL, 256 },
    { 1441440LL, 288 },
    { 2162160LL, 320 },
    { 2882880LL, 336 },
    { 3603600LL, 360 },
    { 4324320LL, 384 },
    { 6486480LL, 400 },
    { 7207200LL, 432 },
    { 8648640LL, 448 },
    { 10810800LL, 480 },
    { 14414400LL, 504 },
    { 17297280LL, 512 },
    { 21621600LL, 576 },
    { 32432400LL, 600 },
    { 36756720LL, 640 },
    { 43243200LL, 672 },
    { 61261200LL, 720 },
    { 73513440LL, 768 },
    { 110270160LL, 800 },
    { 122522400LL, 864 },
    { 147026880LL, 896 },
    { 183783600LL, 960 },
    { 245044800LL, 1008 },
    { 294053760LL, 1024 },
    { 367567200LL, 1152 },
    { 551350800LL, 1200 },
    { 698377680LL, 1280 },
    { 735134400LL, 1344 },
    { 1102701600LL, 1440 },
    { 1396755360LL, 1536 },
    { 2095133040LL, 1600 },
    { 2205403200LL, 1680 },
    { 2327925600LL, 1728 },
    { 2793510720LL, 1792 },
    { 3491888400LL, 1920 }

};

// Odd numbers with more divisors than every smaller odd number.
const DivisorStep kOddSteps[] = {
    { 3LL, 2 },
    { 9LL, 3 },
    { 15LL, 4 },
    { 45LL, 6 },
    { 105LL, 8 },
    { 225LL, 9 },
    { 315LL, 12 },
    { 945LL, 16 },
    { 1575LL, 18 },
    { 2835LL, 20 },
    { 3465LL, 24 },
    { 10395LL, 32 },
    { 17325LL, 36 },
    { 31185LL, 40 },
    { 45045LL, 48 },
    { 121275LL, 54 },
    { 135135LL, 64 },
    { 225225LL, 72 },
    { 405405LL, 80 },
    { 675675LL, 96 },
    { 1576575LL, 108 },
    { 2027025LL, 120 },
    { 2297295LL, 128 },
    { 3828825LL, 144 },
    { 6891885LL, 160 },
    { 11486475LL, 192 },
    { 26801775LL, 216 },
    { 34459425LL, 240 },
    { 43648605LL, 256 },
    { 72747675LL, 288 },
    { 130945815LL, 320 },
    { 218243025LL, 384 },
    { 509233725LL, 432 },
    { 654729075LL, 480 },
    { 1003917915LL, 512 },
    { 1527701175LL, 576 },
    { 3011753745LL, 640 }
};

// Within the accepted coefficient range, -kLimit to kLimit.
bool isWithinCoefficientLimit(Wide v)
{
    // A value that passes fits an int, and so does its negation, so callers may narrow a Wide
    // result with int() straight after this test.
    return v >= -MIntegerPolynomial::kLimit && v <= MIntegerPolynomial::kLimit;
}

// Reports a quotient out of range after the divisibility test said it was in
// range; the caller gives up the division.
void reportQuotientOutOfRange()
{
    qWarning("Integer polynomial division: a quotient coefficient left the accepted range.");
}

// The positive divisors of m in increasing order (m > 0).
std::vector<qint64> positiveDivisors(qint64 m)
{
    // Each d up to the square root yields the pair d and m / d; the large partners arrive in
    // falling order and are appended reversed. For 12, low is 1, 2, 3 and high is 12, 6, 4, giving
    // 1, 2, 3, 4, 6, 12.
    std::vector<qint64> low;
    std::vector<qint64> high;
    low.reserve(size_t(MIntegerPolynomial::divisorCountBound(m)));
    for (qint64 d = 1; d * d <= m; ++d) {
        if (m % d == 0) {
            low.push_back(d);
            if (d != m / d)
                high.push_back(m / d);
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

// The positive divisors followed by their negatives, in the same order.
std::vector<qint64> signedDivisors(qint64 m)
{
    std::vector<qint64> list = positiveDivisors(m);
    const size_t n = list.size();
    for (size_t k = 0; k < n; ++k)
        list.push_back(-list[k]);
    return list;
}

} // namespace

// ---- construction ----------------------------------------------------------

MIntegerPolynomial::MIntegerPolynomial() : m_coefficients(nullptr), m_size(0), m_degree(-1) {}

// Drops the old buffer first, so a failed allocation or a count of zero or less leaves the object
// invalid. On success the coefficients are zero and the degree is provisionally count - 1,
// although the top coefficient is still zero; the fixed-length constructors correct it with
// setDegreeFromTop.
void MIntegerPolynomial::allocate(int count)
{
    std::free(m_coefficients);
    m_coefficients = nullptr;
    m_size = 0;
    m_degree = -1;
    if (count <= 0)
        return;
    m_coefficients = static_cast<int*>(std::calloc(size_t(count), sizeof(int)));
    if (!m_coefficients)
        return;
    m_size = count;
    m_degree = count - 1;
}

MIntegerPolynomial::MIntegerPolynomial(int count) : MIntegerPolynomial()
{
    allocate(count);
}

void MIntegerPolynomial::setDegreeFromTop()
{
    // The degree of the highest nonzero coefficient above the constant; 0
    // when they are all zero.
    m_degree = 0;
    for (int k = m_size - 1; k >= 1; --k) {
        if (m_coefficients[k] != 0) {
            m_degree = k;
            return;
        }
    }
}

// Arguments run from the highest power down while storage runs from the constant up: (2, -3) is 2x
// - 3, stored as -3, 2.
MIntegerPolynomial::MIntegerPolynomial(int a, int b) : MIntegerPolynomial()
{
    allocate(2);
    m_coefficients[1] = a;
    m_coefficients[0] = b;
    setDegreeFromTop();
}

MIntegerPolynomial::MIntegerPolynomial(int a, int b, int c) : MIntegerPolynomial()
{
    allocate(3);
    m_coefficients[2] = a;
    m_coefficients[1] = b;
    m_coefficients[0] = c;
    setDegreeFromTop();
}

MIntegerPolynomial::MIntegerPolynomial(int a, int b, int c, int d) : MIntegerPolynomial()
{
    allocate(4);
    m_coefficients[3] = a;
    m_coefficients[2] = b;
    m_coefficients[1] = c;
    m_coefficients[0] = d;
    setDegreeFromTop();
}

// The object starts out invalid, so an early return simply refuses the expression. The terms are
// checked and the highest degree found before anything is allocated; a second pass fills the
// slots.
MIntegerPolynomial::MIntegerPolynomial(const MExpression& expression, int minimumTerms)
    : MIntegerPolynomial()
{
    std::vector<const MTerm*> terms;
    if (expression.kind() == kExpressionTerm) {
        if (minimumTerms > 1)
            return;
        terms.push_back(&expression.term());
    } else if (expression.kind() == kExpressionSum) {
        if (expression.childCount() < minimumTerms)
            return;
        for (int k = 0; k < expression.childCount(); ++k) {
            if (expression.child(k).kind() != kExpressionTerm)
                return;
            terms.push_back(&expression.child(k).term());
        }
    } else {
        return;
    }
    if (expression.countVariables(false, false) > 1)
        return;
    int degree = 0;
    std::vector<int> values;
    for (const MTerm* t : terms) {
        MNumber c = t->getCoefficient();
        int value = 0;
        if (!c.getExactInteger(value))
            return;
        const int d = t->getDegree(false);
        // A negative exponent has no place in a polynomial.
        if (d < 0)
            return;
        degree = qMax(degree, d);
        values.push_back(value);
    }
    // Degrees beyond this would not be factored anyway and only cost memory.
    constexpr int kMaxDegree = 4096;
    if (degree > kMaxDegree)
        return;
    allocate(degree + 1);
    if (!m_coefficients)
        return;
    // Terms of equal degree are summed, not overwritten: 3x + 4x puts 7 in slot 1. A sum out of
    // range discards the whole polynomial through allocate(0).
    for (size_t k = 0; k < terms.size(); ++k) {
        const int d = terms[k]->getDegree(false);
        const Wide sum = Wide(m_coefficients[d]) + values[k];
        if (!isWithinCoefficientLimit(sum)) {
            allocate(0);
            return;
        }
        m_coefficients[d] = int(sum);
    }
}

MIntegerPolynomial::MIntegerPolynomial(const MIntegerPolynomial& other) : MIntegerPolynomial()
{
    *this = other;
}

// allocate frees this object's own buffer, hence the early return for self-assignment. The degree
// is copied and not derived, because negate can leave an invalid object that still has a size.
MIntegerPolynomial& MIntegerPolynomial::operator=(const MIntegerPolynomial& other)
{
    if (this == &other)
        return *this;
    allocate(other.m_size);
    if (m_coefficients && other.m_size)
        std::memcpy(m_coefficients, other.m_coefficients, sizeof(int) * size_t(other.m_size));
    m_degree = m_coefficients ? other.m_degree : -1;
    return *this;
}

MIntegerPolynomial::~MIntegerPolynomial()
{
    std::free(m_coefficients);
}

// ---- queries ---------------------------------------------------------------

int MIntegerPolynomial::coefficient(int k) const
{
    if (!isValid() || unsigned(k) > unsigned(m_degree))
        return 0;
    return m_coefficients[k];
}

// Writes outside the allocated size are ignored. The degree is not recomputed, so a value stored
// above it stays invisible to coefficient() and to the arithmetic.
void MIntegerPolynomial::setCoefficient(int k, int value)
{
    if (m_coefficients && k >= 0 && k < m_size)
        m_coefficients[k] = value;
}

int MIntegerPolynomial::countNonzeroCoefficients() const
{
    int n = 0;
    for (int k = 0; k <= m_degree; ++k)
        n += m_coefficients[k] != 0 ? 1 : 0;
    return n;
}

void MIntegerPolynomial::negate()
{
    // The most negative int has no negation; such a polynomial becomes invalid.
    for (int k = 0; k <= m_degree; ++k) {
        if (m_coefficients[k] == INT_MIN) {
            m_degree = -1;
            return;
        }
    }
    for (int k = 0; k <= m_degree; ++k)
        m_coefficients[k] = -m_coefficients[k];
}

bool MIntegerPolynomial::isLeadingNegative() const
{
    return isValid() && m_coefficients[m_degree] < 0;
}

bool MIntegerPolynomial::isConstantNegative() const
{
    return isValid() && m_coefficients[0] < 0;
}

// The bound is exclusive on both sides: 10 admits -9 to 9. An invalid polynomial passes because
// the loop does not run.
bool MIntegerPolynomial::allCoefficientsWithin(int bound) const
{
    for (int k = 0; k <= m_degree; ++k) {
        if (!(m_coefficients[k] > -qint64(bound) && m_coefficients[k] < bound))
            return false;
    }
    return true;
}

// ---- evaluation and division -------------------------------------------------

bool MIntegerPolynomial::evaluate(int x, int& out) const
{
    if (!isValid())
        return false;
    // Horner's scheme: 2x^2 - 3x + 1 at x = 2 runs 2, then 2 * 2 - 3 = 1, then 1 * 2 + 1 = 3. The
    // partial values are tested too, so a large one causes refusal even if the final value would
    // fit; out is then untouched.
    Wide acc = m_coefficients[m_degree];
    for (int k = m_degree - 1; k >= 0; --k) {
        acc = acc * x + m_coefficients[k];
        if (!isWithinCoefficientLimit(acc))
            return false;
    }
    out = int(acc);
    return true;
}

// Divides by x^places by dropping the lowest coefficients, which the callers have used up or know
// to be zero. places must not exceed the degree. m_size stays, so the buffer may be longer than
// the degree needs.
void MIntegerPolynomial::shiftDown(int places)
{
    for (int k = 0; k + places <= m_degree; ++k)
        m_coefficients[k] = m_coefficients[k + places];
    for (int k = qMax(0, m_degree - places + 1); k <= m_degree; ++k)
        m_coefficients[k] = 0;
    m_degree -= places;
}

// Divides by x - r in place when r is a root and returns that divisor, owned by the caller;
// otherwise returns null with the polynomial unchanged. For x^2 - 5x + 6 and r = 2 the slots
// become 0, -3, 1, which shift down to x - 3.
MIntegerPolynomial* MIntegerPolynomial::divideByRoot(int r)
{
    if (!isValid() || m_degree == 0 || r == INT_MIN)
        return nullptr;
    int value = 0;
    if (!evaluate(r, value) || value != 0)
        return nullptr;
    // These sums are the partial values that evaluate has just found in range, so the narrowing
    // loses nothing. The loop runs downwards because each step needs the finished coefficient
    // above it.
    for (int k = m_degree; k >= 1; --k)
        m_coefficients[k - 1] = int(Wide(m_coefficients[k]) * r + m_coefficients[k - 1]);
    // The constant now holds the remainder 0; the quotient sits above it.
    shiftDown(1);
    return new MIntegerPolynomial(1, -r);
}

// Tests the divisor ax - b, with the minus sign. For 2x^2 - x - 3 by 2x - 3 (a = 2, b = 3): q = 1,
// then t = 3 - 1 = 2 gives q = 1, then t = 3 - 3 = 0 gives q = 0. That last q stands for the
// remainder and must be zero.
bool MIntegerPolynomial::isDivisibleBy(int a, int b) const
{
    if (!isValid() || a == 0)
        return false;
    if (m_coefficients[m_degree] % a != 0)
        return false;
    Wide q = m_coefficients[m_degree] / a;
    for (int k = m_degree; k >= 1; --k) {
        const Wide t = Wide(b) * q + m_coefficients[k - 1];
        if (t % a != 0)
            return false;
        q = t / a;
        if (!isWithinCoefficientLimit(q))
            return false;
    }
    return q == 0;
}

// Divides by ax - b in place and returns that divisor, owned by the caller. isDivisibleBy runs the
// same recurrence beforehand, so coefficients are overwritten only when the division is exact.
MIntegerPolynomial* MIntegerPolynomial::divideBy(int a, int b)
{
    if (a == 1)
        return divideByRoot(b);
    if (a == 0 || !isValid() || m_degree == 0 || b == INT_MIN || !isDivisibleBy(a, b))
        return nullptr;
    Wide v = m_coefficients[m_degree];
    for (int k = m_degree; k >= 1; --k) {
        const Wide u = v / a;
        if (!isWithinCoefficientLimit(u)) {
            reportQuotientOutOfRange();
            return nullptr;
        }
        v = Wide(b) * u + m_coefficients[k - 1];
        m_coefficients[k] = int(u);
    }
    shiftDown(1);
    return new MIntegerPolynomial(a, -b);
}

// Long division by ax^2 + bx + c that keeps just the two leading coefficients of the running
// remainder. For x^4 + 4 by x^2 + 2x + 2 the quotients are 1, -2, 2 and both remainders end at 0.
// With a = 0 the divisor is bx + c, passed on as bx - (-c), so c must be negatable.
bool MIntegerPolynomial::isDivisibleByQuadratic(int a, int b, int c) const
{
    if (!isValid() || m_degree < 2)
        return false;
    if (a == 0)
        return c != INT_MIN && isDivisibleBy(b, -c);
    Wide top = m_coefficients[m_degree];
    Wide next = m_coefficients[m_degree - 1];
    for (int t = m_degree; t >= 2; --t) {
        if (top % a != 0)
            return false;
        const Wide q = top / a;
        if (!isWithinCoefficientLimit(q))
            return false;
        top = next - Wide(b) * q;
        next = Wide(m_coefficients[t - 2]) - Wide(c) * q;
    }
    return top == 0 && next == 0;
}

MIntegerPolynomial* MIntegerPolynomial::divideByQuadratic(int a, int b, int c)
{
    if (a == 0)
        return c == INT_MIN ? nullptr : divideBy(b, -c);
    if (!isValid() || m_degree < 2 || !isDivisibleByQuadratic(a, b, c))
        return nullptr;
    Wide top = m_coefficients[m_degree];
    Wide next = m_coefficients[m_degree - 1];
    for (int t = m_degree; t >= 2; --t) {
        const Wide q = top / a;
        if (!isWithinCoefficientLimit(q)) {
            reportQuotientOutOfRange();
            return nullptr;
        }
        top = next - Wide(b) * q;
        next = Wide(m_coefficients[t - 2]) - Wide(c) * q;
        // The quotient lands in slots 2 and up; the bottom two still hold old coefficients, which
        // shiftDown(2) drops.
        m_coefficients[t] = int(q);
    }
    shiftDown(2);
    return new MIntegerPolynomial(a, b, c);
}

// ---- factoring ---------------------------------------------------------------

bool MIntegerPolynomial::extractCommonFactor(CPtrList& list)
{
    if (!isValid() || m_degree == 0)
        return false;
    // With a constant of 1 or -1, neither a number above 1 nor a power of x can divide the
    // polynomial.
    if (m_coefficients[0] == 1 || m_coefficients[0] == -1)
        return false;
    qint64 g = std::abs(m_coefficients[m_degree]);
    for (int k = m_degree; k >= 0 && g > 1; --k) {
        if (m_coefficients[k] != 0)
            g = std::gcd(g, std::abs(m_coefficients[k]));
    }
    // 2^31 itself (every coefficient the most negative int) cannot be a factor.
    if (g <= 0 || g > INT_MAX || countNonzeroCoefficients() <= 1)
        return false;
    // j counts the zero coefficients at the bottom, which is the power of x to take out. For 6x^3
    // + 4x^2, g = 2 and j = 2: the factor is 2x^2 and 3x + 2 remains. g is positive, so a negative
    // leading sign stays with the polynomial.
    int j = 0;
    while (j < m_degree && m_coefficients[j] == 0)
        ++j;
    if (g == 1 && j == 0)
        return false;
    auto* factor = new MIntegerPolynomial(j + 1);
    factor->m_coefficients[j] = int(g);
    list.addTail(factor);
    shiftDown(j);
    for (int k = 0; k <= m_degree; ++k)
        m_coefficients[k] = int(m_coefficients[k] / g);
    return true;
}

bool MIntegerPolynomial::findLinearFactors(CPtrList& list)
{
    if (!isValid() || m_degree < 2)
        return true;
    if (m_degree == 2) {
        // A negative discriminant means no real root, as for x^2 + x + 1 with 1 - 4 = -3. This is
        // the only case that returns false.
        const Wide disc = Wide(m_coefficients[1]) * m_coefficients[1]
            - Wide(4) * m_coefficients[2] * m_coefficients[0];
        if (disc < 0)
            return false;
    }
    const qint64 leading = std::abs(m_coefficients[m_degree]);
    const qint64 constant = std::abs(m_coefficients[0]);
    // Divisor lists of 0 do not exist: a zero constant (a root at 0) is the
    // common factor's business, and a most negative int has no negation.
    if (leading == 0 || constant == 0 || leading > INT_MAX || constant > INT_MAX)
        return true;
    // The lists are built once and stay usable while factors are divided out, because the leading
    // coefficient and constant of a quotient divide the original ones.
    const std::vector<qint64> ps = positiveDivisors(leading);
    const std::vector<qint64> qs = positiveDivisors(constant);
    // A quadratic with only positive coefficients is positive for x > 0, so positive roots need
    // not be tried.
    const bool allPositive = m_degree == 2 && m_coefficients[0] > 0 && m_coefficients[1] > 0
        && m_coefficients[2] > 0;
    for (int sign : { 1, -1 }) {
        if (sign == 1 && allPositive)
            continue;
        // The candidate is px - q or px + q. p rises from 1, so a root 2 is tried as x - 2 before
        // 2x - 4.
        for (qint64 p : ps) {
            for (auto q = qs.rbegin(); q != qs.rend(); ++q) {
                // Repeating the same candidate collects multiple roots. At degree 1 the search
                // stops and the last linear factor stays in this object, not in the list: x^2 - 5x
                // + 6 lists x - 3 and keeps x - 2.
                while (MIntegerPolynomial* f = divideBy(int(p), int(sign * *q))) {
                    list.addTail(f);
                    if (m_degree < 2)
                        return true;
                }
            }
        }
    }
    return true;
}

bool MIntegerPolynomial::findQuadraticFactors(CPtrList& list, bool allowLinearTerm)
{
    if (!isValid() || m_degree < 3)
        return true;
    int atMinusOne = 0;
    int atOne = 0;
    if (!evaluate(-1, atMinusOne) || !evaluate(1, atOne))
        return false;
    // The search needs the divisors of P(-1), P(0) and P(1); a zero among
    // them means a linear factor that the root search has left, so there is
    // nothing to search here.
    if (atMinusOne == 0 || atOne == 0 || m_coefficients[0] == 0)
        return true;
    // A factor alpha x^2 + beta x + gamma has the values w at -1, gamma at 0 and v at 1, each
    // dividing the polynomial's value there. w is kept positive because a factor and its negative
    // are equivalent, so a factor can come out with a negative leading coefficient.
    const std::vector<qint64> ws = positiveDivisors(std::abs(atMinusOne));
    const std::vector<qint64> gs = signedDivisors(std::abs(m_coefficients[0]));
    const std::vector<qint64> vs = signedDivisors(std::abs(atOne));
    for (qint64 w : ws) {
        for (qint64 gamma : gs) {
            for (qint64 v : vs) {
                // Follows from v = alpha + beta + gamma and w = alpha - beta + gamma. For x^4 + 4,
                // w = 1, gamma = 2 and v = 5 give twoAlpha = 2 and twoBeta = 4, the factor x^2 +
                // 2x + 2.
                const qint64 twoAlpha = v + w - 2 * gamma;
                const qint64 twoBeta = v - w;
                // A zero alpha would be a linear factor, and odd values would mean fractional
                // coefficients.
                if (twoAlpha == 0 || twoAlpha % 2 != 0 || twoBeta % 2 != 0)
                    continue;
                const qint64 alpha = twoAlpha / 2;
                const qint64 beta = twoBeta / 2;
                if (m_coefficients[m_degree] % alpha != 0 || (!allowLinearTerm && beta != 0))
                    continue;
                if (!isWithinCoefficientLimit(alpha) || !isWithinCoefficientLimit(beta) || !isWithinCoefficientLimit(gamma))
                    continue;
                while (MIntegerPolynomial* f = divideByQuadratic(int(alpha), int(beta), int(gamma))) {
                    list.addTail(f);
                    if (m_degree < 3)
                        return true;
                }
            }
        }
    }
    return true;
}

bool MIntegerPolynomial::factorAsQuadraticInPower(CPtrList& list, int bound, bool allowLinearTerm)
{
    if (!isValid())
        return false;
    const int n = m_degree;
    if (n < 4 || n % 2 != 0)
        return false;
    // Only the constant, middle and leading coefficients may be nonzero; the polynomial is then
    // Q(y) with y = x^half. x^4 - 5x^2 + 4 becomes y^2 - 5y + 4, whose factors y - 4 and y - 1
    // turn into x^2 - 4 and x^2 - 1 and split again.
    const int half = n / 2;
    for (int k = 1; k < n; ++k) {
        if (k != half && m_coefficients[k] != 0)
            return false;
    }
    MIntegerPolynomial q(m_coefficients[n], m_coefficients[half], m_coefficients[0]);
    CPtrList pieces;
    q.extractCommonFactor(pieces);
    if (q.m_degree >= 2 && (bound <= 0 || q.allCoefficientsWithin(bound))) {
        if (!q.factorAsQuadraticInPower(pieces, bound, allowLinearTerm)) {
            q.findLinearFactors(pieces);
            q.findQuadraticFactors(pieces, allowLinearTerm);
        }
    }
    // Finding nothing in Q does not settle the polynomial itself: y^2 + 4 yields no factor here,
    // yet x^4 + 4 has two. Returning false with this object unchanged lets the caller search it
    // directly.
    if (pieces.isEmpty())
        return false;
    // Every factor f(y) found, and what remains of Q, becomes f(x^(n/2)) and
    // is factored further. Taking all of them (not only a first linear one)
    // keeps a constant factor or a second factor from being lost.
    pieces.addTail(new MIntegerPolynomial(q));
    for (POSITION pos = pieces.getHeadPosition(); pos;) {
        auto* f = static_cast<MIntegerPolynomial*>(pieces.getNext(pos));
        auto* g = new MIntegerPolynomial(f->m_degree * half + 1);
        for (int i = 0; i <= f->m_degree; ++i)
            g->m_coefficients[i * half] = f->m_coefficients[i];
        delete f;
        g->extractCommonFactor(list);
        if (g->m_degree > 1 && (bound < 1 || g->allCoefficientsWithin(bound))) {
            if (!g->factorAsQuadraticInPower(list, bound, allowLinearTerm)) {
                g->findLinearFactors(list);
                g->findQuadraticFactors(list, allowLinearTerm);
            }
        }
        // A constant 1 left over is no factor; any other constant still is.
        if (g->m_degree == 0 && g->m_coefficients[0] == 1)
            delete g;
        else
            list.addTail(g);
    }
    pieces.removeAll();
    // The factors have moved into the list, so this object becomes the constant 1 and list times
    // object is still the original polynomial.
    allocate(1);
    m_coefficients[0] = 1;
    m_degree = 0;
    return true;
}

// The list entries times what stays in this object equal the original polynomial, so the caller
// has to take the remainder from here: 2x^3 - 2x lists 2x and x - 1 and keeps x + 1. A bound of
// zero or less means no bound; otherwise a coefficient that reaches it limits the work to the
// common factor.
bool MIntegerPolynomial::factor(CPtrList& list, int bound, bool allowLinearTerm)
{
    // The common factor goes first because the root search gives up on a zero constant; roots go
    // before quadratics because a zero at 1 or -1 ends the quadratic search.
    extractCommonFactor(list);
    if (m_degree > 1 && (bound <= 0 || allCoefficientsWithin(bound))) {
        if (!factorAsQuadraticInPower(list, bound, allowLinearTerm)) {
            findLinearFactors(list);
            findQuadraticFactors(list, allowLinearTerm);
        }
    }
    return true;
}

// An upper bound for the number of divisors, taken from the table that matches the parity of n,
// ignoring its sign. For 100 the last even row not above it is 60, so the bound is 12, while 100
// itself has 9.
int MIntegerPolynomial::divisorCountBound(qint64 n)
{
    const qint64 m = n < 0 ? -n : n;
    if (m == 0)
        return 1;
    const bool odd = (m % 2) != 0;
    const DivisorStep* steps = odd ? kOddSteps : kEvenSteps;
    const int count = odd ? int(sizeof kOddSteps / sizeof kOddSteps[0])
                          : int(sizeof kEvenSteps / sizeof kEvenSteps[0]);
    if (m > steps[count - 1].recordSetter) {
        if (odd)
            return m <= 4583103524LL ? 640 : 720;
        return m <= 4655851199LL ? 1920 : 2016;
    }
    int bound = 1;
    for (int k = 0; k < count && steps[k].recordSetter <= m; ++k)
        bound = steps[k].divisors;
    return bound;
}
