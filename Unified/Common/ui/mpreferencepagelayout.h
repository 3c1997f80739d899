#pragma once

// The "Question Layout" preference page: spacious or tight questions, each
// choice shown as a picture of a sample page.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageLayout;
} // namespace Ui

class MPreferencePageLayout : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageLayout(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageLayout() override;

    Ui::MPreferencePageLayout* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_spacious_clicked();
    void on_tight_clicked();

private:
    void loadControls();

    Ui::MPreferencePageLayout* m_ui;
};
