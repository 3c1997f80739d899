#pragma once

// The options dialog of "Dividing radical expressions": the working copy of
// the set's seven option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label, "must multiply" forced on for binomial
// denominators, variables only where they can be rationalised, and the
// absolute-value box enabled only with variables.

#include "mdivideradicalsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDivideRadicalsOptions;
} // namespace Ui

class MDivideRadicalsOptions : public MQueryOptions, public MDivideRadicalsFields
{
    Q_OBJECT

public:
    explicit MDivideRadicalsOptions(QWidget* parent);
    ~MDivideRadicalsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDivideRadicalsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label and the boxes that the shape allows; the
    // boxes set here are stored again.
    void followOptions() override;

private:

    Ui::MDivideRadicalsOptions* m_ui;
};
