/*
 * Exercises MMathObject, a holder of one object chosen by a type code: markup, hashing,
 * comparison, storage, drawing, splitting and typed entry. Small builders feed the tests:
 * textRecord writes archive records by hand, damaged ones included, and expectHeldKind takes one
 * HeldCase through forwarding, a round trip, a copy and a drawing. Comparison leaves state behind,
 * since isEqual makes a standard form that later copies and records carry, so tests that need the
 * form compare first. Font sizes and widths are in twips, 20 to the point.
 */
#include "expressiontesting.h"

#include "foundation/mexception.h"
#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mmatrix.h"
#include "math/minequality.h"
#include "math/msolutionset.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "../util/paintingtesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace mmathobject_test {

namespace {

// Built from a term and not from text, so that tests using it do not rest on the parser.
MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

// Serialize is not const, so a copy is stored. The copy also carries a standard form if the
// original has one, and so does the record.
MMathObject roundTrip(const MMathObject& object)
{
    MMathObject copy(object);
    const QByteArray bytes = storeWith([&](CArchive& ar) { copy.Serialize(ar); });
    MMathObject loaded;
    loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    return loaded;
}

// A held object of one kind with what its holder must answer.
struct HeldCase {
    MMathObject object;
    int type;
    // The tests fill the hash and the three strings by asking the bare object, so the holder is
    // measured against what it holds and not against fixed values.
    int hash;
    CString text;
    CString source;
    CString tex;
};

// The holder forwards to the held object, copies, stores and draws it.
void expectHeldKind(const HeldCase& c)
{
    EXPECT_EQ(c.object.type(), c.type);
    EXPECT_NE(c.object.getObject(), nullptr);
    EXPECT_EQ(c.object.getHash(), c.hash) << c.type;
    EXPECT_EQ(c.object.toText(), c.text);
    EXPECT_EQ(c.object.toSourceText(), c.source);
    EXPECT_EQ(c.object.getMarkup(kMarkupTeX), c.tex) << c.type;
    EXPECT_TRUE(c.object.canWriteMarkup(kMarkupAsciiMath)) << c.type;
    EXPECT_TRUE(c.object.containsMath()) << c.type;
    EXPECT_TRUE(c.object.isTextRepresentable()) << c.type;
    EXPECT_FALSE(c.object.hasError());
    // Each kind used here has a term somewhere inside, so the search must go through the holder
    // into the expressions of the held object.
    EXPECT_TRUE(c.object.containsNodeKind(kExpressionTerm));

    const MMathObject back = roundTrip(c.object);
    EXPECT_EQ(back.type(), c.type);
    EXPECT_TRUE(back.isEqual(c.object)) << c.type;
    EXPECT_EQ(back.getHash(), c.hash);
    MMathObject copy;
    // assign is tried on an empty target; the copy constructor is already used inside roundTrip.
    copy.assign(c.object);
    EXPECT_TRUE(copy.isEqual(c.object));
    EXPECT_FALSE(copy.isEqual(MMathObject(letter('x'))));

    TwipsCanvas canvas;
    MMathObject drawn(c.object);
    MIntPoint origin(0, 0);
    // With 1 as last argument draw measures and leaves the pen where it is; with 0 it paints and
    // moves the pen. Starting from 0, the pen is therefore one width along after both calls, not
    // two.
    const MTextExtent measured = drawn.draw(canvas.get(), origin, 1);
    EXPECT_GT(measured.width(), 0) << c.type;
    EXPECT_EQ(drawn.draw(canvas.get(), origin, 0), measured);
    EXPECT_EQ(origin.x, measured.width());
}

// A record of the given version and type with a plain text, then the style
// fields that version has.
QByteArray textRecord(qint32 version, qint32 type, const char* text, std::initializer_list<qint32> style)
{
    // The order is version, type, text, style. Nothing checks that the style fits the version, so
    // the caller passes what that version holds: none for 1, size and colour for 2, and for 3 also
    // weight, italic and underline.
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(version);
        ar.writeInt32(type);
        CString s(text);
        ar << s;
        for (qint32 v : style)
            ar.writeInt32(v);
    });
}

