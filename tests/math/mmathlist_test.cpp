// Math lists, vertical lists and styled text: markup, layout rules, line
// breaking, series, the holder's new kinds and archive round trips.

#include "expressiontesting.h"

#include "foundation/mexception.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace mmathlist_test {

namespace {

// The usual starting point of the tests below: a list whose single element is an unstyled text
// object.
MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

// Each string becomes one plain text row, in the order given.
MVerticalList rowsOf(std::initializer_list<const char*> items)
{
    MVerticalList rows;
    for (const char* item : items)
        rows.appendObject(MMathObject(item));
    return rows;
}

// Gives null unless the list is exactly one element and that element is a vertical list, so a test
// can tell a broken-up list from one left flat. The pointer refers to the object inside the list:
// do not delete it, and do not use it after the list has changed.
MVerticalList* heldRows(const MMathList& list)
{
    if (list.count() != 1 || list.at(0)->type() != kMathObjectVerticalList)
        return nullptr;
    return static_cast<MVerticalList*>(list.at(0)->getObject());
}

// Works on a copy because Serialize is not const; the same method stores or loads depending on the
// archive it is given. The loaded object starts default-constructed, so whatever it holds at the
// end came from the bytes.
template <typename T>
T roundTrip(const T& object)
{
    T copy(object);
    const QByteArray bytes = storeWith([&](CArchive& ar) { copy.Serialize(ar); });
    T loaded;
    loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    return loaded;
}

// Gives the extent of a run straight from drawTextRun, as the base from which the descender test
// derives what MFancyText should report. The tiny image is there just to carry a painter.
MTextExtent runExtent(const QFont& font, const char* text)
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Font sizes here are in twips (12 points is a pixel size of 240), so the painter must be set
    // to twips before its extents can be compared with those of measure().
    setUpTwipsPainter(&painter, 0, 1.0);
    MIntPoint origin(0, 0);
    return drawTextRun(&painter, font, QString::fromUtf8(text), origin, 1);
}

} // namespace

// ---- styled text --------------------------------------------------------

TEST(MFancyTextTest, SpanMarkup)
{
    // Flags are bits: 1 bold, 2 italic, 4 underline, 8 overline. Size is in points and color is
    // 0x00BBGGRR, so 255 is red.
    struct Case {
        const char* text;
        int flags;
        int size;
        const char* family;
        int color;
        const char* markup;
    };
    // Only what differs from 12 point black Times New Roman goes into the span, and the family is
    // compared without regard to case. Sizes are written relative to 12: 18 / 12 gives 1.5em, and
    // 10 / 12 gives .83em. Flags 12 is 4 + 8, so both decorations share one declaration. Empty
    // text gives no span even when it is styled.
    const Case cases[] = {
        { "", 1, 18, "Arial", 255, "" },
        { "a<b", 0, 12, "Times New Roman", 0, "a&lt;b" },
        { "a", 0, 12, "times new roman", 0, "a" },
        { "a", 0, 18, "Times New Roman", 0, "<span style=\"font-size:1.5em\">a</span>" },
        { "a", 0, 10, "Times New Roman", 0, "<span style=\"font-size:.83em\">a</span>" },
        { "a", 12, 12, "Times New Roman", 0, "<span style=\"text-decoration:underline overline\">a</span>" },
        { "a", 1, 12, "Times New Roman", 255, "<span style=\"font-weight:bold;color:red\">a</span>" },
        { "a", 2, 12, "Arial", 0, "<span style=\"font-style:italic;font-family:Arial,Helvetica,sans-serif\">a</span>" },
        { "a", 8, 12, "Courier", 0, "<span style=\"text-decoration:overline;font-family:'Courier'\">a</span>" },
        // A family from a damaged or hostile file cannot close the quoted
        // name, the declaration or the attribute, nor smuggle an entity in.
        { "a", 0, 12, "Ar\"ial'; color:red", 0, "<span style=\"font-family:'Arial color:red'\">a</span>" },
        { "a", 0, 12, "x\"><script>", 0, "<span style=\"font-family:'xscript'\">a</span>" },
        { "a", 0, 12, "x&#39;&#59;\\'{}\n", 0, "<span style=\"font-family:'x#39#59'\">a</span>" },
    };
    for (const Case& c : cases) {
        const MFancyText t(c.text, c.flags, c.size, c.family, c.color);
        EXPECT_EQ(t.getDelimitedMarkup(kMarkupTeX), c.markup) << c.text << " " << c.size;
        // Styled text is not math, so the form without delimiters stays empty even where the
        // delimited form has content.
        EXPECT_TRUE(t.getMarkup(kMarkupTeX).isEmpty());
    }
}

