// The restartable generator bases: rebuilding flagged attempts, the
// question's shared settings, the sources of wrong choices and their limits,
// the deferred candidates, the bounded rebuilds, the question type, and the
// topic-typed dialog of the modern base and its data exchange.

#include "generatortesting.h"
#include "restarttopic.h"
#include "threadtesting.h"

#include "generators/mregeneratethreadcontroller.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>

#include <functional>

namespace mrestartgenerator_test {

namespace {

// The set hands its dialog to the event loop instead of deleting it on the spot, so the flush has
// to follow; without it the dialog would outlive the RestartPtr.
struct RestartDeleter
{
    void operator()(MTestRestartGenerator* set) const
    {
        delete set;
        flushDeferredDeletes();
    }
};
using RestartPtr = std::unique_ptr<MTestRestartGenerator, RestartDeleter>;

RestartPtr newRestartSet()
{
    registerRestartTopic();
    return RestartPtr(new MTestRestartGenerator);
}

// The caller owns what makeQuestion returns. The cast is unchecked and lets null through, so tests
// assert on the pointer before using it.
std::unique_ptr<MExpQuestion> make(MTestRestartGenerator& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// Reads positions 0 to count - 1 without asking how many choices the question counts or shows, so
// passing 5 also brings up positions that are not on show.
QStringList choiceTexts(const MExpQuestion& question, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << question.choiceAt(i).toSourceText().toQString();
    return texts;
}

} // namespace

TEST(RestartGeneratorTest, AQuestionCarriesTheSetsSettings)
{
    MPreferencesGuard preferences;
    RestartPtr set = newRestartSet();
    set->setTrailingSpace(999);
    set->setAnswersRevealed(true);
    const QByteArray before = set->settingsBytes();
    for (int format : { 1, 0 }) {
        // Only the dialog's field changes here. The question has to follow it while the set's
        // stored settings stay as they were before the loop.
        set->options()->m_nQuestionFormat = format;
        std::unique_ptr<MExpQuestion> question = make(*set);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getQuestionType(), format ? kQuestionMultipleChoice : kQuestionFreeResponse);
        const MQuestionSignature signature = question->getSignature();
        EXPECT_EQ(signature[0], MTestRestartGenerator::kTopicCode);
        EXPECT_GT(signature[1], 0);
        // The topic code takes slot 0, so the build's signatureValues[0] and [1] come out in slots
        // 1 and 2; the topic sets no third value.
        EXPECT_EQ(signature[3], 0);
        EXPECT_TRUE(question->isAnswerRevealed());
        EXPECT_EQ(question->getTrailingSpace(), 999);
        EXPECT_FALSE(question->isRejected());
        // The answer is worked out again from the signature: a = 12 and b = 30 must give the
        // correct choice 42.
        const int sum = signature[1] + signature[2];
        EXPECT_EQ(question->choiceAt(question->getCorrectIndex()).toSourceText().toQString(), QString::number(sum));
    }
    EXPECT_EQ(set->textCalls.load(), 2);
    EXPECT_EQ(set->settingsBytes(), before) << "making a question writes nothing on the set";
}

TEST(RestartGeneratorTest, ChoicesMadeAndShown)
{
    MPreferencesGuard preferences;
    struct Case
    {
        int preference;
        int choiceCount;
        int made;
        int shown;
    };
    // The set decides how many are made, and the smaller of preference and set how many are shown:
    // 4 and 5 give 5 made and 4 shown, 5 and 3 give 3 of each.
    for (const Case& c : { Case{ 4, 5, 5, 4 }, Case{ 5, 3, 3, 3 }, Case{ 3, 5, 5, 3 }, Case{ 5, 2, 2, 2 } }) {
        preferences->numChoices = c.preference;
        RestartPtr set = newRestartSet();
        // The topic's own candidates are answer + 1 + call, all different and never the answer, so
        // none is turned down and the calls come to exactly choiceCount - 1.
        set->baseWrongChoice = false;
        set->setChoiceCount(c.choiceCount);
        std::unique_ptr<MExpQuestion> question = make(*set);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getNumChoices(), c.made) << c.preference << " " << c.choiceCount;
        EXPECT_EQ(question->getNumChoicesShown(), c.shown) << c.preference << " " << c.choiceCount;
        EXPECT_LT(question->getCorrectIndex(), c.shown);
        EXPECT_EQ(set->wrongChoices.load(), c.choiceCount - 1);
    }
}

