#pragma once

// The fixture of the service client's tests: the networking tests' real
// manager and local HTTPS server (tests/net/nettesting.h), named by the
// service's API host setting, and helpers that make access tokens, script
// the service's answers and wait for a client's signals. The application's
// preferences are put back after each test.

#include "../net/nettesting.h"

#include "support/preferencesguard.h"

#include "service/morrelinterface.h"
#include "util/credentials.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QSignalSpy>

#include <ctime>

// The signing values of the tests' own deployment; signatures are recomputed
// from them, independently of the client.
namespace servicetesting {

constexpr char kKeyBlock[] = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021222324";
constexpr char kSuffixBlock[] = "f0e1d2c3b4a5968778695a4b3c2d1e0f00112233445566778899aabbccddeeff0102030405";
constexpr int kCycles[9] = { 5, 3, 7, 11, 2, 0, 2, 9, 20 };
constexpr int kTailAt = 12;

inline void configureSigning()
{
    QByteArray cycles;
    for (int value : kCycles)
        cycles.append(char(value));
    QSettings settings;
    settings.setValue("Orrel/SigningKeyBlock", kKeyBlock);
    settings.setValue("Orrel/SigningSuffixBlock", kSuffixBlock);
    settings.setValue("Orrel/SigningCycles", QString::fromLatin1(cycles.toHex()));
    settings.setValue("Orrel/SigningTailAt", QString::fromLatin1(QByteArray(1, char(kTailAt)).toHex()));
}

inline QByteArray expectedSignature(const QByteArray& bytes)
{
    QByteArray key = QByteArray::fromHex(kKeyBlock);
    QByteArray suffix = QByteArray::fromHex(kSuffixBlock);
    EXPECT_TRUE(permuteBytesCycle(key, kCycles[0], kCycles[1], kCycles[2]));
    EXPECT_TRUE(permuteBytesCycle(suffix, kCycles[3], kCycles[4], kCycles[5]));
    const QByteArray macKey = key;
    EXPECT_TRUE(permuteBytesCycle(key, kCycles[6], kCycles[7], kCycles[8]));
    return QMessageAuthenticationCode::hash(bytes + suffix + key.mid(kTailAt, 7), macKey, QCryptographicHash::Sha256);
}

} // namespace servicetesting
using servicetesting::configureSigning;
using servicetesting::expectedSignature;

class ServiceTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QSettings().setValue(QStringLiteral("Orrel/ApiHost"), m_server.hostSetting());
        m_preferences->orrelRememberEmail = 1;
        m_preferences->orrelAutoSignOut = 0;
    }

    // A token of three parts whose payload holds the claims.
    static QString tokenWithClaims(const QJsonObject& claims)
    {
        const QString header = MOrrelInterface::toBase64Url(R"({"alg":"HS256","typ":"JWT"})");
        const QString payload = MOrrelInterface::toBase64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
        return header + QLatin1Char('.') + payload + QStringLiteral(".c2lnbmF0dXJl");
    }
    // A token that lapses the given number of seconds from now.
    static QString tokenLapsingIn(qint64 seconds)
    {
        return tokenWithClaims({ { "exp", double(QDateTime::currentSecsSinceEpoch() + seconds) } });
    }

    void scriptJson(const QByteArray& path, const QJsonObject& body, int status = 200)
    {
        MScriptedReply reply;
        reply.status = status;
        reply.contentType = "application/json; charset=utf-8";
        reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        m_server.script(path, reply);
    }
    void scriptStatus(const QByteArray& path, int status)
    {
        MScriptedReply reply;
        reply.status = status;
        reply.reason = "Failed";
        m_server.script(path, reply);
    }
    void scriptCourses(const QJsonArray& courses)
    {
        MScriptedReply reply;
        reply.contentType = "application/json";
        reply.body = QJsonDocument(courses).toJson(QJsonDocument::Compact);
        m_server.script("/faculty_/tarvelgetcourses", reply);
    }
    void scriptSignIn(const QString& token) { scriptJson("/authentication_/signin", { { "Token", token } }); }

    // Signs the client in against the server's scripted token; true when it
    // reported success.
    bool signIn(MOrrelInterface& client, const QString& token, const QString& email = "teacher@school.example")
    {
        scriptSignIn(token);
        QSignalSpy done(&client, &MOrrelInterface::doneSignIn);
        client.signIn(email, QStringLiteral("pass word"));
        return waitFor(done) && done.first().first().toBool();
    }

    // drip() sets its short limits for every reply from then on; a table
    // that mixes a drip with ordinary answers keeps them to the drip.
    static void limitForDrip(bool dripping)
    {
        setStallTimeoutOverride(dripping ? 3 * kTestStallMs : 0);
        setDeadlineOverride(dripping ? kTestDeadlineMs : 0);
    }

    static bool waitFor(QSignalSpy& spy, int count = 1) { return waitUntil([&] { return spy.count() >= count; }); }

    // The requests the server saw for one path.
    QList<MRecordedRequest> requestsTo(const QByteArray& path) const
    {
        QList<MRecordedRequest> found;
        for (const MRecordedRequest& request : m_server.requests())
            if (request.path == path)
                found << request;
        return found;
    }

    MPreferencesGuard m_preferences;
};

// The service's course object.
inline QJsonObject courseJson(const QString& id, const QString& title, const QString& status, double start = 0)
{
    return { { "courseId", id }, { "title", title }, { "courseStatus", status }, { "startDate", start } };
}

// The tests whose course dates are read in local time, which they fix.
class CourseDatesTest : public ServiceTest
{
protected:
    static void SetUpTestSuite()
    {
        ServiceTest::SetUpTestSuite();
        qputenv("TZ", "UTC");
        tzset();
    }
};
