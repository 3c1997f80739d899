// "Common factor only": the topic kit for every preset and option case, the
// stored form, the trailing space after multiple choice, the dialog's label
// and presets, and the factorizations it keys.

#include "factoringtopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/factoring/mfactorcommonfactorgenerator.h"
#include "topics/factoring/mfactorcommonfactoroptions.h"

#include "ui_mfactorcommonfactoroptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <memory>

namespace mfactorcommonfactorgenerator_test {

namespace {

using G = MFactorCommonFactorGenerator;

const MExpression& firstOf(const MMathList& list)
{
    return *static_cast<const MExpression*>(list.at(0)->getObject());
}

} // namespace

TEST(FactorCommonFactorKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = commonFactorTopic();
    for (const MTopicOptions& options : commonFactorCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FactorCommonFactorKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = commonFactorTopic();
    for (const MTopicOptions& options : commonFactorCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(FactorCommonFactorKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(commonFactorTopic());
}

TEST(FactorCommonFactorKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = commonFactorTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

// No exhaustion case: exponents are unbounded, so no option leaves too few
// distinct polynomials.

TEST(FactorCommonFactorGenerator, StoresVersionOneAndTheSixFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nNumberSize = 7;
        g.p_nNumVariables = 2;
        g.p_nNumTerms = 3;
        g.p_bCanFactorFurther = 1;
        g.p_bAllowNoCommonFactor = 0;
    });
    const QByteArray expected = storedInts({ 1, 1, 7, 2, 3, 1, 0 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    SetPtr<G> future = newTopicSet<G>();
    expectFutureVersionRefused(*future, storedSet(*future, storedInts({ 1, 1, 1, 1, 1, 1, 1 })), *future, 2);
    EXPECT_EQ(future->p_nNumberSize, 3);
}

TEST(FactorCommonFactorGenerator, MultipleChoiceLeavesFourHundredTwipsForLaterQuestions)
{
    SetPtr<G> set = newTopicSet<G>();
    std::unique_ptr<MQuestion> first(set->makeQuestion());
    EXPECT_EQ(first->getTrailingSpace(), 480);
    set->setQuestionType(kQuestionMultipleChoice);
    std::unique_ptr<MQuestion> second(set->makeQuestion());
    EXPECT_EQ(second->getTrailingSpace(), 400);
    EXPECT_EQ(set->getTrailingSpace(), 400);
    set->setQuestionType(kQuestionFreeResponse);
    std::unique_ptr<MQuestion> third(set->makeQuestion());
    EXPECT_EQ(third->getTrailingSpace(), 400);
    EXPECT_EQ(set->getDirections(), "Factor the common factor out of each expression.");
    EXPECT_EQ(set->getDescription(), "GCF Factoring");
    EXPECT_EQ(third->getInstructionText(), "Factor out the common factor: ");
    EXPECT_TRUE(third->getShowInstruction());
}

TEST(FactorCommonFactorGenerator, LargestNumberOfEachSliderPosition)
{
    const int expected[][2] = { { 0, 3 },  { 1, 5 },  { 2, 8 },   { 3, 10 },  { 4, 12 }, { 5, 14 },
                                { 6, 20 }, { 7, 50 }, { 8, 100 }, { 9, 250 }, { 10, 13 }, { -1, 13 } };
    for (const auto& row : expected)
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];

    SetPtr<G> set = newTopicSet<G>();
    MFactorCommonFactorOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.form()->numRange->setValue(9);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), "250");
    EXPECT_EQ(dialog.p_nNumberSize, 9);
}

TEST(FactorCommonFactorGenerator, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    struct Case
    {
        void (MFactorCommonFactorOptions::*preset)();
        qint32 values[5];
    };
    const Case cases[] = { { &MFactorCommonFactorOptions::setEasyOptions, { 1, 0, 0, 0, 0 } },
                           { &MFactorCommonFactorOptions::setMediumOptions, { 3, 1, 1, 0, 0 } },
                           { &MFactorCommonFactorOptions::setHardOptions, { 4, 2, 2, 1, 1 } } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([](G& g) { g.p_bMultipleChoice = 1; });
        MFactorCommonFactorOptions& o = *set->options();
        (o.*c.preset)();
        const qint32 got[] = { o.p_nNumberSize, o.p_nNumVariables, o.p_nNumTerms, o.p_bCanFactorFurther,
                               o.p_bAllowNoCommonFactor };
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(got[i], c.values[i]) << i;
        EXPECT_EQ(o.p_bMultipleChoice, 1);
    }
}

TEST(FactorCommonFactorGenerator, FactorIsNegativeExactlyWhenEveryTermIs)
{
    // Without "no common factor" the answer is C times the remaining
    // polynomial; C is negative only when every term of the body is.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumVariables = 3;
        g.p_nNumTerms = 3;
    });
    threadSrand(11);
    int negative = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto& q = static_cast<const MExpQuestion&>(*made);
        ASSERT_FALSE(q.isRejected());
        const MExpression& answer = firstOf(q.choiceAt(q.getCorrectIndex()));
        MExpression body = firstOf(q.bodyList());
        ASSERT_EQ(answer.kind(), kExpressionProduct) << answer.toText().toQString().toStdString();
        const bool factorNegative = answer.child(0).isNegative();
        bool allNegative = body.kind() == kExpressionSum;
        for (int k = 0; allNegative && k < body.childCount(); ++k)
            allNegative = body.child(k).isNegative();
        EXPECT_EQ(factorNegative, allNegative) << body.toText().toQString().toStdString() << " = "
                                               << answer.toText().toQString().toStdString();
        negative += factorNegative;
    }
    EXPECT_GT(negative, 0);
}

TEST(FactorCommonFactorGenerator, TheAnswersCountOfNumbersLettersAndExponentsAreShared)
{
    // 3x(-3x + 4) stood alone without an exponent among 3x(-3x^2 + 4x),
    // x(-9x^3 + 12x) and 3x(-3x^2 + 4), and 10(6x^9 + 5x + 6) alone in its
    // count of numbers, in 3 to 6 % of the questions. With numbers up to
    // 250 every answer prints a number in its factor and in each term and
    // holds each letter, and wrong choices that did not (n(8n + 195m^2),
    // 49(ab^3c - 721), 188p^3(13q^2 + 16p) for 235p^3(65q^2r + 16p)) were
    // struck out unread in 40 % of the questions. A value that wrong
    // choices alone take is weighed over the whole run, and each letter is
    // a look of its own, so the run is read at two lengths (on the unmended
    // topic the count of numbers shows at 300, the letters at 600).
    for (int count : { 300, 600 })
        expectNoCuesInLooks(commonFactorTopic(), commonFactorCases(),
                            { QStringLiteral("the count of numbers"), QStringLiteral("exponents"),
                              QStringLiteral("each letter") },
                            5, count);
}

}  // namespace mfactorcommonfactorgenerator_test
