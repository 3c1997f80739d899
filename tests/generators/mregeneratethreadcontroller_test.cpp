// The regeneration controller: the sets change only in commit, new
// questions replace the old ones, keep or reset the old spacing and types,
// a shortfall keeps what was made, and a set whose every new question was
// refused keeps its old questions.

#include "generatortesting.h"
#include "threadtesting.h"

#include "generators/mregeneratethreadcontroller.h"

#include <QSet>

namespace mregeneratethreadcontroller_test {

namespace {

// Collects the pointers, so comparing two lists tells whether the set holds the very same objects,
// not just equal questions.
QList<const MQuestion*> questionsOf(const MGenerator& set)
{
    QList<const MQuestion*> questions;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        questions << set.getQuestionAt(i);
    return questions;
}

} // namespace

TEST(RegenerateControllerTest, TheSetChangesOnlyInCommit)
{
    // Four old questions numbered from 7; the job asks for six, so a changed count also shows that
    // the commit happened.
    SetPtr<MFixtureSumGenerator> set = fixtureSet(4, MFixtureOptions(), 7);
    const QList<const MQuestion*> old = questionsOf(*set);
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 6));
    // The record is attached before the run starts, since it has to follow the run's progress.
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 6);
    EXPECT_EQ(questionsOf(*set), old) << "the workers never touch the set";
    // Before the commit there are no replaced questions to ask for, so the answer is null.
    EXPECT_EQ(controller.oldQuestionsOf(set.get()), nullptr);

    controller.commit();
    ASSERT_EQ(set->getQuestionCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // The old questions are still alive in the controller at this point, so a new one cannot
        // have been given an old address and the pointer comparison is sound.
        EXPECT_FALSE(old.contains(set->getQuestionAt(i)));
        EXPECT_EQ(set->getQuestionAt(i)->getNumber(), 7 + i) << "numbered from the set's start";
    }
    const CObList* kept = controller.oldQuestionsOf(set.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getCount(), 4) << "the old questions go with the controller";
    controller.commit();
    EXPECT_EQ(set->getQuestionCount(), 6) << "a second commit has nothing to hand over";
    flushDeferredDeletes();
}

TEST(RegenerateControllerTest, NewQuestionsKeepOrResetTheOldLayout)
{
    for (bool keep : { true, false }) {
        SetPtr<MFixtureSumGenerator> set = fixtureSet(3);
        // Spacings and types differ from question to question, so values applied to the wrong
        // index would show.
        const int spacing[] = { 100, 200, 300 };
        const int types[] = { kQuestionFreeResponse, kQuestionMultipleChoice, kQuestionFreeResponse };
        for (int i = 0; i < 3; ++i) {
            set->getQuestionAt(i)->setTrailingSpace(spacing[i]);
            set->getQuestionAt(i)->setQuestionType(types[i]);
        }
        // Set on the set before the run, and expected on all new questions whether or not the
        // layout is kept.
        set->setAnswersRevealed(true);
        MRegenerateThreadController controller(keep);
        EXPECT_EQ(controller.keepsLayout(), keep);
        ASSERT_TRUE(controller.addJob(set.get(), 5));
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record));
        controller.commit();
        ASSERT_EQ(set->getQuestionCount(), 5);
        for (int i = 0; i < 5; ++i) {
            const MQuestion* question = set->getQuestionAt(i);
            // Five new questions meet three old ones: with keep, indexes 0 to 2 take the old
            // layout, while 3 and 4 have no counterpart and keep the fixture's own values.
            const bool fromOld = keep && i < 3;
            EXPECT_EQ(question->getTrailingSpace(), fromOld ? spacing[i] : MFixtureSumGenerator::kTrailingSpace)
                << keep << " " << i;
            // The fixture makes multiple-choice questions.
            EXPECT_EQ(question->getQuestionType(), fromOld ? types[i] : kQuestionMultipleChoice) << keep << " " << i;
            EXPECT_TRUE(question->isAnswerRevealed());
        }
    }
    flushDeferredDeletes();
}

TEST(RegenerateControllerTest, AShortfallKeepsWhatWasMade)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(10);
    // Only four different questions can be made from here on. The ten already in the set were made
    // before the limit and are not affected.
    set->m_nDistinctLimit = 4;
    set->settingsToDialog();
    MRegenerateThreadController controller(true);
    // Lets the job give up after a short run of failures; six of the ten questions asked for can
    // never be found.
    controller.setStallLimit(20);
    ASSERT_TRUE(controller.addJob(set.get(), 10));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 4);
    controller.commit();
    EXPECT_EQ(set->getQuestionCount(), 4);
    QSet<int> values;
    for (int i = 0; i < 4; ++i)
        values.insert(set->getQuestionAt(i)->getSignature()[1]);
    // A QSet drops repeats, so a size of 4 means that the four values all differ.
    EXPECT_EQ(values.size(), 4);
    ASSERT_NE(controller.oldQuestionsOf(set.get()), nullptr);
    // All ten old questions are replaced, even though only four new ones came.
    EXPECT_EQ(controller.oldQuestionsOf(set.get())->getCount(), 10);
    flushDeferredDeletes();
}

TEST(RegenerateControllerTest, ASetWhoseEveryNewQuestionIsRefusedKeepsItsQuestions)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(3);
    const QList<const MQuestion*> old = questionsOf(*set);
    // Every question the copies make rejects itself.
    set->m_nInvalidFirst = 1000000;
    // Passes the changed field on before the job is added, as the job works with copies of the
    // set.
    set->settingsToDialog();
    MRegenerateThreadController controller(true);
    controller.setStallLimit(20);
    ASSERT_TRUE(controller.addJob(set.get(), 4));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 0);
    // The total stays at the number asked for, although nothing was completed.
    EXPECT_EQ(record.total, 4);
    // Shows that questions were made and turned down, and that the job did not end without trying.
    EXPECT_GT(controller.jobStates().value(0).rejected, 0);
    controller.commit();
    // With no new questions the commit leaves the set alone: same objects, same order, and nothing
    // held as old.
    EXPECT_EQ(questionsOf(*set), old);
    EXPECT_EQ(controller.oldQuestionsOf(set.get()), nullptr);
    flushDeferredDeletes();
}

TEST(RegenerateControllerTest, TwoJobsForOneSetShareItsNewQuestions)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(2);
    MRegenerateThreadController controller(false);
    ASSERT_TRUE(controller.addJob(set.get(), 3));
    ASSERT_TRUE(controller.addJob(set.get(), 4));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 7);
    controller.commit();
    // 3 + 4 = 7: the second job's questions are added to the first job's and do not replace them.
    EXPECT_EQ(set->getQuestionCount(), 7);
    // Only the two questions from before the run count as old, none of the first job's three.
    EXPECT_EQ(controller.oldQuestionsOf(set.get())->getCount(), 2);
    flushDeferredDeletes();
}

}  // namespace mregeneratethreadcontroller_test
