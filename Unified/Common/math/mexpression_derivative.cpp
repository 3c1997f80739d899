// Derivatives: the dispatcher and the rules of sums, products, quotients,
// powers, roots and logarithms (the trigonometric rules are in
// mexpression_derivativetrig.cpp, the building blocks in
// mexpression_derivativeparts.cpp).
//
// Every rule reads the node's parts where they are, builds its result from
// copies and replaces the node by it at the end (status 850), except the
// sum rule, which works on its children in place, and the root rule, which
// rebuilds the node as a power first. Results are not simplified.
//
// The error codes make the wrong derivatives of multiple-choice questions:
// 101-104 wrong quotient rules, 201-206 wrong product rules, 301-306 the
// wrong chain, sign and function rules of powers, terms, logarithms and
// trigonometric functions; the rest of each range (105-199, 207-299,
// 307-399) a random integer, and 601-699 the true rules with the code handed
// to the inner parts. A code travels down as far as each rule passes it on.

#include "mexpression.h"

#include "math/mexpression_derivativehelpers.h"
#include "math/mexpression_simplifyguard.h"
#include "math/mexpressionderivative.h"
#include "math/mvariablelist.h"

#include "util/mrandom.h"
#include "foundation/scopednesting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace derivative {

namespace {

MExpression owned(MExpression* built)
{
    std::unique_ptr<MExpression> owner(built);
    return std::move(*owner);
}

} // namespace

MExpression sum(const MExpression& a, const MExpression& b) { return owned(a.buildSum(b)); }

MExpression difference(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return a.buildDifference(result, b);
}

MExpression product(const MExpression& a, const MExpression& b) { return owned(a.buildProduct(b)); }
MExpression quotient(const MExpression& a, const MExpression& b) { return owned(a.buildQuotient(b)); }
MExpression power(const MExpression& a, const MExpression& b) { return owned(a.buildPower(b)); }
MExpression negation(const MExpression& a) { return owned(a.buildNegation()); }

MExpression function(int kind, const MExpression& argument)
{
    MExpression result;
    return MExpression::buildUnary(result, kind, argument);
}

MExpression naturalLog(const MExpression& x)
{
    MExpression result;
    return buildNaturalLog(result, x);
}

MExpression squareRoot(const MExpression& x)
{
    MExpression result;
    return buildSquareRoot(result, x);
}

MExpression absoluteValue(const MExpression& x)
{
    MExpression result;
    return MExpression::buildAbsoluteValue(result, x);
}

MExpression sProduct(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return buildSimplifiedProduct(result, a, b);
}

MExpression sSum(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return buildSimplifiedSum(result, a, b);
}

MExpression sDifference(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return buildSimplifiedDifference(result, a, b);
}

MExpression sQuotient(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return buildSimplifiedQuotient(result, a, b);
}

MExpression sPower(const MExpression& a, const MExpression& b)
{
    MExpression result;
    return buildSimplifiedPower(result, a, b);
}

namespace {

// Where a part in one variable is tried: positive (the rules' parts keep
// their real domain there) and away from the values that make simple
// factors vanish or equal 1.
constexpr double kSamplePoints[] = { 0.7390851332151607, 1.6180339887498949 };

} // namespace

bool isEquivalentToConstant(const MExpression& x, const MExpression& c)
{
    double b = 0;
    if (c.evaluate(&b) && std::isfinite(b)) {
        const auto clearlyApart = [b](double a) {
            return std::isfinite(a) && std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(b));
        };
        double a = 0;
        if (x.evaluate(&a)) {
            if (clearlyApart(a))
                return false;
        } else {
            // A part in one variable that is clearly not c at a point is not
            // c; the simplifier is left the parts that may be.
            const char letter = x.getSingleVariable();
            if (letter != 0 && letter != 'i' && letter != 'e') {
                for (double v : kSamplePoints) {
                    if (x.evaluate(&a, static_cast<unsigned char>(letter), v) && clearlyApart(a))
                        return false;
                }
            }
        }
    }
    return x.isEquivalentTo(c);
}

MExpression derivativeOf(const MExpression& x, char letter, int errorCode)
{
    MExpression result(x);
    result.differentiate(letter, errorCode);
    return result;
}

MExpression randomInteger(int lo, int hi) { return MExpression(randomInt(lo, hi)); }

void takeOver(MExpression& node, MExpression&& result, bool keepStatus)
{
    node.absorb(result);
    if (!keepStatus)
        node.markChanged();
}

} // namespace derivative

using namespace derivative;

