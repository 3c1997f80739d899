#pragma once

// The fixture topic's options dialog. Its form holds every common control
// of an options dialog by its object name ("quantity", "ok", "addContinue",
// "cancel", "moreExamples", "directions", "rangeLabel", "easy", "medium",
// "hard", "numQuestionsLabel", "presetsGroup", "typeGroup", "freeResponse",
// "multipleChoice", "preview") and one control per option
// ("IDC_MAXADDEND" slider, "IDC_DISTINCTLIMIT" and "IDC_INVALIDFIRST" spin
// boxes). The option fields are what the question maker reads.

#include "generators/mqueryoptions.h"

class MFixtureSumOptions : public MQueryOptions
{
public:
    explicit MFixtureSumOptions(QWidget* parent);
    ~MFixtureSumOptions() override;

    qint32 m_bMultipleChoice = 1;
    qint32 m_nMaxAddend = 20;
    qint32 m_nDistinctLimit = 0;
    qint32 m_nInvalidFirst = 0;

private:
    void buildForm();
};
