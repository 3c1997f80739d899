/*
 * Checks how a heading is stored, loaded, compared and drawn. The archive tests push headings
 * through in-memory archives in both directions, checking keys, version handling and finally the
 * exact bytes of a corpus file. The layout tests share a fixture that makes its own document the
 * current one, then call draw twice on a heading: mode 1 measures, mode 0 paints. They compare the
 * returned extents, and in one test the inked pixel rows too, with heights built from a few fixed
 * line constants.
 */
#include "document/mdocument.h"
#include "questions/mheading.h"
#include "questions/mserializehelper.h"
#include "util/electronicnotice.h"

#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/paintingtesting.h"
#include "util/textrun.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <memory>
#include "support/sourcetree.h"

namespace {

// Base value for the equality, archive and layout tests. showAdditional is the one flag left
// false, so tests can flip it in the other direction from the rest.
MHeading fullHeading()
{
    MHeading h;
    h.title1 = "Algebra 1";
    h.title2 = "Assignment";
    h.nameLabel = "Name";
    h.dateLabel = "Date";
    h.periodLabel = "Period";
    h.additionalLabel = "Room";
    h.version = 3;
    h.showName = h.showDate = h.showPeriod = h.showVersion = true;
    h.showAdditional = false;
    return h;
}

// A Letter page with the default margins, registered as the document for
// the life of the fixture.
class HeadingLayoutTest : public ::testing::Test
{
protected:
    // The previous document must be read before setCurrent replaces it, or TearDown would have
    // nothing to restore.
    void SetUp() override
    {
        m_previous = MDocument::current();
        m_document.setPaperSizeCode(2);
        m_document.setMargins(972, 576, 720, 432);
        MDocument::setCurrent(&m_document);
    }
    // Runs before the fixture's members are destroyed, so the current-document pointer does not
    // outlive m_document.
    void TearDown() override { MDocument::setCurrent(m_previous); }

    MIntRect rect() const { return m_document.getPrintableRect(); }
    // The result is the extent that drawTextRun returns, not a count of pixels, so a 5 by 5 canvas
    // is enough for any text.
    int width(const QFont& font, const QString& text)
    {
        TwipsCanvas canvas(5, 5);
        MIntPoint at(0, 0);
        return drawTextRun(canvas.get(), font, text, at, 1).width();
    }

    MDocument m_document;
    MDocument* m_previous = nullptr;
};

// The device rows that hold dark pixels, as (first, last); (-1, -1) for none.
std::pair<int, int> inkedRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels lighter than mid grey are ignored, so faint antialiased edges do not widen
            // the range.
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                // Leaves only the column loop: one dark pixel settles a row, but later rows must
                // still be scanned to find the last one.
                break;
            }
        }
    }
    return { first, last };
}

// Heights in twips. A heading with one default-font line measures 274 + 180 = 454, as the gap is
// added below the lines, and an empty heading still takes the 180.
constexpr int kLine = 274;    // a default-font run
constexpr int kTitle2 = 365;  // a heading-font run
constexpr int kGap = 180;

} // namespace

TEST(HeadingTest, StoresItsKeyedListInOrder)
{
    const MHeading heading = fullHeading();
    // Serialize is non-const because the same function also loads; the cast lets a const heading
    // be stored.
    const QByteArray bytes = storeWith([&](CArchive& ar) { const_cast<MHeading&>(heading).Serialize(ar); });
    QStringList names;
    loadWith(bytes, [&](CArchive& ar) {
        qint32 version = 0;
        // The version number precedes the keyed list, so it has to be read before the helper can
        // load.
        ar.readInt32(version);
        EXPECT_EQ(version, 1);
        MSerializeHelper helper;
        // A failure here returns from the lambda only; names then stays empty and the comparison
        // below fails as well.
        ASSERT_EQ(helper.load(ar), 1);
        for (POSITION pos = helper.getHeadPosition(); pos;) {
            const auto* d = static_cast<const MSerializableData*>(helper.getNext(pos));
            names << d->name().toQString() + QLatin1Char(':') + datumTypeName(d->type()).toQString();
        }
    });
    EXPECT_EQ(names, QStringList({ "Subtitle:STRING", "Title:STRING", "NameLabel:STRING", "DateLabel:STRING",
                                   "PeriodLabel:STRING", "AdditionalLabel:STRING", "Version:INT",
                                   "IncludeName:BOOL", "IncludeDate:BOOL", "IncludePeriod:BOOL",
                                   "IncludeAdditional:BOOL", "IncludeVersion:BOOL" }));

    std::unique_ptr<CObject> loaded(loadObject(storeObject(&heading), MHeading::classRecord()));
    auto* copy = dynamic_cast<MHeading*>(loaded.get());
    // A null result must end the test here, since the next line dereferences it.
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == heading);
}

