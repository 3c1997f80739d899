// Layout of sums, quotients, absolute values and norms, greatest-integer
// brackets, factorials, limits, compositions and Lagrange derivatives, and
// the raised-script routine that powers, trigonometric exponents and
// derivative orders share. Distances are given for the 240-twip default font
// and scaled to the font in use; bars and brackets are drawn in the
// painter's pen colour with a scoped pen.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpression_layouthelpers.h"
#include "math/mexpression_markupqueries.h"
#include "math/mfancytext.h"
#include "math/mnotationstyles.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <QPainterPath>

using namespace layoutstep;
using namespace markupquery;

namespace {

// Absolute-value bars, for the default font: the gap between a bar and the
// content, the overshoot above and below the content, the bar's width.
constexpr int kAbsBarGap = 50;
constexpr int kAbsBarOvershoot = 10;
constexpr int kAbsBarWidth = 12;
// Floor brackets, for the default font: outer margin, inner gap, overshoot,
// line width and foot length.
constexpr int kFloorOuterMargin = 20;
constexpr int kFloorInnerGap = 20;
constexpr int kFloorOvershoot = 10;
constexpr int kFloorLineWidth = 12;
constexpr int kFloorFootLength = 50;
// Single brackets are drawn 15 percent wide; hollow brackets overlap by 3/5.
constexpr int kSingleBracketWidthPercent = 15;
constexpr int kHollowOverlapNumerator = 3;
constexpr int kHollowOverlapDenominator = 5;
// A stacked fraction's bar stands out by this much on each side (default font).
constexpr int kFractionPad = 20;
// The blank after a pulled-out minus, in quarters of a blank.
constexpr int kPulledMinusGapQuarters = 3;
// The factorial sign is drawn 11/10 the size of the font.
constexpr int kFactorialScaleNumerator = 11;
constexpr int kFactorialScaleDenominator = 10;
// A limit without its parts says so in pure red (0x00BBGGRR).
constexpr int kInvalidLimitColor = 0x0000FF;
// The limit's side mark is drawn at 9/12 of the subscript's size.
constexpr int kLimitSideMarkNumerator = 9;
constexpr int kLimitSideMarkDenominator = 12;
// The side mark is lowered 17/10 of a blank below the target's top.
constexpr int kLimitSideMarkDropTenths = 17;
// The composition circle stands 7/10 of its size above the baseline.
constexpr int kCircleRiseTenths = 7;
// Prime marks are raised by 2/5 of their own ascent less than the function.
constexpr int kPrimeDropFifths = 2;

// Bars and brackets: the painter's colour, square caps, miter joins.
QPen barPen(QPainter* painter, int width)
{
    // Square caps lengthen a line by half its width at each end. The extents of the absolute-value
    // bars and floor brackets add that half width as cap, so a change of cap style here has to be
    // matched there.
    return QPen(painter->pen().color(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

} // namespace

// ---- sums --------------------------------------------------------------

MTextExtent MExpression::layoutSum(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    const QFont symbols = symbolFont(font, false);
    const int v = spaceWidth(painter, symbols);
    const int flag = runFlag(measureOnly);
    MTextExtent extent;
    // Each round lays out one term and then the operator that leads to the next, so the sign of
    // term i + 1 is chosen while term i is handled. For the terms a and -b this gives a, a blank,
    // a minus with a blank, then b without its own sign.
    for (int i = 0; i < childCount(); ++i) {
        MExpression& c = child(i);
        const bool negative = c.isNegative();
        // Just the first term can need enclosing, because a later negative term hands its minus to
        // the operator and is laid out with its sign omitted.
        const bool parens = m_negativeNumberParens == kNegativeParens && i == 0 && negative && c.isNumericFraction();
        extent += c.layout(
            painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(parens).withoutSign(negative && i > 0));
        // The last term has no operator after it, and leaving here also keeps child(i + 1) below
        // in range.
        if (i + 1 >= childCount())
            break;
        extent += drawTextRun(painter, symbols, QStringLiteral(" "), pen, flag);
        // Half a blank more separates a fraction from the operator after it; the operator is
        // placed at the pen, so this gap has to come first.
        if (c.kind() == kExpressionQuotient)
            addGap(extent, pen, v / 2, measureOnly);
        const QString sign = symbolText(child(i + 1).isNegative() ? kSymbolMinus : kSymbolPlus);
        extent += drawTextRun(painter, symbols, sign + QStringLiteral(" "), pen, flag);
    }
    return extent;
}

// ---- quotients ---------------------------------------------------------

MTextExtent MExpression::layoutQuotient(QPainter* painter, MIntPoint& pen, const QFont& font, bool,
                                        bool omitSign, bool measureOnly)
{
    if (childCount() < 2)
        return MTextExtent();
    MExpression& n = child(0);
    MExpression& d = child(1);
    const bool option301 = m_negativeNumberParens == kNegativeParens;
    const int flag = runFlag(measureOnly);
    // A minus on the numerator alone is pulled out in front of the whole fraction. When the
    // denominator is negative too, or the numerator is itself a quotient, the sign stays inside
    // the numerator.
    const bool leadingMinus = n.isNegative() && !d.isNegative() && n.kind() != kExpressionQuotient
        && m_quotientStyle == kQuotientStacked;
    // The numerator loses its sign for one of two reasons: the caller has asked for that, or the
    // minus is drawn here in front of the bar. In the first case no minus is drawn here either.
    const bool stripSign = omitSign || leadingMinus;

    if (isStackedQuotient()) {
        const bool numParen = !stripSign && option301 && n.isSignedNumericFraction() && n.isNegative();
        const bool denParen = option301 && d.isSignedNumericFraction() && d.isNegative();
        // Both parts are measured with the same parenthesis, sign and fraction options that the
        // drawing calls below use. The centring and the bar length rest on these widths, so the
        // two sets of options must be changed together.
        const MTextExtent q = measureNode(
            n, painter, font, MLayoutOptions::measure().inParentheses(numParen).withoutSign(stripSign).inFraction());
        const MTextExtent r
            = measureNode(d, painter, font, MLayoutOptions::measure().inParentheses(denParen).inFraction());
        MTextExtent minus;
        // When drawing, this moves the pen past the minus and its gap, so everything below is
        // placed relative to the fraction's own left edge. In measuring mode the width is just
        // collected in minus.
        if (leadingMinus && !omitSign) {
            minus = drawTextRun(painter, symbolFont(font, false), symbolText(kSymbolMinus), pen, flag);
            addGap(minus, pen, kPulledMinusGapQuarters * spaceWidth(painter, font) / 4, measureOnly);
        }
        const int pad = scaledDistance(kFractionPad, font);
        const int wide = qMax(q.width(), r.width());
        // Upwards is positive: the numerator's bottom stands numeratorRise above the baseline and
        // the denominator's top stands denominatorDrop below it.
        const int numeratorY = pen.y + q.depth() + numeratorRise(painter, font);
        const int denominatorY = pen.y - denominatorDrop(painter, font) - r.ascent();
        // The height runs from the denominator's bottom to the numerator's top, and pen.y cancels
        // out. With a rise of 5, a drop of 3, a numerator of ascent 10 and depth 2 and a
        // denominator of ascent 8 and depth 2, the baselines lie at 7 and -11, so the height is 2
        // + 10 + 18 = 30 and the depth 10 + 3 = 13.
        const MTextExtent extent(minus.width() + 2 * pad + wide, r.depth() + q.ascent() + (numeratorY - denominatorY),
                                 r.height() + denominatorDrop(painter, font));
        if (!measureOnly) {
            // The narrower part is centred over the wider one: with a pad of 20, a common width of
            // 100 and a numerator 60 wide, the numerator starts 40 after the pen.
            MIntPoint at(pen.x + pad + (wide - q.width()) / 2, numeratorY);
            n.layout(
                painter, at, font, MLayoutOptions::draw().inParentheses(numParen).withoutSign(stripSign).inFraction());
            at = MIntPoint(pen.x + pad + (wide - r.width()) / 2, denominatorY);
            d.layout(painter, at, font, MLayoutOptions::draw().inParentheses(denParen).inFraction());
            const int barY = pen.y + fractionShift(font) * kBarHeightNumerator / kBarHeightDenominator;
            const MScopedPainterPen scope(painter, rulePen(painter, font));
            flushTextRuns(painter);
            painter->drawLine(pen.x, barY, pen.x + 2 * pad + wide, barY);
            // The pen has already passed any pulled-out minus, so it advances by the fraction
            // alone and not by extent.width(), which would count the minus twice.
            pen.x += 2 * pad + wide;
        }
        return extent;
    }

    // The division sign: operands are enclosed unless they are simple.
    auto operandParens = [&](const MExpression& e, bool signOmitted) {
        // An integral or a stacked fraction goes without parentheses whatever its sign. This test
        // looks at the operand's own quotient style, while the one for numeric fractions below
        // looks at the style of the enclosing quotient.
        if (e.kind() == kExpressionIntegral)
            return false;
        if (e.kind() == kExpressionQuotient && e.quotientStyle() == kQuotientStacked)
            return false;
        const bool simple = e.kind() == kExpressionTerm || e.kind() == kExpressionPower
            || (e.isSignedNumericFraction() && m_quotientStyle == kQuotientStackedTerms);
        if (!simple)
            return true;
        // A simple operand is enclosed just for a visible minus on a numeric fraction, and then
        // only when the negative-number option is on. Once the sign has been stripped there is
        // nothing left to set apart.
        return !signOmitted && option301 && e.isSignedNumericFraction() && e.isNegative();
    };
    bool numParen = operandParens(n, stripSign);
    bool denParen = operandParens(d, false);
    // Two evaluations at a single value are not enclosed.
    auto atValue = [](const MExpression& e) {
        return e.getEvaluation() && e.getEvaluation()->barKind() == MEvaluation::kAtValue;
    };
    // This overrides the choices made above, and both operands must qualify; with one such
    // evaluation the ordinary rules stay in force.
    if (atValue(n) && atValue(d))
        numParen = denParen = false;
    const int v = spaceWidth(painter, font);
    // Nothing is measured beforehand in this form: each piece starts where the pen was left by the
    // one before, so the order of these calls is the order on the line.
    MTextExtent extent = n.layout(
        painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(numParen).withoutSign(stripSign));
    addGap(extent, pen, v, measureOnly);
    extent += drawTextRun(painter, symbolFont(font, false), symbolText(kSymbolDivide), pen, flag);
    addGap(extent, pen, v, measureOnly);
    extent += d.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(denParen));
    return extent;
}

// ---- absolute values and norms -----------------------------------------

MTextExtent MExpression::layoutAbsoluteValue(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 1)
        return MTextExtent();
    MExpression& a = child(0);
    const int g = scaledDistance(kAbsBarGap, font);
    const int t = scaledDistance(kAbsBarOvershoot, font);
    const int w = scaledDistance(kAbsBarWidth, font);
    const MTextExtent c = measureNode(a, painter, font);
    // The bars' square caps reach half a bar's width past their ends.
    const int h = w / 2;
    // The half width is rounded up here and down in h, so that the extent covers the caps of an
    // odd width: a bar 13 wide gives h = 6 and cap = 7.
    const int cap = w - h;
    // Across, this is two bars with a gap on both sides of each. With the unscaled values, a gap
    // of 50 and a width of 12, the additions are 4 * 50 + 2 * 12 = 224, which the four pen moves
    // of 56 below make up; vertically each end gains 10 + 6 = 16.
    const MTextExtent extent(c.width() + 4 * g + 2 * w, c.height() + 2 * (t + cap), c.depth() + t + cap);
    if (measureOnly)
        return extent;
    // These are the end points handed to the painter, so they leave out the cap, which the pen
    // adds by itself.
    const int low = pen.y - t - c.depth();
    const int high = pen.y + c.ascent() + t;
    const MScopedPainterPen scope(painter, barPen(painter, w));
    // The pen is moved to the centre line of the bar, since a stroke spreads half its width to
    // either side.
    pen.x += g + h;
    flushTextRuns(painter);
    painter->drawLine(pen.x, low, pen.x, high);
    pen.x += h + g;
    a.layout(painter, pen, font, MLayoutOptions::draw());
    pen.x += h + g;
    flushTextRuns(painter);
    painter->drawLine(pen.x, low, pen.x, high);
    pen.x += h + g;
    return extent;
}

// ---- greatest integer --------------------------------------------------

MTextExtent MExpression::layoutGreatestInteger(QPainter* painter, MIntPoint& pen, const QFont& font,
                                               bool measureOnly)
{
    if (childCount() < 1)
        return MTextExtent();
    MExpression& a = child(0);
    const int flag = runFlag(measureOnly);
    MTextExtent c = measureNode(a, painter, font);
    const int grow = 2 * spaceWidth(painter, font) / 3;
    // The content's box gains the same amount above and below but no width. A blank of 60 gives
    // grow = 40, so the height rises by 80 and the depth by 40, and the brackets are stretched to
    // that taller box.
    c.grow(0, 2 * grow, grow);
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");
    const int style = greatestIntegerStyle();
    if (style == 1) {
        MTextExtent extent = drawStretchedDelimiter(painter, font, open, pen, c, 1, flag, kSingleBracketWidthPercent);
        a.layout(painter, pen, font, MLayoutOptions::pass(measureOnly));
        // The padded box is added in place of the extent that the content's layout returns, so the
        // result keeps the extra height. The widths agree, because the padding added none.
        extent += c;
        extent += drawStretchedDelimiter(painter, font, close, pen, c, 1, flag, kSingleBracketWidthPercent);
        return extent;
    }
    if (style == 2) {
        // Each pair of brackets overlaps by three fifths of a bracket.
        MTextExtent extent = drawStretchedDelimiter(painter, font, open, pen, c, 1, flag, 0);
        // The negative gap takes the pen back into the first bracket. It must be worked out while
        // extent holds that bracket alone: a width of 50 gives a step back of 30, and the pair
        // then spans 50 - 30 + 50 = 70.
        addGap(extent, pen, -(kHollowOverlapNumerator * extent.width() / kHollowOverlapDenominator), measureOnly);
        extent += drawStretchedDelimiter(painter, font, open, pen, c, 1, flag, 0);
        a.layout(painter, pen, font, MLayoutOptions::pass(measureOnly));
        extent += c;
        // The closing bracket's extent is kept apart because extent already covers the opening
        // pair and the content, and the overlap is a share of one bracket's width.
        const MTextExtent right = drawStretchedDelimiter(painter, font, close, pen, c, 1, flag, 0);
        extent += right;
        addGap(extent, pen, -(kHollowOverlapNumerator * right.width() / kHollowOverlapDenominator), measureOnly);
        extent += drawStretchedDelimiter(painter, font, close, pen, c, 1, flag, 0);
        return extent;
    }
    // Floor brackets, drawn as lines with feet.
    const int d = scaledDistance(kFloorOuterMargin, font);
    const int e = scaledDistance(kFloorInnerGap, font);
    const int f = scaledDistance(kFloorOvershoot, font);
    const int g = scaledDistance(kFloorLineWidth, font);
    const int k = scaledDistance(kFloorFootLength, font);
    MTextExtent extent = c;
    // The brackets' square caps and corners reach half a line's width past
    // their ends.
    const int h = g / 2;
    const int cap = g - h;
    // Each side takes the foot, the line width, the inner gap and the outer margin. Unscaled this
    // is 50 + 12 + 20 + 20 = 102, matching the pen moves of 26 and 76 on each side. The height
    // grows on top of the padding already in c.
    extent.grow(2 * (k + g + e + d), 2 * (f + cap), f + cap);
    if (measureOnly)
        return extent;
    const int top = pen.y + c.ascent() + f;
    const int bottom = pen.y - f - c.depth();
    const MScopedPainterPen scope(painter, barPen(painter, g));
    pen.x += d + h;
    // The stem runs from top to bottom and the foot turns towards the content; the closing bracket
    // mirrors it. With no stroke at the top, the shape reads as a floor sign.
    QPainterPath left;
    left.moveTo(pen.x, top);
    left.lineTo(pen.x, bottom);
    left.lineTo(pen.x + k, bottom);
    flushTextRuns(painter);
    painter->drawPath(left);
    pen.x += h + k + e;
    a.layout(painter, pen, font, MLayoutOptions::draw());
    // The room for the foot is left before the closing stem, since that foot is drawn backwards
    // from the stem; its end then stays clear of the content by the inner gap.
    pen.x += h + k + e;
    QPainterPath right;
    right.moveTo(pen.x, top);
    right.lineTo(pen.x, bottom);
    right.lineTo(pen.x - k, bottom);
    flushTextRuns(painter);
    painter->drawPath(right);
    pen.x += d + h;
    return extent;
}

// ---- factorials --------------------------------------------------------

MTextExtent MExpression::layoutFactorial(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 1)
        return MTextExtent();
    MExpression& a = child(0);
    // The argument decides for itself whether it needs enclosing, and the sign then follows
    // directly at the pen.
    MTextExtent extent
        = a.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(a.needsParentheses()));
    const QFont bang = scaledFont(font, kFactorialScaleNumerator, kFactorialScaleDenominator);
    extent += drawTextRun(painter, bang, QStringLiteral("!"), pen, runFlag(measureOnly));
    return extent;
}

