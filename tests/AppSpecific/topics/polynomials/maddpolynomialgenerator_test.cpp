// "Adding and subtracting polynomials": the topic kit for every preset and
// option case, the stored record (its first version's degree index and a
// newer version), the directions of each operations value, the dialog's
// four-term rule, and the variable parts the terms share.

#include "polynomialstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/polynomials/maddpolynomialgenerator.h"
#include "topics/polynomials/maddpolynomialoptions.h"

#include "ui_maddpolynomialoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <memory>
#include <vector>

namespace maddpolynomialgenerator_test {

namespace {

using G = MAddPolynomialGenerator;

QByteArray recordOfVersion(G& set, qint32 version, const QList<qint32>& fields)
{
    const std::vector<qint32> values(fields.begin(), fields.end());
    return storedSet(set, storedInts({ version }) + storedInts(values.data(), values.size()));
}

} // namespace

TEST(AddPolynomialKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = addPolynomialTopic();
    // The presets in full, the further cases on fewer questions (the SymPy check covers them too).
    const QList<MTopicOptions> cases = addPolynomialCases();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases[i], i < topicPresets().size() ? 1000 : 400);
}

TEST(AddPolynomialKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = addPolynomialTopic();
    for (const MTopicOptions& options : addPolynomialCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(AddPolynomialKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(addPolynomialTopic());
}

TEST(AddPolynomialKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = addPolynomialTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(AddPolynomialKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Two binomials with coefficients up to 3, the leads positive: 324 signatures.
    expectExhaustionReported(addPolynomialTopic(), topicCase<G>("binomials up to 3", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_nTerms1 = g.p_nTerms2 = 0;
                             }),
                             400);
}

TEST(AddPolynomialGenerator, IsMadeByClassNameAndStoresItsElevenFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MAddPolynomialGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDescription(), "Adding and Subtracting Polynomials");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Adding and Subtracting Polynomials");
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberSize = 7;
        g.p_nOperations = 1;
        g.p_nTerms3 = 3;
    });
    const QByteArray expected = storedInts({ 2, 0, 7, 0, 1, 1, 1, 0, 2, 1, 1, 3 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(AddPolynomialGenerator, FirstVersionCountsTheDegreeOneHigherAndNewerVersionsAreRefused)
{
    SetPtr<G> set = newTopicSet<G>();
    const QList<qint32> fields = { 1, 4, 2, 0, 1, 0, 1, 1, 2, 0, 2 };
    const QByteArray first = recordOfVersion(*set, 1, fields);
    loadWith(first, [&](CArchive& ar) { set->Serialize(ar); });
    EXPECT_EQ(set->p_nMaxDegree, 2);
    EXPECT_EQ(set->options()->p_nMaxDegree, 2);
    EXPECT_EQ(set->p_nNumberSize, 4);
    // The top index is held to the combo's last item.
    QList<qint32> top = fields;
    top[7] = 3;
    loadWith(recordOfVersion(*set, 1, top), [&](CArchive& ar) { set->Serialize(ar); });
    EXPECT_EQ(set->p_nMaxDegree, 3);

    SetPtr<G> future = newTopicSet<G>();
    expectFutureVersionRefused(*future, recordOfVersion(*future, 1, fields), *future, 3);
    EXPECT_EQ(future->p_nNumberSize, 2);
    EXPECT_EQ(future->p_nMaxDegree, 2);
}

TEST(AddPolynomialGenerator, OperationsGiveTheirDirectionsAndInstructions)
{
    const char* const expected[][2] = { { "Simplify each sum.", "Add: " },
                                        { "Simplify each difference.", "Subtract: " },
                                        { "Simplify each expression.", "Simplify: " } };
    // The mix's directions replace the placeholder from the start.
    EXPECT_EQ(newTopicSet<G>()->getDirections(), "Simplify each expression.");
    for (int operations = 0; operations < 3; ++operations) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) { g.p_nOperations = operations; });
        EXPECT_EQ(set->getDirections(), expected[operations][0]);
        const auto made = question(*set);
        EXPECT_EQ(made->getInstructionText(), expected[operations][1]);
        EXPECT_EQ(made->getTrailingSpace(), 480);
    }
    // The dialog's choice reaches the set's directions when it is accepted.
    SetPtr<G> set = newTopicSet<G>();
    set->options()->p_nOperations = 0;
    set->dialogToSettings();
    EXPECT_EQ(set->getDirections(), "Simplify each sum.");
}

