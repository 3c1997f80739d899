#pragma once

// The options dialog of "Literal equations": the working copy of the set's
// option fields (the question maker reads these; the question type is the
// base's m_nQuestionFormat), bound to the form's controls, with the Easy,
// Medium and Hard presets. "One variable always isolated to one side" is
// enabled only where it can change the equations: with "No numbers", "Few"
// and "No factoring required" every equation already has a letter alone on
// one side, so the box is then greyed out and cleared.

#include "mliteralequationsfields.h"

#include "generators/mstandardqueryoptions.h"

namespace Ui {
class MLiteralEquationsOptions;
} // namespace Ui

class MLiteralEquationsOptions : public MStandardQueryOptions, public MLiteralEquationsFields
{
    Q_OBJECT

public:
    explicit MLiteralEquationsOptions(QWidget* parent);
    ~MLiteralEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MLiteralEquationsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Where the form always isolates the variable, the one-side box is
    // cleared and greyed out.
    void followOptions() override;

private:
    Ui::MLiteralEquationsOptions* m_ui;
};
