#pragma once

// The options dialog of "Dividing polynomials": the working copy of the
// set's seven option fields (the question maker reads these), bound to the
// form's controls, the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "mdividepolyfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDividePolyOptions;
} // namespace Ui

class MDividePolyOptions : public MQueryOptions, public MDividePolyFields
{
    Q_OBJECT

public:
    explicit MDividePolyOptions(QWidget* parent);
    ~MDividePolyOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDividePolyOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MDividePolyOptions* m_ui;
};
