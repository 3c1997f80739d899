// The developer's print-test window, printed to PDF through the window's
// own button: which pages a job writes, in which order and under which
// titles, how the sample lines move the cursor and what they measure, and
// that the font-strategy series leaves the default font as it found it.

#include "support/pdftools.h"
#include "support/scriptedinteraction.h"

#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mquadrilaterals.h"
#include "math/mterm.h"
#include "ui/mprintablewidget.h"
#include "ui/printtest/mprintablewidgetgroup.h"
#include "ui/printtest/printtestpages.h"
#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace printtest_test {

namespace {

// In page order: sheet n of the full job carries the entry at n - 1, so a new page needs its title
// inserted at the same position.
const char* const kPageTitles[] = {
    "Base Font (Times New Roman) Print Test",
    "Symbol Font Print Test",
    "Variable Font Print Test",
    "MNumber Print Test",
    "MTerm Print Test",
    "Basic MExpression Print Test",
    "Functions 1 MExpression Print Test",
    "Functions 2 MExpression Print Test",
    "Functions 3 MExpression Print Test",
    "Subscripts Print Test",
    "Matrices Print Test",
    "Summations Print Test",
    "Integrals Print Test",
    "Evaluations Print Test",
    "Equations Print Test",
    "Inequalities Print Test",
    "Fancy Text Print Test",
    "Simple MMathObjects Print Test",
    "MGraph Print Test",
    "Line Graph Print Test",
    "Shape Print Test",
    "Shape 2 Print Test",
    "Vertical List Print Test",
    "Geo Graphs Print Test",
};

class PrintTestWindowTest : public ::testing::Test
{
protected:
    // Presses the window's button with the index chosen; the print dialog
    // sends the job to a PDF file, or is cancelled.
    QString print(int index, bool accept = true)
    {
        // The name depends on the index alone, so printing the same index again within a test
        // overwrites the earlier file; read what is needed before the next call.
        const QString pdf = m_folder.filePath(QStringLiteral("page%1.pdf").arg(index));
        MScriptedInteraction script;
        // The printer is set up even when the dialog is to be cancelled, so a job started by
        // mistake would leave a file at the path the test checks.
        script.onPrintDialog([pdf, accept](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return accept;
        });
        m_window.findChild<QComboBox*>()->setCurrentIndex(index);
        m_window.findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
        EXPECT_TRUE(script.allStepsUsed());
        return pdf;
    }

    // The folder is deleted together with the fixture, so paths returned by print are good only
    // until the test ends.
    QTemporaryDir m_folder;
    MPrintableWidgetGroup m_window;
};

// A page painter in twips on a scratch image.
struct ScratchPage
{
    ScratchPage() : image(1700, 2200, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        image.fill(Qt::white);
        setUpTwipsPainter(&painter, 0, 1.0);
    }
    // The image must be declared before the painter: members are built in this order and destroyed
    // in reverse, so the painter does not outlive the surface it draws on.
    QImage image;
    QPainter painter;
};

} // namespace

TEST_F(PrintTestWindowTest, AllPagesPrintTwentyFourSheetsInIndexOrder)
{
    const QString pdf = print(MPrintableWidgetGroup::kAllPagesIndex);
    ASSERT_EQ(pdfPageCount(pdf), 24);
    const QString prefix = QStringLiteral("Qt %1 (Linux) - ").arg(QLatin1String(QT_VERSION_STR));
    for (int page = 1; page <= 24; ++page) {
        const QString text = pdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(prefix + QLatin1String(kPageTitles[page - 1]))) << page << text.toStdString();
        // The samples are all drawn: no sheet is blank below its title.
        EXPECT_TRUE(text.contains(QStringLiteral("W:"))) << page;
    }
}