TEST(MMathObjectTest, TextStyleIsWrittenAsASpan)
{
    MMathObject text("a<b");
    text.setFontSize(300);
    text.setColor(0x0000FF);
    // 300 twips is 15 points, and 0x0000FF is red because the low byte holds the red part.
    EXPECT_EQ(text.styleText(), CString("font-size:15pt;color:red"));
    EXPECT_EQ(text.getDelimitedMarkup(0), CString("<span style=\"font-size:15pt;color:red\">a&lt;b</span>"));
    EXPECT_EQ(text.getMarkup(0), CString());
    // The setter keeps the magnitude of a negative size.
    text.setFontSize(-300);
    EXPECT_EQ(text.fontSize(), 300);
}

TEST(MMathObjectTest, BoldMathIsOnlyWrittenInTexWithItsSpan)
{
    MMathObject e(letter('x'));
    EXPECT_EQ(e.getMarkup(0), CString("x"));
    e.setWeight(700);
    // Bold cannot be expressed inside the math markup itself, so the form without delimiters comes
    // back empty and does not silently drop the weight.
    EXPECT_EQ(e.getMarkup(0), CString());
    // Form 1 has no way to write bold math, with or without delimiters. Form 2 can, by putting the
    // span around the delimited math.
    EXPECT_EQ(e.getDelimitedMarkup(1), CString());
    EXPECT_FALSE(e.canWriteMarkup(1));
    EXPECT_EQ(e.getDelimitedMarkup(2), CString("<span style=\"font-weight:bold\">\\(x\\)</span>"));
    e.setWeight(400);
    // Weight is back to normal, so it is the italic flag alone that now makes the markup empty.
    e.setItalic(1);
    EXPECT_EQ(e.getDelimitedMarkup(0), CString());
    // An empty holder writes an error message in place of markup, so it does not vanish from the
    // output unnoticed.
    EXPECT_EQ(MMathObject().getDelimitedMarkup(0), CString("Internal error 76."));
}

TEST(MMathObjectTest, APackedStandardFormStoresAndComparesAsTheTree)
{
    const auto bytesOf = [](MMathObject& object) {
        return storeWith([&](CArchive& ar) { object.Serialize(ar); });
    };
    // The second expression equals the first in standard form: 2x + 3 + x collects to 3x + 3, and
    // 10 + 7 to 17. Comparing with it is what brings the standard form into being.
    struct Case
    {
        const char* name;
        MExpression expression;
        MExpression other;
    };
    // A standard form that differs from the expression; one that is a
    // single number; one of a payload kind, which stays a tree.
    MExpression matrix;
    matrix.setMatrix(new MMatrix("[[1,2],[3,4]]"));
    for (const Case& c : { Case{ "sum", MExpression("2x + 3 + x"), MExpression("3x + 3") },
                           Case{ "number", MExpression(17), MExpression("10 + 7") },
                           Case{ "matrix", matrix, matrix } }) {
        MMathObject tree(c.expression);
        MMathObject packed(c.expression);
        MMathObject other(c.other);
        // These comparisons are needed for their effect: without one there is no standard form,
        // and packStandardForm would have nothing to work on. They must run before the bytes are
        // taken.
        ASSERT_TRUE(tree.isEqual(other)) << c.name;
        ASSERT_TRUE(packed.isEqual(other)) << c.name;
        // Taken from the object that is never packed, so it stands for the record every packed
        // variant has to reproduce.
        const QByteArray expected = bytesOf(tree);
        packed.packStandardForm();
        EXPECT_EQ(bytesOf(packed), expected) << c.name;
        // Copied and then moved while still packed, so both have to carry the packed form along.
        MMathObject copy(packed);
        EXPECT_EQ(bytesOf(copy), expected) << c.name << ": a copy";
        MMathObject moved(std::move(copy));
        EXPECT_EQ(bytesOf(moved), expected) << c.name << ": moved";
        // Frozen as the tree was: the expression changed in place later
        // leaves the standard form as it was made.
        for (MMathObject* object : { &tree, &packed })
            static_cast<MExpression*>(object->getObject())->setKind(kExpressionInvalid);
        // Both held expressions were just made invalid in the same way. Equal records show that
        // the packed form did not follow that change any more than the tree did.
        EXPECT_EQ(bytesOf(packed), bytesOf(tree)) << c.name << ": changed after packing";
        // A comparison takes the tree back and answers as before.
        MMathObject again(c.expression);
        // The old content was invalidated above, so the object is replaced and then compared again
        // to give it a fresh standard form before packing.
        packed = MMathObject(c.expression);
        ASSERT_TRUE(packed.isEqual(other)) << c.name;
        packed.packStandardForm();
        EXPECT_TRUE(packed.isEqual(other)) << c.name;
        EXPECT_TRUE(again.isEqual(packed)) << c.name;
        // After a comparison the form is available as a tree again, and it must still be
        // equivalent to the other side's.
        ASSERT_NE(packed.standardForm(), nullptr) << c.name;
        EXPECT_TRUE(packed.standardForm()->isEquivalentTo(*other.standardForm())) << c.name;
    }
    // Without a standard form there is nothing to pack.
    MMathObject plain(MExpression(4));
    // No comparison has run on this object, so it has no standard form; packing must neither fail
    // nor make one.
    plain.packStandardForm();
    EXPECT_EQ(plain.standardForm(), nullptr);
}

