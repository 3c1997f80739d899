// Printing and PDF output: the jobs of each print mode written to PDF and
// read back with the PDF tools (pages, title, text, the red of the answers),
// page ranges, several versions with their saved files and the open
// assignment put back byte for byte, printing through the print dialog, and
// the page setup.

#include "programwindowtest.h"

#include "fixturetopic.h"

#include "support/archivetesting.h"
#include "support/pdftools.h"
#include "support/scriptedinteraction.h"
#include "support/siblingprogram.h"

#include "document/mdocumentlayout.h"
#include "ui/mainwindow.h"
#include "ui/mgenerateprogress.h"
#include "ui/mprintoptionsdlg.h"

#include "ui_mgenerateprogress.h"

#include "ui_mprintoptionsdlg.h"

#include "questions/mdocumentshell.h"
#include "generators/mgeneratorshell.h"
#include "generators/mreadonlygenerator.h"

#include "../referenceimage.h"

#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSettings>

#include <functional>
#include <memory>

namespace mainwindow_print_test {

namespace {

// Indexes of the print options' combo boxes.
constexpr int kBoth = 0;
constexpr int kJustAssignment = 1;
constexpr int kJustAnswers = 2;
constexpr int kSheet = 0;
constexpr int kOddSheet = 1;
constexpr int kInContext = 2;

// Whether the page shows the answers' red anywhere.
bool pageHasAnswerRed(const QString& pdf, int page, const QString& scratchPrefix)
{
    const QString prefix = scratchPrefix + QString::number(page);
    runPdfTool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
              QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf,
              prefix });
    const QImage image(prefix + QStringLiteral(".png"));
    EXPECT_FALSE(image.isNull()) << "page " << page;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 140 && c.blue() < 140 && c.red() - c.green() > 100)
                return true;
        }
    }
    return false;
}

constexpr double kWordTolerance = 1.0;

// Each word of every page of the printed job stands where the written job
// puts it, scaled by scale and moved right and down by the points; each
// printed word also passes the check (its margins).
void expectWordsPlacedAs(const QString& printed, const QString& written, int pages, double scale, double right,
                         double down, const std::function<void(const MPdfWord&)>& check)
{
    ASSERT_EQ(pdfPageCount(printed), pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QList<MPdfWord> expected = pdfPageWords(written, page);
        const QList<MPdfWord> actual = pdfPageWords(printed, page);
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const MPdfWord& e = expected.at(i);
            const MPdfWord& a = actual.at(i);
            EXPECT_EQ(a.text, e.text);
            EXPECT_NEAR(a.xMin, right + scale * e.xMin, kWordTolerance) << e.text.toStdString();
            EXPECT_NEAR(a.yMin, down + scale * e.yMin, kWordTolerance) << e.text.toStdString();
            EXPECT_NEAR(a.xMax, right + scale * e.xMax, kWordTolerance) << e.text.toStdString();
            EXPECT_NEAR(a.yMax, down + scale * e.yMax, kWordTolerance) << e.text.toStdString();
            check(a);
        }
    }
}

// A sheet of paper as a 96-dpi picture: a paged device whose painting goes
// into an image, so that a printed page can be compared with a reference.
class MPaperImage : public QPagedPaintDevice
{
public:
    // The device keeps the base's own page layout, without margins.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    explicit MPaperImage(const QSize& pixels)
        : m_image(pixels, QImage::Format_ARGB32)
    {
        m_image.setDotsPerMeterX(3780);
        m_image.setDotsPerMeterY(3780);
        m_image.fill(Qt::white);
    }
    QT_WARNING_POP
    bool newPage() override
    {
        ++m_newPages;
        return true;
    }
    QPaintEngine* paintEngine() const override { return m_image.paintEngine(); }
    const QImage& image() const { return m_image; }
    int newPages() const { return m_newPages; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_image.width();
        case PdmHeight:
            return m_image.height();
        case PdmWidthMM:
            return m_image.widthMM();
        case PdmHeightMM:
            return m_image.heightMM();
        case PdmNumColors:
            return m_image.colorCount();
        case PdmDepth:
            return m_image.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_image.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_image.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPaintDevice* redirected(QPoint*) const override { return &m_image; }

private:
    mutable QImage m_image;
    int m_newPages = 0;
};

struct Options
{
    int toPrint = kBoth;
    int ansFormat = kInContext;
    int versions = 1;
    bool saveVersions = false;
    bool regenerate = false;
};

// Fills the print options' controls as the user would and clicks OK. The
// versions scramble their choices; unless asked to, nothing is regenerated,
// so no progress dialog comes up.
MScriptedInteraction::DialogStep chooseOptions(const Options& options)
{
    return [options](QDialog& dialog) {
        Ui::MPrintOptionsDlg* f = dynamic_cast<MPrintOptionsDlg&>(dialog).form();
        f->toPrint->setCurrentIndex(options.toPrint);
        f->ansFormat->setCurrentIndex(options.ansFormat);
        f->numVersions->setText(QString::number(options.versions));
        f->scrambleChoices->setChecked(true);
        f->regenQuestions->setChecked(options.regenerate);
        f->saveVersions->setChecked(options.saveVersions);
        dialog.accept();
    };
}

// The shell's runs of one controller behind a progress dialog of its own,
// counted while the guard lives: a job of versions takes none of them.
class MShellRunCount
{
public:
    MShellRunCount()
    {
        s_runs = 0;
        setGenerationRunner(&counted);
    }
    ~MShellRunCount() { setGenerationRunner(&runGenerateProgress); }
    MShellRunCount(const MShellRunCount&) = delete;
    MShellRunCount& operator=(const MShellRunCount&) = delete;
    static int runs() { return s_runs; }

private:
    static int counted(MGeneratorThreadController& controller, bool showFailures)
    {
        ++s_runs;
        return runGenerateProgress(controller, showFailures);
    }
    static int s_runs;
};
int MShellRunCount::s_runs = 0;

// One worker for the pool while it lives, so that generation follows one
// seed alone.
class MOneWorker
{
public:
    MOneWorker() : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~MOneWorker() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }
    MOneWorker(const MOneWorker&) = delete;
    MOneWorker& operator=(const MOneWorker&) = delete;

private:
    int m_saved;
};

