/*
 * Collects an e-mail address and a password, hands them to the service client and waits for its
 * doneSignIn signal. While an attempt runs, OK is disabled; a failure enables it again, and a
 * success closes the dialog as accepted. The red marking of a failure lasts until the user types
 * in either field.
 */
#include "morrelsignindlg.h"

#include "morrelinterface.h"
#include "mserviceshell.h"

#include "net/mnetworkshell.h"
#include "util/credentials.h"

#include "ui_morrelsignindlg.h"

#include <QPushButton>

MOrrelSignInDlg::MOrrelSignInDlg(QWidget* parent)
    : MOrrelSignInDlg(orrelInterface(), parent)
{
}

MOrrelSignInDlg::MOrrelSignInDlg(MOrrelInterface& service, QWidget* parent)
    : QDialog(parent)
    , m_service(service)
    , m_ui(new Ui::MOrrelSignInDlg)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming one of those widgets in
    // the form cuts its slot off silently.
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(&m_service, &MOrrelInterface::doneSignIn, this, &MOrrelSignInDlg::doneSignIn);
    // textEdited reports typing only, so the setText() in setEmail() leaves the colours alone.
    connect(m_ui->emailEdit, &QLineEdit::textEdited, this, &MOrrelSignInDlg::fields_edited);
    connect(m_ui->passwordEdit, &QLineEdit::textEdited, this, &MOrrelSignInDlg::fields_edited);
}

MOrrelSignInDlg::~MOrrelSignInDlg()
{
    // The password field's own text cannot be overwritten in place; at
    // least the field lets it go before the dialog does.
    m_ui->passwordEdit->clear();
    // Frees only the struct of pointers; the widgets are children of the dialog and go with the
    // QDialog base afterwards.
    delete m_ui;
}

void MOrrelSignInDlg::setEmail(const QString& email)
{
    m_ui->emailEdit->setText(email);
    if (!email.isEmpty())
        m_ui->passwordEdit->setFocus();
}

void MOrrelSignInDlg::on_buttonBox_accepted()
{
    // Only OK waits for the answer: Cancel stays, so the user is never held.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_ui->reasonLabel->clear();
    m_ui->reasonLabel->hide();
    QString email = m_ui->emailEdit->text();
    QString password = m_ui->passwordEdit->text();
    m_service.signIn(email, password);
    wipeString(email);
    wipeString(password);
}

void MOrrelSignInDlg::doneSignIn(bool success)
{
    if (success) {
        accept();
        return;
    }
    m_ui->emailEdit->setStyleSheet(QStringLiteral("color: red"));
    m_ui->passwordEdit->setStyleSheet(QStringLiteral("color: red"));
    m_ui->passwordEdit->selectAll();
    m_ui->reasonLabel->setText(m_service.signInFailureText());
    // An empty reason hides the label instead of leaving a blank line.
    m_ui->reasonLabel->setVisible(!m_service.signInFailureText().isEmpty());
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void MOrrelSignInDlg::fields_edited()
{
    m_ui->emailEdit->setStyleSheet(QStringLiteral("color:black"));
    m_ui->passwordEdit->setStyleSheet(QStringLiteral("color:black"));
}

void MOrrelSignInDlg::on_signUpLabel_linkActivated(const QString&)
{
    const QUrl page = serviceSignUpPage();
    if (!page.isEmpty())
        networkShell().openUrl(page);
}

void MOrrelSignInDlg::on_aboutLabel_linkActivated(const QString&)
{
    // Anything but a valid https address with a host comes back empty, and the click then does
    // nothing.
    const QUrl page = serviceHomePage();
    if (!page.isEmpty())
        networkShell().openUrl(page);
}
