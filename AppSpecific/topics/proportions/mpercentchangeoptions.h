#pragma once

// The options dialog of "Percent of change": the working copy of the set's six
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the size-of-numbers
// label ("0 to" the largest quantity).

#include "mpercentchangefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MPercentChangeOptions;
} // namespace Ui

class MPercentChangeOptions : public MQueryOptions, public MPercentChangeFields
{
    Q_OBJECT

public:
    explicit MPercentChangeOptions(QWidget* parent);
    ~MPercentChangeOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MPercentChangeOptions* form() const { return m_ui; }

public slots:
    // The presets set three fields; the question type, the rounding and the units stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MPercentChangeOptions* m_ui;
};
