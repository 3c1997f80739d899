// "Multiplying polynomials": the topic kit for every preset and option
// case, the stored record, the range label, the conjugates refused without
// "difference of two squares", squares written as powers, the signature
// slots and the trailing space.

#include "polynomialstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "twinrule.h"
#include "topicclasssets.h"

#include "topics/polynomials/mmultiplypolygenerator.h"
#include "topics/polynomials/mmultiplypolyoptions.h"

#include "ui_mmultiplypolyoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <memory>

namespace mmultiplypolygenerator_test {

namespace {

using G = MMultiplyPolyGenerator;

} // namespace

TEST(MultiplyPolyKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = multiplyPolyTopic();
    // The presets in full, the further cases on fewer questions (the SymPy check covers them too).
    const QList<MTopicOptions> cases = multiplyPolyCases();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases[i], i < topicPresets().size() ? 1000 : 400);
}

TEST(MultiplyPolyKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = multiplyPolyTopic();
    for (const MTopicOptions& options : multiplyPolyCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(MultiplyPolyKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(multiplyPolyTopic());
}

TEST(MultiplyPolyKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = multiplyPolyTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(MultiplyPolyKit, TooFewDistinctQuestionsReportExhaustion)
{
    // A number 2 or 3 times a binomial with coefficients up to 3: 36 signatures.
    expectExhaustionReported(multiplyPolyTopic(), topicCase<G>("number times binomial up to 3", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_nFactor1 = 0;
                             }),
                             60);
}

TEST(MultiplyPolyGenerator, IsMadeByClassNameAndStoresItsNineFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MMultiplyPolyGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Find each product.");
    EXPECT_EQ(made->getDescription(), "Multiplying Polynomials");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Multiplying Polynomials");
    EXPECT_EQ(made->getTrailingSpace(), 800);
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberFormat = 2;
        g.p_nFactor1 = 2;
        g.p_bPerfectSquares = 0;
    });
    const QByteArray expected = storedInts({ 1, 0, 2, 2, 0, 1, 0, 2, 0, 1 });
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
    EXPECT_EQ(future->p_nFactor1, 1);
}

TEST(MultiplyPolyOptions, RangeLabelShowsTheLargestNumberAndPresetsSetTheFields)
{
    SetPtr<G> set = newTopicSet<G>();
    MMultiplyPolyOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b18"));
    const int expected[][2] = { { 0, 3 }, { 3, 10 }, { 6, 20 }, { 8, 100 } };
    for (const auto& row : expected) {
        dialog.form()->numRange->setValue(row[0]);
        dialog.optionsChanged();
        EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b1%1").arg(row[1]));
    }
    dialog.onHardClicked();
    EXPECT_EQ(dialog.p_nFactor1, 2);
    EXPECT_EQ(dialog.p_nFactor2, 1);
    EXPECT_EQ(dialog.p_nNumberSize, 2);
    dialog.onEasyClicked();
    EXPECT_EQ(dialog.p_bDiffOfSquares, 0);
    EXPECT_EQ(dialog.p_bLeadCoefPositive, 1);
}

TEST(MultiplyPolyGenerator, WithoutDifferenceOfSquaresNoBinomialsAreConjugatesUpToSign)
{
    EXPECT_TRUE(G::areConjugates(3000, 2000, 3000, -2000));
    EXPECT_TRUE(G::areConjugates(-3000, 2000, 3000, 2000));
    EXPECT_FALSE(G::areConjugates(3000, 2000, 3000, 2000));
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bDiffOfSquares = 0;
        g.p_bLeadCoefPositive = 0;
        g.p_nNumberSize = 0;
    });
    threadSrand(5);
    for (int i = 0; i < 5000; ++i) {
        const auto made = question(*set);
        const MQuestionSignature& v = made->getSignature();
        ASSERT_FALSE(G::areConjugates(v[1], v[2], v[5], v[6])) << i;
        // Two binomials leave the fourth slot empty.
        ASSERT_EQ(v[4], 0);
    }
}

TEST(MultiplyPolyGenerator, EqualBinomialsAreWrittenAsASquareAndFractionsGetMoreSpace)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.p_nNumberSize = 0; });
    threadSrand(9);
    int squares = 0;
    for (int i = 0; i < 400; ++i) {
        const auto made = question(*set);
        const MQuestionSignature& v = made->getSignature();
        const MExpression* body = onlyExpression(made->bodyList());
        ASSERT_NE(body, nullptr);
        const bool equal = v[1] == v[5] && v[2] == v[6];
        EXPECT_EQ(body->kind() == kExpressionPower, equal) << body->toText().toQString().toStdString();
        squares += equal ? 1 : 0;
        EXPECT_EQ(made->getTrailingSpace(), 480);
    }
    EXPECT_GT(squares, 0);
    set->options()->p_bPerfectSquares = 0;
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(onlyExpression(question(*set)->bodyList())->kind(), kExpressionPower);
    set->options()->p_nNumberFormat = 1;
    EXPECT_EQ(question(*set)->getTrailingSpace(), 800);
}

