#pragma once

// The options dialog of "The Distributive Property": the working copy of
// the set's seven option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets and the
// size-of-numbers label ("±" and the largest number).

#include "mdistributivepropfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDistributivePropOptions;
} // namespace Ui

class MDistributivePropOptions : public MQueryOptions, public MDistributivePropFields
{
    Q_OBJECT

public:
    explicit MDistributivePropOptions(QWidget* parent);
    ~MDistributivePropOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDistributivePropOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MDistributivePropOptions* m_ui;
};
