// Derivatives: the dispatcher and the rules of sums, products, quotients,
// powers, roots and logarithms (the trigonometric rules are in
// mexpression_derivativetrig.cpp, the building blocks in
// mexpression_derivativeparts.cpp).
//
// Every rule reads the node and its parts where they are and returns what
// the node becomes (status 850 unless a rule keeps a constant's status):
// the derivatives of the parts are taken the same way, without copying a
// part first, and handed into the result by move; only the parts of the
// node that appear in the result are copied. The sum rule keeps the sum's
// own options, and the root rule rebuilds the node as a power first.
// differentiate replaces the node by the result; results are not simplified.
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
#include "math/mnumber.h"
#include "math/msimplifywork.h"
#include "math/mexpressionderivative.h"
#include "math/mvariablelist.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "foundation/scopednesting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace derivative {

// Each builds the node that the builders of mexpression.h and
// mexpression_builders.cpp make (status 850, default options), over the
// operands themselves instead of copies of them.
MExpression function(int kind, MExpression argument)
{
    return MExpression(kind, new MExpression(std::move(argument)), nullptr);
}

MExpression naturalLog(MExpression x)
{
    return expressionshorthands::binaryNode(kExpressionLog, MExpression(kExpressionE), std::move(x));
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

MExpression randomIntegerTerm(int lo, int hi) { return MExpression(randomInt(lo, hi)); }

void takeOver(MExpression& node, MExpression&& result, bool keepStatus)
{
    node.absorb(result);
    if (!keepStatus)
        node.markChanged();
}

} // namespace derivative

using namespace derivative;

namespace {

// The codes that the product, quotient and power rules hand to their parts.
bool passesToParts(int code)
{
    return isInClosedRange(code, 601, 699);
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

bool isEquivalentToConstantInteger(const MExpression& x, int n)
{
    return isEquivalentToConstant(x, MExpression(n));
}

// Whether the dispatcher refuses the node: a tree too deep, a node without
// the children its rule reads, or a kind without a rule. A refused node
// becomes invalid.
bool refuses(const MExpression& x, const ScopedNesting& nesting)
{
    if (nesting.exceeds(kMaxSimplifyDepth) || !hasRuleShape(x))
        return true;
    switch (x.kind()) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionQuotient:
    case kExpressionPower:
    case kExpressionTerm:
    case kExpressionRoot:
    case kExpressionLog:
    case kExpressionLeibniz:
        return false;
    default:
        return !isTrigRuleKind(x.kind());
    }
}

// What the rule of the node's kind makes of it (the node is not refused).
MExpression ruleResult(const MExpression& x, char letter, int errorCode)
{
    switch (x.kind()) {
    case kExpressionSum:
        return sumDerivative(x, letter, errorCode);
    case kExpressionProduct:
        return productDerivative(x, letter, errorCode);
    case kExpressionQuotient:
        return quotientDerivative(x, letter, errorCode);
    case kExpressionPower:
        return powerDerivative(x, letter, errorCode);
    case kExpressionRoot:
        return rootDerivative(x, letter, errorCode);
    case kExpressionLog:
        return logDerivative(x, letter, errorCode);
    case kExpressionTerm: {
        MExpression term(x);
        term.differentiateTerm(letter, errorCode);
        return term;
    }
    case kExpressionLeibniz: {
        MExpression leibniz(x);
        if (!leibniz.differentiateLeibniz(letter)) {
            // With respect to another variable the derivative is written
            // around the node: d/dy (d f/dx).
            MExpression outer;
            buildLeibnizDerivative(outer, x, MExpression(MTerm(letter, 1)), 1);
            takeOver(leibniz, std::move(outer));
        }
        return leibniz;
    }
    default:
        return trigDerivative(x, letter, errorCode);
    }
}

// Integer exponents that the power rule lowers by 1 without the simplifier.
constexpr int kDirectExponentLimit = 1000000;

// The standard form of o - 1. An integer exponent other than 0 is lowered
// directly, to the node the simplifier would make of o - 1 (o's options, a
// simplified term). Within a simplify call the simplifier itself runs, so
// that its work budget counts the same steps.
MExpression exponentLessOne(const MExpression& o)
{
    int n = 0;
    if (!MSimplifyWork::isOpen() && o.getInteger(n) && n != 0 && n > -kDirectExponentLimit
        && n < kDirectExponentLimit) {
        MNumber c = o.term().coefficient();
        c.add(MNumber(-1));
        MExpression k(o);
        k.term().setCoefficient(c);
        k.term().setSimplified(true);
        k.markChanged();
        k.setStatus(kStatusSimplified, false);
        return k;
    }
    MExpression k = difference(o, MExpression(1));
    k.simplifyNode(nullptr);
    return k;
}

// The node as a rule leaves it: its result, marked changed.
MExpression changed(MExpression result)
{
    result.markChanged();
    return result;
}

} // namespace

