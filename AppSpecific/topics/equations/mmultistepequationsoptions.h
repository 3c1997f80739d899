#pragma once

// The options dialog of "Multi-step equations": the working copy of the set's
// seven option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the size-of-numbers
// label ("±" and the largest number); the side buttons are greyed out
// while the variable is on both sides.

#include "mmultistepequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultiStepEquationsOptions;
} // namespace Ui

class MMultiStepEquationsOptions : public MQueryOptions, public MMultiStepEquationsFields
{
    Q_OBJECT

public:
    explicit MMultiStepEquationsOptions(QWidget* parent);
    ~MMultiStepEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultiStepEquationsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and whether the side buttons are enabled.
    void followOptions() override;

private:
    Ui::MMultiStepEquationsOptions* m_ui;
};
