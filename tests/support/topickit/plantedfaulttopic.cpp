/*
 * Each generator takes the question the swept fixture makes and rewrites the part its fault needs:
 * the choices, the body, or both with the signature. Where the choices are replaced, the order is
 * the same: clear them, set the answer at position 0 and the wrong ones after it, then shuffle.
 * Only the twin generator keeps state from one question to the next. plantedFaultTopic registers
 * the class of a fault and returns its name in a topic.
 */
#include "plantedfaulttopic.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MGiveawayFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MEquivalentPairFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MUnitCoefficientFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MTwinFixtureGenerator, CObject, 1)

namespace {

// Decimal offsets from the sum: wrong choices that no integer answer matches in form.
constexpr double kDecimalOffsets[] = { 0.5, 1.5, -0.5, -1.5 };
constexpr int kTwinSignature = 9002;

MEquation equation(const char* right)
{
    return MEquation(MExpression("x"), MExpression(right));
}

} // namespace

MQuestion* MGiveawayFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    const MQuestionSignature& signature = question->getSignature();
    // Entries 1 and 2 of the base's signature are taken as the two addends, so a change of their
    // order there changes the answer here.
    const int sum = signature[1] + signature[2];
    question->resetChoices();
    question->setChoiceObject(0, MMathObject(MExpression(sum)), true);
    int position = 1;
    // For a sum of 7 the wrong choices are 7.5, 8.5, 6.5 and 5.5, each off by a half, so the
    // answer is the one integer.
    for (double offset : kDecimalOffsets)
        question->setChoiceObject(position++, MMathObject(MExpression(MNumber(sum + offset))), false);
    question->shuffleChoices(true);
    return question;
}

MQuestion* MEquivalentPairFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    question->resetChoices();
    question->setChoiceObject(0, MMathObject(equation("k/(w - v)")), true);
    // Only choices 1 and 2 share a value. With k = 6, w = 3 and v = 1 the five are 3, -3, -3, 1.5
    // and -1.5, so the answer stays unique.
    question->setChoiceObject(1, MMathObject(equation("-k/(w - v)")), false);
    question->setChoiceObject(2, MMathObject(equation("k/(-w + v)")), false);
    question->setChoiceObject(3, MMathObject(equation("k/(w + v)")), false);
    question->setChoiceObject(4, MMathObject(equation("-k/(w + v)")), false);
    question->shuffleChoices(true);
    return question;
}

MQuestion* MUnitCoefficientFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    MMathList body = question->bodyList();
    body.append(MMathObject(CString(" and then 1x")));
    question->setQuestion(body);
    return question;
}

MQuestion* MTwinFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    // Every second question repeats the one before, mirrored.
    const bool twin = madeCount() % 2 == 0;
    // Numbers are drawn for the odd question and kept for the even one. The count is read after
    // the base's call; were it even at the first question, the twin would be built from the
    // initial zeros.
    if (!twin) {
        m_a = randomInt(1, 9);
        m_b = randomInt(1, 9);
    }
    CString product;
    if (twin)
        product.format("(y + %i)(y + %i)", m_b, m_a);
    else
        product.format("(x + %i)(x + %i)", m_a, m_b);
    // With 3 and 5, (x + 3)(x + 5) is followed by (y + 5)(y + 3).
    question->setQuestion(MMathList(MMathObject(MExpression(product.constData()))));
    // The fourth value, 1 or 0, keeps the two signatures apart. Without it the twin would repeat
    // the signature before it and be refused by the set.
    question->setSignature(kTwinSignature, m_a, m_b, twin ? 1 : 0, 0, 0, 0);
    // The constant term, with the base's way of making wrong choices.
    const int constant = m_a * m_b;
    question->resetChoices();
    for (int k = 0; k < 5; ++k)
        question->setChoiceObject(k, MMathObject(MExpression(constant + k)), k == 0);
    question->shuffleChoices(true);
    return question;
}

MTopicKitTopic plantedFaultTopic(MPlantedFault fault)
{
    // A new fault needs a case below: without one this stays null and is dereferenced at the
    // registration.
    CRuntimeClass* record = nullptr;
    switch (fault) {
    case MPlantedFault::kGiveaway:
        record = MGiveawayFixtureGenerator::classRecord();
        break;
    case MPlantedFault::kEquivalentPair:
        record = MEquivalentPairFixtureGenerator::classRecord();
        break;
    case MPlantedFault::kUnitCoefficient:
        record = MUnitCoefficientFixtureGenerator::classRecord();
        break;
    case MPlantedFault::kTwin:
        record = MTwinFixtureGenerator::classRecord();
        break;
    }
    registerRuntimeClass(record->className(), record);
    MTopicKitTopic topic;
    // The record lives as long as the program.
    topic.className = record->className().constData();
    return topic;
}
