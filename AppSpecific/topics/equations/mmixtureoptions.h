#pragma once

// The options dialog of "Mixture word problems": the working copy of the
// set's thirteen option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets and the rule
// that keeps at least one kind and one scenario checked.

#include "mmixturefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMixtureOptions;
} // namespace Ui

class MMixtureOptions : public MQueryOptions, public MMixtureFields
{
    Q_OBJECT

public:
    explicit MMixtureOptions(QWidget* parent);
    ~MMixtureOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMixtureOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Checks the first kind or the first scenario again when all of its
    // group are clear.
    void followOptions() override;

private:
    Ui::MMixtureOptions* m_ui;
};
