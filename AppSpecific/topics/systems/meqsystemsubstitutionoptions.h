#pragma once

// The options dialog of "Solving by substitution": the working copy of the
// set's six option fields (the question maker reads these), bound to the
// form's controls, the size-of-numbers label and the Easy, Medium and Hard
// presets.

#include "meqsystemsubstitutionfields.h"

#include "meqsystemformexchange.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MEqSystemSubstitutionOptions;
} // namespace Ui

class MEqSystemSubstitutionOptions : public MQueryOptions, public MEqSystemSubstitutionFields
{
    Q_OBJECT

public:
    explicit MEqSystemSubstitutionOptions(QWidget* parent);
    ~MEqSystemSubstitutionOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MEqSystemSubstitutionOptions* form() const { return m_ui; }

public slots:
    // Kept apart from the shared order: the refresh may clear "Include
    // special cases", and the fields are stored after it so that the
    // samples read the box as it now stands.
    void optionsChanged() override;
    // The presets set the topic's fields only.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // The working fields in the order the shared exchange and presets take them.
    MSystemFormFields formFields();
    // Controls to fields, then the size label (and any enabling rule).
    void updateRangeLabel();

    Ui::MEqSystemSubstitutionOptions* m_ui;
};