TEST_F(PrintTestWindowTest, EachPageShowsItsSamplesOnce)
{
    // Every sample line writes its figures once.
    const struct
    {
        int index;
        int samples;
    } pages[] = { { 1, 9 }, { 2, 9 }, { 3, 6 }, { 4, 5 }, { 5, 11 }, { 6, 16 }, { 7, 16 }, { 8, 12 }, { 9, 15 },
                  { 10, 4 }, { 15, 11 }, { 16, 6 }, { 17, 11 }, { 18, 10 }, { 19, 3 }, { 23, 8 } };
    for (const auto& page : pages) {
        const QString pdf = print(page.index);
        ASSERT_EQ(pdfPageCount(pdf), 1) << page.index;
        // A sample's figures start with "W:", so counting that mark counts the samples; page 6,
        // for instance, must show 16.
        EXPECT_EQ(pdfText(pdf).count(QStringLiteral("W:")), page.samples) << page.index;
    }
    // "2xy * -9xx" three times, differing only in the product sign.
    const QString basic = pdfText(print(6));
    // The product of 2 and 9 gives the digits 18. Measured figures may contain them too, so three
    // is a lower bound.
    EXPECT_GE(basic.count(QStringLiteral("18")), 3) << basic.toStdString();
}

TEST_F(PrintTestWindowTest, TheFontStrategySeriesLabelsTwelveSheetsAndPutsTheFontBack)
{
    const QFont::StyleStrategy before = defaultFont().styleStrategy();
    // PreferQuality is neither Qt's default strategy nor the one on the last sheet, so a font that
    // was reset to the default or left at the end of the series would fail the final check.
    ASSERT_EQ(before, QFont::PreferQuality);
    const QString pdf = print(MPrintableWidgetGroup::kFontStrategyIndex);
    ASSERT_EQ(pdfPageCount(pdf), 12);
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(QStringLiteral("Font Style Strategy: PreferDefault")));
    EXPECT_TRUE(pdfPageText(pdf, 6).contains(QStringLiteral("Font Style Strategy: NoAntialias")));
    EXPECT_TRUE(pdfPageText(pdf, 12).contains(QStringLiteral("Font Style Strategy: ForceIntegerMetrics")));
    for (int page = 1; page <= 12; ++page)
        EXPECT_TRUE(pdfPageText(pdf, page).contains(QStringLiteral("Basic MExpression Print Test"))) << page;
    EXPECT_EQ(defaultFont().styleStrategy(), before);
}

TEST_F(PrintTestWindowTest, ACancelledDialogWritesNothingAndAnEmptyIndexAnEmptyJob)
{
    EXPECT_FALSE(QFile::exists(print(MPrintableWidgetGroup::kAllPagesIndex, false)));
    for (int index : { MPrintableWidgetGroup::kNothingIndex, 28 }) {
        const QString pdf = print(index);
        // A job without any drawing still comes out as a one-page PDF, so emptiness is judged by
        // the text and not by the page count.
        EXPECT_EQ(pdfPageCount(pdf), 1) << index;
        EXPECT_TRUE(pdfText(pdf).trimmed().isEmpty()) << index;
    }
}

TEST_F(PrintTestWindowTest, TheWidgetsObjectPrintsAtTheWidgetsZoom)
{
    m_window.printableWidget()->setTerm(MTerm("5xy"));
    // Sets the zoom, prints the widget's page and returns the height of the tallest word found, or
    // 0 if the page has no words.
    const auto wordHeight = [this](int zoom) {
        m_window.printableWidget()->setZoom(zoom);
        const QString pdf = print(MPrintableWidgetGroup::kPrintableWidgetIndex);
        double height = 0;
        for (const MPdfWord& word : pdfPageWords(pdf, 1))
            height = qMax(height, word.yMax - word.yMin);
        return height;
    };
    const double at100 = wordHeight(100);
    const double at200 = wordHeight(200);
    // Guards the division below; the ratio may then lie between 1.9 and 2.1.
    ASSERT_GT(at100, 0);
    EXPECT_NEAR(at200 / at100, 2.0, 0.1);
}

