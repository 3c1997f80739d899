#pragma once

// The options dialog of "Solving by graphing": the working copy of the set's
// six option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets. No control enables or
// disables another.

#include "meqsystemgraphingfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MEqSystemGraphingOptions;
} // namespace Ui

class MEqSystemGraphingOptions : public MQueryOptions, public MEqSystemGraphingFields
{
    Q_OBJECT

public:
    explicit MEqSystemGraphingOptions(QWidget* parent);
    ~MEqSystemGraphingOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MEqSystemGraphingOptions* form() const { return m_ui; }

public slots:
    // The presets set the topic's fields only; "Solve for x only" only for
    // multiple choice.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MEqSystemGraphingOptions* m_ui;
};
