/*
 * Builds two topics over one sum generator, one with right answers and one with a false answer on
 * every fifth question, so the kit's tests can see both a pass and a failure. Both topics come
 * from fixtureTopic, which registers the generator's class and attaches checkSum. That rule works
 * the sum out from the question's body and holds it against the choice marked correct, so it
 * doesn't depend on how the generator arrived at its answer.
 */
#include "wrongfixturetopic.h"

#include "fixturetopic.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"

M_IMPLEMENT_SERIAL(MSweptFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MWrongFixtureGenerator, CObject, 1)

namespace {

// The wrong choices' offsets from the true sum: none is the stated answer.
constexpr int kWrongOffsets[] = { 2, 3, -1, -2 };

QString checkSum(const MExpQuestion& question)
{
    // The expression has to be the second of exactly two body objects. Any other shape yields an
    // empty MExpression, which goes on to evaluate below.
    const MExpression body = [&] {
        const MMathList& list = question.bodyList();
        return list.count() == 2 && list.at(1)->type() == kMathObjectExpression
            ? *static_cast<const MExpression*>(list.at(1)->getObject())
            : MExpression();
    }();
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    double sum = 0;
    double stated = 0;
    if (answer.count() != 1 || answer.at(0)->type() != kMathObjectExpression || !body.evaluate(&sum)
        || !static_cast<const MExpression*>(answer.at(0)->getObject())->evaluate(&stated))
        return QStringLiteral("no sum or no number stated");
    // An empty string means the answer agrees; any other text is the complaint.
    return sum == stated ? QString() : QStringLiteral("the sum is %1, the answer %2").arg(sum).arg(stated);
}

} // namespace

void MSweptFixtureGenerator::setQuestionType(int code)
{
    MFixtureSumGenerator::setQuestionType(code);
    changeableWorkingOptions().m_bMultipleChoice = m_bMultipleChoice;
}

MQuestion* MWrongFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    const MQuestionSignature& signature = question->getSignature();
    // Entries 1 and 2 of the signature are the two numbers added.
    const int sum = signature[1] + signature[2];
    const bool wrong = madeCount() % 5 == 0;
    question->resetChoices();
    // With a sum of 7, a fifth question states 8 and offers 9, 10, 6 and 5 beside it, so no choice
    // holds the true sum.
    question->setChoiceObject(0, MMathObject(MExpression(wrong ? sum + 1 : sum)), true);
    int position = 1;
    for (int offset : kWrongOffsets)
        question->setChoiceObject(position++, MMathObject(MExpression(sum + offset)), false);
    question->shuffleChoices(true);
    return question;
}

namespace {

MTopicKitTopic fixtureTopic(CRuntimeClass* record)
{
    registerRuntimeClass(record->className(), record);
    MTopicKitTopic topic;
    // The record lives as long as the program.
    topic.className = record->className().constData();
    topic.checkAnswer = checkSum;
    return topic;
}

} // namespace

MTopicKitTopic wrongFixtureTopic()
{
    return fixtureTopic(MWrongFixtureGenerator::classRecord());
}

MTopicKitTopic rightFixtureTopic()
{
    return fixtureTopic(MSweptFixtureGenerator::classRecord());
}
