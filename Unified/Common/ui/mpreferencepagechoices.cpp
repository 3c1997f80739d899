/*
 * Edits the multiple-choice fields of the dialog's working copy. The user's edits reach the on_
 * slots, which setupUi connects by name and which write to the record at once; loadControls goes
 * the other way, from record to controls. Moving a combo box in loadControls also fires its slot,
 * so loadControls can run inside itself; this ends because an unchanged index sends no signal.
 */
#include "mpreferencepagechoices.h"

#include "mapplication.h"
#include "minteraction.h"
#include "mpreferences.h"

#include "ui_mpreferencepagechoices.h"

#include <QRegularExpressionValidator>
#include <QSettings>

namespace {

const char kCustomLettersKey[] = "Defaults/CustomLetters";
// Five letters, an optional blank, '-' and blank, and five more letters;
// the validator lets only input on the way there be typed.
const char kLettersPattern[] =
    "[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]";
// Short input is only the first group on its way; its blanks and dashes go.
constexpr int kLongestFirstGroup = 8;
constexpr int kFewestChoices = 2;
constexpr int kMostChoices = 5;
constexpr int kNoneOfTheseModes = 3;

QString withoutSeparators(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return text;
}

} // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageChoices)
{
    m_ui->setupUi(this);
    m_ui->customLetters->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kLettersPattern)), this));
    QSettings settings;
    if (settings.value(QLatin1String(kCustomLettersKey), false).toBool())
        m_ui->customLettersRadio->setChecked(true);
    // Runs after the radio button is set, since it picks the preset list or the text field by that
    // button.
    loadControls();
}

MPreferencePageChoices::~MPreferencePageChoices()
{
    // Kept whether the dialog was accepted or not.
    QSettings settings;
    settings.setValue(QLatin1String(kCustomLettersKey), m_ui->customLettersRadio->isChecked());
    // The button is read before this, as m_ui is gone afterwards; the controls themselves are the
    // page's children and go with it.
    delete m_ui;
}

void MPreferencePageChoices::loadControls()
{
    MPreferences& p = *preferences();
    // A count outside the offered ones (the settings are not checked on
    // reading) shows, and becomes, the nearest offered count.
    p.numChoices = qBound(kFewestChoices, p.numChoices, kMostChoices);
    // Index 0 stands for two choices: a stored 7 is bound to 5 and shows index 3.
    m_ui->numChoices->setCurrentIndex(p.numChoices - kFewestChoices);
    m_ui->alwaysChangeAnswers->setChecked(p.scramble != 0);
    if (m_ui->numChoices->currentIndex() <= 0) {
        // Two choices leave no room for "None of these".
        m_ui->noneOfThese->setEnabled(false);
        // The earlier mode is overwritten, so going back to more choices starts from mode 0.
        p.noneOfThese = 0;
        m_ui->noneOfThese->setCurrentIndex(0);
    } else {
        m_ui->noneOfThese->setEnabled(true);
        m_ui->noneOfThese->setCurrentIndex(p.noneOfThese == 0 ? 0 : p.noneOfThese == 1 ? 1 : 2);
    }
    if (m_ui->presetLettersRadio->isChecked()) {
        const int match =
            m_ui->letterChoices->findText(p.letters.toQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Letters that match no preset stay in the record, and the list keeps its current entry.
        if (match >= 0)
            m_ui->letterChoices->setCurrentIndex(match);
    } else {
        // setText does not send textEdited, so loading leaves the record's letters as they are.
        m_ui->customLetters->setText(p.letters.toQString());
    }
}

void MPreferencePageChoices::restoreDefaults()
{
    MPreferences factory;
    factory.setDefaults();
    MPreferences& p = *preferences();
    p.numChoices = factory.numChoices;
    p.letters = factory.letters;
    p.scramble = factory.scramble;
    p.noneOfThese = factory.noneOfThese;
    // Must come before loadControls, which then looks the factory letters up in the preset list.
    m_ui->presetLettersRadio->setChecked(true);
    m_ui->customLetters->clear();
    loadControls();
}

bool MPreferencePageChoices::okToAccept()
{
    // "ABCDE - PQSRT" counts 10 and passes, "ABCDE - PQ" counts 7 and is refused; leftover custom
    // text does not matter while a preset is chosen.
    const int count = withoutSeparators(m_ui->customLetters->text()).size();
    if (!m_ui->customLettersRadio->isChecked() || count == 5 || count == 10)
        return true;
    askUser(MApplication::instance()->mainWindow(), QMessageBox::Warning, tr("Multiple Choice Custom Letters"),
            tr("The multiple-choice letters you entered will not be used.  You must enter\n"
               "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"),
            QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    preferences()->numChoices = index + kFewestChoices;
    // Brings "None of these" in line with the new count.
    loadControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index < kNoneOfTheseModes)
        preferences()->noneOfThese = index;
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    preferences()->scramble = checked ? 1 : 0;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    preferences()->letters = CString(m_ui->letterChoices->currentText());
}

void MPreferencePageChoices::on_customLettersRadio_clicked(bool)
{
    // The letters change only when the custom text is edited.
}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    m_ui->presetLettersRadio->setChecked(true);
    preferences()->letters = CString(m_ui->letterChoices->currentText());
}

void MPreferencePageChoices::on_customLetters_textEdited(const QString& text)
{
    m_ui->customLettersRadio->setChecked(true);
    // "ABCDE - " has 8 characters and is stored as "ABCDE"; "ABCDE - P" has 9 and is stored as
    // typed.
    preferences()->letters = CString(text.size() <= kLongestFirstGroup ? withoutSeparators(text) : text);
}
