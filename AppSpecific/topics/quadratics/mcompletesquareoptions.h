#pragma once

// The options dialog of "Completing the square by finding the constant":
// the working copy of the set's two option fields, bound to the form's
// controls, and the presets.

#include "mcompletesquarefields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MCompleteSquareOptions;
} // namespace Ui

class MCompleteSquareOptions : public MQueryOptions, public MCompleteSquareFields
{
    Q_OBJECT

public:
    explicit MCompleteSquareOptions(QWidget* parent);
    ~MCompleteSquareOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MCompleteSquareOptions* form() const { return m_ui; }

public slots:
    // The presets set the complexity only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MCompleteSquareOptions* m_ui;
};
