// A worksheet made and written to PDF as a teacher waits for it, beside
// pdflatex typesetting the same worksheet, at 100, 1,000, 5,000 and 20,000
// questions of one-step equations and of the tests' fixture topic
// (benchworksheet.h), with the program's log empty and full.
//
// BM_WorksheetToPdf/<topic>/questions:N/log:L does, on every iteration:
// 0. The program's log (benchlog.h), "debug.log" in the bench's own
//    temporary data folder, emptied (log:0, a new program) or filled to its
//    limit of lines (log:1, a teacher's program after months of use), before
//    the child is forked.
// 1. The program, as a first run in a child forked from the bench process
//    (firstrun.h: the main window shown, a new document, nothing measured
//    or laid out before):
//    the questions made as the options dialog's OK makes them (the thread
//    controller behind the progress dialog), the first layout as the main
//    window's refresh asks for it (the pages counted for the status line,
//    then with the answer sheet for the page view), and the window's own
//    Print to PDF command (options: assignment and answers, answer sheet,
//    one version), which counts the job's pages and writes the file with
//    the heading, the page numbers, the notice lines and the answer sheet on
//    the document's Letter paper. This is the benchmark's time, on the
//    child's own clock. Not in it: the window's other refresh work after OK
//    (undo snapshot, set list, page widgets; mainwindow_bench times a change
//    in the shown window) and the dialogs' own time on screen.
// 2. pdflatex on a LaTeX source of the same worksheet (latexworksheet.h),
//    which the child writes after its timed work: the whole pdflatex
//    process, from its start to its exit.
//
// BM_WorksheetToPdfInSets/onestep/sets:200/log:L is the same for 20,000
// one-step equations added as 200 sets of 100, each through its own options
// dialog's OK, as a teacher builds a long worksheet; its generation_ms is
// the generation of many sets.
//
// BM_VersionsToPdf/versions:V/log:L is a test as a teacher prints it in
// versions: 30 multiple-choice questions of six topics (two-step
// equations, multi-step inequalities, graphing lines, elimination,
// factoring, the quadratic formula; benchworksheet.h), made as above, then
// the window's Print to PDF in V versions with their answer sheets, new
// questions and scrambled choices each version. The benchmark's time (and
// ratio, cpu_ms) is the print job alone, from the print options' OK to the
// written file with the assignment put back; generation_ms is the test's
// first questions. pdflatex typesets one source of V versions with their
// answer sheets, made after the timed job as the job makes them (the same
// topics and options, new questions and scrambled choices each version,
// the same length), so that it sets as many pages as the program printed.
//
// Counters, means over the iterations: pages and ms_a_page of the program's
// PDF; latex_ms, latex_pages and latex_ms_a_page; ratio, pdflatex's time
// divided by the program's (above 1 the program is the faster);
// generation_ms, layout_ms and pdf_ms, the program's three phases; the
// same in processor time (cpu_ms, cpu_ms_a_page, latex_cpu_ms, cpu_ratio,
// generation_cpu_ms, layout_cpu_ms, pdf_cpu_ms: user and system time of
// all the process's threads), which on a shared machine leaves out the
// time other processes held the core;
// growth_MiB, how far the resident size rose over the run (its high-water
// mark above its start), and peak_MiB, the ready program's resident size
// with that growth, the program's peak; questions; bytes of the program's
// PDF; workers, the threads the generation may use (the cores the bench may
// run on, as on a machine of that many); log_lines and log_KB, what the log
// file holds after the run (with log:0, what the run wrote).
//
// pdflatex comes with Debian's texlive-latex-base (LaTeX with multicol,
// amsmath and geometry, Computer Modern); without it the bench skips with a
// message. Run it on one core, e.g.
//   taskset -c 3 bin/pdf_bench --benchmark_repetitions=3

#include "benchworksheet.h"
#include "latexworksheet.h"

#include "../support/benchlog.h"
#include "../support/firstrun.h"

#include "document/mdocument.h"
#include "ui/mainwindow.h"
#include "ui/mprintoptionsdlg.h"
#include "util/mrandom.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

constexpr int kSeed = 30;
// pdflatex of 20,000 questions takes seconds; a hung one is cut off.
constexpr int kLatexTimeoutMs = 300000;

enum Phase { kGeneration = 0, kLayout = 1, kPdf = 2 };


// Pages of a PDF as Qt's writer writes them: one "/Type /Page" object each.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const QByteArray tag("/Type /Page");
    int pages = 0;
    for (int at = bytes.indexOf(tag); at >= 0; at = bytes.indexOf(tag, at + tag.size())) {
        const int next = at + tag.size();
        if (next >= bytes.size() || bytes.at(next) != 's')
            ++pages;
    }
    return pages;
}

