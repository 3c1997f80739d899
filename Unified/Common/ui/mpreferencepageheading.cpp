/*
 * Edits the heading fields of the working copy: two titles, four labelled lines with a check box
 * each, and the version number box. Slots write each edit straight into preferences(), and
 * loadControls() fills the widgets from it. The label slots also go through followLabel(), which
 * lets the text decide whether the line shows until the matching touched flag is set. This relies
 * on the signals clicked and textEdited, which Qt sends for user input but not for setChecked() or
 * setText().
 */
#include "mpreferencepageheading.h"

#include "mpreferences.h"

#include "ui_mpreferencepageheading.h"

namespace {

// A label edited while its line was never set by hand: a label shows the
// line, an empty one hides it.
void followLabel(const QString& text, bool touched, qint32& showLine, QCheckBox* box)
{
    if (touched)
        return;
    // showLine refers to the field in the working copy, so field and check box change together.
    // The additional line is off and unlabelled by default: typing "R" gives 1, deleting it gives
    // 0. A single blank counts as text.
    showLine = text.isEmpty() ? 0 : 1;
    // This does not count as a click, so the touched flag stays false and the next edit can still
    // steer the line.
    box->setChecked(showLine != 0);
}

} // namespace

// The touched flags live as long as the page object; a new page lets the labels steer their lines
// again.
MPreferencePageHeading::MPreferencePageHeading(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageHeading)
    , m_nameTouched(false)
    , m_dateTouched(false)
    , m_periodTouched(false)
    , m_additionalTouched(false)
{
    m_ui->setupUi(this);
    loadControls();
}

MPreferencePageHeading::~MPreferencePageHeading()
{
    // m_ui holds just pointers; the widgets are children of the page, and Qt deletes them with it.
    delete m_ui;
}

void MPreferencePageHeading::loadControls()
{
    // Loading does not apply the label rule: an empty label whose line is switched on is shown
    // just so.
    const MPreferences& p = *preferences();
    m_ui->showNameLine->setChecked(p.nameLine != 0);
    m_ui->showDateLine->setChecked(p.dateLine != 0);
    m_ui->showPeriodLine->setChecked(p.periodLine != 0);
    m_ui->showAdditionalLine->setChecked(p.additionalLine != 0);
    m_ui->showVersionNumber->setChecked(p.printVersion != 0);
    m_ui->subtitleLineEdit->setText(p.subtitle.toQString());
    m_ui->titleLineEdit->setText(p.title.toQString());
    m_ui->nameLineEdit->setText(p.nameLineLabel.toQString());
    m_ui->dateLineEdit->setText(p.dateLineLabel.toQString());
    m_ui->periodLineEdit->setText(p.periodLineLabel.toQString());
    m_ui->additionalLineEdit->setText(p.additionalLineLabel.toQString());
}

void MPreferencePageHeading::restoreDefaults()
{
    // The touched flags are left as they are, so a line once set by hand is still not steered by
    // its label afterwards.
    MPreferences factory;
    factory.setDefaults();
    MPreferences& p = *preferences();
    p.nameLine = factory.nameLine;
    p.dateLine = factory.dateLine;
    p.periodLine = factory.periodLine;
    p.additionalLine = factory.additionalLine;
    p.printVersion = factory.printVersion;
    p.subtitle = factory.subtitle;
    p.title = factory.title;
    p.nameLineLabel = factory.nameLineLabel;
    p.dateLineLabel = factory.dateLineLabel;
    p.periodLineLabel = factory.periodLineLabel;
    p.additionalLineLabel = factory.additionalLineLabel;
    loadControls();
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    preferences()->nameLine = checked ? 1 : 0;
    // From here on typing in the name label no longer changes nameLine, even if a second click
    // puts the box back as it was.
    m_nameTouched = true;
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    preferences()->dateLine = checked ? 1 : 0;
    m_dateTouched = true;
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    preferences()->periodLine = checked ? 1 : 0;
    m_periodTouched = true;
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    preferences()->additionalLine = checked ? 1 : 0;
    m_additionalTouched = true;
}

void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    // The version number has no label to follow, so it needs no touched flag.
    preferences()->printVersion = checked ? 1 : 0;
}

void MPreferencePageHeading::on_subtitleLineEdit_textEdited(const QString& text)
{
    preferences()->subtitle = CString(text);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(const QString& text)
{
    preferences()->title = CString(text);
}

void MPreferencePageHeading::on_nameLineEdit_textEdited(const QString& text)
{
    // The label is stored whether or not its line shows, so hiding a line loses no text.
    preferences()->nameLineLabel = CString(text);
    followLabel(text, m_nameTouched, preferences()->nameLine, m_ui->showNameLine);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(const QString& text)
{
    preferences()->dateLineLabel = CString(text);
    followLabel(text, m_dateTouched, preferences()->dateLine, m_ui->showDateLine);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(const QString& text)
{
    preferences()->periodLineLabel = CString(text);
    followLabel(text, m_periodTouched, preferences()->periodLine, m_ui->showPeriodLine);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(const QString& text)
{
    preferences()->additionalLineLabel = CString(text);
    followLabel(text, m_additionalTouched, preferences()->additionalLine, m_ui->showAdditionalLine);
}
