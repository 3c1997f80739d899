// The matrix: reading its bracketed text, the text forms and their reading
// back, markup, equality, hash, the entry arithmetic, the determinant and the
// archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mmatrix.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace mmatrix_test {

namespace {

// A matrix of integer entries, row by row.
MMatrix integers(int rows, int columns, std::initializer_list<int> values)
{
    // Entries count from 1 while k counts from 0. With 3 columns, k = 4 lands in row 4 / 3 + 1 = 2
    // and column 4 % 3 + 1 = 2.
    MMatrix m(rows, columns);
    int k = 0;
    for (int v : values) {
        m.setEntry(k / columns + 1, k % columns + 1, MExpression(v));
        ++k;
    }
    return m;
}

// The entries' display texts, row by row, joined by "|".
CString entryTexts(const MMatrix& m)
{
    // The separator depends on text already written, so it also goes between rows, and a matrix
    // without rows gives an empty string.
    CString s;
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            if (!s.isEmpty())
                s += "|";
            s += m.entryAt(r, c)->toText();
        }
    }
    return s;
}

// Evaluation reports how many values it found, and 1 is needed here. EXPECT cannot abort the
// caller, so a failure is logged with its position and the test goes on with whatever v holds.
double valueAt(const MMatrix& m, int r, int c)
{
    double v = 0;
    EXPECT_EQ(m.entryAt(r, c)->evaluate(&v), 1) << r << "," << c;
    return v;
}

} // namespace

