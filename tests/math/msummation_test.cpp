// The summation: reading its text form, the text forms and their reading back,
// equality and hash, markup, layout and the archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "../util/paintingtesting.h"
#include "math/mequation.h"
#include "math/mfancytext.h"
#include "math/mmarkuphelpers.h"
#include "math/msummation.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

namespace msummation_test {

namespace {

// The text xx is x times x, read as a single term and not as a product node.
const char* const kSquares = "[sum from [x = 1] to [100] of [xx]]";

// Measures without drawing. The origin is a throwaway local, so tests can compare extents without
// tracking a pen.
MTextExtent measured(MSummation& s, QPainter* painter, const QFont& font = defaultFont())
{
    MIntPoint origin(0, 0);
    return s.layoutSummation(painter, origin, font, true);
}

} // namespace

TEST(SummationTest, ReadsTheTextForm)
{
    const MSummation s(kSquares);
    // This has to be an ASSERT, as the lines below follow the pointers to the parts.
    ASSERT_TRUE(s.hasParts());
    EXPECT_TRUE(s.isComplete());
    EXPECT_EQ(s.index()->left().toText(), CString("x"));
    EXPECT_EQ(s.index()->right().toText(), CString("1"));
    EXPECT_EQ(s.upperBound()->toText(), CString("100"));
    EXPECT_EQ(s.summand()->kind(), kExpressionTerm);

    struct Case
    {
        // The flag tells whether all three parts were found, not whether they are valid.
        const char* text;
        bool parts;
    };
    // The outer brackets may be missing, but each part needs its own: without the brackets around
    // the last k there is no summand and the text gives no parts. The words of and from may also
    // change places.
    const Case kCases[] = {
        // The key phrase ignores case and only its first letters count.
        { "SUM from [k = 0] to [n] of [k]", true },
        { "  [The Sum from [k = 0] to [n] of [k]]  ", true },
        { "thesum from [k = 0] to [n] of [k]", true },
        { "sums from [k = 0] to [n] of [k]", true },
        { "total from [k = 0] to [n] of [k]", false },
        { "sum from [k = 0] to [n]", false },
        { "sum from [k = 0] to [n] of k", false },
        { "sum of [k] from [k = 0] to [n]", true },
        // Parts that do not read are kept and make the summation incomplete.
        { "sum from [k = 0] to [n +] of [k]", true },
        { "", false },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MSummation(c.text).hasParts(), c.parts);
    }
    // The bound "n +" was found, so the summation has parts, but it does not read as an expression
    // and the whole stays incomplete.
    EXPECT_FALSE(MSummation("sum from [k = 0] to [n +] of [k]").isComplete());

    // The expression reader tries a bracketed text as a matrix, then as a summation.
    const MExpression e(kSquares);
    ASSERT_EQ(e.kind(), kExpressionSummation);
    ASSERT_NE(e.getSummation(), nullptr);
    EXPECT_TRUE(e.isComplete());
    // With the index part missing, the expression reader gives an invalid node and not a summation
    // node without parts.
    EXPECT_EQ(MExpression("[sum to [n] of [k]]").kind(), kExpressionInvalid);
    // The brackets let a summation stand as a factor inside a longer expression.
    const MExpression product("2 * [sum from [k = 1] to [n] of [k]]");
    ASSERT_EQ(product.kind(), kExpressionProduct);
    EXPECT_EQ(product.child(1).kind(), kExpressionSummation);
}

