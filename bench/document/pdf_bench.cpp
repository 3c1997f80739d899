// A worksheet from start to finish: 100 or 1,000 questions of the fixture
// topic made, laid out and written as a PDF with its answer sheet, as the
// program's "Print to PDF" does it (default preferences, so the heading is
// drawn). Items are worksheets; both benches time the wall clock.
//
// - BM_HundredQuestionsToPdf: generation, layout and the PDF writer.
// - BM_HundredQuestionsWithLatex: for comparison, the same sums and their
//   answers typeset by pdflatex from a generated source (skipped when
//   pdflatex is not installed; only the typesetting is timed).
// - BM_WorksheetToPdf and BM_WorksheetWithLatex: the pair at 100, 1,000 and
//   5,000 distinct free-response questions, without the generation: the
//   worksheet is made once and only writing its PDF (layout, painting and
//   the PDF writer) or typesetting its source is timed. The counter
//   "page_time" is the time a printed page costs.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"
#include "util/mrandom.h"

#include "ui_mprintoptionsdlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// The program's document filled with a fresh set of sums, under the
// default preferences (their heading included).
MDocument& freshWorksheet(int questions, const MFixtureOptions& options = MFixtureOptions())
{
    MApplication::instance()->preferences().setDefaults();
    MDocument& document = MApplication::instance()->document();
    document.deleteAllSets();
    document.reset();
    document.appendSet(makeFixtureSet(questions, options));
    document.renumberQuestions();
    return document;
}

// Sums of addends up to this, so that 5,000 questions are all distinct.
constexpr int kWideAddends = 999;

// Free response, so that the PDF and the LaTeX source hold the same: the
// directions, the sums and the answer sheet.
MDocument& distinctWorksheet(int questions)
{
    threadSrand(30);
    MFixtureOptions options;
    options.maxAddend = kWideAddends;
    options.multipleChoice = false;
    return freshWorksheet(questions, options);
}

void clearWorksheet()
{
    MApplication::instance()->document().deleteAllSets();
    MApplication::instance()->document().setModified(false);
    flushDeferredDeletes();
}

// The worksheet's sums in two columns and their answers in four, as a
// LaTeX source.
void writeLatexSource(const QString& path, const MDocument& document)
{
    QFile source(path);
    source.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&source);
    out << "\\documentclass{article}\n\\usepackage{multicol}\n\\begin{document}\n"
        << "\\section*{Sums of Integers}\nFind each sum.\n\\begin{multicols}{2}\\begin{enumerate}\n";
    const MGenerator* set = document.getSetAt(0);
    QStringList answers;
    for (int i = 0; i < set->getQuestionCount(); ++i) {
        const MQuestionSignature& s = set->getQuestionAt(i)->getSignature();
        out << "\\item $" << s[1] << " + " << s[2] << "$\n";
        answers << QString::number(s[1] + s[2]);
    }
    out << "\\end{enumerate}\\end{multicols}\n\\newpage\\section*{Answers to Sums of Integers}\n"
        << "\\begin{multicols}{4}\\begin{enumerate}\n";
    for (const QString& answer : answers)
        out << "\\item " << answer << "\n";
    out << "\\end{enumerate}\\end{multicols}\n\\end{document}\n";
}

// Runs pdflatex on the source in the folder; false, with the reason given
// to the state, when it is missing or fails.
bool typeset(benchmark::State& state, const QString& pdflatex, const QString& folder)
{
    QProcess run;
    run.setWorkingDirectory(folder);
    run.start(pdflatex, { QStringLiteral("-interaction=batchmode"), QStringLiteral("worksheet.tex") });
    if (!run.waitForFinished(120000) || run.exitCode() != 0) {
        state.SkipWithError("pdflatex failed");
        return false;
    }
    return true;
}

// Pages of a PDF as pdflatex reports them in its log ("(12 pages").
int latexPages(const QString& folder)
{
    QFile log(QDir(folder).filePath(QStringLiteral("worksheet.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\((\\d+) pages?")).match(QString::fromLatin1(log.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The main window and its print options for the worksheet with its answer
// sheet, in one version, and the file it is written to.
struct PdfJob
{
    PdfJob() : options(&window)
    {
        registerFixtureTopic();
        options.form()->toPrint->setCurrentIndex(0);
        options.form()->ansFormat->setCurrentIndex(0);
        options.form()->numVersions->setText(QStringLiteral("1"));
        path = folder.filePath(QStringLiteral("worksheet.pdf"));
    }
    // Writes the document's pages; their count.
    int print(MDocument& document)
    {
        QPdfWriter writer(path);
        const int pages = document.countPrintPages(options.getPrintMode(), options.includesAssignment());
        window.printDocument(&writer, options, 1, pages);
        return pages;
    }

    QTemporaryDir folder;
    MainWindow window;
    MPrintOptionsDlg options;
    QString path;
};

benchmark::Counter perPage(int pages)
{
    return benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_HundredQuestionsToPdf(benchmark::State& state)
{
    PdfJob job;
    threadSrand(30);
    int pages = 0;
    for (auto _ : state)
        pages = job.print(freshWorksheet(int(state.range(0))));
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(job.path).size());
    clearWorksheet();
}
BENCHMARK(BM_HundredQuestionsToPdf)->ArgName("questions")->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HundredQuestionsWithLatex(benchmark::State& state)
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        state.SkipWithError("pdflatex is not installed");
        return;
    }
    registerFixtureTopic();
    threadSrand(30);
    MDocument& document = freshWorksheet(int(state.range(0)));
    QTemporaryDir folder;
    writeLatexSource(folder.filePath(QStringLiteral("worksheet.tex")), document);
    for (auto _ : state) {
        if (!typeset(state, pdflatex, folder.path()))
            break;
    }
    state.SetItemsProcessed(state.iterations());
    clearWorksheet();
}
BENCHMARK(BM_HundredQuestionsWithLatex)->ArgName("questions")->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WorksheetToPdf(benchmark::State& state)
{
    PdfJob job;
    MDocument& document = distinctWorksheet(int(state.range(0)));
    int pages = 0;
    for (auto _ : state)
        pages = job.print(document);
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = pages;
    state.counters["page_time"] = perPage(pages);
    state.counters["questions"] = document.countQuestions();
    state.counters["bytes"] = double(QFileInfo(job.path).size());
    // For a look at what was written: OMNARO_BENCH_PDF names a copy to keep.
    const QString kept = qEnvironmentVariable("OMNARO_BENCH_PDF");
    if (!kept.isEmpty()) {
        QFile::remove(kept);
        QFile::copy(job.path, kept);
    }
    clearWorksheet();
}
BENCHMARK(BM_WorksheetToPdf)->ArgName("questions")->Arg(100)->Arg(1000)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WorksheetWithLatex(benchmark::State& state)
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        state.SkipWithError("pdflatex is not installed");
        return;
    }
    registerFixtureTopic();
    MDocument& document = distinctWorksheet(int(state.range(0)));
    QTemporaryDir folder;
    writeLatexSource(folder.filePath(QStringLiteral("worksheet.tex")), document);
    for (auto _ : state) {
        if (!typeset(state, pdflatex, folder.path()))
            break;
    }
    const int pages = latexPages(folder.path());
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = pages;
    state.counters["page_time"] = perPage(pages);
    state.counters["questions"] = document.countQuestions();
    clearWorksheet();
}
BENCHMARK(BM_WorksheetWithLatex)->ArgName("questions")->Arg(100)->Arg(1000)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
