#pragma once

// The options dialog of "Naming polynomials": the working copy of the set's
// six option fields (the question maker reads these), bound to the form's
// controls (two combo boxes, two check boxes, one radio group), with the
// Easy, Medium and Hard presets.

#include "mnamingpolyfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MNamingPolyOptions;
} // namespace Ui

class MNamingPolyOptions : public MQueryOptions, public MNamingPolyFields
{
    Q_OBJECT

public:
    explicit MNamingPolyOptions(QWidget* parent);
    ~MNamingPolyOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MNamingPolyOptions* form() const { return m_ui; }

    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    Ui::MNamingPolyOptions* m_ui;
};
