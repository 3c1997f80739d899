#pragma once

// The fixture topic's options dialog. Its form holds every common control
// of an options dialog by its object name ("quantity", "ok", "addContinue",
// "cancel", "moreExamples", "directions", "rangeLabel", "easy", "medium",
// "hard", "numQuestionsLabel", "presetsGroup", "typeGroup", "freeResponse",
// "multipleChoice", "preview") and one control per option
// ("IDC_MAXADDEND" slider, "IDC_DISTINCTLIMIT" and "IDC_INVALIDFIRST" spin
// boxes; the type is the "freeResponse"/"multipleChoice" pair, a run of
// sibling radio buttons). The option fields are what the question maker
// reads.
//
// So that the tests see every kind of option control wired and exchanged,
// the form also holds controls whose fields the question maker ignores and
// the set does not store: the check boxes "IDC_SHOWWORK" (int field) and
// "IDC_BOLD" (bool field), the combo box "IDC_LAYOUT", the plain text edit
// "IDC_NOTE" and the radio buttons "IDC_ORDER0" to "IDC_ORDER2" of a
// QButtonGroup.
//
// Presets: largest addend 10 (easy), 20 (medium), 100 (hard). The
// size-of-numbers label "rangeLabel" reads "(1 to n)" for the largest
// addend n after every options change.

#include "mfixturesumgenerator.h"

#include "generators/mqueryoptions.h"

class MFixtureSumOptions : public MQueryOptions, public MFixtureSumFields
{
    Q_OBJECT

public:
    static constexpr int kEasyMaxAddend = 10;
    static constexpr int kMediumMaxAddend = 20;
    static constexpr int kHardMaxAddend = 100;

    explicit MFixtureSumOptions(QWidget* parent);
    ~MFixtureSumOptions() override;

    void dataExchange(MExchangeContext& context) override;

    // Exchanged only.
    qint32 m_bShowWork = 0;
    bool m_bBold = false;
    qint32 m_nLayout = 0;
    CString m_strNote;
    qint32 m_nOrder = 0;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void buildForm();
};
