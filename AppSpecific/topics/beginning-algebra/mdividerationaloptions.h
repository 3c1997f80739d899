#pragma once

// The options dialog of "Dividing rational numbers": the working copy of
// the set's seven option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label ("±" and the largest number), and "Use all positive
// numbers" kept apart from "Avoid dividing two positive numbers".

#include "mdividerationalfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDivideRationalOptions;
} // namespace Ui

class MDivideRationalOptions : public MQueryOptions, public MDivideRationalFields
{
    Q_OBJECT

public:
    explicit MDivideRationalOptions(QWidget* parent);
    ~MDivideRationalOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDivideRationalOptions* form() const { return m_ui; }

public slots:
    // Either way the click went, the other box of the two is cleared.
    void on_IDC_ALLPOSITIVE_clicked();
    void on_IDC_AVOIDDIVPOS_clicked();
    // The presets set the fields only; the question type and "Use all
    // positive numbers" are left as they are.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MDivideRationalOptions* m_ui;
};