TEST(AddPolynomialOptions, FourTermsNeedAHigherDegreeOrTwoVariables)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nMaxDegree = 0;
        g.p_nTerms1 = 2;
        g.p_nTerms2 = 2;
        g.p_nTerms3 = 3;
    });
    MAddPolynomialOptions& dialog = *set->options();
    auto* form = dialog.form();
    // As the dialog is shown: the fields go to the controls, then the rule runs.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(form->rangeLabel->text(), QString::fromUtf8("\u00b18"));
    for (QRadioButton* four : { form->IDC_FOURTERMS1, form->IDC_FOURTERMS2, form->IDC_FOURTERMS3 }) {
        EXPECT_FALSE(four->isEnabled());
        EXPECT_FALSE(four->isChecked());
    }
    EXPECT_EQ(dialog.p_nTerms1, 1);
    EXPECT_EQ(dialog.p_nTerms2, 1);
    EXPECT_EQ(dialog.p_nTerms3, 2);
    EXPECT_TRUE(form->IDC_THREETERMS1->isChecked());
    EXPECT_TRUE(form->IDC_THREETERMS3->isChecked());
    // Two variables give enough parts again.
    form->IDC_TWOVAR->click();
    EXPECT_TRUE(form->IDC_FOURTERMS1->isEnabled());
    form->IDC_FOURTERMS2->click();
    EXPECT_EQ(dialog.p_nTerms2, 2);
    form->IDC_TWOVAR->click();
    EXPECT_FALSE(form->IDC_FOURTERMS2->isEnabled());
    EXPECT_EQ(dialog.p_nTerms2, 1);
    form->numRange->setValue(8);
    dialog.optionsChanged();
    EXPECT_EQ(form->rangeLabel->text(), QString::fromUtf8("\u00b1100"));
    dialog.onHardClicked();
    EXPECT_EQ(dialog.p_bTwoVariables, 1);
    EXPECT_EQ(dialog.p_nTerms3, 1);
    EXPECT_EQ(dialog.p_nNumberSize, 5);
}

TEST(AddPolynomialGenerator, PartCountsFollowTheAddendsAndStayWithinTheParts)
{
    threadSrand(11);
    for (int i = 0; i < 200; ++i) {
        const int two = G::chooseVariablePartCount(2, 2, 0, 4, false);
        EXPECT_TRUE(two == 2 || two == 3);
        EXPECT_EQ(G::chooseVariablePartCount(2, 3, 0, 4, false), 3);
        EXPECT_EQ(G::chooseVariablePartCount(4, 4, 0, 3, false), 4);
        const int big = G::chooseVariablePartCount(4, 4, 0, 4, false);
        EXPECT_TRUE(big == 4 || big == 5);
        const int three = G::chooseVariablePartCount(4, 3, 2, 5, false);
        EXPECT_GE(three, 4);
        EXPECT_LE(three, 6);
        const int twoVariables = G::chooseVariablePartCount(4, 4, 4, 2, true);
        EXPECT_GE(twoVariables, 4);
        EXPECT_LE(twoVariables, 9);
    }
    // A damaged record asking for four terms over three parts still makes sound questions.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nMaxDegree = 0;
        g.p_nTerms1 = g.p_nTerms2 = 2;
    });
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        EXPECT_FALSE(made->bodyList().count() == 0);
        const MExpression* answer = onlyExpression(made->choiceAt(made->getCorrectIndex()));
        ASSERT_NE(answer, nullptr);
        EXPECT_LE(answer->getDegree(true, true), 2);
    }
}

TEST(AddPolynomialGenerator, ADecimalSumHasAWrongChoiceToTheSamePlaces)
{
    // A sum to two places (2.3x⁵y³ + ... + 4.54xy³) once stood alone among
    // wrong choices that a change to three places had reached.
    const MTopicKitTopic topic = addPolynomialTopic();
    for (const MTopicOptions& options : addPolynomialCases()) {
        if (!options.name.startsWith(QLatin1String("decimals")))
            continue;
        QString example;
        EXPECT_LE(kitGiveaways(topic, options, 7, 160, &example), 1) << options.name.toStdString() << ": "
                                                                     << example.toStdString();
    }
}

TEST(AddPolynomialGenerator, TheAnswerSharesItsSignsTermsAndDigitsWithAWrongChoice)
{
    // 5n^4 - 7n^3 + n^2 + 12n stood among three choices that had lost its
    // leading term, -3k^2 - 4k - 3 among choices with a plus, in 2 to 4 %
    // of every preset's questions; -b^3 + b^2 (no digit) among choices with
    // digits. Held, as printed, to the kit's share on each preset.
    const QStringList looks{ choiceLookName(kLookLeadingSign), choiceLookName(kLookMinusBetweenTerms),
                             choiceLookName(kLookPlusBetweenTerms), choiceLookName(kLookTermCount),
                             choiceLookName(kLookDigits) };
    for (const MTopicOptions& options : topicPresets()) {
        QString example;
        EXPECT_LE(answersAloneInLooks(addPolynomialTopic(), options, 5, 300, looks, &example), 6)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(AddPolynomialGenerator, TheAnswerSharesItsCountsOfTermsNumbersAndPlacesWithAWrongChoice)
{
    // 7.2x^4y^5 + 6.75x^2y^4 - 11.2x^3 - 7xy^2, a whole coefficient among
    // wrong choices whose every coefficient has places, and -5x^4 +
    // (-43/24)x^3 + ... (seven numbers) among three of eight: 5 to 7 % of
    // the option cases' questions. Held, as printed, to the kit's share on
    // every option case beyond the presets.
    const QStringList looks{ choiceLookName(kLookTermCount), choiceLookName(kLookNumberCount),
                             choiceLookName(kLookDecimalPlaces) };
    expectNoCuesInLooks(addPolynomialTopic(), addPolynomialCases().mid(topicPresets().size()), looks, 3, 400);
}

}  // namespace maddpolynomialgenerator_test
