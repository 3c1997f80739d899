// The sign-in state: the token's expiry and renewal schedule, what a token
// of the wrong form writes to the log (never its payload), the order of the
// signals, renewal with its retry and give-up, the saved login (protected
// token, e-mail preference, automatic sign-out, an older clear value), and
// the sign-in dialog after a refused and an accepted sign-in.

#include "servicetesting.h"

#include "service/morrelsignindlg.h"
#include "support/scriptedinteraction.h"

#include "ui_morrelsignindlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace morrelsignin_test {

namespace {

// Google Test builds a new fixture object for each test, so m_client begins without state there.
// What a restart would read back is shown by building a second client inside a test.
class SignInTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        // initialize() also takes up a token found in the settings. A test that plants one must
        // therefore call it again, because this call has already happened.
        ServiceTest::SetUp();
        // As the program's start-up does: the renewal timer is connected.
        m_client.initialize();
    }

    // Gives the stored form as it stands, not the usable token. A missing key also reads as an
    // empty string, so tests that need the key gone ask contains() instead.
    QString savedToken() const { return QSettings().value("Orrel/token").toString(); }

    // Constructed before SetUp() runs, so nothing that ServiceTest::SetUp() prepares is there yet
    // in its constructor.
    MOrrelInterface m_client;
};

// The interval the client must arm for a token lapsing in the given seconds.
qint64 expectedRenewalMs(qint64 secondsToExp)
{
    const qint64 s = secondsToExp - 1; // the expiry is one second before "exp"
    // With the lead of twenty minutes (1200 s), a token of 600 s gives s = 599 and is due at once.
    // One of 1300 s gives s = 1299 and waits 99 s.
    if (s <= MOrrelInterface::kRenewBeforeExpirySeconds)
        return 0;
    // Seconds become milliseconds in 64 bits before the cap applies: 7200 s gives 5999 s, or
    // 5999000 ms.
    return qMin((s - MOrrelInterface::kRenewBeforeExpirySeconds) * 1000, MOrrelInterface::kMaxRenewDelayMs);
}

} // namespace

// The four sign-ins share one client, so each accepted token must also replace the schedule left
// by the one before.
TEST_F(SignInTest, TheExpiryIsOneSecondBeforeExpAndTheRenewalTwentyMinutesBefore)
{
    // Renewals of the short-lived tokens fail at once; enough time is left to retry.
    scriptStatus("/account_/refreshtoken", 500);
    // The lifetimes cover a plain wait, one just outside the renewal window, one inside it, and
    // forty days, which is longer than the timer can be armed for in one go.
    for (const qint64 seconds : { qint64(7200), qint64(1300), qint64(600), qint64(40) * 24 * 3600 }) {
        const qint64 exp = QDateTime::currentSecsSinceEpoch() + seconds;
        // JSON numbers are doubles, and a double holds whole seconds of this size exactly, so no
        // rounding disturbs the comparison of the expiry.
        ASSERT_TRUE(signIn(m_client, tokenWithClaims({ { "exp", double(exp) } }))) << seconds;
        EXPECT_EQ(m_client.expiry(), QDateTime::fromSecsSinceEpoch(exp - 1, Qt::UTC)) << seconds;
        EXPECT_TRUE(m_client.isSignedIn());
        // interval() is the length the timer was armed with, not the time remaining, so a slow
        // test run does not shrink it.
        const qint64 interval = m_client.refreshTimer().interval();
        const qint64 expected = expectedRenewalMs(seconds);
        // "exp" is whole seconds and the client counts whole seconds, so the
        // interval may be up to two seconds short; a renewal due at once may
        // already have failed and be retried.
        if (expected == 0)
            EXPECT_TRUE(interval == 0 || interval == MOrrelInterface::kRenewRetryMs) << seconds << ": " << interval;
        else
            EXPECT_TRUE(interval <= expected && interval >= expected - 2000)
                << seconds << ": " << interval << " vs " << expected;
    }
    // This sees the forty-day token, the last one signed in. Its wait without the cap, 3454799000
    // ms, is more than an int holds, and QTimer keeps its interval as an int.
    EXPECT_LT(m_client.refreshTimer().interval(), std::numeric_limits<int>::max());
}

