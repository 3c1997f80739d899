#pragma once

// The online assignment service's preference page, listed as "Tarvel Works":
// whether sign-in remembers the e-mail address and whether the sign-in ends
// with the run. The page shows and sets the working copy's options; the
// dialog's OK hands changed options to the client. No login or token passes
// through here.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageOrrel;
} // namespace Ui

class MPreferencePageOrrel : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageOrrel(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageOrrel() override;

    Ui::MPreferencePageOrrel* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);

private:
    void loadControls();

    Ui::MPreferencePageOrrel* m_ui;
};
