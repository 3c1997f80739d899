#pragma once

// The options dialog of "Adding and subtracting": the working copy of the
// set's eight option fields (the question maker reads these), bound to the
// form's controls, with the Easy, Medium and Hard presets, the
// size-of-numbers label and the no-denominator box, which only unlike
// denominators offer.

#include "maddrationalexpfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MAddRationalExpOptions;
} // namespace Ui

class MAddRationalExpOptions : public MQueryOptions, public MAddRationalExpFields
{
    Q_OBJECT

public:
    explicit MAddRationalExpOptions(QWidget* parent);
    ~MAddRationalExpOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MAddRationalExpOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type and the quantity stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label; a bare polynomial only with unlike
    // denominators (a box cleared here is stored again).
    void followOptions() override;

private:
    Ui::MAddRationalExpOptions* m_ui;
};
