#pragma once

// The options dialog of "Graphing" quadratic functions and inequalities:
// the working copy of the set's seven option fields, bound to the form's
// controls, the presets, and the notation group hidden for inequalities
// and disabled for the transformational form.

#include "mgraphquadraticfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MGraphQuadraticOptions;
} // namespace Ui

class MGraphQuadraticOptions : public MQueryOptions, public MGraphQuadraticFields
{
    Q_OBJECT

public:
    explicit MGraphQuadraticOptions(QWidget* parent);
    ~MGraphQuadraticOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MGraphQuadraticOptions* form() const { return m_ui; }
    // Inequality sets have no notation to choose.
    // Also titles the dialog after the kind of graph its samples show.
    void setInequalityMode(bool inequality = true);

    qint32 m_bInequality = 0;

public slots:
    // The presets set the fields only; the question type and the work plane stay.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The notation boxes, shown for functions and enabled outside the transformational form.
    void followOptions() override;

private:
    Ui::MGraphQuadraticOptions* m_ui;
};
