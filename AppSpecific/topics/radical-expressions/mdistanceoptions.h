#pragma once

// The options dialog of "The Distance Formula": the working copy of the
// set's five option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label, integers only on a graph and rounded answers only
// for decimals.

#include "mdistancefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDistanceOptions;
} // namespace Ui

class MDistanceOptions : public MQueryOptions, public MDistanceFields
{
    Q_OBJECT

public:
    explicit MDistanceOptions(QWidget* parent);
    ~MDistanceOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDistanceOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label; a graph's points are integers and decimal
    // distances are rounded.
    void followOptions() override;

private:
    Ui::MDistanceOptions* m_ui;
};
