// The derivative rules of the trigonometric and inverse trigonometric
// functions, with their wrong variants: 301, 302 and 305 a wrong function
// (305 random for the inverse functions), 303 the wrong sign, 304 the wrong
// sign without the chain factor (inverse functions: the argument's square
// lost), 306-399 a random integer. The chain factor u' is always the true
// derivative of the argument. The formulas are those of radian measure.

#include "mexpression.h"

#include "math/mexpression_derivativehelpers.h"

#include <utility>

using namespace derivative;

namespace {

// The forms a direct function's rule is made of.
enum TrigForm { kTrue, kSignFlipped, kWrong301, kWrong302, kWrong305 };

// Tangent, cotangent and their inverse forms share this, since sec^2 and csc^2 and the wrong
// variants put in their place are all squares of one function.
MExpression squaredFunction(int kind, const MExpression& u)
{
    return power(function(kind, u), MExpression(2));
}

// The form of the kind (20 to 25) for argument u; f is the node itself.
MExpression trigForm(int kind, TrigForm form, const MExpression& u, const MExpression& f)
{
    // Each table below is indexed by the TrigForm value, so its entries must follow the enum's
    // order. The first two entries are equal because a flipped sign keeps the right function; the
    // sign is settled after the lookup.
    switch (kind) {
    case kExpressionSin: {
        static const int kinds[] = { kExpressionCos, kExpressionCos, kExpressionSec, kExpressionTan, kExpressionCot };
        MExpression g = function(kinds[form], u);
        if (form == kSignFlipped)
            return negation(std::move(g));
        return g;
    }
    // The true rule carries a minus, so the flipped form is the bare function and the wrong
    // functions keep the minus: for cos(u), code 303 gives sin(u) and code 301 gives -csc(u).
    case kExpressionCos: {
        static const int kinds[] = { kExpressionSin, kExpressionSin, kExpressionCsc, kExpressionCot, kExpressionSec };
        MExpression g = function(kinds[form], u);
        if (form == kSignFlipped)
            return g;
        return negation(std::move(g));
    }
    case kExpressionTan: {
        static const int kinds[] = { kExpressionSec, kExpressionSec, kExpressionCos, kExpressionSin, kExpressionTan };
        MExpression g = squaredFunction(kinds[form], u);
        if (form == kSignFlipped)
            return negation(std::move(g));
        return g;
    }
    case kExpressionCot: {
        static const int kinds[] = { kExpressionCsc, kExpressionCsc, kExpressionSin, kExpressionCos, kExpressionCot };
        MExpression g = squaredFunction(kinds[form], u);
        if (form == kSignFlipped)
            return g;
        return negation(std::move(g));
    }
    // The derivative is the node times a second function, so f is reused as the first factor and
    // only the second is swapped: kWrong302 gives sec(u) * sec(u).
    case kExpressionSec: {
        static const int kinds[] = { kExpressionTan, kExpressionTan, kExpressionCot, kExpressionSec, kExpressionSin };
        return product(form == kSignFlipped ? negation(f) : f, function(kinds[form], u));
    }
    default: {
        // cosecant
        static const int kinds[] = { kExpressionCot, kExpressionCot, kExpressionTan, kExpressionCsc, kExpressionCos };
        return product(form == kSignFlipped ? f : negation(f), function(kinds[form], u));
    }
    }
}

// The derivative of an inverse function before the chain factor, for codes
// 0 (true) and 301 to 304.
MExpression inverseTrigForm(int kind, int code, const MExpression& u, const MExpression& f)
{
    // The three co-functions differ from their partners only in sign, so one numerator of 1 or -1
    // serves both functions of a pair.
    const bool negative = kind == kExpressionArcCos || kind == kExpressionArcCot || kind == kExpressionArcCsc;
    const MExpression one(1);
    const MExpression two(2);
    const MExpression numerator = negative ? negation(one) : one;
    const MExpression uSquared = power(u, two);
    switch (kind) {
    case kExpressionArcSin:
    case kExpressionArcCos:
        // Codes 302 to 304 each damage one part of 1 / sqrt(1 - u^2): 302 loses the root, 303 the
        // square, and 304 the 1 with its minus, leaving sqrt(u^2). Code 301 answers with the rule
        // of the direct function instead. The other two groups follow the same plan.
        switch (code) {
        case 301:
            return negative ? negation(function(kExpressionSin, u)) : function(kExpressionCos, u);
        case 302:
            return quotient(numerator, difference(one, uSquared));
        case 303:
            return quotient(numerator, squareRoot(difference(one, u)));
        case 304:
            return quotient(numerator, squareRoot(uSquared));
        default:
            return quotient(numerator, squareRoot(difference(one, uSquared)));
        }
    case kExpressionArcTan:
    case kExpressionArcCot:
        switch (code) {
        case 301:
            return negative ? negation(squaredFunction(kExpressionSin, u)) : squaredFunction(kExpressionSec, u);
        case 302:
            return quotient(numerator, squareRoot(sum(uSquared, one)));
        case 303:
            return quotient(numerator, sum(u, one));
        case 304:
            return quotient(numerator, uSquared);
        default:
            return quotient(numerator, sum(uSquared, one));
        }
    default: {
        // arcsecant and arccosecant
        const MExpression bars = absoluteValue(u);
        switch (code) {
        case 301:
            // This imitates the secant and cosecant rules, with f, the inverse function node
            // itself, as the first factor.
            return negative ? product(negation(f), function(kExpressionTan, u))
                            : product(f, function(kExpressionCot, u));
        case 302:
            return quotient(numerator, product(bars, difference(uSquared, one)));
        case 303:
            return quotient(numerator, product(bars, squareRoot(difference(u, one))));
        case 304:
            return quotient(numerator, product(bars, squareRoot(uSquared)));
        default:
            return quotient(numerator, product(bars, squareRoot(difference(uSquared, one))));
        }
    }
    }
}

} // namespace

