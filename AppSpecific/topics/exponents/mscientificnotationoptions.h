#pragma once

// The options dialog of "Writing scientific notation": the working copy of the set's four
// option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets; the size-of-numbers
// label shows the largest exponent.

#include "mscinotationfields.h"
#include "mscinotationoptionsbase.h"

namespace Ui {
class MScientificNotationOptions;
} // namespace Ui

class MScientificNotationOptions : public MSciNotationOptionsBase, public MScientificNotationFields
{
    Q_OBJECT

public:
    explicit MScientificNotationOptions(QWidget* parent);
    ~MScientificNotationOptions() override;

    Ui::MScientificNotationOptions* form() const { return m_ui; }

    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MScientificNotationOptions* m_ui;
};
