#include "letterrule.h"

#include "math/mexpression.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"
#include "../../util/paintingtesting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A pixel is ink when a channel is darker than white by more than this (of
// 255): the faintest antialiased traces do not count.
constexpr int kLetterFaintInk = 24;
// The bounds, as shares of the word space.
constexpr double kLeastClearShare = 1.0 / 8;
constexpr double kMostLaidShare = 1.0 / 2;
// The coefficients 20 to 29 set every digit before the letter.
constexpr int kFirstCoefficient = 20;
constexpr int kCoefficients = 10;
constexpr int kExponent = 2;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct LetterInk
{
    int width = 0;
    int height = 0;
    std::vector<char> pixels;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && pixels[size_t(y) * width + x]; }
};

LetterInk letterInkOf(const QImage& image, const LetterInk* without)
{
    LetterInk ink;
    ink.width = image.width();
    ink.height = image.height();
    ink.pixels.assign(size_t(ink.width) * ink.height, 0);
    for (int y = 0; y < ink.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < ink.width; ++x) {
            const QRgb p = row[x];
            const bool inked = qMin(qMin(qRed(p), qGreen(p)), qBlue(p)) < 255 - kLetterFaintInk;
            ink.pixels[size_t(y) * ink.width + x] = inked && !(without && without->at(x, y));
        }
    }
    return ink;
}

// The pixels of the ink with a blank 4-neighbour: the least distance
// between two inks lies between two of these.
std::vector<QPoint> edgeOf(const LetterInk& ink)
{
    std::vector<QPoint> edge;
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            if (ink.at(x, y) && (!ink.at(x - 1, y) || !ink.at(x + 1, y) || !ink.at(x, y - 1) || !ink.at(x, y + 1)))
                edge.push_back(QPoint(x, y));
        }
    }
    return edge;
}

QImage painted(const MExpression& expression, const QFont& font, const QRect& window)
{
    MExpression copy(expression);
    return paintedTwipsWindow(window.left(), window.top(), window.width(), window.height(), 1,
                              [&](QPainter* painter) {
                                  MIntPoint pen(0, 0);
                                  copy.layout(painter, pen, font, MLayoutOptions::draw());
                              });
}

MExpression term(int coefficient, char letter, int exponent)
{
    if (letter == 0)
        return MExpression(MTerm(coefficient));
    return MExpression(MTerm(MNumber(coefficient), MVariable(quint8(letter), exponent)));
}

QString described(const MInkBlank& blank)
{
    return QStringLiteral("%1 twips clear, %2 across").arg(blank.clear, 0, 'f', 1).arg(blank.across);
}

// How far the glyph of a one-character run keeps its ink inside its
// advance on the left and on the right (0 where it reaches past it).
struct GlyphBlanks
{
    int left = 0;
    int right = 0;
};

GlyphBlanks glyphBlanks(const QFont& font, QChar glyph)
{
    MScratchTwipsPainter scratch;
    MIntPoint probe(0, 0);
    const MTextExtent run = drawTextRun(scratch.painter(), font, QString(glyph), probe, 1);
    const int size = qMax(1, font.pixelSize());
    const QImage image = paintedTwipsWindow(-size, 2 * size, 3 * size + run.width(), 3 * size, 1, [&](QPainter* p) {
        MIntPoint pen(0, 0);
        drawTextRun(p, font, QString(glyph), pen, 0);
    });
    const LetterInk ink = letterInkOf(image, nullptr);
    int first = ink.width;
    int last = -1;
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            if (ink.at(x, y)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    if (last < 0)
        return GlyphBlanks();
    // Column c of the window covers the twip c - size.
    return GlyphBlanks{ qMax(0, first - size), qMax(0, run.width() - (last - size + 1)) };
}

} // namespace

