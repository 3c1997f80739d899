// Operations on the assignment's question sets as wholes: consolidating,
// mixing questions within and across sets, regrouping by directions,
// grouping topics, regenerating, preparing versions, the edit loop and the
// shared-directions question.

#include "questiontesting.h"

#include "customlikeset.h"

#include "fixturetopic.h"
#include "support/fixedblocks.h"
#include "support/scriptedinteraction.h"

#include "generators/mgeneratorshell.h"
#include "generators/mreadonlygenerator.h"
#include "ui/mgenerateprogress.h"
#include "util/mrandom.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace mdocument_operations_test {

namespace {

// Fills without the progress dialog for the life of the object.
struct QuietGeneration
{
    // Passing null takes the progress runner out of use for as long as the object lives. Declare
    // the object before the first call that generates questions, and keep it in scope until the
    // last one.
    QuietGeneration() { setGenerationRunner(nullptr); }
    // Installs the standard runner by name rather than one remembered by the constructor, so an
    // inner object going out of scope would also end the quiet of an outer one.
    ~QuietGeneration() { setGenerationRunner(&runGenerateProgress); }
};

// Gives each test an emptied document and a known random seed. Sets appended to the document are
// deleted by it in TearDown, so tests delete just those they never append, such as the source of a
// read-only copy.
class DocumentOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().reset();
        // A fixed seed makes the shuffles repeat from run to run; tests that loop over seeds set
        // their own afterwards.
        threadSrand(1234);
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
    }
    // Not const, which is why the const helpers below reach current.document directly.
    MDocument& doc() { return current.document; }
    // A fixture set appended to the document; directions other than the
    // topic's own are custom.
    MFixtureSumGenerator* add(int count, const char* directions = nullptr,
                              const MFixtureOptions& options = MFixtureOptions())
    {
        MFixtureSumGenerator* set = makeFixtureSet(count, options);
        if (directions)
            set->setCustomDirections(CString(directions));
        doc().appendSet(set);
        // Numbers the whole document again after each append, so tests start from numbers that run
        // on across sets: adding sets of 2 and 3 gives 1 to 5.
        doc().renumberQuestions();
        return set;
    }
    // A copy of the pointers in document order. It goes stale once an operation adds, removes or
    // reorders sets, so take it again afterwards.
    std::vector<MGenerator*> sets() const
    {
        std::vector<MGenerator*> all;
        for (int i = 0; i < current.document.getSetCount(); ++i)
            all.push_back(current.document.getSetAt(i));
        return all;
    }
    // Flattens the sets into one list in document order. Tests compare these pointers, so equality
    // means the very same question objects and not merely equal content.
    std::vector<MQuestion*> questions() const
    {
        std::vector<MQuestion*> all;
        for (MGenerator* set : sets()) {
            for (int i = 0; i < set->getQuestionCount(); ++i)
                all.push_back(set->getQuestionAt(i));
        }
        return all;
    }
    // The count carries on over set boundaries: sets of 3 and 3 must read 1 to 6, not 1 to 3
    // twice.
    void expectNumberedFromOne() const
    {
        int n = 1;
        for (MQuestion* question : questions())
            EXPECT_EQ(question->getNumber(), n++);
    }

    CurrentDocument current;
};

// Drops the order, so a shuffled list can be compared with the original. It also hides duplicates,
// so a test that cares about them has to check the list's size as well.
QSet<MQuestion*> asSet(const std::vector<MQuestion*>& list)
{
    return QSet<MQuestion*>(list.begin(), list.end());
}

} // namespace