void MExpression::differentiateTrig(char letter, int errorCode)
{
    // The result is complete before the node is overwritten, because the rule reads the argument
    // and the node in place. With any other number of children the node stays as it is.
    if (childCount() == 1)
        takeOver(*this, trigDerivative(*this, letter, errorCode), true);
}

MExpression derivative::trigDerivative(const MExpression& x, char letter, int errorCode)
{
    const int kind = x.kind();
    const bool inverse = isInverseTrigKind(kind);
    // This range test relies on the six direct kinds being numbered consecutively, from sine to
    // cotangent.
    const bool direct = kind >= kExpressionSin && kind <= kExpressionCot;
    if ((!inverse && !direct) || x.childCount() != 1)
        return x;
    // Code 305 is random only for inverse functions; for direct ones it selects kWrong305 below.
    // Leaving here also spares differentiating the argument.
    if ((errorCode >= 306 && errorCode <= 399) || (inverse && errorCode == 305)) {
        MExpression drawn = randomIntegerTerm(-10, 10);
        drawn.markChanged();
        return drawn;
    }
    // Codes outside 301 to 305 fall back to 0, the true rule, so an error code meant for another
    // kind of node does no harm here.
    const int code = errorCode >= 301 && errorCode <= 305 ? errorCode : 0;
    const MExpression& u = x.child(0);
    const MExpression& f = x;
    // Code 0 keeps the error in this node alone: with code 303, cos(3x) becomes sin(3x) * 3, its
    // inner derivative still right.
    MExpression du = derivativeOf(u, letter, 0);
    MExpression result;
    if (inverse) {
        result = product(inverseTrigForm(kind, code, u, f), std::move(du));
    } else {
        switch (code) {
        case 301:
            result = product(trigForm(kind, kWrong301, u, f), std::move(du));
            break;
        case 302:
            result = product(trigForm(kind, kWrong302, u, f), std::move(du));
            break;
        case 303:
            result = product(trigForm(kind, kSignFlipped, u, f), std::move(du));
            break;
        case 304:
            // The chain factor is dropped here only: sin(3x) becomes -cos(3x), without the 3.
            result = trigForm(kind, kSignFlipped, u, f);
            break;
        case 305:
            result = product(trigForm(kind, kWrong305, u, f), std::move(du));
            break;
        default:
            result = product(trigForm(kind, kTrue, u, f), std::move(du));
            break;
        }
    }
    result.markChanged();
    return result;
}
