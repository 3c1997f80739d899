#pragma once

// The options dialog of "Two-step equations": the working copy of the set's
// six option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the size-of-numbers
// label ("±" and the largest number).

#include "mtwostepequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MTwoStepEquationsOptions;
} // namespace Ui

class MTwoStepEquationsOptions : public MQueryOptions, public MTwoStepEquationsFields
{
    Q_OBJECT

public:
    explicit MTwoStepEquationsOptions(QWidget* parent);
    ~MTwoStepEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MTwoStepEquationsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MTwoStepEquationsOptions* m_ui;
};
