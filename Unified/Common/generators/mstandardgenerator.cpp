#include "mstandardgenerator.h"

#include "questions/mquestion.h"

void MStandardGenerator::setQuestionType(int code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    MGenerator::setQuestionType(code);
    m_bMultipleChoice = code != kQuestionFreeResponse ? 1 : 0;
    settingsToDialog();
}
