/*
 * Brings the program to a known starting state for the document benches and plays the user who
 * fills worksheets in it. An MReadyProgram has to exist before sets are added, since it registers
 * the topics and readies the document. An MBenchUser must be alive too: the add functions store
 * the question count in it, then call each set's edit(), whose dialogs are answered in execDialog.
 * The document belongs to the application, so consecutive benches work on the same one and rely on
 * the destructor to empty it.
 */
#include "benchworksheet.h"

#include "fixturetopic.h"

#include "topics/equations/monestepequationsgenerator.h"
#include "topics/equations/mtwostepequationsgenerator.h"
#include "topics/factoring/mfactorgenerator.h"
#include "topics/inequalities/mmultistepinequalitiesgenerator.h"
#include "topics/linear/mgraphlinegenerator.h"
#include "topics/quadratics/msolvequadformulagenerator.h"
#include "topics/systems/meqsystemeliminationgenerator.h"
#include "topics/algebra1topics.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mgenerateprogress.h"
#include "ui/mpreferences.h"
#include "ui/mprintoptionsdlg.h"
#include "questions/mquestion.h"

#include "ui_mprintoptionsdlg.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <string>

namespace {

// Large enough that 20,000 questions are distinct and few draws repeat one.
constexpr int kFixtureMaxAddend = 999;
// The size-of-numbers index of "up to 1,000".
constexpr int kOneStepNumbersToAThousand = 8;

// The print options of the job: assignment and answers, answer sheet, one version.
constexpr int kPrintAssignmentAndAnswers = 0;
constexpr int kAnswerSheet = 0;

const char kAddAndContinue[] = "Add && Continue";

// The main window's size on a common screen.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 900;

// Each call makes a fresh set that the caller passes on to the document. The switch has no default
// label, so a compiler can point out an enumerator without a case; null is left for values outside
// the enum.
MGenerator* newBenchSet(MBenchTopic topic)
{
    switch (topic) {
    case MBenchTopic::Fixture: {
        MFixtureOptions options;
        options.multipleChoice = true;
        options.maxAddend = kFixtureMaxAddend;
        return newFixtureSet(options);
    }
    case MBenchTopic::OneStepEquations: {
        auto* set = new MOneStepEquationsGenerator;
        set->m_nNumberSize = kOneStepNumbersToAThousand;
        set->settingsToDialog();
        return set;
    }
    }
    return nullptr;
}

} // namespace

const char* benchTopicName(MBenchTopic topic)
{
    // Everything but Fixture is named "onestep", so a further topic needs a branch here, or its
    // benches would share that name.
    return topic == MBenchTopic::Fixture ? "fixture" : "onestep";
}

MReadyProgram::MReadyProgram()
{
    // As on a machine of as many cores as the bench may run on (taskset):
    // the pool's own count is every core of this one.
    cpu_set_t allowed;
    // Process id 0 asks about the calling thread. Bound to 4 cores, the pool gets 4 workers; when
    // the call fails, the pool keeps its own count.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(CPU_COUNT(&allowed));
    registerFixtureTopic();
    registerAlgebra1Topics();
    // The defaults go in before the reset and the window, so that whatever these read from the
    // preferences does not depend on an earlier run.
    MApplication::instance()->preferences().setDefaults();
    document().reset();
    document().setModified(false);
    m_window = std::make_unique<MainWindow>();
    m_window->resize(kWindowWidth, kWindowHeight);
    m_window->show();
    // The queued work is done here, and repaint() draws at once instead of queuing, so the cost of
    // the first painting does not fall into a timed run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_window->repaint();
}

