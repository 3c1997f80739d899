#pragma once

// The options dialog of "Multiplying polynomials": the working copy of the
// set's nine option fields (the question maker reads these), bound to the
// form's controls, the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "mmultiplypolyfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultiplyPolyOptions;
} // namespace Ui

class MMultiplyPolyOptions : public MQueryOptions, public MMultiplyPolyFields
{
    Q_OBJECT

public:
    explicit MMultiplyPolyOptions(QWidget* parent);
    ~MMultiplyPolyOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultiplyPolyOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MMultiplyPolyOptions* m_ui;
};
