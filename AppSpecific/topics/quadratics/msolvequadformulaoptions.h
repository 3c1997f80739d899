#pragma once

// The options dialog of "Solving equations with the Quadratic Formula":
// the working copy of the set's nine option fields, bound to the form's
// controls, the presets and the size-of-numbers label "±N".

#include "msolvequadformulafields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSolveQuadFormulaOptions;
} // namespace Ui

class MSolveQuadFormulaOptions : public MQueryOptions, public MSolveQuadFormulaFields
{
    Q_OBJECT

public:
    explicit MSolveQuadFormulaOptions(QWidget* parent);
    ~MSolveQuadFormulaOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSolveQuadFormulaOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MSolveQuadFormulaOptions* m_ui;
};