TEST(MFancyTextTest, SymbolGlyphMarkup)
{
    // The blanks around the sign matter: TeX keeps them, as spaces outside the delimiters and as
    // \; inside them, while the two backquoted forms drop them.
    const MFancyText equals(" = ", 0, 12, "Symbol", 0);
    EXPECT_EQ(equals.getDelimitedMarkup(kMarkupTeX), " \\(\\;=\\;\\) ");
    EXPECT_EQ(equals.getDelimitedMarkup(kMarkupAsciiMath), "`=`");
    EXPECT_EQ(equals.getDelimitedMarkup(kMarkupShorter), "`=`");
    // The two bytes are the UTF-8 form of the plus-minus sign, which has a TeX command of its own.
    EXPECT_EQ(MFancyText("\xC2\xB1", 0, 12, "Symbol", 0).getDelimitedMarkup(kMarkupTeX), "\\(\\pm\\)");
    // A Symbol run that is not a known operator cannot be written as markup, since the bare letter
    // would lose the glyph it stands for in that font. The same letter in Arial can.
    const MFancyText other("x", 0, 12, "Symbol", 0);
    EXPECT_FALSE(other.canWriteMarkup(kMarkupTeX));
    EXPECT_FALSE(other.canWriteMarkup(kMarkupAsciiMath));
    // Being an operator is not enough: with the bold flag the run is refused, although the plain
    // one above is written.
    EXPECT_FALSE(MFancyText(" = ", 1, 12, "Symbol", 0).canWriteMarkup(kMarkupTeX));
    EXPECT_TRUE(MFancyText("x", 0, 12, "Arial", 0).canWriteMarkup(kMarkupTeX));
}

TEST(MFancyTextTest, DescendersDecideTheDepth)
{
    const QFont font = MFancyText("x", 0, 12, "Times New Roman", 0).getFont();
    // 12 points at 20 twips to the point.
    EXPECT_EQ(font.pixelSize(), 240);
    struct Case {
        const char* text;
        int flags;
        int rule; // 0 keeps depth, 1 sits on the baseline, 2 unchanged
    };
    // The y in "ay" reaches below the baseline, so its depth stays; "ab" has no such letter. Q
    // depends on the style: italic it keeps the raw extent untouched, upright it is treated like
    // "ab".
    const Case cases[] = { { "ay", 0, 0 }, { "ab", 0, 1 }, { "Q", 2, 2 }, { "Q", 0, 1 } };
    for (const Case& c : cases) {
        MFancyText t(c.text, c.flags, 12, "Times New Roman", 0);
        const MTextExtent raw = runExtent(t.getFont(), c.text);
        const MTextExtent e = t.measure();
        const int h = raw.height();
        EXPECT_EQ(e.width(), raw.width()) << c.text;
        if (c.rule == 0) {
            // A seventh of the raw height is taken off, in integer division: a raw height of 280
            // would become 240.
            EXPECT_EQ(e.height(), h - h / 7) << c.text;
            EXPECT_EQ(e.depth(), raw.depth()) << c.text;
        } else if (c.rule == 1) {
            // Without descenders the raw depth goes as well as the seventh: a raw height of 280
            // with depth 60 would become 280 - 40 - 60 = 180, all of it above the baseline.
            EXPECT_EQ(e.height(), h - h / 7 - raw.depth()) << c.text;
            EXPECT_EQ(e.depth(), 0) << c.text;
        } else {
            EXPECT_EQ(e, raw) << c.text;
        }
    }
}

