#pragma once

// The options dialog of "Multi-step inequalities": the working copy of the
// set's nine option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the largest number), the "Variable on the"
// radios disabled while the variable stands on both sides, and "Provide a
// graph" enabled only while the student graphs the solution.

#include "mmultistepinequalitiesfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultiStepInequalitiesOptions;
} // namespace Ui

class MMultiStepInequalitiesOptions : public MQueryOptions, public MMultiStepInequalitiesFields
{
    Q_OBJECT

public:
    explicit MMultiStepInequalitiesOptions(QWidget* parent);
    ~MMultiStepInequalitiesOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultiStepInequalitiesOptions* form() const { return m_ui; }

public slots:
    // The presets set six fields; the question type, the directions and
    // "Provide a graph" stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label, the side boxes and "Provide a graph".
    void followOptions() override;

private:
    Ui::MMultiStepInequalitiesOptions* m_ui;
};