TEST(MMathObjectTest, EqualityHashAndStandardForm)
{
    MMathObject a(letter('x'));
    MMathObject b(letter('x'));
    // The standard form is made on first use: it is absent after construction, and one comparison
    // creates it on both sides.
    EXPECT_FALSE(a.standardForm());
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_TRUE(a.standardForm() && b.standardForm());
    // Copies and archive records take the finished form along, which spares them the work of
    // making it again.
    const MMathObject copy(a);
    EXPECT_TRUE(copy.standardForm());
    EXPECT_TRUE(roundTrip(a).standardForm());

    MMathObject upper("ABC");
    MMathObject lower("abc");
    // isEqual on texts minds case. textEquals leaves that to its second argument, where true means
    // case counts.
    EXPECT_FALSE(upper.isEqual(lower));
    EXPECT_TRUE(upper.textEquals("abc", false));
    EXPECT_FALSE(upper.textEquals("abc", true));
    // Objects of different kinds are unequal even if they read the same, here an expression x and
    // a text "x".
    EXPECT_FALSE(a.isEqual(MMathObject("x")));
    // An empty holder equals nothing, not even another empty one, so code must not use isEqual to
    // test for emptiness.
    EXPECT_FALSE(MMathObject().isEqual(MMathObject()));
    EXPECT_EQ(MMathObject().getHash(), 99);
    EXPECT_EQ(a.getHash(), letter('x').computeHash());
}

TEST(MMathObjectTest, TextForms)
{
    // A text starting with a bracket gets a backslash in its source form. Typed entry reads
    // bracketed text such as "[2x+3]" as math, so the two have to be kept apart.
    EXPECT_EQ(MMathObject("[x]").toSourceText(), CString("\\[x]"));
    EXPECT_EQ(MMathObject().toText(), CString("ILLEGAL MMATHOBJECT (55.3)"));
    EXPECT_EQ(MMathObject().toSourceText(), CString("Internal error 76."));
    EXPECT_EQ(MMathObject(letter('x')).toText(), CString("x"));
}

