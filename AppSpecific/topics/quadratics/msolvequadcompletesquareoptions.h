#pragma once

// The options dialog of "Solving equations by completing the square": the
// working copy of the set's eight option fields, bound to the form's
// controls, the presets and the size-of-numbers label "±N".

#include "msolvequadcompletesquarefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSolveQuadCompleteSquareOptions;
} // namespace Ui

class MSolveQuadCompleteSquareOptions : public MQueryOptions, public MSolveQuadCompleteSquareFields
{
    Q_OBJECT

public:
    explicit MSolveQuadCompleteSquareOptions(QWidget* parent);
    ~MSolveQuadCompleteSquareOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSolveQuadCompleteSquareOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MSolveQuadCompleteSquareOptions* m_ui;
};