TEST(MatrixTest, ReadsTheBracketedRows)
{
    // A refused text is expected to leave 0 rows and 0 columns, so rows also tells whether
    // hasEntries should hold.
    struct Case
    {
        const char* text;
        int rows;
        int columns;
        const char* entries;
    };
    const Case kCases[] = {
        { "[[1, 2], [3, 4]]", 2, 2, "1|2|3|4" },
        // Blanks anywhere are ignored.
        { " [ [ 1 ,2 ] ,[ 3, 4] ] ", 2, 2, "1|2|3|4" },
        { "[[x]]", 1, 1, "x" },
        { "[[1, 2, 3]]", 1, 3, "1|2|3" },
        { "[[a], [b], [c]]", 3, 1, "a|b|c" },
        // A comma inside parentheses belongs to its entry.
        { "[[root(3, x), log(2, y)]]", 1, 2, "root(3, x)|log(2, y)" },
        // Refused: unequal rows, text after the outer bracket, a row that is
        // not bracketed, no inner brackets, too short, an invalid entry,
        // unbalanced parentheses.
        { "[[1, 2], [3]]", 0, 0, "" },
        { "[[1, 2], [3, 4]]x", 0, 0, "" },
        { "[[1, 2]], [[3, 4]]", 0, 0, "" },
        { "[[1, 2], 3]", 0, 0, "" },
        { "[1, 2]", 0, 0, "" },
        { "[[]]", 0, 0, "" },
        { "[[1, x+]]", 0, 0, "" },
        { "[[(1, 2]]", 0, 0, "" },
        { "", 0, 0, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const MMatrix m(c.text);
        EXPECT_EQ(m.rows(), c.rows);
        EXPECT_EQ(m.columns(), c.columns);
        EXPECT_EQ(m.hasEntries(), c.rows > 0);
        EXPECT_EQ(entryTexts(m), CString(c.entries));
        EXPECT_FALSE(m.isDeterminant());
    }
}

TEST(MatrixTest, TheExpressionReaderBuildsMatricesAndDeterminants)
{
    const MExpression plain("[[1, 2], [3, 4]]");
    ASSERT_EQ(plain.kind(), kExpressionMatrix);
    ASSERT_NE(plain.getMatrix(), nullptr);
    EXPECT_FALSE(plain.getMatrix()->isDeterminant());
    EXPECT_TRUE(plain.isComplete());

    // A determinant has no expression kind of its own: it is a matrix node whose matrix carries
    // the flag, and the flag brings back the det( ) around the text.
    const MExpression det("det([[80, -4], [1, 500]])");
    ASSERT_EQ(det.kind(), kExpressionMatrix);
    EXPECT_TRUE(det.getMatrix()->isDeterminant());
    EXPECT_EQ(det.toText(), CString("det([[80, -4], [1, 500]])"));

    // Unequal rows make the whole expression invalid; the reader does not return a node around an
    // empty matrix.
    EXPECT_EQ(MExpression("det([[1, 2], [3]])").kind(), kExpressionInvalid);
    // A matrix is a factor like any other.
    const MExpression product("2*[[1, 2]]");
    // Child 0 is the factor 2, so the matrix is child 1.
    ASSERT_EQ(product.kind(), kExpressionProduct);
    EXPECT_EQ(product.child(1).kind(), kExpressionMatrix);
}

TEST(MatrixTest, TextForms)
{
    MMatrix m = integers(2, 2, { 80, -4, 1, 500 });
    EXPECT_EQ(m.toText(), CString("[[80, -4], [1, 500]]"));
    m.setDeterminant(true);
    EXPECT_EQ(m.toText(), CString("det([[80, -4], [1, 500]])"));
    EXPECT_EQ(m.toSourceText(), CString("det([[80, -4], [1, 500]])"));

    // The placeholder text stands for missing entries, and the determinant flag still wraps it.
    MMatrix empty;
    EXPECT_EQ(empty.toText(), CString("[Empty Matrix]"));
    empty.setDeterminant(true);
    EXPECT_EQ(empty.toText(), CString("det([Empty Matrix])"));

    // The display text is for people; the source text is the readable one.
    MMatrix parts(1, 2);
    parts.setEntry(1, 1, MExpression("abs(x - 1)"));
    // A term with the coefficient 1/2 shows the difference best: it displays as 1/2x, which the
    // source form has to spell as the quotient x / 2.
    parts.setEntry(1, 2, MExpression(MTerm(MNumber(1, 2, 0, 0), MVariable('x', 1))));
    EXPECT_EQ(parts.toText(), CString("[[|(x - 1)|, 1/2x]]"));
    EXPECT_EQ(parts.toSourceText(), CString("[[abs((x - 1)), x / 2]]"));
    // Writing the source text leaves the entries as they were.
    EXPECT_EQ(parts.entryAt(1, 2)->kind(), kExpressionTerm);
}

// The entries mix functions with several arguments, a limit, a sum and a quotient, so commas and
// parentheses inside entries must survive both the writing and the splitting into entries.
TEST(MatrixTest, SourceTextReadsBackToAnEqualMatrix)
{
    const char* const kEntries[][2] = {
        { "abs(x-1)", "root(3, x)" },
        { "log(2, y)", "perm(5, 2)" },
        { "lim(x, 0, sin(x)/x, -1)", "-x^2 + 3x - 1" },
        { "(2x+1)/(x-3)", "compose(f, g, h)" },
    };
    MMatrix m(4, 2);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c)
            m.setEntry(r + 1, c + 1, MExpression(kEntries[r][c]));
    }
    // Replaces the abs entry with a term that has the coefficient 3/4, so the round trip also
    // covers a fraction coefficient.
    m.setEntry(1, 1, MExpression(MTerm(MNumber(3, 4, 0, 0), MVariable('z', 2))));
    // Both rounds use the same matrix and change only the flag, so the first toSourceText must not
    // have altered the entries.
    for (bool determinant : { false, true }) {
        SCOPED_TRACE(determinant);
        m.setDeterminant(determinant);
        const CString text = m.toSourceText();
        const MExpression back(text.constData());
        ASSERT_EQ(back.kind(), kExpressionMatrix) << text.constData();
        const MMatrix& read = *back.getMatrix();
        EXPECT_EQ(read.isDeterminant(), determinant);
        ASSERT_EQ(read.rows(), 4);
        ASSERT_EQ(read.columns(), 2);
        for (int r = 1; r <= 4; ++r) {
            for (int c = 1; c <= 2; ++c) {
                // Fraction coefficients come back as quotients, as their
                // source text writes them.
                MExpression expected(*m.entryAt(r, c));
                // Called for its effect on the copy and not for its result: it brings the fraction
                // coefficient into the quotient form in which the reader returns it.
                expected.toSourceText();
                EXPECT_EQ(describe(*read.entryAt(r, c)), describe(expected)) << r << "," << c;
            }
        }
        // Writing what was read gives the same text again, so the source form is stable after one
        // trip.
        EXPECT_EQ(read.toSourceText(), text);
    }
}

