/*
 * Switches a set between its two question types, writing the option field before settingsToDialog
 * brings the dialog into line.
 */
#include "settopicquestiontype.h"

#include "questions/mquestion.h"
#include "generators/mgenerator.h"

void setTopicQuestionType(MGenerator& set, int code, qint32& multipleChoice)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    set.MGenerator::setQuestionType(code);
    multipleChoice = code == kQuestionMultipleChoice ? 1 : 0;
    set.settingsToDialog();
}
