#pragma once

// The options dialog of "Absolute value inequalities": the working copy of
// the set's ten option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label, and the check boxes enabled only where they apply
// ("Provide a graph" while the student graphs, "Treat 10 - x as one step"
// with a one-operation part, the division first with operations inside and
// one outside).

#include "mabsvalueinequalitiesfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAbsValueInequalitiesOptions;
} // namespace Ui

class MAbsValueInequalitiesOptions : public MQueryOptions, public MAbsValueInequalitiesFields
{
    Q_OBJECT

public:
    explicit MAbsValueInequalitiesOptions(QWidget* parent);
    ~MAbsValueInequalitiesOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAbsValueInequalitiesOptions* form() const { return m_ui; }

public slots:
    // The presets leave the question type and the directions.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the boxes that the operations allow.
    void followOptions() override;

private:
    Ui::MAbsValueInequalitiesOptions* m_ui;
};
