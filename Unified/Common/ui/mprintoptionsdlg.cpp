/*
 * Fills the printing form from the settings, writes it back when the dialog is accepted, and
 * translates widget states into the values the getters return. The form has to be set up before
 * the options load, because stored indexes are checked against the filled combo boxes and the
 * slots bound by name react to the loaded values. The getters read the widgets directly and keep
 * no copy, so each call reflects the form as it stands.
 */
#include "mprintoptionsdlg.h"

#include "ui_mprintoptionsdlg.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>

namespace {

// One or two digits without a leading zero: 1 to 99 versions.
const char kNumVersionsPattern[] = "[1-9][0-9]?";
// The versions field is as wide as this text in its own font.
const char kNumVersionsWidthText[] = "xxxxxxx";

const char kPrintOptionsGroup[] = "PrintOptions";

// Item indexes of the "what to print" combo box.
constexpr int kPrintAssignmentAndAnswers = 0;
constexpr int kPrintJustAssignment = 1;
constexpr int kPrintJustAnswers = 2;

// Item indexes of the scramble kinds.
constexpr int kScrambleWithinSet = 0;
constexpr int kScrambleByDirections = 1;
constexpr int kScrambleAcrossAssignment = 2;

// A stored item index, or the default when the settings hold none or one
// that the combo box does not have.
int storedIndex(const QSettings& settings, const char* key, int defaultIndex, const QComboBox* comboBox)
{
    bool isNumber = false;
    const int index = settings.value(QLatin1String(key), defaultIndex).toInt(&isNumber);
    // With three items, a stored 3, -1 or text that is no number yields the default; passing such
    // an index on would leave the combo box without a selection.
    return isNumber && index >= 0 && index < comboBox->count() ? index : defaultIndex;
}

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MPrintOptionsDlg)
{
    // The form connects the buttons, ties the scramble kind to its check box
    // and binds the slots by name.
    m_ui->setupUi(this);
    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);

    auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(kNumVersionsPattern)), m_ui->numVersions);
    m_ui->numVersions->setValidator(validator);
    m_ui->numVersions->setFixedWidth(
        m_ui->numVersions->fontMetrics().horizontalAdvance(QString::fromLatin1(kNumVersionsWidthText)));
    m_ui->numVersions->setFixedHeight(m_ui->numVersions->sizeHint().height());
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg()
{
    delete m_ui;
}

int MPrintOptionsDlg::getNumVersions() const
{
    bool isNumber = false;
    const int count = m_ui->numVersions->text().toInt(&isNumber);
    // The validator tolerates an empty field while typing, and empty text does not convert, so it
    // counts as one version.
    return isNumber ? count : 1;
}

PrintMode MPrintOptionsDlg::getPrintMode() const
{
    // toPrint decides first. Assignment with answers and answers alone give the same mode for the
    // same format, so a caller tells them apart with includesAssignment().
    if (m_ui->toPrint->currentIndex() == kPrintJustAssignment)
        return kPrintAssignmentOnly;
    switch (m_ui->ansFormat->currentIndex()) {
    case 0:
        return kPrintWithAnswerSheet;
    case 1:
        return kPrintWithOddAnswerSheet;
    case 2:
        return kPrintAnswersInContext;
    default:
        return kPrintAssignmentOnly;
    }
}

bool MPrintOptionsDlg::includesAssignment() const
{
    return m_ui->toPrint->currentIndex() != kPrintJustAnswers;
}

bool MPrintOptionsDlg::saveEachVersion() const
{
    return m_ui->saveVersions->isChecked();
}

int MPrintOptionsDlg::getVariationFlags() const
{
    // At most one scramble-kind bit is set: regenerating, scrambling choices and scrambling by
    // directions give 1 + 2 + 8 = 11. The version count is not consulted, so flags can be non-zero
    // for a single version.
    int flags = 0;
    if (m_ui->regenQuestions->isChecked())
        flags |= kVaryRegenerate;
    if (m_ui->scrambleChoices->isChecked())
        flags |= kVaryScrambleChoices;
    if (m_ui->scrambleQuestions->isChecked()) {
        switch (m_ui->scrambleType->currentIndex()) {
        case kScrambleWithinSet:
            flags |= kVaryScrambleBySet;
            break;
        case kScrambleByDirections:
            flags |= kVaryScrambleByDirections;
            break;
        case kScrambleAcrossAssignment:
            flags |= kVaryScrambleAcrossAssignment;
            break;
        default:
            break;
        }
    }
    return flags;
}

void MPrintOptionsDlg::on_numVersions_textChanged(const QString& text)
{
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    // A single version has nothing to differ from, so its variations are disabled; an empty field
    // disables them too, in line with getNumVersions() returning 1.
    m_ui->variationBox->setEnabled(isNumber && count != 1);
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    m_ui->ansFormat->setEnabled(index != kPrintJustAssignment);
}

void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kPrintOptionsGroup));
    m_ui->toPrint->setCurrentIndex(storedIndex(settings, "WhatToPrint", kPrintAssignmentAndAnswers, m_ui->toPrint));
    // The print mode constant doubles as an item index here: the first three modes have the same
    // values as the format items getPrintMode() maps to them.
    m_ui->ansFormat->setCurrentIndex(storedIndex(settings, "ansFormat", kPrintAnswersInContext, m_ui->ansFormat));
    m_ui->scrambleChoices->setChecked(settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    const bool scrambleQuestions = settings.value(QStringLiteral("scrambleQuestions"), false).toBool();
    m_ui->scrambleQuestions->setChecked(scrambleQuestions);
    // Set directly because setChecked() signals only a change: loading false into an unchecked box
    // would not reach the scramble kind.
    m_ui->scrambleType->setEnabled(scrambleQuestions);
    m_ui->scrambleType->setCurrentIndex(storedIndex(settings, "scrambleType", kScrambleWithinSet, m_ui->scrambleType));
    m_ui->regenQuestions->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
}

void MPrintOptionsDlg::storeOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kPrintOptionsGroup));
    // The keys must match those in loadOptions(). The version count and the save-each-version
    // choice are not stored.
    settings.setValue(QStringLiteral("WhatToPrint"), m_ui->toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), m_ui->ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), m_ui->scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), m_ui->scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("regenQuestions"), m_ui->regenQuestions->isChecked());
    settings.setValue(QStringLiteral("scrambleType"), m_ui->scrambleType->currentIndex());
}