// The progress dialog's step: it runs for real; its bar's highest maximum
// is noted, and the job is cancelled as the bar reaches cancelAt (unless
// that is negative).
MScriptedInteraction::DialogStep runProgress(int* maximum, int cancelAt = -1)
{
    return [maximum, cancelAt](QDialog& dialog) {
        auto& progress = dynamic_cast<MGenerateProgress&>(dialog);
        QObject::connect(progress.form()->progressBar, &QProgressBar::valueChanged, &dialog, [&progress, maximum, cancelAt](int value) {
            *maximum = std::max(*maximum, progress.form()->progressBar->maximum());
            if (value == cancelAt)
                progress.form()->stopButton->click();
        });
        dialog.exec();
    };
}

class PrintTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        ProgramWindowTest::SetUp();
        MHeading heading;
        heading.title1 = CString("Algebra 1");
        heading.title2 = CString("Assignment");
        heading.version = 1;
        doc().setHeading(heading);
        openWindow();
    }

    // One set of sums that runs onto a second page.
    void makeTwoPageAssignment()
    {
        MFixtureSumGenerator* set = newFixtureSet();
        doc().appendSet(set);
        for (int i = 0; i < 200 && doc().countPages(MAnswerSheet::None) < 1.4; ++i)
            fillFixtureSet(*set, 1);
        doc().renumberQuestions();
        doc().setModified(false);
        ASSERT_EQ(assignmentPages(), 2);
    }
    static int assignmentPages() { return doc().countPrintPages(kPrintAssignmentOnly, true); }
    static int sheetPages() { return doc().countPrintPages(kPrintWithAnswerSheet, true) - assignmentPages(); }

    // A PDF job through the options and the file dialog.
    QString printToPdf(MScriptedInteraction& script, const Options& options, const QString& name = "job.pdf")
    {
        const QString path = tempPath(name);
        script.onDialog(chooseOptions(options));
        script.answerFileName(path);
        m_window->on_actionPrint_to_PDF_triggered();
        return path;
    }

    // One job straight through printDocument, the options dialog set up but not run.
    QString printRange(const Options& options, int from, int to, const QString& name)
    {
        const QString path = tempPath(name);
        MPrintOptionsDlg dialog(m_window.get());
        chooseOptions(options)(dialog);
        QPdfWriter writer(path);
        m_window->printDocument(&writer, dialog, from, to);
        return path;
    }

};

// A file that a job finds in its way.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The pages of every print mode, with the assignment and without: how many,
// the title, which pages list the answers and which show them in red.
TEST_F(PrintTest, EachPrintModeWritesItsPages)
{
    makeTwoPageAssignment();
    const int a = assignmentPages();
    const int s = sheetPages();
    ASSERT_GE(s, 1);
    const int oddSheet = doc().countPrintPages(kPrintWithOddAnswerSheet, true) - a;

    struct Case
    {
        const char* name;
        Options options;
        int pages;
        int firstAnswerPage; // 0: none
        bool answersInRed;   // from firstAnswerPage on
    };
    const Case cases[] = {
        { "sheet", { kBoth, kSheet }, a + s, a + 1, false },
        { "odd sheet", { kBoth, kOddSheet }, a + oddSheet, a + 1, false },
        { "in context", { kBoth, kInContext }, 2 * a, a + 1, true },
        { "assignment", { kJustAssignment, kSheet }, a, 0, false },
        { "answers sheet", { kJustAnswers, kSheet }, s, 1, false },
        { "answers in context", { kJustAnswers, kInContext }, a, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MScriptedInteraction script;
        const QString pdf = printToPdf(script, c.options, QString::fromLatin1(c.name) + ".pdf");
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        ASSERT_EQ(pdfPageCount(pdf), c.pages);
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Title")), "Omnaro Algebra 1 - Assignment");
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE(page);
            const QString text = pdfPageText(pdf, page);
            const bool answers = c.firstAnswerPage > 0 && page >= c.firstAnswerPage;
            const bool sheet = answers && !c.answersInRed;
            EXPECT_EQ(text.contains("Answers to Assignment"), sheet && page == c.firstAnswerPage);
            if (!sheet) {
                EXPECT_TRUE(text.contains("Find the sum")) << text.toStdString();
                EXPECT_FALSE(printedQuestionNumbers(text).isEmpty());
            }
            if (c.answersInRed || !answers) {
                EXPECT_EQ(pageHasAnswerRed(pdf, page, tempPath(QStringLiteral("page"))), answers);
            }
        }
    }
    // A file that cannot be written is reported, not taken for printed.
    {
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::Ok);
        printToPdf(script, { kBoth, kSheet }, QStringLiteral("no such folder/job.pdf"));
        EXPECT_EQ(script.shown().value(2), "Unable to Print");
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_TRUE(script.unexpected().isEmpty());
    }
    // The first page opens with question 1; the fonts travel in the file
    // (the "emb" column of every font).
    MScriptedInteraction script;
    const QString pdf = printToPdf(script, { kJustAssignment, kSheet });
    EXPECT_EQ(printedQuestionNumbers(pdfPageText(pdf, 1)).value(0), 1);
    const QString fonts = runPdfTool(QStringLiteral("pdffonts"), { pdf });
    EXPECT_FALSE(fonts.isEmpty());
    const QRegularExpression embedded(QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& line : fonts.split('\n').mid(2)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(embedded)) << line.toStdString();
        }
    }
}

