#pragma once

// The options dialog of "One-step equations": the working copy of the set's
// eleven option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets, the size-of-numbers label
// ("±" and the largest number) and "Use only positive numbers" kept apart
// from the three kinds of problems that need negative numbers.

#include "monestepequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MOneStepEquationsOptions;
} // namespace Ui

class MOneStepEquationsOptions : public MQueryOptions, public MOneStepEquationsFields
{
    Q_OBJECT

public:
    explicit MOneStepEquationsOptions(QWidget* parent);
    ~MOneStepEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MOneStepEquationsOptions* form() const { return m_ui; }


public slots:
    // Either way the click went, the three negative-number problems go.
    void on_IDC_ALLPOS_clicked();
    // Shared by the three negative-number problems: positive-only goes.
    void on_IDC_NEGPLUSVAR_clicked();
    void on_IDC_SUBNEG_clicked();
    void on_IDC_ADDNEG_clicked();
    // The presets set the fields only; the question type and "Use only
    // positive numbers" are left as they are.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    void clearAllPositive();

    Ui::MOneStepEquationsOptions* m_ui;
};
