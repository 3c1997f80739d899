#pragma once

// The options dialog of "Distance, rate, time word problems": the working
// copy of the set's seven option fields (the question maker reads these),
// bound to the form's controls, with the Easy, Medium and Hard presets, the
// labels of what the story gives, which follow what is asked, and the rule
// that keeps at least one scenario checked.

#include "mdistanceratetimefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDistanceRateTimeOptions;
} // namespace Ui

class MDistanceRateTimeOptions : public MQueryOptions, public MDistanceRateTimeFields
{
    Q_OBJECT

public:
    explicit MDistanceRateTimeOptions(QWidget* parent);
    ~MDistanceRateTimeOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDistanceRateTimeOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The second column's texts by what is asked, and at least one scenario.
    void followOptions() override;

private:
    Ui::MDistanceRateTimeOptions* m_ui;
};
