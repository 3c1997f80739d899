#pragma once

// A question set with a multiple-choice flag of its own, kept in step with
// the question type of its questions and with its options dialog.

#include "mdeferredchoicesgenerator.h"

class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    MStandardGenerator() = default;

    // 8 or 9 only: every question gets the code, the flag follows it and the
    // dialog shows the new format; other codes change nothing.
    void setQuestionType(int code) override;

    bool isMultipleChoice() const { return m_bMultipleChoice != 0; }

protected:
    qint32 m_bMultipleChoice = 0;
};