TEST(MFancyTextTest, StylesAndArchive)
{
    const MFancyText error = MFancyText::makeErrorText("oops");
    EXPECT_TRUE(error.isTextRepresentable());
    // The error colour alone does not make a run representable as text: this one has it,
    // underlined in 12 point Arial, and is still refused.
    EXPECT_FALSE(MFancyText("oops", 4, 12, "Arial", MFancyText::kErrorColor).isTextRepresentable());
    QFont font("Arial");
    // 360 twips is 18 points. Weight 75 is bold on the Qt 5 scale, so with italic the flags come
    // to 1 + 2 = 3.
    font.setPixelSize(360);
    font.setItalic(true);
    font.setWeight(75);
    const MFancyText fromFont("t", font);
    EXPECT_EQ(fromFont.flags(), 3);
    EXPECT_EQ(fromFont.size(), 18);

    // Bold and overline together (1 + 8), with a letter outside ASCII, so that the flags, the
    // colour and the text encoding all have to survive.
    const MFancyText styled("b\xC3\xA9", 9, 14, "Arial", 0x123456);
    EXPECT_TRUE(roundTrip(styled).isEqual(styled));

    // A Symbol-family run stored in Unicode is turned into the font's codes.
    const MFancyText symbol("\xE2\x89\xA4" "x", 0, 12, "Symbol", 0);
    const QString loaded = roundTrip(symbol).getText().toQString();
    ASSERT_EQ(loaded.size(), 2);
    // The first character was stored as U+2264, less-than-or-equal, whose code in the Symbol font
    // is 0xA3. The x has no such mapping and passes through.
    EXPECT_EQ(loaded.at(0).unicode(), 0xA3);
    EXPECT_EQ(loaded.at(1), QChar('x'));
    // Only the three Latin-1 operators: left alone.
    EXPECT_EQ(roundTrip(MFancyText("\xC3\x97", 0, 12, "Symbol", 0)).getText(), "\xC3\x97");

    MFancyText target("keep", 0, 12, "Arial", 0);
    // The record is nothing but a version number one above the current one. It must be refused
    // before any member is changed, which is why the old text is still there afterwards.
    const QByteArray future = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    EXPECT_EQ(target.getText(), "keep");
}

// ---- vertical list -------------------------------------------------------

TEST(MVerticalListTest, StackingAndDelimiters)
{
    MVerticalList empty;
    EXPECT_EQ(empty.measure(), MTextExtent(0, 0, 0));
    EXPECT_TRUE(empty.getDelimitedMarkup(kMarkupTeX).isEmpty());
    // Delimiters take width even around no rows, but they add no height of their own.
    empty.setBracket(1);
    const MTextExtent bracketed = empty.measure();
    EXPECT_GT(bracketed.width(), 0);
    EXPECT_EQ(bracketed.height(), 0);

    MVerticalList rows = rowsOf({ "Ab", "gy" });
    rows.rowSpacing = 30;
    const MTextExtent first = textList("Ab").measure(nullptr);
    const MTextExtent second = textList("gy").measure(nullptr);
    const MTextExtent both = rows.measure();
    // Spacing goes between rows and not after the last, so two rows add it once: 30, not 60.
    EXPECT_EQ(both.height(), first.height() + second.height() + 30);
    // The list shares the baseline of its first row, so the other rows count as depth.
    EXPECT_EQ(both.ascent(), first.ascent());
    EXPECT_EQ(both.width(), std::max(first.width(), second.width()));
    // Delimiters widen the box and fit themselves to the height of the rows.
    rows.setBracket(9);
    EXPECT_GT(rows.measure().width(), both.width());
    EXPECT_EQ(rows.measure().height(), both.height());

    MVerticalList grown;
    // With 1 as second argument the missing rows are made, up to and including the index, so index
    // 3 leaves four rows. With 0 the list is left alone and a row past the end gives null.
    ASSERT_NE(grown.rowAt(3, 1), nullptr);
    EXPECT_EQ(grown.count(), 4);
    EXPECT_EQ(grown.rowAt(4, 0), nullptr);
    MMathList out;
    // A row index past the end is reported through the result, 0, and not by an exception.
    EXPECT_EQ(grown.getRow(7, out), 0);

    grown.setColor(0x00FF00);
    // The answer style must win over a colour set earlier: the bracket goes from green to red.
    grown.setAnswerStyle();
    EXPECT_EQ(grown.bracketColor, 255);
}

