#include "answerhelpers.h"

#include "math/mexpression.h"
#include "math/morderedpair.h"

#include "util/numerichelpers.h"

#include <QMap>

#include <cmath>
#include <memory>

namespace {

constexpr int kStandardMode = 600;

MExpression product(const MExpression& a, const MExpression& b)
{
    return MExpression(kExpressionProduct, a, b);
}

MExpression difference(const MExpression& a, const MExpression& b)
{
    MExpression result;
    a.buildDifference(result, b);
    return result;
}

MExpression squared(const MExpression& a)
{
    return MExpression(kExpressionPower, a, MExpression(2));
}

// ---- TEMPORARY STAND-IN for getDegree and getCoefficientOfDegree ---------
// The expression engine's degree and coefficient queries are declared but do
// not answer yet (getDegree gives -1). Until they do, a polynomial is read
// here from the shapes a simplified tree takes: sums, products, integer powers
// and quotients by constants over terms. readLeadingCoefficients uses the
// engine's queries whenever getDegree gives a degree; delete this block and
// its fallback branch once they are built.
using Coefficients = QMap<int, double>;

constexpr int kMaxStandInDegree = 64;

bool multiplyCoefficients(const Coefficients& a, const Coefficients& b, Coefficients& out)
{
    Coefficients result;
    for (auto i = a.cbegin(); i != a.cend(); ++i) {
        for (auto j = b.cbegin(); j != b.cend(); ++j) {
            if (i.key() + j.key() > kMaxStandInDegree)
                return false;
            result[i.key() + j.key()] += i.value() * j.value();
        }
    }
    out = result;
    return true;
}

bool polynomialCoefficients(const MExpression& e, Coefficients& out)
{
    out.clear();
    double constant = 0;
    if (!e.hasVariables(true) && e.evaluate(&constant)) {
        out[0] = constant;
        return true;
    }
    switch (e.kind()) {
    case kExpressionTerm: {
        const MNumber& c = e.term().coefficient();
        if (!c.isReal() || c.isUndefined())
            return false;
        out[e.term().getDegree(false)] = c.toDouble();
        return true;
    }
    case kExpressionSum:
        for (int k = 0; k < e.childCount(); ++k) {
            Coefficients part;
            if (!polynomialCoefficients(e.child(k), part))
                return false;
            for (auto i = part.cbegin(); i != part.cend(); ++i)
                out[i.key()] += i.value();
        }
        return true;
    case kExpressionProduct:
        out[0] = 1;
        for (int k = 0; k < e.childCount(); ++k) {
            Coefficients part;
            if (!polynomialCoefficients(e.child(k), part) || !multiplyCoefficients(out, part, out))
                return false;
        }
        return true;
    case kExpressionPower: {
        int exponent = 0;
        Coefficients base;
        if (e.childCount() != 2 || !e.child(1).getIntegerExact(exponent) || exponent < 0
            || exponent > kMaxStandInDegree || !polynomialCoefficients(e.child(0), base))
            return false;
        out[0] = 1;
        for (int k = 0; k < exponent; ++k) {
            if (!multiplyCoefficients(out, base, out))
                return false;
        }
        return true;
    }
    case kExpressionQuotient: {
        double divisor = 0;
        if (e.childCount() != 2 || e.child(1).hasVariables(true) || !e.child(1).evaluate(&divisor)
            || divisor == 0 || !polynomialCoefficients(e.child(0), out))
            return false;
        for (auto i = out.begin(); i != out.end(); ++i)
            i.value() /= divisor;
        return true;
    }
    default:
        return false;
    }
}
// ---- end of the stand-in -------------------------------------------------

int truncatedValue(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v) || !isFiniteNumber(v))
        return 0;
    return int(std::trunc(qBound(-2147483648.0, v, 2147483647.0)));
}

