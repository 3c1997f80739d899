#pragma once

// The options dialog of "Graphing systems of inequalities": the working copy of the set's
// five option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets. No control enables or
// disables another.

#include "minequalitysystemsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MInequalitySystemsOptions;
} // namespace Ui

class MInequalitySystemsOptions : public MQueryOptions, public MInequalitySystemsFields
{
    Q_OBJECT

public:
    explicit MInequalitySystemsOptions(QWidget* parent);
    ~MInequalitySystemsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MInequalitySystemsOptions* form() const { return m_ui; }

public slots:
    // The presets set the topic's fields only.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MInequalitySystemsOptions* m_ui;
};
