#pragma once

// The options dialog of "Graphing single-variable inequalities": the working
// copy of the set's six option fields (the question maker reads these),
// bound to the form's controls, with the Easy, Medium and Hard presets. In
// write mode the question shows a line of whole numbers, so the number
// format, side, negation and "Provide a graph" controls are disabled and the
// format is set to integers.

#include "mgraphinequalitiesfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphInequalitiesOptions;
} // namespace Ui

class MGraphInequalitiesOptions : public MQueryOptions, public MGraphInequalitiesFields
{
    Q_OBJECT

public:
    explicit MGraphInequalitiesOptions(QWidget* parent);
    ~MGraphInequalitiesOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphInequalitiesOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type and "Provide a
    // graph" stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Graph mode enables its controls; write mode writes integers.
    void followOptions() override;

private:
    Ui::MGraphInequalitiesOptions* m_ui;
};