TEST_F(SignInTest, ATokenOfTheWrongFormIsRefusedAndOnlyItsLengthIsLogged)
{
    // The marker is used both as a claim and as a raw payload, so one search of the log at the end
    // covers both ways it could leak.
    const QString secret = QStringLiteral("classified-payload");
    struct Case
    {
        QString token;
        QString logged; // empty: no line at all
    };
    const QString noExp = tokenWithClaims({ { "sub", secret } });
    // The logged size is that of the decoded payload, so it is worked out from the token itself
    // and does not depend on how the JSON was laid out.
    const int noExpBytes = MOrrelInterface::fromBase64Url(noExp.split('.').at(1)).size();
    // Three parts in valid base64url, with only the middle one failing to be JSON, so the token
    // gets past the form check and reaches the JSON parser.
    const QString notJson = QStringLiteral("aGVhZA.") + MOrrelInterface::toBase64Url(secret.toUtf8()) + ".c2ln";
    // The last two tokens have a readable exp that is already past. With exp at the current
    // second, the expiry lies one second back, so the sign-in is refused but no line is written.
    const Case cases[] = {
        { "aGVhZA." + MOrrelInterface::toBase64Url(secret.toUtf8()),
          "(W) MOrrelInterface::parseWebToken -- Token has unexpected format, 2 part(s)" },
        { noExp, QStringLiteral("(W) MOrrelInterface::parseWebToken -- Failed to find exp in part[1] of token: (%1 bytes)")
                     .arg(noExpBytes) },
        { tokenWithClaims({ { "exp", "soon" } }),
          "(W) MOrrelInterface::parseWebToken -- Didn't understand exp value 'soon'" },
        { tokenWithClaims({ { "exp", 0 } }), QString() },
        { tokenWithClaims({ { "exp", double(QDateTime::currentSecsSinceEpoch()) } }), QString() },
    };
    for (const Case& c : cases) {
        // The log grows over the whole test; the count taken here lets mid() pick out the lines of
        // this case alone.
        const int before = logLines().size();
        EXPECT_FALSE(signIn(m_client, c.token)) << qPrintable(c.token);
        EXPECT_FALSE(m_client.isSignedIn());
        const QStringList added = logLines().mid(before);
        if (c.logged.isEmpty())
            EXPECT_TRUE(added.isEmpty()) << qPrintable(added.join('\n'));
        else
            EXPECT_EQ(added, QStringList{ c.logged });
    }
    // Not JSON: the parser's reason follows the length.
    const int before = logLines().size();
    EXPECT_FALSE(signIn(m_client, notJson));
    const QStringList added = logLines().mid(before);
    // This has to stop the test on failure, because first() below needs a list that is not empty.
    ASSERT_EQ(added.size(), 1);
    // Only the start is compared, since the rest is the parser's own wording. The marker is plain
    // ASCII, so its length in characters is also its length in bytes.
    EXPECT_TRUE(added.first().startsWith(
        QStringLiteral("(W) MOrrelInterface::parseWebToken -- Failed to decode part[1] of token: (%1 bytes) / ")
            .arg(secret.size())))
        << qPrintable(added.first());
    EXPECT_FALSE(logLines().join('\n').contains(secret));
    // The address that the signIn() helper uses by default must stay out of the log too, not just
    // the token's content.
    EXPECT_FALSE(logLines().join('\n').contains("teacher@school.example"));
}

TEST_F(SignInTest, SigningInEmitsSignedOutFirstAndTakesOnlyTheCapitalisedToken)
{
    QStringList order;
    // Three signals write into one list, because separate spies would give counts but not the
    // order between different signals.
    QObject::connect(&m_client, &MOrrelInterface::signedOut, [&] { order << "signedOut"; });
    QObject::connect(&m_client, &MOrrelInterface::signedIn, [&] { order << "signedIn"; });
    QObject::connect(&m_client, &MOrrelInterface::doneSignIn, [&](bool ok) { order << (ok ? "done true" : "done false"); });

    // The token itself is good; only its member name has the renewal's spelling. The refusal
    // therefore shows that the name is matched by case.
    scriptJson("/authentication_/signin", { { "token", tokenLapsingIn(3600) } });
    QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
    m_client.signIn("t@s.example", "pw");
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(order, (QStringList{ "signedOut", "done false" }));

    order.clear();
    scriptJson("/authentication_/signin",
               { { "Token", tokenLapsingIn(3600) }, { "FirstName", "Ada" }, { "Phone", "555" } });
    m_client.signIn("t@s.example", "pw");
    // The spy lives through the whole test, so the number is the total of outcomes so far, not of
    // further ones.
    ASSERT_TRUE(waitFor(done, 2));
    EXPECT_EQ(order, (QStringList{ "signedOut", "signedIn", "done true" }));
    EXPECT_EQ(m_client.userDetails().firstName, "Ada");
    EXPECT_EQ(m_client.userDetails().phone, "555");
    // The answer had no last name; a missing member leaves the field empty and does not spoil the
    // sign-in.
    EXPECT_TRUE(m_client.userDetails().lastName.isEmpty());

    // Already signed in, a new sign-in still starts by signing out.
    order.clear();
    m_client.signIn("t@s.example", "pw");
    ASSERT_TRUE(waitFor(done, 3));
    // Only the first signal matters here: the old state ends before the new answer is known, so a
    // listener never sees two sign-ins run together.
    EXPECT_EQ(order.first(), "signedOut");
}

TEST_F(SignInTest, ARenewalTakesTheLowerCaseTokenAndLaterRequestsCarryIt)
{
    const QString renewed = tokenLapsingIn(7200);
    scriptJson("/account_/refreshtoken", { { "token", renewed } });
    scriptJson("/faculty_/tarvelgetcourses", {});
    QSignalSpy signedIn(&m_client, &MOrrelInterface::signedIn);
    // At most twenty minutes left: renewed at once.
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(900)));
    // One signedIn() comes from the sign-in and the second from the renewal, so the total of two
    // means the new token has been taken.
    ASSERT_TRUE(waitFor(signedIn, 2));
    EXPECT_EQ(requestsTo("/account_/refreshtoken").size(), 1);
    EXPECT_EQ(requestsTo("/account_/refreshtoken").first().method, "GET");
    // The renewed token of 7200 s gives a wait of about 5999 s, while the first one of 900 s gave
    // none. A value above 5000 s can only come from the new token.
    EXPECT_GT(m_client.refreshTimer().interval(), 5000 * 1000);

    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));
    // The test server's record is asked for the header by its lower-case name.
    EXPECT_EQ(requestsTo("/faculty_/tarvelgetcourses").first().headers.value("authorization"),
              "Bearer " + renewed.toLatin1());
}

