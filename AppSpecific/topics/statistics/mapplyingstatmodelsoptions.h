#pragma once

// The options dialog of "Using statistical models": the working copy of the
// set's option fields (the question maker reads these), bound to the form's
// check boxes, with the Easy, Medium and Hard presets and the rules that
// keep at least one model kind and one question checked.

#include "mapplyingstatmodelsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MApplyingStatModelsOptions;
} // namespace Ui

class MApplyingStatModelsOptions : public MQueryOptions, public MApplyingStatModelsFields
{
    Q_OBJECT

public:
    explicit MApplyingStatModelsOptions(QWidget* parent);
    ~MApplyingStatModelsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MApplyingStatModelsOptions* form() const { return m_ui; }

    // Without any model kind, linear; without any of the y-intercept,
    // interpolation, extrapolation and find-x questions, the slope question
    // when linear models are allowed, else the y-intercept question. True
    // when a field changed.
    static bool settleFields(MApplyingStatModelsFields& fields);

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // A choice the rules settle shows in its box.
    void followOptions() override;

private:
    Ui::MApplyingStatModelsOptions* m_ui;
};
