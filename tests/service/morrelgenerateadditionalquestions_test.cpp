// Extra questions for the service: how many each set asks for, that a new
// question whose identity the assignment already has is never kept (the
// worksheet's own questions included), the numbers given to the accepted
// ones, and the dialogs of a short run: "Unable to generate any additional
// questions." after a run that kept nothing, "Keep trying..." going on with
// the same run, OK posting with what was made, Cancel ending it.

#include "service/morrelgenerateadditionalquestions.h"

#include "fixturetopic.h"
#include "support/scriptedinteraction.h"

#include "net/mnetworkshell.h"
#include "questions/mquestion.h"
#include "ui/translation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace morrelgenerateadditionalquestions_test {

namespace {

// A worksheet set of the fixture topic exported as the driver would.
struct ExportedSet
{
    // The questions must exist before their records can be made, and the records must be added
    // before the identity keys are collected. A distinctLimit lets a test run out of new
    // questions: with a limit of 5 and a count of 3, two are left to find.
    explicit ExportedSet(int count, int distinctLimit = 0)
    {
        MFixtureOptions options;
        options.distinctLimit = distinctLimit;
        set.reset(makeFixtureSet(count, options));
        record.reset(set->makeExportRecord());
        for (int i = 0; i < set->getQuestionCount(); ++i)
            record->addQuestion(set->getQuestionAt(i)->makeExportRecord());
        int counter = 0;
        record->addIdentityKeys(identities, counter);
    }
    // The record goes before the set it was made from. Both are reset by hand because members are
    // destroyed only after this body, which would be too late for the flush to catch deletions
    // they defer.
    ~ExportedSet()
    {
        record.reset();
        set.reset();
        flushDeferredDeletes();
    }

    std::unique_ptr<MFixtureSumGenerator> set;
    std::unique_ptr<MOrrelQuestionSetRecord> record;
    // Maps a question's identity, its set's settings followed by its constants, to the numbers of
    // the questions having it. The controller adds accepted questions to this same map, so a test
    // that needs the earlier state must copy it first.
    MOrrelIdentityMap identities;
};

class AdditionalQuestionsTest : public ::testing::Test
{
protected:
    // The checks compare English texts, so the translation is loaded once before the first test.
    static void SetUpTestSuite() { ASSERT_TRUE(loadTranslation(QStringLiteral("common_en"))); }

    // Runs the progress dialog as the driver does.
    static int runDialog(MOrrelGenerateAdditionalQuestionsThreadController& controller, MScriptedInteraction& script)
    {
        // Steps are used in the order they are queued, one for each dialog shown. This one just
        // lets the progress dialog run.
        script.onDialog([](QDialog& dialog) { dialog.exec(); });
        MOrrelGenerateAdditionalQuestionsDialog dialog(nullptr);
        dialog.setController(&controller);
        return networkShellRun(dialog);
    }
    static int networkShellRun(QDialog& dialog);
};

} // namespace

int AdditionalQuestionsTest::networkShellRun(QDialog& dialog)
{
    return networkShell().runDialog(dialog);
}