// The augmented form needs an array because bmatrix and vmatrix have no place for a rule. Its
// column string has one r per column with a colon before the last, so 4 columns give rrr:r. The
// determinant flag only changes the outer delimiters, from brackets to bars.
TEST(MatrixTest, Markup)
{
    struct Case
    {
        int rows;
        int columns;
        bool determinant;
        bool augmented;
        const char* tex;
        const char* ascii;
    };
    const Case kCases[] = {
        { 2, 2, false, false, "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}", "[[1,2],[3,4]]" },
        { 2, 2, true, false, "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}", "abs([1,2],[3,4])" },
        { 2, 3, false, true, "\\left[\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right]", "" },
        { 2, 3, true, true, "\\left|\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right|", "" },
        { 1, 4, false, true, "\\left[\\begin{array}{rrr:r}1&2&3&4\\end{array}\\right]", "" },
        // One column has no right-hand side to set apart.
        { 2, 1, false, true, "\\begin{bmatrix}1\\\\2\\end{bmatrix}", "[[1],[2]]" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tex);
        MMatrix m(c.rows, c.columns);
        // Fills the matrix with 1, 2, 3 and so on row by row, so a 2 x 3 case reads 1 to 6 and a
        // swapped row or column would show in the markup.
        for (int k = 0; k < c.rows * c.columns; ++k)
            m.setEntry(k / c.columns + 1, k % c.columns + 1, MExpression(k + 1));
        m.setDeterminant(c.determinant);
        m.setPrintAsAugmentedMatrix(c.augmented);
        EXPECT_TRUE(m.canWriteMarkup(kMarkupTeX));
        EXPECT_EQ(m.getMarkup(kMarkupTeX), CString(c.tex));
        // A case without AsciiMath text expects that form to be refused; the augmented cases with
        // more than one column are of this kind.
        const bool ascii = *c.ascii != 0;
        EXPECT_EQ(m.canWriteMarkup(kMarkupAsciiMath), ascii);
        if (ascii) {
            EXPECT_EQ(m.getMarkup(kMarkupAsciiMath), CString(c.ascii));
        } else {
            // The shorter form falls back to TeX.
            EXPECT_EQ(m.getDelimitedMarkup(kMarkupShorter), CString("\\(") + c.tex + "\\)");
        }
    }
    // Without entries there is nothing to write, so even TeX is refused.
    EXPECT_FALSE(MMatrix().canWriteMarkup(kMarkupTeX));
    // The node writes its matrix's markup.
    EXPECT_EQ(MExpression("[[1, 2], [3, 4]]").getMarkup(kMarkupAsciiMath), CString("[[1,2],[3,4]]"));
}

