// Making questions for a set: the validity loop, acceptance, regeneration,
// the options dialog run, worker copies, the fingerprint, the settings bytes
// and the export record.

#include "generatortesting.h"

#include "threadtesting.h"

#include "generators/mgeneratorshell.h"
#include "generators/mregeneratethreadcontroller.h"
#include "generators/morrelquestionsetrecord.h"
#include "foundation/carchive.h"
#include "math/msimplifywork.h"
#include "support/archivetesting.h"
#include "support/scriptedinteraction.h"
#include "ui/mgenerateprogress.h"
#include "ui/staticsetup.h"
#include "util/mrandom.h"

#include <QSet>

#include <functional>

namespace mgenerator_generation_test {

namespace {

// Every registered class of the class table that is a question set, and the fixture.
QList<MGenerator*> oneSetOfEveryGeneratorClass()
{
    // The sets are new heap objects that the caller deletes. Rows without a class record, and
    // classes that create nothing, give a null object; the cast then fails and deleting null does
    // nothing. Objects of other classes are deleted at once.
    QList<MGenerator*> sets;
    for (int i = 0; i < classTableSize(); ++i) {
        const MClassTableRow& row = classTableRow(i);
        CRuntimeClass* record = row.record ? row.record() : nullptr;
        CObject* object = record ? record->CreateObject() : nullptr;
        if (auto* set = dynamic_cast<MGenerator*>(object))
            sets << set;
        else
            delete object;
    }
    sets << newFixtureSet();
    return sets;
}

// The set's own directions and title, which only the set and its question
// maker write; the members are reached through a class derived from the set.
struct SetTexts : MGenerator
{
    // directions is declared in MGenerator, so &SetTexts::directions has the type CString
    // MGenerator::* and works on any set. Naming it through the derived class is what gives
    // access; no SetTexts object is needed.
    static CString MGenerator::*directionsField() { return &SetTexts::directions; }
    static CString MGenerator::*titleField() { return &SetTexts::description; }
};

} // namespace

TEST(GenerationTest, AQuestionIsRemadeAtMostFiveTimes)
{
    struct Case
    {
        int invalidFirst;
        int made;
        bool rejected;
    };
    // One first try and at most five more. With 5 invalid questions the sixth is good; with 6 or
    // 40 the loop stops after the sixth and hands back that question, still rejected, rather than
    // null.
    for (const Case& c : { Case{ 0, 1, false }, Case{ 5, 6, false }, Case{ 6, 6, true }, Case{ 40, 6, true } }) {
        MFixtureOptions options;
        options.invalidFirst = c.invalidFirst;
        SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
        std::unique_ptr<MQuestion> question(set->makeValidQuestion());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->madeCount(), c.made) << c.invalidFirst;
        EXPECT_EQ(question->isRejected(), c.rejected) << c.invalidFirst;
        // The question maker writes its title in lower case; it is normalised.
        EXPECT_EQ(set->getDescription(), "Sums of Integers");
        // An invalid question is never accepted.
        if (c.rejected) {
            // A refused question stays with the caller, so the unique_ptr goes on owning it and
            // deletes it.
            EXPECT_FALSE(set->acceptQuestion(question.get()));
        }
    }
}

