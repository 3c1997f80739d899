// The numeric matrix: arithmetic, the Gauss-Jordan inverse with its singular
// threshold, conversion to MMatrix and printing. The printed matrix is
// compared with what MMatrix itself paints for the same entries, pixel for
// pixel, and with a small reference picture.

#include "stats/mnumericmatrix.h"

#include "math/mmatrix.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include "../ui/referenceimage.h"
#include "../util/paintingtesting.h"
#include "support/sourcetree.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;

// The first row fixes the number of columns, so no later row may be longer; a shorter one leaves
// the rest of its entries at 0. No rows at all give the empty matrix.
MNumericMatrix matrixOf(const Rows& rows)
{
    MNumericMatrix m(int(rows.size()), rows.empty() ? 0 : int(rows.front().size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < rows[i].size(); ++j)
            m.entry(int(i), int(j)) = rows[i][j];
    }
    return m;
}

// Nested vectors let a test compare size and entries in one exact EXPECT_EQ.
Rows rowsOf(const MNumericMatrix& m)
{
    Rows rows;
    for (int i = 0; i < m.rowCount(); ++i) {
        rows.emplace_back();
        for (int j = 0; j < m.columnCount(); ++j)
            rows.back().push_back(m.entry(i, j));
    }
    return rows;
}

// A failed ASSERT leaves only this helper, and the caller goes on. The size checks come before the
// entries are read because indexing a vector does not check its bounds.
void expectNear(const MNumericMatrix& m, const Rows& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(m.rowCount(), int(expected.size()));
    for (int i = 0; i < m.rowCount(); ++i) {
        ASSERT_EQ(m.columnCount(), int(expected[size_t(i)].size()));
        for (int j = 0; j < m.columnCount(); ++j)
            EXPECT_NEAR(m.entry(i, j), expected[size_t(i)][size_t(j)], tolerance) << i << "," << j;
    }
}

// The three queries have to agree: an empty matrix reports no rows and no columns, whatever size
// was asked for.
bool isEmptyMatrix(const MNumericMatrix& m)
{
    return !m.hasRows() && m.rowCount() == 0 && m.columnCount() == 0;
}

// Where the drawings start, well inside a 300 x 150 pixel canvas.
const MIntPoint kDrawAt(300, -1200);

// Keeps what a drawing leaves behind: the pixels, the measured extent and the pen position after
// painting.
struct Drawn
{
    QImage image;
    MTextExtent extent;
    MIntPoint pen;
};

template <typename Paint>
Drawn drawWith(Paint paint)
{
    TwipsCanvas canvas(300, 150);
    Drawn d;
    d.pen = kDrawAt;
    // The pen is handed over by reference and may be moved by the painting, so d.pen ends up as
    // the position after it, to be compared with kDrawAt.
    d.extent = paint(canvas.get(), d.pen);
    // The deep copy gives the picture its own pixels, independent of the canvas, which is
    // destroyed on return.
    d.image = canvas.finish().copy();
    return d;
}

// Channels may differ this much before a pixel counts as different.
constexpr int kChannelTolerance = 40;

// Counts dark pixels. Two blank pictures would also compare as equal, so the tests use this to
// show that something was painted, or that nothing was.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(NumericMatrixTest, SizeAndRows)
{
    MNumericMatrix m(2, 3);
    EXPECT_TRUE(m.hasRows());
    EXPECT_EQ(rowsOf(m), Rows({ { 0, 0, 0 }, { 0, 0, 0 } }));
    m.entry(1, 2) = 5;
    // Resizing starts again from zeros, so the 5 must not turn up in the new shape.
    m.setSize(3, 2);
    EXPECT_EQ(rowsOf(m), Rows({ { 0, 0 }, { 0, 0 }, { 0, 0 } }));
    m.setSize(1, 1);
    EXPECT_EQ(rowsOf(m), Rows({ { 0 } }));
    // One size of zero or less empties both directions: 0 x 3 reports 0 columns, not 3.
    for (const auto& size : { std::make_pair(0, 3), std::make_pair(3, 0), std::make_pair(-1, 2) }) {
        m.setSize(size.first, size.second);
        EXPECT_TRUE(isEmptyMatrix(m));
    }
    EXPECT_TRUE(isEmptyMatrix(MNumericMatrix()));
}

TEST(NumericMatrixTest, RowOperations)
{
    MNumericRow row;
    row.entries = { 9 };
    row.length = 3;
    // The length field decides how many entries fill writes, not the single entry already there.
    row.fill(2);
    EXPECT_EQ(row.entries, QList<double>({ 2, 2, 2 }));

    MNumericRow other;
    other.entries = { 1, 2, 3 };
    other.length = 3;
    // The last argument is the first column to change: column 0 keeps its 2, and the others become
    // 2 - 2 * 2 = -2 and 2 - 2 * 3 = -4.
    row.addMultiple(-2, other, 1);
    EXPECT_EQ(row.entries, QList<double>({ 2, -2, -4 }));
}