TEST(MultiplyPolyGenerator, FractionAndDecimalChoicesNeitherRepeatNorStandOut)
{
    // Large fractions once let a wrong choice repeat the answer's text
    // ((29268/775)p² + ... beside itself), and a decimal answer to three
    // places stood among wrong choices to two.
    const MTopicKitTopic topic = multiplyPolyTopic();
    for (const MTopicOptions& options : multiplyPolyCases()) {
        if (!options.name.startsWith(QLatin1String("fractions up to 100"))
            && !options.name.startsWith(QLatin1String("decimals")))
            continue;
        int giveaways = 0;
        forEachTopicQuestion(topic, options, 15, 120, [&](const MExpQuestion& q) {
            if (q.getQuestionType() != kQuestionMultipleChoice)
                return;
            EXPECT_EQ(checkChoiceRules(MChoiceRulesAllowance(), q), QStringList()) << options.name.toStdString();
            giveaways += answerGivesItselfAway(q) ? 1 : 0;
        }, true);
        EXPECT_LE(giveaways, 1) << options.name.toStdString();
    }
}

TEST(MultiplyPolyGenerator, AProductAndItsMirrorShareOneSignature)
{
    // (2x + 3)(4x - 4) and (4n - 4)(2n + 3) once stood in one set as two questions.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberSize = 0;
        g.p_nFactor1 = 1;
        g.p_nFactor2 = 0;
    });
    threadSrand(43);
    EXPECT_GT(expectTwinsShareASignature(*set, 300), 0);
}

TEST(MultiplyPolyGenerator, AWrongProductKeepsTheAnswersTermsAndSigns)
{
    // 20p^2 + 16 (the first and last products alone) stood beside 32p^2 +
    // 24p + 4 in 81 to 86 % of every preset's questions, a count of terms
    // no answer of two binomials has; and 48k^2 - 40k - 32 was the only
    // choice with a minus among sign slips in 3 to 7 %. Of the 900 wrong
    // choices a preset's pages show, only fresh products (a difference of
    // squares) may have fewer terms than the answer: a few percent, not most.
    const QStringList looks{ choiceLookName(kLookLeadingSign), choiceLookName(kLookMinusBetweenTerms),
                             choiceLookName(kLookPlusBetweenTerms), choiceLookName(kLookTermCount) };
    for (const MTopicOptions& options : topicPresets()) {
        QString example;
        EXPECT_LE(answersAloneInLooks(multiplyPolyTopic(), options, 5, 300, looks, &example), 6)
            << options.name.toStdString() << ": " << example.toStdString();
        int fewerTerms = 0;
        forEachTopicQuestion(multiplyPolyTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            const MShownLooks shown = shownLooks(q, MChoiceFormat::kText);
            const int answerTerms = shown.choices.value(shown.answer).values.value(kLookTermCount).toInt();
            for (const MChoiceLooks& choice : shown.choices)
                fewerTerms += choice.values.value(kLookTermCount).toInt() < answerTerms;
        }, true);
        EXPECT_LE(fewerTerms, 45) << options.name.toStdString();
    }
}

TEST(MultiplyPolyGenerator, WrongProductsKeepTheAnswersCountsOfTermsNumbersAndPlaces)
{
    // (9/4)x^2 - 3xy - 3y^2 (three numbers) stood among fresh products of
    // four and five numbers; 12.975n^3 + 54.61712n^2 + 31.5364n - 51.4608
    // alone in its places among products of other places; 3u^4 + 5u^2v^2 +
    // 4uv^3 + 4v^4, its u^3v cancelled, among products of five terms: 5 to
    // 8 % of the option cases' questions. Held, as printed, to the kit's
    // share on every option case beyond the presets.
    const QStringList looks{ choiceLookName(kLookTermCount), choiceLookName(kLookNumberCount),
                             choiceLookName(kLookDecimalPlaces) };
    expectNoCuesInLooks(multiplyPolyTopic(), multiplyPolyCases().mid(topicPresets().size()), looks, 3, 400);
}

}  // namespace mmultiplypolygenerator_test