void readLeadingCoefficients(const MExpression& e, int* c0, int* c1, int* c2)
{
    int* outputs[3] = { c0, c1, c2 };
    for (int* out : outputs) {
        if (out)
            *out = 0;
    }
    MExpression copy(e);
    copy.simplify(kStandardMode, nullptr, 0);
    const int degree = copy.getDegree(false, false);
    if (degree >= 0) {
        for (int k = 0; k < 3 && degree - k >= 0; ++k) {
            MExpression coefficient;
            if (outputs[k])
                *outputs[k] = truncatedValue(copy.getCoefficientOfDegree(coefficient, degree - k, false, false));
        }
        return;
    }

    // The fallback of the stand-in above.
    Coefficients coefficients;
    if (!polynomialCoefficients(copy, coefficients))
        return;
    int standInDegree = 0;
    for (auto i = coefficients.cbegin(); i != coefficients.cend(); ++i) {
        if (i.value() != 0)
            standInDegree = qMax(standInDegree, i.key());
    }
    for (int k = 0; k < 3 && standInDegree - k >= 0; ++k) {
        if (outputs[k])
            *outputs[k] = int(std::trunc(qBound(-2147483648.0, coefficients.value(standInDegree - k),
                                                2147483647.0)));
    }
}

// ---- TEMPORARY STAND-IN for makeMixedNumbers(100) ------------------------
// The expression engine's fraction rewrites are not built yet. Until they
// are, every quotient of two exact integer terms p / q with |q| < |p| becomes
// the term of the mixed number p / q; such a quotient is not searched
// further. Replace with MExpression::makeMixedNumbers(100) when it lands.
void makeMixedNumbersStandIn(MExpression& e)
{
    int p = 0, q = 0;
    if (e.kind() == kExpressionQuotient && e.childCount() == 2 && e.child(0).getIntegerExact(p)
        && e.child(1).getIntegerExact(q)) {
        if (q != 0 && std::fabs(double(q)) < std::fabs(double(p)))
            e = MExpression(MNumber(p, q, 1, 0));
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        makeMixedNumbersStandIn(e.child(k));
}
// ---- end of the stand-in -------------------------------------------------

void replaceByRoundedValue(MExpression& e)
{
    double v = 0;
    if (e.evaluate(&v) && isFiniteNumber(v))
        e = MExpression(roundToFraction(v, 1000));
}

} // namespace

void quadraticFormulaRoots(MExpression& plusRoot, MExpression& minusRoot, const MExpression& a,
                           const MExpression& b, const MExpression& c)
{
    const MExpression denominator = product(MExpression(2), a);
    const MExpression discriminant = difference(product(b, b), product(product(MExpression(4), a), c));
    MExpression root;
    buildRoot(root, MExpression(2), discriminant);
    const std::unique_ptr<MExpression> minusB(b.buildNegation());
    plusRoot = MExpression(kExpressionQuotient, MExpression(kExpressionSum, *minusB, root), denominator);
    minusRoot = MExpression(kExpressionQuotient, difference(*minusB, root), denominator);
}

MExpression distanceExpression(const MOrderedPair& p, const MOrderedPair& q)
{
    const MExpression dx = difference(q.first(), p.first());
    const MExpression dy = difference(q.second(), p.second());
    MExpression result;
    buildRoot(result, MExpression(2), MExpression(kExpressionSum, squared(dx), squared(dy)));
    return result;
}

void leadingCoefficients(const MExpression& p, const MExpression& q, int* p0, int* p1, int* p2,
                         int* q0, int* q1, int* q2)
{
    readLeadingCoefficients(p, p0, p1, p2);
    readLeadingCoefficients(q, q0, q1, q2);
}

void approximateAnswerPair(MExpression& first, MExpression& second, bool approximateWhenRoot,
                           bool approximate, bool mixedNumbers)
{
    first.simplify(kStandardMode, nullptr, 0);
    second.simplify(kStandardMode, nullptr, 0);
    if (approximate || (approximateWhenRoot && first.hasNodeOfKind(kExpressionRoot))) {
        replaceByRoundedValue(first);
        replaceByRoundedValue(second);
    }
    if (mixedNumbers) {
        makeMixedNumbersStandIn(first);
        makeMixedNumbersStandIn(second);
    }
}
