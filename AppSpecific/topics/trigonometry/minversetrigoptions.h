#pragma once

// The options dialog of "Finding angles": the working copy of the set's
// seven option fields (the question maker reads these), bound to the form's
// controls, with the presets and the rules that keep at least one ratio
// chosen, grey out the triangle options for value questions, and take all
// three ratios when all three sides are shown.

#include "minversetrigfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MInverseTrigOptions;
} // namespace Ui

class MInverseTrigOptions : public MQueryOptions, public MInverseTrigFields
{
    Q_OBJECT

public:
    explicit MInverseTrigOptions(QWidget* parent);
    ~MInverseTrigOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MInverseTrigOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // At least one ratio stays chosen; the triangle options grey out for a
    // value question; all three sides shown take all three ratios.
    void followOptions() override;

private:
    Ui::MInverseTrigOptions* m_ui;
};
