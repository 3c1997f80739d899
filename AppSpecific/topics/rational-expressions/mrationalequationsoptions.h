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
    void optionsChanged() override;
    // The presets set the fields only; the question type and the quantity stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void setPreset(qint32 size, qint32 quadratic, qint32 content, qint32 bare);

    Ui::MRationalEquationsOptions* m_ui;
};
