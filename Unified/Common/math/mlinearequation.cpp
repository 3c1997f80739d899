// Lines as integer coefficients: building them from slopes, points and
// intercepts (the coefficients go through the simplifier and are scaled to
// integers), reducing them, and writing them as equations and inequalities.

#include "mlinearequation.h"

#include "math/expressionshorthands.h"
#include "math/mgraphservices.h"
#include "math/morderedpair.h"
#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <climits>

M_IMPLEMENT_SERIAL(MLinearEquation, CObject, 1)
M_IMPLEMENT_SERIAL(MLinearInequality, MLinearEquation, 1)

using expressionshorthands::difference;
using expressionshorthands::negation;
using expressionshorthands::product;
using expressionshorthands::simplified;

namespace {

constexpr int kLineVersion = 1;
constexpr int kLinearInequalityVersion = 1;

// x and y as the expression reader reads them.
MExpression parsedX()
{
    return MExpression("x");
}

MExpression parsedY()
{
    return MExpression("y");
}

// The coefficient may only be a number: no variable (e counts as one, pi
// does not), no imaginary part and no root.
bool isPlainNumberCoefficient(const MExpression& e)
{
    return e.countVariables(false, true) == 0 && e.hasNoSpecialConstantsOrRadicals(1);
}

// a x + b y without simplification.
MExpression linearSide(int a, int b)
{
    return MExpression(kExpressionSum, product(MExpression(a), parsedX()), product(MExpression(b), parsedY()));
}

// The line's part of the archive record, read aside so that a failed read
// leaves the object as it was.
struct LineFields {
    qint32 a = 0;
    qint32 b = 0;
    qint32 c = 0;
};

// Any version up to the current one is read with the same layout of three integers. A higher one
// is refused before the first coefficient is read.
LineFields readLineFields(CArchive& ar)
{
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kLineVersion)
        throwLoadingFutureVersion();
    LineFields f;
    ar.readInt32(f.a).readInt32(f.b).readInt32(f.c);
    return f;
}

bool isStoredRelation(int code)
{
    return code == kRelationLess || code == kRelationGreater || code == kRelationLessOrEqual
        || code == kRelationGreaterOrEqual;
}

} // namespace

// The relation that holds once both sides are multiplied or divided by a negative number: 2 < 3
// becomes -2 > -3, so less turns into greater, and strictness is kept. A code outside the four
// inequalities yields kRelationInvalid.
int mirrorRelationCode(int code)
{
    switch (code) {
    case kRelationLess:
        return kRelationGreater;
    case kRelationGreater:
        return kRelationLess;
    case kRelationLessOrEqual:
        return kRelationGreaterOrEqual;
    case kRelationGreaterOrEqual:
        return kRelationLessOrEqual;
    default:
        return kRelationInvalid;
    }
}

bool liesOn(const MLinearEquation& line, int x, int y)
{
    // The operands are widened before multiplying because the product of two ints can exceed int:
    // 100000 * 100000 already does.
    return qint64(line.a()) * x + qint64(line.b()) * y == qint64(line.c());
}

// ---- MLinearEquation: construction ---------------------------------------

MLinearEquation::MLinearEquation() : m_a(0), m_b(0), m_c(0) {}

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject(), m_a(other.m_a), m_b(other.m_b), m_c(other.m_c)
{
}

MLinearEquation& MLinearEquation::operator=(const MLinearEquation& other)
{
    assign(other);
    return *this;
}

MLinearEquation::MLinearEquation(int a, int b, int c, int reduceNow) : m_a(a), m_b(b), m_c(c)
{
    // With reduceNow zero the coefficients stay exactly as passed, so 2, 4, 6 is kept; otherwise
    // it becomes 1, 2, 3. An unreduced line may therefore have a negative a.
    if (reduceNow != 0)
        reduce();
}

MLinearEquation::MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c)
    : MLinearEquation()
{
    // If a coefficient is refused, the line stays at the 0, 0, 0 set by the delegated constructor.
    setFromCoefficients(a, b, c);
}

