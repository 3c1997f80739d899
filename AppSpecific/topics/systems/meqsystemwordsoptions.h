#pragma once

// The options dialog of the systems word problems: the working copy of the
// set's thirteen option fields (the question maker reads these), bound to
// the form's controls, the size label (N as a plain number), the rules that
// keep the scenarios to those the format and complexity can make, and the
// Easy, Medium and Hard presets.

#include "meqsystemwordsfields.h"

#include "generators/mqueryoptions.h"

class QCheckBox;

namespace Ui {
class MEqSystemWordsOptions;
} // namespace Ui

class MEqSystemWordsOptions : public MQueryOptions, public MEqSystemWordsFields
{
    Q_OBJECT

public:
    explicit MEqSystemWordsOptions(QWidget* parent);
    ~MEqSystemWordsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MEqSystemWordsOptions* form() const { return m_ui; }

public slots:
    // Kept apart from the shared order: the refresh may clear a scenario box
    // that the complexity rules out, and the fields are stored after it so
    // that the samples read the boxes as they now stand.
    void optionsChanged() override;
    // The presets set the topic's fields only.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // Controls to fields, then the size label and the scenario rules.
    void updateControlStates();
    QCheckBox* scenarioBox(int n) const;
    // Sets the scenario, and its box, off and greys the box when cleared.
    void keepScenario(int n, bool allowed);

    Ui::MEqSystemWordsOptions* m_ui;
};
