// Markup writers of the function-like kinds: powers, absolute values and
// norms, roots, logarithms, trigonometric functions and their inverses,
// limits, compositions, Lagrange and Leibniz derivatives, the greatest
// integer, factorials, permutations and combinations. Each writes only a
// node of its own kind and gives the empty text otherwise.

#include "mexpression.h"

#include "math/mexpression_markupqueries.h"
#include "math/mmarkuphelpers.h"
#include "math/mnotationstyles.h"
#include "util/textutilities.h"

using namespace markupquery;

namespace {

CString enclosed(int mode, const CString& s)
{
    return mode == 1 ? CString("(") + s + ")" : CString("{") + s + "}";
}

bool isAtom(int mode, const CString& s)
{
    return mode == 1 ? isAsciiMathAtom(s) : isTexAtom(s);
}

// A single-letter term (or i), possibly raised to a power.
bool isSingleLetter(const MExpression& e)
{
    return isLinearMonomial(e, false) || isTermI(e);
}

} // namespace

CString MExpression::writePowerMarkup(int mode) const
{
    if (m_kind != kExpressionPower || childCount() < 2)
        return CString();
    const MExpression& b = child(0);
    const MExpression& e = child(1);
    if (isTrigPower(*this))
        return b.writeTrigMarkup(mode, &e, 0);
    const CString base = b.writeMarkup(mode, needsParentheses(b), false, false);
    const CString exponent = e.writeMarkup(mode, false, false, false);
    if (mode == 1)
        return joinMarkup3(mode, base, "^", isAsciiMathAtom(exponent) ? exponent : enclosed(mode, exponent));
    if (e.hasBigOperator())
        return joinMarkup4(mode, base, "^{\\displaystyle", exponent, "}");
    if (isTexAtom(exponent))
        return joinMarkup3(mode, base, "^", exponent);
    return joinMarkup4(mode, base, "^{", exponent, "}");
}

