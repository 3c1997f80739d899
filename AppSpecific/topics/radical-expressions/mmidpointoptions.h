#pragma once

// The options dialog of "The Midpoint Formula": the working copy of the
// set's five option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label and decimal answers for decimal coordinates.

#include "mmidpointfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMidpointOptions;
} // namespace Ui

class MMidpointOptions : public MQueryOptions, public MMidpointFields
{
    Q_OBJECT

public:
    explicit MMidpointOptions(QWidget* parent);
    ~MMidpointOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMidpointOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label; decimal coordinates give decimal answers.
    void followOptions() override;

private:
    Ui::MMidpointOptions* m_ui;
};
