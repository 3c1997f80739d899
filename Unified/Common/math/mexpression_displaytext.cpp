// The display text: the plain text that math objects, messages and labels
// show. It follows the source text closely but writes absolute values as
// bars, limits with an arrow and payloads in their readable forms; it is not
// meant to be read back and it never changes the tree.

#include "mexpression.h"

#include "math/mexpressiontextwriting.h"

#include "util/numerichelpers.h"
#include "util/syntaxchecks.h"

namespace {

void appendChildDisplayTexts(CString& out, const MExpression& e, const char* separator)
{
    appendChildTexts(out, e, separator, [](const MExpression& c, CString& o) { c.writeText(o); });
}

// A base written bare before " ^ ": a sum, or a real constant term of at
// least 1 (e and pi do not count as variables here).
bool isBareBase(const MExpression& e)
{
    if (e.kind() == kExpressionSum)
        return true;
    if (e.kind() != kExpressionTerm)
        return false;
    const MTerm& t = e.term();
    if (!t.isConstant(true, true) || t.coefficient().isImaginary())
        return false;
    const double v = t.coefficient().toDouble();
    return v >= 1 || isApproxEqual(v, 1.0, 4);
}

} // namespace

CString MExpression::toText() const
{
    CString result;
    return toText(result);
}

CString& MExpression::toText(CString& result) const
{
    result = CString();
    writeText(result);
    result.replace("+ -", "- ");
    result.replace("* (", "(");
    if (result.startsWith("(") && isEnclosedInParentheses(result.constData()))
        result = result.mid(1, result.getLength() - 2);
    return result;
}

void MExpression::writeText(CString& out) const
{
    switch (m_kind) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionQuotient:
        out += "(";
        appendChildDisplayTexts(out, *this,
                                m_kind == kExpressionSum ? " + " : m_kind == kExpressionProduct ? " * " : " / ");
        out += ")";
        return;
    case kExpressionPower: {
        out += "(";
        if (const MExpression* base = getChild(0)) {
            const bool bare = isBareBase(*base);
            if (!bare)
                out += "(";
            base->writeText(out);
            out += bare ? " ^ " : ") ^ ";
        }
        if (const MExpression* exponent = getChild(1)) {
            const bool bare = exponent->m_kind == kExpressionTerm || exponent->m_kind == kExpressionSum;
            if (!bare)
                out += "(";
            exponent->writeText(out);
            if (!bare)
                out += ")";
        }
        out += ")";
        return;
    }
    case kExpressionTerm:
        out += m_term.toText();
        return;
    case kExpressionAbsoluteValue:
        out += "|";
        appendChildDisplayTexts(out, *this, "");
        out += "|";
        return;
    case kExpressionLimit: {
        auto part = [&](int index) {
            CString s;
            if (const MExpression* c = getChild(index))
                c->writeText(s);
            return s;
        };
        out += CString("lim(") + part(0) + " --> " + part(1) + limitSideText(*this);
        out += CString(" of ") + part(2) + ")";
        return;
    }
    case kExpressionInvalid:
        out += "Illegal expression 62.7";
        return;
    default:
        break;
    }
    if (const char* name = expressionFunctionName(m_kind)) {
        out += CString(name) + "(";
        appendChildDisplayTexts(out, *this, ", ");
        out += ")";
        return;
    }
    if (isPayloadKind(m_kind)) {
        out += payloadText(false);
        return;
    }
    out += "UNKNOWN TYPE OF NODE.  E6656.";
}
