// The choices the three two-line system topics share: a text answer ("No
// solution", "Infinite number of solutions") is never the only text among
// pairs, a set that can have such answers shows a text beside a pair too,
// and a system to graph is the same question whichever line comes first.

#include "systemstopics.h"
#include "lookcues.h"

#include "topics/systems/meqsystemchoices.h"
#include "topics/systems/meqsystemeliminationgenerator.h"
#include "topics/systems/meqsystemgraphinggenerator.h"
#include "topics/systems/meqsystemsubstitutiongenerator.h"

#include "choicerules.h"
#include "generators/generatortesting.h"
#include "questions/mexpquestion.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <array>
#include <functional>
#include <memory>

namespace meqsystemchoices_test {

namespace {

constexpr int kQuestions = 600;

int textChoices(const MExpQuestion& question, bool wrongOnly)
{
    int texts = 0;
    for (int i = 0; i < question.getNumChoices(); ++i) {
        if (wrongOnly && i == question.getCorrectIndex())
            continue;
        const MMathList& choice = question.choiceAt(i);
        if (choice.count() == 1 && choice.at(0)->type() == kMathObjectText)
            ++texts;
    }
    return texts;
}

struct Topic
{
    const char* name;
    std::function<MGenerator*()> make;
};

template <class G>
Topic topic(const char* name, const std::function<void(G&)>& options)
{
    return { name, [options] {
                registerAlgebra1Topics();
                auto* set = new G;
                set->p_bMultipleChoice = 1;
                set->p_bIncludeSpecialCases = 1;
                options(*set);
                set->settingsToDialog();
                return set;
            } };
}

QList<Topic> topics()
{
    return { topic<MEqSystemGraphingGenerator>("graphing", [](MEqSystemGraphingGenerator& g) { g.p_nEquationForm = 2; }),
             topic<MEqSystemEliminationGenerator>("elimination", [](MEqSystemEliminationGenerator& g) {
                 g.p_nComplexity = 2;
             }),
             topic<MEqSystemSubstitutionGenerator>("substitution", [](MEqSystemSubstitutionGenerator& g) {
                 g.p_nComplexity = 2;
             }) };
}

} // namespace

// "No solution" or "Infinite number of solutions" was the only text choice
// in 39 of 46, 33 of 39 and 28 of 34 of the special questions of the three
// topics. A text beside a pair answer was later found to be a choice that
// answers take far more seldom than wrong choices (12 to 29 % of the
// questions): a pair now has none beside it.
TEST(EqSystemChoices, ATextAnswerHasTheOtherTextBesideItAndAPairHasNone)
{
    for (const Topic& t : topics()) {
        SCOPED_TRACE(t.name);
        SetPtr<MGenerator> set(t.make());
        threadSrand(80);
        int special = 0;
        for (int i = 0; i < kQuestions; ++i) {
            std::unique_ptr<MExpQuestion> made(static_cast<MExpQuestion*>(set->makeQuestion()));
            const MMathList& answer = made->choiceAt(made->getCorrectIndex());
            const bool textAnswer = answer.at(0)->type() == kMathObjectText;
            special += textAnswer ? 1 : 0;
            if (textAnswer)
                EXPECT_GE(textChoices(*made, true), 1) << made->getChoiceText(made->getCorrectIndex()).constData();
            else
                EXPECT_EQ(textChoices(*made, true), 0) << made->getChoiceText(made->getCorrectIndex()).constData();
            EXPECT_FALSE(answerGivesItselfAway(*made)) << made->getChoiceText(made->getCorrectIndex()).constData();
        }
        EXPECT_GT(special, 0);
    }
}

TEST(EqSystemChoices, WithoutSpecialCasesAPairStandsAmongPairs)
{
    registerAlgebra1Topics();
    SetPtr<MEqSystemGraphingGenerator> set(new MEqSystemGraphingGenerator);
    set->p_bMultipleChoice = 1;
    set->p_bIncludeSpecialCases = 0;
    set->settingsToDialog();
    threadSrand(81);
    for (int i = 0; i < kQuestions; ++i) {
        std::unique_ptr<MExpQuestion> made(static_cast<MExpQuestion*>(set->makeQuestion()));
        EXPECT_EQ(textChoices(*made, false), 0);
        EXPECT_EQ(made->choiceAt(made->getCorrectIndex()).at(0)->type(), kMathObjectOrderedPair);
    }
}

// Two graphing systems of one set with the same two lines, drawn in the
// other order, were twins with different signatures.
TEST(EqSystemChoices, GraphingSignaturesHoldTheTwoLinesInOneOrder)
{
    for (const Topic& t : topics().mid(0, 1)) {
        SCOPED_TRACE(t.name);
        SetPtr<MGenerator> set(t.make());
        threadSrand(82);
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<MExpQuestion> made(static_cast<MExpQuestion*>(set->makeQuestion()));
            const MQuestionSignature& s = made->getSignature();
            const std::array<qint32, 3> first{ s[1], s[2], s[3] };
            const std::array<qint32, 3> second{ s[4], s[5], s[6] };
            EXPECT_LE(first, second);
        }
    }
}

TEST(EqSystemChoices, NoChoiceStandsApartByItsSignsOrAText)
{
    // A text stood beside pair answers (elimination and substitution 12 to
    // 29 %, graphing up to 64 %), a slip of a wrong pair too, and the answer
    // was the only pair without a negative number among negated ones in 5 to
    // 12 %. Text answers, alone in their words, are set aside.
    const auto textAnswer = [](const MExpQuestion& q) {
        return q.choiceAt(q.getCorrectIndex()).at(0)->type() == kMathObjectText;
    };
    const QStringList looks{ QStringLiteral("a leading sign"), QStringLiteral("words"), QStringLiteral("digits"),
                             QStringLiteral("parentheses"), QStringLiteral("the count of numbers") };
    for (const MTopicKitTopic& topic : { eliminationTopic(), substitutionTopic() })
        expectNoCuesInLooks(topic, topicPresets(), looks, 5, 300, 0.02, textAnswer);
    QList<MTopicOptions> graphing;
    for (const MTopicOptions& preset : topicPresets()) {
        if (preset.name == QLatin1String("Easy") || preset.name == QLatin1String("Hard"))
            graphing << preset;
    }
    expectNoCuesInLooks(graphingTopic(), graphing, looks, 5, 300, 0.02, textAnswer);
}

}  // namespace meqsystemchoices_test
