#pragma once

// The sign-in dialog of the online service: an e-mail address and a
// password. OK sends the sign-in and keeps the dialog open until the reply
// comes: a success accepts it, a failure marks both fields red, says in one
// line under them why (a wrong password, no service set up, no network, an
// error of the service) and selects the password for another try. Cancel
// closes it, also while the sign-in is under way. The typed texts are wiped
// as soon as they are sent.

#include <QDialog>

class MOrrelInterface;

namespace Ui {
class MOrrelSignInDlg;
} // namespace Ui

class MOrrelSignInDlg : public QDialog
{
    Q_OBJECT

public:
    // Signs in through the program's one client.
    explicit MOrrelSignInDlg(QWidget* parent);
    MOrrelSignInDlg(MOrrelInterface& service, QWidget* parent);
    ~MOrrelSignInDlg() override;

    // Fills the address; a given one sends the keyboard to the password.
    void setEmail(const QString& email);

    Ui::MOrrelSignInDlg* form() const { return m_ui; }

private slots:
    void on_buttonBox_accepted();
    void doneSignIn(bool success);
    void fields_edited();
    void on_signUpLabel_linkActivated(const QString& link);
    void on_aboutLabel_linkActivated(const QString& link);

private:
    MOrrelInterface& m_service;
    Ui::MOrrelSignInDlg* m_ui;
};
