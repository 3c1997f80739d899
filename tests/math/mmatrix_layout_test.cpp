// Matrix layout and painting. Entry widths depend on the installed fonts, so
// the expected extents are built from the measured entries; the distances
// derived from the pixel size are exact. Brackets, bars and the augmented
// rule are found as ink where the layout puts them.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "../util/paintingtesting.h"
#include "math/mmatrix.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"

#include <gtest/gtest.h>

namespace mmatrix_layout_test {

namespace {

// Well inside a 400 x 200 pixel canvas (15 twips a pixel, y up).
const MIntPoint kDrawAt(300, -1800);
constexpr int kTwipsPerPixel = 15;

MTextExtent measureEntry(const MMatrix& m, int r, int c, QPainter* painter)
{
    MIntPoint origin(0, 0);
    return m.entryAt(r, c)->layout(painter, origin, defaultFont(), MLayoutOptions::measure());
}

MTextExtent measureMatrix(MMatrix& m, QPainter* painter, const QFont& font = defaultFont())
{
    MIntPoint origin(0, 0);
    return m.layoutMatrix(painter, origin, font, true);
}

// Dark pixels inside the rectangle given in page units.
int inkIn(const QImage& image, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int px = left / kTwipsPerPixel; px <= right / kTwipsPerPixel; ++px) {
        for (int py = -top / kTwipsPerPixel; py <= -bottom / kTwipsPerPixel; ++py) {
            if (image.valid(px, py) && qGray(image.pixel(px, py)) < 200)
                ++count;
        }
    }
    return count;
}

struct Drawn
{
    QImage image;
    MTextExtent extent;
};

Drawn draw(MMatrix m)
{
    TwipsCanvas canvas(400, 200);
    MIntPoint pen = kDrawAt;
    Drawn d;
    d.extent = m.layoutMatrix(canvas.get(), pen, defaultFont(), false);
    EXPECT_EQ(pen.x, kDrawAt.x + d.extent.width());
    d.image = canvas.finish().copy();
    return d;
}

MMatrix filled(int rows, int columns, std::initializer_list<const char*> texts)
{
    MMatrix m(rows, columns);
    int k = 0;
    for (const char* t : texts) {
        m.setEntry(k / columns + 1, k % columns + 1, MExpression(t));
        ++k;
    }
    return m;
}

} // namespace

TEST(MatrixLayoutTest, DistancesScaleWithThePixelSize)
{
    const MMatrixMetrics m = matrixMetrics(defaultFont());
    EXPECT_EQ(fontPixelSize(defaultFont()), 240);
    EXPECT_EQ(m.penWidth, 12);
    EXPECT_EQ(m.sideMargin, 110);
    EXPECT_EQ(m.topMargin, 20);
    EXPECT_EQ(m.rowGap, 30);
    EXPECT_EQ(m.columnGap, 260);
    EXPECT_EQ(m.armLength, 90);
    const MMatrixMetrics big = matrixMetrics(scaledFont(defaultFont(), 2, 1));
    EXPECT_EQ(big.penWidth, 24);
    EXPECT_EQ(big.columnGap, 520);
    QFont small(defaultFont());
    small.setPixelSize(120);
    EXPECT_EQ(matrixMetrics(small).sideMargin, 55);
}