// A print job lays out nothing beside the window: the job's counts and its
// pages read the record that the window's count made, and so does the next
// job.
TEST_F(PrintTest, APrintJobReadsTheWindowsLayout)
{
    makeTwoPageAssignment();
    settle();
    QCoreApplication::processEvents();
    // As the page view counts, with the answer sheet.
    const int pages = assignmentPages() + sheetPages();
    const MLayoutCounts before = doc().layoutCounts();
    for (int job = 0; job < 2; ++job) {
        MScriptedInteraction script;
        const QString pdf = printToPdf(script, { kBoth, kSheet }, QStringLiteral("once%1.pdf").arg(job));
        ASSERT_EQ(pdfPageCount(pdf), pages);
        const MLayoutCounts& after = doc().layoutCounts();
        EXPECT_EQ(after.placingWalks, before.placingWalks) << job;
        EXPECT_EQ(after.answerSheetsPlaced, before.answerSheetsPlaced) << job;
        EXPECT_EQ(after.questionsMeasured, before.questionsMeasured) << job;
        EXPECT_EQ(after.entriesMeasured, before.entriesMeasured) << job;
    }
}

// A name typed without the suffix gets it; a name with a suffix of its own
// keeps it and gets ".pdf" after it. A corrected name that is taken is
// replaced only when the user agrees, since the file dialog did not ask.
TEST_F(PrintTest, APdfNamedWithoutItsSuffixGetsIt)
{
    makeTwoPageAssignment();
    struct Case
    {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        { "bare", "bare.pdf" },
        { "Capitals.PDF", "Capitals.PDF" },
        { "Quiz 3.2", "Quiz 3.2.pdf" },
        { "notes.txt", "notes.txt.pdf" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MScriptedInteraction script;
        printToPdf(script, { kJustAssignment, kSheet }, QString::fromLatin1(c.typed));
        EXPECT_EQ(pdfPageCount(tempPath(QString::fromLatin1(c.written))), assignmentPages());
        if (qstrcmp(c.typed, c.written) != 0) {
            EXPECT_FALSE(QFileInfo::exists(tempPath(QString::fromLatin1(c.typed))));
        }
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }

    const QString taken = tempPath(QStringLiteral("taken.pdf"));
    const QByteArray before("not a PDF yet");
    ASSERT_TRUE(writeBytes(taken, before));
    {
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::No);
        printToPdf(script, { kJustAssignment, kSheet }, QStringLiteral("taken"));
        EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print to PDF", "Confirm Save As" }));
        EXPECT_EQ(script.messageTexts(), QStringList({ "taken.pdf already exists.\nDo you want to replace it?" }));
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << "kept when the user says no";
    }
    MScriptedInteraction script;
    script.answerMessage(QMessageBox::Yes);
    printToPdf(script, { kJustAssignment, kSheet }, QStringLiteral("taken"));
    EXPECT_EQ(pdfPageCount(taken), assignmentPages());
    EXPECT_TRUE(script.allStepsUsed());
}

