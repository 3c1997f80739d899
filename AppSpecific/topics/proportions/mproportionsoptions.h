#pragma once

// The options dialog of "Solving proportions": the working copy of the
// set's seven option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the largest number), the leading-
// coefficient box enabled only where a binomial holds the variable, and
// decimal numbers forcing decimal answers.

#include "mproportionsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MProportionsOptions;
} // namespace Ui

class MProportionsOptions : public MQueryOptions, public MProportionsFields
{
    Q_OBJECT

public:
    explicit MProportionsOptions(QWidget* parent);
    ~MProportionsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MProportionsOptions* form() const { return m_ui; }

public slots:
    // The presets set five fields; the question type and the leading
    // coefficients stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label, the coefficient box, and decimal numbers
    // making decimal answers.
    void followOptions() override;

private:
    void updateControls();

    Ui::MProportionsOptions* m_ui;
};
