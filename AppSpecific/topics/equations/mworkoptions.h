#pragma once

// The options dialog of "Work word problems": the working copy of the set's
// four option fields (the question maker reads these), bound to the form's
// controls, with the Easy, Medium and Hard presets and the label that shows
// the largest time of the slider's position.

#include "mworkfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MWorkOptions;
} // namespace Ui

class MWorkOptions : public MQueryOptions, public MWorkFields
{
    Q_OBJECT

public:
    explicit MWorkOptions(QWidget* parent);
    ~MWorkOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MWorkOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The largest time beside the slider.
    void followOptions() override;

private:
    Ui::MWorkOptions* m_ui;
};
