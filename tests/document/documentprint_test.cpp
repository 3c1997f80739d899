// A fixture assignment written out as page images and as a PDF, read back
// with the poppler tools (tools/install-packages.sh installs them): the page
// count, the answer sheet's title once, and the page number "-2-" on page 2
// only when the assignment itself has more than one page; and the printed
// pages of a longer assignment against references of their words and looks.

#include "questiontesting.h"

#include "fixturetopic.h"

#include "support/pdftools.h"
#include "ui/referenceimage.h"

#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/sourcetree.h"

namespace documentprint_test {

namespace {

// Letter at 96 dpi.
constexpr int kPageWidthPixels = 816;
constexpr int kPageHeightPixels = 1056;

int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

class DocumentPrintTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        preferences->pageNum = 1;
        doc().reset();
        doc().setPaperSizeCode(2);
        doc().setMargins(972, 576, 720, 432);
        MHeading heading;
        heading.title2 = "  Sums of Integers\t";
        doc().setHeading(heading);
        doc().appendSet(makeFixtureSet(GetParam()));
        doc().renumberQuestions();
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument& doc() { return current.document; }

    MPreferencesGuard preferences;
    CurrentDocument current;
    QTemporaryDir folder;
};

} // namespace

TEST_P(DocumentPrintTest, PageImagesAndPdf)
{
    ASSERT_TRUE(folder.isValid());
    doc().countPages(MAnswerSheet::None);
    const int assignmentPages = doc().pageCount();
    const int pages = doc().countPrintPages(0, true);
    ASSERT_EQ(pages, assignmentPages + 1) << "one page of answers";

    for (int page = 1; page <= pages; ++page) {
        QImage image(kPageWidthPixels, kPageHeightPixels, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            setUpTwipsPainter(&painter, 0, 1.0);
            doc().paintScreenPage(&painter, page);
        }
        const QString path = folder.filePath(QStringLiteral("page-%1.png").arg(page));
        ASSERT_TRUE(image.save(path));
        const QImage reloaded(path);
        EXPECT_EQ(reloaded.size(), image.size());
        EXPECT_GT(inkedPixels(reloaded), 0) << "page " << page;
    }

    const QString pdf = folder.filePath(QStringLiteral("assignment.pdf"));
    writeLetterPdf(pdf, [&](QPainter& painter) { doc().printPages(&painter, 1, pages, MAnswerSheet::All, MPrintStart::FreshPage); });
    const QString info = runPdfTool(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(count.hasMatch()) << info.toStdString();
    EXPECT_EQ(count.captured(1).toInt(), pages);

    const QString text = runPdfTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    EXPECT_EQ(text.count(QStringLiteral("Answers to")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Answers to Sums of Integers")));
    const QString second = runPdfTool(QStringLiteral("pdftotext"),
                                   { QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                     QStringLiteral("2"), pdf, QStringLiteral("-") });
    EXPECT_EQ(second.contains(QStringLiteral("-2-")), assignmentPages > 1) << assignmentPages;
}

// A one-page assignment, and one of several pages.
INSTANTIATE_TEST_SUITE_P(Lengths, DocumentPrintTest, ::testing::Values(4, 60));

namespace {

// The rendered page, at a resolution that shows every line of text.
constexpr int kRenderDpi = 60;

// Letter paper, the tight layout, sets of both question types under
// directions of their own, shared and combined into narrow blocks.
class PrintedPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preferences->pageNum = 1;
        threadSrand(82);
        doc().reset();
        doc().setPaperSizeCode(2);
        doc().setMargins(972, 576, 720, 432);
        doc().setLayoutStyle(1);
        MHeading heading;
        heading.title2 = "Sums of Integers";
        doc().setHeading(heading);
        MFixtureOptions freeResponse;
        freeResponse.multipleChoice = false;
        freeResponse.maxAddend = 500;
        addSet(makeFixtureSet(1), "Add the two numbers.");
        addSet(makeFixtureSet(1, freeResponse), "Write the sum.");
        addSet(makeFixtureSet(60), nullptr);
        addSet(makeFixtureSet(45, freeResponse), "Find the total.");
        addSet(makeFixtureSet(30, freeResponse), "Find the total.");
        doc().renumberQuestions();
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument& doc() { return current.document; }
    void addSet(MGenerator* set, const char* directions)
    {
        if (directions)
            set->setCustomDirections(CString(directions));
        doc().appendSet(set);
    }
    // Every page with its answer sheet, as a PDF writer at 1200 dpi gets them.
    QString writePdf()
    {
        const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
        writeLetterPdf(pdf, [&](QPainter& painter) {
            doc().printPages(&painter, 1, doc().countPrintPages(0, true), MAnswerSheet::All, MPrintStart::FreshPage);
        });
        return pdf;
    }
    // The page as pdftoppm shows it, its foot band blanked.
    QImage renderedPage(const QString& pdf, int page)
    {
        return renderedPdfPage(pdf, page, kRenderDpi, folder.filePath(QStringLiteral("page%1").arg(page)),
                               792.0 - 432.0 / 20.0 - kFootBandPoints);
    }

    MPreferencesGuard preferences;
    CurrentDocument current;
    QTemporaryDir folder;
};

QString referencePath(const char* name)
{
    return sourceTreePath("/tests/document/data/") + QLatin1String(name);
}

} // namespace

// The printed pages stay what they were: every word in its place and the
// look of a page of questions and of the answer sheet.
TEST_F(PrintedPagesTest, WordsAndLookStayAsTheyWere)
{
    ASSERT_TRUE(folder.isValid());
    const QString pdf = writePdf();
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 4);
    const QString words = pdfWordLines(pdf, kNoticeWordHeightPoints);
    expectSameWordLines(words, referencePath("printed_words.txt"));
    expectMatchesReferenceIn("document/data", renderedPage(pdf, 2), "printed_page_2.png");
    expectMatchesReferenceIn("document/data", renderedPage(pdf, pages), "printed_answer_page.png");
}

}  // namespace documentprint_test
