#include "mathmetrics.h"

#include "fonts.h"
#include "mfontkey.h"
#include "numerichelpers.h"
#include "textrun.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cmath>

namespace {

// Line height per 240 units of pixel size.
constexpr int kSymbolLineHeightPer240 = 293;
constexpr int kTextLineHeightPer240 = 274;
// Stretched glyphs are narrowed to these percentages of their grown width.
constexpr int kSymbolDelimiterWidthPercent = 46;
constexpr int kTextDelimiterWidthPercent = 82;
constexpr int kParenthesisWidthPercent = 15;
// A fitted glyph's box reaches this share of the target below its bottom.
constexpr double kFitOverhang = 1.015;

// The outline of a delimiter's glyph in its unstretched box, the box's top at
// 0 and y growing downward, in the glyph font's units: the top and bottom of
// its ink. drawText puts the baseline at the font's ascent below the top.
// Every measure of a bracket asks, for a handful of glyphs and sizes, so each
// thread keeps what it found.
QPair<double, double> glyphInkInBox(const QFont& glyphFont, const QString& glyphs)
{
    constexpr int kKeptGlyphsAtMost = 256;
    thread_local QHash<QPair<MFontKey, QString>, QPair<double, double>> kept;
    const QPair<MFontKey, QString> key(MFontKey(glyphFont), glyphs);
    const auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return found.value();
    QPainterPath outline;
    outline.addText(0, 0, glyphFont, glyphs);
    const QRectF ink = outline.boundingRect();
    const double ascent = QFontMetricsF(glyphFont).ascent();
    const QPair<double, double> box(ascent + ink.top(), ascent + ink.bottom());
    if (kept.size() >= kKeptGlyphsAtMost)
        kept.clear();
    kept.insert(key, box);
    return box;
}

} // namespace

int fontLineHeight(const QFont& font)
{
    return mulDiv(fontPixelSize(font),
                  isSymbolFont(font) ? kSymbolLineHeightPer240 : kTextLineHeightPer240, 240);
}

int fractionShift(const QFont& font)
{
    return 3 * fontLineHeight(font) / 5;
}

int ruleWidth(const QFont& font)
{
    return fontLineHeight(font) / 25;
}