TEST_F(DocumentOperationsTest, SetsWithIdenticalOptionsConsolidate)
{
    struct Case
    {
        const char* name;
        int secondTrailingSpace;
        const char* secondDirections;
        int maxAddend;
        bool merges;
    };
    // The first row matches the first set in all respects; each later row changes one thing, so a
    // wrong merge points straight at the property that was ignored.
    const Case cases[] = {
        { "identical", MFixtureSumGenerator::kTrailingSpace, nullptr, 20, true },
        { "other spacing", 900, nullptr, 20, false },
        { "other directions", MFixtureSumGenerator::kTrailingSpace, "Add.", 20, false },
        { "other options", MFixtureSumGenerator::kTrailingSpace, nullptr, 30, false },
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        MFixtureSumGenerator* first = add(2);
        MFixtureOptions options;
        options.maxAddend = c.maxAddend;
        MFixtureSumGenerator* second = add(3, c.secondDirections, options);
        if (c.secondTrailingSpace != MFixtureSumGenerator::kTrailingSpace)
            second->setTrailingSpace(c.secondTrailingSpace);
        // A third set with directions of its own must survive each case. It makes the expected
        // totals 2 or 3 sets and shows that numbering carries on past a merged set.
        add(1, "Something else.");
        const std::vector<MQuestion*> before = questions();

        EXPECT_EQ(doc().consolidateQuestionSets(), c.merges) << c.name;
        EXPECT_EQ(questions(), before) << c.name << ": every question kept, in order";
        EXPECT_EQ(doc().getSetCount(), c.merges ? 2 : 3) << c.name;
        // The earlier set is the one that stays and takes in the later set's questions: 2 + 3 = 5
        // after a merge, 2 without one.
        EXPECT_EQ(doc().getSetAt(0), first) << c.name;
        EXPECT_EQ(first->getQuestionCount(), c.merges ? 5 : 2) << c.name;
        expectNumberedFromOne();
    }

    // Custom question sets are only ever equal to themselves.
    doc().deleteAllSets();
    // Two sets built the same way still count as different, so both remain and the call reports no
    // change.
    doc().appendSet(makeCustomLikeSet(1));
    doc().appendSet(makeCustomLikeSet(1));
    EXPECT_FALSE(doc().consolidateQuestionSets());
    EXPECT_EQ(doc().getSetCount(), 2);
}

TEST_F(DocumentOperationsTest, MixingAcrossSetsMakesOneSetPerRun)
{
    // The run structure depends on the shuffle, so the rules are checked over twelve seeds rather
    // than on one lucky order.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        threadSrand(seed);
        doc().deleteAllSets();
        MFixtureSumGenerator* a = add(3, "Add these.");
        MFixtureSumGenerator* b = add(3, "Add those.", MFixtureOptions{ true, 50, 0, 0 });
        // Records each question's directions before mixing, keyed by its pointer, because
        // afterwards the question may sit in another set.
        QHash<MQuestion*, CString> origin;
        for (int i = 0; i < 3; ++i) {
            origin.insert(a->getQuestionAt(i), a->getEffectiveDirections());
            origin.insert(b->getQuestionAt(i), b->getEffectiveDirections());
        }
        const std::vector<MQuestion*> before = questions();

        ASSERT_TRUE(doc().scrambleQuestionsAll()) << seed;
        EXPECT_EQ(asSet(questions()), asSet(before)) << seed;
        // Catches a question listed twice, which the comparison as sets above would miss.
        EXPECT_EQ(int(questions().size()), 6) << seed;
        // Six questions from two sources form at least two runs (AAABBB) and at most six (ABABAB),
        // with one set for each run.
        EXPECT_GE(doc().getSetCount(), 2) << seed;
        EXPECT_LE(doc().getSetCount(), 6) << seed;
        const std::vector<MGenerator*> result = sets();
        for (size_t i = 0; i < result.size(); ++i) {
            MGenerator* set = result[i];
            ASSERT_GT(set->getQuestionCount(), 0) << seed;
            // Each set is one run, and repeats the directions its questions came with.
            for (int q = 0; q < set->getQuestionCount(); ++q)
                EXPECT_EQ(origin.value(set->getQuestionAt(q)), set->getEffectiveDirections()) << seed;
            // Two neighbours with equal directions would be one run split in two, so the
            // directions must change at each boundary.
            if (i > 0) {
                EXPECT_FALSE(set->getEffectiveDirections() == result[i - 1]->getEffectiveDirections())
                    << seed << ": adjacent runs come from different sets";
            }
        }
        expectNumberedFromOne();
    }
}

