#pragma once

// The options dialog of "By grouping": the working copy of the set's seven
// option fields, bound to the form's controls, the presets and the
// size-of-numbers label "±N".

#include "mfactorbygroupingfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MFactorByGroupingOptions;
} // namespace Ui

class MFactorByGroupingOptions : public MQueryOptions, public MFactorByGroupingFields
{
    Q_OBJECT

public:
    explicit MFactorByGroupingOptions(QWidget* parent);
    ~MFactorByGroupingOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MFactorByGroupingOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Which controls apply, and the size-of-numbers label.
    void followOptions() override;

private:
    Ui::MFactorByGroupingOptions* m_ui;
};
