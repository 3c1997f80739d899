#pragma once

// The options dialog of "Scatter plots": the working copy of the set's
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the rules that tie
// r² to the fitted line and the provided graph to construction or fitting.

#include "mscatterplotsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MScatterPlotsOptions;
} // namespace Ui

class MScatterPlotsOptions : public MQueryOptions, public MScatterPlotsFields
{
    Q_OBJECT

public:
    explicit MScatterPlotsOptions(QWidget* parent);
    ~MScatterPlotsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MScatterPlotsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // r² only with a fitted line, the graph only with a plot or a line, and
    // at least one task.
    void followOptions() override;

private:
    Ui::MScatterPlotsOptions* m_ui;
};
