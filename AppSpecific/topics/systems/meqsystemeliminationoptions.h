#pragma once

// The options dialog of "Solving by elimination": the working copy of the
// set's six option fields (the question maker reads these), bound to the
// form's controls, the size-of-numbers label and the Easy, Medium and Hard
// presets.

#include "meqsystemeliminationfields.h"

#include "meqsystemformexchange.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MEqSystemEliminationOptions;
} // namespace Ui

class MEqSystemEliminationOptions : public MQueryOptions, public MEqSystemEliminationFields
{
    Q_OBJECT

public:
    explicit MEqSystemEliminationOptions(QWidget* parent);
    ~MEqSystemEliminationOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MEqSystemEliminationOptions* form() const { return m_ui; }

public slots:
    // The presets set the topic's fields only.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    // The working fields in the order the shared exchange and presets take them.
    MSystemFormFields formFields();
    // Controls to fields, then the size label (and any enabling rule).
    void updateRangeLabel();

    Ui::MEqSystemEliminationOptions* m_ui;
};
