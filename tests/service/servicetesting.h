#pragma once

// The fixture of the service client's tests: the networking tests' real
// manager and local HTTPS server (tests/net/nettesting.h), named by the
// service's API host setting, and helpers that make access tokens, script
// the service's answers and wait for a client's signals. The application's
// preferences are put back after each test.

#include "../net/nettesting.h"

#include "support/preferencesguard.h"

#include "service/morrelinterface.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <ctime>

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
