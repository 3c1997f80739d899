// The progress dialog over real runs: its first show starts the run, the
// text and bar follow the progress, a shortfall asks through "Possibilities
// Exhausted" (keeping what was made, or trying again with more patience),
// Escape and close do nothing, showing it again starts nothing, and Stop
// ends the run with what was made. A job of several runs behind one dialog
// asks for each run once the one before is committed and ends with the
// last; its Cancel ends the whole job and leaves the run under way
// uncommitted.

#include "generatortesting.h"
#include "threadtesting.h"

#include "generators/mgeneratorshell.h"
#include "generators/mregeneratethreadcontroller.h"
#include "ui/mgenerateprogress.h"
#include "ui/mregeneratefaileddlg.h"
#include "ui/translation.h"

#include "ui_mgenerateprogress.h"
#include "ui_mregeneratefaileddlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <memory>

namespace mgenerateprogress_test {

namespace {

// The tests compare literal English texts, so the translation is loaded once before the first of
// them.
class GenerateProgressTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(loadTranslation(QStringLiteral("common_en"))); }
};

// The cast is unchecked: the dialog passed in must really be an MGenerateProgress. In scripted
// tests the order of the steps ensures that.
QString labelOf(QDialog& dialog)
{
    return static_cast<MGenerateProgress&>(dialog).form()->label->text();
}

// Takes the text up to the first line break, which leaves the counted sentence without the advice
// below it. The dialog must be an MRegenerateFailedDlg, as the cast does not check.
QString firstSentence(QDialog& failed)
{
    return static_cast<MRegenerateFailedDlg&>(failed).form()->label->text().section(QLatin1Char('\n'), 0, 0);
}

// A job of runs, each regenerating the set: it notes, when asked for a run,
// whether the run before was committed (the set holds other questions than
// it held before that run).
class MRunsOfOneSet : public MGenerationSequence
{
public:
    // The question count is read once here, so each run asks for the same number and
    // requestedQuestions stays constant while the set is being regenerated.
    MRunsOfOneSet(MGenerator* set, int runs)
        : m_set(set), m_runs(runs), m_count(set->getQuestionCount())
    {
    }

    // The returned controller stays owned by this object and lives until the next call, which
    // destroys it. Null tells the caller that the job is over.
    MGeneratorThreadController* nextRun() override
    {
        // The first call has no earlier run to judge, so three runs give three entries, added by
        // the second, third and fourth calls. The old question is compared by address and not
        // read, as it may no longer exist.
        if (m_run)
            committed.append(m_set->getQuestionAt(0) != m_firstBefore);
        // This stands before the limit check so that the closing call also releases the last run.
        m_run.reset();
        // The call that returns null is counted as well, so a job of three runs ends with asked at
        // 4.
        if (++asked > m_runs)
            return nullptr;
        // Taken after the check above, which still needs the old value, and before the new run can
        // change the set.
        m_firstBefore = m_set->getQuestionAt(0);
        m_run = std::make_unique<MRegenerateThreadController>(true);
        EXPECT_TRUE(m_run->addJob(m_set, m_count));
        return m_run.get();
    }
    int requestedQuestions() const override { return m_runs * m_count; }
    // The set's first question when the last run was asked for.
    const MQuestion* firstBefore() const { return m_firstBefore; }

    int asked = 0;
    QList<bool> committed;

private:
    MGenerator* m_set;
    int m_runs;
    int m_count;
    const MQuestion* m_firstBefore = nullptr;
    std::unique_ptr<MRegenerateThreadController> m_run;
};

} // namespace

// The dialog is neither shown nor run here; onProgress is called directly, so the texts are
// checked without a generation under way.
TEST_F(GenerateProgressTest, FormAndText)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, true);
    EXPECT_EQ(dialog.objectName(), "MGenerateProgress");
    EXPECT_EQ(dialog.windowTitle(), "Generating...");
    const Qt::WindowFlags flags = dialog.windowFlags();
    // CustomizeWindowHint turns off the default title bar hints, so the title has to be asked for
    // by itself and the close button can be left out.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_FALSE(dialog.form()->progressBar->isTextVisible());
    EXPECT_GE(dialog.form()->label->minimumWidth(), 280);

    struct Case
    {
        int completed;
        int total;
        const char* text;
    };
    // The text names the question being made, which is completed plus one but at most the total: 3
    // of 10 gives #4, and 10 of 10 stays at #10. An empty run gives #0 of 0, while the bar shows
    // the plain completed count.
    for (const Case& c : { Case{ 0, 10, "Generating question #1 of 10..." },
                           Case{ 9, 10, "Generating question #10 of 10..." },
                           Case{ 10, 10, "Generating question #10 of 10..." },
                           Case{ 3, 10, "Generating question #4 of 10..." },
                           Case{ 0, 0, "Generating question #0 of 0..." } }) {
        dialog.onProgress(c.completed, c.total);
        EXPECT_EQ(dialog.form()->label->text(), c.text);
        EXPECT_EQ(dialog.form()->progressBar->maximum(), c.total);
        EXPECT_EQ(dialog.form()->progressBar->value(), c.completed);
    }
}