namespace {

// The fixture topic whose first questions run a simplification out of work,
// as a topic whose random expression happens to blow up would.
class OutOfWorkSums : public MFixtureSumGenerator
{
public:
    explicit OutOfWorkSums(int outOfWorkFirst)
        : m_outOfWorkFirst(outOfWorkFirst)
    {
    }
    MQuestion* makeQuestion() override
    {
        // The counter is compared before it is raised, so calls 0 to m_outOfWorkFirst - 1 run out
        // of work. The base still makes its ordinary question afterwards, so what makes the
        // attempt invalid is the exhausted simplification and not the question.
        if (m_calls++ < m_outOfWorkFirst) {
            // Multiplied out, these are hundreds of thousands of products.
            MExpression blowUp("(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)"
                               "(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)"
                               "(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)"
                               "(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)(y e^(x^2)+e^(x^2)+x)");
            EXPECT_EQ(blowUp.simplify(600), kSimplifyOutOfWork);
        }
        return MFixtureSumGenerator::makeQuestion();
    }

private:
    int m_outOfWorkFirst;
    int m_calls = 0;
};

// A small share of the work budget, so that running out of work is quick.
struct SmallWorkBudget
{
    // The budget is set through a static call and outlives the test that changes it. The
    // destructor sets it to 100 even when an assertion leaves the test early, but does not
    // remember an earlier value, so these objects should not be nested.
    SmallWorkBudget() { MSimplifyWork::setBudgetPercent(1); }
    ~SmallWorkBudget() { MSimplifyWork::setBudgetPercent(100); }
};

} // namespace

TEST(GenerationTest, AQuestionWhoseSimplificationRanOutOfWorkIsInvalid)
{
    const SmallWorkBudget budget;
    struct Case
    {
        int outOfWorkFirst;
        int made;
        bool none;
    };
    // Tries are counted as for rejected questions: 1 failure means 2 made, 5 mean 6. When all six
    // run out, the result is null, unlike a question that rejected itself, which is still handed
    // back.
    for (const Case& c : { Case{ 1, 2, false }, Case{ 5, 6, false }, Case{ 6, 6, true } }) {
        SetPtr<OutOfWorkSums> set(new OutOfWorkSums(c.outOfWorkFirst));
        std::unique_ptr<MQuestion> question(set->makeValidQuestion());
        EXPECT_EQ(set->madeCount(), c.made) << c.outOfWorkFirst;
        EXPECT_EQ(question == nullptr, c.none) << c.outOfWorkFirst;
        if (question) {
            EXPECT_FALSE(question->isRejected());
        }
    }
    // Nothing to accept when every try ran out of work.
    SetPtr<OutOfWorkSums> hopeless(new OutOfWorkSums(6));
    EXPECT_FALSE(hopeless->acceptQuestion(hopeless->makeValidQuestion()));
    EXPECT_EQ(hopeless->getQuestionCount(), 0);
}

TEST(GenerationTest, NoneOfThesePreference)
{
    MPreferencesGuard preferences;
    struct Case
    {
        int mode;
        int minimum;
        int maximum;
    };
    threadSrand(5);
    // Mode 0 places the choice in none of 100 questions, mode 2 in all of them, and mode 1 in
    // some; the wide bounds of 20 and 80 ask only for a mixture. The fixed seed above keeps the
    // draw repeatable.
    for (const Case& c : { Case{ 0, 0, 0 }, Case{ 2, 100, 100 }, Case{ 1, 20, 80 } }) {
        preferences->noneOfThese = c.mode;
        SetPtr<MFixtureSumGenerator> set(newFixtureSet());
        int placed = 0;
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<MQuestion> question(set->makeValidQuestion());
            placed += question->getChoiceIsNoneOfThese() >= 0 ? 1 : 0;
        }
        EXPECT_GE(placed, c.minimum) << c.mode;
        EXPECT_LE(placed, c.maximum) << c.mode;
    }
}

TEST(GenerationTest, AcceptanceRefusesDuplicatesAndNumbersCountedQuestions)
{
    MFixtureOptions options;
    options.distinctLimit = 3;
    SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
    set->setStartNumber(8);
    EXPECT_EQ(fillFixtureSet(*set, 10), 3) << "only three distinct questions exist";
    EXPECT_EQ(set->getQuestionAt(0)->getNumber(), 8);
    EXPECT_EQ(set->getQuestionAt(2)->getNumber(), 10);

    // All three possible questions are held by now, so whatever is made repeats one. It stays
    // owned here because the set refuses it.
    std::unique_ptr<MQuestion> again(set->makeValidQuestion());
    EXPECT_TRUE(set->containsDuplicate(again.get()));
    EXPECT_FALSE(set->acceptQuestion(again.get()));
    EXPECT_FALSE(set->acceptQuestion(set->getQuestionAt(0))) << "already in the set";
    EXPECT_FALSE(set->acceptQuestion(nullptr));

    // The pointer is bare because the set owns the question once it is accepted. An uncounted
    // question joins the list but takes no number, which shows as 0.
    auto* uncounted = new MExpQuestion;
    uncounted->setSignature(1, 2, 3, 4, 5, 6, 7);
    uncounted->setCounted(false);
    ASSERT_TRUE(set->acceptQuestion(uncounted));
    EXPECT_EQ(uncounted->getNumber(), 0);
}