TEST(NumericMatrixTest, TransposeAndProduct)
{
    const MNumericMatrix row = matrixOf({ { 1, 2, 3 } });
    EXPECT_EQ(rowsOf(row.transpose()), Rows({ { 1 }, { 2 }, { 3 } }));
    EXPECT_TRUE(isEmptyMatrix(MNumericMatrix().transpose()));

    const MNumericMatrix a = matrixOf({ { 1, 2, 3 }, { 4, 5, 6 } });
    EXPECT_EQ(rowsOf(a.multiply(matrixOf({ { 1 }, { 0 }, { -1 } }))), Rows({ { -2 }, { -2 } }));
    // The entries are products of rows: 1 + 4 + 9 = 14, 4 + 10 + 18 = 32 and 16 + 25 + 36 = 77.
    EXPECT_EQ(rowsOf(a.multiply(a.transpose())), Rows({ { 14, 32 }, { 32, 77 } }));
    // Sizes that do not fit, here 2 x 3 times 2 x 3, give the empty matrix as the sign of failure.
    EXPECT_TRUE(isEmptyMatrix(a.multiply(a)));
    EXPECT_TRUE(isEmptyMatrix(a.multiply(MNumericMatrix())));
    EXPECT_TRUE(isEmptyMatrix(MNumericMatrix().multiply(a)));
}