TEST_F(GenerateProgressTest, ABurstOfReportsEndsShowingTheLatest)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, false);
    // Far more reports than a dialog lays out; the latest stands in the end.
    for (int i = 0; i < 2000; ++i)
        emit controller.progress(i, 3000);
    // The last i is 1999, hence question #2000. The dialog may show a report later than it was
    // emitted, so the text is waited for.
    EXPECT_TRUE(waitUntil([&] { return labelOf(dialog) == "Generating question #2000 of 3000..."; }));
    EXPECT_EQ(dialog.form()->progressBar->value(), 1999);
    EXPECT_EQ(dialog.form()->progressBar->maximum(), 3000);
    // However soon after the one before, the last report before the end is shown.
    emit controller.progress(2500, 3000);
    emit controller.progress(2999, 3000);
    // Nothing waits between these signals and the checks, so the pending report has to be on the
    // dialog by the time finished returns. The bar stays at 2999 although finished itself carries
    // 3000.
    emit controller.finished(3000, 3000);
    EXPECT_EQ(labelOf(dialog), "Generating question #3000 of 3000...");
    EXPECT_EQ(dialog.form()->progressBar->value(), 2999);
}

TEST_F(GenerateProgressTest, ARunFromFirstShowToTheEnd)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 10));
    MScriptedInteraction script;
    QString firstText;
    // Lies below the bar's values, so a bar that never moved can be told from one that got no
    // further than 0.
    int largestValue = -1;
    script.onDialog([&](QDialog& dialog) {
        auto& progress = static_cast<MGenerateProgress&>(dialog);
        // Connected before show(), because the first show starts the run and early values would
        // otherwise be missed.
        QObject::connect(progress.form()->progressBar, &QProgressBar::valueChanged,
                         [&](int value) { largestValue = std::max(largestValue, value); });
        dialog.show();
        // Read before exec() runs the event loop, so this is the text the dialog opens with.
        firstText = labelOf(dialog);
        // Neither Escape nor a close request ends it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &escape);
        EXPECT_FALSE(dialog.close());
        // reject() is tried directly as well, since Escape and closing a QDialog normally end up
        // there.
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        dialog.exec();
    });
    // The script's handler runs inside this call, so firstText and largestValue are filled in by
    // the time it returns.
    EXPECT_EQ(runGeneration(controller, true), QDialog::Accepted);
    EXPECT_EQ(firstText, "Generating question #1 of 10...");
    EXPECT_EQ(largestValue, 9) << "the bar reaches 9 of 10 before the dialog closes";
    EXPECT_EQ(set->getQuestionCount(), 10) << "committed";
    EXPECT_EQ(script.shown(), QStringList({ "Generating..." }));
    EXPECT_TRUE(script.unexpected().isEmpty());
    flushDeferredDeletes();
}

// The set can make three distinct questions and ten are asked for. OK and Escape in the failure
// dialog come to the same: the run is accepted and the three are kept. With showFailures off the
// result is the same, but nothing is asked.
TEST_F(GenerateProgressTest, AShortfallAsksAndKeepsWhatWasMade)
{
    struct Case
    {
        const char* name;
        bool showFailures;
        bool escape;
    };
    for (const Case& c : { Case{ "OK", true, false }, Case{ "Escape", true, true }, Case{ "not shown", false, false } }) {
        MFixtureOptions options;
        options.distinctLimit = 3;
        SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
        MRegenerateThreadController controller(true);
        // The limit is in milliseconds; a short one makes the run give up soon after the third
        // question.
        controller.setStallLimit(20);
        ASSERT_TRUE(controller.addJob(set.get(), 10));
        MScriptedInteraction script;
        // Steps are used up in the order they are registered, and the progress dialog appears
        // before the failure dialog it owns.
        expectProgressDialog(script);
        QString behind;
        QString first;
        if (c.showFailures) {
            script.onDialog([&](QDialog& failed) {
                // Its parent is the progress dialog.
                behind = labelOf(*qobject_cast<QDialog*>(failed.parentWidget()));
                first = firstSentence(failed);
                if (c.escape) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(&failed, &escape);
                } else {
                    static_cast<MRegenerateFailedDlg&>(failed).okButton()->click();
                }
            });
        }
        EXPECT_EQ(runGenerateProgress(controller, c.showFailures), QDialog::Accepted) << c.name;
        if (c.showFailures) {
            // Three questions are complete, so the progress text behind the failure dialog names
            // the fourth.
            EXPECT_EQ(behind, "Generating question #4 of 10...") << c.name;
            EXPECT_EQ(first, "Only 3 unique questions could be generated.") << c.name;
            EXPECT_EQ(script.shown(), QStringList({ "Generating...", "Possibilities Exhausted" })) << c.name;
        } else {
            EXPECT_EQ(script.shown(), QStringList({ "Generating..." })) << c.name;
        }
        EXPECT_EQ(set->getQuestionCount(), 3) << c.name;
        EXPECT_TRUE(script.allStepsUsed()) << c.name;
        EXPECT_TRUE(script.unexpected().isEmpty()) << c.name;
    }
    flushDeferredDeletes();
}

