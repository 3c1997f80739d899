#pragma once

// The options dialog of "Simplifying single radicals": the working copy of
// the set's six option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label and the absolute-value box enabled only while the
// radicands have variables.

#include "msimplifyradicalfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSimplifyRadicalOptions;
} // namespace Ui

class MSimplifyRadicalOptions : public MQueryOptions, public MSimplifyRadicalFields
{
    Q_OBJECT

public:
    explicit MSimplifyRadicalOptions(QWidget* parent);
    ~MSimplifyRadicalOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSimplifyRadicalOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the absolute-value box.
    void followOptions() override;

private:
    Ui::MSimplifyRadicalOptions* m_ui;
};
