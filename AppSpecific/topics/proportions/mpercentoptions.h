#pragma once

// The options dialog of "Percents": the working copy of the set's six
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the size-of-numbers
// label ("0 to" the largest quantity).

#include "mpercentfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MPercentOptions;
} // namespace Ui

class MPercentOptions : public MQueryOptions, public MPercentFields
{
    Q_OBJECT

public:
    explicit MPercentOptions(QWidget* parent);
    ~MPercentOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MPercentOptions* form() const { return m_ui; }

public slots:
    // The presets set four fields; the question type and the units stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MPercentOptions* m_ui;
};
