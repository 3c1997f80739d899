#pragma once

// The options dialog of the restartable topics: an options dialog whose
// form holds a free-response / multiple-choice radio group, found by the
// "freeResponse" button. m_nQuestionFormat is the position of the selected
// button in that group: 0 free response, anything else multiple choice.

#include "mqueryoptions.h"

class QRadioButton;

class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent);
    ~MStandardQueryOptions() override;

    bool isMultipleChoice() const { return m_nQuestionFormat != 0; }
    // The form's "freeResponse" button among all descendants, looked up on
    // first use; null when the form has none.
    QRadioButton* freeResponseButton();

    // The quantity edit <-> m_nNumQuestions and the format group <->
    // m_nQuestionFormat; a form without one of them skips it.
    void dataExchange(MExchangeContext& context) override;

    qint32 m_nQuestionFormat = 0;

private:
    QRadioButton* m_pFreeResponseButton = nullptr;
};
