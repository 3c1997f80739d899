// The expression layout dispatcher and the layout of products.
//
// One recursive operation both measures and draws: every node returns its
// extent (width, height, depth below the baseline) and, unless asked only to
// measure, draws itself with its baseline starting at the pen and moves the
// pen right by its width. Measuring never moves the pen, so a run of pieces
// is laid out by calling each piece in turn and adding the extents beside
// each other, in both modes alike. Each node caches its extent; a measuring
// call on an unchanged node is a lookup. The per-kind layouts live in
// mexpression_layout_functions.cpp (powers, functions, roots, logarithms,
// derivatives, combinatorics) and mexpression_layout_structures.cpp (sums,
// quotients, bars, brackets, limits, compositions, Lagrange derivatives).

#include "mexpression.h"

#include "math/mexpression_layouthelpers.h"
#include "math/mexpression_markupqueries.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <vector>

using namespace layoutstep;
using namespace markupquery;

namespace {

// After a leading minus of a product, the share of a blank left before a
// fraction, a derivative or a negative factor, in quarters.
constexpr int kMinusGapQuarters = 3;

// Payload classes that cannot lay themselves out yet give an empty extent;
// their display text stands in so that the content is still visible.
MTextExtent layoutPayloadOrText(MExpression& e, QPainter* painter, MIntPoint& pen, const QFont& font,
                                bool measureOnly)
{
    MIntPoint probe = pen;
    const MTextExtent own = e.layoutPayload(painter, probe, font, 1);
    if (own.width() != 0 || own.height() != 0)
        return e.layoutPayload(painter, pen, font, measureOnly ? 1 : 0);
    return drawTextRun(painter, font, e.payloadText(false).toQString(), pen, measureOnly ? 1 : 0);
}

} // namespace

MTextExtent MExpression::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), MLayoutOptions::pass(flags != 0));
}

MTextExtent MExpression::layout(QPainter* painter, MIntPoint& origin, const QFont& font,
                                const MLayoutOptions& options)
{
    const bool parenthesise = options.parenthesise;
    const bool omitSign = options.omitSign;
    const bool omitUnit = options.omitUnit;
    const bool measureOnly = options.measureOnly;
    const bool inFraction = options.insideFraction;
    if (m_layoutValid && measureOnly && !parenthesise)
        return m_extent;
    if (parenthesise && m_kind != kExpressionTerm) {
        // The cache holds the bare node, so the enclosed form is not cached.
        const MTextExtent inner = measureNode(*this, painter, font,
            MLayoutOptions::measure().withoutSign(omitSign).withoutUnit(omitUnit).inFraction(inFraction));
        MTextExtent extent = drawStretchedParenthesis(painter, origin, font, inner, 1, measureOnly ? 1 : 0);
        if (!measureOnly)
            layout(painter, origin, font,
                MLayoutOptions::draw().withoutSign(omitSign).withoutUnit(omitUnit).inFraction(inFraction));
        extent += inner;
        extent += drawStretchedParenthesis(painter, origin, font, inner, 0, measureOnly ? 1 : 0);
        return extent;
    }

    MTextExtent extent;
    MIntPoint& pen = origin;
    switch (m_kind) {
    case kExpressionSum:
        extent = layoutSum(painter, pen, font, measureOnly);
        break;
    case kExpressionProduct:
        extent = layoutProduct(painter, pen, font, omitSign, measureOnly);
        break;
    case kExpressionQuotient:
        extent = layoutQuotient(painter, pen, font, parenthesise, omitSign, measureOnly);
        break;
    case kExpressionPower:
        extent = layoutPower(painter, pen, font, measureOnly);
        break;
    case kExpressionAbsoluteValue:
    case kExpressionNorm:
        extent = layoutAbsoluteValue(painter, pen, font, measureOnly);
        break;
    case kExpressionRoot:
        extent = layoutRoot(painter, pen, font, measureOnly);
        break;
    case kExpressionLog:
        extent = layoutLog(painter, pen, font, measureOnly);
        break;
    case kExpressionSin:
    case kExpressionCos:
    case kExpressionTan:
    case kExpressionSec:
    case kExpressionCsc:
    case kExpressionCot:
        extent = layoutTrig(painter, pen, font, nullptr, 0, measureOnly);
        break;
    case kExpressionArcSin:
    case kExpressionArcCos:
    case kExpressionArcTan:
    case kExpressionArcSec:
    case kExpressionArcCsc:
    case kExpressionArcCot: {
        // Inverses are written as the direct function with the exponent -1.
        MExpression minusOne(-1);
        const int direct = inverseTrigKind();
        extent = layoutTrig(painter, pen, font, &minusOne, direct, measureOnly);
        break;
    }
    case kExpressionLimit:
        extent = layoutLimit(painter, pen, font, measureOnly);
        break;
    case kExpressionComposition:
        extent = layoutComposition(painter, pen, font, measureOnly);
        break;
    case kExpressionLagrange:
        extent = layoutLagrange(painter, pen, font, measureOnly);
        break;
    case kExpressionLeibniz:
        extent = layoutLeibniz(painter, pen, font, measureOnly);
        break;
    case kExpressionGreatestInteger:
        extent = layoutGreatestInteger(painter, pen, font, measureOnly);
        break;
    case kExpressionFactorial:
        extent = layoutFactorial(painter, pen, font, measureOnly);
        break;
    case kExpressionPermutations:
        extent = layoutPermutations(painter, pen, font, measureOnly);
        break;
    case kExpressionCombinations:
        extent = layoutCombinations(painter, pen, font, measureOnly);
        break;
    case kExpressionMatrix:
    case kExpressionSummation:
    case kExpressionEvaluation:
    case kExpressionIntegral:
    case kExpressionVectorVariable:
    case kExpressionVector2D:
    case kExpressionVector3D:
        extent = layoutPayloadOrText(*this, painter, pen, font, measureOnly);
        break;
    case kExpressionTerm: {
        // The term keeps a cache of its own that knows no font; the node's
        // cache decides, so a stale copy from another font is dropped.
        if (!m_layoutValid)
            m_term.invalidateLayout();
        // The term encloses itself under the same conditions as its markup.
        const MNumber& c = m_term.coefficient();
        const bool constantParens = !inFraction && m_negativeNumberParens == kNegativeParens
            && m_term.countVariables(true, true) == 0 && c.isReal() && c.toDouble() < 1 && !omitSign;
        const bool imaginaryParens = m_imaginaryParens == kImaginaryParens && m_term.isImaginary();
        if (parenthesise || constantParens || imaginaryParens) {
            MIntPoint origin0(0, 0);
            const MTextExtent inner = m_term.layout(painter, origin0, font, omitSign, omitUnit, true);
            extent = drawStretchedParenthesis(painter, pen, font, inner, 1, measureOnly ? 1 : 0);
            if (!measureOnly)
                m_term.layout(painter, pen, font, omitSign, omitUnit, false);
            extent += inner;
            extent += drawStretchedParenthesis(painter, pen, font, inner, 0, measureOnly ? 1 : 0);
        } else {
            extent = m_term.layout(painter, pen, font, omitSign, omitUnit, measureOnly);
        }
        break;
    }
    default:
        extent = drawTextRun(painter, font, QStringLiteral("Illegal Expression"), pen, measureOnly ? 1 : 0);
        break;
    }
    if (!m_layoutValid)
        setCachedExtent(extent);
    return m_extent;
}