// y = m x + k is stored as -m x + y = k. Slope 2/3 with intercept 1 gives -2/3, 1, 1, scaled by 3
// to -2, 3, 3 and stored after the sign change as 2, -3, -3. An invalid slope gives the vertical
// line x = 0, and the intercept is not used.
MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& yIntercept) : MLinearEquation()
{
    const MExpression m = simplified(slope);
    if (m.isValid())
        setFromCoefficients(negation(m), MExpression(1), yIntercept);
    else
        setFromCoefficients(MExpression(1), MExpression(0), MExpression(0));
}

// The constant is y0 - m x0, so that the point satisfies the equation: (1, 5) with slope 2 gives
// -2, 1, 3, stored as 2, -1, -3. An invalid slope means the vertical line x = x0.
MLinearEquation::MLinearEquation(const MOrderedPair& point, const MExpression& slope) : MLinearEquation()
{
    const MExpression m = simplified(slope);
    if (m.isValid())
        setFromCoefficients(negation(m), MExpression(1),
                            difference(point.second(), product(m, point.first())));
    else
        setFromCoefficients(MExpression(1), MExpression(0), point.first());
}

// The slope is rise over run. For (1, 2) and (3, 6) it is 4/2 = 2, which leads to 2, -1, 0. When
// the quotient has no valid value, as with a run of zero, the line is the vertical one through p.
MLinearEquation::MLinearEquation(const MOrderedPair& p, const MOrderedPair& q) : MLinearEquation()
{
    const MExpression rise = difference(q.second(), p.second());
    const MExpression run = difference(q.first(), p.first());
    const MExpression m = simplified(MExpression(kExpressionQuotient, rise, run));
    if (m.isValid())
        setFromCoefficients(negation(m), MExpression(1), difference(p.second(), product(m, p.first())));
    else
        setFromCoefficients(MExpression(1), MExpression(0), p.first());
}

MLinearEquation::~MLinearEquation() = default;

void MLinearEquation::assign(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
}

