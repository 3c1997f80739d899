#pragma once

// The options dialog of "Radical Equations": the working copy of the set's
// five option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets, the size-of-numbers
// label, "Radical is always isolated" only where a single radical or a
// binomial side can be moved, and "One or two" steps forced for radical =
// binomial.

#include "mradicalequationfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MRadicalEquationOptions;
} // namespace Ui

class MRadicalEquationOptions : public MQueryOptions, public MRadicalEquationFields
{
    Q_OBJECT

public:
    explicit MRadicalEquationOptions(QWidget* parent);
    ~MRadicalEquationOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MRadicalEquationOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the boxes that the complexity allows; a
    // box cleared here is stored again.
    void followOptions() override;

private:
    Ui::MRadicalEquationOptions* m_ui;
};
