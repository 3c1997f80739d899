// "Special products of polynomials": the topic kit for every preset and
// option case, the stored record, the range label, the signature, the
// conjugates' answer (which the first fixed wrong choice repeats) and the
// size and lead options.

#include "polynomialstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "twinrule.h"
#include "topicclasssets.h"

#include "topics/polynomials/mmultiplypolyspecialgenerator.h"
#include "topics/polynomials/mmultiplypolyspecialoptions.h"

#include "ui_mmultiplypolyspecialoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <cmath>
#include <cstdlib>

#include <memory>

namespace mmultiplypolyspecialgenerator_test {

namespace {

using G = MMultiplyPolySpecialGenerator;

} // namespace

TEST(SpecialProductKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = specialProductTopic();
    // The presets in full, the further cases on fewer questions (the SymPy check covers them too).
    const QList<MTopicOptions> cases = specialProductCases();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases[i], i < topicPresets().size() ? 1000 : 400);
}

TEST(SpecialProductKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = specialProductTopic();
    for (const MTopicOptions& options : specialProductCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(SpecialProductKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(specialProductTopic());
}

TEST(SpecialProductKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = specialProductTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 20);
}

TEST(SpecialProductKit, TooFewDistinctQuestionsReportExhaustion)
{
    // (x + q)(x - q) with q up to 3: three questions.
    expectExhaustionReported(specialProductTopic(), topicCase<G>("conjugates of x up to 3", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_bLeadCoefOne = 1;
                                 g.p_bVariableLast = 0;
                                 g.p_nComplexity = 0;
                             }),
                             20);
}

TEST(SpecialProductGenerator, IsMadeByClassNameAndStoresItsNineFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MMultiplyPolySpecialGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Find each product.");
    EXPECT_EQ(made->getDescription(), "Special Products of Polynomials");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Special Products of Polynomials");
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberFormat = 1;
        g.p_nComplexity = 0;
        g.p_bVariableLast = 0;
    });
    const QByteArray expected = storedInts({ 1, 0, 2, 1, 0, 1, 0, 0, 1, 0 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    SetPtr<G> future = newTopicSet<G>();
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        future->MGenerator::Serialize(ar);
        ar.writeInt32(2);
        for (int i = 0; i < 9; ++i)
            ar.writeInt32(0);
    });
    try {
        loadWith(bytes, [&](CArchive& ar) { future->Serialize(ar); });
        ADD_FAILURE() << "a future version loaded";
    } catch (const std::exception& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf("Loading an assignment saved with a more recent version"), -1)
            << error.what();
    }
    EXPECT_EQ(future->p_nComplexity, 2);
}

TEST(SpecialProductOptions, RangeLabelShowsTheLargestNumberAndPresetsSetTheFields)
{
    SetPtr<G> set = newTopicSet<G>();
    MMultiplyPolySpecialOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b18"));
    dialog.form()->numRange->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b13"));
    dialog.onEasyClicked();
    EXPECT_EQ(dialog.p_bLeadCoefOne, 1);
    EXPECT_EQ(dialog.p_bVariableLast, 0);
    // Numbers up to 5 would allow only fifteen products.
    EXPECT_EQ(dialog.p_nNumberSize, 2);
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b18"));
    dialog.onHardClicked();
    EXPECT_EQ(dialog.p_bTwoVariables, 1);
    EXPECT_EQ(dialog.p_nNumberSize, 3);
    EXPECT_EQ(dialog.p_bAlwaysLinear, 0);
}

