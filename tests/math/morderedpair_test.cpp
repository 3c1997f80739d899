// Ordered pairs and n-tuples: text forms that read back, hashes, equality,
// markup, layout and the archive records.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mexpression.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mpoint.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace morderedpair_test {

namespace {

// The entries of "[(a, b, ...)]", split at the top-level separators.
QStringList sourceEntries(const CString& source)
{
    // Drops the two-character brackets at each end, so "[(a, b)]" becomes "a, b". The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    QString s = QString::fromUtf8(source.constData());
    EXPECT_TRUE(s.startsWith("[(") && s.endsWith(")]")) << s.toStdString();
    s = s.mid(2, s.size() - 4);
    QStringList parts;
    int depth = 0;
    int start = 0;
    // Depth counts open parentheses and square brackets, so only commas outside them split: "f(1,
    // 2), 3" yields "f(1, 2)" and "3".
    for (int k = 0; k < s.size(); ++k) {
        const QChar c = s[k];
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            parts << s.mid(start, k - start).trimmed();
            start = k + 1;
        }
    }
    // The last entry has no comma after it and is added here. Empty contents therefore give one
    // empty part, not an empty list.
    parts << s.mid(start).trimmed();
    return parts;
}

MExpression parsed(const char* text)
{
    return MExpression(text);
}

} // namespace

TEST(MOrderedPairTest, TextFormsAndSourceReadsBack)
{
    const MExpression half = parsed("x^2/2");
    MOrderedPair pair(half, parsed("-3"));
    // The expected text is built from the entry's own text, so this checks only the parentheses,
    // the separator and the order.
    EXPECT_EQ(pair.toText(), CString("(") + half.toText() + CString(", -3)"));
    const QStringList parts = sourceEntries(pair.toSourceText());
    ASSERT_EQ(parts.size(), 2);
    // Each part is parsed again and compared by equivalence, so the source text may be spelled
    // differently from the input.
    EXPECT_TRUE(MExpression(parts[0].toUtf8().constData()).isEquivalentTo(pair.first()));
    EXPECT_TRUE(MExpression(parts[1].toUtf8().constData()).isEquivalentTo(pair.second()));

    // A coordinate within rounding error of a whole number prints as that whole number.
    const MOrderedPair fromPoint(MPoint(2.0000000000000004, 0.5));
    EXPECT_EQ(fromPoint.toText(), CString("(2, 0.5)"));
}

TEST(MOrderedPairTest, HashesEqualityAndValues)
{
    const MExpression one(1);
    const MExpression two(2);
    const MOrderedPair pair(one, two);
    // Computed in quint32 because unsigned arithmetic wraps, where signed overflow would be
    // undefined. The factor 5 on the first entry makes the hash depend on order.
    EXPECT_EQ(pair.getHash(), int(5u * quint32(one.computeHash()) + quint32(two.computeHash())));
    MOrderedNTuple tuple;
    tuple.setCount(2);
    tuple.setEntry(0, one);
    tuple.setEntry(1, two);
    // A tuple combines the same two entries with a factor of -3, so its formula differs from the
    // pair's.
    EXPECT_EQ(tuple.getHash(), int(quint32(two.computeHash()) - 3u * quint32(one.computeHash())));

    EXPECT_TRUE(pair.isEqual(MOrderedPair(one, two)));
    EXPECT_FALSE(pair.isEqual(MOrderedPair(two, one)));
    double value = 0;
    EXPECT_TRUE(pair.getMaxConstantValue(value));
    EXPECT_EQ(value, 2);
    // The result is the largest magnitude, not the largest signed value: -7 counts as 7 and
    // outweighs the exponent 3.
    EXPECT_TRUE(MOrderedPair(MExpression(-7), var('x', 3)).getMaxConstantValue(value));
    EXPECT_EQ(value, 7) << "the size measure: magnitudes and exponents";
    EXPECT_TRUE(MOrderedPair(var('x'), one).containsNodeKind(kExpressionTerm));
    EXPECT_FALSE(pair.hasError());
    // "1/" lacks its denominator, and the error of one entry is enough to mark the whole pair.
    EXPECT_TRUE(MOrderedPair(parsed("1/"), one).hasError());
    EXPECT_EQ(pair.getChildren().size(), 2);
}