// Ranges count the job's own pages; a first page below 1 starts at the
// first, a last page below 1 or beyond the job runs to its end.
TEST_F(PrintTest, PageRangesClampToTheJob)
{
    makeTwoPageAssignment();
    const int a = assignmentPages();
    const int s = sheetPages();

    // The question numbers of each page of the whole job, to tell the pages apart.
    auto pagesOf = [this](const QString& pdf) {
        QList<QList<int>> pages;
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            pages << printedQuestionNumbers(pdfPageText(pdf, page));
        return pages;
    };
    const QList<QList<int>> inContext = pagesOf(printRange({ kBoth, kInContext }, 1, 2 * a, "full-context.pdf"));
    const QList<QList<int>> answersOnly = pagesOf(printRange({ kJustAnswers, kSheet }, 1, s, "full-answers.pdf"));
    ASSERT_EQ(inContext.size(), 2 * a);
    ASSERT_EQ(answersOnly.size(), s);
    EXPECT_EQ(inContext.mid(0, a), inContext.mid(a, a)) << "the second copy repeats the first";
    EXPECT_EQ(inContext.value(0).value(0), 1);
    EXPECT_NE(inContext.value(0), inContext.value(1));
    EXPECT_EQ(answersOnly.value(0).value(0), 1);

    struct Case
    {
        const char* name;
        Options options;
        int from;
        int to;
        QList<QList<int>> expected;
    };
    const Case cases[] = {
        { "all by zeros", { kBoth, kInContext }, 0, 0, inContext },
        { "beyond the job", { kBoth, kInContext }, -3, 99, inContext },
        { "second copy", { kBoth, kInContext }, a + 1, 2 * a, inContext.mid(a) },
        { "across both copies", { kBoth, kInContext }, a, a + 1, inContext.mid(a - 1, 2) },
        { "first answer pages", { kJustAnswers, kSheet }, 1, qMin(2, s), answersOnly.mid(0, qMin(2, s)) },
        { "last answer page", { kJustAnswers, kSheet }, s, 99, answersOnly.mid(s - 1) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = printRange(c.options, c.from, c.to, QString::fromLatin1(c.name) + ".pdf");
        EXPECT_EQ(pagesOf(pdf), c.expected);
    }
    // The second copy is the one with the answers.
    const QString second = printRange({ kBoth, kInContext }, a + 1, a + 1, "second.pdf");
    EXPECT_TRUE(pageHasAnswerRed(second, 1, tempPath(QStringLiteral("second"))));
    // Answers alone begin with the answer sheet's title.
    const QString answers = printRange({ kJustAnswers, kSheet }, 1, 1, "answers.pdf");
    EXPECT_TRUE(pdfPageText(answers, 1).contains("Answers to Assignment"));
}

// Three versions saved beside the file: Quiz 2 and Quiz 3 carry their version
// numbers; the open assignment is byte for byte what it was, at version 1,
// with its modified marker, its file and no new undo step.
TEST_F(PrintTest, VersionsAreSavedBesideTheFileAndLeaveTheAssignmentAsItWas)
{
    makeTwoPageAssignment();
    const int jobPages = doc().countPrintPages(kPrintWithAnswerSheet, true);
    const QString quiz = tempPath(QStringLiteral("Quiz.tw-qa1"));
    ASSERT_TRUE(m_window->saveDocumentAs(quiz));

    for (const bool modified : { false, true }) {
        SCOPED_TRACE(modified);
        doc().setModified(modified);
        const QByteArray before = doc().toExportBytes();
        const int undoSteps = m_window->undoCount();
        const QStringList recent = m_window->recentFiles();

        MScriptedInteraction script;
        // The second round finds the first round's files.
        if (modified)
            script.answerMessage(QMessageBox::Yes);
        const QString pdf = printToPdf(script, { kBoth, kSheet, 3, true });
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_EQ(pdfPageCount(pdf), 3 * jobPages) << "every version prints whole";

        EXPECT_EQ(doc().toExportBytes(), before);
        EXPECT_EQ(doc().heading().version, 1);
        EXPECT_EQ(doc().isModified(), modified);
        EXPECT_EQ(m_window->isWindowModified(), modified);
        EXPECT_EQ(m_window->undoCount(), undoSteps);
        EXPECT_EQ(m_window->currentFilePath(), quiz);
        EXPECT_EQ(m_window->recentFiles(), recent);

        for (const int version : { 2, 3 }) {
            const QString path = tempPath(QStringLiteral("Quiz %1.tw-qa1").arg(version));
            ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            MDocument saved;
            saved.reset();
            ASSERT_TRUE(saved.loadFromPath(path));
            EXPECT_EQ(saved.heading().version, version);
            EXPECT_EQ(saved.countQuestions(), doc().countQuestions());
        }
        EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("Quiz 1.tw-qa1"))));
        EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("Quiz 4.tw-qa1"))));
    }
}

// A version file that exists is replaced only when the user agrees; one that
// cannot be written is named after the job, and the job goes on.
TEST_F(PrintTest, ExistingAndUnwritableVersionFiles)
{
    makeTwoPageAssignment();
    ASSERT_TRUE(m_window->saveDocumentAs(tempPath(QStringLiteral("Quiz.tw-qa1"))));
    const QString second = tempPath(QStringLiteral("Quiz 2.tw-qa1"));
    const QString third = tempPath(QStringLiteral("Quiz 3.tw-qa1"));
    const QByteArray old("an older version");
    ASSERT_TRUE(writeBytes(second, old));

    MScriptedInteraction keep;
    keep.answerMessage(QMessageBox::No);
    printToPdf(keep, { kBoth, kSheet, 3, true });
    EXPECT_EQ(keep.shown().value(2), "Save Each New Version");
    EXPECT_TRUE(keep.messageTexts().value(0).contains("Quiz 2.tw-qa1"));
    EXPECT_FALSE(keep.messageTexts().value(0).contains("Quiz 3.tw-qa1"));
    QFile kept(second);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    kept.close();
    EXPECT_TRUE(QFileInfo::exists(third));
    EXPECT_TRUE(keep.unexpected().isEmpty()) << keep.unexpected().join(", ").toStdString();

    MScriptedInteraction replace;
    replace.answerMessage(QMessageBox::Yes);
    printToPdf(replace, { kBoth, kSheet, 3, true });
    MDocument replaced;
    replaced.reset();
    EXPECT_TRUE(replaced.loadFromPath(second));
    EXPECT_EQ(replaced.heading().version, 2);

    // A folder where the third version would go cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(third));
    ASSERT_TRUE(QDir(tempPath(QString())).mkdir(QStringLiteral("Quiz 3.tw-qa1")));
    MScriptedInteraction failing;
    failing.answerMessage(QMessageBox::Yes);
    failing.answerMessage(QMessageBox::Ok);
    const QString pdf = printToPdf(failing, { kBoth, kSheet, 3, true });
    EXPECT_EQ(pdfPageCount(pdf), 3 * doc().countPrintPages(kPrintWithAnswerSheet, true));
    EXPECT_TRUE(failing.unexpected().isEmpty()) << failing.unexpected().join(", ").toStdString();
    ASSERT_FALSE(failing.shown().isEmpty());
    EXPECT_EQ(failing.shown().last(), "Versions Not Saved");
    EXPECT_TRUE(failing.messageTexts().last().contains("Quiz 3.tw-qa1"));
    EXPECT_FALSE(failing.messageTexts().last().contains("Quiz 2.tw-qa1"));
    EXPECT_EQ(doc().heading().version, 1);
}

