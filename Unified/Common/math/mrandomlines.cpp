// Random lines, line pairs, scrambled equations and distractor lines.
//
// The makers draw small integer points and build the line through them, so
// every line has integer features a student can read off a graph. Each draw
// is made in a fixed order (a thread's seed fixes its lines), and each loop
// that repeats a draw until its condition holds stops at kRandomRedrawCap
// with the failure value its header names.

#include "mrandomlines.h"

#include "math/expressionshorthands.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

using expressionshorthands::negation;
using expressionshorthands::product;

namespace {

constexpr int kSlopeLimit = 5;
constexpr int kDistractorLimit = 5;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
// How often a scrambled equation is divided by each coefficient in turn.
constexpr int kDivideByCoefficientChance = 7;
// How often a distractor whose a is kept gets b and c negated.
constexpr int kNegateBAndCChance = 47;

MExpression coordinate(int n)
{
    return randomNumber(-n, n, kRandomInteger);
}

bool differ(const MExpression& u, const MExpression& v)
{
    return !u.isEquivalentTo(v);
}

// An integer point of the line pair maker.
struct IntPoint {
    int x = 0;
    int y = 0;
    bool operator==(const IntPoint& other) const { return x == other.x && y == other.y; }
    MOrderedPair toPair() const { return MOrderedPair(MExpression(x), MExpression(y)); }
};

MLinearEquation lineThrough(const IntPoint& p, const IntPoint& q)
{
    return MLinearEquation(p.toPair(), q.toPair());
}

// The angle of a line to the x-axis in whole degrees, truncated toward zero.
int lineAngle(const MLinearEquation& line)
{
    if (line.b() == 0)
        return 90;
    if (line.a() == 0)
        return 0;
    const double slope = -double(line.a()) / double(line.b());
    return int(std::atan(slope) * kDegreesPerRadian);
}

} // namespace

MExpression makeRandomSlope(int percent)
{
    MExpression slope;
    if (randomChance(percent)) {
        if (randomChance(chance::kHalf))
            slope = MExpression(kExpressionQuotient, MExpression(1), MExpression(0));
        else
            slope = MExpression(0);
    } else {
        const int w = randomInt(-kSlopeLimit, kSlopeLimit, true);
        const int u = randomInt(-kSlopeLimit, kSlopeLimit, true);
        slope = MExpression(kExpressionQuotient, MExpression(u), MExpression(w));
    }
    slope.simplify(kSimplifyStandard);
    return slope;
}

MLinearEquation makeRandomLineThroughPoints(MOrderedPair& p, MOrderedPair& q, int percent, bool onYAxis, int n)
{
    const bool special = randomChance(percent);
    if (onYAxis) {
        p.first() = MExpression(0);
        p.second() = coordinate(n);
    } else {
        p.first() = coordinate(n);
        p.second() = coordinate(n);
    }
    bool found = false;
    if (!special) {
        for (int attempt = 0; attempt < kRandomRedrawCap && !found; ++attempt) {
            q.first() = coordinate(n);
            q.second() = coordinate(n);
            found = differ(q.first(), p.first()) && differ(q.second(), p.second());
        }
    } else if (randomChance(chance::kHalf)) {
        // Vertical: a first point on the y-axis would fix the line at x = 0,
        // so it is drawn anew (and may still land there).
        if (onYAxis) {
            p.first() = coordinate(n);
            p.second() = coordinate(n);
        }
        q.first() = p.first();
        for (int attempt = 0; attempt < kRandomRedrawCap && !found; ++attempt) {
            q.second() = coordinate(n);
            found = differ(q.second(), p.second());
        }
    } else {
        q.second() = p.second();
        for (int attempt = 0; attempt < kRandomRedrawCap && !found; ++attempt) {
            q.first() = coordinate(n);
            found = differ(q.first(), p.first());
        }
    }
    if (!found)
        return MLinearEquation();
    return MLinearEquation(p, q);
}

