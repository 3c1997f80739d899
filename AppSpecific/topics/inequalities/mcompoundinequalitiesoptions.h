#pragma once

// The options dialog of "Compound inequalities": the working copy of the
// set's ten option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the largest number), "Provide a graph"
// enabled only while the student graphs and "Treat 10 - x as one step" only
// with one-step parts.

#include "mcompoundinequalitiesfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MCompoundInequalitiesOptions;
} // namespace Ui

class MCompoundInequalitiesOptions : public MQueryOptions, public MCompoundInequalitiesFields
{
    Q_OBJECT

public:
    explicit MCompoundInequalitiesOptions(QWidget* parent);
    ~MCompoundInequalitiesOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MCompoundInequalitiesOptions* form() const { return m_ui; }

public slots:
    // The presets set every field but the question type.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The controls that follow the fields.
    void followOptions() override;

private:
    Ui::MCompoundInequalitiesOptions* m_ui;
};