MExpression derivative::derivativeOf(const MExpression& x, char letter, int errorCode)
{
    if (letter == 0 || letter == 'i' || letter == 'e') {
        MExpression result(x);
        result.differentiate(letter, errorCode);
        return result;
    }
    const ScopedNesting nesting(t_derivativeNesting);
    if (refuses(x, nesting)) {
        MExpression result(x);
        result.clear();
        return result;
    }
    MExpression result = ruleResult(x, letter, errorCode);
    if (nesting.depth() == 1)
        result.setOptionRecursive(x.angleUnit());
    return result;
}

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
    if (refuses(*this, nesting)) {
        clear();
        return 0;
    }
    const int angleUnit = m_angleUnit;
    MExpression result = ruleResult(*this, letter, errorCode);
    absorb(result);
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
    if (m_kind == kExpressionSum)
        takeOver(*this, sumDerivative(*this, letter, errorCode), true);
}

void MExpression::differentiateProduct(char letter, int errorCode)
{
    if (m_kind == kExpressionProduct && childCount() >= 1)
        takeOver(*this, productDerivative(*this, letter, errorCode), true);
}

void MExpression::differentiateQuotient(char letter, int errorCode)
{
    if (m_kind == kExpressionQuotient && childCount() == 2)
        takeOver(*this, quotientDerivative(*this, letter, errorCode), true);
}

void MExpression::differentiatePower(char letter, int errorCode)
{
    if (m_kind == kExpressionPower && childCount() == 2)
        takeOver(*this, powerDerivative(*this, letter, errorCode), true);
}

void MExpression::differentiateRoot(char letter, int errorCode)
{
    if (m_kind == kExpressionRoot && childCount() == 2)
        takeOver(*this, rootDerivative(*this, letter, errorCode), true);
}

void MExpression::differentiateLog(char letter, int errorCode)
{
    if (m_kind == kExpressionLog && childCount() == 2)
        takeOver(*this, logDerivative(*this, letter, errorCode), true);
}

// ---- the rules ---------------------------------------------------------------

MExpression derivative::sumDerivative(const MExpression& x, char letter, int errorCode)
{
    // The sum keeps its own display options; its terms are differentiated
    // one by one.
    MExpression result(kExpressionSum, nullptr, nullptr);
    int codes[MExpression::kOptionCount];
    x.getOptions(codes);
    result.setOptions(codes);
    result.children().reserve(x.childCount());
    for (int k = 0; k < x.childCount(); ++k)
        result.children().append(new MExpression(derivativeOf(x.child(k), letter, errorCode)));
    result.markChanged();
    if (result.childCount() > 1) {
        // Only the last zero goes; the rest is the simplifier's work.
        for (int k = result.childCount() - 1; k >= 0; --k) {
            const MExpression& c = result.child(k);
            if (c.kind() == kExpressionTerm && c.term().equalsInteger(0)) {
                result.children().deleteAt(k);
                break;
            }
        }
        if (result.childCount() == 1)
            result.replaceByChild(0);
    }
    return result;
}

MExpression derivative::productDerivative(const MExpression& x, char letter, int errorCode)
{
    if (x.childCount() == 1)
        return changed(derivativeOf(x.child(0), letter, errorCode));
    const MExpression& u = x.child(0);
    MExpression v(kExpressionProduct, nullptr, nullptr);
    v.children().reserve(x.childCount() - 1);
    for (int k = 1; k < x.childCount(); ++k)
        v.children().append(new MExpression(x.child(k)));
    v.collapseSingleChild();

    MExpression du;
    MExpression dv;
    if (isInClosedRange(errorCode, 301, 399)) {
        // A factor without the letter counts 0 without being differentiated.
        const auto partDerivative = [&](const MExpression& part) {
            return part.countTermsWithVariable(static_cast<unsigned char>(letter)) > 0
                ? derivativeOf(part, letter, errorCode)
                : MExpression(0);
        };
        du = partDerivative(u);
        dv = partDerivative(v);
    } else {
        const int inner = passesToParts(errorCode) ? errorCode : 0;
        du = derivativeOf(u, letter, inner);
        dv = derivativeOf(v, letter, inner);
    }

    MExpression result;
    switch (errorCode) {
    case 201:
        result = sSum(sProduct(du, dv), sProduct(du, dv));
        break;
    case 202:
        result = sProduct(u, std::move(dv));
        break;
    case 203:
        result = sSum(std::move(du), std::move(dv));
        break;
    case 204:
        result = sProduct(std::move(du), std::move(v));
        break;
    case 205:
        result = MExpression(5);
        break;
    case 206:
        result = MExpression(6);
        break;
    default:
        if (isInClosedRange(errorCode, 207, 299) || isInClosedRange(errorCode, 307, 399))
            result = randomIntegerTerm(-10, 10);
        else
            result = sSum(sProduct(u, std::move(dv)), sProduct(std::move(v), std::move(du)));
        break;
    }
    return changed(std::move(result));
}