namespace {

// The truth by a walk over the list, which the set's own answers must match.
bool listHoldsSignature(const MGenerator& set, const MQuestionSignature& signature)
{
    // Compares the held signatures directly and keeps nothing between calls, so it cannot go out
    // of step with the list.
    for (int i = 0; i < set.getQuestionCount(); ++i) {
        if (set.getQuestionAt(i)->getSignature() == signature)
            return true;
    }
    return false;
}

int countedByWalk(const MGenerator& set)
{
    int counted = 0;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        counted += set.getQuestionAt(i)->isCounted() ? 1 : 0;
    return counted;
}

// The caller owns the result until a set takes it. The code alone tells these signatures apart, as
// the other six numbers are fixed.
MExpQuestion* questionWithSignature(qint32 code, bool counted = true)
{
    auto* question = new MExpQuestion;
    question->setSignature(code, 1, 2, 3, 4, 5, 6);
    question->setCounted(counted);
    return question;
}

} // namespace

TEST(GenerationTest, DuplicateChecksAndNumberingFollowEveryChangeOfTheList)
{
    threadSrand(23);
    SetPtr<MFixtureSumGenerator> set = fixtureSet(6, MFixtureOptions(), 4);
    // Every signature the set ever held, and some it never did.
    QList<MQuestionSignature> seen;
    // Appends without looking for repeats; a signature probed twice costs time and changes no
    // result. Signatures that have left the set stay in seen, so each step also checks that they
    // are no longer reported as held.
    const auto remember = [&]() {
        for (int i = 0; i < set->getQuestionCount(); ++i)
            seen << set->getQuestionAt(i)->getSignature();
    };
    remember();
    // Later steps put these codes into held questions, so they are probed both before and after
    // the set holds them.
    for (qint32 code : { 7001, 7002, 7003 })
        seen << MQuestionSignature{ code, 1, 2, 3, 4, 5, 6 };
    SetPtr<MFixtureSumGenerator> other = fixtureSet(3, MFixtureOptions(), 1);

    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on the same set and each starts from what the last one left. Two
    // removals from six leave at least four questions, so the indices 0 to 2 used by the steps
    // that follow exist.
    const QList<Step> steps = {
        { "removed", [&] { set->removeQuestion(set->getQuestionAt(2)); } },
        { "last removed", [&] { set->removeLastQuestion(); } },
        { "replaced", [&] { set->replaceQuestion(set->getQuestionAt(0), questionWithSignature(7001)); } },
        { "regenerated", [&] { set->regenerateQuestion(set->getQuestionAt(1)); } },
        { "a held signature changed", [&] { set->getQuestionAt(0)->setSignature(7002, 1, 2, 3, 4, 5, 6); } },
        { "a held question uncounted", [&] { set->getQuestionAt(1)->setCounted(false); } },
        { "a held question assigned over",
          [&] {
              // The held object stays in place and takes over another's signature, with no call
              // that passes the new signature to the set.
              std::unique_ptr<MExpQuestion> source(questionWithSignature(7003, false));
              *questionAt(*set, 2) = *source;
          } },
        { "moved out, changed outside, taken back",
          [&] {
              // The changes are made while the questions are outside the set, so what it kept
              // about them is out of date when they return. All are marked counted again, which
              // also undoes the earlier uncounting.
              CObList aside;
              set->moveQuestionsTo(aside);
              // Not held while aside: the set learns of it on taking them back.
              static_cast<MQuestion*>(aside.getAt(aside.getHeadPosition()))->setSignature(7001, 1, 2, 3, 4, 5, 6);
              for (POSITION pos = aside.getHeadPosition(); pos;)
                  static_cast<MQuestion*>(aside.getNext(pos))->setCounted(true);
              set->takeQuestionsFrom(aside);
          } },
        { "scrambled", [&] { set->scrambleQuestions(); } },
        { "reloaded",
          [&] {
              // The bytes are taken before the questions are deleted, then loaded into the same
              // object, so the set must replace what it kept about the old list.
              const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
              set->deleteAllQuestions();
              loadWith(bytes, [&](CArchive& ar) { set->Serialize(ar); });
          } },
        { "copied from another set", [&] { set->copyFrom(*other); } },
        { "emptied", [&] { set->deleteAllQuestions(); } },
    };
    for (const Step& step : steps) {
        // The set is asked before each change, so that what it keeps is in use.
        EXPECT_EQ(set->countCountedQuestions(), countedByWalk(*set)) << "before: " << step.name;
        step.change();
        remember();
        for (const MQuestionSignature& signature : seen) {
            // The probe is a separate object with nothing but the signature set, so the answer
            // cannot come from finding the same pointer in the list.
            MExpQuestion probe;
            probe.setSignature(signature);
            EXPECT_EQ(set->containsDuplicate(&probe), listHoldsSignature(*set, signature)) << step.name;
        }
        EXPECT_EQ(set->countCountedQuestions(), countedByWalk(*set)) << step.name;
        for (int i = 0; i < set->getQuestionCount(); ++i)
            EXPECT_FALSE(set->acceptQuestion(set->getQuestionAt(i))) << step.name << ": a question it holds";
        // A new question joins unless it repeats one, numbered after the counted ones.
        std::unique_ptr<MQuestion> made(set->makeValidQuestion());
        // Both values are worked out before acceptance, since joining the list would make the
        // question its own duplicate and raise the count. With start number 4 and five counted
        // questions the next number is 9.
        const bool repeats = listHoldsSignature(*set, made->getSignature());
        const int expectedNumber = set->getStartNumber() + countedByWalk(*set);
        ASSERT_EQ(set->acceptQuestion(made.get()), !repeats) << step.name;
        if (!repeats) {
            // release hands the question over to the set that has accepted it. A repeat is not
            // released and dies with the unique_ptr.
            EXPECT_EQ(made.release()->getNumber(), expectedNumber) << step.name;
        }
        remember();
    }
}

