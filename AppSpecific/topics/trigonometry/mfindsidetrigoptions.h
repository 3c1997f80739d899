#pragma once

// The options dialog of "Find missing sides of triangles": the working copy
// of the set's six option fields (the question maker reads these), bound to
// the form's controls, with the presets, the largest length shown beside
// the slider, and the rule that keeps at least one ratio chosen.

#include "mfindsidetrigfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFindSideTrigOptions;
} // namespace Ui

class MFindSideTrigOptions : public MQueryOptions, public MFindSideTrigFields
{
    Q_OBJECT

public:
    explicit MFindSideTrigOptions(QWidget* parent);
    ~MFindSideTrigOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFindSideTrigOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The largest length beside the slider; at least one ratio stays chosen.
    void followOptions() override;

private:
    Ui::MFindSideTrigOptions* m_ui;
};