TEST_F(SignInTest, AFailedRenewalRetriesWhileTimeIsLeftThenSignsOut)
{
    // "Token" is the sign-in's member, not the renewal's.
    scriptJson("/account_/refreshtoken", { { "Token", tokenLapsingIn(7200) } });
    // Connected before the sign-in, so the sign-in's own signedOut() is counted as well. That is
    // why the checks below compare with a count taken afterwards.
    QSignalSpy signedOut(&m_client, &MOrrelInterface::signedOut);
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(600)));
    const int outs = signedOut.count();
    // The request reaching the server does not mean the client has handled the answer. The wait
    // after this one, for the retry interval, marks that point.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/account_/refreshtoken").size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return m_client.refreshTimer().interval() == MOrrelInterface::kRenewRetryMs; }));
    EXPECT_TRUE(m_client.refreshTimer().isActive());
    // A failed renewal with time left is silent: no further signedOut(), and the old token remains
    // in use.
    EXPECT_EQ(signedOut.count(), outs);
    EXPECT_TRUE(m_client.isSignedIn());

    // Less than 130 s left: the client gives up and reports itself signed
    // out, but the sign-in holds until the token lapses. The sign-in's own
    // signedOut() comes first; the renewal may give up before the sign-in's
    // outcome has been heard.
    const int outsBefore = signedOut.count();
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(60)));
    ASSERT_TRUE(waitFor(signedOut, outsBefore + 2));
    EXPECT_FALSE(m_client.refreshTimer().isActive());
    // Shows that the client gave up ahead of time, and that signedOut() was not simply the token
    // lapsing during the wait.
    EXPECT_LT(QDateTime::currentDateTimeUtc(), m_client.expiry());
    EXPECT_TRUE(m_client.isSignedIn());
    // One second past the expiry, so the result does not hang on how the exact moment of expiry is
    // counted.
    const QDateTime lapsed = m_client.expiry().addSecs(1);
    // The clock is moved instead of waiting a minute. The lambda holds its own copy of the time,
    // so it depends on no local variable.
    m_client.setClock([lapsed] { return lapsed; });
    EXPECT_FALSE(m_client.isSignedIn());
    m_client.setClock(nullptr);
}

