// MSummation: layout and painting in page units (y up).
//
// A capital sigma at twice the font size heads a column that also holds the
// index equation below it and the upper bound above it, both in a small font
// of 7/12 the size; the summand follows on the baseline after a fifth of the
// sigma's width. The three pieces of the column are centred in it. All
// divisions truncate toward zero.

#include "msummation.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"

#include "util/fonts.h"
#include "util/textrun.h"

#include <QFont>

namespace {

// The sigma font is this many times the size of the text font.
constexpr int kSigmaScale = 2;
// The small font of the index and the bound: 7/12 of the text font.
constexpr int kSmallNumerator = 7;
constexpr int kSmallDenominator = 12;

QFont sizedFont(const QFont& font, int pixelSize)
{
    QFont f(font);
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    return f;
}

} // namespace

MTextExtent MSummation::layout(QPainter* painter, MIntPoint& origin, const QFont& font, int flags)
{
    return layoutSummation(painter, origin, font, flags != 0);
}

MTextExtent MSummation::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutSummation(painter, origin, defaultFont(), flags != 0);
}

MTextExtent MSummation::layoutSummation(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    if (!hasParts()) {
        MFancyText invalid(CString("Invalid summation"), font);
        return invalid.draw(painter, origin, measureOnly ? 1 : 0);
    }
    const int size = fontPixelSize(font);
    const QFont sigmaFont = sizedFont(symbolFont(font, false), size * kSigmaScale);
    const QFont smallFont = sizedFont(font, size * kSmallNumerator / kSmallDenominator);
    const QString sigma = symbolText(kSymbolCapitalSigma);
    const bool summandInParentheses = m_summand->kind() == kExpressionSum;

    MIntPoint at = origin;
    const MTextExtent es = drawTextRun(painter, sigmaFont, sigma, at, 1);
    const MTextExtent ei = m_index->layoutEquation(painter, at, smallFont, true);
    const MTextExtent eu = m_upperBound->layout(painter, at, smallFont, MLayoutOptions::measure());
    const MTextExtent eb
        = m_summand->layout(painter, at, font, MLayoutOptions::measure().inParentheses(summandInParentheses));

    const int x = origin.x;
    const int y = origin.y;
    const int column = qMax(es.width(), qMax(ei.width(), eu.width()));
    auto centred = [&](const MTextExtent& e) { return x + column / 2 - e.width() / 2; };
    const int sigmaY = y - es.height() / 8;
    const int indexY = y - es.depth() * 5 / 10 - ei.ascent();
    const int boundY = sigmaY + es.ascent() * 7 / 10 + eu.depth();
    const int summandX = x + column + es.width() / 5;

    const int width = column + es.width() / 5 + eb.width();
    const int ascent = qMax(boundY + eu.ascent() - y, eb.ascent());
    const int depth = qMax(y - indexY + ei.depth(), eb.depth());
    const MTextExtent extent(width, ascent + depth, depth);
    if (measureOnly)
        return extent;

    MIntPoint sigmaAt(centred(es), sigmaY);
    drawTextRun(painter, sigmaFont, sigma, sigmaAt, 0);
    MIntPoint indexAt(centred(ei), indexY);
    m_index->layoutEquation(painter, indexAt, smallFont, false);
    MIntPoint boundAt(centred(eu), boundY);
    m_upperBound->layout(painter, boundAt, smallFont, MLayoutOptions::draw());
    MIntPoint summandAt(summandX, y);
    m_summand->layout(painter, summandAt, font, MLayoutOptions::draw().inParentheses(summandInParentheses));
    origin.x += width;
    return extent;
}