// Pages of pdflatex's output as its log reports them ("(12 pages").
int latexPageCount(const QString& folder)
{
    QFile log(QDir(folder).filePath(QStringLiteral("worksheet.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Output written on .*\\((\\d+) pages?"))
            .match(QString::fromLatin1(log.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// pdflatex's first error in its log, for the message of a failed run.
std::string latexError(const QString& folder)
{
    QFile log(QDir(folder).filePath(QStringLiteral("worksheet.log")));
    if (!log.open(QIODevice::ReadOnly))
        return "pdflatex failed and wrote no log";
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.startsWith('!'))
            return "pdflatex failed on the worksheet's source: " + line.toStdString();
    }
    return "pdflatex failed on the worksheet's source";
}

struct Sums
{
    double programMs = 0;
    double programCpuMs = 0;
    double latexCpuMs = 0;
    double phaseCpuMs[kMaxRunPhases] = {};
    double pages = 0;
    double latexMs = 0;
    double latexPages = 0;
    double phaseMs[kMaxRunPhases] = {};
    double peakMiB = 0;
    double growthMiB = 0;
    double questions = 0;
    double bytes = 0;
    double logLines = 0;
    double logBytes = 0;
    int iterations = 0;
};

// The files of one bench: the program's PDF and the LaTeX source beside it.
struct MPdfBenchFiles
{
    QTemporaryDir folder;
    QString pdfPath = folder.filePath(QStringLiteral("program.pdf"));
    QString texPath = folder.filePath(QStringLiteral("worksheet.tex"));
};

// What a bench's child does: the timed work, which writes the program's
// PDF, and after it the LaTeX source of what it printed.
struct MPdfBenchJob
{
    std::function<void(MainWindow&, MFirstRunFigures&)> work;
    // False when the source could not be written.
    std::function<bool()> writeLatex;
    // The phase whose time is the bench's, or -1: the whole work.
    int timedPhase = -1;
    // The name the PDFs are kept under (OMNARO_BENCH_PDF).
    QString name;
};

void runPdfBench(benchmark::State& state, MPdfBenchFiles& files, const MPdfBenchJob& job, MBenchLogState logState)
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        state.SkipWithError("pdflatex is not installed (Debian: apt-get install texlive-latex-base)");
        return;
    }
    MReadyProgram program;
    MBenchLog log;
    auto afterwards = [&](MFirstRunFigures& figures) {
        figures.pages = pdfPageCount(files.pdfPath);
        figures.bytes = double(QFileInfo(files.pdfPath).size());
        if (figures.pages == 0)
            figures.fail("the program wrote no PDF pages");
        if (!job.writeLatex())
            figures.fail("the LaTeX source could not be written");
    };
    auto work = [&](MFirstRunFigures& figures) { job.work(program.window(), figures); };
    auto timedMs = [&](const MFirstRunFigures& figures) {
        return job.timedPhase >= 0 ? figures.phaseMs[job.timedPhase] : figures.totalMs;
    };
    auto timedCpuMs = [&](const MFirstRunFigures& figures) {
        return job.timedPhase >= 0 ? figures.phaseCpuMs[job.timedPhase] : figures.totalCpuMs;
    };

    Sums sums;
    for (auto _ : state) {
        if (!log.prepare(logState)) {
            state.SkipWithError("the log file could not be prepared");
            return;
        }
        MFirstRunFigures figures;
        if (!runAsFirstRun(work, afterwards, figures)) {
            state.SkipWithError(figures.error);
            return;
        }
        state.SetIterationTime(timedMs(figures) / 1000.0);

        QProcess latex;
        latex.setWorkingDirectory(files.folder.path());
        QElapsedTimer clock;
        const double childrenCpu = childrenCpuMs();
        clock.start();
        latex.start(pdflatex, { QStringLiteral("-interaction=batchmode"), QStringLiteral("worksheet.tex") });
        const bool finished = latex.waitForFinished(kLatexTimeoutMs);
        const double latexMs = double(clock.nsecsElapsed()) / 1e6;
        const double latexCpuMs = childrenCpuMs() - childrenCpu;
        if (!finished || latex.exitStatus() != QProcess::NormalExit || latex.exitCode() != 0) {
            state.SkipWithError(latexError(files.folder.path()).c_str());
            return;
        }

        sums.programMs += timedMs(figures);
        sums.programCpuMs += timedCpuMs(figures);
        sums.latexCpuMs += latexCpuMs;
        sums.pages += figures.pages;
        sums.latexMs += latexMs;
        sums.latexPages += latexPageCount(files.folder.path());
        for (int i = 0; i < kMaxRunPhases; ++i) {
            sums.phaseMs[i] += figures.phaseMs[i];
            sums.phaseCpuMs[i] += figures.phaseCpuMs[i];
        }
        sums.peakMiB += figures.programPeakMiB();
        sums.growthMiB += figures.growthMiB();
        sums.questions += figures.questions;
        sums.bytes += figures.bytes;
        sums.logLines += log.lineCount();
        sums.logBytes += double(log.byteCount());
        ++sums.iterations;
    }
    if (sums.iterations == 0)
        return;
    const double n = sums.iterations;
    state.counters["pages"] = sums.pages / n;
    state.counters["ms_a_page"] = sums.programMs / sums.pages;
    state.counters["latex_ms"] = sums.latexMs / n;
    state.counters["latex_pages"] = sums.latexPages / n;
    state.counters["latex_ms_a_page"] = sums.latexPages > 0 ? sums.latexMs / sums.latexPages : 0;
    state.counters["ratio"] = sums.latexMs / sums.programMs;
    state.counters["generation_ms"] = sums.phaseMs[kGeneration] / n;
    state.counters["layout_ms"] = sums.phaseMs[kLayout] / n;
    state.counters["pdf_ms"] = sums.phaseMs[kPdf] / n;
    state.counters["cpu_ms"] = sums.programCpuMs / n;
    state.counters["cpu_ms_a_page"] = sums.programCpuMs / sums.pages;
    state.counters["latex_cpu_ms"] = sums.latexCpuMs / n;
    state.counters["cpu_ratio"] = sums.programCpuMs > 0 ? sums.latexCpuMs / sums.programCpuMs : 0;
    state.counters["generation_cpu_ms"] = sums.phaseCpuMs[kGeneration] / n;
    state.counters["layout_cpu_ms"] = sums.phaseCpuMs[kLayout] / n;
    state.counters["pdf_cpu_ms"] = sums.phaseCpuMs[kPdf] / n;
    state.counters["peak_MiB"] = sums.peakMiB / n;
    state.counters["growth_MiB"] = sums.growthMiB / n;
    state.counters["questions"] = sums.questions / n;
    state.counters["bytes"] = sums.bytes / n;
    state.counters["workers"] = QThreadPool::globalInstance()->maxThreadCount();
    state.counters["log_lines"] = sums.logLines / n;
    state.counters["log_KB"] = sums.logBytes / n / 1024;
    // For a look at what was written: OMNARO_BENCH_PDF names a folder to copy both PDFs into.
    const QString kept = qEnvironmentVariable("OMNARO_BENCH_PDF");
    if (!kept.isEmpty()) {
        const QString stem =
            QDir(kept).filePath(job.name + QLatin1Char('-') + QString::fromLatin1(MBenchLog::stateName(logState)));
        for (const QString& suffix : { QStringLiteral("-program.pdf"), QStringLiteral("-latex.pdf"),
                                       QStringLiteral("-latex.tex") })
            QFile::remove(stem + suffix);
        QFile::copy(files.pdfPath, stem + QStringLiteral("-program.pdf"));
        QFile::copy(files.folder.filePath(QStringLiteral("worksheet.pdf")), stem + QStringLiteral("-latex.pdf"));
        QFile::copy(files.texPath, stem + QStringLiteral("-latex.tex"));
    }
}