TEST_F(SignInTest, RenewalsComeAtABoundedRateWhateverTheTokensLive)
{
    // The service hands out a fresh token on every renewal and takes a
    // second to answer; the test's clock moves on only when the client's
    // renewal timer is due, so an hour passes in a few dozen requests.
    const struct
    {
        const char* name;
        qint64 life;            // of every token, on the service's clock
        // A token of 3600 s seen 3000 s ahead has only 600 s left on this computer, so it sits
        // inside the renewal window from the moment it is issued.
        qint64 clockAhead;      // how far this computer's clock runs ahead
        // One renewal at the start and twelve more at 299 s (12 x 299 = 3588) fit in the hour,
        // which makes 13. At 60 s it is one and sixty more, 61.
        int maxRenewals;        // in the hour
        qint64 gapAfterRenewal; // the least time after a renewal that took
    } cases[] = {
        { "ten-minute tokens", 600, 0, 13, 299 },
        { "five-second tokens", 5, 0, 61, 60 },
        { "hour tokens, clock 50 minutes ahead", 3600, 3000, 13, 299 },
    };
    // Well above the largest allowed count of 61. A client that renews without pause leaves the
    // loop here and fails on the numbers instead of hanging the test.
    constexpr int kGuard = 100;
    constexpr qint64 kHour = 3600;
    for (const auto& c : cases) {
        // Cut to whole seconds, the unit of exp and of the gaps measured below. The clock and the
        // server's answer both use this variable by reference, so time has a single source.
        QDateTime simulated = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        const QDateTime start = simulated;
        m_client.setClock([&simulated] { return simulated; });
        const auto serviceToken = [&] {
            // The service counts from its own clock: with 3000 s ahead and a life of 3600 s, exp
            // is the simulated time plus 600 s.
            return tokenWithClaims({ { "exp", double(simulated.toSecsSinceEpoch() - c.clockAhead + c.life) } });
        };
        QList<qint64> renewedAt;
        // The second passes before the time is noted and the token made, so a token's life begins
        // at the answer and not at the request.
        m_server.respond("/account_/refreshtoken", [&](const MRecordedRequest&) {
            simulated = simulated.addSecs(1);
            renewedAt << start.secsTo(simulated);
            return answer("application/json", QJsonDocument(QJsonObject{ { "token", serviceToken() } }).toJson());
        });
        // Renewals sent, and renewal answers the client has heard.
        int sent = 0;
        int heard = 0;
        // Context for the two connections below. It is declared after the counters and so
        // destroyed before them, which cuts the lambdas off before their captured variables go.
        QObject watcher;
        // Counts the renewals the timer starts by itself, such as those due at once. The ones the
        // loop starts by hand do not pass through timeout() and are counted there.
        QObject::connect(&m_client.refreshTimer(), &QTimer::timeout, &watcher, [&] { ++sent; });
        QObject::connect(app().networkManager(), &QNetworkAccessManager::finished, &watcher,
                         [&](QNetworkReply* reply) {
                             if (reply->url().path() == "/account_/refreshtoken")
                                 ++heard;
                         });
        // Renewals after which the client held a later expiry.
        QList<bool> took;
        QDateTime held;
        ASSERT_TRUE(signIn(m_client, serviceToken())) << c.name;
        held = m_client.expiry();
        while (start.secsTo(simulated) < kHour && sent <= kGuard) {
            // Whatever is due at once, or under way, runs its course first.
            ASSERT_TRUE(waitUntil([&] {
                const bool dueAtOnce = m_client.refreshTimer().isActive() && m_client.refreshTimer().interval() == 0;
                // Settled means that each renewal sent has been answered and none is waiting at
                // interval 0. The guard also ends the wait, since a client renewing without pause
                // would never settle.
                return sent > kGuard || (heard == sent && !dueAtOnce);
            })) << c.name;
            // A later expiry is the sign that a renewal took. If several answers were heard in one
            // wait, the first entry receives the whole change and the others read false.
            while (took.size() < heard) {
                took << (m_client.expiry() > held);
                held = m_client.expiry();
            }
            // A stopped timer means the client has given up; its interval then says nothing about
            // when to go on.
            if (!m_client.refreshTimer().isActive())
                break;
            // Jumps straight to the moment the timer would fire, then does its work by hand. The
            // count goes up before renewNow(), so the wait at the top of the loop knows an answer
            // is due.
            simulated = simulated.addMSecs(m_client.refreshTimer().interval());
            ++sent;
            m_client.renewNow();
        }
        EXPECT_LE(renewedAt.size(), c.maxRenewals) << c.name;
        // Without a lower bound, a client that never renews would pass, as the check of the gaps
        // below would have nothing to look at.
        EXPECT_GE(renewedAt.size(), 2) << c.name;
        // "renewal at s, s after the one before" for each that came too soon.
        QStringList tooSoon;
        for (int i = 1; i < renewedAt.size(); ++i) {
            const qint64 gap = renewedAt.at(i) - renewedAt.at(i - 1);
            // The general minimum holds after any renewal, the longer gap only after one that
            // brought a later expiry. value() reads false where no outcome was recorded.
            if (gap < MOrrelInterface::kMinRenewalGapSeconds || (took.value(i - 1) && gap < c.gapAfterRenewal))
                tooSoon << QStringLiteral("renewal at %1 s, %2 s after the one before").arg(renewedAt.at(i)).arg(gap);
        }
        EXPECT_TRUE(tooSoon.isEmpty()) << c.name << ": " << tooSoon.size() << " too soon, first "
                                       << qPrintable(tooSoon.value(0));
        m_client.signOut();
        // Answers still under way are heard before the next case, so that they cannot be counted
        // there.
        ASSERT_TRUE(waitUntil([&] { return heard == sent; })) << c.name;
        // The handler refers to variables of this pass, so it must be gone before they are. The
        // same goes for the clock below.
        m_server.respond("/account_/refreshtoken", nullptr);
        m_client.setClock(nullptr);
    }
}

TEST_F(SignInTest, TheSavedTokenIsProtectedAndANewClientTakesItUp)
{
    const QString token = tokenLapsingIn(7200);
    ASSERT_TRUE(signIn(m_client, token));
    m_client.saveLogin();
    const QString stored = savedToken();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_NE(stored, token);
    EXPECT_FALSE(stored.contains(token));
    // The payload part is looked for on its own as well, because it alone would reveal the claims.
    EXPECT_FALSE(stored.contains(token.split('.').at(1)));
    EXPECT_EQ(QSettings().value("Orrel/email").toString(), "teacher@school.example");

    // Plays the next program start: a new client that shares only the settings with the first.
    MOrrelInterface next;
    QSignalSpy signedIn(&next, &MOrrelInterface::signedIn);
    next.initialize();
    // No wait is needed, since a saved token is taken up within initialize() and the signal is
    // sent before it returns.
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_TRUE(next.isSignedIn());
    EXPECT_EQ(next.expiry(), m_client.expiry());
    EXPECT_EQ(next.email(), "teacher@school.example");

    // A damaged stored form is no token, and it does not stay.
    QSettings().setValue("Orrel/token", stored.left(stored.size() - 4) + "AAAA");
    MOrrelInterface damaged;
    QSignalSpy out(&damaged, &MOrrelInterface::signedOut);
    damaged.initialize();
    EXPECT_EQ(out.count(), 1);
    EXPECT_FALSE(damaged.isSignedIn());
    EXPECT_FALSE(QSettings().contains("Orrel/token"));
}

