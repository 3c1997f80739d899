#pragma once

// The options dialog of "Slope": the working copy of the set's four option
// fields (the question maker reads these), bound to the form's controls,
// with the Easy, Medium and Hard presets. "Draw two points" is usable only
// with a graph, the equation forms only with the three equation kinds;
// disabled controls still exchange their values.

#include "mslopefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSlopeOptions;
} // namespace Ui

class MSlopeOptions : public MQueryOptions, public MSlopeFields
{
    Q_OBJECT

public:
    explicit MSlopeOptions(QWidget* parent);
    ~MSlopeOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSlopeOptions* form() const { return m_ui; }
    void updateControls();

public slots:
    // Kept apart from the shared order: the controls are refreshed (which
    // stores and enables) before the fields are stored again, so that what
    // the samples read is what the enabled controls now show.
    void optionsChanged() override;
    // The presets set some fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MSlopeOptions* m_ui;
};
