/*
 * Puts short questions to the user in modal prompts and hands back the answers. Each dialog builds
 * its form in the constructor and deletes it in the destructor; setters fill in the numbers
 * beforehand, and the answer comes from a getter or the result code. Slots named on_object_signal
 * have no connect call here, since setupUi ties them by name. The two notices save their answer
 * through storeNoticeChoice, while confirmReplacingFile needs no form and asks through askUser.
 */
#include "mpromptdialogs.h"

#include "mapplication.h"
#include "minteraction.h"
#include "mpreferences.h"

#include "ui_mjustaheadingdlg.h"
#include "ui_mquerylengthdlg.h"
#include "ui_mquerymergebehaviordlg.h"
#include "ui_mquerynumquestionsdlg.h"
#include "ui_mreadonlygeneratorwarningdlg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIntValidator>
#include <QPushButton>

namespace {

// The toolkit's integer validator lets a number above the maximum through as
// intermediate while it has no more digits than the maximum; the field must
// refuse such a keystroke, so those numbers count as invalid here.
class BoundedIntValidator : public QIntValidator
{
public:
    BoundedIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

    // With a range of 1 to 35, typing 4 and then 0 makes 40, which the base class may call
    // Intermediate. It becomes Invalid here, so the line edit refuses the 0 and keeps 4.
    State validate(QString& input, int& position) const override
    {
        const State state = QIntValidator::validate(input, position);
        if (state != Intermediate)
            return state;
        bool isNumber = false;
        const int value = input.toInt(&isNumber);
        // Empty text and numbers below the minimum stay Intermediate. With a minimum of 10 the
        // user has to pass through 1 to reach 12.
        return isNumber && value > top() ? Invalid : state;
    }
};

// The notices' "Don't show this again": the preference is written, and saved
// at once, only when the answer changes it.
void storeNoticeChoice(qint32 MPreferences::*field, bool showNotice)
{
    MPreferences& preferences = MApplication::instance()->preferences();
    // Any value but 0 counts as on, so a stored 2 is not rewritten as 1 when the notice stays on.
    if ((preferences.*field != 0) == showNotice)
        return;
    preferences.*field = showNotice ? 1 : 0;
    preferences.save();
}

} // namespace

// --- number of questions -------------------------------------------------------

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MQueryNumQuestionsDlg)
    , m_validator(nullptr)
    , m_errorShown(false)
{
    m_ui->setupUi(this);
    // The range of 1 to 100 holds only until setNumQuestions sets another. The dialog is the
    // validator's parent and deletes it, unlike m_ui, which the destructor must delete.
    m_validator = new BoundedIntValidator(1, 100, this);
    m_ui->numQuestions->setValidator(m_validator);
    m_ui->errorMsg->setText(QString());
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg()
{
    delete m_ui;
}

void MQueryNumQuestionsDlg::setNumQuestions(int minimum, int current, int maximum)
{
    // The range goes in before the text, because setText fires textChanged and the slot judges the
    // text by the range in force. In the other order, 150 of at most 200 would be judged against
    // the initial 100 and OK would be disabled.
    m_validator->setRange(minimum, maximum);
    m_ui->numQuestions->setText(QString::number(current));
    m_ui->numQuestions->selectAll();
}

int MQueryNumQuestionsDlg::getNumQuestions() const
{
    return m_ui->numQuestions->text().toInt();
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    // validate() takes its text by non-const reference, hence the copy.
    QString copy = text;
    int position = 0;
    const bool acceptable = m_validator->validate(copy, position) == QValidator::Acceptable;
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
    if (!acceptable) {
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        // Only a number below the minimum brings up the message; an empty field just disables OK.
        // With a minimum of 5, typing 3 shows it, and going on to 30 enables OK again.
        if (isNumber && value < m_validator->bottom())
            m_errorShown = true;
    }
    if (m_errorShown)
        m_ui->errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}

// --- length ----------------------------------------------------------------------

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MQueryLengthDlg)
{
    m_ui->setupUi(this);
    // Yes and No need result codes of their own, so the slot works from the clicked button itself.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg()
{
    delete m_ui;
}

// With 1.75 and 2, the Yes button offers 2 pages and the No button 1.75. onButtonClicked relies on
// this pairing: Yes rounds up, No keeps the shortest length.
void MQueryLengthDlg::setLengths(double shortest, int pages)
{
    const QString shortestText = QString::number(shortest, 'f', 2);
    m_ui->label->setText(tr("The shortest the assignment can be is %1 pages.").arg(shortestText)
                         + QLatin1Char('\n')
                         + tr("Would you like to make it that length or round up to %n page(s)?", "", pages));
    m_ui->buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", "", pages));
    m_ui->buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(shortestText));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* pButton)
{
    switch (m_ui->buttonBox->standardButton(pButton)) {
    case QDialogButtonBox::Yes:
        done(kRoundUpToPages);
        break;
    case QDialogButtonBox::No:
        done(kKeepShortestLength);
        break;
    // Any other button ends the prompt with 0, the same code as a rejected dialog.
    default:
        done(0);
        break;
    }
}

// --- merge method ------------------------------------------------------------------

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MQueryMergeBehaviorDlg)
{
    m_ui->setupUi(this);
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg()
{
    delete m_ui;
}

int MQueryMergeBehaviorDlg::getMergeMethod() const
{
    return m_ui->append->isChecked() ? int(MergeMethod::Append) : int(MergeMethod::Organize);
}

// The answer for this merge and the one to remember can differ: with append checked and remember
// unchecked, getMergeMethod gives Append and this gives Ask.
int MQueryMergeBehaviorDlg::getRememberedMergeMethod() const
{
    return m_ui->remember->isChecked() ? getMergeMethod() : int(MergeMethod::Ask);
}

// --- notices -------------------------------------------------------------------------

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MJustAHeadingDlg)
{
    m_ui->setupUi(this);
    resize(sizeHint());
}

MJustAHeadingDlg::~MJustAHeadingDlg()
{
    delete m_ui;
}

// The slot's name must match the object name in the form, or the choice is no longer stored and
// the compiler does not notice. A rejected notice stores nothing, even with the box checked.
void MJustAHeadingDlg::on_MJustAHeadingDlg_accepted()
{
    storeNoticeChoice(&MPreferences::warnOnHeadingClick, !m_ui->dontShowAgain->isChecked());
}

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MReadOnlyGeneratorWarningDlg)
{
    m_ui->setupUi(this);
}

MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg()
{
    delete m_ui;
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    storeNoticeChoice(&MPreferences::showReadOnlyNotice, !m_ui->dontShowAgain->isChecked());
}

bool confirmReplacingFile(QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // The window's file commands ask this; their texts belong to it.
    const QString title = QCoreApplication::translate("MainWindow", "Confirm Save As");
    const QString text = QCoreApplication::translate("MainWindow", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(path).fileName());
    // Any answer but Yes counts as a refusal.
    return askUser(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