TEST_F(DocumentOperationsTest, MixingEdgeCases)
{
    // One set of one question: nothing to mix.
    add(1);
    EXPECT_FALSE(doc().scrambleQuestionsAll());
    EXPECT_FALSE(doc().scrambleQuestionsByDirections());
    EXPECT_EQ(doc().getSetCount(), 1);

    // A single set of two mixes within itself.
    doc().deleteAllSets();
    MFixtureSumGenerator* only = add(2);
    const QSet<MQuestion*> two = asSet(questions());
    EXPECT_TRUE(doc().scrambleQuestionsAll());
    ASSERT_EQ(doc().getSetCount(), 1);
    // With a single source there is one run, and the original set object is kept; just the order
    // inside it may change.
    EXPECT_EQ(doc().getSetAt(0), only);
    EXPECT_EQ(asSet(questions()), two);

    // A set that brings no question leaves the list and is deleted.
    doc().deleteAllSets();
    add(2, "Add these.");
    // The empty set stands between the two filled ones, so dropping it must not disturb the sets
    // on either side.
    add(0, "Nothing here.");
    add(2, "Add those.", MFixtureOptions{ true, 50, 0, 0 });
    EXPECT_TRUE(doc().scrambleQuestionsAll());
    for (MGenerator* set : sets()) {
        EXPECT_GT(set->getQuestionCount(), 0);
        EXPECT_FALSE(set->getEffectiveDirections() == "Nothing here.");
    }
    EXPECT_EQ(doc().countQuestions(), 4);

    // Calls the lower step directly with a list of no sets, which must be refused rather than
    // yield an empty result.
    CObList empty;
    EXPECT_FALSE(doc().scrambleQuestionsAcrossSets(empty));
}

TEST_F(DocumentOperationsTest, MixingByDirectionsStaysWithinRuns)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        threadSrand(seed);
        doc().deleteAllSets();
        // The first two sets share their directions and are adjacent, so they form one run of
        // four; the third is a run of three by itself.
        MFixtureSumGenerator* a = add(2, "First.");
        MFixtureSumGenerator* b = add(2, "First.", MFixtureOptions{ true, 50, 0, 0 });
        MFixtureSumGenerator* c = add(3, "Second.");
        const QSet<MQuestion*> firstRun = { a->getQuestionAt(0), a->getQuestionAt(1), b->getQuestionAt(0),
                                            b->getQuestionAt(1) };
        const QSet<MQuestion*> all = asSet(questions());

        EXPECT_TRUE(doc().scrambleQuestionsByDirections());
        const std::vector<MQuestion*> after = questions();
        ASSERT_EQ(after.size(), 7u);
        EXPECT_EQ(asSet(after), all);
        // Questions may cross between the first two sets but not leave their run, so positions 0
        // to 3 must hold the same four questions in some order.
        EXPECT_EQ(asSet(std::vector<MQuestion*>(after.begin(), after.begin() + 4)), firstRun) << seed;
        for (size_t i = 4; i < after.size(); ++i)
            EXPECT_TRUE(c->containsQuestion(after[i])) << seed << ": the run of one set mixes within it";
        expectNumberedFromOne();
    }
}