TEST(RestartGeneratorTest, TheBaseWrongChoicesAreOtherIntegersFromOneToTen)
{
    MPreferencesGuard preferences;
    preferences->numChoices = 5;
    RestartPtr set = newRestartSet();
    // Lies inside the base's range, so a candidate can hit the answer and the check for five
    // different values covers that clash too.
    set->fixedAnswer = 5;
    threadSrand(3);
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = make(*set);
        ASSERT_NE(question, nullptr);
        const QStringList texts = choiceTexts(*question, 5);
        // value() gives an empty string for an index outside the list, so a bad correct index
        // fails the comparison instead of stopping inside Qt.
        EXPECT_EQ(texts.value(question->getCorrectIndex()), "5");
        QSet<int> values;
        for (const QString& text : texts) {
            bool ok = false;
            const int value = text.toInt(&ok);
            ASSERT_TRUE(ok) << text.toStdString();
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 10);
            values.insert(value);
        }
        EXPECT_EQ(values.size(), 5) << texts.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(RestartGeneratorTest, WithoutWrongChoicesOnlyTheAnswerIsMade)
{
    RestartPtr set = newRestartSet();
    set->fixedAnswer = 7;
    set->deferredValues = { 11, 12 };
    set->setWrongChoiceSource(MRestartGenerator::kNoWrongChoices);
    std::unique_ptr<MExpQuestion> question = make(*set);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set->wrongChoices.load(), 0);
    EXPECT_EQ(question->getQuestionType(), kQuestionMultipleChoice);
    const QStringList texts = choiceTexts(*question, 5);
    EXPECT_EQ(texts.value(question->getCorrectIndex()), "7");
    EXPECT_EQ(texts.count("7"), 1);
    EXPECT_FALSE(texts.contains("11")) << "not even the deferred candidates";
}

TEST(RestartGeneratorTest, DeferredCandidatesFillUpToTheFifthChoice)
{
    RestartPtr set = newRestartSet();
    set->fixedAnswer = 5;
    // The answer takes one of five positions, so the first four candidates are placed and 15 is
    // left over, although the question counts only 3 choices.
    set->deferredValues = { 11, 12, 13, 14, 15 };
    set->setChoiceCount(3);
    std::unique_ptr<MExpQuestion> question = make(*set);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set->wrongChoices.load(), 0) << "the candidates were enough";
    EXPECT_EQ(set->deferredChoiceCount(), 0) << "the set keeps none of the question's candidates";
    EXPECT_EQ(question->getNumChoices(), 3);
    // Five positions were filled; the shuffle moves only the shown ones.
    QStringList texts = choiceTexts(*question, 5);
    // The shuffle makes the order random, hence the sort; it compares text, which puts "5" after
    // "14".
    texts.sort();
    EXPECT_EQ(texts, QStringList({ "11", "12", "13", "14", "5" }));
}

TEST(RestartGeneratorTest, DeferredModes)
{
    struct Case
    {
        int mode;
        int chance;
        int start;
        int filled;
        bool inOrder;
    };
    // Filling stops after position 4, so a start of 1 leaves room for four candidates, 3 for two
    // and 5 for none. Modes 3 and 4 depend on the chance, where 0 places nothing and 100 places
    // all that fit; the other modes place candidates even with a chance of 0. Modes 2 and 4
    // promise no order.
    const Case cases[] = {
        { 0, 0, 1, 4, true },    { 1, 0, 1, 4, true },   { 2, 0, 1, 4, false }, { 3, 0, 1, 0, true },
        { 3, 100, 1, 4, true },  { 4, 0, 1, 0, false },  { 4, 100, 1, 4, false }, { 1, 0, 3, 2, true },
        { 1, 0, 5, 0, true },
    };
    threadSrand(11);
    for (const Case& c : cases) {
        RestartPtr set = newRestartSet();
        for (int value : { 21, 22, 23, 24, 25 })
            set->addDeferredChoice(MMathObject(MExpression(value)));
        // A candidate equal to an earlier choice is passed over.
        set->addDeferredChoice(MMathObject(MExpression(21)));
        MExpQuestion question;
        question.setChoiceObject(0, MMathObject(MExpression(1)), true);
        int index = c.start;
        // index is passed by reference and moves on by one for each candidate placed, so it ends
        // at the next free position: start 3 with two placed gives 5.
        set->fillChoicesFromDeferred(index, &question, c.mode, c.chance);
        EXPECT_EQ(index, c.start + c.filled) << "mode " << c.mode << " chance " << c.chance;
        QStringList placed = choiceTexts(question, 5).mid(c.start, c.filled);
        if (c.inOrder) {
            QStringList expected;
            for (int i = 0; i < c.filled; ++i)
                expected << QString::number(21 + i);
            EXPECT_EQ(placed, expected) << "mode " << c.mode;
        } else {
            EXPECT_EQ(QSet<QString>(placed.begin(), placed.end()).size(), c.filled) << "mode " << c.mode;
        }
        // Filling reads the candidates without using them up: all six are still held, the repeated
        // 21 included, until clearDeferredChoices.
        EXPECT_EQ(set->deferredChoiceCount(), 6);
        set->clearDeferredChoices();
        EXPECT_EQ(set->deferredChoiceCount(), 0);
    }
}

