#pragma once

// The options dialog of "Adding and subtracting radicals": the working copy
// of the set's five option fields (the question maker reads these), bound
// to the form's controls, with the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "maddradicalsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAddRadicalsOptions;
} // namespace Ui

class MAddRadicalsOptions : public MQueryOptions, public MAddRadicalsFields
{
    Q_OBJECT

public:
    explicit MAddRadicalsOptions(QWidget* parent);
    ~MAddRadicalsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAddRadicalsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MAddRadicalsOptions* m_ui;
};
