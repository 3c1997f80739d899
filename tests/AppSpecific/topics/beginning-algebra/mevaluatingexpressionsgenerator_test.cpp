// "Evaluating Expressions": order of operations made by its own class name
// with the algebraic complexity in set and dialog, kept with a changed
// complexity through storing, and passing the order-of-operations kit.

#include "beginningalgebratopics.h"

#include "topics/algebra1topics.h"
#include "topics/beginning-algebra/mevaluatingexpressionsgenerator.h"
#include "topics/beginning-algebra/morderofopoptions.h"

#include "foundation/cobject.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <memory>

namespace mevaluatingexpressionsgenerator_test {

TEST(EvaluatingExpressionsVariant, SubstitutesValuesAndKeepsAStoredComplexity)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MEvaluatingExpressionsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->schema(), 1);
    EXPECT_EQ(record->getBaseClassName(), "MOrderOfOpGenerator");
    SetPtr<MOrderOfOpGenerator> made(dynamic_cast<MOrderOfOpGenerator*>(record->CreateObject()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getClassName(), CString("MEvaluatingExpressionsGenerator"));
    EXPECT_EQ(made->m_nComplexity, 1);
    EXPECT_EQ(made->options()->m_nComplexity, 1);
    threadSrand(4);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(made->makeQuestion()));
    EXPECT_EQ(q->getInstructionText(), "Evaluate using the values given: ");

    made->m_nComplexity = 0;
    made->settingsToDialog();
    SetPtr<MOrderOfOpGenerator> loaded(dynamic_cast<MOrderOfOpGenerator*>(loadObject(storeObject(made.get()))));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MEvaluatingExpressionsGenerator"));
    EXPECT_EQ(loaded->m_nComplexity, 0);
    EXPECT_EQ(loaded->options()->m_nComplexity, 0);

    MTopicKitTopic topic = orderOfOpTopic();
    topic.className = "MEvaluatingExpressionsGenerator";
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(topic, options, 1000);
}

TEST(EvaluatingExpressionsVariant, QuestionsThatDifferOnlyInTheirLettersAreDuplicates)
{
    // This set once held "x + (-1 (y / 4)); use x = 6, and y = 4" and the
    // same with n and p.
    MTopicKitTopic topic = orderOfOpTopic();
    topic.className = "MEvaluatingExpressionsGenerator";
    const MTopicSweep sweep = sweepTopic(topic, topicPreset(MTopicPreset::kDefaults), 20, 20, 3);
    EXPECT_EQ(sweep.questions, 20);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace mevaluatingexpressionsgenerator_test
