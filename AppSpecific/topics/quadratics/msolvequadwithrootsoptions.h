#pragma once

// The options dialog of "Solving equations by taking square roots": the
// working copy of the set's seven option fields, bound to the form's
// controls, the presets and the size-of-numbers label "±N".

#include "msolvequadwithrootsfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MSolveQuadWithRootsOptions;
} // namespace Ui

class MSolveQuadWithRootsOptions : public MQueryOptions, public MSolveQuadWithRootsFields
{
    Q_OBJECT

public:
    explicit MSolveQuadWithRootsOptions(QWidget* parent);
    ~MSolveQuadWithRootsOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MSolveQuadWithRootsOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MSolveQuadWithRootsOptions* m_ui;
};