TEST(MOrderedNTupleTest, EntriesAndPairs)
{
    MOrderedNTuple tuple(MExpression(1), var('y'), MExpression(-2));
    EXPECT_EQ(tuple.count(), 3);
    // Valid indexes run from 0 to count() - 1. setEntry() refuses anything else and does not grow
    // the tuple.
    EXPECT_FALSE(tuple.setEntry(3, MExpression(0)));
    EXPECT_FALSE(tuple.setEntry(-1, MExpression(0)));
    MOrderedPair pair;
    // Three entries do not fit a pair, so the conversion reports false.
    EXPECT_FALSE(tuple.toOrderedPair(pair));
    const MOrderedNTuple copy(tuple);
    EXPECT_TRUE(copy.isEqual(tuple));
    MOrderedNTuple two;
    // Entry 0 is never set after setCount(), yet the tuple still converts because it has exactly
    // two entries.
    two.setCount(2);
    two.setEntry(1, var('y'));
    ASSERT_TRUE(two.toOrderedPair(pair));
    EXPECT_TRUE(pair.second().isEquivalentTo(var('y')));
}

TEST(MOrderedNTupleTest, TextFormsReadBackAndEmptyTuple)
{
    MOrderedNTuple tuple(parsed("x^2/2"), parsed("sqrt(3)"), parsed("-1"));
    const QStringList parts = sourceEntries(tuple.toSourceText());
    ASSERT_EQ(parts.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(MExpression(parts[k].toUtf8().constData()).isEquivalentTo(*tuple.entry(k)))
            << parts[k].toStdString();
    }
    MOrderedNTuple empty;
    // An empty tuple has a placeholder text but no TeX markup, and with no entries there is no
    // maximum to report.
    EXPECT_EQ(empty.toText(), CString("(Empty n-tuple)"));
    EXPECT_FALSE(empty.canWriteMarkup(kMarkupTeX));
    double value = 0;
    EXPECT_FALSE(empty.getMaxConstantValue(value));
    EXPECT_TRUE(empty.isEqual(MOrderedNTuple()));
    EXPECT_TRUE(MOrderedNTuple(MExpression(-5), MExpression(2), MExpression(1)).getMaxConstantValue(value));
    EXPECT_EQ(value, 5);
}

TEST(MOrderedPairTest, MarkupUsesStretchingParenthesesOnlyWhenNeeded)
{
    const MOrderedPair integers(MExpression(1), MExpression(2));
    // find() returns -1 when the text is absent, so this expects plain parentheses around entries
    // that fit on one line.
    EXPECT_EQ(integers.getMarkup(kMarkupTeX).find("\\left("), -1);
    EXPECT_NE(integers.getMarkup(kMarkupTeX).find("("), -1);
    EXPECT_TRUE(integers.canWriteMarkup(kMarkupAsciiMath));
    const MOrderedPair stacked(parsed("x/2"), MExpression(1));
    // The stretching parentheses below depend on x/2 being taller than one line, so the test stops
    // here if it is not.
    ASSERT_FALSE(stacked.first().isSingleLine());
    EXPECT_NE(stacked.getMarkup(kMarkupTeX).find("\\left("), -1) << stacked.getMarkup(kMarkupTeX).constData();
    EXPECT_NE(stacked.getMarkup(kMarkupTeX).find("\\right)"), -1);
    // The stretching commands belong to TeX only; the AsciiMath form of the same pair must not
    // contain them.
    EXPECT_EQ(stacked.getMarkup(kMarkupAsciiMath).find("\\left"), -1);
    MOrderedNTuple tuple(MExpression(1), MExpression(2), MExpression(3));
    EXPECT_EQ(tuple.getMarkup(kMarkupAsciiMath).find("\\left"), -1);
}