// ---- limits ------------------------------------------------------------

MTextExtent MExpression::layoutLimit(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 3) {
        MFancyText message(CString("Invalid Limit"), font);
        message.setColor(kInvalidLimitColor);
        return message.draw(painter, pen, runFlag(measureOnly));
    }
    MExpression& variable = child(0);
    MExpression& target = child(1);
    MExpression& function = child(2);
    // The limit's own smaller script (12/20) and the half-size arrow.
    const QFont script = MExpression::scriptFont(font);
    const QFont arrowFont = halfSymbolFont(font);
    const QFont markFont
        = scaledFont(symbolFont(script, false), kLimitSideMarkNumerator, kLimitSideMarkDenominator);
    const int side = limitSide(*this);
    const QString mark = side == 0 ? QString() : symbolText(side < 0 ? kSymbolMinus : kSymbolPlus);
    const QString arrow = symbolText(kSymbolRightArrow);
    // A sum or a quotient written with a division sign is enclosed so that the limit visibly
    // applies to all of it and not just to its first operand.
    const bool parens = function.kind() == kExpressionSum
        || (function.kind() == kExpressionQuotient && function.quotientStyle() == kQuotientDivisionSign);

    const MTextExtent m = measureTextRun(painter, font, QStringLiteral("lim"));
    const MTextExtent ve = measureNode(variable, painter, script);
    const MTextExtent te = measureNode(target, painter, script);
    const MTextExtent ae = measureTextRun(painter, arrowFont, arrow);
    const MTextExtent fe = measureNode(function, painter, font, MLayoutOptions::measure().inParentheses(parens));
    // Without a side the mark's extent stays empty, so the width formulas below hold for one-sided
    // and two-sided limits alike.
    const MTextExtent se = mark.isEmpty() ? MTextExtent() : measureTextRun(painter, markFont, mark);
    const int w = spaceWidth(painter, font);
    const int quarter = w / 4;
    // The three quarter blanks stand before the arrow, after it, and between the target and the
    // side mark.
    const int room = se.width() + ae.width() + te.width() + ve.width() + 3 * quarter;
    const int head = qMax(m.width(), room);
    // The side mark's width enters twice when the subscript is the wider part: once inside room
    // and once as extra space before the function. The function's position below uses the same
    // sum, so the two must be changed together.
    MTextExtent extent(se.width() + fe.width() + head + w, 0, 0);
    extent.setDepth(qMax(fe.depth(), m.depth() + qMax(ve.height(), te.height()) - w));
    extent.setAscent(qMax(fe.ascent(), m.ascent()));
    if (measureOnly)
        return extent;

    // The narrower of the name and the subscript is centred on the wider. With a name 100 wide and
    // a subscript of 160, the name starts 30 after the pen and the subscript at the pen.
    const int limX = m.width() < room ? pen.x + (room - m.width()) / 2 : pen.x;
    const int subX = m.width() < room ? pen.x : pen.x + (m.width() - room) / 2;
    // Variable and target share one baseline, set by the taller of them, whose top is tucked one
    // blank above the bottom of the name. With a name depth of 10, ascents of 60 and 40 and a
    // blank of 20, that baseline lies 50 below the main one.
    const int subY = pen.y - m.depth() - qMax(ve.ascent(), te.ascent()) + w;
    MIntPoint at(limX, pen.y);
    drawTextRun(painter, font, QStringLiteral("lim"), at, 0);
    at = MIntPoint(subX, subY);
    variable.layout(painter, at, script, MLayoutOptions::draw());
    at.x += quarter;
    // The arrow is lifted by an eighth of a blank, and the same amount is taken off again below so
    // that the target returns to the variable's baseline.
    at.y += w / 8;
    drawTextRun(painter, arrowFont, arrow, at, 0);
    at.x += quarter;
    at.y -= w / 8;
    target.layout(painter, at, script, MLayoutOptions::draw());
    if (!mark.isEmpty()) {
        MIntPoint markAt(subX + room - se.width(), subY + te.ascent() - kLimitSideMarkDropTenths * w / 10);
        drawTextRun(painter, markFont, mark, markAt, 0);
    }
    MIntPoint functionAt(pen.x + head + w + se.width(), pen.y);
    function.layout(painter, functionAt, font, MLayoutOptions::draw().inParentheses(parens));
    // The pieces were drawn through pens of their own, so the caller's pen makes its whole move
    // here.
    pen.x += extent.width();
    return extent;
}