// Versions to be saved need a file first: Save As runs, correcting the
// extension; cancelling it prints nothing.
TEST_F(PrintTest, SavingVersionsOfANewAssignmentSavesItFirst)
{
    makeTwoPageAssignment();
    {
        MScriptedInteraction script;
        script.onDialog(chooseOptions({ kBoth, kSheet, 3, true }));
        const QString pdf = tempPath(QStringLiteral("cancelled.pdf"));
        script.answerFileName(pdf);
        m_window->on_actionPrint_to_PDF_triggered();
        EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print to PDF", "Save As" }));
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_TRUE(m_window->currentFilePath().isEmpty());
    }
    {
        // The same on a printer: the job is dropped before a page is printed.
        MScriptedInteraction script;
        script.onDialog(chooseOptions({ kBoth, kSheet, 3, true }));
        const QString output = tempPath(QStringLiteral("printer.pdf"));
        script.onPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            return true;
        });
        m_window->on_actionPrint_triggered();
        EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print", "Save As" }));
        EXPECT_FALSE(QFileInfo::exists(output));
    }
    MScriptedInteraction script;
    script.onDialog(chooseOptions({ kBoth, kSheet, 3, true }));
    const QString pdf = tempPath(QStringLiteral("x.pdf"));
    script.answerFileName(pdf);
    script.answerFileName(tempPath(QStringLiteral("x.txt")));
    script.answerMessage(QMessageBox::Ok);
    m_window->on_actionPrint_to_PDF_triggered();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(m_window->currentFilePath(), tempPath(QStringLiteral("x.tw-qa1")));
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("x.txt"))));
    for (const char* name : { "x.tw-qa1", "x 2.tw-qa1", "x 3.tw-qa1" })
        EXPECT_TRUE(QFileInfo::exists(tempPath(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(pdfPageCount(pdf), 3 * doc().countPrintPages(kPrintWithAnswerSheet, true));
    EXPECT_FALSE(doc().isModified()) << "saved before the versions";
}

// The print dialog offers the job's pages for one version and no range for
// several; a printer writing PDF stands in for a real one.
TEST_F(PrintTest, PrintingGoesThroughThePrintDialog)
{
    makeTwoPageAssignment();
    const int jobPages = doc().countPrintPages(kPrintAnswersInContext, true);
    struct Case
    {
        int versions;
        bool rangeOffered;
        int from;
        int to;
        int pages;
    };
    const Case cases[] = {
        { 1, true, 0, 0, jobPages },
        { 1, true, 2, 3, 2 },
        { 2, false, 0, 0, 2 * jobPages },
    };
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versions * 100 + c.from);
        const QString pdf = tempPath(QStringLiteral("printer%1.pdf").arg(++job));
        MScriptedInteraction script;
        script.onDialog(chooseOptions({ kBoth, kInContext, c.versions }));
        script.onPrintDialog([&](QPrinter& printer) {
            EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setFromTo(c.from, c.to);
            return true;
        });
        m_window->on_actionPrint_triggered();
        EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print" }));
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Title")), "Omnaro Algebra 1 - Assignment")
            << "a PDF printed through the dialog carries the title Print to PDF gives";
        ASSERT_EQ(script.offeredRanges().size(), 1);
        EXPECT_EQ(script.offeredRanges().at(0).offered, c.rangeOffered);
        if (c.rangeOffered) {
            EXPECT_EQ(script.offeredRanges().at(0).first, 1);
            EXPECT_EQ(script.offeredRanges().at(0).last, jobPages);
        }
        EXPECT_EQ(pdfPageCount(pdf), c.pages);
    }
    // Cancelled, nothing is printed.
    const QString cancelled = tempPath(QStringLiteral("cancelled.pdf"));
    MScriptedInteraction script;
    script.onDialog(chooseOptions({ kBoth, kInContext }));
    script.onPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        return false;
    });
    m_window->on_actionPrint_triggered();
    EXPECT_FALSE(QFileInfo::exists(cancelled));
}

// A job on the printer places every word where the PDF writer places it, the
// notice lines at the foot included: inside the margins, not at the edge of
// the paper where printers clip them.
TEST_F(PrintTest, APrinterPlacesThePagesAsThePdfWriterDoes)
{
    makeTwoPageAssignment();
    constexpr unsigned kSeed = 4711;
    const Options options{ kBoth, kSheet };
    const QString printed = tempPath(QStringLiteral("printer.pdf"));
    {
        MScriptedInteraction script;
        script.onDialog(chooseOptions(options));
        script.onPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        threadSrand(kSeed);
        m_window->on_actionPrint_triggered();
    }
    MScriptedInteraction script;
    threadSrand(kSeed);
    const QString written = printToPdf(script, options, QStringLiteral("writer.pdf"));

    const int pages = pdfPageCount(written);
    ASSERT_GE(pages, 3);
    const MIntRect& margins = doc().margins();
    const QSize paper = doc().getPaperSize();
    constexpr double kTwipsPerPoint = 20.0;
    // Inside the margins, on both.
    expectWordsPlacedAs(printed, written, pages, 1, 0, 0, [&](const MPdfWord& a) {
        EXPECT_GE(a.xMin, margins.left / kTwipsPerPoint - kWordTolerance) << a.text.toStdString();
        EXPECT_LE(a.xMax, (paper.width() - margins.right) / kTwipsPerPoint + kWordTolerance) << a.text.toStdString();
        EXPECT_LE(a.yMax, (paper.height() - margins.bottom) / kTwipsPerPoint + kWordTolerance)
            << a.text.toStdString();
    });
}