TEST(PrintTestSampleLineTest, TextLinesMove700AndObjectLinesTheirHeightPlus360)
{
    ScratchPage page;
    for (const char* text : { "abcdefg", "(", " ", "ABCQWXYZ" }) {
        // A fresh cursor for each text. Lines run towards negative y, so one step leads from -1620
        // to -2320, whether the text is a word, a bracket or a blank.
        MIntPoint cursor(0, -1620);
        drawTextSample(page.painter, defaultFont(), QString::fromLatin1(text), cursor);
        EXPECT_EQ(cursor.x, 0) << text;
        EXPECT_EQ(cursor.y, -1620 - 700) << text;
    }
    MTerm term("5x");
    // The step depends on the object's own height: with a height of 240, say, the cursor would end
    // at -1620 - 240 - 360 = -2220.
    const MTextExtent extent = term.measure();
    MIntPoint cursor(0, -1620);
    drawPrintableSample(page.painter, term, cursor);
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, -1620 - extent.height() - 360);
}

TEST(PrintTestSampleLineTest, TheFiguresAreTheMeasuredExtent)
{
    // W is padded to four places, H and D to three: 90 becomes two blanks and 90, while 1234 fills
    // its field.
    EXPECT_EQ(printtest::extentFigures(1234, 56, 7), QStringLiteral("W:1234  H: 56  D:  7"));
    EXPECT_EQ(printtest::extentFigures(90, 250, 60), QStringLiteral("W:  90  H:250  D: 60"));
    // The blank's outline: its width, and the font's height and depth.
    ScratchPage page;
    MIntPoint origin;
    const MTextExtent blank = drawTextRun(&page.painter, defaultFont(), QStringLiteral(" "), origin, 1);
    EXPECT_EQ(blank.width(), spaceWidth(&page.painter, defaultFont()));
    EXPECT_EQ(blank.height(), textRunHeight(defaultFont()));
    EXPECT_EQ(blank.depth(), textRunDepth(defaultFont()));
}

TEST(PrintTestFiguresTest, TheSquareSpiralHoldsTenSquaresTurnedAHundredDegrees)
{
    std::unique_ptr<MShape> spiral(printtest::buildSquareSpiral());
    ASSERT_EQ(spiral->elementCount(), 10);
    // The tenth square has been shrunk ten times by 0.9: 1200 * 0.3487 gives about 418.4.
    const double side = 1200 * std::pow(0.9, 10);
    auto* last = dynamic_cast<MPolygon*>(spiral->elementAt(9));
    ASSERT_NE(last, nullptr);
    const MPoint a = last->vertex(1);
    const MPoint b = last->vertex(2);
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), side, 0.01);
    // A square turned by -100 degrees in all shows its sides at -100 (or a
    // quarter turn from it).
    double angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
    // A square looks the same after a quarter turn, so the remainder by 90 is what counts. An
    // angle of 170 is 270 away from -100 and leaves 0; 79.995 is 179.995 away and leaves 89.995,
    // which is why values just below 90 pass too. Adding 3600 does not change the remainder.
    const double fromTurn = std::fmod(std::fabs(angle - -100) + 3600, 90);
    EXPECT_TRUE(fromTurn < 0.01 || fromTurn > 89.99) << angle;
}

TEST(PrintTestFiguresTest, TheBraidHoldsFiftyRungsAndEightPiecesOfEachWave)
{
    std::unique_ptr<MShape> braid(printtest::buildBraid());
    int rungs = 0;
    QList<double> pieceEnds;
    for (int i = 0; i < braid->elementCount(); ++i) {
        MGeometryElement* element = braid->elementAt(i);
        if (dynamic_cast<MSimpleLineSegment*>(element)) {
            ++rungs;
        } else if (auto* piece = dynamic_cast<MSimplePolyLine*>(element)) {
            MPoint end;
            ASSERT_TRUE(piece->lastPoint(end));
            // Scaled by 310, the ends fall on multiples of 3.1; unscaled, they lie 961 apart in x.
            pieceEnds << end.x / 310;
        }
    }
    EXPECT_EQ(rungs, 50);
    ASSERT_EQ(pieceEnds.size(), 16);
    // The two waves alternate in the element list, so entries 2k and 2k + 1 are a pair ending at
    // the same x: 3.1 for k = 0, up to 24.8 for k = 7.
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(pieceEnds.at(2 * k), 3.1 * (k + 1), 1e-6) << k;
        EXPECT_NEAR(pieceEnds.at(2 * k + 1), 3.1 * (k + 1), 1e-6) << k;
    }
}

}  // namespace printtest_test
