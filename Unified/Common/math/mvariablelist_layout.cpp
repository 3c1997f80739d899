// Layout and painting of a product of variables: letters in the italic
// font, named symbols in the symbol font, exponents raised in the script
// font and subscripts lowered at their own size. A letter stands beside its
// coefficient and its exponent as its measured glyph needs (letterspacing.h).
// Every name piece takes the height and depth of a reference "+", so the
// variables of a line of terms share one box without measuring each glyph's
// ink.

#include "mvariablelist.h"

#include "math/mmathobject.h"
#include "util/fonts.h"
#include "util/letterspacing.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

namespace {

// Share of the ascent by which the raised ellipsis sits above the baseline, in percent.
constexpr int kRaisedEllipsisPercent = 21;
// The exponent sits this fraction of the exponent font's blank width right of its base.
constexpr int kExponentGapDivisor = 3;

} // namespace

MTextExtent MVariableList::layout(QPainter* painter, MIntPoint& origin, const QFont& font,
                                  int flags) const
{
    if (m_count == 0)
        return MTextExtent(0, 0, 0);
    const bool painting = flags == 0;
    const QFont letterFont = italicFont(font);
    const QFont uprightSymbols = symbolFont(font, false);
    const QFont italicSymbols = symbolFont(font, true);
    const QFont exponentFont = scriptFont(uprightSymbols);
    const int raise = variableExponentRaise(font);
    const int sw = spaceWidth(painter, exponentFont);
    MIntPoint scratch(0, 0);
    const MTextExtent ref = drawTextRun(painter, uprightSymbols, QStringLiteral("+"), scratch, 1);
    const int subscriptSize = subscriptPixelSize(font);
    const int u = spaceWidth(painter, letterFont);
    MTextExtent p(0, 0, 0);

    const int lead = letterLeadingRoom(painter, letterFont, u, char(m_entries[0].code()));
    p.grow(lead, 0, 0);
    if (painting)
        origin.x += lead;

    for (int k = 0; k < m_count; ++k) {
        const MVariable& v = m_entries[k];
        const int code = v.code();
        MTextExtent piece;
        if (!v.isNamedSymbol()) {
            piece = drawTextRun(painter, letterFont, v.glyph(), origin, flags);
        } else {
            const QFont& symbolFace = symbolIsItalic(code) ? italicSymbols : uprightSymbols;
            if (code == kNamedRaisedEllipsis) {
                piece = drawTextRun(painter, symbolFace, v.glyph(), origin, 1);
                if (painting) {
                    MIntPoint raised(origin.x, origin.y + piece.ascent() * kRaisedEllipsisPercent / 100);
                    drawTextRun(painter, symbolFace, v.glyph(), raised, 0);
                    origin.x += piece.width();
                }
            } else {
                piece = drawTextRun(painter, symbolFace, v.glyph(), origin, flags);
            }
        }
        piece.setDepth(ref.depth());
        piece.setHeight(ref.ascent() + ref.depth());
        p = MTextExtent::beside(p, piece);

        // An exponent stands after the letter's italic correction; what is
        // left of its trailing space follows the exponent.
        int pull = 0;
        if (k == m_count - 1 || v.exponent() != 1) {
            const int trail = letterTrailingSpace(u, char(code));
            if (v.exponent() != 1 && !v.subscript())
                pull = letterExponentPull(painter, letterFont, u, char(code));
            p.grow(trail - pull, 0, 0);
            if (painting)
                origin.x += trail - pull;
        }

        MIntPoint subscriptPosition = painting ? origin : MIntPoint(origin.x + p.width(), origin.y);
        MTextExtent r(0, 0, 0);
        if (MMathObject* subscript = v.subscript()) {
            subscript->setFontSize(subscriptSize);
            r = subscript->measure();
            subscriptPosition.y = origin.y + sw - r.ascent();
            if (painting)
                subscript->draw(painter, subscriptPosition, flags);
            p = MTextExtent::beside(p, MTextExtent(0, 0, r.height() - sw));
        }

        if (v.exponent() != 1) {
            const QString exponentText = QString::number(v.exponent());
            const int gap = sw / kExponentGapDivisor;
            if (painting)
                origin.x += gap;
            p.grow(gap, 0, 0);
            origin.y += raise;
            const MTextExtent e = drawTextRun(painter, exponentFont, exponentText, origin, flags);
            origin.y -= raise;
            const int w = qMax(r.width(), gap + e.width());
            p.grow(w, 0, 0);
            if (painting)
                origin.x += w - e.width();
        } else if (v.hasSubscript()) {
            p.grow(r.width(), 0, 0);
            if (painting)
                origin.x += r.width();
        }
        p.grow(pull, 0, 0);
        if (painting)
            origin.x += pull;
    }
    return p;
}

int MVariableList::exponentPull(QPainter* painter, const QFont& font) const
{
    if (m_count == 0)
        return 0;
    const MVariable& last = m_entries[m_count - 1];
    if (last.isNamedSymbol() || last.exponent() != 1 || last.subscript())
        return 0;
    const QFont letterFont = italicFont(font);
    return letterExponentPull(painter, letterFont, spaceWidth(painter, letterFont), char(last.code()));
}

MTextExtent MVariableList::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), flags);
}