MInkBlank inkBlank(const QImage& before, const QImage& after)
{
    MInkBlank blank;
    const LetterInk first = letterInkOf(before, nullptr);
    const LetterInk second = letterInkOf(after, &first);
    const std::vector<QPoint> a = edgeOf(first);
    const std::vector<QPoint> b = edgeOf(second);
    if (a.empty() || b.empty())
        return blank;
    blank.found = true;
    int firstRight = a.front().x();
    for (const QPoint& p : a)
        firstRight = qMax(firstRight, p.x());
    int secondLeft = b.front().x();
    for (const QPoint& p : b)
        secondLeft = qMin(secondLeft, p.x());
    blank.across = secondLeft - firstRight - 1;
    // The first ink's edge by rows, so that each pixel of the second looks
    // only at rows nearer than the nearest found so far.
    std::vector<std::vector<int>> rows(size_t(first.height));
    for (const QPoint& q : a)
        rows[size_t(q.y())].push_back(q.x());
    double nearest = 1e18;
    for (const QPoint& p : b) {
        for (int dy = 0; dy < first.height && double(dy) * dy < nearest; ++dy) {
            for (int y : { p.y() - dy, p.y() + dy }) {
                if (y < 0 || y >= first.height || (dy == 0 && y != p.y()))
                    continue;
                for (int x : rows[size_t(y)]) {
                    const double dx = p.x() - x;
                    nearest = std::min(nearest, dx * dx + double(dy) * dy);
                }
            }
        }
    }
    // Pixel centres one apart are neighbours: no clear pixel between.
    blank.clear = std::sqrt(nearest) - 1;
    return blank;
}

MLetterBounds letterBounds(int wordSpace)
{
    return MLetterBounds{ wordSpace * kLeastClearShare, wordSpace * kMostLaidShare };
}

QStringList checkLetterSpacing(const QFont& font)
{
    MScratchTwipsPainter scratch;
    const int space = spaceWidth(scratch.painter(), font);
    const MLetterBounds bounds = letterBounds(space);
    const int size = font.pixelSize();
    // The fonts of the digits, the letters and the exponents.
    const QFont digitFont = symbolFont(font, false);
    const QFont letterFont = italicFont(font);
    const QFont exponentFont = scriptFont(digitFont);
    const GlyphBlanks exponentGlyph = glyphBlanks(exponentFont, QLatin1Char('0' + kExponent));
    // Room for a two-digit coefficient, a wide letter and its exponent.
    const QRect window(-size / 2, 3 * size / 2, 3 * size, 2 * size);
    QStringList problems;
    // own: the blank the two glyphs keep inside their advances.
    auto check = [&](const MInkBlank& blank, int own, const QString& what) {
        if (!blank.found) {
            problems << QStringLiteral("%1: nothing painted").arg(what);
            return;
        }
        if (blank.clear < bounds.leastClear)
            problems << QStringLiteral("%1 nearly touch: %2 (at least %3 clear)")
                            .arg(what, described(blank))
                            .arg(bounds.leastClear, 0, 'f', 1);
        if (blank.across - own > bounds.mostLaid)
            problems << QStringLiteral("%1 stand apart: %2, %3 of it laid between the glyphs (at most %4)")
                            .arg(what, described(blank))
                            .arg(blank.across - own)
                            .arg(bounds.mostLaid, 0, 'f', 1);
    };
    QImage digits[kCoefficients];
    GlyphBlanks digitGlyphs[kCoefficients];
    for (int i = 0; i < kCoefficients; ++i) {
        digits[i] = painted(term(kFirstCoefficient + i, 0, 1), font, window);
        digitGlyphs[i] = glyphBlanks(digitFont, QLatin1Char(char('0' + (kFirstCoefficient + i) % 10)));
    }
    for (const char* l = kLetters; *l; ++l) {
        const char letter = *l;
        const GlyphBlanks letterGlyph = glyphBlanks(letterFont, QLatin1Char(letter));
        const QString name = QStringLiteral("%1 at %2").arg(QLatin1Char(letter)).arg(size);
        for (int i = 0; i < kCoefficients; ++i) {
            const int c = kFirstCoefficient + i;
            const QImage withLetter = painted(term(c, letter, 1), font, window);
            check(inkBlank(digits[i], withLetter), digitGlyphs[i].right + letterGlyph.left,
                  QStringLiteral("%1: the digit of %2 and the letter").arg(name).arg(c));
            if (i == 0) {
                const QImage squared = painted(term(c, letter, kExponent), font, window);
                check(inkBlank(withLetter, squared), letterGlyph.right + exponentGlyph.left,
                      QStringLiteral("%1: the letter of %2 and its exponent").arg(name).arg(c));
            }
        }
        const MExpression base = term(1, letter, 1);
        const MExpression power(kExpressionPower, base, MExpression(kExponent));
        check(inkBlank(painted(base, font, window), painted(power, font, window)),
              letterGlyph.right + exponentGlyph.left,
              QStringLiteral("%1: the letter and the exponent of its power").arg(name));
    }
    return problems;
}
