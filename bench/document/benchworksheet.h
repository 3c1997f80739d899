#pragma once

// The worksheets of the document benches and the user's part in making them.
//
// A worksheet is one set of one topic in the program's document, under the
// default preferences (so the heading and the page numbers are drawn):
// - "fixture": the tests' sums of integers, multiple choice, addends up to
//   999, so that 20,000 questions are distinct;
// - "onestep": one-step equations, free response (the topic's default),
//   numbers up to 1,000 for the same reason.
// The set is filled as the options dialog's OK fills it: through the
// scripted dialog, the progress dialog and the thread controller on the
// pool's workers, then appended and numbered as picking a topic does.

#include "ui/minteraction.h"

#include <QString>

#include <memory>

namespace benchmark {
class State;
}
class MDocument;
class MGenerator;
class MainWindow;

enum class MBenchTopic { Fixture, OneStepEquations };

// "fixture" or "onestep", for the benches' names.
const char* benchTopicName(MBenchTopic topic);

// The program as the teacher has it on first picking a topic: the
// document empty under the default preferences, the topics' classes
// registered, the main window shown (so its fonts and style are loaded)
// and its queued start-up work done; the generation's pool of workers as on
// a machine of as many cores as the bench may run on.
class MReadyProgram
{
public:
    MReadyProgram();
    ~MReadyProgram();
    MReadyProgram(const MReadyProgram&) = delete;
    MReadyProgram& operator=(const MReadyProgram&) = delete;

    static MDocument& document();
    MainWindow& window() { return *m_window; }

private:
    std::unique_ptr<MainWindow> m_window;
};

// The user of the benches: accepts a topic's options dialog with the
// number of questions asked for, runs the progress dialog for real, takes
// the print options of a whole job with its answer sheet (in one version,
// or in as many as asked for with the variations asked for), and names the
// PDF file. Any other dialog is accepted and noted (a
// shortfall of questions, say), so that the bench can tell.
class MBenchUser : public MInteraction
{
public:
    MBenchUser();
    ~MBenchUser() override;
    MBenchUser(const MBenchUser&) = delete;
    MBenchUser& operator=(const MBenchUser&) = delete;

    int execDialog(QDialog& dialog) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;

    int questionsAsked = 0;
    int versions = 1;
    // Those of the print options: 1 new questions, 2 scrambled choices.
    bool regenerateQuestions = false;
    bool scrambleChoices = false;
    QString pdfPath;
    // The titles of the dialogs the user did not expect.
    QString unexpected;
};

// The document filled with a new set of the topic of that many questions
// as above; the number of questions it holds.
int addWorksheetAsOk(MDocument& document, MBenchUser& user, MBenchTopic topic, int questions);

// A test as a teacher prints it in versions: five multiple-choice questions
// of each of six topics (two-step equations, multi-step inequalities,
// graphing lines, elimination, factoring, the quadratic formula), each set
// made as its options dialog's OK makes it; the number of questions the
// document holds.
int addVersionsTest(MDocument& document, MBenchUser& user);
constexpr int kVersionsTestTopics = 6;
constexpr int kVersionsTestQuestionsPerTopic = 5;

// Registers the bench for each topic at 100, 1,000, 5,000 and 20,000
// questions, named "<name>/<topic>/questions:N", on manual time in ms.
void registerPerTopicAndSize(const char* name, void (*bench)(benchmark::State&, MBenchTopic));

// The sizes of worksheets the benches compare.
constexpr int kWorksheetSizes[] = { 100, 1000, 5000, 20000 };
// The topics, in the order the benches run them.
constexpr MBenchTopic kBenchTopics[] = { MBenchTopic::OneStepEquations, MBenchTopic::Fixture };