TEST(MMathObjectTest, ArchiveVersionsAndRefusals)
{
    MMathObject styled("hello");
    styled.setFontSize(300);
    styled.setColor(0x00FF00);
    styled.setWeight(700);
    styled.setItalic(1);
    styled.setUnderline(1);
    // The current version, 3, stores all five style members, and each is given a value other than
    // its default so that a lost one would show.
    const MMathObject back = roundTrip(styled);
    EXPECT_TRUE(back.textEquals("hello", true));
    EXPECT_EQ(back.fontSize(), 300);
    EXPECT_EQ(back.color(), 0x00FF00);
    EXPECT_EQ(back.weight(), 700);
    EXPECT_EQ(back.italic(), 1);
    EXPECT_EQ(back.underline(), 1);

    MMathObject v1;
    // Version 1 ends after the text, so the style has to come from the defaults.
    loadWith(textRecord(1, 508, "a", {}), [&](CArchive& ar) { v1.Serialize(ar); });
    EXPECT_TRUE(v1.textEquals("a", true));
    EXPECT_TRUE(v1.hasDefaultStyle());
    MMathObject v2;
    // Version 2 adds size and colour. Weight is not in the record and comes back as the default
    // 400.
    loadWith(textRecord(2, 508, "a", { 300, 255 }), [&](CArchive& ar) { v2.Serialize(ar); });
    EXPECT_EQ(v2.fontSize(), 300);
    EXPECT_EQ(v2.color(), 255);
    EXPECT_EQ(v2.weight(), 400);

    MMathObject kept("kept");
    // Two refusals with different exceptions: version 4 is newer than this code knows, while
    // version 3 with type 608 is a known layout with a type that is not accepted. Neither may
    // touch the target.
    EXPECT_THROW(loadWith(textRecord(4, 508, "a", {}), [&](CArchive& ar) { kept.Serialize(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_THROW(loadWith(textRecord(3, 608, "a", {}), [&](CArchive& ar) { kept.Serialize(ar); }),
                 MArchiveException);
    EXPECT_TRUE(kept.textEquals("kept", true));

    // A code outside the fifteen kinds reads no content and is treated as empty.
    MMathObject odd;
    // The values are version 3, type 77, then size, colour, weight, italic and underline. The
    // style follows the type directly, as an unknown type has no content to read. The odd code
    // itself is kept, while the hash is that of an empty object.
    loadWith(storeWith([](CArchive& ar) {
                 for (qint32 v : { 3, 77, 0, 0, 400, 0, 0 })
                     ar.writeInt32(v);
             }),
             [&](CArchive& ar) { odd.Serialize(ar); });
    EXPECT_EQ(odd.type(), 77);
    EXPECT_EQ(odd.getObject(), nullptr);
    EXPECT_EQ(odd.getHash(), 99);
}

// A stored font size is one the program writes: either sign up to the
// largest size text is laid out in. Anything else is a damaged record, and
// the object keeps what it held.
TEST(MMathObjectTest, StoredFontSizeOutOfRangeIsRefused)
{
    // 28800 twips is 1440 points.
    const qint32 largest = 28800;
    // The smallest 32-bit integer matters most: its negation does not fit, so a range check that
    // takes the absolute value first would overflow. The last two lie just outside the range on
    // either side.
    for (qint32 size : { std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), largest + 1,
                         -largest - 1 }) {
        const QByteArray record = textRecord(3, 508, "Corrupt size", { size, 0, 400, 0, 0 });
        // Pins the layout: 8 bytes for version and type, 13 for the twelve characters and their
        // length, 20 for five style values. If this fails, the refusals below might have another
        // cause.
        ASSERT_EQ(record.size(), 41);
        MMathObject kept("kept");
        EXPECT_THROW(loadWith(record, [&](CArchive& ar) { kept.Serialize(ar); }), MArchiveException) << size;
        EXPECT_TRUE(kept.textEquals("kept", true)) << size;
    }
    for (qint32 size : { largest, -largest, -240, 0 }) {
        MMathObject loaded;
        loadWith(textRecord(3, 508, "a", { size, 0, 400, 0, 0 }), [&](CArchive& ar) { loaded.Serialize(ar); });
        // Loading keeps the sign as stored, unlike setFontSize, which turns -300 into 300.
        EXPECT_EQ(loaded.fontSize(), size);
        // The span's size is computed without overflow for either sign.
        const CString span = loaded.getDelimitedMarkup(kMarkupTeX);
        // Both limits give 28800 / 20 = 1440pt, so the sign does not show in the span; -240 and 0
        // must not give that size.
        EXPECT_EQ(std::string(span.constData()).find("font-size:1440pt") != std::string::npos,
                  size == largest || size == -largest)
            << span.constData();
    }
    // The setter keeps to the same range, so what it stores loads again.
    MMathObject huge("a");
    // Negating this value would overflow, so the setter has to limit it without doing so; the
    // result is the largest size.
    huge.setFontSize(std::numeric_limits<int>::min());
    EXPECT_EQ(huge.fontSize(), largest);
    EXPECT_EQ(roundTrip(huge).fontSize(), largest);
}

TEST(MMathObjectTest, HoldsEquationsPairsAndTuples)
{
    const MEquation equation("y = 2x + 1");
    const MOrderedPair pair(MExpression(1), letter('x'));
    const MOrderedNTuple tuple(MExpression(1), MExpression(2), letter('z'));
    using Case = HeldCase;
    // The expected strings come from the bare equation, pair and tuple, so a mismatch points at
    // the holder.
    const Case cases[] = {
        { MMathObject(equation), 208, equation.getHash(), equation.toText(), equation.toSourceText(),
          equation.getMarkup(kMarkupTeX) },
        { MMathObject(pair), 908, pair.getHash(), pair.toText(), pair.toSourceText(), pair.getMarkup(kMarkupTeX) },
        { MMathObject(tuple), 1308, tuple.getHash(), tuple.toText(), tuple.toSourceText(),
          tuple.getMarkup(kMarkupTeX) },
    };
    for (const Case& c : cases) {
        expectHeldKind(c);
        EXPECT_EQ(c.object.getChildren().size(), 1);
    }
    // Comparison looks at the sides in order: swapping the sides of an equation or the members of
    // a pair makes it unequal.
    EXPECT_FALSE(MMathObject(equation).isEqual(MMathObject(MEquation("2x + 1 = y"))));
    EXPECT_FALSE(MMathObject(pair).isEqual(MMathObject(MOrderedPair(letter('x'), MExpression(1)))));
}

TEST(MMathObjectTest, HoldsInequalitiesSetsCompoundsAndApproximations)
{
    const MInequality inequality("2x + 1 >= 3");
    MSolutionSet set;
    set.addSolution(MExpression(2));
    set.addSolution(letter('a'));
    const MCompoundInequality compound("-2 < x <= 3");
    const MApproximation approximation("x ~= 1.41");
    using Case = HeldCase;
    const Case cases[] = {
        { MMathObject(inequality), 308, inequality.getHash(), inequality.toText(), inequality.toSourceText(),
          inequality.getMarkup(kMarkupTeX) },
        { MMathObject(set), 408, set.getHash(), set.toText(), set.toSourceText(), set.getMarkup(kMarkupTeX) },
        { MMathObject(compound), 808, compound.getHash(), compound.toText(), compound.toSourceText(),
          compound.getMarkup(kMarkupTeX) },
        { MMathObject(approximation), 1408, approximation.getHash(), approximation.toText(),
          approximation.toSourceText(), approximation.getMarkup(kMarkupTeX) },
    };
    for (const Case& c : cases)
        expectHeldKind(c);
    // A set is written plainly only while it lists values; an empty one is no math.
    MSolutionSet all;
    // This kind stands for a whole range of values and lists none, so it has a text form but no
    // TeX.
    all.setKind(kSolutionAllReals);
    EXPECT_EQ(MMathObject(all).getMarkup(kMarkupTeX), CString());
    EXPECT_EQ(MMathObject(all).toText(), CString("{ All real numbers. }"));
    // An empty set counts as no math yet can still be represented as text, because it reads as "NO
    // SOLUTIONS".
    EXPECT_FALSE(MMathObject(MSolutionSet()).containsMath());
    EXPECT_TRUE(MMathObject(MSolutionSet()).isTextRepresentable());
    EXPECT_EQ(MMathObject(MSolutionSet()).toText(), CString("NO SOLUTIONS"));
    // A compound inequality made from a single comparison is not representable as text, unlike the
    // two-sided one above.
    EXPECT_FALSE(MMathObject(MCompoundInequality("x < 1")).isTextRepresentable());
    // The same relation read from the other side is still a different object.
    EXPECT_FALSE(MMathObject(inequality).isEqual(MMathObject(MInequality("3 <= 2x + 1"))));
}

TEST(MMathObjectTest, RegisteredClassCreatesAnEmptyObject)
{
    // The class record returns a new object that the caller owns, hence the delete below. Type 8
    // is the empty kind.
    CObject* created = MMathObject::classRecord()->CreateObject();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(static_cast<MMathObject*>(created)->type(), 8);
    delete created;
}

// Whether the image holds a pixel of mostly this colour.
bool hasColour(const QImage& image, QRgb wanted)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Low alpha rules out faint edge pixels, and a tolerance of 40 per channel allows for
            // smoothing: for pure blue, (30, 30, 230) counts and (60, 0, 255) does not.
            if (qAlpha(p) > 200 && qAbs(qRed(p) - qRed(wanted)) < 40 && qAbs(qGreen(p) - qGreen(wanted)) < 40
                && qAbs(qBlue(p) - qBlue(wanted)) < 40)
                return true;
        }
    }
    return false;
}