TEST(SpecialProductGenerator, ConjugatesGiveTheDifferenceOfSquaresAndTheSignatureNamesTheProduct)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nComplexity = 0;
        g.p_nNumberSize = 0;
        g.p_bLeadCoefPositive = 0;
        g.p_bVariableLast = 0;
    });
    threadSrand(21);
    for (int i = 0; i < 300; ++i) {
        const auto made = question(*set);
        const MQuestionSignature& v = made->getSignature();
        EXPECT_EQ(v[0], 109);
        EXPECT_EQ(v[3], v[1]);
        EXPECT_EQ(v[4], -v[2]);
        EXPECT_EQ(v[5], 1);
        EXPECT_EQ(v[6], 0);
        // Integers at size 0: within -3 ... 3, never 0.
        EXPECT_TRUE(v[1] != 0 && std::abs(v[1]) <= 3000 && v[2] != 0 && std::abs(v[2]) <= 3000);
        // The answer is P^2 x^2 - Q^2: the middle terms cancel, as the first fixed wrong choice has it.
        const MExpression* answer = onlyExpression(made->choiceAt(made->getCorrectIndex()));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->countTerms(), 2);
        double at2 = 0;
        const QByteArray letter = answer->listVariableLetters(false).toQString().toLatin1();
        MExpression put(*answer);
        put.replaceSubexpression(MExpression(letter.constData()), MExpression(2));
        ASSERT_TRUE(put.evaluate(&at2));
        const double p = v[1] / 1000.0, q = v[2] / 1000.0;
        EXPECT_DOUBLE_EQ(at2, 4 * p * p - q * q);
    }
}

TEST(SpecialProductGenerator, LeadOneWithTheVariableLastKeepsTradedBases)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bLeadCoefOne = 1;
        g.p_nComplexity = 0;
    });
    threadSrand(4);
    int traded = 0;
    for (int i = 0; i < 400; ++i) {
        const MQuestionSignature v = question(*set)->getSignature();
        EXPECT_EQ(v[1], 1000);
        traded += v[5] == 0 && v[6] == 1 ? 1 : 0;
    }
    // (1 + 3x)(1 - 3x): the constant first.
    EXPECT_GT(traded, 0);
}

TEST(SpecialProductGenerator, AProductAndItsMirrorShareOneSignature)
{
    // (x + 4)(x - 4) and (m - 4)(m + 4) once stood in one set as two questions.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nComplexity = 0;
        g.p_nNumberSize = 1;
        g.p_bVariableLast = 0;
    });
    threadSrand(41);
    EXPECT_GT(expectTwinsShareASignature(*set, 200), 0);
}

TEST(SpecialProductGenerator, TheAnswerSharesItsSignsAndItsCountOfTermsWithAWrongChoice)
{
    // 25x^2 - 49 stood among 25x^2 + 49, 25x^2 + 70x + 49 and 25x^2 - 70x
    // + 49, the only choice without a plus between terms, in 26 to 33 % of
    // every preset's questions; x^2 - 6x + 9 among three binomials in 5 to
    // 10 %. Held, as printed, to the kit's share, on each preset (the
    // option cases of one kind of product await their own mends).
    const QStringList looks{ choiceLookName(kLookLeadingSign), choiceLookName(kLookMinusBetweenTerms),
                             choiceLookName(kLookPlusBetweenTerms), choiceLookName(kLookTermCount) };
    for (const MTopicOptions& options : topicPresets()) {
        QString example;
        EXPECT_LE(answersAloneInLooks(specialProductTopic(), options, 5, 300, looks, &example), 6)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(SpecialProductGenerator, TheAnswerSharesItsCountsOfTermsNumbersAndPlacesWithAWrongChoice)
{
    // (81/4)x^2 + 9xy + y^2 (three numbers) stood among (81/4)x^2 + y^2,
    // (-81/4)x^2 + y^2 and (81/4)x^2 + (9/2)xy + y^2 in 3 % of the
    // questions with fractions, two variables and higher powers. Held, as
    // printed, to the kit's share (the option cases of one kind of product
    // have their named reasons).
    const QStringList looks{ choiceLookName(kLookTermCount), choiceLookName(kLookNumberCount),
                             choiceLookName(kLookDecimalPlaces) };
    const QList<MTopicOptions> cases = casesNamed(specialProductCases(),
        { QStringLiteral("fractions, two variables, higher powers") });
    ASSERT_EQ(cases.size(), 1);
    expectNoCuesInLooks(specialProductTopic(), cases, looks, 3, 600);
}

}  // namespace mmultiplypolyspecialgenerator_test
