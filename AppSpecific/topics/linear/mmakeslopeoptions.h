#pragma once

// The options dialog of "More on slope": the working copy of the set's five
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets; the label beside the
// size slider shows the largest number.

#include "mmakeslopefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMakeSlopeOptions;
} // namespace Ui

class MMakeSlopeOptions : public MQueryOptions, public MMakeSlopeFields
{
    Q_OBJECT

public:
    explicit MMakeSlopeOptions(QWidget* parent);
    ~MMakeSlopeOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMakeSlopeOptions* form() const { return m_ui; }

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MMakeSlopeOptions* m_ui;
};
