// Worksheets of real topics written to PDF stay what they were: the words
// of every page in their places and every page's look, against references
// in data/. The topics cover what a page of math draws: equations, signed
// fractions, radicals, exponents, a number line and a graph, choices in
// their arrangements, red answers in context and the answer sheet.
// OMNARO_WRITE_REFERENCES=1 writes the references anew; look at them
// before checking them in.

#include "topickit.h"

#include "topics/algebra1topics.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "generators/msynchronousfill.h"
#include "questions/mheading.h"
#include "questions/mquestion.h"
#include "support/pdftools.h"
#include "support/preferencesguard.h"
#include "support/sourcetree.h"
#include "ui/referenceimage.h"
#include "util/mrandom.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>

#include <gtest/gtest.h>

namespace printedtopics_test {

namespace {

struct TopicSet
{
    const char* className;
    int questions;
    int questionType;
};

// Each set is made from a seed of its own, so that a change in one topic's
// draws leaves the others' questions alone.
const TopicSet kSets[] = {
    { "MTwoStepEquationsGenerator", 8, kQuestionFreeResponse },
    { "MAddRationalGenerator", 8, kQuestionMultipleChoice },
    { "MSimplifyRadicalGenerator", 8, kQuestionFreeResponse },
    { "MExponentGenerator", 8, kQuestionMultipleChoice },
    { "MGraphInequalitiesGenerator", 3, kQuestionFreeResponse },
    { "MGraphLineGenerator", 2, kQuestionFreeResponse },
    { "MAddRationalExpGenerator", 6, kQuestionFreeResponse },
};
constexpr unsigned kFirstSeed = 8200;

// The foot band of the page pictures lies above this margin.
constexpr int kBottomMarginTwips = 432;
// Enough to tell every stroke of a fraction bar or a radical apart.
constexpr int kRenderDpi = 100;
// Antialiased edges may differ by a shade between builds of the renderer;
// a glyph, a line or a colour that moved differs in many more pixels.
constexpr int kChannelTolerance = 40;
constexpr int kAllowedPixelsPer100000 = 20;

class PrintedTopicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAlgebra1Topics();
        preferences->pageNum = 1;
        previous = MDocument::current();
        MDocument::setCurrent(&document);
        document.reset();
        document.setPaperSizeCode(2);
        document.setMargins(972, 576, 720, kBottomMarginTwips);
        MHeading heading;
        heading.title2 = "Printed Topics";
        document.setHeading(heading);
        unsigned seed = kFirstSeed;
        for (const TopicSet& each : kSets) {
            MTopicSetPtr set = newTopicSet(each.className);
            ASSERT_TRUE(set) << each.className;
            set->setQuestionType(each.questionType);
            threadSrand(seed++);
            ASSERT_EQ(acceptNewQuestions(*set, each.questions), each.questions) << each.className;
            document.appendSet(set.release());
        }
        document.renumberQuestions();
    }
    void TearDown() override
    {
        document.deleteAllSets();
        MDocument::setCurrent(previous);
    }

    // The assignment with its answer sheet, then the assignment again with
    // the answers in context, as a PDF writer at 1200 dpi gets them.
    QString writePdf()
    {
        const QString pdf = folder.filePath(QStringLiteral("topics.pdf"));
        const int assignment = qCeil(document.countPages(MAnswerSheet::None));
        const int withSheet = document.countPrintPages(0, true);
        writeLetterPdf(pdf, [&](QPainter& painter) {
            document.printPages(&painter, 1, withSheet, MAnswerSheet::All, MPrintStart::FreshPage);
            document.setAnswersRevealed(true);
            document.printPages(&painter, 1, assignment, MAnswerSheet::All, MPrintStart::NewPage);
            document.setAnswersRevealed(false);
        });
        return pdf;
    }
    // The page as pdftoppm shows it, its foot band blanked.
    QImage renderedPage(const QString& pdf, int page)
    {
        return renderedPdfPage(pdf, page, kRenderDpi, folder.filePath(QStringLiteral("page%1").arg(page)),
                               792.0 - kBottomMarginTwips / 20.0 - kFootBandPoints);
    }

    MPreferencesGuard preferences;
    MDocument document;
    MDocument* previous = nullptr;
    QTemporaryDir folder;
};

QString referencePath(const QString& name)
{
    return sourceTreePath("/tests/AppSpecific/topics/data/") + name;
}

bool writingReferences()
{
    return qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1;
}

} // namespace

TEST_F(PrintedTopicsTest, WordsAndLookStayAsTheyWere)
{
    ASSERT_TRUE(folder.isValid());
    const QString pdf = writePdf();
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 5) << "the assignment over two pages or more, its answer sheet and its answers in context";

    const QString words = pdfWordLines(pdf, kNoticeWordHeightPoints);
    expectSameWordLines(words, referencePath(QStringLiteral("printed_topics_words.txt")));

    for (int page = 1; page <= pages; ++page) {
        const QImage image = renderedPage(pdf, page);
        const QString name = QStringLiteral("printed_topics_page_%1.png").arg(page);
        const QString path = referencePath(name);
        if (writingReferences()) {
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            continue;
        }
        const QImage reference(path);
        ASSERT_FALSE(reference.isNull()) << "missing reference " << path.toStdString();
        ASSERT_EQ(image.size(), reference.size()) << name.toStdString();
        const int allowed = image.width() * image.height() / 100000 * kAllowedPixelsPer100000;
        EXPECT_LE(countDifferentPixels(image, reference, kChannelTolerance), allowed) << name.toStdString();
    }
}

} // namespace printedtopics_test
