// The source text: the functional form that the text constructor reads back,
// written node by node with every compound in parentheses, then tidied once
// at top level ("+ -" to "- ", "* (" to "(", the outer pair dropped).
//
// Three places where the plain writing would not read back are written so
// that it does: a power base that is a constant term with a named symbol
// (2e, pi) is enclosed, since the reader binds "^" to the last letter only;
// "* (" keeps its star after letters that end in a function name ("ln"
// times a group would read back as a logarithm); and a decimal that the
// number text shows in exponent form (1e+20) is spelled out in digits, since
// the reader would take the e for the constant.

#include "mexpression.h"

#include "math/mexpressionparse.h"
#include "math/mexpressiontextwriting.h"
#include "util/numerichelpers.h"
#include "util/syntaxchecks.h"
#include "util/textutilities.h"

#include <cstdlib>

namespace {

void appendChildSourceTexts(CString& out, const MExpression& e, const char* separator)
{
    appendChildTexts(out, e, separator, [](const MExpression& c, CString& o) { c.writeSourceText(o); });
}

// A constant term that may stand bare before " ^ ": digits only, at least 1.
bool isBareBaseTerm(const MExpression& e)
{
    if (e.kind() != kExpressionTerm)
        return false;
    const MTerm& t = e.term();
    if (t.variables().count() != 0 || t.coefficient().isImaginary())
        return false;
    const double v = t.coefficient().toDouble();
    return v >= 1 || isApproxEqual(v, 1.0, 4);
}

// "-7.5e+20" as "-750000000000000000000", "1.5e-07" as "0.00000015"; any
// other text as it is. A trailing imaginary "i" stays.
CString spelledOutDecimal(const CString& text)
{
    const int e = text.find('e');
    if (e < 0)
        return text;
    CString mantissa = text.left(e);
    CString tail = text.mid(e + 1);
    CString suffix;
    if (tail.getLength() > 0 && tail.getAt(tail.getLength() - 1) == 'i') {
        suffix = "i";
        tail = tail.left(tail.getLength() - 1);
    }
    const int exponent = std::atoi(tail.constData());
    CString sign;
    if (mantissa.startsWith("-")) {
        sign = "-";
        mantissa = mantissa.mid(1);
    }
    const int dot = mantissa.find('.');
    const CString digits = dot < 0 ? mantissa : mantissa.left(dot) + mantissa.mid(dot + 1);
    // The position of the decimal point within the digits.
    const int point = (dot < 0 ? mantissa.getLength() : dot) + exponent;
    CString out;
    if (point >= digits.getLength()) {
        out = digits + CString(QByteArray(point - digits.getLength(), '0').constData());
    } else if (point <= 0) {
        out = CString("0.") + CString(QByteArray(-point, '0').constData()) + digits;
    } else {
        out = digits.left(point) + "." + digits.mid(point);
    }
    return sign + out + suffix;
}

CString termSourceText(const MTerm& term)
{
    const CString text = term.toText();
    if (!term.coefficient().isDecimal())
        return text;
    const CString number = term.coefficient().toText();
    if (!text.startsWith(number.constData()))
        return text;
    return spelledOutDecimal(number) + text.mid(number.getLength());
}

bool isBareBaseKind(int kind)
{
    switch (kind) {
    case kExpressionSum:
    case kExpressionAbsoluteValue:
    case kExpressionRoot:
    case kExpressionLog:
    case kExpressionGreatestInteger:
    case kExpressionFactorial:
    case kExpressionPermutations:
    case kExpressionCombinations:
    case kExpressionNorm:
        return true;
    default:
        return false;
    }
}

bool isBareExponentKind(int kind)
{
    return kind == kExpressionTerm || kind == kExpressionSum || kind == kExpressionFactorial
        || kind == kExpressionPermutations || kind == kExpressionCombinations;
}

// Whether the run of letters that ends at index last ends in a function name,
// so that a "(" after it would open that call.
bool lettersEndInFunctionName(const CString& s, int last)
{
    // Only the last few letters of a run can make a name.
    const int stop = qMax(0, last - longestFunctionNameLength() + 1);
    int first = last;
    while (first > stop && isAsciiLetter(s.getAt(first - 1)))
        --first;
    for (int k = first; k <= last; ++k) {
        if (isFunctionName(s.mid(k, last - k + 1).constData()))
            return true;
    }
    return false;
}

// The top-level tidy steps.
CString tidySourceText(CString s, bool bracket)
{
    s.replace("+ -", "- ");
    // The tidied text is written once, front to back: removing each star in
    // place would move the rest of a long text once per star. The checks
    // look back at the text as tidied so far.
    CString tidied;
    tidied.reserve(s.getLength() + 1);
    int read = 0;
    for (int i = s.find("* ("); i >= 0; i = s.find("* (", i + 3)) {
        tidied += s.mid(read, i - read);
        read = i + 2;
        const int at = tidied.getLength();
        const bool afterBracket = at >= 2 && tidied.getAt(at - 2) == ']';
        const bool afterName =
            at >= 2 && isAsciiLetter(tidied.getAt(at - 2)) && lettersEndInFunctionName(tidied, at - 2);
        if (at == 1 || afterBracket || afterName)
            tidied += "* ";
    }
    if (read > 0) {
        tidied += s.mid(read);
        s = std::move(tidied);
    }
    if (s.startsWith("(") && isEnclosedInParentheses(s.constData()))
        s = s.mid(1, s.getLength() - 2);
    if (bracket)
        s = CString("[ ") + s + " ]";
    return s;
}

} // namespace

