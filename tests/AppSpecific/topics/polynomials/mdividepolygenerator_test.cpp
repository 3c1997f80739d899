// "Dividing polynomials": the topic kit for every preset and option case,
// the stored record, the range label as the dialog is shown, the trailing
// space, the monomial divisor's coefficients and exact binomial divisions.

#include "polynomialstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/polynomials/mdividepolygenerator.h"
#include "topics/polynomials/mdividepolyoptions.h"
#include "topicsupport/choiceforms.h"

#include "ui_mdividepolyoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <memory>

namespace mdividepolygenerator_test {

namespace {

using G = MDividePolyGenerator;

} // namespace

TEST(DividePolyKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = dividePolyTopic();
    // The presets in full, the further cases on fewer questions (the SymPy check covers them too).
    const QList<MTopicOptions> cases = dividePolyCases();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases[i], i < topicPresets().size() ? 1000 : 400);
}

TEST(DividePolyKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = dividePolyTopic();
    for (const MTopicOptions& options : dividePolyCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(DividePolyKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(dividePolyTopic());
}

TEST(DividePolyKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = dividePolyTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(DividePolyKit, TooFewDistinctQuestionsReportExhaustion)
{
    // (q1 x + q0)(x + d0) with numbers up to 3 and no remainder: at most 108 signatures.
    expectExhaustionReported(dividePolyTopic(), topicCase<G>("monic quadratics up to 3", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_bNoRemainder = 1;
                             }),
                             150);
}

TEST(DividePolyGenerator, IsMadeByClassNameAndStoresItsSevenFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MDividePolyGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Divide.");
    EXPECT_EQ(made->getDescription(), "Dividing Polynomials");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Dividing Polynomials");
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nDivisionKind = 2;
        g.p_bNoRemainder = 1;
        g.p_nNumberSize = 6;
    });
    const QByteArray expected = storedInts({ 1, 0, 2, 1, 1, 1, 1, 6 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    SetPtr<G> future = newTopicSet<G>();
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        future->MGenerator::Serialize(ar);
        ar.writeInt32(2);
        for (int i = 0; i < 7; ++i)
            ar.writeInt32(0);
    });
    try {
        loadWith(bytes, [&](CArchive& ar) { future->Serialize(ar); });
        ADD_FAILURE() << "a future version loaded";
    } catch (const std::exception& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf("Loading an assignment saved with a more recent version"), -1)
            << error.what();
    }
    EXPECT_EQ(future->p_nNumberSize, 3);
}

TEST(DividePolyOptions, RangeLabelShowsTheSizeAsSoonAsTheDialogIsShown)
{
    SetPtr<G> set = newTopicSet<G>();
    MDividePolyOptions& dialog = *set->options();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b18"));
    dialog.show();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b110"));
    dialog.form()->numRange->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QString::fromUtf8("\u00b13"));
    dialog.hide();
    dialog.onHardClicked();
    EXPECT_EQ(dialog.p_nDivisionKind, 2);
    EXPECT_EQ(dialog.p_bNoMissingPowers, 0);
    EXPECT_EQ(dialog.p_nNumberSize, 2);
    dialog.onEasyClicked();
    EXPECT_EQ(dialog.p_nDivisionKind, 0);
    EXPECT_EQ(dialog.p_bNoRemainder, 1);
}

TEST(DividePolyGenerator, QuestionsKeepTheTrailingSpaceAndMonomialDivisorsFollowTheSize)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nDivisionKind = 0;
        g.p_nNumberSize = 2;
    });
    threadSrand(8);
    QSet<int> coefficients;
    for (int i = 0; i < 300; ++i) {
        const auto made = question(*set);
        EXPECT_EQ(made->getTrailingSpace(), 800);
        coefficients << made->getSignature()[6];
    }
    // Size 2 allows numbers up to 8: the composites 4, 6 and 8.
    EXPECT_EQ(coefficients, QSet<int>({ 4, 6, 8 }));
    set->options()->p_nNumberSize = 0;
    for (int i = 0; i < 100; ++i) {
        const int t = question(*set)->getSignature()[6];
        EXPECT_TRUE(t >= 1 && t <= 3) << t;
    }
}

TEST(DividePolyGenerator, WithNoRemainderEveryBinomialDivisionIsExact)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nDivisionKind = 2;
        g.p_bNoRemainder = 1;
    });
    threadSrand(12);
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*set);
        EXPECT_EQ(made->getSignature()[4], 0);
        const MExpression* answer = onlyExpression(made->choiceAt(made->getCorrectIndex()));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->getDegree(true, true), 2) << answer->toText().toQString().toStdString();
    }
}

TEST(DividePolyGenerator, AnExactQuotientIsNotTheOnlyChoiceWithoutARemainder)
{
    // With no remainder every wrong quotient once had one, so the exact
    // answer gave itself away; another exact choice now stands beside it.
    for (int noRemainder : { 0, 1 }) {
        for (int kind : { 1, 2 }) {
            SetPtr<G> set = newTopicSet<G>([&](G& g) {
                g.p_nDivisionKind = kind;
                g.p_bNoRemainder = noRemainder;
                g.p_bMultipleChoice = 1;
            });
            threadSrand(19);
            int exactAnswers = 0;
            for (int i = 0; i < 400; ++i) {
                const auto made = question(*set);
                ASSERT_FALSE(made->isRejected());
                int exact = 0;
                bool answerExact = false;
                for (int c = 0; c < made->getNumChoices(); ++c) {
                    const MExpression* choice = onlyExpression(made->choiceAt(c));
                    ASSERT_NE(choice, nullptr);
                    const bool isExact = !choice->containsKind(kExpressionQuotient);
                    exact += isExact ? 1 : 0;
                    if (c == made->getCorrectIndex())
                        answerExact = isExact;
                }
                if (!answerExact)
                    continue;
                ++exactAnswers;
                EXPECT_GE(exact, 2) << "kind " << kind << ", question " << i;
            }
            EXPECT_GT(exactAnswers, 0) << "kind " << kind;
        }
    }
}