void MLinearEquation::coefficients(int& a, int& b, int& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

// Clears the fractions and stores integer coefficients, or returns false and leaves the line
// unchanged. For 1/2, 1/2, 1 the scale is 2 * 2 = 4, giving 2, 2, 4, which reduce turns into 1, 1,
// 2.
bool MLinearEquation::setFromCoefficients(const MExpression& a, const MExpression& b, const MExpression& c)
{
    MExpression parts[3] = { a, b, c };
    // The check runs on the coefficients as given, before any simplification, and all three must
    // pass before work starts.
    for (const MExpression& e : parts) {
        if (!isPlainNumberCoefficient(e))
            return false;
    }
    for (MExpression& e : parts)
        e.simplify(kSimplifyStandard);
    // The product of the denominators, not their least common multiple:
    // reduce removes the surplus.
    MExpression scale(1);
    for (const MExpression& e : parts) {
        // Only a coefficient that is itself a quotient after simplification contributes a
        // denominator; whether scaling really gave an integer is decided by getInteger below.
        if (e.kind() == kExpressionQuotient && e.childCount() == 2)
            scale.multiplyInPlace(e.child(1));
    }
    scale.simplify(kSimplifyStandard);
    int values[3] = { 0, 0, 0 };
    for (int k = 0; k < 3; ++k) {
        // All three are multiplied by the same scale, so the equation still describes the same
        // line.
        parts[k].multiplyInPlace(scale);
        parts[k].simplify(kSimplifyStandard);
        if (!parts[k].getInteger(values[k]))
            return false;
    }
    // The members are written only now, when all three conversions have succeeded.
    m_a = values[0];
    m_b = values[1];
    m_c = values[2];
    reduce();
    return true;
}

void MLinearEquation::reduce()
{
    // Zero coefficients are left out of the divisor, so 4, 0, 6 is divided by gcd(4, 6) = 2.
    int d = 1;
    if (m_a == 0 && m_c == 0)
        d = m_b;
    else if (m_b == 0 && m_c == 0)
        d = m_a;
    else if (m_a == 0)
        d = gcd(m_b, m_c);
    else if (m_b == 0)
        d = gcd(m_a, m_c);
    else if (m_c == 0)
        d = gcd(m_a, m_b);
    else
        d = gcd(m_a, gcd(m_b, m_c));
    // For the all-zero line d is 0, and this test also keeps it from being used as a divisor.
    if (d > 1) {
        m_a /= d;
        m_b /= d;
        m_c /= d;
    }
    // INT_MIN has no positive counterpart; such a line keeps its signs.
    if (m_a < 0 && m_a != INT_MIN && m_b != INT_MIN && m_c != INT_MIN) {
        // All three signs change together, which keeps the same line: -1, 2, 3 becomes 1, -2, -3.
        // When a is zero, the sign of b stays as it is.
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
}

// ---- MLinearEquation: queries ---------------------------------------------

bool MLinearEquation::isEqual(const MLinearEquation& other) const
{
    // This compares stored coefficients, not lines: 1, 2, 3 and an unreduced 2, 4, 6 differ here,
    // while isSameLine accepts them.
    if (m_a != other.m_a || m_b != other.m_b)
        return false;
    return m_c == other.m_c || (m_a == 0 && m_b == 0);
}

bool MLinearEquation::isSameLine(const MLinearEquation& other) const
{
    // An all-zero line would pass the cross products below against any other line, so degenerate
    // ones are ruled out first.
    if (isDegenerate() || other.isDegenerate())
        return false;
    const qint64 a1 = m_a, b1 = m_b, c1 = m_c;
    const qint64 a2 = other.m_a, b2 = other.m_b, c2 = other.m_c;
    // The triples must be proportional: for 1, 2, 3 and 2, 4, 6 the pairs are 4 = 4, 6 = 6 and 12
    // = 12. All three tests are needed: for 0, 1, 2 and 0, 1, 3 only the last one fails.
    return a1 * b2 == a2 * b1 && a1 * c2 == a2 * c1 && b1 * c2 == b2 * c1;
}

// Solving for y gives the slope -a/b: 2, -3, -3 has slope 2/3. With b zero the quotient has no
// value, and callers test isValid to recognise a vertical line.
MExpression MLinearEquation::slope() const
{
    return simplified(MExpression(kExpressionQuotient, negation(MExpression(m_a)), MExpression(m_b)));
}

MExpression MLinearEquation::yIntercept() const
{
    return simplified(MExpression(kExpressionQuotient, MExpression(m_c), MExpression(m_b)));
}

// ---- MLinearEquation: equations ---------------------------------------------

MEquation MLinearEquation::toStandardEquation() const
{
    return MEquation(simplified(linearSide(m_a, m_b)), MExpression(m_c));
}

// Writes y = m x + k, leaving out a zero term. The replacement, if given, stands wherever x would,
// including the left side of a vertical line; null means plain x.
MEquation MLinearEquation::toSlopeInterceptEquation(const MExpression* replacement) const
{
    const MExpression x = replacement ? *replacement : parsedX();
    const MExpression m = slope();
    // Without a slope the equation a x = c is solved for x instead.
    if (!m.isValid())
        return MEquation(x, simplified(MExpression(kExpressionQuotient, MExpression(m_c), MExpression(m_a))));
    const MExpression k = yIntercept();
    if (m.isEquivalentTo(kExpressionZero))
        return MEquation(parsedY(), k);
    if (k.isEquivalentTo(kExpressionZero))
        return MEquation(parsedY(), product(m, x));
    return MEquation(parsedY(), MExpression(kExpressionSum, product(m, x), k));
}

MGeometryGraph* MLinearEquation::makeGraph(double height, double width, int colour, int xMin, int xMax, int yMin,
                                           int yMax, const MAxesOptions& axes, const CString& name) const
{
    return graphServices().makeLinePlane(*this, height, width, colour, xMin, xMax, yMin, yMax, axes, name);
}

// Writes y - y0 = m (x - x0) from the line's slope and the given point; the constant c plays no
// part. For 2, -1, -3 and (1, 5) this is y - 5 = 2 (x - 1). A vertical line becomes 0 = x - x0.
MEquation MLinearEquation::toPointSlopeEquation(const MOrderedPair& point) const
{
    const MExpression m = slope();
    MExpression yPart = difference(parsedY(), point.second());
    MExpression xPart = difference(parsedX(), point.first());
    // The divided form keeps the written form of y - y0 and x - x0.
    if (!m.isValid()) {
        xPart.simplify(kSimplifyWithDivision);
        return MEquation(MExpression(0), xPart);
    }
    yPart.simplify(kSimplifyWithDivision);
    if (m.isEquivalentTo(kExpressionZero))
        return MEquation(yPart, MExpression(0));
    xPart.simplify(kSimplifyWithDivision);
    // A slope of one is not written as a factor.
    if (m.isEquivalentTo(kExpressionOne))
        return MEquation(yPart, xPart);
    return MEquation(yPart, product(m, xPart));
}

// ---- MLinearEquation: archive ---------------------------------------------

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        writeLineFields(ar);
        return;
    }
    const LineFields f = readLineFields(ar);
    m_a = f.a;
    m_b = f.b;
    m_c = f.c;
}