MReadyProgram::~MReadyProgram()
{
    // The window goes first, so that it is not left showing a document whose sets are being
    // deleted.
    m_window.reset();
    document().deleteAllSets();
    document().setModified(false);
    // Objects given to deleteLater() would otherwise wait for an event loop; the null receiver
    // covers those of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MDocument& MReadyProgram::document()
{
    return MApplication::instance()->document();
}

MBenchUser::MBenchUser()
{
    setInteraction(this);
}

MBenchUser::~MBenchUser()
{
    // This puts back null, not the interaction set before, so two users must not overlap: the end
    // of one would also unhook the other.
    setInteraction(nullptr);
}

// Answers by the dialog's class. The options and print dialogs are filled in and accepted without
// being shown; the progress dialog goes to the base class, because the questions are generated
// while it runs.
int MBenchUser::execDialog(QDialog& dialog)
{
    if (auto* options = qobject_cast<MQueryOptions*>(&dialog)) {
        options->m_nNumQuestions = questionsAsked;
        // As if typed: the controls show the fields that OK reads.
        options->updateData(false);
        return QDialog::Accepted;
    }
    if (qobject_cast<MGenerateProgress*>(&dialog))
        return MInteraction::execDialog(dialog);
    if (auto* print = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
        print->form()->toPrint->setCurrentIndex(kPrintAssignmentAndAnswers);
        print->form()->ansFormat->setCurrentIndex(kAnswerSheet);
        // The field holds text, so 3 versions are entered as "3".
        print->form()->numVersions->setText(QString::number(versions));
        print->form()->regenQuestions->setChecked(regenerateQuestions);
        print->form()->scrambleChoices->setChecked(scrambleChoices);
        print->form()->scrambleQuestions->setChecked(false);
        print->form()->saveVersions->setChecked(false);
        return QDialog::Accepted;
    }
    // A space follows each title, so the string becomes non-empty even for a dialog without a
    // title.
    unexpected += dialog.windowTitle() + QLatin1Char(' ');
    return QDialog::Accepted;
}

QString MBenchUser::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    // The path starts out empty, so a bench that prints has to set it first.
    return pdfPath;
}

int addWorksheetAsOk(MDocument& document, MBenchUser& user, MBenchTopic topic, int questions)
{
    // Must precede edit(), during which execDialog reads it.
    user.questionsAsked = questions;
    MGenerator* set = newBenchSet(topic);
    set->setAnswersRevealed(document.answersRevealed());
    set->edit(1, 1, questions, QString::fromLatin1(kAddAndContinue));
    // The set's own count, taken before the document receives the set; it can be below the number
    // asked for when generation falls short.
    const int made = set->getQuestionCount();
    document.appendSet(set);
    document.renumberQuestions();
    return made;
}

int addVersionsTest(MDocument& document, MBenchUser& user)
{
    // The array has a fixed size: a seventh topic does not compile until the constant grows, while
    // a removed one leaves a null pointer that the loop would follow.
    MGenerator* const sets[kVersionsTestTopics] = {
        new MTwoStepEquationsGenerator, new MMultiStepInequalitiesGenerator, new MGraphLineGenerator,
        new MEqSystemEliminationGenerator, new MFactorGenerator, new MSolveQuadFormulaGenerator,
    };
    user.questionsAsked = kVersionsTestQuestionsPerTopic;
    for (MGenerator* set : sets) {
        // Multiple choice, so that each version's choices can be scrambled.
        set->setQuestionType(kQuestionMultipleChoice);
        set->setAnswersRevealed(document.answersRevealed());
        set->edit(1, 1, kVersionsTestQuestionsPerTopic, QString::fromLatin1(kAddAndContinue));
        document.appendSet(set);
    }
    document.renumberQuestions();
    // Counts the whole document, so the result is 6 x 5 = 30 only if it was empty before and no
    // topic fell short.
    return document.countQuestions();
}

void registerPerTopicAndSize(const char* name, void (*bench)(benchmark::State&, MBenchTopic))
{
    // Two topics at four sizes give eight runs. The topic is bound as the bench's second argument,
    // while the size reaches it through the state's range.
    for (MBenchTopic topic : kBenchTopics) {
        const std::string full = std::string(name) + "/" + benchTopicName(topic);
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(full.c_str(), bench, topic);
        registered->ArgName("questions");
        for (int questions : kWorksheetSizes)
            registered->Arg(questions);
        // With manual time the bench has to report each iteration's seconds through
        // SetIterationTime().
        registered->UseManualTime()->Unit(benchmark::kMillisecond);
    }
}
