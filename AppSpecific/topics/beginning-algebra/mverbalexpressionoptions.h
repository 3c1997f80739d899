#pragma once

// The options dialog of "Verbal expressions": the working copy of the set's
// twenty-four option fields (the question maker reads these), bound to the
// form's eighteen vocabulary boxes, the kinds of phrase allowed, the way
// variables are written and the question kind, with the Easy, Medium and
// Hard presets. An evaluate question is never a sentence, and some kind of
// phrase is always allowed.

#include "mverbalexpressionfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MVerbalExpressionOptions;
} // namespace Ui

class MVerbalExpressionOptions : public MQueryOptions, public MVerbalExpressionFields
{
    Q_OBJECT

public:
    explicit MVerbalExpressionOptions(QWidget* parent);
    ~MVerbalExpressionOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MVerbalExpressionOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type is left as it is.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // A phrase of numbers to evaluate is never a sentence; one kind of
    // phrase stays admitted.
    void followOptions() override;

private:
    Ui::MVerbalExpressionOptions* m_ui;
};