CString MExpression::writeAbsoluteValueMarkup(int mode) const
{
    if ((m_kind != kExpressionAbsoluteValue && m_kind != kExpressionNorm) || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    const CString arg = a.writeMarkup(mode, false, false, false);
    if (mode == 1) {
        if (a.containsKind(kExpressionAbsoluteValue))
            return joinMarkup3(mode, "abs(", arg, ")");
        return joinMarkup3(mode, "|", arg, "|");
    }
    if (a.isSingleLine())
        return joinMarkup3(mode, "|", arg, "|");
    return joinMarkup3(mode, "\\left|", arg, "\\right|");
}

CString MExpression::writeRootMarkup(int mode) const
{
    if (m_kind != kExpressionRoot || childCount() < 2)
        return CString();
    const MExpression& index = child(0);
    const MExpression& radicand = child(1);
    const bool square = index.isEquivalentTo(kExpressionTwo);
    CString r = radicand.writeMarkup(mode, false, false, false);
    if (mode == 1) {
        if (square)
            return CString("sqrt(") + r + ")";
        return CString("root(") + index.writeMarkup(mode, false, false, false) + ")(" + r + ")";
    }
    if (radicand.kind() == kExpressionRoot || !isTexAtom(r))
        r = CString("{") + r + "}";
    if (square)
        return joinMarkup(mode, "\\sqrt", r);
    return CString("\\sqrt[") + index.writeMarkup(mode, false, false, false) + "]" + r;
}

CString MExpression::writeLogMarkup(int mode) const
{
    if (m_kind != kExpressionLog || childCount() < 2)
        return CString();
    const MExpression& base = child(0);
    const MExpression& arg = child(1);
    const bool natural = base.isEquivalentTo(kExpressionE);
    CString name(mode == 1 ? "" : "\\");
    name += natural ? "ln" : "log";
    if (!natural && !base.isEquivalentTo(kExpressionTen)) {
        const CString b = base.writeMarkup(mode, false, false, false);
        name += CString("_") + (isAtom(mode, b) ? b : enclosed(mode, b));
    }
    const int k = arg.kind();
    const bool parens = k == kExpressionSum || k == kExpressionProduct;
    const bool functionForm = mode == 1 && !parens && k == kExpressionQuotient;
    return joinMarkup(mode, name, arg.writeMarkup(mode, parens, false, false, false, functionForm));
}

CString MExpression::writeTrigMarkup(int mode, const MExpression* exponent, int kind) const
{
    const int index = trigIndex(kind ? kind : m_kind);
    if (index < 0 || !isTrigLikeKind(m_kind) || childCount() < 1)
        return CString();
    CString name(mode == 1 ? "" : "\\");
    name += trigFunctionName(index);
    if (exponent) {
        const CString e = exponent->writeMarkup(mode, false, false, false);
        name += CString("^") + (isAtom(mode, e) ? e : enclosed(mode, e));
    }
    const MExpression& a = child(0);
    const int k = a.kind();
    const bool parens = k == kExpressionSum || k == kExpressionProduct || isTrigKind(k);
    const bool functionForm = mode == 1 && k == kExpressionQuotient;
    return joinMarkup(mode, name, a.writeMarkup(mode, parens, false, false, false, functionForm));
}

CString MExpression::writeLimitMarkup(int mode) const
{
    const bool ascii = mode == 1;
    if (m_kind != kExpressionLimit || childCount() < 3) {
        // The styled-text class writes this text in its own font once it
        // lands; a text item says the same meanwhile.
        return textMarkup(mode, "Invalid Limit");
    }
    const MExpression& v = child(0);
    const MExpression& a = child(1);
    const MExpression& f = child(2);
    const bool fParens = f.kind() == kExpressionSum
        || (f.kind() == kExpressionQuotient && f.quotientStyle() == kQuotientDivisionSign);
    const CString target = a.writeMarkup(mode, false, false, false);
    CString s = ascii ? joinMarkup4(mode, "lim_(", v.writeMarkup(mode, false, false, false), "->", target)
                      : joinMarkup4(mode, "\\lim_{", v.writeMarkup(mode, false, false, false), "\\to", target);
    const int side = limitSide(*this);
    if (side != 0) {
        const CString sign(side < 0 ? "-" : "+");
        if (a.kind() == kExpressionTerm && target.find('^') < 0)
            s = joinMarkup3(mode, s, "^", sign);
        else
            s = joinMarkup3(mode, s, ascii ? "{::}^" : "\\!^", sign);
    }
    s = joinMarkup(mode, s, ascii ? ")" : "}");
    return joinMarkup(mode, s, f.writeMarkup(mode, fParens, false, false));
}

CString MExpression::writeCompositionMarkup(int mode) const
{
    if (m_kind != kExpressionComposition)
        return CString();
    CString s;
    for (int k = 0; k < childCount(); ++k) {
        const MExpression& c = child(k);
        const bool bare = c.kind() == kExpressionTerm
            || (c.kind() == kExpressionPower && c.childCount() >= 1 && isSingleLetter(c.child(0)))
            || (c.kind() == kExpressionLagrange && c.childCount() >= 2 && isSingleLetter(c.child(1)));
        if (k > 0)
            s = joinMarkup(mode, s, mode == 1 ? "@" : "\\circ");
        s = joinMarkup(mode, s, c.writeMarkup(mode, !bare, false, false));
    }
    return s;
}

CString MExpression::writeLagrangeMarkup(int mode) const
{
    if (m_kind != kExpressionLagrange || childCount() < 2)
        return CString();
    const MExpression& order = child(0);
    const MExpression& f = child(1);
    const CString function = f.writeMarkup(mode, !isSingleLetter(f), false, false);
    static const char* const kTexPrimes[] = { "'", "''", "'''" };
    // The double and triple prime characters U+2033 and U+2034.
    static const char* const kAsciiPrimes[] = { "^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4" };
    int n = 0;
    if (isConstantTerm(order) && order.term().getInteger(n) && n >= 1 && n <= 3)
        return joinMarkup(mode, function, mode == 1 ? kAsciiPrimes[n - 1] : kTexPrimes[n - 1]);
    const CString o = order.writeMarkup(mode, true, false, false);
    return joinMarkup(mode, function, mode == 1 ? CString("^(") + o + ")" : CString("^{") + o + "}");
}

CString MExpression::writeLeibnizMarkup(int mode) const
{
    if (m_kind != kExpressionLeibniz || childCount() < 3)
        return CString();
    const bool ascii = mode == 1;
    const MExpression& n = child(0);
    const MExpression& f = child(1);
    const MExpression& x = child(2);
    const bool firstOrder = n.isEquivalentTo(kExpressionOne);
    const MExpression d(MTerm('d', 1));
    MExpression dOperator(d);
    MExpression xOperator(x);
    if (!firstOrder) {
        dOperator = MExpression(kExpressionPower, d, n);
        xOperator = MExpression(kExpressionPower, x, n);
    }
    const bool fInside = isTermI(f) || isLinearMonomial(f, false);
    int order = 0;
    const bool integerOrder = isConstantTerm(n) && n.term().getInteger(order) && order >= 1;
    CString top;
    CString bottom;
    if (integerOrder && fInside && !f.term().variables().isEmpty()) {
        MTerm t('d', order);
        t.multiplyBy(f.term());
        top = t.writeMarkup(mode, false, false);
    } else if (fInside) {
        top = joinMarkup(mode, dOperator.writeMarkup(mode, false, false, false), f.writeMarkup(mode, false, false, false));
    } else {
        top = dOperator.writeMarkup(mode, false, false, false);
    }
    if (integerOrder && isLinearMonomial(x, false)) {
        MTerm t('d', 1);
        MVariable v = x.term().variables().at(0);
        v.setExponent(order);
        t.multiplyBy(MTerm(v));
        bottom = t.writeMarkup(mode, false, false);
    } else {
        bottom = joinMarkup(mode, d.writeMarkup(mode, false, false, false), xOperator.writeMarkup(mode, false, false, false));
    }
    CString after;
    if (!fInside) {
        const bool bare = f.kind() == kExpressionLog || isTrigKind(f.kind());
        after = f.writeMarkup(mode, !bare, false, false, false, true);
    }
    CString s;
    if (ascii) {
        if (!isAsciiMathAtom(top))
            top = enclosed(mode, top);
        if (!isAsciiMathAtom(bottom))
            bottom = enclosed(mode, bottom);
        s = joinMarkup3(mode, top, "/", bottom);
    } else {
        s = joinMarkup3(mode, "\\frac", groupTexArgument(top), groupTexArgument(bottom));
    }
    return joinMarkup(mode, s, after);
}

CString MExpression::writeGreatestIntegerMarkup(int mode) const
{
    if (m_kind != kExpressionGreatestInteger || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    const CString arg = a.writeMarkup(mode, false, false, false);
    const bool single = a.isSingleLine();
    switch (greatestIntegerStyle()) {
    case 1:
        if (mode == 1 || single)
            return CString("[") + arg + "]";
        return CString("\\left[") + arg + "\\right]";
    case 2:
        if (mode == 1)
            return CString("[") + arg + "]";
        return single ? joinMarkup3(mode, "\\llbracket", arg, "\\rrbracket")
                      : joinMarkup3(mode, "\\llbracketstr", arg, "\\rrbracketstr");
    default:
        if (mode == 1)
            return joinMarkup3(mode, "|__", arg, "__|");
        return single ? joinMarkup3(mode, "\\lfloor", arg, "\\rfloor")
                      : joinMarkup3(mode, "\\left\\lfloor", arg, "\\right\\rfloor");
    }
}

CString MExpression::writeFactorialMarkup(int mode) const
{
    if (m_kind != kExpressionFactorial || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    return joinMarkup(mode, a.writeMarkup(mode, needsParentheses(a), false, false), "!");
}

CString MExpression::writeCombinatoricsMarkup(int mode, char letter) const
{
    if ((m_kind != kExpressionPermutations && m_kind != kExpressionCombinations) || childCount() < 2)
        return CString();
    const bool ascii = mode == 1;
    const MExpression& n = child(0);
    const MExpression& r = child(1);
    CString a = n.writeMarkup(mode, false, false, false);
    CString b = r.writeMarkup(mode, false, false, false);
    const CString name(letter);
    if (combinatoricsStyle() == 1) {
        const bool plain = ascii || (n.isSingleLine() && r.isSingleLine());
        return joinMarkup6(mode, name, plain ? "(" : "\\left(", a, ",", b, plain ? ")" : "\\right)");
    }
    if (!isAtom(mode, a))
        a = enclosed(mode, a);
    if (!isAtom(mode, b))
        b = enclosed(mode, b);
    if (ascii)
        return joinMarkup5(mode, "{::}_", a, name, "_", b);
    return joinMarkup6(mode, "{_", a, name, "_", b, "}");
}
