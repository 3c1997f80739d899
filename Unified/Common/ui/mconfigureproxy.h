#pragma once

// "Proxy Configuration": no proxy, the proxy the system reports, or one
// entered by hand. OK checks the manual entries (a host, and a port of 1 to
// 65535), writes the group "Proxy" (the password only in its encrypted
// form) and has the application apply the choice at once.

#include <QDialog>
#include <QNetworkProxy>
#include <QSettings>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMinFieldWidth = 145;

    explicit MConfigureProxy(QWidget* parent);

    // What the user is told at start-up when the stored password can no
    // longer be read, titled as the dialog is.
    static QString lostPasswordText();

private slots:
    void on_useSystem_toggled(bool on);
    void on_useCustom_toggled(bool on);
    void on_buttonBox_accepted();

private:
    void buildForm();
    QLineEdit* addField(QGridLayout* grid, int row, int column, const char* labelName, const QString& label,
                        const char* name, QList<QWidget*>& group);
    // Marks an unusable field red; true when it is usable.
    static bool markField(QLineEdit* field, bool usable);

    QSettings m_settings;
    QNetworkProxy m_systemProxy;
    QNetworkProxy m_customProxy;
    QRadioButton* m_noProxy;
    QRadioButton* m_useSystem;
    QRadioButton* m_useCustom;
    QGridLayout* m_systemGrid;
    QList<QWidget*> m_systemWidgets;
    QList<QWidget*> m_customWidgets;
    QLineEdit* m_sysHost;
    QLineEdit* m_sysPort;
    QLineEdit* m_sysType;
    QLineEdit* m_usrHost;
    QLineEdit* m_usrPort;
    QLineEdit* m_usrUserName;
    QLineEdit* m_usrPassword;
    QComboBox* m_usrType;
};