// ---- compositions ------------------------------------------------------

MTextExtent MExpression::layoutComposition(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    const int flag = runFlag(measureOnly);
    const int b = spaceWidth(painter, symbolFont(font, false));
    MTextExtent extent;
    for (int k = 0; k < childCount(); ++k) {
        MExpression& c = child(k);
        if (k > 0) {
            extent += drawTextRun(painter, font, QStringLiteral(" "), pen, flag);
            // Painting the circle does not move the pen. Its width is added by the gap below in
            // both modes, which keeps measured and drawn widths equal.
            if (!measureOnly) {
                const MScopedPainterPen scope(painter, linePen(painter->pen().color(), font));
                const MScopedPainterState state(painter);
                painter->setBrush(Qt::NoBrush);
                flushTextRuns(painter);
                painter->drawEllipse(QRect(pen.x, pen.y + kCircleRiseTenths * b / 10, b, b));
            }
            addGap(extent, pen, b, measureOnly);
            extent += drawTextRun(painter, font, QStringLiteral(" "), pen, flag);
        }
        // A term, a power of a plain variable and a derivative of a plain variable stand bare;
        // anything else is enclosed. The child counts are tested before the children are read.
        const bool bare = c.kind() == kExpressionTerm
            || (c.kind() == kExpressionPower && c.childCount() >= 1 && isPlainVariableTerm(c.child(0)))
            || (c.kind() == kExpressionLagrange && c.childCount() >= 2 && isPlainVariableTerm(c.child(1)));
        extent += c.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(!bare));
    }
    return extent;
}