// ---- products ----------------------------------------------------------

MTextExtent MExpression::layoutProduct(QPainter* painter, MIntPoint& pen, const QFont& font, bool omitSign,
                                       bool measureOnly)
{
    MTextExtent extent;
    const int style = m_productSign;
    if (m_kind != kExpressionProduct
        || (style != kProductDot && style != kProductTimes && style != kProductJuxtaposition))
        return extent;

    // The factors and their flags are decided as for the markup.
    const ProductFactorPlan plan = planProductFactors(*this, omitSign);
    std::vector<MExpression*> factors;
    for (int k : plan.indices)
        factors.push_back(&child(k));
    const bool unitFirst = plan.unitFirst;
    const bool compoundFirst = plan.compoundFirst;
    const QFont symbols = symbolFont(font, false);
    const int space = spaceWidth(painter, font);
    const QString sign = QStringLiteral(" ") + symbolText(style == kProductTimes ? kSymbolTimes : kSymbolDotOperator)
        + QStringLiteral(" ");

    for (size_t i = 0; i < factors.size(); ++i) {
        MExpression& f = *factors[i];
        if (i == 0 && unitFirst && style == kProductJuxtaposition)
            continue;
        int parenStyle = style;
        if (i == 1 && factors.size() == 2 && unitFirst && style == kProductJuxtaposition)
            parenStyle = kProductDot;
        const bool parens = factorNeedsParentheses(f, i == 0, omitSign, parenStyle);
        extent += f.layout(painter, pen, font,
            MLayoutOptions::pass(measureOnly)
                .inParentheses(parens)
                .withoutSign(i == 0 && compoundFirst)
                .withoutUnit(i == 0 && unitFirst));
        if (style == kProductJuxtaposition || i + 1 >= factors.size())
            continue;
        const MExpression& next = *factors[i + 1];
        if (i == 0 && unitFirst && isTermInteger(f, -1)) {
            const int nk = next.kind();
            if (nk == kExpressionQuotient || nk == kExpressionLeibniz || (!omitSign && next.isNegative()))
                addGap(extent, pen, kMinusGapQuarters * space / 4, measureOnly);
        }
        if (needsProductSign(f, next, int(i), i == 0 && unitFirst))
            extent += drawTextRun(painter, symbols, sign, pen, measureOnly ? 1 : 0);
        else if (next.kind() == kExpressionLog && f.kind() != kExpressionLog)
            addGap(extent, pen, space / 2, measureOnly);
    }
    return extent;
}