const char* expressionFunctionName(int kind)
{
    switch (kind) {
    case kExpressionSin: return "sin";
    case kExpressionCos: return "cos";
    case kExpressionTan: return "tan";
    case kExpressionSec: return "sec";
    case kExpressionCsc: return "csc";
    case kExpressionCot: return "cot";
    case kExpressionArcSin: return "asin";
    case kExpressionArcCos: return "acos";
    case kExpressionArcTan: return "atan";
    case kExpressionArcSec: return "asec";
    case kExpressionArcCsc: return "acsc";
    case kExpressionArcCot: return "acot";
    case kExpressionAbsoluteValue: return "abs";
    case kExpressionRoot: return "root";
    case kExpressionLog: return "log";
    case kExpressionComposition: return "compose";
    case kExpressionLagrange: return "lagrange";
    case kExpressionLeibniz: return "leibniz";
    case kExpressionGreatestInteger: return "int";
    case kExpressionFactorial: return "factorial";
    case kExpressionPermutations: return "perm";
    case kExpressionCombinations: return "comb";
    case kExpressionNorm: return "norm";
    default: return nullptr;
    }
}

const char* limitSideText(const MExpression& limit)
{
    const MExpression* side = limit.childCount() == 4 ? limit.getChild(3) : nullptr;
    if (!side)
        return "";
    if (side->isEquivalentTo(kExpressionMinusOne))
        return " from the left";
    return side->isEquivalentTo(kExpressionOne) ? " from the right" : "";
}

void MExpression::splitFractionCoefficientTerms()
{
    for (int k = 0; k < childCount(); ++k) {
        if (MExpression* c = getChild(k))
            c->splitFractionCoefficientTerms();
    }
    if (m_kind != kExpressionTerm || !m_term.coefficient().isFraction())
        return;
    MTerm numerator(m_term);
    numerator.setCoefficient(m_term.coefficient().getNumerator());
    MExpression* top = new MExpression(numerator);
    MExpression* bottom = new MExpression(m_term.coefficient().getDenominator());
    m_term = MTerm(0);
    m_kind = kExpressionQuotient;
    m_children.append(top);
    m_children.append(bottom);
    markChanged();
}

CString MExpression::toSourceText(bool bracket)
{
    CString result;
    return toSourceText(result, bracket, false);
}

CString& MExpression::toSourceText(CString& result, bool bracket, bool nested)
{
    if (!nested)
        splitFractionCoefficientTerms();
    result = CString();
    writeSourceText(result);
    if (!nested)
        result = tidySourceText(result, bracket);
    return result;
}

void MExpression::writeSourceText(CString& out) const
{
    switch (m_kind) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionQuotient:
        out += "(";
        appendChildSourceTexts(out, *this,
                               m_kind == kExpressionSum ? " + " : m_kind == kExpressionProduct ? " * " : " / ");
        out += ")";
        return;
    case kExpressionPower: {
        const MExpression* base = getChild(0);
        const MExpression* exponent = getChild(1);
        out += "(";
        if (base) {
            CString b;
            base->writeSourceText(b);
            if (isBareBaseKind(base->m_kind) || isBareBaseTerm(*base))
                out += b + " ^ ";
            else
                out += CString("(") + b + ") ^ ";
        }
        if (exponent) {
            CString x;
            exponent->writeSourceText(x);
            out += isBareExponentKind(exponent->m_kind) ? x : CString("(") + x + ")";
        }
        out += ")";
        return;
    }
    case kExpressionTerm:
        out += termSourceText(m_term);
        return;
    case kExpressionLimit: {
        auto part = [&](int index) {
            const MExpression* c = getChild(index);
            if (!c)
                return CString("[  ]");
            CString s;
            c->writeSourceText(s);
            return tidySourceText(s, true);
        };
        out += CString("lim(as ") + part(0) + " approaches " + part(1) + limitSideText(*this);
        out += CString(" of ") + part(2) + ")";
        return;
    }
    case kExpressionInvalid:
        out += "# Illegal expression-Error 86 # ";
        return;
    default:
        break;
    }
    if (const char* name = expressionFunctionName(m_kind)) {
        out += CString(name) + "(";
        appendChildSourceTexts(out, *this, ", ");
        out += ")";
        return;
    }
    if (isPayloadKind(m_kind)) {
        out += payloadText(true);
        return;
    }
    out += "# UNKNOWN NODE-ERROR 87 #";
}