TEST_F(SignInTest, AClearTokenOfAnOlderReleaseIsUsedAndProtectedAtOnce)
{
    const QString token = tokenLapsingIn(7200);
    QSettings().setValue("Orrel/token", token);
    QSignalSpy signedIn(&m_client, &MOrrelInterface::signedIn);
    // The call in SetUp() came before the value was planted, so this one plays the start of the
    // program that finds it.
    m_client.initialize();
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_TRUE(m_client.isSignedIn());
    // saveLogin() has not been called: taking up the clear value is in itself enough to replace it
    // with the protected form.
    EXPECT_FALSE(savedToken().isEmpty());
    EXPECT_FALSE(savedToken().contains(token));

    // With automatic sign-out the clear value only goes.
    QSettings().setValue("Orrel/token", token);
    m_preferences->orrelAutoSignOut = 1;
    MOrrelInterface other;
    other.initialize();
    // The token is still good for this run. Automatic sign-out only keeps it from being stored for
    // the next one.
    EXPECT_TRUE(other.isSignedIn());
    EXPECT_FALSE(QSettings().contains("Orrel/token"));
}

TEST_F(SignInTest, AutomaticSignOutSavesNoTokenAndTheNextStartIsSignedOut)
{
    m_preferences->orrelAutoSignOut = 1;
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    m_client.applyLoginOptions();
    // Saving explicitly must not bring the token back while automatic sign-out is on, even though
    // the client is signed in.
    m_client.saveLogin();
    EXPECT_FALSE(QSettings().contains("Orrel/token"));
    MOrrelInterface next;
    QSignalSpy signedOut(&next, &MOrrelInterface::signedOut);
    QSignalSpy signedIn(&next, &MOrrelInterface::signedIn);
    next.initialize();
    // A start without a saved token is announced too, so listeners are told the state and need not
    // assume it.
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(next.isSignedIn());
}

TEST_F(SignInTest, TheEmailIsKeptOnlyWhileRememberEmailIsOn)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200), "first@school.example"));
    m_client.saveLogin();
    EXPECT_EQ(QSettings().value("Orrel/email").toString(), "first@school.example");

    m_preferences->orrelRememberEmail = 0;
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200), "second@school.example"));
    // With the preference off, signing in does not take over the new address. The old one stays
    // until applyLoginOptions() clears it.
    EXPECT_EQ(m_client.email(), "first@school.example");
    m_client.applyLoginOptions();
    EXPECT_TRUE(m_client.email().isEmpty());
    EXPECT_FALSE(QSettings().contains("Orrel/email"));
    // Saves once more after the clearing, to show that the address is not written back from the
    // client's memory.
    m_client.saveLogin();
    EXPECT_FALSE(QSettings().contains("Orrel/email"));
}

TEST_F(SignInTest, SigningOutEndsTheStateAndWipesTheSavedToken)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    m_client.saveLogin();
    ASSERT_TRUE(QSettings().contains("Orrel/token"));
    // Created after the sign-in, which sends a signedOut() of its own; the count below then
    // belongs to signOut() alone.
    QSignalSpy signedOut(&m_client, &MOrrelInterface::signedOut);
    m_client.signOut();
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_FALSE(m_client.isSignedIn());
    // An invalid expiry marks a real sign-out. After a renewal that was given up, the expiry stays
    // valid until the token lapses.
    EXPECT_FALSE(m_client.expiry().isValid());
    EXPECT_FALSE(m_client.refreshTimer().isActive());
    EXPECT_FALSE(QSettings().contains("Orrel/token"));
}

TEST_F(SignInTest, TheDialogMarksARefusedSignInAndAcceptsAGoodOne)
{
    scriptStatus("/authentication_/signin", 401);
    MOrrelSignInDlg dialog(m_client, nullptr);
    Ui::MOrrelSignInDlg* form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), "Tarvel Works");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(form->passwordEdit->echoMode(), QLineEdit::Password);
    dialog.setEmail("t@s.example");
    form->passwordEdit->setText("wrong");
    QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
    // The click only starts the request. The answer needs the event loop, so the checks before
    // waitFor() see the dialog while it is waiting.
    form->buttonBox->button(QDialogButtonBox::Ok)->click();
    // Only OK waits: Cancel stays usable.
    EXPECT_FALSE(form->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(form->buttonBox->button(QDialogButtonBox::Cancel)->isEnabled());
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(form->emailEdit->styleSheet(), "color: red");
    EXPECT_EQ(form->passwordEdit->styleSheet(), "color: red");
    // The refused password is left selected, so the next typing replaces it. The keys sent below
    // rely on that.
    EXPECT_EQ(form->passwordEdit->selectedText(), "wrong");
    EXPECT_TRUE(form->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
    // The dialog is never shown in this test, so isVisible() would be false for its fields in any
    // case. isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(form->reasonLabel->isHidden());
    EXPECT_EQ(form->reasonLabel->text(), "The e-mail address or the password is not right.");
    // Rejected is also the result a new dialog starts with, so this shows only that the refusal
    // did not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible() && dialog.result() == QDialog::Accepted);

    QTest::keyClicks(form->passwordEdit, "right");
    // Typing takes the red mark away. The style is compared as text, so its spacing counts.
    EXPECT_EQ(form->passwordEdit->styleSheet(), "color:black");
    scriptSignIn(tokenLapsingIn(7200));
    form->buttonBox->button(QDialogButtonBox::Ok)->click();
    // Checked before the answer is awaited: pressing OK removes the old reason at once, not only
    // after success.
    EXPECT_TRUE(form->reasonLabel->isHidden());
    ASSERT_TRUE(waitFor(done, 2));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_client.isSignedIn());
    EXPECT_TRUE(m_client.signInFailureText().isEmpty());
}

