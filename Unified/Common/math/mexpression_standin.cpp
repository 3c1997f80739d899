// TEMPORARY STAND-INS for the expression services that later work builds in
// full: the simplifier entry, the equivalence test, the markup writer, the
// main layout and a few tree queries. Numbers, variables, terms and the math-object holder call them.
//
// What they do now: simplification simplifies the leaf terms and marks the
// tree simplified; equivalence is structural on simplified copies; markup and
// layout cover sums, quotients and terms, and show every other kind as an
// illegal expression. Replace each with the real service when it lands.

#include "mexpression.h"

#include "math/mmarkuphelpers.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include <vector>

namespace {

bool isNegativeTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().coefficient().isNegative();
}

} // namespace

bool MExpression::isEquivalentTo(const MExpression& other) const
{
    MExpression a(*this);
    MExpression b(other);
    a.simplify(600, nullptr, 0);
    b.simplify(600, nullptr, 0);
    if (a.m_kind != b.m_kind || a.childCount() != b.childCount() || !a.isValid())
        return false;
    if (a.m_kind == kExpressionTerm)
        return a.m_term.isEqual(b.m_term);
    if (isPayloadKind(a.m_kind))
        return false;
    for (int k = 0; k < a.childCount(); ++k) {
        if (!a.child(k).isEquivalentTo(b.child(k)))
            return false;
    }
    return true;
}

void MExpression::simplify(int mode, const MSimplifyOptions* options, int)
{
    if (m_kind == kExpressionTerm)
        m_term.simplify(MTerm::kTermMode);
    for (int k = 0; k < childCount(); ++k)
        child(k).simplify(mode, options, 0);
    if (m_kind != kExpressionInvalid)
        m_status = kStatusSimplified;
    m_layoutValid = 0;
}

CString MExpression::writeMarkup(int mode, bool parenthesise, bool omitSign, bool omitUnit) const
{
    CString s;
    if (m_kind == kExpressionTerm) {
        s = m_term.writeMarkup(mode, omitSign, omitUnit);
    } else if (m_kind == kExpressionSum) {
        for (int k = 0; k < childCount(); ++k) {
            const MExpression& c = child(k);
            const bool negative = isNegativeTerm(c);
            if (k == 0)
                s = c.writeMarkup(mode, false, false, false);
            else
                s += CString(negative ? "-" : "+") + c.writeMarkup(mode, false, negative, false);
        }
    } else if (m_kind == kExpressionQuotient && childCount() == 2) {
        const CString a = child(0).writeMarkup(mode, false, false, false);
        const CString b = child(1).writeMarkup(mode, false, false, false);
        s = mode == 1 ? a + "/" + b : CString("\\frac{") + a + "}{" + b + "}";
    } else {
        s = mode == 1 ? "text(Illegal Expression)" : "\\text(Illegal Expression)";
    }
    if (parenthesise && m_kind != kExpressionTerm)
        s = CString("(") + s + ")";
    return s;
}

bool MExpression::canWriteMarkup(int mode) const
{
    if (m_kind == kExpressionTerm)
        return m_term.canWriteMarkup(mode);
    for (int k = 0; k < childCount(); ++k) {
        if (!child(k).canWriteMarkup(mode))
            return false;
    }
    return m_kind == kExpressionSum || m_kind == kExpressionQuotient;
}

CString MExpression::getMarkup(int mode) const
{
    return writeMarkup(mode, false, false, false);
}

MTextExtent MExpression::layout(QPainter* painter, MIntPoint& origin, const QFont& font, bool parenthesise,
                                bool omitSign, bool omitUnit, bool measureOnly, int)
{
    // Inline only: a quotient is drawn as numerator, slash, denominator.
    const int flags = measureOnly ? 1 : 0;
    const QFont symbols = symbolFont(font, false);
    MIntPoint pen = origin;
    MTextExtent extent;
    if (m_kind == kExpressionTerm) {
        extent = m_term.layout(painter, pen, font, omitSign, omitUnit, measureOnly);
        if (measureOnly)
            pen.x += extent.width();
    } else if (isPayloadKind(m_kind)) {
        extent = layoutPayload(painter, pen, font, flags);
    } else if (m_kind == kExpressionSum || m_kind == kExpressionQuotient) {
        for (int k = 0; k < childCount(); ++k) {
            MExpression& c = child(k);
            bool negative = false;
            if (k > 0) {
                negative = m_kind == kExpressionSum && isNegativeTerm(c);
                const QString sign = m_kind == kExpressionQuotient
                    ? QStringLiteral("/")
                    : symbolText(negative ? kSymbolMinus : kSymbolPlus);
                const MTextExtent s =
                    drawTextRun(painter, m_kind == kExpressionQuotient ? font : symbols, sign, pen, flags);
                if (measureOnly)
                    pen.x += s.width();
                extent += s;
            }
            const MTextExtent e = c.layout(painter, pen, font, false, k == 0 ? omitSign : negative,
                                           k == 0 && omitUnit, measureOnly, 0);
            if (measureOnly)
                pen.x += e.width();
            extent += e;
        }
    } else {
        extent = drawTextRun(painter, font, QStringLiteral("Illegal Expression"), pen, flags);
    }
    (void)parenthesise;
    if (!measureOnly)
        origin = pen;
    setCachedExtent(extent);
    return extent;
}

MTextExtent MExpression::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), false, false, false, flags != 0, 0);
}

// ---- temporary tree queries --------------------------------------------

bool MExpression::cancelDoubleNegatives()
{
    return false;
}

bool MExpression::substituteVariable(char, const MExpression&, int)
{
    return false;
}