TEST(HeadingTest, VersionsAndMissingKeys)
{
    // Version 0 is read like 1; absent keys leave the fields as they were.
    const QByteArray partial = storeWith([](CArchive& ar) {
        ar.writeInt32(0);
        MSerializeHelper helper;
        helper.addString("Title", "Quiz");
        helper.addBool("IncludeDate", false);
        // A key the heading does not know must be skipped without disturbing the other fields.
        helper.addInt("Unknown", 5);
        helper.store(ar);
    });
    // Starting from filled fields makes it visible if loading resets one whose key is absent.
    MHeading heading = fullHeading();
    loadWith(partial, [&](CArchive& ar) { heading.Serialize(ar); });
    MHeading expected = fullHeading();
    expected.title2 = "Quiz";
    expected.showDate = false;
    EXPECT_TRUE(heading == expected);

    // Nothing follows the version number, so the refusal has to come from the number 2 alone,
    // before any list is read.
    const QByteArray future = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { heading.Serialize(ar); }), MLoadingFutureVersionException);
    try {
        loadWith(future, [&](CArchive& ar) { heading.Serialize(ar); });
    } catch (const MException& e) {
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
    }
}

TEST(HeadingTest, EveryFieldTakesPartInEquality)
{
    const MHeading base = fullHeading();
    // Each entry must set a value that differs from fullHeading(), such as version 3 to 4. A new
    // field needs its own entry here to be covered.
    const std::function<void(MHeading&)> changes[] = {
        [](MHeading& h) { h.title1 = "x"; },         [](MHeading& h) { h.title2 = "x"; },
        [](MHeading& h) { h.nameLabel = "x"; },      [](MHeading& h) { h.dateLabel = "x"; },
        [](MHeading& h) { h.periodLabel = "x"; },    [](MHeading& h) { h.additionalLabel = "x"; },
        [](MHeading& h) { h.version = 4; },          [](MHeading& h) { h.showName = false; },
        [](MHeading& h) { h.showDate = false; },     [](MHeading& h) { h.showPeriod = false; },
        [](MHeading& h) { h.showAdditional = true; }, [](MHeading& h) { h.showVersion = false; },
    };
    for (const auto& change : changes) {
        MHeading other = base;
        // Equality before the change shows that the inequality after it comes from that single
        // field.
        EXPECT_TRUE(other == base);
        change(other);
        EXPECT_TRUE(other != base);
    }
}

TEST(HeadingTest, SetFromLegacyTakesFlagsAsNonZero)
{
    // A type local to a function can be passed on only because setFromLegacy is a template; it
    // needs no shared base class.
    struct Record {
        CString title1 = "A", title2 = "B", nameLabel = "N", dateLabel = "D", periodLabel = "P",
                additionalLabel = "X";
        qint32 version = 2;
        // 7 and -1 must both read as true, which a comparison with 1 would get wrong.
        qint32 showName = 7, showDate = 0, showPeriod = -1, showAdditional = 0, showVersion = 1;
    } record;
    MHeading h;
    h.setFromLegacy(record);
    EXPECT_EQ(h.title2, "B");
    EXPECT_EQ(h.version, 2);
    EXPECT_TRUE(h.showName);
    EXPECT_FALSE(h.showDate);
    EXPECT_TRUE(h.showPeriod);
    EXPECT_TRUE(h.showVersion);
}