TEST(MatrixTest, EqualityComparesCountsFlagAndEntries)
{
    const MMatrix a = integers(2, 2, { 1, 2, 3, 4 });
    MMatrix b = integers(2, 2, { 1, 2, 3, 4 });
    EXPECT_TRUE(a.isEqual(b));
    // The augmented flag only affects how the matrix is shown, so equality passes over it. The
    // determinant flag set next changes what the matrix means and does count.
    b.setPrintAsAugmentedMatrix(true);
    EXPECT_TRUE(a.isEqual(b));
    b.setDeterminant(true);
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_FALSE(a.isEqual(integers(2, 2, { 1, 2, 3, 5 })));
    // The same four entries in the same order, but in one row: the counts have to be compared too,
    // not just the entry sequence.
    EXPECT_FALSE(a.isEqual(integers(1, 4, { 1, 2, 3, 4 })));
    EXPECT_TRUE(MMatrix().isEqual(MMatrix()));
    EXPECT_FALSE(MMatrix().isEqual(a));
    // The node's structural equality asks the matrices.
    EXPECT_TRUE(MExpression("[[1, 2]]").isStructurallyEqual(MExpression("[[1, 2]]")));
    EXPECT_FALSE(MExpression("[[1, 2]]").isStructurallyEqual(MExpression("det([[1, 2]])")));
}

TEST(MatrixTest, HashPartsFollowTheDiagonals)
{
    const MExpression e("3x");
    MMatrix one(1, 1);
    one.setEntry(1, 1, e);
    // For a 1 x 1 matrix the sum is 1 row, 1 column and the entry's hash. The determinant flag
    // adds another 1 below. The arithmetic is unsigned because signed overflow would be undefined,
    // while this wraps.
    EXPECT_EQ(one.computeHash(), int(1u + 1u + quint32(e.computeHash())));
    one.setDeterminant(true);
    EXPECT_EQ(one.computeHash(), int(1u + 1u + 1u + quint32(e.computeHash())));

    const MMatrix m = integers(2, 3, { 1, 2, 3, 4, 5, 6 });
    // An entry belongs to the part numbered (r + c - 2) % 3. So (2, 3) gives 3 % 3 = 0 and joins
    // (1, 1), while (1, 2) and (2, 1) both give 1. The row count goes into the first part and the
    // column count into the second.
    auto h = [&](int r, int c) { return quint32(m.entryAt(r, c)->computeHash()); };
    int p0 = 0;
    int p1 = 0;
    int p2 = 0;
    m.hashParts(p0, p1, p2);
    EXPECT_EQ(quint32(p0), 2u + h(1, 1) + h(2, 3));
    EXPECT_EQ(quint32(p1), 3u + h(1, 2) + h(2, 1));
    EXPECT_EQ(quint32(p2), 0u + h(1, 3) + h(2, 2));
    EXPECT_EQ(m.computeHash(), int(quint32(p0) + quint32(p1) + quint32(p2)));

    // The parts still hold the sums from above, so this also shows that they are overwritten and
    // not added to.
    MMatrix().hashParts(p0, p1, p2);
    EXPECT_EQ(p0 | p1 | p2, 0);
    // The blanks in the text leave no trace in the entries, so they cannot change the hash.
    EXPECT_EQ(MExpression("[[1, 2], [3, 4]]").computeHash(), MExpression("[[1,2],[3,4]]").computeHash());
}

