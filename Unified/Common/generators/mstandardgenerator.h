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
    // The question format the question maker reads (0 free response, any
    // other value multiple choice): the options dialog's once it has one
    // (its samples follow the format it shows), else the set's working copy.
    qint32 workingFormat() const;

protected:
    // The working format, in the dialog too when it has one.
    void setWorkingFormat(qint32 format);
    // A new dialog shows the working format.
    void optionsDialogMade(MQueryOptions& dialog) override;

    qint32 m_bMultipleChoice = 0;

private:
    qint32 m_nWorkingFormat = 0;
};
