#pragma once

// The options dialog of "Graphing linear equations": the working copy of
// the set's three option fields (the question maker reads these), bound to
// the form's controls, with the Easy, Medium and Hard presets, which set
// only how the line is given.

#include "mgraphlinefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphLineOptions;
} // namespace Ui

class MGraphLineOptions : public MQueryOptions, public MGraphLineFields
{
    Q_OBJECT

public:
    explicit MGraphLineOptions(QWidget* parent);
    ~MGraphLineOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphLineOptions* form() const { return m_ui; }

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MGraphLineOptions* m_ui;
};
