#pragma once

// The options dialog of "Solving equations by factoring": the working copy
// of the set's seven option fields, bound to the form's controls, the
// presets, the size-of-numbers label "±N", and the arrangement buttons,
// which an already factored left side fixes at "Right side is zero".

#include "msolvequadfactorfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSolveQuadFactorOptions;
} // namespace Ui

class MSolveQuadFactorOptions : public MQueryOptions, public MSolveQuadFactorFields
{
    Q_OBJECT

public:
    explicit MSolveQuadFactorOptions(QWidget* parent);
    ~MSolveQuadFactorOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSolveQuadFactorOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // A factored left side reads only as "... = 0"; the size-of-numbers label.
    void followOptions() override;

private:
    Ui::MSolveQuadFactorOptions* m_ui;
};