TEST(DividePolyGenerator, WrongQuotientsKeepTheAnswersSignsNumbersAndExactness)
{
    // (x - 3) + 2/(x - 4) stood among three quotients with a negative
    // remainder (2 to 3 % of the defaults' and Medium's questions); x +
    // 11/(n + 2), its quotient's number cancelled, was a choice no answer
    // is (13 % of the defaults'); and with no remainder asked every wrong
    // quotient after the first had one. At size 0, (3x + 1) + 3/(x + 3)
    // stood without a minus among quotients whose number or remainder had
    // turned negative. Easy divides by monomials (tested below).
    const QStringList signs{ choiceLookName(kLookLeadingSign), choiceLookName(kLookMinusBetweenTerms),
                             choiceLookName(kLookPlusBetweenTerms) };
    QList<MTopicOptions> cases;
    for (const MTopicOptions& options : dividePolyCases()) {
        if (options.name != QLatin1String("Easy") && !options.name.startsWith(QLatin1String("monomials")))
            cases << options;
    }
    for (const MTopicOptions& options : cases) {
        QString example;
        EXPECT_LE(answersAloneInLooks(dividePolyTopic(), options, 5, 300, signs, &example), 6)
            << options.name.toStdString() << ": " << example.toStdString();
        int fewerNumbers = 0;
        int remainders = 0;
        forEachTopicQuestion(dividePolyTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            const MShownLooks shown = shownLooks(q, MChoiceFormat::kLayout);
            const QList<QString> answer = shown.choices.value(shown.answer).values;
            for (const MChoiceLooks& choice : shown.choices) {
                // Among quotients with a remainder, as the answer has.
                fewerNumbers += choice.values.value(kLookFractionBars) == answer.value(kLookFractionBars)
                    && choice.values.value(kLookNumberCount).toInt() < answer.value(kLookNumberCount).toInt();
                remainders += choice.values.value(kLookFractionBars) != answer.value(kLookFractionBars)
                    && options.name.contains(QLatin1String("no remainder"));
            }
        }, true);
        EXPECT_LE(fewerNumbers, 6) << options.name.toStdString();
        EXPECT_EQ(remainders, 0) << options.name.toStdString();
    }
}

TEST(DividePolyGenerator, AMonomialQuotientHasAWrongChoiceOfItsPrintedForm)
{
    // Each wrong choice over a monomial was a new division: a whole quotient
    // (x³ + 2x² + x) stood alone among quotients with fractions in about one
    // question of ten, and a quotient with fractions among whole ones. The
    // first wrong choice is looked for in the answer's form among a hundred
    // draws, which a few answers outlast ((45x³ + 765x² + 43x) / 45x, whose
    // 43/45 random divisions seldom share); none stands out all the same.
    int unshared = 0;
    for (int size : { 3, 8 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.p_nDivisionKind = 0;
            g.p_nNumberSize = size;
            g.p_bMultipleChoice = 1;
        });
        threadSrand(23);
        for (int i = 0; i < 60; ++i) {
            const auto made = question(*set);
            ASSERT_FALSE(made->isRejected());
            const QString answerForm = printedForm(made->choiceAt(made->getCorrectIndex()));
            int sameForm = 0;
            for (int c = 0; c < made->getNumChoices(); ++c)
                sameForm += printedForm(made->choiceAt(c)) == answerForm ? 1 : 0;
            unshared += sameForm < 2 ? 1 : 0;
            EXPECT_FALSE(answerGivesItselfAway(*made) || !answerLoneLook(*made).isEmpty())
                << "size " << size << ", question " << i << ": " << made->getQuestionText().toQString().toStdString();
        }
    }
    EXPECT_LE(unshared, 2);
}

TEST(DividePolyGenerator, AQuotientIsNotAloneInItsNumberedTerms)
{
    // Easy's answer alone had one term fewer with a coefficient, in 2.5 % of
    // its questions; one in a hundred may still be (a quotient of letters
    // alone among the wrong rules' numbers). The terms' order is shuffled
    // apart from the seed, so the count may vary a little.
    QString example;
    EXPECT_LE(kitAnswersAloneInLook(dividePolyTopic(), topicPreset(MTopicPreset::kEasy), 5, 300,
                                    choiceforms::printedLookName(choiceforms::kLookNumberedTerms), &example),
              3)
        << example.toStdString();
}

TEST(DividePolyGenerator, AMonomialQuotientSharesItsPowersAndItsCountOfNumbers)
{
    // Each wrong choice over a monomial was a whole new division: 3p + 4 +
    // 1/(2p) stood without a power among quotients with squares (12 % of
    // Easy's questions), and with its count of numbers (25 %). Wrong
    // quotients now divide other coefficients by the question's divisor.
    const QStringList looks{ choiceLookName(kLookExponents), choiceLookName(kLookNumberCount) };
    for (const MTopicOptions& options : dividePolyCases()) {
        if (options.name != QLatin1String("Easy") && !options.name.startsWith(QLatin1String("monomials")))
            continue;
        QString example;
        EXPECT_LE(answersAloneInLooks(dividePolyTopic(), options, 5, 300, looks, &example), 6)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

}  // namespace mdividepolygenerator_test
