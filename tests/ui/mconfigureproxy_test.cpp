// The proxy dialog: what it shows from the group "Proxy", which entries it
// refuses, what it stores (the password only encrypted) and the proxy the
// network manager uses afterwards.

#include "support/scriptedinteraction.h"
#include "ui/mapplication.h"
#include "ui/mconfigureproxy.h"
#include "util/protectedsecret.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace mconfigureproxy_test {

namespace {

// The tests share one application, and with it the settings and the network manager, so each test
// starts from empty settings and leaves no proxy behind. The dialogs are never shown or run
// modally: the helpers set their widgets by object name and click OK, and the outcome is read from
// the settings, the network manager or a second dialog.
class ConfigureProxyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MApplication::instance()->programInfo().initialize();
        MApplication::instance()->startNetwork();
    }
    void SetUp() override { QSettings().clear(); }
    void TearDown() override
    {
        QSettings().clear();
        MApplication::instance()->networkManager()->setProxy(QNetworkProxy::NoProxy);
    }
    // Both the type and the object name must match a widget of the dialog. Otherwise findChild
    // returns null, and the callers use the result without a check.
    template <typename T>
    static T* child(MConfigureProxy& dialog, const char* name)
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    static void pressOk(MConfigureProxy& dialog)
    {
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    // The type is the index in the combo box: 0 is Socks5 and 1 is HTTP. setText does not apply a
    // validator, so even a port such as "80a" reaches the check made on OK.
    static void enterManual(MConfigureProxy& dialog, const QString& host, const QString& port, int type)
    {
        child<QRadioButton>(dialog, "useCustom")->setChecked(true);
        child<QLineEdit>(dialog, "usrHost")->setText(host);
        child<QLineEdit>(dialog, "usrPort")->setText(port);
        child<QComboBox>(dialog, "usrType")->setCurrentIndex(type);
    }
    // A missing entry gives an invalid QVariant, which lets a test tell "never written" from an
    // empty value or 0.
    static QVariant stored(const char* key) { return QSettings().value(QStringLiteral("Proxy/") + key); }
};

TEST_F(ConfigureProxyTest, ANewUserSeesTheSystemChoiceAndSocks5)
{
    MConfigureProxy dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Proxy Configuration");
    EXPECT_TRUE(child<QRadioButton>(dialog, "useSystem")->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog, "usrType")->currentText(), "Socks5");
    EXPECT_FALSE(child<QLineEdit>(dialog, "usrHost")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dialog, "usrPassword")->echoMode(), QLineEdit::Password);
    // The test machine reports no system proxy.
    EXPECT_EQ(child<QRadioButton>(dialog, "useSystem")->text(), "Use system proxy (None detected)");
    // isHidden is true only for a widget hidden explicitly. isVisible would be false for every
    // field here, since the dialog itself is not shown.
    EXPECT_TRUE(child<QLineEdit>(dialog, "sysHost")->isHidden());
}