TEST(MVerticalListTest, PaintedRowsStayInsideTheMeasuredBox)
{
    MVerticalList rows = rowsOf({ "x", "y" });
    rows.setBracket(4);
    const MTextExtent e = rows.measure();
    // One pixel is 15 twips at scale 1.0. The 20 spare pixels leave room for the 10 pixel offset
    // of the origin and a margin beyond the box.
    QImage image(e.width() / 15 + 20, e.height() / 15 + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope destroys the painter before the image is scanned.
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        // The y axis points up, so going down the page is negative. The baseline lies one ascent
        // below the top of the box, which puts that top 150 twips, or 10 pixels, into the image.
        MIntPoint origin(150, -150 - e.ascent());
        rows.draw(&painter, origin, 0);
        // Drawing moves the pen by exactly the measured width, so that whatever follows on the
        // line starts at the edge of the box.
        EXPECT_EQ(origin.x, 150 + e.width());
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    findContentBounds(image, top, bottom, left, right, 0xFFFFFFFFu);
    EXPECT_LT(top + bottom, image.height()); // something was painted
    // The box starts 10 pixels in, so this allows ink to overhang it on the left by at most 5.
    EXPECT_GE(left, 5);
}

TEST(MVerticalListTest, MarkupAndArchive)
{
    const MVerticalList one = rowsOf({ "a" });
    // One row without delimiters is written as the row itself, with no list element around it.
    EXPECT_EQ(one.getDelimitedMarkup(kMarkupTeX), "a");
    MVerticalList two = rowsOf({ "a", "b" });
    const CString markup = two.getDelimitedMarkup(kMarkupTeX);
    EXPECT_TRUE(markup.startsWith("<V"));
    EXPECT_TRUE(markup.endsWith("<L>a</L><L>b</L></V>")) << markup.constData();
    EXPECT_TRUE(two.canWriteMarkup(kMarkupTeX));
    // The markup has no place for row spacing, so a list that has some must refuse to be written
    // rather than lose it.
    two.rowSpacing = 10;
    EXPECT_FALSE(two.canWriteMarkup(kMarkupTeX));

    two.setBracket(10);
    two.bracketColor = 77;
    const MVerticalList loaded = roundTrip(two);
    EXPECT_TRUE(loaded.isEqual(two));
    // Colour and spacing are checked by value, so the test does not rest on isEqual comparing
    // them.
    EXPECT_EQ(loaded.bracketColor, 77);
    EXPECT_EQ(loaded.rowSpacing, 10);
    EXPECT_EQ(loaded.getHash(), two.getHash());

    // Version 1 has no delimiters and no spacing.
    const QByteArray v1 = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeCount(0);
    });
    // Starts from a list with rows, a delimiter and spacing, so the zeros below show that loading
    // an old record resets those members and does not leave them as they were.
    MVerticalList old = two;
    loadWith(v1, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(old.count(), 0);
    EXPECT_EQ(old.bracketCode, 0);
    EXPECT_EQ(old.rowSpacing, 0);
}

// ---- math list -------------------------------------------------------------

TEST(MMathListTest, EmptyListAndHash)
{
    MMathList empty;
    EXPECT_EQ(empty.measure(nullptr), MTextExtent(0, 0, 0));
    EXPECT_EQ(empty.getHash(), 0);
    EXPECT_TRUE(empty.isEqual(MMathList()));
    EXPECT_TRUE(empty.canWriteMarkup(kMarkupTeX));
    EXPECT_TRUE(empty.getMarkup(kMarkupTeX).isEmpty());
    EXPECT_TRUE(empty.isTextRepresentable());

    MMathList xy;
    xy.append(MMathObject("x"));
    xy.append(MMathObject("y"));
    MMathList yx;
    yx.append(MMathObject("y"));
    yx.append(MMathObject("x"));
    EXPECT_NE(xy.getHash(), yx.getHash());
    const quint32 hx = quint32(MMathObject("x").getHash());
    const quint32 hy = quint32(MMathObject("y").getHash());
    // Each step takes the next element's hash minus three times the result so far, starting from
    // 0: x gives hx, then y gives hy - 3 * hx. That makes the order count. The sum is done
    // unsigned because it may wrap around, which is undefined for signed integers.
    EXPECT_EQ(quint32(xy.getHash()), hy - 3u * hx);
    // Plain text has no math markup of its own, so a list of texts gives an empty string; an
    // expression element does contribute.
    EXPECT_TRUE(xy.getMarkup(kMarkupTeX).isEmpty());
    EXPECT_EQ(MMathList(MMathObject(MExpression("x"))).getMarkup(kMarkupTeX), "x");
}

