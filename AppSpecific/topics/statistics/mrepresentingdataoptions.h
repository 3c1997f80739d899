#pragma once

// The options dialog of "Visualizing data": the working copy of the set's
// five option fields (the question maker reads these), bound to the form's
// controls, with the presets. It has no rules of its own: any combination
// of size, presentation, sorting and chart makes questions.

#include "mrepresentingdatafields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MRepresentingDataOptions;
} // namespace Ui

class MRepresentingDataOptions : public MQueryOptions, public MRepresentingDataFields
{
    Q_OBJECT

public:
    explicit MRepresentingDataOptions(QWidget* parent);
    ~MRepresentingDataOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MRepresentingDataOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MRepresentingDataOptions* m_ui;
};