void MLinearEquation::writeLineFields(CArchive& ar) const
{
    // The order must match readLineFields: version, then a, b, c. The inequality's record begins
    // with the same four values.
    ar.writeInt32(kLineVersion);
    ar.writeInt32(m_a);
    ar.writeInt32(m_b);
    ar.writeInt32(m_c);
}

// ---- MLinearInequality ------------------------------------------------------

MLinearInequality::MLinearInequality() : m_relation(kRelationLess) {}

MLinearInequality::MLinearInequality(const MLinearEquation& line, int relation)
    : MLinearEquation(line), m_relation(relation)
{
}

MLinearInequality::MLinearInequality(const MLinearInequality& other)
    : MLinearEquation(other), m_relation(other.m_relation)
{
}

MLinearInequality& MLinearInequality::operator=(const MLinearInequality& other)
{
    assign(other);
    return *this;
}

MLinearInequality::~MLinearInequality() = default;

void MLinearInequality::assign(const MLinearInequality& other)
{
    MLinearEquation::assign(other);
    m_relation = other.m_relation;
}

bool MLinearInequality::setRelation(int code)
{
    // Codes other than the four inequalities, equality included, are refused and the old relation
    // stays.
    if (!isStoredRelation(code))
        return false;
    m_relation = code;
    return true;
}

MInequality MLinearInequality::toStandardInequality() const
{
    const MEquation e = toStandardEquation();
    return MInequality(e.left(), m_relation, e.right());
}

// Takes the two sides from the equation form and corrects the relation for the division. For 2x -
// y < -3, b is -1, so the result is y > 2x + 3.
MInequality MLinearInequality::toSlopeInterceptInequality() const
{
    const MEquation e = toSlopeInterceptEquation(nullptr);
    // Dividing by a negative coefficient reverses the relation: by b for a
    // slanted or horizontal line, by a for a vertical one that was stored
    // unreduced.
    const bool reverses = m_b < 0 || (m_b == 0 && m_a < 0);
    return MInequality(e.left(), reverses ? mirrorRelationCode(m_relation) : m_relation, e.right());
}

void MLinearInequality::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        writeLineFields(ar);
        ar.writeInt32(kLinearInequalityVersion);
        ar.writeInt32(m_relation);
        return;
    }
    // The record holds the line's fields first, then a separate version and the relation.
    // Everything is read into locals, so a refused version leaves the object unchanged.
    const LineFields f = readLineFields(ar);
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kLinearInequalityVersion)
        throwLoadingFutureVersion();
    qint32 relation = 0;
    ar.readInt32(relation);
    m_a = f.a;
    m_b = f.b;
    m_c = f.c;
    m_relation = relation;
}
