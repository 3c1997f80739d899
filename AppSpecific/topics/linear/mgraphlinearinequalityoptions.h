#pragma once

// The options dialog of "Graphing linear inequalities": the working copy of
// the set's three option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets (Easy and
// Medium agree).

#include "mgraphlinearinequalityfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphLinearInequalityOptions;
} // namespace Ui

class MGraphLinearInequalityOptions : public MQueryOptions, public MGraphLinearInequalityFields
{
    Q_OBJECT

public:
    explicit MGraphLinearInequalityOptions(QWidget* parent);
    ~MGraphLinearInequalityOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphLinearInequalityOptions* form() const { return m_ui; }

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MGraphLinearInequalityOptions* m_ui;
};