TEST(MMathListTest, CachedExtentFollowsTheContent)
{
    MMathList a = textList("abc");
    const MTextExtent measured = a.measure(nullptr);
    MMathList fresh;
    fresh.appendAll(a); // takes the cache over
    EXPECT_EQ(fresh.measure(nullptr), measured);
    // The list now holds a cached extent, and appending must not leave it in place, or the width
    // would still be that of "abc".
    fresh.appendAll(textList("def"));
    EXPECT_GT(fresh.measure(nullptr).width(), measured.width());
    // A style change has to drop the cached extent too, although the elements stay the same.
    a.setFontSize(480);
    EXPECT_GT(a.measure(nullptr).width(), measured.width());
}

TEST(MMathListTest, LineFeedsAndWidths)
{
    // Wide enough that nothing breaks for lack of room, so any rows come from line feeds.
    const int wide = 100000;
    // With nothing to break, the list must stay flat and not turn into a vertical list of one row.
    MMathList flat = textList("short text");
    flat.breakIntoLines(wide, nullptr);
    ASSERT_EQ(flat.count(), 1);
    EXPECT_EQ(flat.at(0)->type(), kMathObjectText);

    // A line feed at the very end starts no new row; it is simply dropped.
    MMathList trailing = textList("short text\n");
    trailing.breakIntoLines(wide, nullptr);
    ASSERT_EQ(trailing.count(), 1);
    EXPECT_TRUE(trailing.at(0)->textEquals("short text", true));

    MMathList two = textList("one\ntwo");
    two.breakIntoLines(wide, nullptr);
    ASSERT_NE(heldRows(two), nullptr);
    EXPECT_EQ(heldRows(two)->count(), 2);

    MMathList three = textList("one\n\ntwo");
    three.breakIntoLines(wide, nullptr);
    ASSERT_NE(heldRows(three), nullptr);
    ASSERT_EQ(heldRows(three)->count(), 3);
    // The blank line survives as a row holding one space, not as an empty row.
    EXPECT_EQ(heldRows(three)->row(1)->toSourceText(), " ");

    // Text flows at the width: every line fits and no word is lost.
    const char* words = "the quick brown fox jumps over the lazy dog again and again";
    // Ten twips more than the first four words need, so that "jumps" cannot fit on the first row.
    const int width = textList("the quick brown fox").measure(nullptr).width() + 10;
    MMathList flowing = textList(words);
    flowing.breakIntoLines(width, nullptr);
    MVerticalList* rows = heldRows(flowing);
    ASSERT_NE(rows, nullptr);
    EXPECT_GE(rows->count(), 3);
    CString joined;
    for (int i = 0; i < rows->count(); ++i) {
        EXPECT_LE(rows->row(i)->measure(nullptr).width(), width) << i;
        // Rows are joined with one space because the blank at each break belongs to neither row. A
        // row that kept it would show up here as a double space.
        joined += (i ? " " : "") + rows->row(i)->toSourceText();
    }
    EXPECT_EQ(joined, words);
    EXPECT_EQ(rows->row(0)->toSourceText(), "the quick brown fox");

    // A piece that cannot be cut stands alone; not first, it moves down.
    MMathList mixed = textList("a ");
    mixed.append(MMathObject(MExpression("x^2+2x+1")));
    // Ten twips less than the expression needs by itself, so no row can hold it. It still has to
    // be placed, and row 1 may exceed the width.
    const int narrow = MMathList(MMathObject(MExpression("x^2+2x+1"))).measure(nullptr).width() - 10;
    mixed.breakIntoLines(narrow, nullptr);
    ASSERT_NE(heldRows(mixed), nullptr);
    ASSERT_EQ(heldRows(mixed)->count(), 2);
    EXPECT_EQ(heldRows(mixed)->row(1)->at(0)->type(), kMathObjectExpression);
}

