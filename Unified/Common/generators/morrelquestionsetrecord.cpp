#include "morrelquestionsetrecord.h"

#include "questions/morrelquestionrecord.h"

MOrrelQuestionSetRecord::MOrrelQuestionSetRecord(MGenerator* set)
    : generator(set)
{
}

MOrrelQuestionSetRecord::~MOrrelQuestionSetRecord()
{
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}