TEST_F(SignInTest, TheDialogSaysWhyASignInFailed)
{
    const MScriptedReply page = maintenancePage();
    // The table below keeps pointers to this reply and to the page, so both must outlive the loop.
    const MScriptedReply slow =
        drip("application/json", QJsonDocument(QJsonObject{ { "Token", tokenLapsingIn(7200) } }).toJson());
    const struct
    {
        const char* name;
        // The choice runs in this order: a status first, then a prepared reply, and the token only
        // when neither is given.
        int status;                  // 0: the reply below, or none
        const MScriptedReply* reply; // null with status 0: the token below
        QString token;
        QString host;                // the API host setting; "-" removes it
        const char* reason;
    } cases[] = {
        { "wrong password", 401, nullptr, QString(), QString(), "The e-mail address or the password is not right." },
        { "refused", 403, nullptr, QString(), QString(), "The e-mail address or the password is not right." },
        { "server error", 500, nullptr, QString(), QString(), "The service reported an error (HTTP Code 500)" },
        { "other status", 404, nullptr, QString(), QString(), "The service refused the sign-in (HTTP Code 404)" },
        { "web page", 0, &page, QString(), QString(), "Unexpected answer from the service (text/html)" },
        { "garbage token", 0, nullptr, "garbage", QString(), "The service's answer held no usable sign-in." },
        { "expired token", 0, nullptr, tokenLapsingIn(-60), QString(), "The service's answer held no usable sign-in." },
        { "slow", 0, &slow, QString(), QString(), "The server is too slow to answer" },
        { "no service", 0, nullptr, QString(), "-", "No online service is set up on this computer." },
        { "no network", 0, nullptr, QString(), "127.0.0.1:1", "The service cannot be reached: Connection refused" },
    };
    // The dialog runs as the program runs it; the user presses OK, reads the
    // line under the fields and gives up with Cancel.
    MScriptedInteraction script;
    for (const auto& c : cases) {
        // Set anew in each pass, so what the slow case needs is switched off again for the cases
        // after it.
        limitForDrip(c.reply == &slow);
        if (c.status)
            scriptStatus("/authentication_/signin", c.status);
        else if (c.reply)
            m_server.script("/authentication_/signin", *c.reply);
        else
            scriptSignIn(c.token);
        // The host changes between cases while the client stays the same, so it has to be read at
        // the sign-in and not kept from the start.
        if (c.host == "-")
            QSettings().remove("Orrel/ApiHost");
        else
            QSettings().setValue("Orrel/ApiHost", c.host.isEmpty() ? m_server.hostSetting() : c.host);

        bool answered = false;
        QString reason;
        bool reasonShown = false;
        bool markedRed = false;
        bool okAgain = false;
        // Has to be registered before runSignInDialog(), which returns only once the dialog is
        // closed. What the handler sees is carried out in the variables above and checked
        // afterwards.
        script.onDialog([&](QDialog& dialog) {
            Ui::MOrrelSignInDlg* form = static_cast<MOrrelSignInDlg&>(dialog).form();
            form->emailEdit->setText("t@s.example");
            form->passwordEdit->setText("pw");
            // Created before the click, so an outcome reported during the click itself, without
            // any network, is counted too.
            QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
            form->buttonBox->button(QDialogButtonBox::Ok)->click();
            answered = waitFor(done) && !done.first().first().toBool();
            reason = form->reasonLabel->text();
            reasonShown = !form->reasonLabel->isHidden();
            markedRed = form->passwordEdit->styleSheet() == "color: red";
            okAgain = form->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
            // A refused sign-in leaves the dialog open; this press is what lets runSignInDialog()
            // return, with false.
            form->buttonBox->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_FALSE(m_client.runSignInDialog()) << c.name;
        EXPECT_TRUE(answered) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_TRUE(reasonShown) << c.name;
        EXPECT_TRUE(markedRed) << c.name;
        EXPECT_TRUE(okAgain) << c.name;
        EXPECT_FALSE(m_client.isSignedIn()) << c.name;
        m_client.saveLogin();
        // Saving after a failed sign-in must leave no token behind, whichever way it failed.
        EXPECT_FALSE(QSettings().contains("Orrel/token")) << c.name;
    }
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(SignInTest, CancelWorksWhileTheSignInWaits)
{
    MScriptedReply late;
    late.contentType = "application/json";
    late.body = QJsonDocument(QJsonObject{ { "Token", tokenLapsingIn(7200) } }).toJson(QJsonDocument::Compact);
    // Long enough for both clicks below to happen before the answer is sent.
    late.delayMs = 1000;
    m_server.script("/authentication_/signin", late);
    MOrrelSignInDlg dialog(m_client, nullptr);
    // Shown here so that the later check of isVisible() proves the dialog was closed.
    dialog.show();
    dialog.form()->emailEdit->setText("t@s.example");
    dialog.form()->passwordEdit->setText("pw");
    QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
    dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    dialog.form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    // The answer that comes afterwards still signs in.
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(m_client.isSignedIn());
}

TEST_F(SignInTest, TheAnswerToAnAbandonedSignInChangesNothingLater)
{
    // The user cancels a slow sign-in, then signs in again or signs out: the
    // first answer, coming last, neither replaces the newer state nor speaks
    // for the newer sign-in.
    const struct
    {
        const char* name;
        bool signInAgain;
    } cases[] = { { "signed in again", true }, { "signed out", false } };
    for (const auto& c : cases) {
        MScriptedReply late;
        late.contentType = "application/json";
        late.body = QJsonDocument(QJsonObject{ { "Token", tokenLapsingIn(3600) } }).toJson(QJsonDocument::Compact);
        // Must be longer than the whole second sign-in takes, as the case depends on this answer
        // coming last.
        late.delayMs = 1500;
        m_server.script("/authentication_/signin", late);
        // The server's record runs on over both cases, so the first request is recognised by the
        // growth from this count.
        const int before = requestsTo("/authentication_/signin").size();
        // Every sign-in reply that the client's handler has seen.
        QObject watcher;
        int signInsAnswered = 0;
        QObject::connect(app().networkManager(), &QNetworkAccessManager::finished, &watcher,
                         [&](QNetworkReply* reply) {
                             if (reply->url().path() == "/authentication_/signin")
                                 ++signInsAnswered;
                         });
        QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
        m_client.signIn("t@s.example", "pw");
        // The first request has reached the server before the next is scripted.
        ASSERT_TRUE(waitUntil([&] { return requestsTo("/authentication_/signin").size() == before + 1; }))
            << c.name;
        if (c.signInAgain)
            ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200))) << c.name;
        else
            m_client.signOut();
        // After signing out the expiry is invalid, and two invalid times compare equal, so the
        // same comparison serves both cases.
        const QDateTime expiry = m_client.expiry();
        const int answers = done.count();

        // The replies are counted at the network manager, because the client says nothing about an
        // abandoned one. Two are due when there was a second sign-in, otherwise one.
        ASSERT_TRUE(waitUntil([&] { return signInsAnswered == (c.signInAgain ? 2 : 1); })) << c.name;
        EXPECT_EQ(done.count(), answers) << c.name;
        EXPECT_EQ(m_client.expiry(), expiry) << c.name;
        EXPECT_EQ(m_client.isSignedIn(), c.signInAgain) << c.name;
        m_client.saveLogin();
        // A new client reads back what was saved, which shows that the late token did not reach
        // the settings either.
        MOrrelInterface next;
        next.initialize();
        EXPECT_EQ(next.expiry(), expiry) << c.name;
        next.shutdown();
    }
}