QImage drawWithPen(MMathObject& object, QColor pen)
{
    QImage image(200, 60, QImage::Format_ARGB32);
    // 3780 dots per metre is 96 per inch, which fixes the size of a twip in pixels whatever the
    // screen of the machine.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // Left transparent, unpainted pixels fail the alpha test in hasColour and cannot be taken for
    // a colour.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    painter.setPen(pen);
    // The y axis points up, so the baseline lies 300 twips, or 20 pixels, below the top edge.
    MIntPoint origin(0, -300);
    object.draw(&painter, origin, 0);
    return image;
}

TEST(MMathObjectTest, StyleColourOnlyReplacesABlackPen)
{
    MMathObject text("WWW");
    text.setColor(0xFF0000); // blue in 0x00BBGGRR
    EXPECT_TRUE(hasColour(drawWithPen(text, Qt::black), qRgb(0, 0, 255)));
    // A pen that is already coloured wins over the object's own colour, so a caller can force one
    // colour on everything it draws.
    const QImage red = drawWithPen(text, Qt::red);
    EXPECT_TRUE(hasColour(red, qRgb(255, 0, 0)));
    EXPECT_FALSE(hasColour(red, qRgb(0, 0, 255)));
}

TEST(MMathObjectTest, SplittingTextToAWidth)
{
    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    const MMathObject word("Extraordinarily");
    // With false as last argument a first word that does not fit is a failure, and the output
    // pointers stay null. With true the word is taken whole although it is too wide, so a caller
    // filling lines always moves on.
    EXPECT_FALSE(word.splitAtWidth(10, first, rest, false));
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(word.splitAtWidth(10, first, rest, true));
    EXPECT_TRUE(first->textEquals("Extraordinarily", true));
    EXPECT_EQ(rest, nullptr);
    // Both pieces are new objects that belong to the caller.
    delete first;

    const MMathObject words("one two three four five six");
    const int wide = MMathObject("one two three").measure().width();
    // The break falls at a blank, and that blank goes into neither piece.
    ASSERT_TRUE(words.splitAtWidth(wide + 1, first, rest, false));
    EXPECT_TRUE(first->textEquals("one two three", true));
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->textEquals("four five six", true));
    delete first;
    delete rest;

    ASSERT_TRUE(words.splitAtWidth(1000000, first, rest, false));
    EXPECT_TRUE(first->textEquals("one two three four five six", true));
    // The pointer still held the address deleted above, so null here shows that the call itself
    // sets it when nothing is left over.
    EXPECT_EQ(rest, nullptr);
    delete first;
}