// What follows the questions in both benches: the first layout as the
// window's refresh asks for it, then the window's Print to PDF, each a phase;
// then whether the questions and the dialogs were as the bench expects.
void layOutAndPrint(MainWindow& window, MDocument& document, MPhaseClock& clock)
{
    document.countPages(MAnswerSheet::None);
    document.countPages(MAnswerSheet::All);
    clock.endPhase();
    window.on_actionPrint_to_PDF_triggered();
    clock.endPhase();
}

void checkWhatRan(MFirstRunFigures& figures, const MBenchUser& user, int wanted, const char* fewer)
{
    if (figures.questions < wanted)
        figures.fail(fewer);
    if (!user.unexpected.isEmpty())
        figures.fail(("unexpected dialogs: " + user.unexpected.toStdString()).c_str());
}

// The worksheet of one bench: questions of the topic in sets of perSet.
struct MWorksheetShape
{
    MBenchTopic topic;
    int questions;
    int sets;
};

void worksheetToPdf(benchmark::State& state, const MWorksheetShape& shape, MBenchLogState logState)
{
    const int questions = shape.questions;
    const int perSet = questions / shape.sets;
    MPdfBenchFiles files;
    MPdfBenchJob job;
    job.work = [&](MainWindow& window, MFirstRunFigures& figures) {
        MBenchUser user;
        user.pdfPath = files.pdfPath;
        MDocument& document = MReadyProgram::document();
        threadSrand(kSeed);
        MPhaseClock clock(figures);
        for (int set = 0; set < shape.sets; ++set)
            figures.questions += addWorksheetAsOk(document, user, shape.topic, perSet);
        clock.endPhase();
        layOutAndPrint(window, document, clock);
        checkWhatRan(figures, user, questions, "the topic made fewer questions than asked");
    };
    job.writeLatex = [&] { return writeLatexWorksheet(files.texPath, MReadyProgram::document()); };
    job.name = QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(benchTopicName(shape.topic))).arg(questions).arg(shape.sets);
    runPdfBench(state, files, job, logState);
}

