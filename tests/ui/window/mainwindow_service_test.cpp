// Signing in to the online service from the main window, end to end: with
// settings that point the service at a local HTTPS server, "Sign in..." runs
// the sign-in dialog, the service's token signs the window in, and the two
// actions follow; "Sign out" turns them back.

#include "windowtesting.h"

#include "support/localhttpsserver.h"
#include "support/scriptedinteraction.h"

#include "service/morrelinterface.h"
#include "service/morrelsignindlg.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"

#include "ui_morrelsignindlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSettings>

#include <memory>

namespace mainwindow_service_test {

namespace {

// Exercises the main window's sign-in and sign-out actions against a scripted server reply that
// carries a token. One test goes through the window's own actions and dialog, the other calls the
// service directly, and both compare the service's state with which action is enabled. The service
// is reached through app() and the host through QSettings, so setup has to write the host before a
// test signs in, and teardown undoes both.
class MainWindowServiceTest : public ProgramDocumentTest
{
protected:
    void SetUp() override
    {
        ProgramDocumentTest::SetUp();
        QSettings().clear();
        ASSERT_TRUE(MLocalHttpsServer::trustTestAuthority()) << qPrintable(MLocalHttpsServer::setUpError());
        ASSERT_TRUE(m_server.start());
        // The network is started before its manager is used. NoProxy keeps a system proxy from
        // catching requests meant for the local server, and clearing the cache stops connections
        // opened earlier from being reused.
        app().startNetwork();
        app().networkManager()->setProxy(QNetworkProxy::NoProxy);
        app().networkManager()->clearConnectionCache();
        // Has to come after the clear() above, which would erase it.
        QSettings().setValue(QStringLiteral("Orrel/ApiHost"), m_server.hostSetting());
        // The expiry is in seconds since the epoch, 7200 s or two hours ahead, so the token can't
        // run out during a test.
        const QJsonObject claims{ { "exp", double(QDateTime::currentSecsSinceEpoch() + 7200) } };
        // Three dot-separated parts in the JWT layout. Only the middle one, the claims, is built
        // here; the outer two are fixed text.
        const QString token = "eyJhbGciOiJIUzI1NiJ9." + MOrrelInterface::toBase64Url(QJsonDocument(claims).toJson())
            + ".c2lnbmF0dXJl";
        MScriptedReply reply;
        reply.contentType = "application/json";
        reply.body = QJsonDocument(QJsonObject{ { "Token", token } }).toJson();
        m_server.script("/authentication_/signin", reply);
    }
    void TearDown() override
    {
        // Runs even when a failed ASSERT ends a test early while still signed in.
        app().orrelInterface().signOut();
        QSettings().clear();
        ProgramDocumentTest::TearDown();
    }

    MLocalHttpsServer m_server;
};

TEST_F(MainWindowServiceTest, SignInRunsTheDialogAgainstTheServiceAndTheActionsFollow)
{
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    Ui::MainWindow* form = window->form();
    ASSERT_TRUE(form->actionOrrelSignIn->isEnabled());
    ASSERT_FALSE(form->actionOrrelSignOut->isEnabled());

    // The handler must be registered before the action is triggered, because the dialog is filled
    // in and accepted before trigger() returns.
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        auto& signIn = static_cast<MOrrelSignInDlg&>(dialog);
        signIn.form()->emailEdit->setText("teacher@school.example");
        signIn.form()->passwordEdit->setText("correct horse");
        signIn.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        // The dialog stays open until the service answers.
        ASSERT_TRUE(waitUntil([&] { return signIn.result() == QDialog::Accepted; }));
    });
    form->actionOrrelSignIn->trigger();
    EXPECT_EQ(script.shown(), QStringList{ "Tarvel Works" });
    EXPECT_TRUE(script.unexpected().isEmpty());
    // Fatal on a mismatch, since first() below needs a non-empty list.
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().path, "/authentication_/signin");
    EXPECT_TRUE(app().orrelInterface().isSignedIn());
    EXPECT_FALSE(form->actionOrrelSignIn->isEnabled());
    EXPECT_TRUE(form->actionOrrelSignOut->isEnabled());

    form->actionOrrelSignOut->trigger();
    EXPECT_FALSE(app().orrelInterface().isSignedIn());
    EXPECT_TRUE(form->actionOrrelSignIn->isEnabled());
    EXPECT_FALSE(form->actionOrrelSignOut->isEnabled());
}

TEST_F(MainWindowServiceTest, ASignInEndedElsewhereDisablesSignOut)
{
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    MOrrelInterface& service = app().orrelInterface();
    service.signIn("teacher@school.example", "correct horse");
    // signIn() doesn't deliver its result at once, so the test waits for the reply.
    ASSERT_TRUE(waitUntil([&] { return service.isSignedIn(); }));
    // The window hears the service's signals without running its own action.
    EXPECT_TRUE(window->form()->actionOrrelSignOut->isEnabled());
    // No wait follows, so the window has to update its actions within this call.
    service.signOutNow();
    EXPECT_FALSE(window->form()->actionOrrelSignOut->isEnabled());
    EXPECT_TRUE(window->form()->actionOrrelSignIn->isEnabled());
}

} // namespace

}  // namespace mainwindow_service_test