// ---- Lagrange derivatives ----------------------------------------------

MTextExtent MExpression::layoutLagrange(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 2)
        return MTextExtent();
    MExpression& order = child(0);
    MExpression& f = child(1);
    MTextExtent p
        = f.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(!isPlainVariableTerm(f)));
    int n = 0;
    // Constant orders from 1 to 3 become prime marks, so order 2 gives two marks. Any other order,
    // such as 4 or a letter, falls through to a raised script in parentheses.
    if (isConstantLeaf(order) && order.term().getInteger(n) && n >= 1 && n <= 3) {
        const QFont italic = italicFont(font);
        const QString primes(n, QLatin1Char('\''));
        const MTextExtent marks = measureTextRun(painter, italic, primes);
        // The result is the height of the marks' baseline above the function's. With a function
        // ascent of 100, a mark ascent of 50 and a raise of 20 it is 100 - 20 - 20 = 60; the marks
        // then reach 110, which becomes the new ascent below.
        const int rise = p.ascent() - kPrimeDropFifths * marks.ascent() / 5 - exponentRaise(painter, font);
        if (!measureOnly) {
            MIntPoint at(pen.x, pen.y + rise);
            drawTextRun(painter, italic, primes, at, 0);
        }
        const int after = marks.width() + spaceWidth(painter, ::scriptFont(font)) / 2;
        const int ascent = qMax(p.ascent(), rise + marks.ascent());
        addGap(p, pen, after, measureOnly);
        p.setAscent(ascent);
        return p;
    }
    order.layoutAsSuperscript(painter, pen, font, p, true, measureOnly);
    return p;
}