TEST(SummationTest, TextFormsReadBack)
{
    const MSummation s("[sum from [k = 1] to [n] of [2k]]");
    // The display form drops the outer brackets. The source form keeps them, because the
    // expression reader needs them to recognise a summation inside other text.
    EXPECT_EQ(s.toText(), CString("sum from [k = 1] to [ n ] of [ 2k ]"));
    EXPECT_EQ(s.toSourceText(), CString("[sum from [k = 1] to [ n ] of [ 2k ]]"));
    const char* const kTexts[] = {
        kSquares,
        "[sum from [k = 0] to [n - 1] of [(2k + 1)/(k^2 + 3)]]",
        "[sum from [t = 2] to [2n] of [abs(t - 5) + root(3, t)]]",
        "[sum from [n = 1] to [10] of [[sum from [m = 1] to [n] of [m n]]]]",
    };
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        MExpression e(text);
        ASSERT_EQ(e.kind(), kExpressionSummation);
        const CString source = e.toSourceText();
        const MExpression back(source.constData());
        ASSERT_EQ(back.kind(), kExpressionSummation) << source.constData();
        // The hash covers every text in the list, including the nested one that the equality check
        // below leaves out.
        EXPECT_EQ(back.computeHash(), e.computeHash());
        // The equivalence test of the expressions does not look into the
        // payloads of a nested summation (yet), so only the others compare.
        if (!e.getSummation()->summand()->containsKind(kExpressionSummation)) {
            EXPECT_TRUE(back.getSummation()->isEqual(*e.getSummation()));
        }
        // Writing what was read back must give the same text again, so repeated saving and loading
        // cannot make it drift.
        EXPECT_EQ(MExpression(back).toSourceText(), source);
        // The display text of the node is the summation's text.
        EXPECT_EQ(e.toText(), e.getSummation()->toText());
    }
    // After a bracketed object the product keeps its star before a group.
    const MExpression product(kExpressionProduct, MExpression("[sum from [k = 1] to [n] of [k]]"),
                              MExpression("x+1"));
    MExpression copy(product);
    const CString text = copy.toSourceText();
    EXPECT_EQ(text, CString("[sum from [k = 1] to [ n ] of [ k ]] * (x + 1)"));
    const MExpression back(text.constData());
    ASSERT_EQ(back.kind(), kExpressionProduct);
    EXPECT_EQ(back.child(0).kind(), kExpressionSummation);
    EXPECT_EQ(describe(back.child(1)), CString("10(x, 1)"));

    const MSummation none;
    // Without parts the text forms give fixed words, so a caller can print such a summation
    // without checking it first.
    EXPECT_EQ(none.toText(), CString("Invalid Summation"));
    EXPECT_EQ(none.toSourceText(), CString("[Invalid Summation]"));
}

TEST(SummationTest, EqualityAndHash)
{
    const MSummation a(kSquares);
    // Differs from the first text in spacing alone, which must not matter to equality or to the
    // hash.
    const MSummation b("[sum from [x=1] to [100] of [x x]]");
    const MSummation other("[sum from [x = 0] to [100] of [xx]]");
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_FALSE(a.isEqual(other));
    // Each comparison changes a single part, here the bound, then the summand and the index
    // variable, so a part left out of isEqual would show up.
    EXPECT_FALSE(a.isEqual(MSummation("[sum from [x = 1] to [99] of [xx]]")));
    EXPECT_FALSE(a.isEqual(MSummation("[sum from [x = 1] to [100] of [xxx]]")));
    EXPECT_FALSE(a.isEqual(MSummation("[sum from [y = 1] to [100] of [xx]]")));
    // A summation without its parts is equal to no summation that has them.
    const MSummation none;
    // Asked in both directions, because either the object or the argument may be the one without
    // parts to compare.
    EXPECT_FALSE(none.isEqual(a));
    EXPECT_FALSE(a.isEqual(none));
    EXPECT_TRUE(none.isEqual(MSummation()));

    // Works out the hash from the three parts. The numbers are unsigned so that the
    // multiplications wrap around, where signed overflow would be undefined. The factors make the
    // place of a part count, so exchanging bound and summand generally changes the result.
    const quint32 h1 = quint32(a.index()->getHash());
    const quint32 h2 = quint32(a.upperBound()->computeHash());
    const quint32 h3 = quint32(a.summand()->computeHash());
    EXPECT_EQ(a.computeHash(), int((h1 * 150u + h2) * 200u + h3));
    EXPECT_EQ(a.computeHash(), b.computeHash());
    EXPECT_EQ(none.computeHash(), 0);
    EXPECT_EQ(MExpression(kSquares).computeHash(), MExpression(kSquares).computeHash());
}

TEST(SummationTest, Queries)
{
    MSummation s("[sum from [k = 1] to [12] of [sqrt(k) - 7k^3]]");
    double v = 0;
    ASSERT_TRUE(s.getMaxConstantValue(v));
    // The constants in the text include 1, 12 and 7; the largest is the upper bound, so the search
    // may not stop at the summand.
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(MSummation().getMaxConstantValue(v));
    EXPECT_TRUE(s.containsKind(kExpressionRoot));
    EXPECT_FALSE(s.containsKind(kExpressionLog));
    // The logarithm stands in the start value, which shows that the search enters the index
    // equation too.
    EXPECT_TRUE(MSummation("[sum from [k = log(2, 8)] to [n] of [k]]").containsKind(kExpressionLog));
    EXPECT_FALSE(MSummation().containsKind(kExpressionTerm));
    const QList<MPrintable*> children = s.getChildren();
    // The positions are part of what is checked: the bound is third and the summand last.
    ASSERT_EQ(children.size(), 4);
    EXPECT_EQ(children.at(2), s.upperBound());
    EXPECT_EQ(children.at(3), s.summand());
    EXPECT_TRUE(MSummation().getChildren().isEmpty());
    MExpression node(kSquares);
    // The expression node hands out the printables of the summation it holds, so the count is the
    // same as above.
    EXPECT_EQ(node.getPayloadPrintables().size(), 4);
    EXPECT_TRUE(node.containsKind(kExpressionTerm));

    // Copies are deep and keep the parts.
    const MSummation copy(s);
    EXPECT_TRUE(copy.isEqual(s));
    // Equal content at a different address shows that the copy has its own summand, so changing or
    // destroying one object leaves the other alone.
    EXPECT_NE(copy.summand(), s.summand());
    MSummation assigned;
    // Assigning a summation without parts has to work as well; the assignment further down then
    // fills the same object.
    assigned = MSummation();
    EXPECT_FALSE(assigned.hasParts());
    assigned = s;
    EXPECT_TRUE(assigned.isEqual(s));
}

