#pragma once

// The options dialog of "Graphing exponential functions": the working copy
// of the set's nine option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets. Writing an
// equation from a graph always provides the graph, so "Provide a graph" is
// then checked and disabled.

#include "mgraphexponentialfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphExponentialOptions;
} // namespace Ui

class MGraphExponentialOptions : public MQueryOptions, public MGraphExponentialFields
{
    Q_OBJECT

public:
    explicit MGraphExponentialOptions(QWidget* parent);
    ~MGraphExponentialOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphExponentialOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Writing equations always provides the graph.
    void followOptions() override;

private:
    Ui::MGraphExponentialOptions* m_ui;
};
