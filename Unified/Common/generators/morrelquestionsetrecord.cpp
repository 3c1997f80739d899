#include "morrelquestionsetrecord.h"

#include "document/morrelquestionrecord.h"

MOrrelQuestionSetRecord::MOrrelQuestionSetRecord(MGenerator* set)
    : generator(set)
{
}

MOrrelQuestionSetRecord::~MOrrelQuestionSetRecord()
{
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}
