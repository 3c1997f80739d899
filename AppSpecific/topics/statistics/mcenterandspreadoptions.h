#pragma once

// The options dialog of "Center and spread": the working copy of the set's
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the rules that keep
// one representation and one measure checked and that leave a line graph
// (a time series, shown in its own order) unsorted.

#include "mcenterandspreadfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MCenterAndSpreadOptions;
} // namespace Ui

class MCenterAndSpreadOptions : public MQueryOptions, public MCenterAndSpreadFields
{
    Q_OBJECT

public:
    explicit MCenterAndSpreadOptions(QWidget* parent);
    ~MCenterAndSpreadOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MCenterAndSpreadOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // One representation and one measure stay checked; a line graph alone
    // leaves the data unsorted.
    void followOptions() override;

private:
    Ui::MCenterAndSpreadOptions* m_ui;
};
