#pragma once

// The options dialog of "Sets of numbers": the working copy of the set's five
// option fields (the question maker reads these), bound to the form's check
// boxes, with the Easy, Medium and Hard presets.

#include "mnumbersetsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MNumberSetsOptions;
} // namespace Ui

class MNumberSetsOptions : public MQueryOptions, public MNumberSetsFields
{
    Q_OBJECT

public:
    explicit MNumberSetsOptions(QWidget* parent);
    ~MNumberSetsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MNumberSetsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MNumberSetsOptions* m_ui;
};