TEST(GenerationTest, AMadeQuestionKeepsWhatItsChoicesWereComparedByInItsStoredBytes)
{
    threadSrand(41);
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    std::unique_ptr<MQuestion> made(set->makeValidQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(question, nullptr);
    const auto bytesOf = [&]() { return storeWith([&](CArchive& ar) { question->Serialize(ar); }); };
    // The bytes are taken three times: as the question was made, after standardForm() has been
    // asked of each choice, and after packing again. Equal bytes mean the stored form does not
    // depend on which state the comparison forms are in.
    const QByteArray packed = bytesOf();
    // Taken back as trees, the standard forms store the same bytes.
    for (int i = 0; i < question->getNumChoices(); ++i)
        ASSERT_NE(question->choiceAt(i).at(0)->standardForm(), nullptr) << "choice " << i;
    EXPECT_EQ(bytesOf(), packed);
    question->packComparisonForms();
    EXPECT_EQ(bytesOf(), packed);
    // And a repeated choice is still refused.
    const MMathList first = question->choiceAt(0);
    EXPECT_FALSE(question->setChoice(4, first, false));
}

TEST(GenerationTest, RegeneratingOneQuestion)
{
    // A topic that can make one question only leaves it in place.
    MFixtureOptions single;
    single.distinctLimit = 1;
    SetPtr<MFixtureSumGenerator> one = fixtureSet(1, single);
    MQuestion* only = one->getQuestionAt(0);
    // The same pointer coming back means nothing was replaced, and the question remains valid for
    // the caller.
    EXPECT_EQ(one->regenerateQuestion(only), only);
    EXPECT_EQ(one->getQuestionAt(0), only);

    threadSrand(17);
    SetPtr<MFixtureSumGenerator> set = fixtureSet(3, MFixtureOptions(), 5);
    MQuestion* old = set->getQuestionAt(1);
    // Gives the old question settings of its own to be carried over. Its letters, number and
    // signature are copied out beforehand because old is used only as an address once it has been
    // replaced.
    old->setTrailingSpace(1234);
    old->setAnswerRevealed(true);
    old->setQuestionType(kQuestionFreeResponse);
    old->setPlacement(MPlacement{ 11, -22, 0, 0, 3 });
    const MChoiceLetters letters = old->getChoiceLetters();
    const int number = old->getNumber();
    const MQuestionSignature signature = old->getSignature();
    MQuestion* fresh = set->regenerateQuestion(old);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(set->getQuestionAt(1), fresh);
    EXPECT_NE(fresh->getSignature(), signature);
    EXPECT_EQ(fresh->getNumber(), number);
    EXPECT_EQ(fresh->getTrailingSpace(), 1234);
    EXPECT_TRUE(fresh->isAnswerRevealed());
    EXPECT_EQ(fresh->getQuestionType(), kQuestionFreeResponse);
    EXPECT_EQ(fresh->getPlacement().x, 11);
    EXPECT_EQ(fresh->getPlacement().y, -22);
    EXPECT_EQ(fresh->getPlacement().page, 3);
    EXPECT_EQ(fresh->getChoiceLetters(), letters);

    MExpQuestion stranger;
    // A question the set does not hold comes back as it is; it lives on the stack here, so the set
    // must not delete it either.
    EXPECT_EQ(set->regenerateQuestion(&stranger), &stranger);
}

TEST(GenerationTest, WorkerCopiesCarryTheOptionsAndNoQuestions)
{
    MFixtureOptions options;
    options.maxAddend = 4;
    options.multipleChoice = false;
    SetPtr<MFixtureSumGenerator> set = fixtureSet(3, options, 7);
    set->setCustomDirections("Mine.");
    (*set).*SetTexts::directionsField() = "Add the two numbers.";
    (*set).*SetTexts::titleField() = "Sums of Two Integers";
    QList<MGenerator*> copies = set->makeWorkerCopies(3);
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(set->getQuestionCount(), 3) << "the set keeps its questions";
    QSet<MQueryOptions*> dialogs;
    for (MGenerator* copy : copies) {
        auto* fixture = dynamic_cast<MFixtureSumGenerator*>(copy);
        ASSERT_NE(fixture, nullptr);
        EXPECT_EQ(fixture->getQuestionCount(), 0);
        EXPECT_EQ(fixture->m_nMaxAddend, 4);
        EXPECT_EQ(fixture->options()->m_nMaxAddend, 4) << "the dialog holds the options";
        EXPECT_EQ(fixture->getEffectiveDirections(), "Mine.");
        EXPECT_EQ(fixture->getDirections(), "Add the two numbers.");
        EXPECT_EQ(fixture->getDescription(), "Sums of Two Integers");
        std::unique_ptr<MQuestion> question(fixture->makeValidQuestion());
        EXPECT_EQ(question->getQuestionType(), kQuestionFreeResponse);
        dialogs.insert(fixture->getOptionsDialog());
        // Deleting a copy leaves its dialog to the event loop, which is flushed after the loop.
        // Until then the address cannot be used again, so three entries in dialogs mean three
        // separate dialogs.
        delete copy;
    }
    EXPECT_EQ(dialogs.size(), 3) << "each copy has its own dialog";
    flushDeferredDeletes();
}

TEST(GenerationTest, ASetFilledOnWorkerCopiesKeepsItsOwnTexts)
{
    // The fixture's question maker writes its title on the object that makes
    // the question: on the worker copies here, which hand nothing back but
    // their questions. (Texts a question asks for reach the set with it.)
    // The set's own title ends in title case, as when the set makes a
    // question itself.
    SetPtr<MFixtureSumGenerator> set = fixtureSet(0);
    (*set).*SetTexts::directionsField() = "Add.";
    (*set).*SetTexts::titleField() = "adding two numbers";
    {
        MRegenerateThreadController controller(false);
        ASSERT_TRUE(controller.addJob(set.get(), 3));
        controller.runToEnd();
    }
    EXPECT_EQ(set->getQuestionCount(), 3);
    EXPECT_EQ(set->getDescription(), MGenerator::normalizeTitleCase("adding two numbers"));
    // Shows that title case really alters this text; otherwise the check before it would also pass
    // for an untouched title.
    EXPECT_NE(set->getDescription(), "adding two numbers");
    EXPECT_EQ(set->getDirections(), "Add.");

    // A run that brings no question leaves the texts alone.
    SetPtr<MFixtureSumGenerator> full = fixtureSet(1);
    // High enough that every question made in this run rejects itself, and the stall limit of 0
    // below ends the run instead of letting it go on trying.
    full->m_nInvalidFirst = 1000000;
    full->settingsToDialog();
    (*full).*SetTexts::titleField() = "kept as it was";
    {
        MRegenerateThreadController controller(false);
        controller.setStallLimit(0);
        ASSERT_TRUE(controller.addJob(full.get(), 1));
        controller.runToEnd();
    }
    EXPECT_EQ(full->getQuestionCount(), 1);
    EXPECT_EQ(full->getDescription(), "kept as it was");
    flushDeferredDeletes();
}

TEST(GenerationTest, OptionsFingerprint)
{
    MFixtureOptions options;
    options.maxAddend = 9;
    SetPtr<MFixtureSumGenerator> a = fixtureSet(3, options);
    // Has the same options as a but another question count and start number and, below, other
    // directions and spacing. Equal fingerprints therefore show that those four are left out.
    SetPtr<MFixtureSumGenerator> b = fixtureSet(5, options, 12);
    b->setCustomDirections("Other directions.");
    b->setTrailingSpace(1000);
    const QByteArray fingerprint = a->getOptionsFingerprint();
    EXPECT_EQ(b->getOptionsFingerprint(), fingerprint);
    // The fixture's part: version 1 and its four options.
    EXPECT_EQ(fingerprint.size(), 5 * 4);
    EXPECT_EQ(a->getQuestionCount(), 3) << "the questions come back";
    EXPECT_EQ(b->getEffectiveDirections(), "Other directions.");
    EXPECT_EQ(b->getStartNumber(), 12);

    b->m_nMaxAddend = 10;
    EXPECT_NE(b->getOptionsFingerprint(), fingerprint);
    // Put back first, so the next difference comes from the question type alone.
    b->m_nMaxAddend = 9;
    b->m_bMultipleChoice = 0;
    EXPECT_NE(b->getOptionsFingerprint(), fingerprint);
}

TEST(GenerationTest, TheBlankBasePartHasOneLengthForEveryClass)
{
    // The fingerprint cuts the base part off at a length computed once; that
    // holds only while the length is the same for every set class.
    QList<MGenerator*> sets = oneSetOfEveryGeneratorClass();
    ASSERT_FALSE(sets.isEmpty());
    // Questions and custom directions would lengthen an ordinary stored form, so an equal length
    // shows that they are blanked out for measuring; the count at the end shows that the questions
    // come back.
    SetPtr<MFixtureSumGenerator> filled = fixtureSet(4);
    filled->setCustomDirections("Directions that make the stored text longer.");
    const int length = filled->basePartLength();
    for (MGenerator* set : sets) {
        EXPECT_EQ(set->basePartLength(), length) << set->getClassName().constData();
        delete set;
    }
    EXPECT_EQ(filled->getQuestionCount(), 4);
    flushDeferredDeletes();
}

TEST(GenerationTest, SettingsBytesIgnoreQuestionsAndStartNumber)
{
    SetPtr<MFixtureSumGenerator> a = fixtureSet(2, MFixtureOptions(), 1);
    SetPtr<MFixtureSumGenerator> b = fixtureSet(4, MFixtureOptions(), 9);
    EXPECT_EQ(a->settingsBytes(), b->settingsBytes());
    // Taking the bytes must leave the set as it was, start number and questions included.
    EXPECT_EQ(b->getStartNumber(), 9);
    EXPECT_EQ(b->getQuestionCount(), 4);
    b->setCustomDirections("Different.");
    EXPECT_NE(a->settingsBytes(), b->settingsBytes()) << "unlike the fingerprint, directions count";
}

TEST(GenerationTest, EditRunsTheDialogAndRegenerates)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(2);
    set->getQuestionAt(0)->setTrailingSpace(300);
    MScriptedInteraction script;
    QString caption;
    int shownQuantity = -1;
    // Steps are used up in the order they are queued, the options dialog first and the progress
    // dialog next. A handler plays the user: it edits the fields and closes the dialog.
    script.onDialog([&](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        caption = options.m_strAddContinueText.toQString();
        shownQuantity = options.m_nNumQuestions;
        options.m_nNumQuestions = 3;
        options.m_nMaxAddend = 5;
        options.m_strCustomDirections = "Add them.";
        options.m_bUseCustomDirections = 1;
        // Closed with its own code, so the fields set above are used as they stand; the options
        // handlers that end with Accepted refresh the controls first.
        dialog.done(MQueryOptions::kAddAndContinue);
    });
    expectProgressDialog(script);
    EXPECT_EQ(set->edit(0, 1, -1, QStringLiteral("Edit && Continue")), MQueryOptions::kAddAndContinue);
    EXPECT_EQ(caption, "Edit && Continue");
    EXPECT_EQ(shownQuantity, 2) << "a negative quantity shows the set's count";
    ASSERT_EQ(set->getQuestionCount(), 3);
    EXPECT_EQ(set->m_nMaxAddend, 5);
    EXPECT_EQ(set->getEffectiveDirections(), "Add them.");
    EXPECT_EQ(set->getQuestionAt(0)->getTrailingSpace(), 300) << "the old spacing is kept";
    EXPECT_EQ(set->getQuestionAt(2)->getTrailingSpace(), 720);

    // Cancel and a quantity of 0 change nothing and give the dialog the set's options back.
    script.onDialog([](QDialog& dialog) {
        static_cast<MFixtureSumOptions&>(dialog).m_nMaxAddend = 50;
        dialog.done(QDialog::Rejected);
    });
    script.onDialog([](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        options.m_nNumQuestions = 0;
        options.m_nMaxAddend = 60;
        // Accepting stores the controls: they show these fields.
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
    const MQuestion* first = set->getQuestionAt(0);
    // The two equal calls meet different steps, the first the cancelled dialog and the second the
    // accepted one with quantity 0. Both return 0, so for the caller a zero quantity is the same
    // as cancelling.
    EXPECT_EQ(set->edit(1, 1, 0, QStringLiteral("Add && Continue")), 0);
    EXPECT_EQ(set->edit(1, 1, 0, QStringLiteral("Add && Continue")), 0);
    EXPECT_EQ(set->getQuestionAt(0), first);
    EXPECT_EQ(set->m_nMaxAddend, 5);
    EXPECT_EQ(set->options()->m_nMaxAddend, 5);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST(GenerationTest, EditThatFindsNoQuestionKeepsTheOldOnes)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(2);
    const MQuestion* first = set->getQuestionAt(0);
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        options.m_nNumQuestions = 4;
        // Far more than the workers can make before the stall limit, however
        // fast the machine: every question they make rejects itself.
        options.m_nInvalidFirst = 1000000000;
        // Accepting stores the controls: they show these fields.
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
    expectProgressDialog(script);
    // Every new question rejects itself: after the stall limit the shortfall
    // is reported, and the set keeps its questions.
    script.onDialog([](QDialog& failed) {
        EXPECT_EQ(failed.windowTitle(), "Possibilities Exhausted");
        failed.done(QDialog::Accepted);
    });
    // Returns Accepted although nothing was made, so a nonzero result does not mean that the
    // questions changed.
    EXPECT_EQ(set->edit(1, 0, 0, QStringLiteral("Add && Continue")), QDialog::Accepted);
    EXPECT_EQ(set->getQuestionCount(), 2);
    EXPECT_EQ(set->getQuestionAt(0), first);
    EXPECT_TRUE(script.allStepsUsed());
}

TEST(GenerationTest, WithoutTheShellEditRegeneratesWithoutADialog)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(2);
    const MQuestion* first = set->getQuestionAt(0);
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        static_cast<MFixtureSumOptions&>(dialog).m_nNumQuestions = 5;
        // Accepting stores the controls: they show these fields.
        static_cast<MFixtureSumOptions&>(dialog).updateData(false);
        dialog.done(QDialog::Accepted);
    });
    // The runner is a global setting. It is put back right after the edit, before any check, so
    // that later tests find runGenerateProgress in place.
    setGenerationRunner(nullptr);
    const int result = set->edit(1, 0, 0, QStringLiteral("Add && Continue"));
    setGenerationRunner(&runGenerateProgress);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(set->getQuestionCount(), 5);
    EXPECT_FALSE(set->containsQuestion(first));
    EXPECT_EQ(script.shown().size(), 1) << "the options dialog only";
}

