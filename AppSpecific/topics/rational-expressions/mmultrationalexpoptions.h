#pragma once

// The options dialog of "Multiplying and dividing": the working copy
// of the set's seven option fields (the question maker reads these), bound
// to the form's controls, with the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "mmultrationalexpfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultRationalExpOptions;
} // namespace Ui

class MMultRationalExpOptions : public MQueryOptions, public MMultRationalExpFields
{
    Q_OBJECT

public:
    explicit MMultRationalExpOptions(QWidget* parent);
    ~MMultRationalExpOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultRationalExpOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type and the quantity stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MMultRationalExpOptions* m_ui;
};