namespace {

bool inRange(int code, int lo, int hi)
{
    return code >= lo && code <= hi;
}

// The codes that the product, quotient and power rules hand to their parts.
bool passesToParts(int code)
{
    return inRange(code, 601, 699);
}

// The nesting of derivative rules on this thread: a tree too deep for the
// stack (only untrusted input makes one) becomes invalid, and the outermost
// call finishes the whole result.
thread_local int t_derivativeNesting = 0;

// Whether the node has the children its rule reads.
bool hasRuleShape(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionSum:
    case kExpressionProduct:
        return e.childCount() >= 1;
    case kExpressionQuotient:
    case kExpressionPower:
    case kExpressionRoot:
    case kExpressionLog:
        return e.childCount() == 2;
    case kExpressionLeibniz:
        return e.childCount() == 3;
    case kExpressionTerm:
        return e.childCount() == 0;
    default:
        return e.childCount() == 1;
    }
}

bool isTrigRuleKind(int kind)
{
    return (kind >= kExpressionSin && kind <= kExpressionArcTan)
        || (kind >= kExpressionArcSec && kind <= kExpressionArcCot);
}

// A part of a logarithm is constant when it has no variables besides e and
// pi, whatever the letter.
bool isLogConstant(const MExpression& x)
{
    MVariableList variables;
    x.collectVariables(variables);
    return variables.countVariables(true, true) == 0;
}

bool isEquivalentToInteger(const MExpression& x, int n)
{
    return isEquivalentToConstant(x, MExpression(n));
}

} // namespace

int MExpression::takeDerivative(char letter, int errorCode, int)
{
    return differentiate(letter, errorCode);
}

int MExpression::differentiate(char letter, int errorCode)
{
    if (letter == 0) {
        MVariableList variables;
        collectVariables(variables);
        if (variables.countVariables(true, true) != 1)
            return 0;
        letter = getSingleVariable();
        if (letter == 0)
            return 0;
    }
    if (letter == 'i' || letter == 'e')
        return 0;
    const ScopedNesting nesting(t_derivativeNesting);
    if (nesting.exceeds(kMaxSimplifyDepth) || !hasRuleShape(*this)) {
        clear();
        return 0;
    }
    const int angleUnit = m_angleUnit;
    switch (m_kind) {
    case kExpressionSum:
        differentiateSum(letter, errorCode);
        break;
    case kExpressionProduct:
        differentiateProduct(letter, errorCode);
        break;
    case kExpressionQuotient:
        differentiateQuotient(letter, errorCode);
        break;
    case kExpressionPower:
        differentiatePower(letter, errorCode);
        break;
    case kExpressionTerm:
        differentiateTerm(letter, errorCode);
        break;
    case kExpressionRoot:
        differentiateRoot(letter, errorCode);
        break;
    case kExpressionLog:
        differentiateLog(letter, errorCode);
        break;
    case kExpressionLeibniz:
        if (!differentiateLeibniz(letter)) {
            // With respect to another variable the derivative is written
            // around the node: d/dy (d f/dx).
            MExpression outer;
            buildLeibnizDerivative(outer, *this, MExpression(MTerm(letter, 1)), 1);
            takeOver(*this, std::move(outer));
        }
        break;
    default:
        if (!isTrigRuleKind(m_kind)) {
            clear();
            return 0;
        }
        differentiateTrig(letter, errorCode);
        break;
    }
    if (nesting.depth() != 1)
        return isValid() ? 1 : 0;
    // The new nodes of the rules carry the default options; the derivative
    // keeps the angle unit of the expression it was taken of, as its values
    // depend on it.
    setOptionRecursive(angleUnit);
    return hasNodeOfKind(kExpressionInvalid) ? 0 : 1;
}

void MExpression::differentiateSum(char letter, int errorCode)
{
    if (m_kind != kExpressionSum)
        return;
    for (int k = 0; k < childCount(); ++k)
        child(k).differentiate(letter, errorCode);
    markChanged();
    if (childCount() > 1) {
        // Only the last zero goes; the rest is the simplifier's work.
        for (int k = childCount() - 1; k >= 0; --k) {
            if (child(k).kind() == kExpressionTerm && child(k).term().equalsInteger(0)) {
                m_children.deleteAt(k);
                break;
            }
        }
        if (childCount() == 1)
            replaceByChild(0);
    }
}