// The test of 30 questions printed in versions, each with new questions and
// scrambled choices; the bench's time is the print job alone.
void versionsToPdf(benchmark::State& state, int versions, MBenchLogState logState)
{
    MPdfBenchFiles files;
    MPdfBenchJob job;
    job.timedPhase = kPdf;
    job.work = [&](MainWindow& window, MFirstRunFigures& figures) {
        MBenchUser user;
        user.pdfPath = files.pdfPath;
        user.versions = versions;
        user.regenerateQuestions = true;
        user.scrambleChoices = true;
        MDocument& document = MReadyProgram::document();
        threadSrand(kSeed);
        MPhaseClock clock(figures);
        figures.questions = addVersionsTest(document, user);
        clock.endPhase();
        layOutAndPrint(window, document, clock);
        checkWhatRan(figures, user, kVersionsTestTopics * kVersionsTestQuestionsPerTopic,
                     "the topics made fewer questions than asked");
    };
    // The job leaves the test as it was; its versions are made again the
    // way the job makes them (new questions, scrambled choices, the same
    // length, the next version number), each written with its answer sheet.
    job.writeLatex = [&] {
        MBenchUser user;
        MDocument& document = MReadyProgram::document();
        const QSignalBlocker quiet(&document);
        const double length = document.countPages(MAnswerSheet::None);
        MLatexWorksheet latex(document);
        for (int i = 0; i < versions; ++i) {
            latex.addVersion(document);
            if (i + 1 < versions) {
                document.prepareVersion(kVaryRegenerate | kVaryScrambleChoices);
                document.fitToLength(length, false);
                document.setVersionNumber(document.heading().version + 1);
            }
        }
        return latex.write(files.texPath);
    };
    job.name = QStringLiteral("versions-%1").arg(versions);
    runPdfBench(state, files, job, logState);
}

// One set of the topic at each size, and 20,000 one-step equations in 200
// sets of 100; each with the log empty and full.
void worksheetToPdfBench(benchmark::State& state, MBenchTopic topic)
{
    const MWorksheetShape shape{ topic, int(state.range(0)), 1 };
    worksheetToPdf(state, shape, state.range(1) != 0 ? MBenchLogState::Full : MBenchLogState::Empty);
}

constexpr int kQuestionsInSets = 20000;
constexpr int kSetsOfHundred = 200;

void worksheetInSetsToPdfBench(benchmark::State& state)
{
    const MWorksheetShape shape{ MBenchTopic::OneStepEquations, kQuestionsInSets, int(state.range(0)) };
    worksheetToPdf(state, shape, state.range(1) != 0 ? MBenchLogState::Full : MBenchLogState::Empty);
}

constexpr int kVersionsOfATest = 30;

void versionsToPdfBench(benchmark::State& state)
{
    versionsToPdf(state, int(state.range(0)), state.range(1) != 0 ? MBenchLogState::Full : MBenchLogState::Empty);
}

const bool kRegistered = [] {
    for (MBenchTopic topic : kBenchTopics) {
        const std::string name = std::string("BM_WorksheetToPdf/") + benchTopicName(topic);
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(name.c_str(), worksheetToPdfBench, topic);
        registered->ArgNames({ "questions", "log" });
        for (int questions : kWorksheetSizes) {
            registered->Args({ questions, 0 });
            registered->Args({ questions, 1 });
        }
        registered->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_WorksheetToPdfInSets/onestep", worksheetInSetsToPdfBench)
        ->ArgNames({ "sets", "log" })
        ->Args({ kSetsOfHundred, 0 })
        ->Args({ kSetsOfHundred, 1 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_VersionsToPdf", versionsToPdfBench)
        ->ArgNames({ "versions", "log" })
        ->Args({ 1, 0 })
        ->Args({ kVersionsOfATest, 0 })
        ->Args({ kVersionsOfATest, 1 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