TEST(SummationTest, Markup)
{
    const MSummation s("[sum from [k = 1] to [n] of [k^2]]");
    const CString summand = s.summand()->getMarkup(kMarkupTeX);
    // A bound of one token, n, needs no braces, whereas the index k=1 is grouped.
    EXPECT_EQ(s.getMarkup(kMarkupTeX), CString("\\sum_{k=1}^n") + summand);
    // What stands between the two pieces is left to joinMarkup, so this check does not fix a
    // separator of its own.
    EXPECT_EQ(s.getMarkup(kMarkupAsciiMath),
              joinMarkup(kMarkupAsciiMath, CString("sum_(k=1)^n"), s.summand()->getMarkup(kMarkupAsciiMath)));

    // A bound of more than one token is grouped; a summand that is a sum is
    // parenthesised.
    const MSummation grouped("[sum from [k = 0] to [10] of [k + 1]]");
    const CString tex = grouped.getMarkup(kMarkupTeX);
    // TeX applies the caret to the next token alone: without the braces, 10 would be set as a
    // raised 1 followed by a normal 0. AsciiMath reads 10 as one number, so it stays ungrouped
    // there.
    EXPECT_TRUE(tex.startsWith("\\sum_{k=0}^{10}")) << tex.constData();
    EXPECT_EQ(tex,
        CString("\\sum_{k=0}^{10}") + grouped.summand()->writeMarkup(kMarkupTeX, MMarkupOptions().inParentheses()));
    const CString ascii = grouped.getMarkup(kMarkupAsciiMath);
    EXPECT_TRUE(ascii.startsWith("sum_(k=0)^10")) << ascii.constData();
    // Without the parentheses the markup would read as the sum of k, plus 1.
    EXPECT_NE(ascii.find("(k+1)"), -1) << ascii.constData();

    EXPECT_TRUE(s.canWriteMarkup(kMarkupTeX));
    EXPECT_FALSE(MSummation().canWriteMarkup(kMarkupTeX));
    // Having parts is not enough for markup; they have to be complete as well.
    EXPECT_FALSE(MSummation("sum from [k = 0] to [n +] of [k]").canWriteMarkup(kMarkupTeX));
    EXPECT_EQ(MExpression("[sum from [k = 1] to [n] of [k^2]]").getMarkup(kMarkupTeX), s.getMarkup(kMarkupTeX));
}

