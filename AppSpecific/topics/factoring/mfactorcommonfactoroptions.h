#pragma once

// The options dialog of "Common factor only": the working copy of the set's
// six option fields (the question maker reads these), bound to the form's
// controls, the Easy, Medium and Hard presets and the size-of-numbers label
// (the largest number).

#include "mfactorcommonfactorfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFactorCommonFactorOptions;
} // namespace Ui

class MFactorCommonFactorOptions : public MQueryOptions, public MFactorCommonFactorFields
{
    Q_OBJECT

public:
    explicit MFactorCommonFactorOptions(QWidget* parent);
    ~MFactorCommonFactorOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFactorCommonFactorOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MFactorCommonFactorOptions* m_ui;
};