TEST(MatrixTest, EntriesSizeAndColumns)
{
    MMatrix m(3, 2);
    // A new matrix is filled with the constant 0, so each entry can be used before it is set.
    EXPECT_EQ(entryTexts(m), CString("0|0|0|0|0|0"));
    // Rows and columns count from 1; an index of 0 or one past the last gives null.
    EXPECT_EQ(m.entryAt(0, 1), nullptr);
    EXPECT_EQ(m.entryAt(4, 1), nullptr);
    EXPECT_EQ(m.entryAt(1, 3), nullptr);
    m.setColumn(2, MExpression(7), MExpression(8), MExpression(9));
    // Column 3 does not exist in a 3 x 2 matrix, so the call changes nothing.
    m.setColumn(3, MExpression(1), MExpression(1));
    EXPECT_EQ(entryTexts(m), CString("0|7|0|8|0|9"));
    MMatrix two(2, 1);
    // Three values do not fit a column of two rows. The column is left alone as a whole; the first
    // two values are not stored either.
    two.setColumn(1, MExpression(1), MExpression(2), MExpression(3));
    EXPECT_EQ(entryTexts(two), CString("0|0"));

    m.setDeterminant(true);
    m.setPrintAsAugmentedMatrix(true);
    // Resizing keeps the determinant flag but drops the augmented one, so a caller who wants the
    // rule must set it again afterwards.
    m.setSize(2, 2);
    EXPECT_TRUE(m.isDeterminant());
    EXPECT_FALSE(m.printAsAugmentedMatrix());
    // One count of 0 makes both 0, so a matrix never reports 5 columns without a row.
    m.setSize(0, 5);
    EXPECT_EQ(m.rows(), 0);
    EXPECT_EQ(m.columns(), 0);
    EXPECT_FALSE(m.hasEntries());
    // The determinant flag outlived both resizes; clear is what resets it.
    m.clear();
    EXPECT_FALSE(m.isDeterminant());

    MMatrix copy(integers(1, 2, { 5, 6 }));
    copy.setPrintAsAugmentedMatrix(true);
    // Copying carries the augmented flag along, although equality would not notice its loss.
    const MMatrix assigned = copy;
    EXPECT_TRUE(assigned.printAsAugmentedMatrix());
    EXPECT_EQ(entryTexts(assigned), CString("5|6"));
}