// A printer on other paper than the assignment's (A4 for Letter, Letter for
// A4) takes the pages fitted, once the message has said so: each word where
// the PDF writer puts it on the assignment's own paper, scaled to the paper
// and centred on it, so the margins shrink only by the scale. Cancelled at
// the message, nothing is printed.
TEST_F(PrintTest, OtherPaperTakesThePagesFittedAfterTheMessage)
{
    makeTwoPageAssignment();
    constexpr unsigned kSeed = 4711;
    constexpr double kTwipsPerPoint = 20.0;
    const Options options{ kBoth, kSheet };
    struct Case
    {
        QPageSize::PageSizeId laidOut;
        QPageSize::PageSizeId paper;
        const char* percent;
        // The papers as the message names them, one name a paper: the
        // printer's Letter comes as a CUPS queue's driver names it.
        const char* laidOutName;
        const char* paperName;
    };
    const Case cases[] = { { QPageSize::Letter, QPageSize::A4, "97%", "Letter", "A4" },
                           { QPageSize::A4, QPageSize::Letter, "94%", "A4", "Letter" } };
    const QPageSize driverLetter(QSize(612, 792), QStringLiteral("US Letter"));
    ASSERT_EQ(driverLetter.id(), QPageSize::Letter);
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        doc().setPaperSizeCode(int(c.laidOut));
        doc().invalidateLayout();
        const QString printed = tempPath(QStringLiteral("fitted%1.pdf").arg(++job));
        {
            MScriptedInteraction script;
            script.onDialog(chooseOptions(options));
            script.onPrintDialog([&](QPrinter& printer) {
                EXPECT_EQ(printer.pageLayout().pageSize().id(), c.laidOut) << "the dialog starts on the paper";
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(printed);
                printer.setPageSize(c.paper == QPageSize::Letter ? driverLetter : QPageSize(c.paper));
                return true;
            });
            script.answerMessage(QMessageBox::Ok);
            threadSrand(kSeed);
            m_window->on_actionPrint_triggered();
            EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print", "Printing on Other Paper" }));
            ASSERT_EQ(script.messageTexts().size(), 1);
            const QString message = script.messageTexts().at(0);
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.percent))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("laid out for %1 paper").arg(QLatin1String(c.laidOutName))))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("printer is set to %1 paper").arg(QLatin1String(c.paperName))))
                << message.toStdString();
        }
        MScriptedInteraction script;
        threadSrand(kSeed);
        const QString written = printToPdf(script, options, QStringLiteral("laidout%1.pdf").arg(job));

        const QSizeF laidOut = QPageSize(c.laidOut).size(QPageSize::Point);
        const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
        const double scale = std::min(paper.width() / laidOut.width(), paper.height() / laidOut.height());
        const double right = (paper.width() - scale * laidOut.width()) / 2;
        const double down = (paper.height() - scale * laidOut.height()) / 2;
        EXPECT_TRUE(pdfInfoField(printed, QStringLiteral("Page size"))
                        .startsWith(QStringLiteral("%1 x ").arg(paper.width(), 0, 'g', 6)))
            << pdfInfoField(printed, QStringLiteral("Page size")).toStdString();
        const int pages = pdfPageCount(written);
        ASSERT_GE(pages, 2);
        const MIntRect& margins = doc().margins();
        // The margins, scaled, are kept on the paper.
        expectWordsPlacedAs(printed, written, pages, scale, right, down, [&](const MPdfWord& a) {
            EXPECT_GE(a.xMin, right + scale * margins.left / kTwipsPerPoint - kWordTolerance) << a.text.toStdString();
            EXPECT_LE(a.xMax, paper.width() - right - scale * margins.right / kTwipsPerPoint + kWordTolerance)
                << a.text.toStdString();
        });
    }

    const QString cancelled = tempPath(QStringLiteral("cancelled.pdf"));
    MScriptedInteraction script;
    script.onDialog(chooseOptions(options));
    script.onPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    });
    script.answerMessage(QMessageBox::Cancel);
    m_window->on_actionPrint_triggered();
    EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print", "Printing on Other Paper" }));
    EXPECT_FALSE(QFileInfo::exists(cancelled));
}

// The page setup starts from the document's paper and margins and gives the
// chosen ones back, margins rounded to whole twips.
TEST_F(PrintTest, PageSetupTakesPaperOrientationAndMargins)
{
    makeTwoPageAssignment();
    const int undoSteps = m_window->undoCount();
    {
        MScriptedInteraction script;
        script.onPageSetupDialog([](QPrinter& printer) {
            EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
            const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
            EXPECT_DOUBLE_EQ(margins.left(), 0.75);
            EXPECT_DOUBLE_EQ(margins.top(), 0.5);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Landscape);
            return false;
        });
        m_window->on_actionPageSetup_triggered();
        EXPECT_EQ(script.shown(), QStringList({ "Page Setup" }));
        EXPECT_EQ(doc().paperSizeCode(), 2) << "cancelled";
        EXPECT_FALSE(doc().isModified());
    }
    MScriptedInteraction script;
    script.onPageSetupDialog([](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(0.75, 0.5, 1.0, 0.3333), QPageLayout::Inch);
        return true;
    });
    m_window->on_actionPageSetup_triggered();
    EXPECT_EQ(doc().paperSizeCode(), 0);
    EXPECT_EQ(doc().orientation(), 1);
    EXPECT_EQ(doc().margins(), MIntRect(1080, 720, 1440, 480));
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(m_window->isWindowModified());
    EXPECT_EQ(m_window->undoCount(), undoSteps + 1);

    // The next PDF is on that paper.
    MScriptedInteraction pdfScript;
    const QString pdf = printToPdf(pdfScript, { kJustAssignment, kSheet });
    const QString size = pdfInfoField(pdf, QStringLiteral("Page size"));
    const QRegularExpressionMatch points =
        QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts")).match(size);
    ASSERT_TRUE(points.hasMatch()) << size.toStdString();
    EXPECT_EQ(qRound(points.captured(1).toDouble()), 842) << size.toStdString();
    EXPECT_EQ(qRound(points.captured(2).toDouble()), 595) << size.toStdString();
}

