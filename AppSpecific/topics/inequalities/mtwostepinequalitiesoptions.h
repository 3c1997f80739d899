#pragma once

// The options dialog of "Two-step inequalities": the working copy of the
// set's eight option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the largest number) and "Provide a graph"
// enabled only while the student graphs the solution.

#include "mtwostepinequalitiesfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MTwoStepInequalitiesOptions;
} // namespace Ui

class MTwoStepInequalitiesOptions : public MQueryOptions, public MTwoStepInequalitiesFields
{
    Q_OBJECT

public:
    explicit MTwoStepInequalitiesOptions(QWidget* parent);
    ~MTwoStepInequalitiesOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MTwoStepInequalitiesOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type, the directions and
    // "Provide a graph" stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and "Provide a graph".
    void followOptions() override;

private:
    Ui::MTwoStepInequalitiesOptions* m_ui;
};