TEST(MOrderedPairTest, LayoutPutsParenthesesAroundTheRun)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MOrderedPair pair(MExpression(1), MExpression(2));
    MIntPoint origin(0, 0);
    // A last argument of 1 only measures and leaves the position where it was. With 0 the pair is
    // painted and the position moves right by its width, and both calls must report the same
    // extent.
    const MTextExtent measured = pair.draw(p, origin, 1);
    EXPECT_EQ(origin.x, 0);
    MIntPoint at(0, 0);
    const MTextExtent painted = pair.draw(p, at, 0);
    EXPECT_EQ(painted, measured);
    EXPECT_EQ(at.x, measured.width());
    MIntPoint inner(0, 0);
    const MTextExtent one = MExpression(1).layout(p, inner, defaultFont(), MLayoutOptions::measure());
    // The pair must be wider than its two digits alone, which leaves room for the parentheses and
    // the separator.
    EXPECT_GT(measured.width(), 2 * one.width());

    // The tuple's entries keep the default size whatever font it is given.
    MOrderedNTuple tuple(MExpression(1), MExpression(2), MExpression(3));
    QFont big = defaultFont();
    // Tripling the size makes any effect of the passed font plain in the height compared below.
    big.setPointSizeF(big.pointSizeF() * 3);
    MIntPoint t1(0, 0);
    MIntPoint t2(0, 0);
    MTextExtent normal;
    MTextExtent large;
    tuple.layoutTuple(normal, p, t1, defaultFont(), true);
    tuple.layoutTuple(large, p, t2, big, true);
    EXPECT_EQ(large.height(), normal.height());

    MOrderedNTuple empty;
    MIntPoint e(0, 0);
    // Even without entries the tuple takes up some width.
    EXPECT_GT(empty.draw(p, e, 1).width(), 0);
}

TEST(MOrderedPairTest, ArchiveRoundTrips)
{
    MOrderedPair::classRecord();
    MOrderedNTuple::classRecord();
    const MOrderedPair pair(parsed("x+1"), parsed("-2/3"));
    // The loaded object belongs to the caller, so the unique_ptr deletes it. The null check has to
    // come before the cast and dereference.
    std::unique_ptr<CObject> back(loadObject(storeObject(&pair), MOrderedPair::classRecord()));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(static_cast<MOrderedPair*>(back.get())->isEqual(pair));

    const MOrderedNTuple tuple(MExpression(4), var('z'), parsed("x^2"));
    std::unique_ptr<CObject> backT(loadObject(storeObject(&tuple), MOrderedNTuple::classRecord()));
    ASSERT_NE(backT, nullptr);
    EXPECT_TRUE(static_cast<MOrderedNTuple*>(backT.get())->isEqual(tuple));
}

TEST(MOrderedPairTest, ArchiveRefusesNewerVersionsAndImpossibleCounts)
{
    MOrderedPair pair;
    // The archive holds nothing but a version word of 2, one above the version 1 written further
    // down, so the reader must refuse it before looking for entries.
    const QByteArray future = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { pair.Serialize(ar); }), MLoadingFutureVersionException);
    MOrderedNTuple tuple;
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { tuple.Serialize(ar); }), MLoadingFutureVersionException);

    // The version is valid but no entry data follows, so each count is impossible: one is
    // negative, and the others promise entries the archive does not hold. Any exception type is
    // accepted.
    for (qint32 count : { -1, 1000000, 0x7fffffff }) {
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            ar.writeInt32(1);
            ar.writeInt32(count);
        });
        MOrderedNTuple target;
        EXPECT_ANY_THROW(loadWith(bytes, [&](CArchive& ar) { target.Serialize(ar); })) << count;
    }
}

}  // namespace morderedpair_test