// One printed page as it comes out of the printer: the second copy of an
// "answers in context" job, drawn from the paper's corner with its answers
// in red.
TEST_F(PrintTest, APrintedPageMatchesItsPicture)
{
    threadSrand(34);
    doc().appendSet(makeFixtureSet(6));
    doc().renumberQuestions();
    ASSERT_EQ(assignmentPages(), 1);

    const QSize paper = doc().getPaperSize();
    MPaperImage page(QSize(paper.width() * 96 / kTwipsPerInch, paper.height() * 96 / kTwipsPerInch));
    ASSERT_EQ(page.pageLayout().margins(), QMarginsF());
    MPrintOptionsDlg options(m_window.get());
    chooseOptions({ kBoth, kInContext })(options);
    m_window->printDocument(&page, options, 2, 2);
    EXPECT_EQ(page.newPages(), 0) << "the first page of a job is the fresh sheet";
    expectMatchesReferenceIn("ui/window/data", page.image(), "printed_page_letter.png");
}

// A set of a sibling program stays read-only through the versions and comes
// back as it was, without the read-only notice that opening it showed.
TEST_F(PrintTest, ReadOnlySetsComeBackWithoutTheNotice)
{
    makeTwoPageAssignment();
    MReadOnlyGenerator* sibling = nullptr;
    {
        std::unique_ptr<MFixtureSumGenerator> set(makeFixtureSet(3));
        SiblingProgram program("Omnaro Geometry");
        std::unique_ptr<MReadOnlyGenerator> wrapper(set->makeReadOnlyCopy());
        sibling = dynamic_cast<MReadOnlyGenerator*>(loadObject(storeObject(wrapper.get()),
                                                               MReadOnlyGenerator::classRecord()));
    }
    ASSERT_NE(sibling, nullptr);
    doc().appendSet(sibling);
    doc().renumberQuestions();
    m_preferences->showReadOnlyNotice = 1;
    ASSERT_TRUE(m_window->saveDocumentAs(tempPath(QStringLiteral("Mixed.tw-qa1"))));
    {
        // Reading the assignment shows the notice.
        MScriptedInteraction script;
        MDocument copy;
        EXPECT_TRUE(copy.fromBytes(doc().toBytes(), false));
        EXPECT_EQ(script.shown(), QStringList({ "Read-Only Questions" }));
    }
    const QByteArray before = doc().toExportBytes();
    MScriptedInteraction script;
    const QString pdf = printToPdf(script, { kBoth, kSheet, 2, true });
    EXPECT_EQ(script.shown(), QStringList({ "Printing Options", "Print to PDF" }));
    EXPECT_EQ(doc().toExportBytes(), before);
    ASSERT_EQ(doc().getSetCount(), 2);
    EXPECT_NE(dynamic_cast<MReadOnlyGenerator*>(doc().getSetAt(1)), nullptr);
    EXPECT_EQ(pdfPageCount(pdf), 2 * doc().countPrintPages(kPrintWithAnswerSheet, true));
}