TEST(NumericMatrixTest, Inverse)
{
    struct Case
    {
        const char* what;
        Rows matrix;
        Rows inverse;
    };
    // A pivot of 1e-12 is still accepted, while 1e-14 fails in the next test. The matrices with 0
    // in the top left corner can be inverted only by exchanging rows.
    const Case cases[] = {
        { "1 x 1", { { 2 } }, { { 0.5 } } },
        { "just above the threshold", { { 1e-12 } }, { { 1e12 } } },
        { "row swap at the first column", { { 0, 1 }, { 1, 0 } }, { { 0, 1 }, { 1, 0 } } },
        { "2 x 2", { { 4, 7 }, { 2, 6 } }, { { 0.6, -0.7 }, { -0.2, 0.4 } } },
        { "3 x 3 with pivoting", { { 0, 2, 1 }, { 1, 1, 0 }, { 2, 0, 3 } },
          { { -0.375, 0.75, 0.125 }, { 0.375, 0.25, -0.125 }, { 0.25, -0.5, 0.25 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance follows the size of the first expected entry: for 1e12 it is 1, and for
        // the row swap, where that entry is 0, the match has to be exact.
        expectNear(matrixOf(c.matrix).inverse(), c.inverse, 1e-12 * std::fabs(c.inverse[0][0]));
    }

    // A larger one checked through its product with the original.
    const MNumericMatrix m = matrixOf({ { 3, 1, 4, 1 }, { 5, 9, 2, 6 }, { 5, 3, 5, 8 }, { 9, 7, 9, 3 } });
    expectNear(m.multiply(m.inverse()), { { 1, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1, 0 }, { 0, 0, 0, 1 } });
}

TEST(NumericMatrixTest, InverseFailsAsTheEmptyMatrix)
{
    struct Case
    {
        const char* what;
        Rows matrix;
    };
    // The threshold applies to the pivots left by elimination and not only to the entries given: 4
    // - 2 * 2 = 0 in the third case, and about 1e-14 in the fourth. In the zero column no row
    // exchange can supply a pivot.
    const Case cases[] = {
        { "zero", { { 0 } } },
        { "below the threshold", { { 1e-14 } } },
        { "second pivot 0 after elimination", { { 1, 2 }, { 2, 4 } } },
        { "second pivot below the threshold", { { 1, 1 }, { 1, 1 + 1e-14 } } },
        { "zero column", { { 0, 1, 2 }, { 0, 3, 4 }, { 0, 5, 7 } } },
        { "not square", { { 1, 2, 3 }, { 4, 5, 6 } } },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(isEmptyMatrix(matrixOf(c.matrix).inverse())) << c.what;
    EXPECT_TRUE(isEmptyMatrix(MNumericMatrix().inverse()));
}

TEST(NumericMatrixTest, Determinant3x3)
{
    // The nine arguments are the entries row by row. In the second check the first and third rows
    // are equal, which makes the determinant 0; the third works out as -24 + 40 - 15 = 1.
    EXPECT_EQ(determinant3x3(1, 0, 0, 0, 1, 0, 0, 0, 1), 1);
    EXPECT_EQ(determinant3x3(1, 2, 3, 4, 5, 6, 1, 2, 3), 0);
    EXPECT_EQ(determinant3x3(1, 2, 3, 0, 1, 4, 5, 6, 0), 1);
    EXPECT_EQ(determinant3x3(2, 0, 0, 0, 3, 0, 0, 0, 4), 24);
}

TEST(NumericMatrixTest, ConvertsToASymbolicMatrix)
{
    const MMatrix m = matrixOf({ { 1.5, 2 }, { 3, -4 } }).toMatrix();
    ASSERT_EQ(m.rows(), 2);
    ASSERT_EQ(m.columns(), 2);
    EXPECT_STREQ(m.toText().constData(), "[[1.5, 2], [3, -4]]");
    // MMatrix counts rows and columns from 1, so this is the 1.5, whereas MNumericMatrix counts
    // from 0.
    EXPECT_TRUE(m.entryAt(1, 1)->term().coefficient().isDecimal());
    // Whole values become integers.
    EXPECT_FALSE(m.entryAt(1, 2)->term().coefficient().isDecimal());
    EXPECT_FALSE(MNumericMatrix().toMatrix().hasEntries());
}

TEST(NumericMatrixTest, PrintsThroughTheSymbolicMatrix)
{
    MNumericMatrix numeric = matrixOf({ { 1.5, 2 }, { 3, 4 } });
    MMatrix symbolic("[[1.5, 2], [3, 4]]");
    // Both drawings start from the same point on canvases of the same size, which is what allows a
    // pixel by pixel comparison. Mode 0 paints and moves the pen on by the width.
    const Drawn mine = drawWith([&](QPainter* p, MIntPoint& pen) { return numeric.draw(p, pen, 0); });
    const Drawn theirs = drawWith([&](QPainter* p, MIntPoint& pen) { return symbolic.draw(p, pen, 0); });
    EXPECT_EQ(mine.extent.width(), theirs.extent.width());
    EXPECT_EQ(mine.extent.height(), theirs.extent.height());
    EXPECT_EQ(mine.extent.depth(), theirs.extent.depth());
    EXPECT_EQ(mine.pen.x, kDrawAt.x + mine.extent.width());
    EXPECT_EQ(countDifferentPixels(mine.image, theirs.image, kChannelTolerance), 0);
    EXPECT_GT(inkPixels(mine.image), 0);

    // Measuring paints nothing and leaves the pen.
    const Drawn measured = drawWith([&](QPainter* p, MIntPoint& pen) { return numeric.draw(p, pen, 1); });
    EXPECT_EQ(measured.extent.width(), mine.extent.width());
    EXPECT_EQ(measured.pen.x, kDrawAt.x);
    EXPECT_EQ(inkPixels(measured.image), 0);

    // A small reference picture of the same drawing, allowing for a few
    // pixels of antialiasing difference. OMNARO_WRITE_REFERENCES=1 writes it.
    const QString reference = sourceTreePath("/tests/stats/data/numericmatrix_2x2.png");
    // In writing mode the test stores the picture and returns before comparing, since a comparison
    // with the file just written could not fail.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        ASSERT_TRUE(mine.image.save(reference));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "missing reference " << reference.toStdString();
    // The sizes must match before the pixels are counted; the comparison allows 20 differing
    // pixels, where the one against MMatrix allows none.
    ASSERT_EQ(expected.size(), mine.image.size());
    EXPECT_LE(countDifferentPixels(mine.image, expected, kChannelTolerance), 20);
}

TEST(NumericMatrixTest, EmptyMatrixPrintsInvalidMatrix)
{
    MNumericMatrix empty;
    const Drawn mine = drawWith([&](QPainter* p, MIntPoint& pen) { return empty.draw(p, pen, 0); });
    // The expected picture is the bare text in the default font from the same starting point, so
    // brackets or another font would show up as differing pixels.
    const Drawn text = drawWith([&](QPainter* p, MIntPoint& pen) {
        return drawTextRun(p, defaultFont(), QStringLiteral("Invalid Matrix"), pen, 0);
    });
    EXPECT_EQ(mine.extent.width(), text.extent.width());
    EXPECT_EQ(mine.pen.x, text.pen.x);
    EXPECT_EQ(countDifferentPixels(mine.image, text.image, kChannelTolerance), 0);
    EXPECT_GT(inkPixels(mine.image), 0);
    for (int mode : { 0, 1, 2 })
        EXPECT_FALSE(empty.canWriteMarkup(mode));
}
