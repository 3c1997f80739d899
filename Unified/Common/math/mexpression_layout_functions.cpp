// Layout of powers, trigonometric functions, roots, logarithms, Leibniz
// derivatives, permutations and combinations. Each measures its parts at
// the origin first and then, when drawing, draws them at positions taken
// from those measured sizes.

#include "mexpression.h"

#include "math/mexpression_layouthelpers.h"
#include "math/mexpression_markupqueries.h"
#include "math/mnotationstyles.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"
#include "util/textutilities.h"

#include <QPainterPath>

#include <vector>

using namespace layoutstep;
using namespace markupquery;

namespace {

// Leibniz fraction: the margin on each side of the wider part, the bar's
// overhang beyond the parts, and the room the whole fraction takes.
constexpr int kLeibnizPartInset = 20;
constexpr int kLeibnizBarLength = 40;
constexpr int kLeibnizWidthExtra = 48;
// A root's index fits in three quarters of an "m" before it pushes the sign
// right; the radical starts a sixth of an "m" in; the index stands on four
// fifths of the radical's height, above the hook.
constexpr int kRootIndexRoomQuarters = 3;
constexpr int kRootLeadDivisor = 6;
constexpr int kRootIndexBaselineFifths = 4;
// The radical's gap above the radicand is a tenth of an "m".
constexpr int kRootGapDivisor = 10;
// How far a mitred corner of a stroke may reach beyond its point, in stroke
// widths: the painter's default mitre limit.
constexpr int kMiterReach = 2;

// Pieces laid out one after another on the baseline.
MTextExtent layoutRun(std::vector<MExpression>& parts, QPainter* painter, MIntPoint& pen, const QFont& font,
                      bool measureOnly)
{
    MTextExtent extent;
    for (MExpression& part : parts)
        extent += part.layout(painter, pen, font, MLayoutOptions::pass(measureOnly));
    return extent;
}

} // namespace

// ---- powers ------------------------------------------------------------

MTextExtent MExpression::layoutPower(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 2)
        return MTextExtent();
    MExpression& base = child(0);
    MExpression& exponent = child(1);
    if (isTrigPower())
        return base.layoutTrig(painter, pen, font, &exponent, 0, measureOnly);
    const bool parenthesised = needsParenthesesAsBase(base);
    MTextExtent extent = base.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(parenthesised));
    // After a letter the exponent stands at its italic correction, the rest
    // of the letter's trailing space after the exponent (letterspacing.h).
    const int pull = !parenthesised && base.kind() == kExpressionTerm
        ? base.term().variables().exponentPull(painter, font)
        : 0;
    if (!measureOnly)
        pen.x -= pull;
    exponent.layoutAsSuperscript(painter, pen, font, extent, false, measureOnly);
    if (!measureOnly)
        pen.x += pull;
    return extent;
}

// ---- trigonometric functions --------------------------------------------

MTextExtent MExpression::layoutTrig(QPainter* painter, MIntPoint& pen, const QFont& font, MExpression* exponent,
                                    int kind, bool measureOnly)
{
    const int index = trigIndex(kind ? kind : m_kind);
    if (index < 0 || childCount() < 1)
        return MTextExtent();
    MTextExtent extent = drawTextRun(painter, font, trigFunctionName(index).toQString(), pen, runFlag(measureOnly));
    if (exponent)
        exponent->layoutAsSuperscript(painter, pen, font, extent, false, measureOnly);
    addGap(extent, pen, spaceWidth(painter, font), measureOnly);
    MExpression& argument = child(0);
    const int k = argument.kind();
    const bool parens = k == kExpressionSum || k == kExpressionProduct || isTrigKindCode(k);
    extent += argument.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(parens));
    return extent;
}

// ---- roots -------------------------------------------------------------