TEST(RestartGeneratorTest, FlaggedOrInvalidAttemptsAreRebuilt)
{
    struct Case
    {
        int rejectFirst;
        int invalidFirst;
        int builds;
    };
    // Attempts are numbered from 0. In the last case attempts 0 and 1 are flagged (below 2), 2 and
    // 3 carry the invalid expression (below 4), and attempt 4 succeeds, which makes 5 builds.
    for (const Case& c : { Case{ 0, 0, 1 }, Case{ 3, 0, 4 }, Case{ 0, 2, 3 }, Case{ 2, 4, 5 } }) {
        RestartPtr set = newRestartSet();
        set->setWrongChoiceSource(MRestartGenerator::kNoWrongChoices);
        set->rejectFirst = c.rejectFirst;
        set->invalidFirst = c.invalidFirst;
        std::unique_ptr<MExpQuestion> question = make(*set);
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->isRejected());
        EXPECT_EQ(set->builds.load(), c.builds) << c.rejectFirst << " " << c.invalidFirst;

        // The same attempts, step by step on one build.
        RestartPtr stepwise = newRestartSet();
        stepwise->rejectFirst = c.rejectFirst;
        stepwise->invalidFirst = c.invalidFirst;
        MRestartBuild build;
        ASSERT_TRUE(stepwise->buildQuestion(build, false));
        EXPECT_EQ(build.attemptsUsed(), c.builds) << c.rejectFirst << " " << c.invalidFirst;
        EXPECT_NE(build.question(), nullptr);
        // The topic only ever raises this flag, so finding it lowered after a flagged attempt
        // shows that it is reset before the next one.
        EXPECT_FALSE(build.rejected);
    }
}

TEST(RestartGeneratorTest, AWrongChoiceThatCannotBeFoundDiscardsTheQuestion)
{
    MPreferencesGuard preferences;
    struct Case
    {
        int wrongRejectFirst;
        int wrongAnswerFirst;
        int builds;
        int wrongChoices;
    };
    // 199 repeats of the answer still leave the 200th try; with 200 the
    // 201st candidate is made and the question given up before trying it.
    const Case cases[] = {
        { 1, 0, 2, 5 },
        { 0, 199, 1, 203 },
        { 0, 200, 2, 205 },
    };
    for (const Case& c : cases) {
        RestartPtr set = newRestartSet();
        set->fixedAnswer = 5;
        // Once the scripted repeats are over, each candidate is answer + 1 + call and so new;
        // random ones could repeat and blur the counts.
        set->baseWrongChoice = false;
        set->wrongRejectFirst = c.wrongRejectFirst;
        set->wrongAnswerFirst = c.wrongAnswerFirst;
        std::unique_ptr<MExpQuestion> question = make(*set);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->builds.load(), c.builds) << c.wrongRejectFirst << " " << c.wrongAnswerFirst;
        EXPECT_EQ(set->wrongChoices.load(), c.wrongChoices) << c.wrongRejectFirst << " " << c.wrongAnswerFirst;
        EXPECT_EQ(choiceTexts(*question, 5).count("5"), 1);
    }
}

TEST(RestartGeneratorTest, WrongChoicesFromOtherQuestionsAnswers)
{
    RestartPtr set = newRestartSet();
    // Build n, counted from 0, has a = n + 1 and b = 0, so each choice text tells which build it
    // came from.
    set->countedAnswers = true;
    set->setWrongChoiceSource(MRestartGenerator::kWrongFromOtherAnswers);
    std::unique_ptr<MExpQuestion> question = make(*set);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set->wrongChoices.load(), 0);
    EXPECT_EQ(set->buildsForAnother.load(), 4);
    EXPECT_EQ(set->builds.load(), 5);
    // The question is the first build's: its body, signature and answer 1;
    // the wrong choices are the answers 2 to 5 of the other builds.
    EXPECT_EQ(question->getSignature()[1], 1);
    EXPECT_EQ(question->getQuestionText(), "What is 1 + 0");
    QStringList texts = choiceTexts(*question, 5);
    EXPECT_EQ(texts.value(question->getCorrectIndex()), "1");
    texts.sort();
    EXPECT_EQ(texts, QStringList({ "1", "2", "3", "4", "5" }));
}

