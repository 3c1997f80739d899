#pragma once

// The options dialog of "Adding and subtracting polynomials": the working
// copy of the set's eleven option fields (the question maker reads these),
// bound to the form's controls, the Easy, Medium and Hard presets, the
// size-of-numbers label, and the rule that keeps four-term addends to
// settings with enough variable parts.

#include "maddpolynomialfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAddPolynomialOptions;
} // namespace Ui

class MAddPolynomialOptions : public MQueryOptions, public MAddPolynomialFields
{
    Q_OBJECT

public:
    explicit MAddPolynomialOptions(QWidget* parent);
    ~MAddPolynomialOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAddPolynomialOptions* form() const { return m_ui; }

    // One variable of degree at most 2 has three parts: no four-term addend.
    void updateTermChoices();

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the four-term buttons.
    void followOptions() override;

private:
    Ui::MAddPolynomialOptions* m_ui;
};