void MExpression::differentiateProduct(char letter, int errorCode)
{
    if (m_kind != kExpressionProduct || childCount() < 1)
        return;
    if (childCount() == 1) {
        MExpression only(child(0));
        only.differentiate(letter, errorCode);
        takeOver(*this, std::move(only));
        return;
    }
    const MExpression& u = child(0);
    MExpression v(kExpressionProduct, nullptr, nullptr);
    for (int k = 1; k < childCount(); ++k)
        v.children().append(new MExpression(child(k)));
    v.collapseSingleChild();

    MExpression du(u);
    MExpression dv(v);
    if (inRange(errorCode, 301, 399)) {
        // A factor without the letter counts 0 without being differentiated.
        for (MExpression* part : { &du, &dv }) {
            if (part->countTermsWithVariable(static_cast<unsigned char>(letter)) > 0)
                part->differentiate(letter, errorCode);
            else
                *part = MExpression(0);
        }
    } else {
        const int inner = passesToParts(errorCode) ? errorCode : 0;
        du.differentiate(letter, inner);
        dv.differentiate(letter, inner);
    }

    MExpression result;
    switch (errorCode) {
    case 201:
        result = sSum(sProduct(du, dv), sProduct(du, dv));
        break;
    case 202:
        result = sProduct(u, dv);
        break;
    case 203:
        result = sSum(du, dv);
        break;
    case 204:
        result = sProduct(du, v);
        break;
    case 205:
        result = MExpression(5);
        break;
    case 206:
        result = MExpression(6);
        break;
    default:
        if (inRange(errorCode, 207, 299) || inRange(errorCode, 307, 399))
            result = randomInteger(-10, 10);
        else
            result = sSum(sProduct(u, dv), sProduct(v, du));
        break;
    }
    takeOver(*this, std::move(result));
}

void MExpression::differentiateQuotient(char letter, int errorCode)
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return;
    const MExpression& n = child(0);
    const MExpression& d = child(1);
    const bool nVaries = n.dependsOn(letter);
    const bool dVaries = d.dependsOn(letter);
    // The codes that reach the one side that depends on the letter.
    const bool passesToOneSide = inRange(errorCode, 301, 399) || passesToParts(errorCode);

    if (!nVaries && !dVaries) {
        if (inRange(errorCode, 101, 199) || inRange(errorCode, 301, 399)) {
            takeOver(*this, randomInteger(-10, 10), true);
        } else if (isEquivalentToInteger(d, 0)) {
            clear();
        } else {
            takeOver(*this, MExpression(0), true);
        }
        return;
    }

    MExpression dn(0);
    MExpression dd(0);
    if (!dVaries) {
        dn = derivativeOf(n, letter, passesToOneSide ? errorCode : 0);
    } else {
        if (rewriteQuotientAsProduct(letter)) {
            differentiate(letter, errorCode);
            return;
        }
        if (!nVaries) {
            dd = derivativeOf(d, letter, passesToOneSide ? errorCode : 0);
        } else {
            const int inner = passesToParts(errorCode) ? errorCode : 0;
            dn = derivativeOf(n, letter, inner);
            dd = derivativeOf(d, letter, inner);
        }
    }

    const MExpression two(2);
    const MExpression dSquared = power(d, two);
    // D N' - N D', which the dotted builders shorten when a side is 0.
    const auto numeratorRule = [&] { return sDifference(sProduct(d, dn), sProduct(n, dd)); };
    MExpression result;
    switch (errorCode) {
    case 101:
        // The square of the numerator instead of the denominator's.
        result = sQuotient(numeratorRule(), power(n, two));
        break;
    case 102:
        result = numeratorRule();
        break;
    case 103:
        result = sQuotient(numeratorRule(), d);
        break;
    case 104:
        result = (dVaries && !nVaries) ? sQuotient(sDifference(dd, dn), dSquared)
                                       : sQuotient(sDifference(dn, dd), dSquared);
        break;
    default:
        if (inRange(errorCode, 105, 199) || inRange(errorCode, 307, 399) || inRange(errorCode, 606, 699)) {
            result = randomInteger(-10, 10);
        } else if (!dVaries) {
            result = quotient(dn, d);
        } else if (!nVaries) {
            if (isEquivalentToInteger(n, 1))
                result = quotient(negation(dd), dSquared);
            else if (isEquivalentToInteger(n, -1))
                result = quotient(dd, dSquared);
            else if (isEquivalentToInteger(dd, 1))
                result = quotient(negation(n), dSquared);
            else
                result = quotient(product(negation(n), dd), dSquared);
        } else if (isEquivalentToInteger(dn, 1)) {
            result = quotient(difference(d, product(n, dd)), dSquared);
        } else if (isEquivalentToInteger(dd, 1)) {
            result = quotient(difference(product(d, dn), n), dSquared);
        } else if (isEquivalentToInteger(dd, -1)) {
            result = quotient(sum(product(d, dn), n), dSquared);
        } else {
            result = quotient(difference(product(d, dn), product(n, dd)), dSquared);
        }
        break;
    }
    takeOver(*this, std::move(result));
}