TEST_F(ConfigureProxyTest, AnEmptyOrImpossiblePortIsMarkedAndNothingIsStored)
{
    // One case each for a missing port, one below 1, one above 65535 and one that only begins with
    // a number.
    for (const char* port : { "", "0", "70000", "80a" }) {
        MConfigureProxy dialog(nullptr);
        enterManual(dialog, "proxy.example.org", QString::fromLatin1(port), 1);
        pressOk(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << port;
        EXPECT_EQ(child<QLineEdit>(dialog, "usrPort")->styleSheet(), "QLineEdit {border:1px solid red}") << port;
        EXPECT_EQ(child<QLineEdit>(dialog, "usrHost")->styleSheet(), "") << port;
        EXPECT_FALSE(stored("ProxyChoice").isValid()) << port;
        // Leaving manual mode takes the marks away.
        child<QRadioButton>(dialog, "noProxy")->setChecked(true);
        EXPECT_EQ(child<QLineEdit>(dialog, "usrPort")->styleSheet(), "");
    }
    MConfigureProxy noHost(nullptr);
    enterManual(noHost, "", "8080", 0);
    pressOk(noHost);
    EXPECT_EQ(child<QLineEdit>(noHost, "usrHost")->styleSheet(), "QLineEdit {border:1px solid red}");
    EXPECT_EQ(child<QLineEdit>(noHost, "usrPort")->styleSheet(), "");
}

TEST_F(ConfigureProxyTest, TheManualProxyIsStoredAndAppliedAtOnce)
{
    const struct
    {
        int type;
        QNetworkProxy::ProxyType applied;
    } cases[] = { { 1, QNetworkProxy::HttpProxy }, { 0, QNetworkProxy::Socks5Proxy } };
    // The settings are not cleared between the rounds, so the second one also shows that a stored
    // type 1 is replaced by 0.
    for (const auto& c : cases) {
        MConfigureProxy dialog(nullptr);
        enterManual(dialog, "proxy.example.org", "3128", c.type);
        child<QLineEdit>(dialog, "usrUserName")->setText("teacher");
        child<QLineEdit>(dialog, "usrPassword")->setText("s3cret pass");
        pressOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(stored("ProxyChoice").toInt(), 2);
        EXPECT_EQ(stored("Type").toInt(), c.type);
        EXPECT_EQ(stored("Port").toInt(), 3128);
        EXPECT_EQ(stored("HostName").toString(), "proxy.example.org");
        // The two checks belong together: the first shows that the password cannot be read in the
        // stored bytes, the second that it can still be recovered from them.
        const QByteArray design = stored("Design").toByteArray();
        EXPECT_FALSE(design.contains("s3cret"));
        EXPECT_EQ(decodeProxyPassword(design), "s3cret pass");
        const QNetworkProxy applied = MApplication::instance()->networkManager()->proxy();
        EXPECT_EQ(applied.type(), c.applied);
        EXPECT_EQ(applied.hostName(), "proxy.example.org");
        EXPECT_EQ(applied.port(), 3128);

        MConfigureProxy reopened(nullptr);
        EXPECT_TRUE(child<QRadioButton>(reopened, "useCustom")->isChecked());
        EXPECT_EQ(child<QComboBox>(reopened, "usrType")->currentIndex(), c.type);
        EXPECT_EQ(child<QLineEdit>(reopened, "usrPort")->text(), "3128");
    }
}

TEST_F(ConfigureProxyTest, NoProxyWritesOnlyTheChoice)
{
    {
        // A manual proxy is stored first, so that there are entries the later choice of no proxy
        // could wrongly overwrite.
        MConfigureProxy dialog(nullptr);
        enterManual(dialog, "proxy.example.org", "1080", 0);
        pressOk(dialog);
    }
    MConfigureProxy dialog(nullptr);
    // This edit must be dropped: with no proxy chosen, OK writes ProxyChoice 0 and leaves the old
    // host name for a later return to manual mode.
    child<QLineEdit>(dialog, "usrHost")->setText("changed.example.org");
    child<QRadioButton>(dialog, "noProxy")->setChecked(true);
    pressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 0);
    EXPECT_EQ(stored("HostName").toString(), "proxy.example.org");
    EXPECT_EQ(MApplication::instance()->networkManager()->proxy().type(), QNetworkProxy::NoProxy);
    MConfigureProxy reopened(nullptr);
    EXPECT_TRUE(child<QRadioButton>(reopened, "noProxy")->isChecked());
    EXPECT_EQ(child<QLineEdit>(reopened, "usrHost")->text(), "proxy.example.org");
}

} // namespace

TEST_F(ConfigureProxyTest, APasswordThatCannotBeProtectedIsNotKeptAndTheUserHearsSo)
{
    // No key can be kept where a folder stands in the key file's place.
    QFile::remove(proxyKeyPath());
    // mkpath fails where a file of that name exists, hence the removal before it. The test stops
    // here on failure, because with a usable key no message would appear.
    ASSERT_TRUE(QDir().mkpath(proxyKeyPath()));
    MScriptedInteraction script;
    script.answerMessage(QMessageBox::Ok);
    MConfigureProxy dialog(nullptr);
    enterManual(dialog, "proxy.example.org", "3128", 1);
    child<QLineEdit>(dialog, "usrPassword")->setText("s3cret pass");
    pressOk(dialog);
    // The folder goes before the checks, so that an assertion that ends the test early cannot
    // leave it in the way of later tests.
    QDir().rmdir(proxyKeyPath());

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("HostName").toString(), "proxy.example.org");
    // A missing entry and an empty one both pass here, since either converts to an empty byte
    // array.
    EXPECT_TRUE(stored("Design").toByteArray().isEmpty());
    ASSERT_EQ(script.messageTexts().size(), 1);
    EXPECT_EQ(script.messageTexts().first(),
              "The proxy password could not be stored securely on this computer, so it was not saved. "
              "The proxy is used without a password.");
    EXPECT_TRUE(MApplication::instance()->networkManager()->proxy().password().isEmpty());

    // Without a password there is nothing to tell.
    MConfigureProxy again(nullptr);
    enterManual(again, "proxy.example.org", "3128", 1);
    child<QLineEdit>(again, "usrPassword")->clear();
    pressOk(again);
    // The script keeps the texts of both dialogs, so a count that is still 1 means the second OK
    // opened no message.
    EXPECT_EQ(script.messageTexts().size(), 1);
}

}  // namespace mconfigureproxy_test
