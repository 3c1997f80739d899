#pragma once

// The options dialog of "Order of operations": the working copy of the set's
// ten option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the number range
// beside the size slider. With no negatives at any step there are neither
// absolute values nor negative numbers to put in parentheses.

#include "morderofopfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MOrderOfOpOptions;
} // namespace Ui

class MOrderOfOpOptions : public MQueryOptions, public MOrderOfOpFields
{
    Q_OBJECT

public:
    explicit MOrderOfOpOptions(QWidget* parent);
    ~MOrderOfOpOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MOrderOfOpOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Avoiding negatives clears and greys out absolute values and parentheses;
    // the range label.
    void followOptions() override;

private:
    Ui::MOrderOfOpOptions* m_ui;
};
