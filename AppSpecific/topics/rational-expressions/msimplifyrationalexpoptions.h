#pragma once

// The options dialog of "Simplifying and excluded values": the working copy
// of the set's seven option fields (the question maker reads these), bound
// to the form's controls, with the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "msimplifyrationalexpfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSimplifyRationalExpOptions;
} // namespace Ui

class MSimplifyRationalExpOptions : public MQueryOptions, public MSimplifyRationalExpFields
{
    Q_OBJECT

public:
    explicit MSimplifyRationalExpOptions(QWidget* parent);
    ~MSimplifyRationalExpOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSimplifyRationalExpOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type, the quantity and
    // the directions choice stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MSimplifyRationalExpOptions* m_ui;
};