// Version files take the file's name with nothing a file name should not
// hold: no control characters and no way up a folder.
TEST_F(PrintTest, VersionFileNamesAreSafe)
{
    makeTwoPageAssignment();
    struct Case
    {
        const char* saved;
        const char* version;
    };
    const Case cases[] = {
        { "Unit\t3.tw-qa1", "Unit3 2.tw-qa1" },
        { "Unit..3.tw-qa1", "Unit.3 2.tw-qa1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        const QString saved = QString::fromLatin1(c.saved);
        ASSERT_TRUE(m_window->saveDocumentAs(tempPath(saved)));
        MScriptedInteraction script;
        printToPdf(script, { kBoth, kSheet, 2, true });
        EXPECT_TRUE(QFileInfo::exists(tempPath(QString::fromLatin1(c.version))));
    }
}

// Versions with new questions are one job behind one progress dialog: no
// run goes through the shell's own dialog (one dialog and one modal loop a
// run), the bar runs over every version's questions, and each version gets
// questions of its own.
TEST_F(PrintTest, VersionsWithNewQuestionsAreOneJobBehindOneProgressDialog)
{
    makeTwoPageAssignment();
    const int questions = doc().countQuestions();
    const int jobPages = doc().countPrintPages(kPrintWithAnswerSheet, true);
    ASSERT_TRUE(m_window->saveDocumentAs(tempPath(QStringLiteral("Quiz.tw-qa1"))));
    const QByteArray before = doc().toExportBytes();

    MShellRunCount shellRuns;
    MScriptedInteraction script;
    int maximum = -1;
    script.onDialog(chooseOptions({ kBoth, kSheet, 4, true, true }));
    script.answerFileName(tempPath(QStringLiteral("job.pdf")));
    script.onDialog(runProgress(&maximum));
    m_window->on_actionPrint_to_PDF_triggered();

    EXPECT_EQ(script.shown().join(", ").toStdString(), "Printing Options, Print to PDF, Generating...");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(MShellRunCount::runs(), 0) << "no dialog of its own for a version";
    EXPECT_EQ(maximum, 3 * questions) << "one bar for the whole job";
    EXPECT_EQ(pdfPageCount(tempPath(QStringLiteral("job.pdf"))), 4 * jobPages);
    EXPECT_EQ(doc().toExportBytes(), before);

    // Each version's questions are new: its set differs from the version
    // before's in its questions alone.
    QByteArray previous = storeObject(doc().getSetAt(0));
    for (int version = 2; version <= 4; ++version) {
        SCOPED_TRACE(version);
        MDocument saved;
        saved.reset();
        ASSERT_TRUE(saved.loadFromPath(tempPath(QStringLiteral("Quiz %1.tw-qa1").arg(version))));
        ASSERT_EQ(saved.countQuestions(), questions);
        const QByteArray set = storeObject(saved.getSetAt(0));
        EXPECT_NE(set, previous);
        previous = set;
    }
}

// The job prints what preparing each version in turn prints (the
// document's own regeneration, one progress dialog a version): for one seed
// and one worker, the same questions and answer sheets in every version,
// and the same version files.
TEST_F(PrintTest, TheJobPrintsWhatPreparingEachVersionPrints)
{
    constexpr int kVersions = 3;
    constexpr int kSeed = 17;
    MOneWorker oneWorker;
    makeTwoPageAssignment();
    ASSERT_TRUE(m_window->saveDocumentAs(tempPath(QStringLiteral("Quiz.tw-qa1"))));
    const QByteArray start = doc().toExportBytes();
    const double length = doc().countPages(MAnswerSheet::None);
    const int jobPages = doc().countPrintPages(kPrintWithAnswerSheet, true);

    const QString job = tempPath(QStringLiteral("job.pdf"));
    {
        MScriptedInteraction script;
        int maximum = -1;
        script.onDialog(chooseOptions({ kBoth, kSheet, kVersions, true, true }));
        script.answerFileName(job);
        script.onDialog(runProgress(&maximum));
        threadSrand(kSeed);
        m_window->on_actionPrint_to_PDF_triggered();
        ASSERT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }
    ASSERT_EQ(doc().toExportBytes(), start);

    // Version by version as the document readies them, each regeneration
    // behind a progress dialog of its own.
    const QString reference = tempPath(QStringLiteral("reference.pdf"));
    {
        MScriptedInteraction script;
        script.letRun("MGenerateProgress");
        const QSignalBlocker quiet(&doc());
        QPdfWriter writer(reference);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        setUpTwipsPainter(&painter, 0x000000, 1.0);
        threadSrand(kSeed);
        for (int i = 0; i < kVersions; ++i) {
            m_window->printVersion(&painter, 1, 0, kPrintWithAnswerSheet, true, i == 0);
            if (i > 0)
                ASSERT_TRUE(doc().saveToPath(tempPath(QStringLiteral("Reference %1.tw-qa1").arg(i + 1))));
            if (i + 1 < kVersions) {
                doc().prepareVersion(kVaryRegenerate | kVaryScrambleChoices);
                doc().fitToLength(length, false);
                doc().setVersionNumber(doc().heading().version + 1);
            }
        }
        painter.end();
        ASSERT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }

    ASSERT_EQ(pdfPageCount(job), kVersions * jobPages);
    ASSERT_EQ(pdfPageCount(reference), kVersions * jobPages);
    for (int page = 1; page <= kVersions * jobPages; ++page)
        EXPECT_EQ(pdfPageText(job, page), pdfPageText(reference, page)) << "page " << page;
    EXPECT_NE(pdfPageText(job, 1), pdfPageText(job, jobPages + 1)) << "the versions differ";
    // Each saved version holds what the reference saved; the files' save
    // times may differ, so the contents are compared as exported.
    auto contents = [this](const QString& name) {
        EXPECT_TRUE(doc().loadFromPath(tempPath(name))) << name.toStdString();
        return doc().toExportBytes();
    };
    for (int version = 2; version <= kVersions; ++version) {
        SCOPED_TRACE(version);
        EXPECT_EQ(contents(QStringLiteral("Quiz %1.tw-qa1").arg(version)),
                  contents(QStringLiteral("Reference %1.tw-qa1").arg(version)));
    }
}

// Cancelling the job in its second version leaves nothing of it: an older
// PDF of the same name stays as it was, no version file is saved, and the
// assignment is as it was, with no message.
TEST_F(PrintTest, CancellingTheVersionsLeavesNothingOfTheJob)
{
    makeTwoPageAssignment();
    const int questions = doc().countQuestions();
    ASSERT_TRUE(m_window->saveDocumentAs(tempPath(QStringLiteral("Quiz.tw-qa1"))));
    doc().setModified(true);
    const QByteArray before = doc().toExportBytes();
    const int undoSteps = m_window->undoCount();
    const QString pdf = tempPath(QStringLiteral("job.pdf"));
    const QByteArray older("an older job");
    ASSERT_TRUE(writeBytes(pdf, older));

    MScriptedInteraction script;
    int maximum = -1;
    script.onDialog(chooseOptions({ kBoth, kSheet, 4, true, true }));
    script.answerFileName(pdf);
    // The second version's questions have started.
    script.onDialog(runProgress(&maximum, questions));
    m_window->on_actionPrint_to_PDF_triggered();

    EXPECT_EQ(script.shown().join(", ").toStdString(), "Printing Options, Print to PDF, Generating...");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), older) << "the older PDF stays whole";
    const QStringList left = QDir(tempPath(QString())).entryList({ "Quiz*", "job*" }, QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({ "Quiz.tw-qa1", "job.pdf" })) << "no version file, no temporary file";
    EXPECT_EQ(doc().toExportBytes(), before);
    EXPECT_EQ(doc().heading().version, 1);
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(m_window->undoCount(), undoSteps);
}

}  // namespace mainwindow_print_test
