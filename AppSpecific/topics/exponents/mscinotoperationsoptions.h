#pragma once

// The options dialog of "Operations in scientific notation": the working copy of the set's four
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets; the size-of-numbers
// label shows the largest exponent.

#include "mscinotationfields.h"
#include "mscinotationoptionsbase.h"

namespace Ui {
class MSciNotOperationsOptions;
} // namespace Ui

class MSciNotOperationsOptions : public MSciNotationOptionsBase, public MSciNotOperationsFields
{
    Q_OBJECT

public:
    explicit MSciNotOperationsOptions(QWidget* parent);
    ~MSciNotOperationsOptions() override;

    Ui::MSciNotOperationsOptions* form() const { return m_ui; }

    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MSciNotOperationsOptions* m_ui;
};
