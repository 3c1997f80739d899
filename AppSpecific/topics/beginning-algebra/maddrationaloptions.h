#pragma once

// The options dialog of "Adding and subtracting rational numbers": the
// working copy of the set's nine option fields (the question maker reads
// these), bound to the form's controls, with the Easy, Medium and Hard
// presets, the size-of-numbers label ("±" and the largest number), and "Use
// all positive numbers" kept apart from "Avoid adding all positive numbers".

#include "maddrationalfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAddRationalOptions;
} // namespace Ui

class MAddRationalOptions : public MQueryOptions, public MAddRationalFields
{
    Q_OBJECT

public:
    explicit MAddRationalOptions(QWidget* parent);
    ~MAddRationalOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAddRationalOptions* form() const { return m_ui; }

public slots:
    // Either way the click went, the other box of the two is cleared.
    void on_IDC_ALLPOSITIVE_clicked();
    void on_IDC_AVOIDADDPOS_clicked();
    // The presets set the fields only; the question type and "Use all
    // positive numbers" are left as they are.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MAddRationalOptions* m_ui;
};