QPen rulePen(QPainter* painter, const QFont& font)
{
    QPen pen(painter->pen().color());
    pen.setWidth(ruleWidth(font));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

int variableExponentRaise(const QFont& font)
{
    return 7 * fontLineHeight(font) / 18;
}

int numeratorRise(QPainter* painter, const QFont& font)
{
    return fractionShift(font) - measureTextRun(painter, font, QStringLiteral(" ")).depth();
}

int denominatorDrop(QPainter* painter, const QFont& font)
{
    return fractionShift(font) - measureTextRun(painter, font, QStringLiteral(" ")).ascent();
}

int exponentRaise(QPainter* painter, const QFont& font)
{
    return measureTextRun(painter, symbolFont(font, false), QStringLiteral("Q")).height()
        - variableExponentRaise(font) - measureTextRun(painter, scriptFont(font), QStringLiteral("Q")).depth();
}

int letterXDepth(QPainter* painter, const QFont& font)
{
    return measureTextRun(painter, font, QStringLiteral("x")).depth();
}

int letterMWidth(QPainter* painter, const QFont& font)
{
    return measureTextRun(painter, font, QStringLiteral("m")).width();
}

int halfLetterHHeight(QPainter* painter, const QFont& font)
{
    return measureTextRun(painter, font, QStringLiteral("h")).height() / 2;
}

int halfLetterXWidth(QPainter* painter, const QFont& font)
{
    return measureTextRun(painter, font, QStringLiteral("x")).width() / 2;
}

void radicalSignPoints(int h, int w, MIntPoint points[5])
{
    points[0].set(0, 3 * h / 10);
    points[1].set(2 * w / 10, 4 * h / 10);
    points[2].set(5 * w / 8, 0);
    points[3].set(w, h);
    points[4].set(15 * w / 20, 8 * h / 20);
}

MDelimiterBox stretchedDelimiterBox(const QFont& font, const MIntPoint& position,
                                    const MTextExtent& target, int width, int fitGlyph)
{
    const int t = target.height();
    MDelimiterBox box;
    box.x = position.x;
    box.top = position.y + target.ascent();
    box.width = width;
    box.height = t;
    if (fitGlyph) {
        // Enlarge the glyph so that its visible stroke, not its box, spans the target.
        const int p = fontPixelSize(font);
        const bool symbol = isSymbolFont(font);
        const int a = symbol ? mulDiv(p, 300, 240) : mulDiv(p, 285, 240);
        const int b = symbol ? p / 4 : mulDiv(p, 45, 225);
        const int fitted = mulDiv(t, a, a - b);
        box.top += roundToInt(fitted - kFitOverhang * t);
        box.height = fitted;
    }
    return box;
}

MTextExtent drawStretchedDelimiter(QPainter* painter, const QFont& font, const QString& text,
                                   MIntPoint& position, const MTextExtent& target, int fitGlyph,
                                   int measureOnly, int widthPercent)
{
    MIntPoint scratch(0, 0);
    const MTextExtent g = drawTextRun(painter, font, text, scratch, 1);
    const qint64 t = target.height();
    // The glyph grows wider by widthPercent of its stretch factor.
    const qint64 growth = g.height() != 0 ? t * g.width() * widthPercent / g.height() / 100 : 0;
    const int raw = static_cast<int>(qBound<qint64>(INT_MIN, g.width() + growth, INT_MAX));
    const int w = mulDiv(raw, isSymbolFont(font) ? kSymbolDelimiterWidthPercent
                                                 : kTextDelimiterWidthPercent, 100);
    MTextExtent result(w, target.height(), target.depth());
    const QFont glyphFont = glyphFontFor(font);
    const QString glyphs = glyphTextFor(font, text);
    const MDelimiterBox box = stretchedDelimiterBox(font, position, target, w, fitGlyph);
    const double sy = g.height() > 0 ? double(box.height) / g.height() : 0.0;
    if (sy > 0) {
        // The extent holds what the stretched glyph paints, which a fitted
        // glyph's box or the glyph's own reach may carry past the target.
        const QPair<double, double> ink = glyphInkInBox(glyphFont, glyphs);
        const int top = int(std::ceil(box.top - sy * ink.first - position.y));
        const int bottom = int(std::ceil(position.y - (box.top - sy * ink.second)));
        const int depth = qMax(result.depth(), bottom);
        result.set(w, qMax(result.ascent(), top) + depth, depth);
    }
    if (measureOnly)
        return result;

    if (g.width() > 0 && g.height() > 0 && box.height != 0) {
        const double sx = double(w) / g.width();
        // The saved state also holds the painter's font, which comes back with it.
        painter->save();
        painter->setFont(glyphFont);
        painter->translate(box.x, box.top);
        painter->scale(sx, -sy);
        drawTextFromTop(painter, QRect(0, 0, int(w / sx), int(box.height / sy)), glyphs);
        painter->restore();
    }
    position.x += w;
    return result;
}

MTextExtent drawStretchedParenthesis(QPainter* painter, MIntPoint& position, const QFont& font,
                                     const MTextExtent& target, int opening, int measureOnly)
{
    return drawStretchedDelimiter(painter, font, QString::fromLatin1(opening ? "(" : ")"), position,
                                  target, 1, measureOnly, kParenthesisWidthPercent);
}

MTextExtent drawAngleBracket(const MTextExtent& content, bool opening, QPainter* painter,
                             MIntPoint& position, const QFont& font, int measureOnly)
{
    const int b = spaceWidth(painter, font);
    const int k = b / 5;
    const MTextExtent e(b, content.height() + (-(b / 2)) + (-(b / 6)), content.depth() + (-(b / 6)));
    if (measureOnly)
        return e;
    const int x = position.x;
    const int y = position.y;
    const double middle = y - e.depth() + e.height() * 0.5;
    QPointF points[3];
    if (opening) {
        points[0] = QPointF(x + b, y - e.depth());
        points[1] = QPointF(x + k / 2, middle);
        points[2] = QPointF(x + b, y + e.ascent());
    } else {
        points[0] = QPointF(x, y - e.depth());
        points[1] = QPointF(x + b - k / 2, middle);
        points[2] = QPointF(x, y + e.ascent());
    }
    QPen pen(painter->pen().color());
    pen.setWidth(k);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const MScopedPainterPen scope(painter, pen);
    flushTextRuns(painter);
    painter->drawPolyline(points, 3);
    position.x += b;
    return e;
}
