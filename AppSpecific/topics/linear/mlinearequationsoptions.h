#pragma once

// The options dialog of "Writing linear equations": the working copy of the
// set's three option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets. The control
// update keeps the asked form apart from the form of a given equation and
// offers point-slope form only for the kinds that give a point; it changes
// the asked form, never the given kind.

#include "mlinearequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MLinearEquationsOptions;
} // namespace Ui

class MLinearEquationsOptions : public MQueryOptions, public MLinearEquationsFields
{
    Q_OBJECT

public:
    explicit MLinearEquationsOptions(QWidget* parent);
    ~MLinearEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MLinearEquationsOptions* form() const { return m_ui; }
    void updateControls();

public slots:
    // Kept apart from the shared order: the controls are refreshed (which
    // stores, enables and moves the form off a choice the kind rules out)
    // before the fields are stored again, so that the samples read the
    // form the controls now show.
    void optionsChanged() override;
    // The presets set both fields; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MLinearEquationsOptions* m_ui;
};