TEST(MMathListTest, StyledTextSplitsKeepTheirStyle)
{
    MMathList list(MMathObject(MFancyText("red\nblue", 1, 12, "Arial", 255)));
    list.breakIntoLines(100000, nullptr);
    MVerticalList* rows = heldRows(list);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 2);
    const MMathObject* second = rows->row(1)->at(0);
    ASSERT_EQ(second->type(), kMathObjectFancyText);
    // The second half of a cut must be a styled run again, with the colour of the original, and
    // not plain text.
    const auto* text = static_cast<const MFancyText*>(second->getObject());
    EXPECT_EQ(text->getText(), "blue");
    EXPECT_EQ(text->color(), 255);
}

TEST(MMathListTest, SeriesAndLines)
{
    // Commas separate the items except the last two, which get "and" with no comma before it.
    const MMathList three = MMathList::fromSeries(rowsOf({ "A", "B", "C" }), 100000);
    EXPECT_EQ(three.toSourceText(), "A, B and C");
    EXPECT_EQ(MMathList::fromSeries(rowsOf({ "A", "B" }), 100000).toSourceText(), "A and B");
    EXPECT_EQ(MMathList::fromSeries(rowsOf({ "A" }), 100000).toSourceText(), "A");
    EXPECT_EQ(MMathList::fromSeries(MVerticalList(), 100000).count(), 0);
    // Too narrow for the series: one row per item, and no blank line first.
    const MMathList narrow = MMathList::fromSeries(rowsOf({ "Alpha", "Beta", "Gamma" }), 10);
    ASSERT_NE(heldRows(narrow), nullptr);
    // Three items make four rows here, because "and " takes the third row for itself.
    ASSERT_EQ(heldRows(narrow)->count(), 4);
    EXPECT_EQ(heldRows(narrow)->row(0)->toSourceText(), "Alpha, ");
    EXPECT_EQ(heldRows(narrow)->row(2)->toSourceText(), "and ");

    MMathList lines;
    // On an empty list the first line already creates the vertical list, so later lines have rows
    // to join.
    lines.appendLine(textList("first"));
    ASSERT_NE(heldRows(lines), nullptr);
    EXPECT_EQ(heldRows(lines)->count(), 1);
    lines.appendLine(textList("second"));
    EXPECT_EQ(heldRows(lines)->count(), 2);
    MMathList oneLine = textList("old");
    // Content that is not yet a vertical list becomes the first row, and the new line goes below
    // it.
    oneLine.appendLine(textList("new"));
    ASSERT_NE(heldRows(oneLine), nullptr);
    EXPECT_EQ(heldRows(oneLine)->toSourceText(), "old\r\nnew");
}

// Moving a list gives what copying it gives, lines included, and leaves
// the moved list empty.
TEST(MMathListTest, MovedListsMatchCopiedOnes)
{
    MMathList copied;
    MMathList moved;
    for (const char* text : { "first", "second", "third" }) {
        const MMathList line = textList(text);
        copied.appendLine(line);
        MMathList taken = textList(text);
        moved.appendLine(std::move(taken));
        // Reading the moved list is deliberate: its being empty is part of what appendLine
        // promises.
        EXPECT_EQ(taken.count(), 0);
    }
    EXPECT_TRUE(moved.isEqual(copied));
    EXPECT_EQ(moved.toSourceText(), "first\r\nsecond\r\nthird");
    MMathList into = textList("before");
    into.appendLine(textList("after"));
    EXPECT_EQ(heldRows(into)->toSourceText(), "before\r\nafter");
    // A list moved into itself keeps its line, as a copy of itself would.
    MMathList self = textList("self");
    // Source and target are the same object here, so emptying the source after taking its content
    // would lose the line.
    self.appendLine(std::move(self));
    EXPECT_EQ(heldRows(self)->toSourceText(), "self\r\nself");

    // An object moved into a list is what a copy of it would be; the moved
    // object ends empty.
    MMathObject object(MExpression("2x + 1"));
    // The colour is set before both lists are made, so that the move has a style to carry as well
    // as content.
    object.setColor(255);
    const MMathList fromCopy(object);
    const MMathList fromMove(std::move(object));
    EXPECT_TRUE(fromMove.isEqual(fromCopy));
    EXPECT_EQ(fromMove.at(0)->color(), 255);
    EXPECT_EQ(object.type(), kMathObjectEmpty);
    EXPECT_EQ(object.color(), 0);

    MMathList target = textList("old");
    // Measured before the move, so that the list may already hold a cached extent when its content
    // changes hands.
    const MTextExtent measured = copied.measure(nullptr);
    target = std::move(copied);
    EXPECT_EQ(copied.count(), 0);
    EXPECT_TRUE(target.isEqual(moved));
    EXPECT_EQ(target.measure(nullptr).width(), measured.width());
}

