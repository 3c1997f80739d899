#pragma once

// The options dialog of "Properties of exponents": the working copy of the
// set's ten option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the number limit), the number-of-variables
// radios enabled only for algebraic expressions, and the rule that keeps at
// least one of the three properties or negative exponents checked.

#include "mexponentfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MExponentOptions;
} // namespace Ui

class MExponentOptions : public MQueryOptions, public MExponentFields
{
    Q_OBJECT

public:
    explicit MExponentOptions(QWidget* parent);
    ~MExponentOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MExponentOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label, the number of variables only in algebraic
    // mode, and the product property when nothing else would qualify a term.
    void followOptions() override;

private:
    Ui::MExponentOptions* m_ui;
};