TEST(GenerationTest, ExportRecordOfASet)
{
    MPreferencesGuard preferences;
    // With the preference off, the choice appears only where the test picks it itself.
    preferences->noneOfThese = 0;
    SetPtr<MFixtureSumGenerator> empty(newFixtureSet());
    std::unique_ptr<MOrrelQuestionSetRecord> none(empty->makeExportRecord());
    EXPECT_EQ(none->numChoices, 0);
    EXPECT_EQ(none->noneOfTheseMode, 0);
    EXPECT_EQ(none->className, "MFixtureSumGenerator");
    EXPECT_EQ(none->generator, empty.get());
    EXPECT_FALSE(none->modifiedByUser);
    EXPECT_EQ(none->directions, "Find each sum.");

    SetPtr<MFixtureSumGenerator> set = fixtureSet(3);
    set->getQuestionAt(1)->setNumChoicesShown(5);
    set->getQuestionAt(1)->pickNoneOfTheseChoice();
    set->setCustomDirections("Add.");
    std::unique_ptr<MOrrelQuestionSetRecord> record(set->makeExportRecord());
    EXPECT_EQ(record->numChoices, 5);
    // The mode sums up the set: 0 when no question has the choice, 1 when some have it, here one
    // of three, and 2 below when all three have it.
    EXPECT_EQ(record->noneOfTheseMode, 1);
    EXPECT_TRUE(record->modifiedByUser);
    EXPECT_EQ(record->settings, set->getOptionsFingerprint());
    EXPECT_EQ(record->description, "Sums of Integers");
    EXPECT_FALSE(record->usesGreatestInteger);
    EXPECT_FALSE(record->usesLineThickness);
    // The record describes the set; its question list starts empty even though the set holds
    // three.
    EXPECT_TRUE(record->questions.isEmpty());

    for (int i = 0; i < set->getQuestionCount(); ++i)
        set->getQuestionAt(i)->pickNoneOfTheseChoice();
    std::unique_ptr<MOrrelQuestionSetRecord> all(set->makeExportRecord());
    EXPECT_EQ(all->noneOfTheseMode, 2);
}

}  // namespace mgenerator_generation_test