TEST_F(SignInTest, ARefusedTokenIsNeitherKeptNorSaved)
{
    const QString good = tokenLapsingIn(7200);
    QString injected = good;
    // Put in front of the last dot, so the token still has three parts and only the check of the
    // characters can refuse it. In the Authorization header, the line break would begin a header
    // of its own.
    injected.insert(good.lastIndexOf('.'), "\r\nX-Injected: 1");
    // The padding alone is as long as the limit, so the encoded token is certainly over it. Its
    // exp is good, which leaves the length as the only ground for refusal.
    const QString longPayload = MOrrelInterface::toBase64Url(
        QJsonDocument(QJsonObject{ { "exp", double(QDateTime::currentSecsSinceEpoch() + 7200) },
                                   { "pad", QString(MOrrelInterface::kMaxTokenBytes, 'p') } })
            .toJson(QJsonDocument::Compact));
    const QString tooLong = "aGVhZA." + longPayload + ".c2ln";
    const struct
    {
        const char* name;
        QString token;
        QString logged; // empty: no line
    } cases[] = {
        { "garbage", "garbage", "Token has unexpected format, 1 part(s)" },
        { "line break", injected, "Token has unexpected format, characters outside base64url" },
        { "four parts", good + ".more", "Token has unexpected format, 4 part(s)" },
        { "too long", tooLong, QStringLiteral("Token has unexpected format, %1 characters").arg(tooLong.size()) },
        { "expired", tokenLapsingIn(-60), QString() },
    };
    for (const auto& c : cases) {
        const int before = logLines().size();
        EXPECT_FALSE(signIn(m_client, c.token)) << c.name;
        EXPECT_FALSE(m_client.isSignedIn()) << c.name;
        const QStringList added = logLines().mid(before);
        if (c.logged.isEmpty())
            EXPECT_TRUE(added.isEmpty()) << c.name;
        else
            EXPECT_EQ(added, QStringList{ "(W) MOrrelInterface::parseWebToken -- " + c.logged }) << c.name;
        m_client.saveLogin();
        EXPECT_FALSE(QSettings().contains("Orrel/token")) << c.name;
    }
    // Nothing of the refused token goes out with the next request.
    scriptCourses({});
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));
    // The header still goes out, with the scheme and no token after it.
    EXPECT_EQ(requestsTo("/faculty_/tarvelgetcourses").first().headers.value("authorization"), "Bearer");
    // The form check is also asked directly: it refuses the line break without a sign-in and
    // accepts the same token without it.
    EXPECT_FALSE(MOrrelInterface::hasTokenForm(injected));
    EXPECT_TRUE(MOrrelInterface::hasTokenForm(good));
}