TEST_F(HeadingLayoutTest, ExtentsOfTheLineCombinations)
{
    const MIntRect r = rect();
    const QFont font = defaultFont();
    struct Case {
        const char* what;
        std::function<void(MHeading&)> fill;
        int height;
        // Right-hand lines end at the right margin, so the shortest starts furthest right and
        // decides the measured width.
        QString rightText; // the shortest right-hand line, when there is one
    };
    // Heights are not plain sums of runs: both titles take 3 * 274 + 180 = 1002, whereas 274 + 365
    // + 180 would be 819.
    const Case cases[] = {
        { "empty", [](MHeading&) {}, kGap, QString() },
        { "title 2 alone", [](MHeading& h) { h.title2 = "Assignment"; }, kTitle2 + kGap, QString() },
        { "both titles", [](MHeading& h) { h.title1 = "Algebra 1"; h.title2 = "Assignment"; },
          3 * kLine + kGap, QString() },
        { "marked title 1 is left out",
          [](MHeading& h) { h.title1 = "(c) 2015 My School"; h.title2 = "Assignment"; }, kTitle2 + kGap,
          QString() },
        { "identifier alone", [](MHeading& h) { h.showVersion = true; h.version = 3; }, kLine + kGap,
          QStringLiteral("ID: 3") },
        { "name and date lines",
          [](MHeading& h) {
              h.showName = h.showDate = true;
              h.nameLabel = "Name";
              h.dateLabel = "Date";
          },
          3 * kLine + kGap, QStringLiteral("Date________________") },
        { "date and period without name",
          [](MHeading& h) {
              h.showDate = h.showPeriod = true;
              h.dateLabel = "Date";
              h.periodLabel = "Period";
          },
          kLine + kGap, QStringLiteral("Date________________  Period____") },
    };
    for (const Case& c : cases) {
        MHeading h;
        c.fill(h);
        MIntPoint origin(0, 0);
        // 816 pixels at 15 twips each are 12240 twips, the full width of a Letter page.
        TwipsCanvas canvas(816, 400);
        const MTextExtent measured = h.draw(canvas.get(), origin, 1);
        EXPECT_EQ(measured.height(), c.height) << c.what;
        EXPECT_EQ(measured.depth(), 0) << c.what;
        const MTextExtent painted = h.draw(canvas.get(), origin, 0);
        EXPECT_EQ(painted.height(), c.height) << c.what;
        if (!c.rightText.isEmpty()) {
            // Measuring notes where the right-hand lines start, painting where they end.
            EXPECT_EQ(measured.width(), r.right - width(font, c.rightText) - r.left) << c.what;
            EXPECT_EQ(painted.width(), r.right - r.left) << c.what;
        }
        const auto rows = inkedRows(canvas.finish());
        // Only the empty case has this height, so it alone must leave the canvas blank.
        if (c.height == kGap) {
            EXPECT_EQ(rows.first, -1) << c.what;
        } else {
            // 15 twips to a pixel at 96 dpi.
            EXPECT_GE(rows.first, -r.top / 15 - 1) << c.what;
            // The gap is subtracted because it holds no ink. For title 2 alone 365 twips remain,
            // about 24 rows below the top, with one row of tolerance for rounding.
            EXPECT_LE(rows.second, (-r.top + c.height - kGap) / 15 + 1) << c.what;
        }
    }
}

TEST_F(HeadingLayoutTest, TitleWidthsFollowTheirFonts)
{
    MHeading h;
    h.title1 = "Algebra 1";
    h.title2 = "Assignment";
    MIntPoint origin(0, 0);
    TwipsCanvas canvas(816, 400);
    EXPECT_EQ(h.draw(canvas.get(), origin, 1).width(), 0); // measuring notes the starts only
    // Painting reports the wider of the two titles, each measured in its own font.
    EXPECT_EQ(h.draw(canvas.get(), origin, 0).width(),
              std::max(width(defaultFont(), "Algebra 1"), width(headingFont(), "Assignment")));
}

TEST_F(HeadingLayoutTest, IsAPrintableWithoutMarkup)
{
    MHeading h = fullHeading();
    MPrintable& printable = h;
    EXPECT_FALSE(printable.canWriteMarkup(0));
    EXPECT_TRUE(printable.getDelimitedMarkup(2).isEmpty());
    // Titles and right-hand lines share the same rows, so the full heading is no taller than
    // either group alone: 1002.
    EXPECT_EQ(printable.measure().height(), 3 * kLine + kGap);
}

TEST_F(HeadingLayoutTest, NoticeOnlyOnElectronicOutput)
{
    EXPECT_FALSE(isElectronicOutput(TwipsCanvas(5, 5).get()));

    auto pdfBytes = [](bool paintHeading) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope ends the painter first, then the writer, which completes the PDF;
            // only after that is the byte count final.
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            setUpTwipsPainter(&painter, 0, 1.0);
            EXPECT_TRUE(isElectronicOutput(&painter));
            // The heading is the only difference between the two documents, so any growth in size
            // comes from it.
            if (paintHeading) {
                MHeading empty;
                MIntPoint origin(0, 0);
                EXPECT_EQ(empty.draw(&painter, origin, 0).height(), kGap);
            }
        }
        return bytes.size();
    };
    // An empty heading draws nothing but the notice there.
    EXPECT_GT(pdfBytes(true), pdfBytes(false) + 200);
}

TEST(HeadingTest, StoredBytesMatchTheReferenceFile)
{
    // The default heading of a fresh installation, as the archive corpus holds it.
    MHeading h = fullHeading();
    h.additionalLabel = CString();
    h.version = 1;
    QFile file(sourceTreePath("/fuzz/corpus/archive/heading"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing bytes also catches a format change made to storing and loading together, which a
    // round trip would not notice.
    EXPECT_EQ(hexBytes(storeObject(&h)), hexBytes(file.readAll()));
}