TEST(MMathListTest, ArchiveRoundTrip)
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x^2-1")));
    list.append(MMathObject(MFancyText("now", 2, 14, "Arial", 0x0000FF)));
    // appendLine puts the mixed content into a vertical list, so this record has lists nested
    // inside a list.
    list.appendLine(textList("next line"));
    const MMathList loaded = roundTrip(list);
    EXPECT_TRUE(loaded.isEqual(list));
    EXPECT_EQ(loaded.getHash(), list.getHash());
    EXPECT_EQ(loaded.toSourceText(), list.toSourceText());

    // Through the class registry, as documents store it.
    const QByteArray bytes = storeObject(&list);
    std::unique_ptr<CObject> object(loadObject(bytes, MMathList::classRecord()));
    // Confirms the class the registry created before the static_cast below relies on it.
    ASSERT_NE(dynamic_cast<MMathList*>(object.get()), nullptr);
    EXPECT_TRUE(static_cast<MMathList*>(object.get())->isEqual(list));

    MMathList target = textList("kept");
    const QByteArray future = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    // A count the bytes cannot hold is refused before anything is made.
    const QByteArray huge = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        // The count is the largest a signed 32-bit integer holds and no bytes follow it; reserving
        // room for it first would exhaust memory.
        ar.writeCount(0x7FFFFFFF);
    });
    EXPECT_THROW(loadWith(huge, [&](CArchive& ar) { target.Serialize(ar); }), MException);
    // One element named twice (the writer refers back to an object it has
    // written) loads as two elements, each owned by the list alone.
    const MMathObject shared("twice");
    const QByteArray repeated = storeWith([&](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeCount(2);
        ar.WriteObject(&shared);
        ar.WriteObject(&shared);
    });
    loadWith(repeated, [&](CArchive& ar) { target.Serialize(ar); });
    ASSERT_EQ(target.count(), 2);
    // Were both entries the same pointer, the list would delete one object twice when it is
    // destroyed.
    EXPECT_NE(target.at(0), target.at(1));
    EXPECT_EQ(target.toSourceText(), "twicetwice");
}

TEST(MMathListTest, HolderKeepsVerticalListsAndStyledText)
{
    const MMathObject rows(rowsOf({ "a", "b" }));
    const MMathObject styled(MFancyText("s", 1, 12, "Arial", 0));
    EXPECT_TRUE(rows.isEqual(MMathObject(rowsOf({ "a", "b" }))));
    EXPECT_FALSE(rows.isEqual(MMathObject(rowsOf({ "a" }))));
    EXPECT_EQ(rows.getHash(), rowsOf({ "a", "b" }).getHash());
    EXPECT_EQ(rows.toSourceText(), "a\r\nb");
    EXPECT_EQ(styled.toSourceText(), "s");
    EXPECT_EQ(styled.getDelimitedMarkup(kMarkupTeX),
              "<span style=\"font-weight:bold;font-family:Arial,Helvetica,sans-serif\">s</span>");
    for (const MMathObject* o : { &rows, &styled }) {
        const MMathObject loaded = roundTrip(*o);
        EXPECT_EQ(loaded.type(), o->type());
        EXPECT_TRUE(loaded.isEqual(*o));
        // Measures copies because the objects at hand are const. Equal extents show that style and
        // layout members came back, not just the content.
        EXPECT_EQ(MMathObject(loaded).measure(), MMathObject(*o).measure());
    }
}

}  // namespace mmathlist_test