TEST(MatrixTest, QueriesOverTheEntries)
{
    MMatrix m = integers(1, 2, { -7, 3 });
    double v = 0;
    // The largest value is taken by magnitude: of -7 and 3 it is 7.
    ASSERT_TRUE(m.getMaxConstantValue(v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(MMatrix().getMaxConstantValue(v));
    EXPECT_FALSE(m.containsKind(kExpressionRoot));
    m.setEntry(1, 2, MExpression("sqrt(x)"));
    EXPECT_TRUE(m.containsKind(kExpressionRoot));
    EXPECT_TRUE(m.isComplete());
    // sin takes one argument, so the call with two is incomplete. It sits inside a sum, so the
    // check has to reach below the top of the entry.
    m.setEntry(1, 1, MExpression("x+sin(x, y)"));
    EXPECT_FALSE(m.isComplete());
    // A matrix without entries counts as incomplete, not as complete for lack of a bad entry.
    EXPECT_FALSE(MMatrix().isComplete());
    EXPECT_EQ(m.getChildren().size(), 2);
}

TEST(MatrixTest, Arithmetic)
{
    const MMatrix a = integers(2, 2, { 1, 2, 3, 4 });
    const MMatrix b = integers(2, 2, { 5, 6, 7, 8 });
    const MMatrix column = integers(2, 1, { 1, -1 });

    MMatrix sum;
    // Addition builds a sum expression for each entry and does not work it out: entry (2, 1) stays
    // 3 + 7, and only evaluate turns it into a number.
    ASSERT_TRUE(addMatrices(a, b, sum));
    EXPECT_EQ(sum.entryAt(2, 1)->kind(), kExpressionSum);
    EXPECT_EQ(valueAt(sum, 1, 1), 6);
    EXPECT_EQ(valueAt(sum, 2, 2), 12);
    EXPECT_TRUE(canAddMatrices(a, b));
    EXPECT_FALSE(canAddMatrices(a, column));
    EXPECT_FALSE(addMatrices(a, column, sum));
    // The counts agree at 0 x 0, yet addition needs entries, so equal counts alone are not enough.
    EXPECT_FALSE(canAddMatrices(MMatrix(), MMatrix()));

    MMatrix product;
    ASSERT_TRUE(multiplyMatrices(a, b, product));
    // Row by column: 1*5 + 2*7 = 19, 1*6 + 2*8 = 22, 3*5 + 4*7 = 43 and 3*6 + 4*8 = 50.
    EXPECT_EQ(valueAt(product, 1, 1), 19);
    EXPECT_EQ(valueAt(product, 1, 2), 22);
    EXPECT_EQ(valueAt(product, 2, 1), 43);
    EXPECT_EQ(valueAt(product, 2, 2), 50);
    // The result object still holds the 2 x 2 product and must shrink to 2 x 1. Its entries are
    // 1*1 + 2*(-1) = -1 and 3*1 + 4*(-1) = -1.
    ASSERT_TRUE(multiplyMatrices(a, column, product));
    EXPECT_EQ(product.rows(), 2);
    EXPECT_EQ(product.columns(), 1);
    EXPECT_EQ(valueAt(product, 1, 1), -1);
    EXPECT_EQ(valueAt(product, 2, 1), -1);
    // The left operand has 1 column and the right one 2 rows, so this order is refused although
    // the reverse one worked.
    EXPECT_FALSE(canMultiplyMatrices(column, a));
    EXPECT_FALSE(multiplyMatrices(column, a, product));
    // The result may be an operand.
    MMatrix square = a;
    // The operands must stay readable until the whole product is known. The checked entry is 3*2 +
    // 4*4 = 22, which needs the old values of both entries in its row and its column.
    ASSERT_TRUE(multiplyMatrices(square, square, square));
    EXPECT_EQ(valueAt(square, 2, 2), 22);

    // Scaling returns a new matrix; the entry 3 becomes 9 there and stays 3 in the original.
    const MMatrix scaled = a.scaledBy(MExpression(3));
    EXPECT_EQ(valueAt(scaled, 2, 1), 9);
    EXPECT_EQ(valueAt(a, 2, 1), 3);
    const MMatrix left = scalarTimesMatrix(var('k'), a);
    // The scalar stays the first factor and the product is not reordered into the usual 2k.
    EXPECT_EQ(describe(*left.entryAt(1, 2)), CString("11(k, 2)"));

    // The three entries are a constant, a sum and a quotient. Their negated forms may differ in
    // shape, so the loop compares values at x = 1.5: 4, -0.5 and 1 must become -4, 0.5 and -1.
    MMatrix mixed(1, 3);
    mixed.setEntry(1, 1, MExpression(4));
    mixed.setEntry(1, 2, MExpression("x - 2"));
    mixed.setEntry(1, 3, MExpression("2x/3"));
    const MMatrix negative = mixed.negated();
    for (int c = 1; c <= 3; ++c) {
        double x = 0;
        double y = 0;
        ASSERT_EQ(negative.entryAt(1, c)->evaluate(&x, 'x', 1.5), 1);
        ASSERT_EQ(mixed.entryAt(1, c)->evaluate(&y, 'x', 1.5), 1);
        EXPECT_DOUBLE_EQ(x, -y) << c;
    }
    // A constant is negated in place and does not turn into a product with -1.
    EXPECT_EQ(negative.entryAt(1, 1)->toText(), CString("-4"));
}

TEST(MatrixTest, ThreeByThreeDeterminantAgreesWithDirectExpansion)
{
    // The fixed seed makes a failing round, whose number k is printed, repeatable.
    std::mt19937 engine(20261215);
    std::uniform_int_distribution<int> value(-99, 99);
    for (int k = 0; k < 1000; ++k) {
        int a[9];
        for (int& x : a)
            x = value(engine);
        MMatrix m(3, 3);
        for (int i = 0; i < 9; ++i)
            m.setEntry(i / 3 + 1, i % 3 + 1, MExpression(a[i]));
        // Expansion along the first row, with a[] holding the entries row by row. Each of the six
        // products is at most 99^3 = 970299 in size, so the sum stays below 6 million and converts
        // to double exactly. That is what allows the comparisons to ask for equality without a
        // tolerance.
        const std::int64_t direct = std::int64_t(a[0]) * (std::int64_t(a[4]) * a[8] - std::int64_t(a[5]) * a[7])
            - std::int64_t(a[1]) * (std::int64_t(a[3]) * a[8] - std::int64_t(a[5]) * a[6])
            + std::int64_t(a[2]) * (std::int64_t(a[3]) * a[7] - std::int64_t(a[4]) * a[6]);
        double numeric = 0;
        ASSERT_TRUE(m.evaluateDeterminant(numeric));
        ASSERT_EQ(numeric, double(direct)) << k;
        MExpression symbolic;
        // The second way builds an expression and evaluates it afterwards, so both ways are held
        // to the same direct result.
        ASSERT_TRUE(m.determinant(symbolic));
        double value3 = 0;
        ASSERT_EQ(symbolic.evaluate(&value3), 1);
        ASSERT_EQ(value3, double(direct)) << k;
    }
}

TEST(MatrixTest, DeterminantEdges)
{
    MExpression d;
    double v = 0;
    // For a 1 x 1 matrix the determinant is the entry itself.
    ASSERT_TRUE(integers(1, 1, { -5 }).determinant(d));
    EXPECT_EQ(d.toText(), CString("-5"));
    ASSERT_TRUE(integers(2, 2, { 1, 2, 3, 4 }).evaluateDeterminant(v));
    EXPECT_EQ(v, -2);
    // A zero first pivot needs a row exchange.
    ASSERT_TRUE(integers(3, 3, { 0, 1, 2, 1, 0, 3, 4, -3, 8 }).evaluateDeterminant(v));
    EXPECT_EQ(v, -2);
    // The second row is twice the first. A singular matrix is a success with the value 0, not a
    // failure.
    ASSERT_TRUE(integers(3, 3, { 1, 2, 3, 2, 4, 6, 7, 8, 9 }).evaluateDeterminant(v));
    EXPECT_EQ(v, 0);
    // Nothing but zeros stands above the diagonal, so the determinant is 2*3*4*5 = 120.
    ASSERT_TRUE(integers(4, 4, { 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 1, 1, 5 }).determinant(d));
    ASSERT_EQ(d.evaluate(&v), 1);
    EXPECT_EQ(v, 120);
    // Symbolic entries.
    MMatrix symbolic(2, 2);
    symbolic.setEntry(1, 1, var('a'));
    symbolic.setEntry(1, 2, var('b'));
    symbolic.setEntry(2, 1, var('c'));
    symbolic.setEntry(2, 2, var('d'));
    ASSERT_TRUE(symbolic.determinant(d));
    // a*d - b*c is kept as a sum whose second product carries the factor -1.
    EXPECT_EQ(describe(d), CString("10(11(a, d), 11(-1, b, c))"));
    // The numeric form needs a number in each entry and letters have none, so it fails where the
    // symbolic form succeeds.
    EXPECT_FALSE(symbolic.evaluateDeterminant(v));
    // Only square matrices; the symbolic form stops at its size cap.
    EXPECT_FALSE(integers(1, 2, { 1, 2 }).determinant(d));
    EXPECT_FALSE(integers(1, 2, { 1, 2 }).evaluateDeterminant(v));
    EXPECT_FALSE(MMatrix().determinant(d));
    // One row above the cap: the symbolic form refuses, while the numeric one still answers. Only
    // the diagonal has to be set because the other entries start as 0.
    const int n = MMatrix::kMaxSymbolicDeterminantSize + 1;
    MMatrix identity(n, n);
    for (int i = 1; i <= n; ++i)
        identity.setEntry(i, i, MExpression(1));
    EXPECT_FALSE(identity.determinant(d));
    ASSERT_TRUE(identity.evaluateDeterminant(v));
    EXPECT_EQ(v, 1);
}

TEST(MatrixTest, ArchiveRoundTrip)
{
    // Two entries stay at 0 and one is itself a matrix, so the record has to nest.
    MMatrix m(2, 2);
    m.setEntry(1, 1, MExpression("x^2"));
    m.setEntry(2, 2, MExpression("[[1, 2]]"));
    m.setDeterminant(true);
    m.setPrintAsAugmentedMatrix(true);
    const QByteArray bytes = storeWith([&](CArchive& ar) { m.Serialize(ar); });
    MMatrix back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isDeterminant());
    EXPECT_TRUE(back.printAsAugmentedMatrix());
    EXPECT_EQ(back.toSourceText(), m.toSourceText());
    // Storing the loaded matrix gives the same bytes, which also covers anything the text
    // comparison does not show.
    EXPECT_EQ(storeWith([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // Through the expression record and the registry.
    const MExpression node("det([[1, x], [y, 2]])");
    const MExpression loaded = loadExpression(storeExpression(node));
    ASSERT_NE(loaded.getMatrix(), nullptr);
    EXPECT_TRUE(loaded.getMatrix()->isEqual(*node.getMatrix()));
    // The registry creates the object from its class record, so the type is checked before the
    // static_cast relies on it.
    std::unique_ptr<CObject> object(loadObject(storeObject(&m), MMatrix::classRecord()));
    ASSERT_NE(dynamic_cast<MMatrix*>(object.get()), nullptr);
    EXPECT_EQ(static_cast<MMatrix*>(object.get())->toText(), m.toText());
}

TEST(MatrixTest, OlderAndDamagedRecords)
{
    const MExpression entry(7);
    // Version 1 ends after the entries and has no augmented flag.
    const QByteArray v1 = storeWith([&](CArchive& ar) {
        // The order is version, rows, columns, determinant flag, then the entries row by row.
        ar.writeInt32(1);
        ar.writeInt32(1);
        ar.writeInt32(1);
        ar.writeInt32(1);
        entry.writeToArchive(ar);
    });
    MMatrix m;
    // Set beforehand so that the check below proves loading resets the flag when the record does
    // not carry it.
    m.setPrintAsAugmentedMatrix(true);
    loadWith(v1, [&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_TRUE(m.isDeterminant());
    EXPECT_FALSE(m.printAsAugmentedMatrix());
    EXPECT_EQ(entryTexts(m), CString("7"));

    // Counts of 0 or less give an empty matrix and no entries are read.
    const QByteArray empty = storeWith([&](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(-3);
        ar.writeInt32(5);
        ar.writeInt32(0);
    });
    // The target still holds the 7 from the previous record, so loading must drop old entries as
    // well as read none.
    loadWith(empty, [&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_FALSE(m.hasEntries());
    EXPECT_EQ(m.rows(), 0);

    const MMatrix kept = integers(1, 2, { 3, 4 });
    // Writes just the four leading numbers, so each record ends where its entries would begin.
    auto header = [](qint32 version, qint32 rows, qint32 columns) {
        return storeWith([&](CArchive& ar) {
            ar.writeInt32(version);
            ar.writeInt32(rows);
            ar.writeInt32(columns);
            ar.writeInt32(0);
        });
    };
    // Failures leave the matrix as it was.
    const QByteArray damaged[] = {
        header(1, 1000, 1000),  // more entries than any matrix holds
        header(1, 65536, 65536), // a count product beyond 32 bits
        header(1, 4, 4),        // fewer bytes than the entries need
        header(3, 1, 1),        // a newer version
    };
    // The product 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass a plain upper
    // limit. The 4 x 4 record asks for 16 entries and holds none.
    for (const QByteArray& bytes : damaged) {
        // A fresh copy for each record, so damage done by one cannot hide in the next. Loading has
        // to finish reading before it changes the target.
        MMatrix target = kept;
        EXPECT_ANY_THROW(loadWith(bytes, [&](CArchive& ar) { target.Serialize(ar); }));
        EXPECT_TRUE(target.isEqual(kept));
        EXPECT_EQ(entryTexts(target), CString("3|4"));
    }
    // The loop accepts any exception; a newer version must raise this particular one, so that
    // callers can tell it from damage.
    EXPECT_THROW(loadWith(header(3, 1, 1), [&](CArchive& ar) { m.Serialize(ar); }), MLoadingFutureVersionException);
}

}  // namespace mmatrix_test