MLinearEquation makeRandomLine(int percent, bool onYAxis, int n)
{
    MOrderedPair p;
    MOrderedPair q;
    return makeRandomLineThroughPoints(p, q, percent, onYAxis, n);
}

MLinearInequality makeRandomLinearInequality(int percent, bool onYAxis, int n)
{
    const MLinearEquation line = makeRandomLine(percent, onYAxis, n);
    return MLinearInequality(line, randomInequalitySign());
}

bool makeRandomLinePair(MLinearEquation& line1, MLinearEquation& line2, int& kind, MOrderedPair& solution,
                        int parallelPercent, int sameLinePercent, int specialPercent, bool onYAxis, int n,
                        int minimumAngle)
{
    kind = kLinePairNone;
    line1 = MLinearEquation();
    line2 = MLinearEquation();
    // No non-zero integer lies in [1 - n, n - 1].
    if (n < 2)
        return false;
    const int lo = 1 - n;
    const int hi = n - 1;
    auto number = [lo, hi]() { return randomInt(lo, hi, true); };

    IntPoint s;
    s.y = number();
    int sx = 0;
    randomNumber(lo, hi, kRandomInteger, onYAxis).getInteger(sx);
    s.x = sx;
    solution = s.toPair();
    const bool parallel = randomChance(parallelPercent);
    const bool same = randomChance(sameLinePercent);

    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        IntPoint a;
        IntPoint b;
        if (onYAxis) {
            a.y = number();
            b.y = number();
        } else {
            a.x = number();
            a.y = number();
            b.x = number();
            b.y = number();
        }
        if (a == b || a.y == s.y || b.y == s.y)
            continue;
        const bool special = randomChance(specialPercent);
        if (parallel) {
            const MLinearEquation first = lineThrough(a, s);
            // B on the first line would make the "parallel" lines one line.
            if (liesOn(first, b.x, b.y))
                continue;
            line1 = first;
            line2 = MLinearEquation(b.toPair(), first.slope());
            kind = kLinePairParallel;
            return true;
        }
        if (same) {
            line1 = lineThrough(a, s);
            line2 = line1;
            kind = kLinePairSameLine;
            return true;
        }
        if (special) {
            IntPoint& replaced = randomChance(chance::kHalf) ? a : b;
            if (randomChance(chance::kHalf))
                replaced = IntPoint{ s.x, s.y + 1 };
            else
                replaced = IntPoint{ s.x + 1, s.y };
        }
        const MLinearEquation first = lineThrough(a, s);
        const MLinearEquation second = lineThrough(b, s);
        // Lines through S that coincide have no single solution, whatever the
        // minimum angle asked for.
        if (angleBetweenLines(first, second) < minimumAngle || first.isSameLine(second))
            continue;
        line1 = first;
        line2 = second;
        kind = kLinePairOneSolution;
        return true;
    }
    return false;
}

int angleBetweenLines(const MLinearEquation& l1, const MLinearEquation& l2)
{
    const int d = std::abs(lineAngle(l1) - lineAngle(l2));
    return d > 90 ? 180 - d : d;
}

// ---- MLinearEquation: random operations --------------------------------------