TEST(MMathObjectTest, ALongTextEndsItsFirstLineAtTheLastWordThatFits)
{
    QStringList words;
    // Since 37 and 101 share no factor, the numbers do not repeat within 40 steps: 0, 37, 74, 10
    // and so on. Word widths vary, so a cut guessed from an average width would miss.
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("word%1").arg(i * 37 % 101);
    const MMathObject story(CString(words.join(QLatin1Char(' '))));
    // From one word to all but one, so the search is tested at both ends and there is always a
    // rest.
    for (int count : { 1, 2, 7, 20, 38, 39 }) {
        const QString line = QStringList(words.mid(0, count)).join(QLatin1Char(' '));
        const int wide = MMathObject(CString(line)).measure().width();
        // A line exactly as wide as the limit must fit, and one twip more must not let in another
        // word.
        for (int width : { wide, wide + 1 }) {
            MMathObject* first = nullptr;
            MMathObject* rest = nullptr;
            ASSERT_TRUE(story.splitAtWidth(width, first, rest, false)) << count;
            EXPECT_TRUE(first->textEquals(CString(line), true)) << count << " words at " << width;
            ASSERT_NE(rest, nullptr);
            EXPECT_TRUE(rest->textEquals(CString(QStringList(words.mid(count)).join(QLatin1Char(' '))), true));
            delete first;
            delete rest;
        }
    }
}