TEST(RestartGeneratorTest, RebuildsAreBounded)
{
    RestartPtr set = newRestartSet();
    set->rejectAlways = true;
    EXPECT_EQ(set->makeQuestion(), nullptr);
    EXPECT_EQ(set->builds.load(), MRestartGenerator::kMaxBuildAttempts);
    // Step by step, the spent budget leaves the build without a question.
    MRestartBuild build;
    // The budget belongs to the build and not to the set: the set's counter already stands at the
    // limit, yet a fresh MRestartBuild gets the full number again.
    EXPECT_FALSE(set->buildQuestion(build, false));
    EXPECT_EQ(build.attemptsUsed(), MRestartGenerator::kMaxBuildAttempts);
    EXPECT_EQ(build.question(), nullptr);

    // Rebuilding for wrong answers shares the budget.
    RestartPtr other = newRestartSet();
    // One attempt goes to the flagged first build and one to the question itself; the rest are
    // spent on other answers. A separate budget for those would push the total past
    // kMaxBuildAttempts.
    other->rejectFirst = 1;
    other->setWrongChoiceSource(MRestartGenerator::kWrongFromOtherAnswers);
    other->setChoiceCount(5);
    other->fixedAnswer = 5;
    // Every other answer equals the question's own, so no wrong choice is
    // ever found; the budget ends the question.
    EXPECT_EQ(other->makeQuestion(), nullptr);
    EXPECT_EQ(other->builds.load(), MRestartGenerator::kMaxBuildAttempts);
}

TEST(RestartGeneratorTest, ATopicThatNeverMakesAQuestionIsWrittenOff)
{
    // Each hand-out ends after the bounded rebuilds with no question, which
    // counts as a refusal, so the stall limit ends the run.
    RestartPtr set = newRestartSet();
    set->setWrongChoiceSource(MRestartGenerator::kNoWrongChoices);
    ASSERT_TRUE(set->acceptQuestion(set->makeQuestion()));
    const MQuestion* only = set->getQuestionAt(0);
    // Raised only after the first question is in the set, since from here on makeQuestion gives
    // null and there would be nothing to keep.
    set->rejectAlways = true;
    MPoolLimitGuard pool(2);
    MRegenerateThreadController controller(true);
    controller.setStallLimit(1);
    ASSERT_TRUE(controller.addJob(set.get(), 3));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 0);
    EXPECT_EQ(record.total, 3);
    EXPECT_EQ(controller.jobStates().value(0).rejected, 2) << "one refusal per worker";
    controller.commit();
    ASSERT_EQ(set->getQuestionCount(), 1);
    EXPECT_EQ(set->getQuestionAt(0), only);
}

TEST(RestartGeneratorTest, SettingTheQuestionType)
{
    RestartPtr set = newRestartSet();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    ASSERT_TRUE(set->isMultipleChoice());
    set->setQuestionType(kQuestionFreeResponse);
    EXPECT_FALSE(set->isMultipleChoice());
    EXPECT_EQ(set->getQuestionType(), kQuestionFreeResponse);
    EXPECT_EQ(set->options()->m_nQuestionFormat, 0) << "the dialog shows the new format";
    // Codes that stand for no single format must change nothing, so the set stays at free
    // response. The casts give the braced list one element type, which the range-for needs.
    for (int code : { int(kQuestionNoType), int(kQuestionMixed), 0 }) {
        set->setQuestionType(code);
        EXPECT_FALSE(set->isMultipleChoice());
        EXPECT_EQ(set->getQuestionType(), kQuestionFreeResponse);
    }
    set->setQuestionType(kQuestionMultipleChoice);
    EXPECT_TRUE(set->isMultipleChoice());
    EXPECT_EQ(set->options()->m_nQuestionFormat, 1);
    EXPECT_EQ(set->getQuestionType(), kQuestionMultipleChoice);
}

TEST(RestartGeneratorTest, TheModernBaseOwnsItsTypedDialog)
{
    // A QPointer turns null when its object is destroyed, so it can still be asked after the inner
    // scope has deleted the set and RestartDeleter has flushed the event loop.
    QPointer<MTestRestartOptions> dialog;
    {
        RestartPtr set = newRestartSet();
        dialog = set->options();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(set->getOptionsDialog(), dialog.data());
        EXPECT_EQ(dialog->m_pGenerator, set.get());
        QRadioButton* button = dialog->freeResponseButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), "freeResponse");
        EXPECT_EQ(dialog->freeResponseButton(), button);
    }
    EXPECT_TRUE(dialog.isNull()) << "handed to the event loop and deleted there";

    MTestRestartOptions bare(nullptr, false);
    EXPECT_EQ(bare.freeResponseButton(), nullptr);
}