TEST(MatrixLayoutTest, ExtentsFollowTheMeasuredEntries)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    // Even rows: centred on the fraction shift.
    MMatrix two = filled(2, 2, { "1", "22", "x^2", "4/5" });
    const MTextExtent e11 = measureEntry(two, 1, 1, p);
    const MTextExtent e12 = measureEntry(two, 1, 2, p);
    const MTextExtent e21 = measureEntry(two, 2, 1, p);
    const MTextExtent e22 = measureEntry(two, 2, 2, p);
    const MTextExtent row1 = MTextExtent::beside(e11, e12);
    const MTextExtent row2 = MTextExtent::beside(e21, e22);
    const int width = qMax(e11.width(), e21.width()) + qMax(e12.width(), e22.width()) + 260 + 2 * (12 + 110);
    const int height = row1.height() + row2.height() + 30 + 2 * (12 + 20);
    EXPECT_EQ(measureMatrix(two, p), MTextExtent(width, height, height / 2 - 3 * fractionShift(font) / 5));

    // Odd rows: the middle row's baseline is the matrix's.
    MMatrix three = filled(3, 1, { "a", "4/5", "x^2" });
    const MTextExtent middle = measureEntry(three, 2, 1, p);
    const MTextExtent last = measureEntry(three, 3, 1, p);
    const MTextExtent e = measureMatrix(three, p);
    EXPECT_EQ(e.depth(), 12 + 20 + middle.depth() + last.height() + 30);
    EXPECT_EQ(e.height(), measureEntry(three, 1, 1, p).height() + middle.height() + last.height() + 2 * 30 + 64);

    MMatrix one = filled(1, 1, { "x" });
    const MTextExtent x = measureEntry(one, 1, 1, p);
    EXPECT_EQ(measureMatrix(one, p), MTextExtent(x.width() + 244, x.height() + 64, x.depth() + 32));

    // The node lays its matrix out; a matrix without entries stands as the
    // two words of an invalid matrix.
    MExpression node("[[1, 22], [x^2, 4/5]]");
    MIntPoint origin(0, 0);
    EXPECT_EQ(node.layout(p, origin, font, MLayoutOptions::measure()), measureMatrix(two, p));
    MMatrix empty;
    MMatrix words("[[Invalid], [Matrix]]");
    ASSERT_TRUE(words.hasEntries());
    EXPECT_EQ(measureMatrix(empty, p), measureMatrix(words, p));
}

TEST(MatrixLayoutTest, BracketsBarsAndTheAugmentedRule)
{
    const MMatrix plain = filled(2, 3, { "1", "2", "3", "4", "5", "6" });
    MMatrix determinant = plain;
    determinant.setDeterminant(true);
    MMatrix augmented = plain;
    augmented.setPrintAsAugmentedMatrix(true);

    const Drawn a = draw(plain);
    const Drawn b = draw(determinant);
    const Drawn c = draw(augmented);
    ASSERT_EQ(a.extent, b.extent);
    ASSERT_EQ(a.extent, c.extent);
    const int x = kDrawAt.x;
    const int y = kDrawAt.y;
    const int top = y + a.extent.ascent() - 6;
    const int bottom = top + 12 - a.extent.height();
    const int midY = y + a.extent.ascent() / 2;

    // Both kinds have their vertical lines at both sides.
    for (const Drawn* d : { &a, &b }) {
        EXPECT_GT(inkIn(d->image, x, midY + 30, x + 12, midY - 30), 0);
        EXPECT_GT(inkIn(d->image, x + a.extent.width() - 12, midY + 30, x + a.extent.width(), midY - 30), 0);
    }
    // Only brackets have arms, at the top and the bottom of both sides.
    const int armFrom = x + 40;
    const int armTo = x + 80;
    EXPECT_GT(inkIn(a.image, armFrom, top + 15, armTo, top - 15), 0);
    EXPECT_GT(inkIn(a.image, armFrom, bottom + 15, armTo, bottom - 15), 0);
    const int right = x + a.extent.width();
    EXPECT_GT(inkIn(a.image, right - 80, top + 15, right - 40, top - 15), 0);
    EXPECT_EQ(inkIn(b.image, armFrom, top + 15, armTo, top - 15), 0);

    // The rule sits half a gap before the last column, inside the brackets.
    MIntPoint origin(0, 0);
    TwipsCanvas scratch;
    int ruleX = x + 12 + 110 - 130;
    for (int column = 1; column <= 2; ++column) {
        int widest = 0;
        for (int row = 1; row <= 2; ++row)
            widest = qMax(widest, measureEntry(plain, row, column, scratch.get()).width());
        ruleX += widest + 260;
    }
    EXPECT_GT(inkIn(c.image, ruleX - 15, midY + 60, ruleX + 15, midY - 60), 0);
    EXPECT_EQ(inkIn(a.image, ruleX - 15, midY + 60, ruleX + 15, midY - 60), 0);
    EXPECT_EQ(inkIn(c.image, ruleX - 15, top + 10, ruleX + 15, top - 10), 0);
}

}  // namespace mmatrix_layout_test
