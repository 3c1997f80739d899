/*
 * Offers spacious or tight question layout as two buttons with pictures and keeps the choice in
 * tightLayout of the working copy, 1 for tight and 0 for spacious. A click writes the field;
 * loadControls() goes the other way at construction and after restoreDefaults().
 */
#include "mpreferencepagelayout.h"

#include "mpreferences.h"

#include "ui_mpreferencepagelayout.h"

MPreferencePageLayout::MPreferencePageLayout(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageLayout)
{
    m_ui->setupUi(this);
    loadPreferencePictures();
    // Just a ratio of exactly 2.0 takes the 2x pictures; 1.5 or 3.0 gets the plain ones.
    const bool doubled = devicePixelRatioF() == 2.0;
    m_ui->spacious->setIcon(QIcon(doubled ? QStringLiteral(":/res/Images/Default-Layout-2x.png")
                                          : QStringLiteral(":/res/Images/Default Layout.png")));
    m_ui->tight->setIcon(QIcon(doubled ? QStringLiteral(":/res/Images/Tight-Layout-2x.png")
                                       : QStringLiteral(":/res/Images/Tight Layout.png")));
    loadControls();
}

MPreferencePageLayout::~MPreferencePageLayout()
{
    delete m_ui;
}

void MPreferencePageLayout::loadControls()
{
    // Checks one button and leaves the other alone, so the two must exclude each other.
    if (preferences()->tightLayout != 0)
        m_ui->tight->setChecked(true);
    else
        m_ui->spacious->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences factory;
    factory.setDefaults();
    preferences()->tightLayout = factory.tightLayout;
    loadControls();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    preferences()->tightLayout = 0;
}

void MPreferencePageLayout::on_tight_clicked()
{
    preferences()->tightLayout = 1;
}