TEST(MMathObjectTest, AStyledTextIsSplitByItsOwnWidths)
{
    // Large bold words are wider than the default font's: the line must be
    // cut where the drawn words reach the width, not where plain ones would.
    MMathObject story(CString("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu"));
    // 480 twips is 24 points. The reference line below gets the same style, so its width is what
    // the first four words take when drawn.
    story.setFontSize(480);
    story.setWeight(700);
    MMathObject line(CString("alpha beta gamma delta"));
    line.setFontSize(480);
    line.setWeight(700);
    const int wide = line.measure().width();
    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    ASSERT_TRUE(story.splitAtWidth(wide, first, rest, false));
    EXPECT_TRUE(first->textEquals("alpha beta gamma delta", true));
    EXPECT_LE(first->measure().width(), wide);
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->textEquals("epsilon zeta eta theta iota kappa lambda mu", true));
    delete first;
    delete rest;
}

TEST(MMathObjectTest, TypedTextEntry)
{
    MMathObject o;
    // Empty entry gives an empty text, not an empty holder.
    o.setFromText("");
    EXPECT_EQ(o.type(), 508);
    // A lone bracket stays text, because there is no math in it yet.
    o.setFromText("[");
    EXPECT_TRUE(o.textEquals("[", true));
    o.setFontSize(300);
    o.setFromText("[2x+3]");
    EXPECT_EQ(o.type(), 108);
    // The size set on the text before must not carry over to the math that replaces it.
    EXPECT_TRUE(o.hasDefaultStyle());
    // A line feed inside typed math is ignored and does not turn the entry into text.
    o.setFromText("2x\n+3");
    EXPECT_EQ(o.type(), 108);
    o.setFromText("3x^2 - 2x + 1");
    ASSERT_EQ(o.type(), 108);
    MMathObject again;
    // What the object writes as its source text must read back as an equal object.
    again.setFromText(o.toSourceText());
    EXPECT_TRUE(again.isEqual(o)) << o.toSourceText().constData();
    // Text that reads as nothing is kept, marked, in the error style.
    o.setFromText("x sin(x)");
    EXPECT_EQ(o.type(), 1108);
    o.setFromText("(((");
    EXPECT_EQ(o.type(), 1108);
    EXPECT_TRUE(o.textEquals("(((", true));
    EXPECT_TRUE(o.isTextRepresentable());
    EXPECT_EQ(o.toSourceText(), "(((");

    struct Case {
        const char* text;
        int type;
    };
    // A pair needs no parentheses, so "1, 2" reads as one. "~=5" lacks its left side and "a = b =
    // c" has one equals sign too many, so both end as error text, type 1108.
    const Case kinds[] = {
        { "x ~= 3.14", 1408 }, { "~=5", 1108 },   { "1 < x < 5", 808 }, { "x <> 3", 308 },
        { "y = 2x + 1", 208 }, { "(1, 2)", 908 }, { "(1, 2, 3)", 1308 }, { "1, 2", 908 },
        { "a = b = c", 1108 }, { "2 = x", 208 },
    };
    for (const Case& c : kinds) {
        // The same object is reused, so each entry has to replace the kind left by the one before.
        o.setFromText(c.text);
        EXPECT_EQ(o.type(), c.type) << c.text;
    }
}

TEST(MMathObjectTest, FunctionForm)
{
    MExpression out;
    int axis = -1;
    CString error;
    EXPECT_TRUE(MMathObject(MExpression(MTerm('y', 1))).getFunctionForm(out, axis, &error));
    // The axis is 0 for an expression in y and 1 for one in x. It starts at -1, so a call that
    // fails to set it is noticed.
    EXPECT_EQ(axis, 0);
    EXPECT_TRUE(MMathObject(letter('x')).getFunctionForm(out, axis, &error));
    EXPECT_EQ(axis, 1);
    MExpression xy(MTerm("xy"));
    EXPECT_FALSE(MMathObject(xy).getFunctionForm(out, axis, &error));
    EXPECT_EQ(error, CString("Too many variables"));
    // Text is no function of anything, and a caller that does not want the message may pass null
    // for it.
    EXPECT_FALSE(MMathObject("x").getFunctionForm(out, axis, nullptr));
}

} // namespace

}  // namespace mmathobject_test
