#pragma once

// The options dialog of "Special cases": the working copy of the set's ten
// option fields, bound to the form's controls, the presets and the
// size-of-numbers label "(±N)".

#include "mfactorspecialfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFactorSpecialOptions;
} // namespace Ui

class MFactorSpecialOptions : public MQueryOptions, public MFactorSpecialFields
{
    Q_OBJECT

public:
    explicit MFactorSpecialOptions(QWidget* parent);
    ~MFactorSpecialOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFactorSpecialOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // "Variable in the common factor" only with a common factor, and the
    // size-of-numbers label.
    void followOptions() override;

private:
    Ui::MFactorSpecialOptions* m_ui;
};