TEST_F(GenerateProgressTest, KeepTryingWaitsLongerAndAsksAgainWithTheNewCount)
{
    SetPtr<MScriptedSumGenerator> set(newScriptedSet(2));
    // Atomic because the question script is called from the generating threads while the dialog
    // handler sets the flag on the main one.
    std::atomic<bool> retried{ false };
    std::atomic<bool> madeFourth{ false };
    // Three distinct questions, then repeats; after the retry one more new one.
    MScriptedSumGenerator::ScriptGuard questions([&](int call) {
        // Calls 0, 1 and 2 return 1, 2 and 3. After that the repeated 1 adds nothing new, and the
        // run stalls.
        if (call < 3)
            return call + 1;
        // The test of retried comes first, so madeFourth is not used up before the retry. exchange
        // then lets a single call return 4, even when several threads ask at once.
        if (retried && !madeFourth.exchange(true))
            return 4;
        return 1;
    });
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 6));
    MScriptedInteraction script;
    expectProgressDialog(script);
    QElapsedTimer sinceRetry;
    qint64 secondWait = -1;
    QStringList counts;
    script.onDialog([&](QDialog& failed) {
        counts << firstSentence(failed);
        // Answered by a timer while the dialog runs for real.
        QTimer::singleShot(0, &failed, [&] {
            // Both the flag and the clock are set before the click, so the resumed run can find
            // its fourth question and the measured time covers the whole second wait.
            retried = true;
            sinceRetry.start();
            static_cast<MRegenerateFailedDlg&>(failed).keepTryingButton()->click();
        });
        EXPECT_EQ(failed.exec(), MRegenerateFailedDlg::kKeepTrying);
    });
    script.onDialog([&](QDialog& failed) {
        // Read first, so that the handler's own work adds nothing to the measured wait.
        secondWait = sinceRetry.elapsed();
        counts << firstSentence(failed);
        static_cast<MRegenerateFailedDlg&>(failed).okButton()->click();
    });
    EXPECT_EQ(runGeneration(controller, true), QDialog::Accepted);
    EXPECT_EQ(counts, QStringList({ "Only 3 unique questions could be generated.",
                                    "Only 4 unique questions could be generated." }));
    // One retry added 1000 milliseconds to the first wait of 2000.
    EXPECT_EQ(controller.stallLimit(), 3000);
    EXPECT_GE(secondWait, 3000) << "keep trying allows a second more than the first wait";
    EXPECT_EQ(set->getQuestionCount(), 4);
    EXPECT_TRUE(script.allStepsUsed());
    flushDeferredDeletes();
}

