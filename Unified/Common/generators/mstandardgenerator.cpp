#include "mstandardgenerator.h"

#include "document/mquestion.h"

void MStandardGenerator::setQuestionType(int code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    MGenerator::setQuestionType(code);
    m_bMultipleChoice = code != kQuestionFreeResponse ? 1 : 0;
    settingsToDialog();
}
