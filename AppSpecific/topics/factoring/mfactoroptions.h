#pragma once

// The options dialog of "Quadratic expressions": the working copy of the
// set's ten option fields, bound to the form's controls, the presets and
// the size-of-numbers label "(±L)".

#include "mfactorfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFactorOptions;
} // namespace Ui

class MFactorOptions : public MQueryOptions, public MFactorFields
{
    Q_OBJECT

public:
    explicit MFactorOptions(QWidget* parent);
    ~MFactorOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFactorOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MFactorOptions* m_ui;
};