MExpression derivative::quotientDerivative(const MExpression& x, char letter, int errorCode)
{
    const MExpression& n = x.child(0);
    const MExpression& d = x.child(1);
    const bool nVaries = n.dependsOn(letter);
    const bool dVaries = d.dependsOn(letter);
    // The codes that reach the one side that depends on the letter.
    const bool passesToOneSide = isInClosedRange(errorCode, 301, 399) || passesToParts(errorCode);

    if (!nVaries && !dVaries) {
        if (isInClosedRange(errorCode, 101, 199) || isInClosedRange(errorCode, 301, 399))
            return randomIntegerTerm(-10, 10);
        if (isEquivalentToConstantInteger(d, 0)) {
            MExpression cleared(x);
            cleared.clear();
            return cleared;
        }
        return MExpression(0);
    }

    MExpression dn(0);
    MExpression dd(0);
    if (!dVaries) {
        dn = derivativeOf(n, letter, passesToOneSide ? errorCode : 0);
    } else {
        // c / x^n is taken as c x^(-n). The rewrite needs a constant
        // numerator over a term, a power or a product.
        const int dKind = d.kind();
        if (!nVaries && (dKind == kExpressionTerm || dKind == kExpressionPower || dKind == kExpressionProduct)) {
            MExpression rewritten(x);
            if (rewritten.rewriteQuotientAsProduct(letter))
                return derivativeOf(rewritten, letter, errorCode);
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
    const auto dSquared = [&] { return power(d, two); };
    // D N' - N D', which the dotted builders shorten when a side is 0. Each
    // case below builds it at most once.
    const auto numeratorRule = [&] { return sDifference(sProduct(d, std::move(dn)), sProduct(n, std::move(dd))); };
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
        result = (dVaries && !nVaries) ? sQuotient(sDifference(std::move(dd), std::move(dn)), dSquared())
                                       : sQuotient(sDifference(std::move(dn), std::move(dd)), dSquared());
        break;
    default:
        if (isInClosedRange(errorCode, 105, 199) || isInClosedRange(errorCode, 307, 399) || isInClosedRange(errorCode, 606, 699)) {
            result = randomIntegerTerm(-10, 10);
        } else if (!dVaries) {
            result = quotient(std::move(dn), d);
        } else if (!nVaries) {
            if (isEquivalentToConstantInteger(n, 1))
                result = quotient(negation(std::move(dd)), dSquared());
            else if (isEquivalentToConstantInteger(n, -1))
                result = quotient(std::move(dd), dSquared());
            else if (isEquivalentToConstantInteger(dd, 1))
                result = quotient(negation(n), dSquared());
            else
                result = quotient(product(negation(n), std::move(dd)), dSquared());
        } else if (isEquivalentToConstantInteger(dn, 1)) {
            result = quotient(difference(d, product(n, std::move(dd))), dSquared());
        } else if (isEquivalentToConstantInteger(dd, 1)) {
            result = quotient(difference(product(d, std::move(dn)), n), dSquared());
        } else if (isEquivalentToConstantInteger(dd, -1)) {
            result = quotient(sum(product(d, std::move(dn)), n), dSquared());
        } else {
            result = quotient(difference(product(d, std::move(dn)), product(n, std::move(dd))), dSquared());
        }
        break;
    }
    return changed(std::move(result));
}

MExpression derivative::powerDerivative(const MExpression& x, char letter, int errorCode)
{
    if (x.kind() != kExpressionPower || x.childCount() != 2)
        return x;
    const MExpression& m = x.child(0);
    const MExpression& o = x.child(1);
    const MExpression& p = x;
    MExpression dm = derivativeOf(m, letter, passesToParts(errorCode) ? errorCode : 0);
    MExpression dob = derivativeOf(o, letter, 0);
    const MExpression one(1);
    // k = o - 1: simplified once, except where a rule asks for it as built.
    MExpression k = exponentLessOne(o);

    MExpression result;
    if (isEquivalentToConstantInteger(dob, 0)) {
        switch (errorCode) {
        case 301:
            result = sProduct(sProduct(o, sPower(m, o)), std::move(dm));
            break;
        case 302:
            result = sProduct(sProduct(o, std::move(dm)), m);
            break;
        case 303:
            result = sProduct(sPower(m, std::move(k)), std::move(dm));
            break;
        case 304:
            result = sProduct(sProduct(k, sPower(m, k)), std::move(dm));
            break;
        case 305:
            result = sProduct(o, sPower(m, std::move(k)));
            break;
        case 306:
            result = std::move(dm);
            break;
        default:
            if (isInClosedRange(errorCode, 307, 399))
                result = randomIntegerTerm(-10, 10);
            else
                result = sProduct(sProduct(o, sPower(m, std::move(k))), std::move(dm));
            break;
        }
        return changed(std::move(result));
    }

    const bool baseE = isEquivalentToConstant(m, kExpressionE);
    const auto lnM = [&m] { return naturalLog(m); };
    switch (errorCode) {
    case 301:
        result = baseE ? p : product(p, lnM());
        break;
    case 302:
        result = std::move(dob);
        break;
    case 303:
        result = baseE ? product(power(m, std::move(k)), std::move(dob))
                       : product(power(m, product(std::move(k), lnM())), std::move(dob));
        break;
    case 304: {
        MExpression kRaw = difference(o, one);
        result = baseE ? product(power(m, std::move(kRaw)), o)
                       : product(power(m, product(std::move(kRaw), lnM())), o);
        break;
    }
    case 305:
    case 306:
        result = baseE ? product(p, std::move(dob)) : product(product(p, lnM()), std::move(dob));
        break;
    default:
        if (isInClosedRange(errorCode, 307, 399)) {
            result = randomIntegerTerm(-10, 10);
        } else if (isEquivalentToConstantInteger(dm, 0)) {
            result = baseE ? product(p, std::move(dob)) : product(product(p, lnM()), std::move(dob));
        } else if (isEquivalentToConstantInteger(dm, 1)) {
            result = product(p, sum(product(std::move(dob), lnM()), quotient(o, m)));
        } else {
            result = product(p, sum(product(std::move(dob), lnM()), quotient(product(o, std::move(dm)), m)));
        }
        break;
    }
    return changed(std::move(result));
}

MExpression derivative::rootDerivative(const MExpression& x, char letter, int errorCode)
{
    const bool varies = x.child(0).dependsOn(letter) || x.child(1).dependsOn(letter);
    if (!varies && errorCode == 0)
        return MExpression(0);
    if (!varies && isInClosedRange(errorCode, 306, 399))
        return randomIntegerTerm(-10, 10);
    // The root of index n over r^X is r^(X/n), taken by the power rule.
    MExpression radicand(x.child(1));
    MExpression exponent(1);
    radicand.splitPower(exponent);
    MExpression built(kExpressionPower, new MExpression(std::move(radicand)),
                      new MExpression(quotient(std::move(exponent), x.child(0))));
    built.flatten();
    built.markChanged();
    return powerDerivative(built, letter, errorCode);
}

MExpression derivative::logDerivative(const MExpression& x, char letter, int errorCode)
{
    const MExpression& u = x.child(0);
    const MExpression& v = x.child(1);
    const bool constantBase = isLogConstant(u);
    const bool constantArgument = isLogConstant(v);
    if (errorCode != 0 && !(constantBase && !constantArgument && isInClosedRange(errorCode, 301, 304)))
        return changed(randomIntegerTerm(1, 10));
    MExpression du = derivativeOf(u, letter, 0);
    MExpression dv = derivativeOf(v, letter, 0);
    const MExpression one(1);
    const auto lnU = [&u] { return naturalLog(u); };
    MExpression result;
    if (constantBase && !constantArgument) {
        const bool baseE = isEquivalentToConstant(u, kExpressionE);
        switch (errorCode) {
        case 301:
            result = baseE ? quotient(one, std::move(dv)) : quotient(lnU(), std::move(dv));
            break;
        case 302:
            result = v;
            break;
        case 303:
            result = baseE ? quotient(one, v) : quotient(lnU(), v);
            break;
        case 304:
            result = std::move(dv);
            break;
        default:
            result = baseE ? product(quotient(one, v), std::move(dv))
                           : product(quotient(one, product(v, lnU())), std::move(dv));
            break;
        }
    } else if (!constantBase && constantArgument) {
        const MExpression two(2);
        result = quotient(product(negation(std::move(du)), naturalLog(v)), product(u, power(lnU(), two)));
    } else {
        const MExpression two(2);
        result = quotient(difference(quotient(product(std::move(dv), lnU()), v),
                                     quotient(product(std::move(du), naturalLog(v)), u)),
                          power(lnU(), two));
    }
    return changed(std::move(result));
}
