#pragma once

// The options dialog of "Absolute value equations": the working copy of the set's
// eight option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the size-of-numbers
// label; "Treat 10 - x as one step" and the division check box are
// enabled only where they can change the equations.

#include "mabsvalueequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAbsValueEquationsOptions;
} // namespace Ui

class MAbsValueEquationsOptions : public MQueryOptions, public MAbsValueEquationsFields
{
    Q_OBJECT

public:
    explicit MAbsValueEquationsOptions(QWidget* parent);
    ~MAbsValueEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAbsValueEquationsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and which boxes are enabled.
    void followOptions() override;

private:
    Ui::MAbsValueEquationsOptions* m_ui;
};
