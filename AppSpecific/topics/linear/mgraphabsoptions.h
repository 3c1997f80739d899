#pragma once

// The options dialog of "Graphing absolute value equations": the working copy of
// the set's five option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets.

#include "mgraphabsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphAbsOptions;
} // namespace Ui

class MGraphAbsOptions : public MQueryOptions, public MGraphAbsFields
{
    Q_OBJECT

public:
    explicit MGraphAbsOptions(QWidget* parent);
    ~MGraphAbsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphAbsOptions* form() const { return m_ui; }

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MGraphAbsOptions* m_ui;
};