MTextExtent MExpression::layoutRoot(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 2)
        return MTextExtent();
    MExpression& index = child(0);
    MExpression& radicand = child(1);
    const QFont script = ::scriptFont(font);
    const int m = letterMWidth(painter, font);
    const int g = m / kRootGapDivisor;
    const int dx = letterXDepth(painter, font);

    // A square root shows no index.
    const bool showIndex = !index.isEquivalentTo(kExpressionTwo);
    const MTextExtent i = showIndex ? measureNode(index, painter, script) : MTextExtent();
    const MTextExtent r = measureNode(radicand, painter, font);
    const int radicalHeight = r.height() + 2 * g;
    const int room = kRootIndexRoomQuarters * m / 4;
    const int u = qMax(0, i.width() - room);
    const int lead = m / kRootLeadDivisor;
    // The extent is what the sign paints. Its lowest points stand dx above
    // the radicand's bottom, so its overbar (a stroke of the rule's width
    // centred on the radical's height) and the index above the hook rise dx
    // higher than the radicand's own box; the bottom vertex is mitred, and a
    // mitre reaches at most kMiterReach stroke widths past its point; the
    // overbar runs 2g past the radicand, which starts g after the sign.
    const int stroke = ruleWidth(font);
    const int signTop = radicalHeight + (stroke + 1) / 2;
    const int indexTop = kRootIndexBaselineFifths * radicalHeight / 5 + i.height();
    const int depth = qMax(r.depth(), r.depth() - dx + kMiterReach * stroke);
    const int ascent = dx - r.depth() + qMax(signTop, indexTop);
    const MTextExtent extent(r.width() + 3 * g + u + lead + m, ascent + depth, depth);
    if (measureOnly)
        return extent;

    if (showIndex) {
        MIntPoint at(pen.x + lead + qMax(0, room - i.width()),
                     pen.y + kRootIndexBaselineFifths * radicalHeight / 5 + dx + i.depth() - r.depth());
        index.layout(painter, at, script, MLayoutOptions::draw());
    }
    MIntPoint points[5];
    radicalSignPoints(radicalHeight, m, points);
    const int left = pen.x + u + lead;
    const int bottom = pen.y - r.depth() + dx;
    const int radicandX = left + m + g;
    QPainterPath path;
    path.moveTo(left + points[0].x, bottom + points[0].y);
    for (int k = 1; k <= 3; ++k)
        path.lineTo(left + points[k].x, bottom + points[k].y);
    path.lineTo(radicandX + r.width() + 2 * g, bottom + points[3].y);
    {
        const MScopedPainterPen scope(painter, rulePen(painter, font));
        flushTextRuns(painter);
        painter->drawPath(path);
    }
    MIntPoint at(radicandX, pen.y);
    radicand.layout(painter, at, font, MLayoutOptions::draw());
    pen.x += extent.width();
    return extent;
}

// ---- logarithms --------------------------------------------------------

MTextExtent MExpression::layoutLog(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 2)
        return MTextExtent();
    MExpression& base = child(0);
    MExpression& argument = child(1);
    const bool natural = base.isEquivalentTo(kExpressionE);
    const QFont upright = uprightFont(font);
    const QFont script = ::scriptFont(font);
    const QString name = QString::fromLatin1(natural ? "ln" : "log");
    const MTextExtent n = measureTextRun(painter, upright, name);
    const int h = halfLetterXWidth(painter, script);
    const int v = halfLetterHHeight(painter, upright);
    const bool showBase = !natural && !base.isEquivalentTo(kExpressionTen);
    const MTextExtent b = showBase ? measureNode(base, painter, script) : MTextExtent();
    const int k = argument.kind();
    const bool parens = k == kExpressionSum || k == kExpressionProduct;
    const MTextExtent a = measureNode(argument, painter, font, MLayoutOptions::measure().inParentheses(parens));

    const int baseRoom = showBase ? b.width() + h : 0;
    MTextExtent extent(n.width() + a.width() + 2 * h + baseRoom, 0, 0);
    // The subscript's top lies v above the name's bottom.
    const int reach = showBase ? qMax(0, b.height() - v) : 0;
    const int depth = qMax(a.depth(), n.depth() + reach);
    extent.setDepth(depth);
    extent.setAscent(qMax(a.ascent(), n.ascent()));
    if (measureOnly)
        return extent;

    MIntPoint at = pen;
    drawTextRun(painter, upright, name, at, 0);
    if (showBase) {
        MIntPoint sub(pen.x + n.width() + h, pen.y + v - n.depth() - b.ascent());
        base.layout(painter, sub, script, MLayoutOptions::draw());
    }
    MIntPoint arg(pen.x + n.width() + baseRoom + 2 * h, pen.y);
    argument.layout(painter, arg, font, MLayoutOptions::draw().inParentheses(parens));
    pen.x += extent.width();
    return extent;
}

// ---- Leibniz derivatives -----------------------------------------------

