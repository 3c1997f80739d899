#pragma once

// The options dialog of "Multiplying radical expressions": the working copy
// of the set's six option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label and the absolute-value box enabled only with variables.

#include "mmultiplyradicalsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultiplyRadicalsOptions;
} // namespace Ui

class MMultiplyRadicalsOptions : public MQueryOptions, public MMultiplyRadicalsFields
{
    Q_OBJECT

public:
    explicit MMultiplyRadicalsOptions(QWidget* parent);
    ~MMultiplyRadicalsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultiplyRadicalsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the absolute-value box.
    void followOptions() override;

private:
    Ui::MMultiplyRadicalsOptions* m_ui;
};
