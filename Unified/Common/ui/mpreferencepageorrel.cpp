/*
 * Keeps two sign-in options of the working copy in step with two check boxes. A click stores 1 or
 * 0 at once; loadControls() shows the fields at construction and after restoreDefaults().
 */
#include "mpreferencepageorrel.h"

#include "mpreferences.h"

#include "ui_mpreferencepageorrel.h"

MPreferencePageOrrel::MPreferencePageOrrel(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageOrrel)
{
    m_ui->setupUi(this);
    loadControls();
}

MPreferencePageOrrel::~MPreferencePageOrrel()
{
    delete m_ui;
}

void MPreferencePageOrrel::loadControls()
{
    // Any nonzero value counts as on. setChecked() sends no clicked signal, so loading writes
    // nothing back.
    m_ui->rememberEmail->setChecked(preferences()->orrelRememberEmail != 0);
    m_ui->autoSignOut->setChecked(preferences()->orrelAutoSignOut != 0);
}

void MPreferencePageOrrel::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    preferences()->orrelRememberEmail = defaults.orrelRememberEmail;
    preferences()->orrelAutoSignOut = defaults.orrelAutoSignOut;
    loadControls();
}

void MPreferencePageOrrel::on_rememberEmail_clicked(bool checked)
{
    preferences()->orrelRememberEmail = checked ? 1 : 0;
}

void MPreferencePageOrrel::on_autoSignOut_clicked(bool checked)
{
    preferences()->orrelAutoSignOut = checked ? 1 : 0;
}