TEST(RestartGeneratorTest, ADialogTakenDownFirstLeavesTheSetSound)
{
    // The dialogs are children of the main window, which may destroy them
    // before the sets go: the sets' pointers then read null.
    struct Case
    {
        const char* name;
        std::function<MGenerator*()> make;
    };
    const Case cases[] = {
        { "modern base", [] { return static_cast<MGenerator*>(newRestartSet().release()); } },
        { "fixture topic", [] { return static_cast<MGenerator*>(newFixtureSet()); } },
    };
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator, SetDeleter> set(c.make());
        ASSERT_NE(set->getOptionsDialog(), nullptr) << c.name;
        delete set->getOptionsDialog();
        EXPECT_EQ(set->getOptionsDialog(), nullptr) << c.name;
        EXPECT_EQ(set->edit(1, 0, -1, QStringLiteral("Add && Continue")), 0) << c.name << ": nothing to show";
        // Destroying the set now must not delete the dialog a second time.
        set.reset();
    }
}

TEST(RestartGeneratorTest, TheOptionsExchangeQuantityAndFormat)
{
    MTestRestartOptions dialog(nullptr);
    // The fixture form has no quantity field, so the test adds one. The exchange finds it as a
    // child with this object name, and the dialog deletes it with its other children.
    auto* quantity = new QLineEdit(&dialog);
    quantity->setObjectName(QStringLiteral("quantity"));
    auto* multiple = dialog.findChild<QRadioButton*>(QStringLiteral("multipleChoice"));
    ASSERT_NE(multiple, nullptr);

    dialog.m_nNumQuestions = 12;
    dialog.m_nQuestionFormat = 1;
    dialog.updateData(false);
    EXPECT_EQ(quantity->text(), "12");
    EXPECT_TRUE(multiple->isChecked());
    EXPECT_FALSE(dialog.freeResponseButton()->isChecked());

    quantity->setText(QStringLiteral("7"));
    // Radio buttons under one parent exclude each other, so this also unchecks the multiple-choice
    // button.
    dialog.freeResponseButton()->setChecked(true);
    dialog.updateData(true);
    EXPECT_EQ(dialog.m_nNumQuestions, 7);
    EXPECT_EQ(dialog.m_nQuestionFormat, 0);

    // A form without the controls keeps its fields both ways.
    MTestRestartOptions bare(nullptr, false);
    bare.m_nNumQuestions = 5;
    bare.m_nQuestionFormat = 1;
    bare.updateData(true);
    bare.updateData(false);
    EXPECT_EQ(bare.m_nNumQuestions, 5);
    EXPECT_EQ(bare.m_nQuestionFormat, 1);
}

// The options record closes the set's stored form: its version (3, as the
// topic has always written it), then the question type as an int and
// rejectAlways as a bool. A record cut inside its last option, or of a
// later version, leaves the options of the set it is read into as they were.
TEST(RestartGeneratorTest, TheOptionsRecordClosesTheStoredFormAndADamagedOneChangesNothing)
{
    RestartPtr set = newRestartSet();
    // Both options differ from those of the sets read into below, where multiple choice is on and
    // rejectAlways is off, so a value taken over from a damaged record would show.
    set->setQuestionType(kQuestionFreeResponse);
    set->rejectAlways = true;
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    const QByteArray record = storeWith([](CArchive& ar) {
        ar.writeInt32(3);
        ar.writeInt32(0);
        ar.writeBool(true);
    });
    ASSERT_TRUE(bytes.endsWith(record)) << hexBytes(bytes).constData();

    QByteArray later = bytes;
    // The record begins record.size() bytes before the end with its four-byte version. Only these
    // bytes change, from 3 to 4, so the length and the options stay intact and the version alone
    // causes the refusal.
    later.replace(bytes.size() - record.size(), 4, storeWith([](CArchive& ar) { ar.writeInt32(4); }));
    // With one byte cut off, the version and the question type can still be read before the end is
    // met, which shows that the type is not applied on its own.
    for (const QByteArray& damaged : { bytes.left(bytes.size() - 1), later }) {
        RestartPtr into = newRestartSet();
        into->setQuestionType(kQuestionMultipleChoice);
        EXPECT_ANY_THROW(loadWith(damaged, [&](CArchive& ar) { into->Serialize(ar); }));
        EXPECT_TRUE(into->isMultipleChoice());
        EXPECT_FALSE(into->rejectAlways);
    }
}

}  // namespace mrestartgenerator_test
