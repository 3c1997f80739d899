#pragma once

// The options dialog of "Finding sine, cosine, tangent": the working copy of
// the set's seven option fields (the question maker reads these), bound to
// the form's controls, with the presets and the rules that keep at least
// one ratio chosen and angle questions rounded.

#include "mfindtrigratiosfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFindTrigRatiosOptions;
} // namespace Ui

class MFindTrigRatiosOptions : public MQueryOptions, public MFindTrigRatiosFields
{
    Q_OBJECT

public:
    explicit MFindTrigRatiosOptions(QWidget* parent);
    ~MFindTrigRatiosOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFindTrigRatiosOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // At least one ratio stays chosen; an angle question is rounded and has
    // no triangle options.
    void followOptions() override;

private:
    Ui::MFindTrigRatiosOptions* m_ui;
};
