#pragma once

// The options dialog of "Understanding the discriminant": the working copy
// of the set's five option fields, bound to the form's controls, the
// presets and the size-of-numbers label (the largest number alone).

#include "mdescriminantfields.h"

#include "generators/mqueryoptions.h"

namespace Ui {
class MDescriminantOptions;
} // namespace Ui

class MDescriminantOptions : public MQueryOptions, public MDescriminantFields
{
    Q_OBJECT

public:
    explicit MDescriminantOptions(QWidget* parent);
    ~MDescriminantOptions() override;

    void dataExchange(MExchangeContext& context) override;

    Ui::MDescriminantOptions* form() const { return m_ui; }

public slots:
    // The presets set the fields only; the question type stays.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The size-of-numbers label.
    void followOptions() override;

private:
    Ui::MDescriminantOptions* m_ui;
};