TEST(SummationTest, LayoutFromThePartsExtents)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MSummation s("[sum from [k = 1] to [n] of [k + 1]]");
    // From here on the test repeats the layout arithmetic with the same font sizes, 480 for the
    // sigma and 140 for the index and the bound. A change of either size or of a proportion in the
    // layout has to be made here too.
    QFont sigmaFont = symbolFont(font, false);
    sigmaFont.setPixelSize(480);
    QFont small(font);
    small.setPixelSize(140);
    MIntPoint origin(0, 0);
    const MTextExtent es = drawTextRun(p, sigmaFont, symbolText(kSymbolCapitalSigma), origin, 1);
    MEquation index(*s.index());
    const MTextExtent ei = index.layoutEquation(p, origin, small, true);
    MExpression bound(*s.upperBound());
    const MTextExtent eu = bound.layout(p, origin, small, MLayoutOptions::measure());
    MExpression summand(*s.summand());
    // The summand k + 1 is a sum and is measured with its parentheses, in the full font and not in
    // the small one.
    const MTextExtent eb = summand.layout(p, origin, font, MLayoutOptions::measure().inParentheses());

    // Sigma, index and bound share one column, which is as wide as the widest of them.
    const int column = qMax(es.width(), qMax(ei.width(), eu.width()));
    // Offsets count upwards from the baseline, so a negative one lies below it. A sigma 400 high
    // with a depth of 100 is lowered by 50. An index with an ascent of 90 then has its baseline at
    // -50 - 90 = -140.
    const int sigmaY = -es.height() / 8;
    const int indexY = -es.depth() * 5 / 10 - ei.ascent();
    // With that sigma at -50, an ascent of 300 and a bound with a depth of 20, the bound lies at
    // -50 + 210 + 20 = 180. The division comes after the multiplication, as 7 / 10 in integers
    // would be 0.
    const int boundY = sigmaY + es.ascent() * 7 / 10 + eu.depth();
    // The summand can be taller or deeper than the column, so each extent is the larger of the
    // two.
    const int ascent = qMax(boundY + eu.ascent(), eb.ascent());
    const int depth = qMax(-indexY + ei.depth(), eb.depth());
    // The second argument is the full height, ascent plus depth. A fifth of the sigma's width
    // separates the column from the summand.
    const MTextExtent expected(column + es.width() / 5 + eb.width(), ascent + depth, depth);
    EXPECT_EQ(measured(s, p), expected);
    MExpression node("[sum from [k = 1] to [n] of [k + 1]]");
    // The node must take over the extent of its summation unchanged.
    EXPECT_EQ(node.layout(p, origin, font, MLayoutOptions::measure()), expected);

    // Drawing moves the pen by the width and puts ink down; measuring leaves it.
    TwipsCanvas target(300, 200);
    // The pen starts away from zero, so the check below can tell a pen moved by the width from one
    // set to the width.
    MIntPoint pen(300, -1500);
    EXPECT_EQ(s.layoutSummation(target.get(), pen, font, false), expected);
    EXPECT_EQ(pen.x, 300 + expected.width());
    // The copy gives the test its own pixels, independent of the canvas.
    const QImage image = target.finish().copy();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    // Asks for at least one dark pixel and no exact picture, which would depend on the fonts
    // installed.
    EXPECT_GT(ink, 0);

    // Without parts the words of an invalid summation stand in.
    MSummation none;
    MFancyText words(CString("Invalid summation"), font);
    EXPECT_EQ(measured(none, p), words.draw(p, origin, 1));
}

TEST(SummationTest, ArchiveRecord)
{
    MSummation s(kSquares);
    const QByteArray bytes = storeWith([&](CArchive& ar) { s.Serialize(ar); });
    // Version, present flag, the index equation's record, bound and summand.
    const QByteArray expected = storeWith([&](CArchive& ar) {
        // The third 1 already belongs to the record of the index equation and is followed by its
        // two sides.
        ar.writeInt32(1);
        ar.writeInt32(1);
        ar.writeInt32(1);
        s.index()->left().writeToArchive(ar);
        s.index()->right().writeToArchive(ar);
        s.upperBound()->writeToArchive(ar);
        s.summand()->writeToArchive(ar);
    });
    // Compared as hex text, so that a failure shows which bytes differ.
    EXPECT_EQ(hexBytes(bytes), hexBytes(expected));
    MSummation back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isEqual(s));
    EXPECT_EQ(back.toSourceText(), s.toSourceText());

    // A record without parts loads to a summation without parts.
    const QByteArray absent = storeWith([&](CArchive& ar) { MSummation().Serialize(ar); });
    // Version 1 and a present flag of 0, each as 32 bits with the low byte first. No part follows.
    EXPECT_EQ(hexBytes(absent), QByteArray("01 00 00 00 00 00 00 00"));
    // The object still holds the parts of the previous load, which this record has to remove.
    loadWith(absent, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_FALSE(back.hasParts());

    // A newer version and a cut record fail and change nothing.
    MSummation target(kSquares);
    const QByteArray newer = storeWith([&](CArchive& ar) {
        ar.writeInt32(2);
        ar.writeInt32(0);
    });
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    // The cut lies in the summand, the last part, when the index and the bound have already been
    // read. The target must still equal its old value, so the parts may not be replaced one by one
    // during loading.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 3), [&](CArchive& ar) { target.Serialize(ar); }));
    EXPECT_TRUE(target.isEqual(s));

    // Through the expression record and the registry.
    const MExpression node(kSquares);
    const MExpression loaded = loadExpression(storeExpression(node));
    ASSERT_NE(loaded.getSummation(), nullptr);
    EXPECT_TRUE(loaded.getSummation()->isEqual(s));
    // The caller owns the loaded object, so it goes into a unique_ptr at once. The type is
    // confirmed by the dynamic cast before the static cast below relies on it.
    std::unique_ptr<CObject> object(loadObject(storeObject(&s), MSummation::classRecord()));
    ASSERT_NE(dynamic_cast<MSummation*>(object.get()), nullptr);
    EXPECT_TRUE(static_cast<MSummation*>(object.get())->isEqual(s));
}

}  // namespace msummation_test