TEST_F(SignInTest, ARenewalThatBringsNothingUsableKeepsTheToken)
{
    QString injected = tokenLapsingIn(7200);
    injected.insert(injected.lastIndexOf('.'), "\r\nX-Injected: 1");
    const MScriptedReply page = maintenancePage();
    const MScriptedReply slow =
        drip("application/json", QJsonDocument(QJsonObject{ { "token", tokenLapsingIn(7200) } }).toJson());
    const struct
    {
        const char* name;
        QJsonObject body; // used unless a reply or a status is given
        const MScriptedReply* reply;
        int status;
    } cases[] = {
        { "garbage", { { "token", "garbage" } }, nullptr, 0 },
        { "line break", { { "token", injected } }, nullptr, 0 },
        { "expired", { { "token", tokenLapsingIn(-60) } }, nullptr, 0 },
        { "not text", { { "token", 5 } }, nullptr, 0 },
        { "web page", {}, &page, 0 },
        { "server error", {}, nullptr, 500 },
        { "slow", {}, &slow, 0 },
    };
    scriptCourses({});
    for (const auto& c : cases) {
        if (c.reply)
            m_server.script("/account_/refreshtoken", *c.reply);
        else if (c.status)
            scriptStatus("/account_/refreshtoken", c.status);
        else
            scriptJson("/account_/refreshtoken", c.body);
        // Ten minutes left: renewed at once.
        const QString token = tokenLapsingIn(600);
        // Renewal requests add up over the cases, so each case waits for exactly one more than it
        // found.
        const int renewals = requestsTo("/account_/refreshtoken").size();
        ASSERT_TRUE(signIn(m_client, token)) << c.name;
        const QDateTime expiry = m_client.expiry();
        ASSERT_TRUE(waitUntil([&] { return requestsTo("/account_/refreshtoken").size() == renewals + 1; })) << c.name;
        // The case before left the timer at this same interval. Signing in armed it anew with 0,
        // so after that the value again means that this renewal has failed.
        ASSERT_TRUE(waitUntil([&] { return m_client.refreshTimer().interval() == MOrrelInterface::kRenewRetryMs; }))
            << c.name;
        EXPECT_TRUE(m_client.isSignedIn()) << c.name;
        EXPECT_EQ(m_client.expiry(), expiry) << c.name;

        // The old token still goes out, and is the one that is saved.
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        ASSERT_TRUE(waitFor(listed)) << c.name;
        // last(), since the record also holds the requests of the earlier cases, which carried
        // other tokens.
        EXPECT_EQ(requestsTo("/faculty_/tarvelgetcourses").last().headers.value("authorization"),
                  "Bearer " + token.toLatin1())
            << c.name;
        m_client.saveLogin();
        MOrrelInterface next;
        next.initialize();
        EXPECT_EQ(next.expiry(), expiry) << c.name;
        next.shutdown();
    }
}

TEST_F(SignInTest, A401ToACallWithTheTokenSignsOut)
{
    // This renewal would succeed if it were asked for, so the sign-out below comes from the 401
    // and not from a failed renewal.
    scriptJson("/account_/refreshtoken", { { "token", tokenLapsingIn(7200) } });
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    m_client.saveLogin();
    ASSERT_TRUE(QSettings().contains("Orrel/token"));
    scriptStatus("/faculty_/tarvelgetcourses", 401);
    QSignalSpy signedOut(&m_client, &MOrrelInterface::signedOut);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));
    // The course list still reports its outcome, as a failure, so a caller waiting for it is not
    // left hanging.
    EXPECT_FALSE(listed.first().first().toBool());
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_FALSE(m_client.isSignedIn());
    EXPECT_FALSE(m_client.refreshTimer().isActive());
    EXPECT_FALSE(QSettings().contains("Orrel/token"));

    // A renewal answered with 401 signs out as well, and is not tried again.
    scriptStatus("/account_/refreshtoken", 401);
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(600)));
    ASSERT_TRUE(waitUntil([&] { return !m_client.isSignedIn(); }));
    EXPECT_FALSE(m_client.refreshTimer().isActive());
    // The total for the whole test: the 401 to the course list led to no renewal, and the 401 to
    // the renewal to no second one.
    EXPECT_EQ(requestsTo("/account_/refreshtoken").size(), 1);
    // Unlike other failed renewals, which keep the token and its expiry, a 401 clears them
    // although ten minutes were left.
    EXPECT_FALSE(m_client.expiry().isValid());

    // A 401 to the sign-in itself is a wrong password, nothing more.
    scriptStatus("/authentication_/signin", 401);
    QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
    m_client.signIn("t@s.example", "wrong");
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(m_client.signInFailureText(), "The e-mail address or the password is not right.");
}

}  // namespace morrelsignin_test
