// "Completing the square by finding the constant": the topic kit for every
// preset, with every choice checked against the body's own trinomial; the
// stored form and texts, the even b without fractions, b = -5 with them.

#include "quadraticstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/quadratics/mcompletesquaregenerator.h"
#include "topics/quadratics/mcompletesquareoptions.h"

#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <cmath>

namespace mcompletesquaregenerator_test {

namespace {

using G = MCompleteSquareGenerator;

double answerValue(const MExpQuestion& q)
{
    double v = 0;
    static_cast<const MExpression*>(q.choiceAt(q.getCorrectIndex()).at(0)->getObject())->evaluate(&v);
    return v;
}

} // namespace

TEST(CompleteSquareKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(completeSquareTopic(), completeSquareCases(), quadraticEquationKitChecks());
}

TEST(CompleteSquareKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Without fractions b is one of 42 even numbers.
    expectExhaustionReported(completeSquareTopic(), topicCase<G>("no fractions", [](G& g) { g.complexity = 0; }), 50);
}

TEST(CompleteSquareGenerator, StoresItsTwoFieldsAndTexts)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.complexity = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getTrailingSpace(), 480);
    EXPECT_STREQ(set->getEffectiveDirections().constData(), "Find the value of c that completes the square.");
    EXPECT_STREQ(set->getDescription().constData(), "Completing the Square");
    EXPECT_EQ(set->options()->windowTitle(), QStringLiteral("Completing the Square"));
}

TEST(CompleteSquareGenerator, WithoutFractionsEveryAnswerIsASquareOfAWholeHalf)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.complexity = 0; });
    threadSrand(41);
    for (int i = 0; i < 500; ++i) {
        const std::unique_ptr<MExpQuestion> q = makeQuadraticQuestion(*set);
        const int b = q->getSignature()[1] / 1000;
        EXPECT_TRUE(b % 2 == 0 && std::abs(b) >= 2 && std::abs(b) <= 42) << b;
        const double c = answerValue(*q);
        const double root = std::sqrt(c);
        EXPECT_TRUE(c >= 1 && c <= 441 && root == std::floor(root)) << c;
        EXPECT_STREQ(q->getInstructionText().constData(), "Complete the square: ");
    }
}

TEST(CompleteSquareGenerator, FractionsRequiredAnswerMinusFiveWithTwentyFiveQuarters)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.complexity = 1; });
    bool found = false;
    int odd = 0;
    threadSrand(43);
    for (int i = 0; i < 2000; ++i) {
        const std::unique_ptr<MExpQuestion> q = makeQuadraticQuestion(*set);
        const int bTimes1000 = q->getSignature()[1];
        EXPECT_NE(bTimes1000, 2000);
        if (bTimes1000 % 1000 == 0 && (bTimes1000 / 1000) % 2 != 0)
            ++odd;
        if (bTimes1000 != -5000)
            continue;
        found = true;
        EXPECT_EQ(q->getChoiceText(q->getCorrectIndex()).toQString().remove(QLatin1Char(' ')), QStringLiteral("25/4"));
    }
    EXPECT_TRUE(found);
    // About three in four are odd integers.
    EXPECT_GT(odd, 1300);
    EXPECT_LT(odd, 1700);
}

TEST(CompleteSquareGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A whole c among fractions, or a fraction among whole numbers.
    for (const MTopicOptions& options : completeSquareCases()) {
        QString lonely;
        const double share = loneAnswerFormShare(completeSquareTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(CompleteSquareGenerator, NoWholeNumberStandsAmongFractionsThatOnlyWrongChoicesShow)
{
    // With fractions required every answer is a fraction (b = 3: 9/4), and
    // b·b = 9 was the one whole number beside it, which no answer ever is:
    // Hard 24.6 % of the questions, struck out without a thought.
    expectNoCuesInLooks(completeSquareTopic(), completeSquareCases(),
                        { QStringLiteral("fraction bars"), QStringLiteral("the count of numbers") }, 7, 400);
}

}  // namespace mcompletesquaregenerator_test