// Two threads make questions 1 and 2 freely, then calls 2 and 3 block at the gate. This holds the
// run at a known point, with two questions done and two in the making, while the dialog is hidden,
// shown and stopped.
TEST_F(GenerateProgressTest, ShownAgainItStartsNothingAndStopKeepsWhatWasMade)
{
    // With two threads at most, exactly two calls can be waiting at the gate.
    MPoolLimitGuard pool(2);
    SetPtr<MScriptedSumGenerator> set(newScriptedSet(5));
    MGate gate;
    gate.close();
    MScriptedSumGenerator::ScriptGuard questions([&](int call) {
        if (call >= 2)
            gate.pass();
        return call + 1;
    });
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 10));
    MScriptedInteraction script;
    script.onDialog([&](QDialog& dialog) {
        dialog.show();
        // Once both threads are blocked no further question can complete. A failed ASSERT here
        // leaves the handler, not the whole test.
        ASSERT_TRUE(gate.waitForWaiting(2));
        // The threads can reach the gate before the dialog has handled their reports, so the text
        // is waited for separately.
        ASSERT_TRUE(waitUntil([&] { return labelOf(dialog) == "Generating question #3 of 10..."; }));
        // Minimised and restored: no second start, the text stays.
        dialog.hide();
        dialog.show();
        EXPECT_EQ(labelOf(dialog), "Generating question #3 of 10...");
        // A second start would show up here as more threads.
        EXPECT_EQ(controller.threadCount(), 2);
        static_cast<MGenerateProgress&>(dialog).form()->stopButton->click();
        EXPECT_FALSE(static_cast<MGenerateProgress&>(dialog).form()->stopButton->isEnabled());
        // Opened after the click on Stop, so that the released threads finish the question in hand
        // and find the stop before taking another.
        gate.open();
        dialog.exec();
    });
    EXPECT_EQ(runGeneration(controller, true), QDialog::Accepted);
    EXPECT_EQ(script.shown(), QStringList({ "Generating..." })) << "a stop is no failure";
    // Two questions were complete and two were held at the gate, which makes four. The call count
    // of 4 shows that none was begun after the stop.
    EXPECT_EQ(set->getQuestionCount(), 4) << "what was being made is kept";
    EXPECT_EQ(MScriptedSumGenerator::calls(), 4);
    flushDeferredDeletes();
}

// No job is added to the controller. The dialog must still appear and close itself as accepted,
// without a failure dialog for the missing questions.
TEST_F(GenerateProgressTest, ARunOfNothingEndsAtOnce)
{
    MRegenerateThreadController controller(true);
    MScriptedInteraction script;
    expectProgressDialog(script);
    EXPECT_EQ(runGeneration(controller, true), QDialog::Accepted);
    EXPECT_EQ(script.shown(), QStringList({ "Generating..." }));
}

TEST_F(GenerateProgressTest, AJobOfRunsIsOneDialogAndCancelEndsItWhole)
{
    constexpr int kCount = 4;
    constexpr int kRuns = 3;
    struct Case
    {
        const char* name;
        // Cancel as the bar reaches this value (the start of a later run), or never.
        int cancelAt;
    };
    // With four questions to a run, the bar reaches 4 when the first run is complete, so a cancel
    // at that value falls into the second run. The value -1 is not reached, which leaves the first
    // case uncancelled.
    for (const Case& c : { Case{ "to its end", -1 }, Case{ "cancelled in the second run", kCount } }) {
        SCOPED_TRACE(c.name);
        SetPtr<MFixtureSumGenerator> set(fixtureSet(kCount));
        MRunsOfOneSet job(set.get(), kRuns);
        MScriptedInteraction script;
        int largestValue = -1;
        int maximum = -1;
        QString button;
        script.onDialog([&](QDialog& dialog) {
            auto& progress = static_cast<MGenerateProgress&>(dialog);
            button = progress.form()->stopButton->text();
            // Connected before exec() so that the value at which to cancel cannot be missed.
            QObject::connect(progress.form()->progressBar, &QProgressBar::valueChanged, [&](int value) {
                largestValue = std::max(largestValue, value);
                maximum = progress.form()->progressBar->maximum();
                if (value == c.cancelAt)
                    progress.form()->stopButton->click();
            });
            dialog.exec();
        });
        const int result = runGenerationSequence(job);
        EXPECT_EQ(script.shown(), QStringList({ "Generating..." })) << "one dialog for the whole job";
        EXPECT_EQ(button, "Cancel");
        // Three runs of four questions make a maximum of 12, and the bar does not start again with
        // a new run.
        EXPECT_EQ(maximum, kRuns * kCount) << "the bar runs over the whole job";
        EXPECT_EQ(set->getQuestionCount(), kCount);
        if (c.cancelAt < 0) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(job.asked, kRuns + 1) << "each run, then the end";
            EXPECT_EQ(job.committed, QList<bool>({ true, true, true })) << "each run committed before the next";
        } else {
            EXPECT_EQ(result, QDialog::Rejected);
            // The first call started run one and the second committed it and started run two, so
            // the list of commits has one entry.
            EXPECT_EQ(job.asked, 2) << "no run is asked for after the cancel";
            EXPECT_EQ(job.committed, QList<bool>({ true })) << "only the first run committed";
            // firstBefore was noted as the second run was asked for, so the same question still
            // being there shows that this run changed nothing.
            EXPECT_EQ(set->getQuestionAt(0), job.firstBefore()) << "the cancelled run is not committed";
            // Reaching 8 would mean that the second run had been completed.
            EXPECT_LT(largestValue, 2 * kCount);
        }
        flushDeferredDeletes();
    }
}

}  // namespace mgenerateprogress_test