// ---- raised scripts ----------------------------------------------------

void MExpression::layoutAsSuperscript(QPainter* painter, MIntPoint& pen, const QFont& font, MTextExtent& base,
                                      bool parenthesise, bool measureOnly)
{
    // The leading colons are needed: inside a member function the plain name would find
    // MExpression::scriptFont, the smaller script that limits use.
    const QFont script = ::scriptFont(font);
    const MTextExtent e = measureNode(*this, painter, script, MLayoutOptions::measure().inParentheses(parenthesise));
    const int g = spaceWidth(painter, script) / 3;
    const int raise = exponentRaise(painter, font);
    if (!measureOnly) {
        // The pen must already stand at the right edge of the base. The script's bottom is placed
        // raise below the base's top, so a larger raise lowers the script.
        MIntPoint at(pen.x + g, pen.y + base.ascent() + e.depth() - raise);
        layout(painter, at, script, MLayoutOptions::draw().inParentheses(parenthesise));
        pen.x += g + e.width();
    }
    // The ascent grows just by what rises above the base. With a base ascent of 100 and a raise of
    // 40, a script 60 high brings it to 120, while one 30 high ends at 90 and leaves it at 100.
    const int ascent = base.ascent() + qMax(e.height() - raise, 0);
    // The result goes back through base in both modes, so a caller passes the extent it has built
    // so far and must not add the script's width again.
    base.setWidth(base.width() + g + e.width());
    base.setAscent(ascent);
}
