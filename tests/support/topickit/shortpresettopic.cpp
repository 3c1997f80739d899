/*
 * Makes sum questions that repeat too soon on one preset. The base generator makes each question
 * first, and where the working options hold the Easy limit its body, signature and choices are
 * replaced by those of a much smaller sum.
 */
#include "shortpresettopic.h"

#include "mfixturesumoptions.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MShortEasyFixtureGenerator, CObject, 1)

MQuestion* MShortEasyFixtureGenerator::makeQuestion()
{
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    if (workingOptions().m_nMaxAddend != MFixtureSumOptions::kEasyMaxAddend)
        return question;
    const int a = randomInt(1, kEasyLargestAddend);
    const int b = randomInt(1, kEasyLargestAddend);
    CString sum;
    sum.format("%i + %i", a, b);
    MMathList body(MMathObject(CString("Find the sum: ")));
    body.append(MMathObject(MExpression(sum.constData())));
    question->setQuestion(body);
    // Both addends enter in the order drawn, so 1 + 2 and 2 + 1 have different signatures, which
    // gives 3 times 3 pairs.
    question->setSignature(kTopicCode, a, b, 0, 0, 0, 0);
    question->resetChoices();
    // The correct choice is the sum and the others lie just above it, so they are distinct: 2 + 3
    // offers 5, 6, 7, 8 and 9.
    for (int k = 0; k < 5; ++k)
        question->setChoiceObject(k, MMathObject(MExpression(a + b + k)), k == 0);
    question->shuffleChoices(true);
    return question;
}

const char* shortEasyFixtureTopic()
{
    CRuntimeClass* record = MShortEasyFixtureGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
    // The record lives as long as the program.
    return record->className().constData();
}