TEST_F(DocumentOperationsTest, RegroupingByDirections)
{
    // The expected values are indices into the original order, so { 0, 3, 1, 2 } means that the
    // fourth set moved up to second place.
    struct Case
    {
        std::vector<const char*> order;
        std::vector<int> expected;
        bool changed;
    };
    // Groups come in the order in which their directions first appear, and sets within a group
    // keep their order: A B A C B becomes A A B B C, or 0, 2, 1, 4, 3. The result is false when
    // the sets already stand that way, even if directions repeat.
    const Case cases[] = {
        { { "A.", "B.", "A.", "C.", "B." }, { 0, 2, 1, 4, 3 }, true },
        { { "A.", "A.", "B." }, { 0, 1, 2 }, false },
        { { "A.", "B.", "C." }, { 0, 1, 2 }, false },
        { { "A.", "B.", "B.", "A." }, { 0, 3, 1, 2 }, true },
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        // Remembers the set objects themselves, since regrouping must move them and not replace
        // them.
        std::vector<MGenerator*> made;
        for (const char* directions : c.order)
            made.push_back(add(1, directions));
        EXPECT_EQ(doc().regroupByDirections(), c.changed) << c.order.size();
        ASSERT_EQ(doc().getSetCount(), int(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(doc().getSetAt(int(i)), made[size_t(c.expected[i])]) << c.order.size() << " at " << i;
        expectNumberedFromOne();
    }
}

TEST_F(DocumentOperationsTest, GroupingSimilarTopicsUsesStandardDirections)
{
    auto* a = new MFixedLayoutSet("Solve.");
    auto* b = new MFixedLayoutSet("Graph.");
    auto* a2 = new MFixedLayoutSet("Solve.");
    auto* c = new MFixedLayoutSet("Factor.");
    auto* b2 = new MFixedLayoutSet("Graph.");
    // Custom directions do not count: the topic's own do.
    b2->setCustomDirections("Sketch.");
    for (MGenerator* set : { static_cast<MGenerator*>(a), static_cast<MGenerator*>(b), static_cast<MGenerator*>(a2),
                             static_cast<MGenerator*>(c), static_cast<MGenerator*>(b2) })
        doc().appendSet(set);
    doc().groupSimilarTopics();
    // Groups follow first appearance: Solve, Graph, Factor. Had the custom directions counted, the
    // last set would have stayed behind the Factor set instead of joining the other Graph set.
    const std::vector<MGenerator*> expected = { a, a2, b, b2, c };
    EXPECT_EQ(sets(), expected);
}

TEST_F(DocumentOperationsTest, RegeneratingAllLeavesReadOnlySetsAlone)
{
    QuietGeneration quiet;
    EXPECT_FALSE(doc().regenerateAll(false)) << "no sets";

    MFixtureSumGenerator* own = add(3);
    MFixtureSumGenerator* source = makeFixtureSet(2);
    MReadOnlyGenerator* readOnly = source->makeReadOnlyCopy();
    // The copy has to stand by itself, with its questions intact once its source is gone.
    delete source;
    flushDeferredDeletes();
    doc().appendSet(readOnly);
    doc().renumberQuestions();
    const std::vector<MQuestion*> before = questions();

    EXPECT_TRUE(doc().regenerateAll(false));
    EXPECT_EQ(own->getQuestionCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(asSet(before).contains(own->getQuestionAt(i))) << "made afresh";
    ASSERT_EQ(readOnly->getQuestionCount(), 2);
    // Indices 3 and 4 are the read-only set's questions, as the first set's three take 0 to 2. The
    // same pointers must still be there.
    EXPECT_EQ(readOnly->getQuestionAt(0), before[3]);
    EXPECT_EQ(readOnly->getQuestionAt(1), before[4]);
}

TEST_F(DocumentOperationsTest, PreparingVersions)
{
    MFixtureSumGenerator* a = add(3, "Add these.");
    add(3, "Add those.", MFixtureOptions{ true, 50, 0, 0 });
    const std::vector<MQuestion*> before = questions();
    // Flags 0 only renumber.
    a->setStartNumber(40);
    doc().prepareVersion(0);
    EXPECT_EQ(questions(), before);
    expectNumberedFromOne();

    // Mixing across the assignment keeps every question and numbers them.
    doc().prepareVersion(2 | 4 | 16);
    // The order may change here, so the questions are compared without regard to it.
    EXPECT_EQ(asSet(questions()), asSet(before));
    expectNumberedFromOne();
}

TEST_F(DocumentOperationsTest, EditingARunOfContinuedSets)
{
    QuietGeneration quiet;
    // A read-only set is not edited and nothing opens.
    {
        MScriptedInteraction script;
        MFixtureSumGenerator* source = makeFixtureSet(2);
        MReadOnlyGenerator* readOnly = source->makeReadOnlyCopy();
        delete source;
        // This set stays in the document after the block, at index 0, which is why the edited set
        // is found at index 1 later on.
        doc().appendSet(readOnly);
        EXPECT_FALSE(doc().editGenerator(readOnly));
        EXPECT_FALSE(doc().editGenerator(nullptr));
        EXPECT_TRUE(script.shown().isEmpty());
    }

    MFixtureSumGenerator* edited = add(2);
    MFixtureSumGenerator* last = add(1, "Last.");
    MScriptedInteraction script;
    QStringList buttons;
    QList<int> quantities;
    std::vector<MGenerator*> edits;
    // The edited set continued, then "Add && Continue" twice, then OK.
    const int answers[] = { MQueryOptions::kAddAndContinue, MQueryOptions::kAddAndContinue,
                            MQueryOptions::kAddAndContinue, QDialog::Accepted };
    for (int answer : answers) {
        // The answer is captured by value because the loop variable is gone by the time the dialog
        // opens; the lists are captured by reference to collect what each dialog showed.
        script.onDialog([&, answer](QDialog& dialog) {
            auto& options = static_cast<MFixtureSumOptions&>(dialog);
            buttons << options.m_strAddContinueText.toQString();
            quantities << options.m_nNumQuestions;
            edits.push_back(options.m_pGenerator);
            // Closing stores the controls back into the fields, so the new quantity must be loaded
            // into the controls first or it would be overwritten.
            options.m_nNumQuestions = 3;
            options.updateData(false);
            dialog.done(answer);
        });
    }
    EXPECT_TRUE(doc().editGenerator(edited));
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(buttons, QStringList({ "Edit && Continue", "Add && Continue", "Add && Continue", "Add && Continue" }));
    // The first dialog shows the edited set's own 2 questions; each later one starts from the 3
    // entered in the pass before.
    EXPECT_EQ(quantities, QList<int>({ 2, 3, 3, 3 }));
    // Three new sets after the edited one, in the order made, each filled.
    ASSERT_EQ(doc().getSetCount(), 6);
    ASSERT_EQ(edits.size(), 4u);
    EXPECT_EQ(edits[0], edited);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc().getSetAt(1 + i), edits[size_t(i)]) << i;
    EXPECT_EQ(doc().getSetAt(5), last);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(doc().getSetAt(i)->getClassName(), "MFixtureSumGenerator");
        EXPECT_EQ(doc().getSetAt(i)->getQuestionCount(), 3) << i;
    }

    // A continued pass that is cancelled adds nothing.
    MScriptedInteraction again;
    again.onDialog([](QDialog& dialog) {
        static_cast<MFixtureSumOptions&>(dialog).updateData(false);
        dialog.done(MQueryOptions::kAddAndContinue);
    });
    again.onDialog([](QDialog& dialog) { dialog.done(QDialog::Rejected); });
    // Still true, because the first pass was accepted; cancelling the second just discards the set
    // it would have added.
    EXPECT_TRUE(doc().editGenerator(last));
    EXPECT_TRUE(again.allStepsUsed());
    EXPECT_EQ(doc().getSetCount(), 6);
}

TEST_F(DocumentOperationsTest, SharedDirectionsAreAskedAboutOnce)
{
    struct Case
    {
        QMessageBox::StandardButton answer;
        std::vector<bool> changed;
    };
    // The edited set at index 1 changes whatever the answer. Yes carries the new text on to the
    // two sets after it that shared the old one, while the sets with other directions stay as they
    // are.
    const Case cases[] = {
        { QMessageBox::No, { false, true, false, false, false } },
        { QMessageBox::Yes, { false, true, true, true, false } },
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        add(1, "Before.");
        MFixtureSumGenerator* edited = add(1);
        add(1);
        add(1);
        add(1, "Other.");
        // A copy taken before the change, since the call needs the old text to find the sets that
        // shared it.
        const CString old = edited->getEffectiveDirections();
        MScriptedInteraction script;
        script.answerMessage(c.answer);
        EXPECT_TRUE(doc().confirmSharedDirections(edited, old, CString("Add them."), false));
        EXPECT_EQ(script.shown(), QStringList({ "Shared Directions" }));
        for (size_t i = 0; i < c.changed.size(); ++i)
            EXPECT_EQ(doc().getSetAt(int(i))->getEffectiveDirections() == "Add them.", c.changed[i]) << i;
    }

    // Equal texts change nothing; an earlier confirmation asks nothing.
    MScriptedInteraction quiet;
    // The document still holds the Yes case, so indices 1 to 3 share "Add them." and the confirmed
    // call below can spread "Again." to all three without a question.
    MGenerator* edited = doc().getSetAt(1);
    EXPECT_FALSE(doc().confirmSharedDirections(edited, CString("Same."), CString("Same."), false));
    EXPECT_TRUE(doc().confirmSharedDirections(edited, edited->getEffectiveDirections(), CString("Again."), true));
    EXPECT_TRUE(quiet.shown().isEmpty());
    EXPECT_EQ(doc().getSetAt(3)->getEffectiveDirections(), "Again.");
    EXPECT_EQ(doc().getSetAt(4)->getEffectiveDirections(), "Other.");
}

TEST_F(DocumentOperationsTest, EditingAsksAboutSharedDirectionsAndReportsALostPlace)
{
    QuietGeneration quiet;
    MFixtureSumGenerator* edited = add(2);
    MFixtureSumGenerator* sharing = add(1);
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        options.m_strCustomDirections = "Add them.";
        options.m_bUseCustomDirections = 1;
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
    script.answerMessage(QMessageBox::Yes);
    EXPECT_TRUE(doc().editGenerator(edited));
    // The question comes after the options dialog has closed, as the new directions are not known
    // before that.
    EXPECT_EQ(script.shown(), QStringList({ "Sums of Integers", "Shared Directions" }));
    EXPECT_EQ(edited->getEffectiveDirections(), "Add them.");
    EXPECT_EQ(sharing->getEffectiveDirections(), "Add them.");

    // The set a new one was to follow went away while its dialog was up.
    MScriptedInteraction lost;
    // Closing stores the controls, so they are loaded with the fields first.
    lost.onDialog([](QDialog& dialog) {
        static_cast<MFixtureSumOptions&>(dialog).updateData(false);
        dialog.done(MQueryOptions::kAddAndContinue);
    });
    // The first pass has been accepted by now, so the place after the edited set is lost while the
    // second dialog is open. The set pointers held by this test are dead from here on and must not
    // be used again.
    lost.onDialog([this](QDialog& dialog) {
        doc().deleteAllSets();
        static_cast<MFixtureSumOptions&>(dialog).updateData(false);
        dialog.done(QDialog::Accepted);
    });
    lost.answerMessage(QMessageBox::Ok);
    EXPECT_TRUE(doc().editGenerator(sharing)) << "the first pass was accepted";
    EXPECT_TRUE(lost.allStepsUsed());
    EXPECT_EQ(lost.shown().last(), "Error 21786");
    EXPECT_EQ(lost.messageTexts().last(), "Failed to insert new generator into list.");
    // The set that could not be placed must not turn up in the emptied list.
    EXPECT_EQ(doc().getSetCount(), 0);
}

}  // namespace mdocument_operations_test