void MExpression::differentiatePower(char letter, int errorCode)
{
    if (m_kind != kExpressionPower || childCount() != 2)
        return;
    const MExpression& m = child(0);
    const MExpression& o = child(1);
    const MExpression& p = *this;
    const MExpression dm = derivativeOf(m, letter, passesToParts(errorCode) ? errorCode : 0);
    const MExpression dob = derivativeOf(o, letter, 0);
    const MExpression one(1);
    // k = o - 1: simplified once, except where a rule asks for it as built.
    const MExpression kRaw = difference(o, one);
    MExpression k(kRaw);
    k.simplifyNode(nullptr);

    MExpression result;
    if (isEquivalentToInteger(dob, 0)) {
        switch (errorCode) {
        case 301:
            result = sProduct(sProduct(o, sPower(m, o)), dm);
            break;
        case 302:
            result = sProduct(sProduct(o, dm), m);
            break;
        case 303:
            result = sProduct(sPower(m, k), dm);
            break;
        case 304:
            result = sProduct(sProduct(k, sPower(m, k)), dm);
            break;
        case 305:
            result = sProduct(o, sPower(m, k));
            break;
        case 306:
            result = dm;
            break;
        default:
            if (inRange(errorCode, 307, 399))
                result = randomInteger(-10, 10);
            else
                result = sProduct(sProduct(o, sPower(m, k)), dm);
            break;
        }
        takeOver(*this, std::move(result));
        return;
    }

    const bool baseE = isEquivalentToConstant(m, kExpressionE);
    const MExpression lnM = naturalLog(m);
    switch (errorCode) {
    case 301:
        result = baseE ? p : product(p, lnM);
        break;
    case 302:
        result = dob;
        break;
    case 303:
        result = baseE ? product(power(m, k), dob) : product(power(m, product(k, lnM)), dob);
        break;
    case 304:
        result = baseE ? product(power(m, kRaw), o) : product(power(m, product(kRaw, lnM)), o);
        break;
    case 305:
    case 306:
        result = baseE ? product(p, dob) : product(product(p, lnM), dob);
        break;
    default:
        if (inRange(errorCode, 307, 399)) {
            result = randomInteger(-10, 10);
        } else if (isEquivalentToInteger(dm, 0)) {
            result = baseE ? product(p, dob) : product(product(p, lnM), dob);
        } else if (isEquivalentToInteger(dm, 1)) {
            result = product(p, sum(product(dob, lnM), quotient(o, m)));
        } else {
            result = product(p, sum(product(dob, lnM), quotient(product(o, dm), m)));
        }
        break;
    }
    takeOver(*this, std::move(result));
}

void MExpression::differentiateRoot(char letter, int errorCode)
{
    if (m_kind != kExpressionRoot || childCount() != 2)
        return;
    const bool varies = child(0).dependsOn(letter) || child(1).dependsOn(letter);
    if (!varies && errorCode == 0) {
        takeOver(*this, MExpression(0), true);
        return;
    }
    if (!varies && inRange(errorCode, 306, 399)) {
        takeOver(*this, randomInteger(-10, 10), true);
        return;
    }
    // The root of index n over r^X is r^(X/n), taken by the power rule.
    std::unique_ptr<MExpression> index(m_children.at(0));
    std::unique_ptr<MExpression> radicand(m_children.at(1));
    m_children.clear();
    MExpression exponent(1);
    radicand->splitPower(exponent);
    MExpression built(kExpressionPower, radicand.release(), new MExpression(quotient(exponent, *index)));
    built.flatten();
    takeOver(*this, std::move(built));
    differentiatePower(letter, errorCode);
}

void MExpression::differentiateLog(char letter, int errorCode)
{
    if (m_kind != kExpressionLog || childCount() != 2)
        return;
    const MExpression& u = child(0);
    const MExpression& v = child(1);
    const bool constantBase = isLogConstant(u);
    const bool constantArgument = isLogConstant(v);
    MExpression result;
    if (errorCode != 0 && !(constantBase && !constantArgument && inRange(errorCode, 301, 304))) {
        takeOver(*this, randomInteger(1, 10));
        return;
    }
    const MExpression du = derivativeOf(u, letter, 0);
    const MExpression dv = derivativeOf(v, letter, 0);
    const MExpression one(1);
    const MExpression lnU = naturalLog(u);
    if (constantBase && !constantArgument) {
        const bool baseE = isEquivalentToConstant(u, kExpressionE);
        switch (errorCode) {
        case 301:
            result = baseE ? quotient(one, dv) : quotient(lnU, dv);
            break;
        case 302:
            result = v;
            break;
        case 303:
            result = baseE ? quotient(one, v) : quotient(lnU, v);
            break;
        case 304:
            result = dv;
            break;
        default:
            result = baseE ? product(quotient(one, v), dv) : product(quotient(one, product(v, lnU)), dv);
            break;
        }
    } else if (!constantBase && constantArgument) {
        const MExpression two(2);
        result = quotient(product(negation(du), naturalLog(v)), product(u, power(lnU, two)));
    } else {
        const MExpression two(2);
        result = quotient(difference(quotient(product(dv, lnU), v), quotient(product(du, naturalLog(v)), u)),
                          power(lnU, two));
    }
    takeOver(*this, std::move(result));
}
