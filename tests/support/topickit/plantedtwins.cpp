/*
 * One question maker serves the three kinds of twin, and each small class made by the macro only
 * tells it which kind to write. The maker takes the base's question, replaces its instruction,
 * body, signature and choices, and works in pairs: the first question of a pair draws a number,
 * the second uses it again in other writing. plantedTwinTopic registers the class of a kind and
 * returns its name in a topic.
 */
#include "plantedtwins.h"

#include "wrongfixturetopic.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

namespace {

constexpr int kPlantedTwinSignature = 9010;

// The planted twin's question: a body in n, a second question that is its
// twin, and the answers in words of both.
class MPlantedTwinFixtureGenerator : public MSweptFixtureGenerator
{
public:
    MQuestion* makeQuestion() override;

protected:
    // Read on each call of makeQuestion, so it must give the same kind throughout: a change
    // between the questions of a pair would leave them no twins.
    virtual MPlantedTwin twin() const = 0;

private:
    // Carries the number from the first question of a pair to the second, so each set has a pair
    // of its own under way.
    int m_number = 0;
};

// Each kind a class of its own, so that each registers by its name.
#define M_PLANTED_TWIN_FIXTURE(TwinClass, kind)                                                                        \
    class TwinClass : public MPlantedTwinFixtureGenerator                                                              \
    {                                                                                                                  \
        M_DECLARE_SERIAL(TwinClass)                                                                                    \
                                                                                                                       \
    protected:                                                                                                         \
        MPlantedTwin twin() const override { return kind; }                                                            \
    };

// Each class named here also needs its M_IMPLEMENT_SERIAL line below and a case in
// plantedTwinTopic.
M_PLANTED_TWIN_FIXTURE(MLetterTwinFixtureGenerator, MPlantedTwin::kByLetter)
M_PLANTED_TWIN_FIXTURE(MFactorOrderTwinFixtureGenerator, MPlantedTwin::kByFactorOrder)
M_PLANTED_TWIN_FIXTURE(MAnswerWordingTwinFixtureGenerator, MPlantedTwin::kByAnswerWording)

#undef M_PLANTED_TWIN_FIXTURE

QString numbered(const char* text, int number)
{
    return QString::fromLatin1(text).arg(number);
}

} // namespace

M_IMPLEMENT_SERIAL(MLetterTwinFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MFactorOrderTwinFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MAnswerWordingTwinFixtureGenerator, CObject, 1)

MQuestion* MPlantedTwinFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    // Every second question is the one before under another signature.
    const bool second = madeCount() % 2 == 0;
    // The second question must not draw: a new number would make it another question, and the draw
    // would also shift the random numbers that follow.
    if (!second)
        m_number = randomInt(2, 60);
    const int n = m_number;
    QString body;
    QString answer;
    // By letter and by factor order, body and answer change together. By answer wording the body
    // stays the same, so only the answer tells the two apart.
    switch (twin()) {
    case MPlantedTwin::kByLetter:
        body = numbered(second ? "t + %1" : "n + %1", n);
        answer = numbered(second ? "t plus %1" : "n plus %1", n);
        break;
    case MPlantedTwin::kByFactorOrder:
        body = numbered(second ? "n * %1" : "%1 * n", n);
        answer = numbered(second ? "n times %1" : "the product of %1 and n", n);
        break;
    case MPlantedTwin::kByAnswerWording:
        body = numbered("n - %1", n);
        answer = numbered(second ? "%1 less than n" : "a number minus %1", n);
        break;
    }
    question->setInstruction(CString("Write as a verbal expression: "), true);
    question->setQuestion(MMathList(MMathObject(MExpression(body.toLatin1().constData()))));
    // Kind, number and place in the pair: for 7 the pair differs only in the fourth value, 0 then
    // 1. Without it the set would refuse the second question as a repeat.
    question->setSignature(kPlantedTwinSignature, int(twin()), n, second ? 1 : 0, 0, 0, 0);
    question->resetChoices();
    question->setChoiceObject(0, MMathObject(CString(answer.toLatin1().constData())), true);
    const char* const wrong[] = { "%1 more than n", "the quotient of n and %1", "n to the %1th", "%1 divided by n" };
    int position = 1;
    for (const char* text : wrong)
        question->setChoiceObject(position++, MMathObject(CString(numbered(text, n).toLatin1().constData())), false);
    // Shuffling comes last, since the answer was set at position 0 and the wrong choices at 1 to
    // 4.
    question->shuffleChoices(true);
    return question;
}

MTopicKitTopic plantedTwinTopic(MPlantedTwin twin)
{
    // Stays null for a kind without a case below, and the registration would then dereference it.
    CRuntimeClass* record = nullptr;
    switch (twin) {
    case MPlantedTwin::kByLetter:
        record = MLetterTwinFixtureGenerator::classRecord();
        break;
    case MPlantedTwin::kByFactorOrder:
        record = MFactorOrderTwinFixtureGenerator::classRecord();
        break;
    case MPlantedTwin::kByAnswerWording:
        record = MAnswerWordingTwinFixtureGenerator::classRecord();
        break;
    }
    registerRuntimeClass(record->className(), record);
    MTopicKitTopic topic;
    // The record lives as long as the program.
    topic.className = record->className().constData();
    return topic;
}
