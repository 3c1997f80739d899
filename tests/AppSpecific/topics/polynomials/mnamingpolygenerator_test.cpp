// "Naming polynomials": the topic kit for every preset and option case (the
// name read back against the engine's degree and term count of the body),
// the registration, the stored record, the dialog's combo boxes and presets,
// and the names of the edge cases.

#include "polynomialstopics.h"

#include "topics/polynomials/mnamingpolygenerator.h"
#include "topicclasssets.h"
#include "topics/polynomials/mnamingpolyoptions.h"

#include "ui_mnamingpolyoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/wordvocabulary.h"

#include <QComboBox>

#include <memory>

namespace mnamingpolygenerator_test {

namespace {

using G = MNamingPolyGenerator;

} // namespace

// namingCases() begins with the presets, so this one loop gives the presets and the further case
// the same 1000 questions.
TEST(NamingPolyKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : namingCases())
        expectSweepPasses(namingTopic(), options, 1000);
}

TEST(NamingPolyKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : namingCases())
        expectOptionsRoundTrip(namingTopic(), options);
}

TEST(NamingPolyKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(namingTopic());
}

TEST(NamingPolyKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(namingTopic(), options, 50);
}

// The 30 asked for exceed the twenty constants there are, so the set cannot be filled without
// repeats and has to say so.
TEST(NamingPolyKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Constants -10 ... 10 without 0: twenty questions.
    expectExhaustionReported(namingTopic(), topicCase<G>("constants", [](G& g) { g.p_nMaxDegree = 0; }), 30);
}

TEST(NamingPolyGenerator, IsMadeByClassNameAndStoresItsSixFields)
{
    // Registration comes before the lookup by name. The assert on the record then ends the test
    // before CreateObject() could be called through a null pointer.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MNamingPolyGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Name each polynomial by degree and number of terms.");
    EXPECT_EQ(made->getDescription(), "Naming Polynomials");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Naming Polynomials");
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nMaxDegree = 4;
        g.p_bQuintic = 0;
    });
    // Seven numbers for six fields: a leading 1 goes ahead of them. The 4 is the degree set above
    // and the 3 is the default index of the terms combo. Adding, dropping or moving a stored field
    // changes these bytes and fails the comparison.
    const QByteArray expected = storedInts({ 1, 0, 4, 3, 1, 0, 0 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(NamingPolyOptions, CombosStartAtSixAndThreeAndPresetsSetTheFields)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    // Nine items stand for the degrees 0 to 8. The terms combo differs: its item 3 reads "4
    // terms", so p_nMaxTerms holds an index and not the number of terms.
    EXPECT_EQ(dialog->form()->IDC_MAXDEGREE->count(), 9);
    EXPECT_EQ(dialog->form()->IDC_MAXNUMTERMS->itemText(3), "4 terms");
    // Fills the controls from the fields; the two indexes below are read only after this.
    dialog->updateData(false);
    EXPECT_EQ(dialog->form()->IDC_MAXDEGREE->currentIndex(), 6);
    EXPECT_EQ(dialog->form()->IDC_MAXNUMTERMS->currentIndex(), 3);
    // A preset has to change the controls as well as the fields: the combo index is read below
    // with no updateData() in between.
    dialog->onHardClicked();
    EXPECT_EQ(dialog->p_nMaxDegree, 8);
    EXPECT_EQ(dialog->p_nMaxTerms, 5);
    EXPECT_EQ(dialog->p_bNotStandardForm, 1);
    EXPECT_EQ(dialog->form()->IDC_MAXNUMTERMS->currentIndex(), 5);
    dialog->onEasyClicked();
    EXPECT_EQ(dialog->p_nMaxDegree, 3);
    EXPECT_EQ(dialog->p_bQuartic, 0);
}

TEST(NamingPolyGenerator, NamesOfTheEdgeCases)
{
    // The arguments are the degree, the number of terms, and whether "quartic" and "quintic" may
    // be used. With the first flag false, degree 4 becomes "fourth degree".
    EXPECT_EQ(G::polynomialName(2, 2, true, true), "quadratic binomial");
    EXPECT_EQ(G::polynomialName(4, 3, false, true), "fourth degree trinomial");
    EXPECT_EQ(G::polynomialName(1, 0, true, true), "linear polynomial with 0 terms");
    // Constants are monomials; the exchange of degree and count would name
    // "linear polynomial with 0 terms", which no choice may offer.
    SetPtr<G> constants = newTopicSet<G>([](G& g) {
        g.p_nMaxDegree = 0;
        g.p_bMultipleChoice = 1;
    });
    threadSrand(3);
    for (int i = 0; i < 300; ++i) {
        const auto made = question(*constants);
        // A rejected question ends the test here, before its choices are read.
        ASSERT_FALSE(made->isRejected());
        EXPECT_EQ(statedName(made->choiceAt(made->getCorrectIndex())), "constant monomial");
        for (int c = 0; c < made->getNumChoices(); ++c)
            EXPECT_FALSE(statedName(made->choiceAt(c)).contains(QStringLiteral("0 terms"))) << statedName(made->choiceAt(c)).toStdString();
    }
    // Without "quartic" degree 4 is "fourth degree" in the answer and the choices.
    SetPtr<G> quartics = newTopicSet<G>([](G& g) {
        g.p_bQuartic = 0;
        g.p_nMaxDegree = 4;
    });
    // Counts choices, wrong ones included, and not questions.
    int fourth = 0;
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*quartics);
        for (int c = 0; c < made->getNumChoices(); ++c) {
            EXPECT_FALSE(statedName(made->choiceAt(c)).contains(QStringLiteral("quartic")));
            fourth += statedName(made->choiceAt(c)).startsWith(QStringLiteral("fourth degree")) ? 1 : 0;
        }
    }
    // Without this check the loop would also pass if degree 4 never came up, since then no choice
    // could say "quartic" anyway.
    EXPECT_GT(fourth, 0);
}

}  // namespace mnamingpolygenerator_test
