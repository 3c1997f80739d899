#pragma once

// The options dialog of "Equations" (rational equations): the working copy
// of the set's five option fields (the question maker reads these), bound
// to the form's controls, with the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "mrationalequationsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MRationalEquationsOptions;
} // namespace Ui

class MRationalEquationsOptions : public MQueryOptions, public MRationalEquationsFields
{
    Q_OBJECT

public:
    explicit MRationalEquationsOptions(QWidget* parent);
    ~MRationalEquationsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MRationalEquationsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type and the quantity stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MRationalEquationsOptions* m_ui;
};