TEST_F(AdditionalQuestionsTest, EachSetAsksForItsShareAndAtLeastFive)
{
    using Controller = MOrrelGenerateAdditionalQuestionsThreadController;
    // The first flag asks for three times the set's questions and the second for one time more, so
    // 4 questions give 12 + 4 = 16. A result below five is raised to five: 4 questions with the
    // second flag alone give 5, and so does an empty set.
    const struct
    {
        int questions;
        bool different;
        bool additional;
        int wanted;
    } cases[] = {
        { 4, true, true, 16 },  { 4, true, false, 12 },   { 4, false, true, 5 },   { 2, false, true, 5 },
        { 20, true, true, 80 }, { 20, true, false, 60 },  { 20, false, true, 20 }, { 0, true, true, 5 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Controller::wantedCount(c.questions, c.different, c.additional), c.wanted)
            << c.questions << " " << c.different << " " << c.additional;
}

TEST_F(AdditionalQuestionsTest, OnlyQuestionsNewToTheAssignmentAreKept)
{
    ExportedSet sheet(4);
    // A copy, since the run adds its questions to sheet.identities.
    const MOrrelIdentityMap before = sheet.identities;
    MOrrelGenerateAdditionalQuestionsThreadController controller(sheet.identities, true, true, nullptr);
    ASSERT_TRUE(controller.addJob(sheet.record.get()));
    MScriptedInteraction script;
    EXPECT_EQ(runDialog(controller, script), QDialog::Accepted);
    EXPECT_EQ(script.shown(), QStringList{ "Additional Questions" });

    ASSERT_EQ(sheet.record->additionalQuestions.size(), 16);
    // The 4 worksheet questions and the 16 new ones all have different identities.
    EXPECT_EQ(sheet.identities.size(), 20);
    QList<int> numbers;
    for (const MOrrelQuestionRecord* extra : sheet.record->additionalQuestions) {
        const QByteArray key = sheet.record->settings + extra->idConsts();
        EXPECT_FALSE(before.contains(key));
        // Exactly one number under the key shows that no two accepted questions share an identity.
        ASSERT_EQ(sheet.identities.value(key).size(), 1);
        numbers << sheet.identities.value(key).first();
    }
    std::sort(numbers.begin(), numbers.end());
    // Additional questions are numbered from 1001, apart from the worksheet's own, so 16 of them
    // end at 1016.
    EXPECT_EQ(numbers.first(), 1001);
    EXPECT_EQ(numbers.last(), 1016);
    EXPECT_TRUE(controller.missingWarnings().isEmpty());
}

TEST_F(AdditionalQuestionsTest, ARunThatKeepsNothingSaysSoAndCancelEndsIt)
{
    // Only three questions exist, and the worksheet has them all.
    ExportedSet sheet(3, 3);
    ASSERT_EQ(sheet.identities.size(), 3);
    MOrrelGenerateAdditionalQuestionsThreadController controller(sheet.identities, false, true, nullptr);
    // No new question can turn up here, so the run ends by stalling, not by reaching the 5 it
    // wants.
    controller.setStallLimit(20);
    ASSERT_TRUE(controller.addJob(sheet.record.get()));
    MScriptedInteraction script;
    QString text;
    QString details;
    script.onDialog([](QDialog& dialog) { dialog.exec(); });
    // The cast relies on the failure dialog being the second one shown. The texts are copied out
    // because the dialog is not at hand after the run.
    script.onDialog([&](QDialog& dialog) {
        auto& failed = static_cast<MOrrelGenerateAdditionalFailedDlg&>(dialog);
        text = failed.label()->text();
        details = failed.detailsField()->toPlainText();
        // Only the buttons close it.
        failed.reject();
        failed.accept();
        // Had accept() closed the dialog, the result would be 1, QDialog::Accepted.
        EXPECT_EQ(failed.result(), 0);
        failed.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    // The dialog is run directly because runDialog() would queue its own first step behind the two
    // queued above.
    MOrrelGenerateAdditionalQuestionsDialog dialog(nullptr);
    dialog.setController(&controller);
    EXPECT_EQ(networkShellRun(dialog), QDialog::Rejected);
    EXPECT_EQ(script.shown(), (QStringList{ "Additional Questions", "Possibilities Exhausted" }));
    EXPECT_EQ(text, "Unable to generate any additional questions.");
    EXPECT_EQ(details, "Sums of Integers -- Missing 5 of 5");
    EXPECT_TRUE(sheet.record->additionalQuestions.isEmpty());
    EXPECT_EQ(sheet.identities.size(), 3);
}

// A set of 3 wants 5 more, but only 5 - 3 = 2 exist, so every attempt ends short and brings up the
// failure dialog again.
TEST_F(AdditionalQuestionsTest, KeepTryingGoesOnAndOkPostsWhatWasMade)
{
    // Five questions exist; the worksheet has three of them.
    ExportedSet sheet(3, 5);
    MOrrelGenerateAdditionalQuestionsThreadController controller(sheet.identities, false, true, nullptr);
    controller.setStallLimit(20);
    ASSERT_TRUE(controller.addJob(sheet.record.get()));
    MScriptedInteraction script;
    QStringList texts;
    QString retryText;
    script.onDialog([](QDialog& dialog) { dialog.exec(); });
    script.onDialog([&](QDialog& dialog) {
        auto& failed = static_cast<MOrrelGenerateAdditionalFailedDlg&>(dialog);
        texts << failed.label()->text();
        retryText = failed.buttonBox()->button(QDialogButtonBox::Retry)->text();
        // Retry goes on with the same run: the two questions already made are kept and counted, so
        // the second dialog repeats "2 of 5" instead of starting from 0.
        failed.buttonBox()->button(QDialogButtonBox::Retry)->click();
    });
    script.onDialog([&](QDialog& dialog) {
        auto& failed = static_cast<MOrrelGenerateAdditionalFailedDlg&>(dialog);
        texts << failed.label()->text();
        failed.buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    MOrrelGenerateAdditionalQuestionsDialog dialog(nullptr);
    dialog.setController(&controller);
    // OK accepts the short result, so the progress dialog ends as it would after a full run.
    EXPECT_EQ(networkShellRun(dialog), QDialog::Accepted);
    EXPECT_EQ(retryText, "Keep trying...");
    EXPECT_EQ(texts, (QStringList{ "Only 2 of 5 additional questions could be generated.",
                                   "Only 2 of 5 additional questions could be generated." }));
    EXPECT_EQ(sheet.record->additionalQuestions.size(), 2);
    // The status names the question being worked on, the bar those completed, so 2 finished
    // questions show as #3 and as the value 2.
    EXPECT_EQ(dialog.status()->text(), "Generating additional question #3 of 5...");
    EXPECT_EQ(dialog.progressBar()->value(), 2);
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(AdditionalQuestionsTest, TheProgressNeverShowsANumberAboveTheTotal)
{
    MOrrelGenerateAdditionalQuestionsDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Additional Questions");
    // No total is known before the first progress report, so the text leaves it out.
    EXPECT_EQ(dialog.status()->text(), "Generating additional question #1...");
    EXPECT_FALSE(dialog.progressBar()->isTextVisible());
    // The number shown is completed + 1, but at most the total: 0 of 16 shows #1, 16 of 16 stays
    // at #16 instead of #17, and an empty run shows #0.
    const struct
    {
        int completed;
        int total;
        const char* text;
    } cases[] = { { 0, 16, "Generating additional question #1 of 16..." },
                  { 16, 16, "Generating additional question #16 of 16..." },
                  { 0, 0, "Generating additional question #0 of 0..." } };
    for (const auto& c : cases) {
        dialog.onProgress(c.completed, c.total);
        EXPECT_EQ(dialog.status()->text(), c.text);
        EXPECT_EQ(dialog.progressBar()->maximum(), c.total);
    }
    // Escape does nothing.
    dialog.reject();
    EXPECT_EQ(dialog.result(), 0);
}

}  // namespace morrelgenerateadditionalquestions_test
