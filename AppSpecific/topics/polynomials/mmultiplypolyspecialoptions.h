#pragma once

// The options dialog of "Special products of polynomials": the working copy of the
// set's nine option fields (the question maker reads these), bound to the
// form's controls, the Easy, Medium and Hard presets and the
// size-of-numbers label.

#include "mmultiplypolyspecialfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MMultiplyPolySpecialOptions;
} // namespace Ui

class MMultiplyPolySpecialOptions : public MQueryOptions, public MMultiplyPolySpecialFields
{
    Q_OBJECT

public:
    explicit MMultiplyPolySpecialOptions(QWidget* parent);
    ~MMultiplyPolySpecialOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MMultiplyPolySpecialOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MMultiplyPolySpecialOptions* m_ui;
};
