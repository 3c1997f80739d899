/*
 * Builds the proxy form by hand, fills it from the settings group and the system's proxy, and
 * stores the user's choice on OK. The constructor creates the widgets first, then checks the
 * stored choice and fills both sets of fields. The two toggle slots enable only the fields of the
 * chosen option. OK ends in on_buttonBox_accepted, which checks manual entries before it writes
 * anything and then has the application apply the result. Slots are bound by object name, so
 * renaming a widget or a slot on its own silently breaks the link.
 */
#include "mconfigureproxy.h"

#include "mapplication.h"
#include "minteraction.h"
#include "util/protectedsecret.h"
#include "proxysettings.h"

#include "util/credentials.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kRedBorder = "QLineEdit {border:1px solid red}";

QFrame* sunkenLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The type alone does not decide: a proxy of type NoProxy that still carries, say, port 8080
// returns false, and its fields stay visible.
bool isNoProxyAtAll(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::NoProxy && proxy.hostName().isEmpty() && proxy.port() == 0
        && proxy.user().isEmpty() && proxy.password().isEmpty();
}

// Port 0 means that none is set, so the field stays empty instead of showing "0"; 8080 gives
// "8080".
QString portText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

} // namespace

MConfigureProxy::MConfigureProxy(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The group stays open for the dialog's whole life, so later keys are relative to it:
    // "HostName" is stored as Proxy/HostName.
    m_settings.beginGroup(QStringLiteral("Proxy"));
    buildForm();

    // Without a stored choice the system proxy is used. A stored number that is neither none nor
    // system selects the manual settings.
    const int choice = m_settings.value(QStringLiteral("ProxyChoice"), int(kProxySystem)).toInt();
    (choice == kProxyNone ? m_noProxy : choice == kProxySystem ? m_useSystem : m_useCustom)->setChecked(true);

    m_systemProxy = systemProxyForHost();
    if (isNoProxyAtAll(m_systemProxy)) {
        m_useSystem->setText(tr("Use system proxy (None detected)"));
        for (QWidget* widget : qAsConst(m_systemWidgets))
            widget->hide();
        // Hiding the widgets leaves their grid in the layout, so it is taken out too before the
        // dialog is shrunk.
        layout()->removeItem(m_systemGrid);
        adjustSize();
    }
    // The height is capped only after the system fields may have gone, so the cap fits what is
    // shown; the width can still grow.
    setMaximumHeight(sizeHint().height());

    m_sysHost->setText(m_systemProxy.hostName());
    m_sysPort->setText(portText(m_systemProxy.port()));
    // Every type other than Socks5 is shown as HTTP.
    m_sysType->setText(m_systemProxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("Socks5")
                                                                           : QStringLiteral("HTTP"));
    m_customProxy = customProxyFromSettings();
    m_usrHost->setText(m_customProxy.hostName());
    m_usrPort->setText(portText(m_customProxy.port()));
    // The indexes follow the order in which buildForm adds the items: 0 is Socks5, 1 is HTTP.
    m_usrType->setCurrentIndex(m_customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    m_usrUserName->setText(m_customProxy.user());
    QString password = m_customProxy.password();
    m_usrPassword->setText(password);
    wipeString(password);
    // The password is needed only to fill the field, so the member does not keep it.
    m_customProxy.setPassword(QString());

    // Checking a button above signals only that button's change. The group that was never checked
    // sends nothing, so both slots are called here to disable its fields as well.
    on_useSystem_toggled(m_useSystem->isChecked());
    on_useCustom_toggled(m_useCustom->isChecked());
}

QString MConfigureProxy::lostPasswordText()
{
    return tr("The proxy password stored on this computer can no longer be read, so the proxy is used without a "
              "password. Enter the password again under Preferences, General, Configure proxy.");
}

void MConfigureProxy::buildForm()
{
    setObjectName(QStringLiteral("MConfigureProxy"));
    resize(491, 348);
    setWindowTitle(tr("Proxy Configuration"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_noProxy = new QRadioButton(tr("No proxy"), this);
    m_noProxy->setObjectName(QStringLiteral("noProxy"));
    m_useSystem = new QRadioButton(tr("Use system proxy"), this);
    m_useSystem->setObjectName(QStringLiteral("useSystem"));
    m_useCustom = new QRadioButton(tr("Use manual settings"), this);
    m_useCustom->setObjectName(QStringLiteral("useCustom"));

    // Created without a parent; addLayout below hands it to the main layout. It is a member
    // because the constructor may have to remove it again.
    m_systemGrid = new QGridLayout;
    m_systemGrid->setObjectName(QStringLiteral("gridLayout"));
    m_sysHost = addField(m_systemGrid, 0, 0, "sysHostLabel", tr("Host Name:"), "sysHost", m_systemWidgets);
    m_sysPort = addField(m_systemGrid, 1, 0, "sysPortLabel", tr("Port:"), "sysPort", m_systemWidgets);
    m_systemGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    m_sysType = addField(m_systemGrid, 2, 0, "sysTypeLabel", tr("Type:"), "sysType", m_systemWidgets);
    // Read-only rather than disabled, so the values can still be selected and copied while the
    // system proxy is chosen.
    for (QLineEdit* field : { m_sysHost, m_sysPort, m_sysType })
        field->setReadOnly(true);

    auto* custom = new QGridLayout;
    custom->setObjectName(QStringLiteral("gridLayout_2"));
    custom->setSizeConstraint(QLayout::SetMinimumSize);
    m_usrHost = addField(custom, 0, 0, "usrHostLabel", tr("Host Name:"), "usrHost", m_customWidgets);
    m_usrUserName = addField(custom, 0, 2, "usrUserNameLabel", tr("User Name:"), "usrUserName", m_customWidgets);
    m_usrPort = addField(custom, 1, 0, "usrPortlabel", tr("Port:"), "usrPort", m_customWidgets);
    // Only a hint to on-screen keyboards; other characters can still be typed, so the port is
    // checked on OK.
    m_usrPort->setInputMethodHints(Qt::ImhDigitsOnly);
    m_usrPassword = addField(custom, 1, 2, "usrPassLabel", tr("Password:"), "usrPassword", m_customWidgets);
    m_usrPassword->setEchoMode(QLineEdit::Password);
    auto* typeLabel = new QLabel(tr("Type:"), this);
    typeLabel->setObjectName(QStringLiteral("usrTypeLabel"));
    m_usrType = new QComboBox(this);
    m_usrType->setObjectName(QStringLiteral("usrType"));
    m_usrType->addItems({ QStringLiteral("Socks5"), QStringLiteral("HTTP") });
    custom->addWidget(typeLabel, 2, 0);
    custom->addWidget(m_usrType, 2, 1);
    // addField makes only line edits, so the type's label and box join the group by hand;
    // otherwise they would stay enabled when the manual settings are off.
    m_customWidgets << typeLabel << m_usrType;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Only Cancel is connected directly. OK goes to on_buttonBox_accepted, which may keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(m_noProxy);
    layout->addWidget(sunkenLine(this, "line_2"));
    layout->addWidget(m_useSystem);
    layout->addLayout(m_systemGrid);
    layout->addWidget(sunkenLine(this, "line"));
    layout->addWidget(m_useCustom);
    layout->addLayout(custom);
    layout->addWidget(buttons);
    setTabOrder(m_noProxy, m_useSystem);
    setTabOrder(m_useSystem, m_sysHost);
    setTabOrder(m_sysHost, m_sysPort);
    setTabOrder(m_sysPort, m_sysType);
    setTabOrder(m_sysType, m_useCustom);
    setTabOrder(m_useCustom, m_usrHost);
    setTabOrder(m_usrHost, m_usrUserName);
    setTabOrder(m_usrUserName, m_usrPort);
    setTabOrder(m_usrPort, m_usrPassword);
    setTabOrder(m_usrPassword, m_usrType);
    // Must come after the widgets exist and have their names, as it connects only the children it
    // finds now.
    QMetaObject::connectSlotsByName(this);
}

// A caption and its field take two neighbouring columns, so column 2 puts the user name's caption
// in 2 and its edit in 3. Both join the group, to be hidden or enabled together. The dialog is
// their parent and deletes them.
QLineEdit* MConfigureProxy::addField(QGridLayout* grid, int row, int column, const char* labelName,
                                     const QString& label, const char* name, QList<QWidget*>& group)
{
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QString::fromLatin1(labelName));
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(kMinFieldWidth);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    group << caption << field;
    return field;
}

void MConfigureProxy::on_useSystem_toggled(bool on)
{
    for (QWidget* widget : qAsConst(m_systemWidgets))
        widget->setEnabled(on);
}

void MConfigureProxy::on_useCustom_toggled(bool on)
{
    for (QWidget* widget : qAsConst(m_customWidgets))
        widget->setEnabled(on);
    // Red marks from a failed OK are removed when another option is chosen, as the manual entries
    // no longer matter.
    if (!on) {
        m_usrHost->setStyleSheet(QString());
        m_usrPort->setStyleSheet(QString());
    }
}

bool MConfigureProxy::markField(QLineEdit* field, bool usable)
{
    field->setStyleSheet(usable ? QString() : QString::fromLatin1(kRedBorder));
    return usable;
}

// The first two choices write only ProxyChoice, so manual values stored earlier remain for a later
// return to them.
void MConfigureProxy::on_buttonBox_accepted()
{
    if (m_noProxy->isChecked()) {
        m_settings.setValue(QStringLiteral("ProxyChoice"), int(kProxyNone));
    } else if (m_useSystem->isChecked()) {
        m_settings.setValue(QStringLiteral("ProxyChoice"), int(kProxySystem));
    } else if (m_useCustom->isChecked()) {
        bool isNumber = false;
        // Empty text or "80a" clears isNumber; "70000" is a number and is caught by the range
        // check below.
        const int port = m_usrPort->text().trimmed().toInt(&isNumber);
        // Host and port are each checked before the test, so both turn red at once when both are
        // unusable.
        const bool hostOk = markField(m_usrHost, !m_usrHost->text().trimmed().isEmpty());
        // A port the network library would wrap or refuse is as unusable as none.
        const bool portOk = markField(m_usrPort, isNumber && port >= 1 && port <= 65535);
        // Nothing has been written yet, so the stored settings stay as they were and the dialog
        // stays open.
        if (!hostOk || !portOk)
            return;
        m_settings.setValue(QStringLiteral("ProxyChoice"), int(kProxyCustom));
        m_settings.setValue(QStringLiteral("HostName"), m_usrHost->text());
        m_settings.setValue(QStringLiteral("Port"), port);
        // The list index itself is stored, so reordering the list would change the meaning of
        // saved settings.
        m_settings.setValue(QStringLiteral("Type"), m_usrType->currentIndex());
        m_settings.setValue(QStringLiteral("UserName"), m_usrUserName->text());
        QString password = m_usrPassword->text();
        const QByteArray design = encodeProxyPassword(password);
        // Written even when empty, so that an older password does not stay behind with the new
        // host and user name.
        m_settings.setValue(QStringLiteral("Design"), design);
        // A password is never kept in the clear; where it cannot be kept
        // protected it is not kept at all, and the user hears so.
        if (design.isEmpty() && !password.isEmpty())
            askUser(this, QMessageBox::Warning, windowTitle(),
                    tr("The proxy password could not be stored securely on this computer, so it was not saved. "
                       "The proxy is used without a password."),
                    QMessageBox::Ok);
        // Wiped only here because the test above still needs to know whether a password was
        // entered.
        wipeString(password);
    }
    m_settings.sync();
    MApplication::instance()->applyProxySettings();
    accept();
}
