// A worksheet from start to finish: 100 or 1,000 questions of the fixture
// topic made, laid out and written as a PDF with its answer sheet, as the
// program's "Print to PDF" does it (default preferences, so the heading is
// drawn). Items are worksheets; both benches time the wall clock.
//
// - BM_HundredQuestionsToPdf: generation, layout and the PDF writer.
// - BM_HundredQuestionsWithLatex: for comparison, the same sums and their
//   answers typeset by pdflatex from a generated source (skipped when
//   pdflatex is not installed; only the typesetting is timed).

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"
#include "util/mrandom.h"

#include "ui_mprintoptionsdlg.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// The program's document filled with a fresh set of sums, under the
// default preferences (their heading included).
MDocument& freshWorksheet(int questions)
{
    MApplication::instance()->preferences().setDefaults();
    MDocument& document = MApplication::instance()->document();
    document.deleteAllSets();
    document.reset();
    document.appendSet(makeFixtureSet(questions));
    document.renumberQuestions();
    return document;
}

void BM_HundredQuestionsToPdf(benchmark::State& state)
{
    registerFixtureTopic();
    QTemporaryDir folder;
    MainWindow window;
    MPrintOptionsDlg options(&window);
    options.form()->toPrint->setCurrentIndex(0);
    options.form()->ansFormat->setCurrentIndex(0);
    options.form()->numVersions->setText(QStringLiteral("1"));
    const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
    threadSrand(30);
    int pages = 0;
    for (auto _ : state) {
        MDocument& document = freshWorksheet(int(state.range(0)));
        QPdfWriter writer(path);
        pages = document.countPrintPages(options.getPrintMode(), options.includesAssignment());
        window.printDocument(&writer, options, 1, pages);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(path).size());
    MApplication::instance()->document().deleteAllSets();
    MApplication::instance()->document().setModified(false);
    flushDeferredDeletes();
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
    {
        QFile source(folder.filePath(QStringLiteral("worksheet.tex")));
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
    for (auto _ : state) {
        QProcess run;
        run.setWorkingDirectory(folder.path());
        run.start(pdflatex, { QStringLiteral("-interaction=batchmode"), QStringLiteral("worksheet.tex") });
        if (!run.waitForFinished(120000) || run.exitCode() != 0) {
            state.SkipWithError("pdflatex failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    document.deleteAllSets();
    document.setModified(false);
    flushDeferredDeletes();
}
BENCHMARK(BM_HundredQuestionsWithLatex)->ArgName("questions")->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