MEquation MLinearEquation::toScrambledEquation() const
{
    MExpression terms[3] = { product(MExpression(m_a), MExpression("x")),
                             product(MExpression(m_b), MExpression("y")), negation(MExpression(m_c)) };
    if (randomChance(chance::kTwoInFive)) {
        for (MExpression& t : terms)
            t = negation(t);
    }
    // At most one division; each chance is drawn before its coefficient is
    // tested, and a zero coefficient passes the turn to the next.
    int divisor = 0;
    if (randomChance(kDivideByCoefficientChance) && m_a != 0)
        divisor = m_a;
    else if (randomChance(kDivideByCoefficientChance) && m_b != 0)
        divisor = m_b;
    else if (randomChance(kDivideByCoefficientChance) && m_c != 0)
        divisor = m_c;
    if (divisor != 0) {
        for (MExpression& t : terms)
            t.divideInPlace(MExpression(divisor));
    }
    if (randomChance(chance::kFifth)) {
        const MExpression k = randomNumber(2, 3, kRandomInteger);
        for (MExpression& t : terms)
            t.multiplyInPlace(k);
    }
    for (int k = 0; k < 3; ++k) {
        terms[k].simplify(kSimplifyStandard);
        if (k < 2)
            terms[k].extractFractionCoefficients(true);
    }
    const int i = randomInt(0, 2);
    if (i != 0)
        std::swap(terms[0], terms[i]);
    if (randomInt(1, 2) == 2)
        std::swap(terms[1], terms[2]);

    MExpression left(0);
    MExpression right(0);
    if (randomChance(chance::kHalf))
        right = negation(terms[0]);
    else
        left = terms[0];
    for (int k = 1; k < 3; ++k) {
        if (randomChance(chance::kHalf))
            right.subtractInPlace(terms[k]);
        else
            left.addInPlace(terms[k]);
    }
    left.simplify(kSimplifyWithDivision);
    right.simplify(kSimplifyWithDivision);
    left.extractFractionCoefficients(true);
    right.extractFractionCoefficients(true);
    return MEquation(left, right);
}

namespace {

// The changes a distractor may make to (A, B, C), applied in this order.
struct DistractorChanges {
    bool negA = false;
    bool negB = false;
    bool negC = false;
    bool cFromB = false;
    bool randomA = false;
    bool swapAB = false;
    bool swapAC = false;
    bool swapBC = false;

    bool any() const { return negA || negB || negC || cFromB || randomA || swapAB || swapAC || swapBC; }
};

int negated(int v)
{
    return v == INT_MIN ? v : -v;
}

MLinearEquation applyChanges(const DistractorChanges& on, int a, int b, int c)
{
    if (on.negA)
        a = negated(a);
    if (on.negB)
        b = negated(b);
    if (on.negC)
        c = negated(c);
    if (on.cFromB)
        c = int(qBound(qint64(INT_MIN), qint64(randomInt(-kDistractorLimit, kDistractorLimit)) * b, qint64(INT_MAX)));
    if (on.randomA)
        a = randomInt(-kDistractorLimit, kDistractorLimit, true);
    if (on.swapAB)
        std::swap(a, b);
    if (on.swapAC)
        std::swap(a, c);
    if (on.swapBC)
        std::swap(b, c);
    return MLinearEquation(a, b, c, 0);
}

} // namespace

MLinearEquation MLinearEquation::makeDistractor(int modeFlag) const
{
    DistractorChanges on;
    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        if (modeFlag != 0) {
            // Changes switched on stay on in later attempts.
            if (m_a == 0 || m_b == 0)
                on.swapAB = randomChance(chance::kHalf);
            if (randomChance(chance::kThreeInTen)) {
                on.randomA = true;
            } else if (randomChance(kNegateBAndCChance)) {
                on.negB = true;
                on.negC = true;
            } else if (randomChance(chance::kFourInFive)) {
                on.negA = true;
                on.negC = true;
                on.swapAC = true;
            }
        } else {
            on.swapAB = randomChance(chance::kFifth);
            on.negA = randomChance(chance::kHalf);
            on.negB = randomChance(chance::kHalf);
            on.negC = randomChance(chance::kHalf);
            on.swapAC = randomChance(chance::kTenth);
            on.swapBC = randomChance(chance::kTenth);
            on.cFromB = randomChance(chance::kThreeInTen);
            on.randomA = randomChance(chance::kThreeInTen);
        }
        if (!on.any())
            continue;
        MLinearEquation result = applyChanges(on, m_a, m_b, m_c);
        // A distractor that is the answer line in another form would be a
        // second right answer.
        if (result.isDegenerate() || result.isSameLine(*this))
            continue;
        result.reduce();
        return result;
    }
    // The cap: a line parallel to this one is wrong and still looks like it.
    if (isDegenerate())
        return MLinearEquation(1, 0, 0, 1);
    return MLinearEquation(m_a, m_b, m_c == INT_MAX ? m_c - 1 : m_c + 1, 1);
}