MTextExtent MExpression::layoutLeibniz(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    if (childCount() < 3)
        return MTextExtent();
    const MExpression& n = child(0);
    MExpression& f = child(1);
    const MExpression& x = child(2);
    const MExpression d(MTerm('d', 1));
    const bool unitOrder = n.isEquivalentTo(kExpressionOne);
    const bool fInside = isPlainVariableTerm(f);
    int order = 0;
    const bool integerOrder = isConstantLeaf(n) && n.term().getInteger(order) && order >= 1;

    // The parts are built as for the markup: single terms d^n f and d x^n
    // where possible, otherwise the operator next to its operand.
    std::vector<MExpression> top;
    if (integerOrder && fInside && !f.term().variables().isEmpty()) {
        MTerm t('d', order);
        t.multiplyBy(f.term());
        top.emplace_back(t);
    } else {
        top.push_back(unitOrder ? d : MExpression(kExpressionPower, d, n));
        if (fInside)
            top.push_back(f);
    }
    std::vector<MExpression> bottom;
    if (integerOrder && x.isLinearMonomial(false, false)) {
        MTerm t('d', 1);
        MVariable var = x.term().variables().at(0);
        var.setExponent(order);
        t.multiplyBy(MTerm(var));
        bottom.emplace_back(t);
    } else {
        bottom.push_back(d);
        bottom.push_back(unitOrder ? x : MExpression(kExpressionPower, x, n));
    }

    MIntPoint origin(0, 0);
    const MTextExtent q = layoutRun(top, painter, origin, font, true);
    const MTextExtent r = layoutRun(bottom, painter, origin, font, true);
    const int wide = qMax(q.width(), r.width());
    const int numeratorY = pen.y + q.depth() + numeratorRise(painter, font);
    const int denominatorY = pen.y - denominatorDrop(painter, font) - r.ascent();
    MTextExtent extent(wide + kLeibnizWidthExtra, 0, 0);
    extent.setDepth(pen.y - (denominatorY - r.depth()));
    extent.setHeight(numeratorY + q.ascent() - (denominatorY - r.depth()));
    if (!measureOnly) {
        MIntPoint at(pen.x + (wide - q.width()) / 2 + kLeibnizPartInset, numeratorY);
        layoutRun(top, painter, at, font, false);
        at = MIntPoint(pen.x + (wide - r.width()) / 2 + kLeibnizPartInset, denominatorY);
        layoutRun(bottom, painter, at, font, false);
        const int barY = pen.y + fractionShift(font) * kBarHeightNumerator / kBarHeightDenominator;
        const MScopedPainterPen scope(painter, rulePen(painter, font));
        flushTextRuns(painter);
        painter->drawLine(pen.x, barY, pen.x + wide + kLeibnizBarLength, barY);
        pen.x += extent.width();
    }
    if (!fInside) {
        addGap(extent, pen, spaceWidth(painter, font), measureOnly);
        const bool bare = f.kind() == kExpressionLog || isTrigKindCode(f.kind());
        extent += f.layout(painter, pen, font, MLayoutOptions::pass(measureOnly).inParentheses(!bare));
    }
    return extent;
}

// ---- permutations and combinations -------------------------------------

namespace {

// The share of the letter's depth by which the subscripts' tops stand above
// the baseline, in halves, and the gap beside the letter, in quarters.
constexpr int kCombinatoricsTopHalves = 3;
constexpr int kCombinatoricsGapQuarters = 1;

MTextExtent layoutCombinatorics(MExpression& node, QPainter* painter, MIntPoint& pen, const QFont& font,
                                char letter, bool measureOnly)
{
    if (node.childCount() < 2)
        return MTextExtent();
    MExpression& n = node.child(0);
    MExpression& r = node.child(1);
    const QFont italic = italicFont(font);
    const QString letterText(QChar::fromLatin1(letter));
    const int flag = measureOnly ? 1 : 0;
    if (combinatoricsStyle() == 1) {
        MTextExtent extent = drawTextRun(painter, italic, letterText, pen, flag);
        const MTextExtent target = MTextExtent::beside(measureNode(n, painter, font), measureNode(r, painter, font));
        extent += drawStretchedParenthesis(painter, pen, font, target, 1, flag);
        extent += n.layout(painter, pen, font, MLayoutOptions::pass(measureOnly));
        extent += drawTextRun(painter, font, QStringLiteral(", "), pen, flag);
        extent += r.layout(painter, pen, font, MLayoutOptions::pass(measureOnly));
        extent += drawStretchedParenthesis(painter, pen, font, target, 0, flag);
        return extent;
    }
    const QFont script = ::scriptFont(font);
    const MTextExtent ne = measureNode(n, painter, script);
    const MTextExtent re = measureNode(r, painter, script);
    const MTextExtent le = measureTextRun(painter, italic, letterText);
    const int dl = textRunDepth(italic);
    const int top = pen.y + kCombinatoricsTopHalves * dl / 2;
    const int gap = kCombinatoricsGapQuarters * dl / 4;
    const int secondGap = letter == 'P' ? 0 : gap;
    MTextExtent extent(ne.width() + le.width() + re.width() + gap + secondGap, 0, 0);
    extent.setDepth(qMax(ne.height(), re.height()) - kCombinatoricsTopHalves * dl / 2);
    extent.setAscent(le.ascent());
    if (measureOnly)
        return extent;
    MIntPoint at(pen.x, top - ne.ascent());
    n.layout(painter, at, script, MLayoutOptions::draw());
    MIntPoint letterAt(pen.x + ne.width() + gap, pen.y);
    drawTextRun(painter, italic, letterText, letterAt, 0);
    at = MIntPoint(letterAt.x + secondGap, top - re.ascent());
    r.layout(painter, at, script, MLayoutOptions::draw());
    pen.x += extent.width();
    return extent;
}

} // namespace

MTextExtent MExpression::layoutPermutations(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    return layoutCombinatorics(*this, painter, pen, font, 'P', measureOnly);
}

MTextExtent MExpression::layoutCombinations(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly)
{
    return layoutCombinatorics(*this, painter, pen, font, 'C', measureOnly);
}
