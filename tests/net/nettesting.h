#pragma once

// The fixture of the networking tests: the application's real network
// manager with no proxy, the test authority trusted, a local HTTPS server
// started for each test and named by the web host setting, and the program
// log in a file of the test's own. Nothing goes beyond 127.0.0.1.

#include "support/localhttpsserver.h"

#include "net/networkreplies.h"
#include "ui/mapplication.h"

#include "../ui/shell/logtesting.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A blue picture of that size in PNG, as the notification feed serves them.
inline QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class NetTest : public ::testing::Test
{
protected:
    // Short enough that a stalled reply ends at once, long enough for a
    // local handshake on a busy machine.
    static constexpr int kTestStallMs = 1000;
    // The deadline that a drip (below) runs into, with kTestStallMs set.
    static constexpr int kTestDeadlineMs = 1500;

    static MApplication& app() { return *MApplication::instance(); }

    static void SetUpTestSuite()
    {
        app().programInfo().initialize();
        app().startNetwork();
    }

    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(MLocalHttpsServer::trustTestAuthority()) << qPrintable(MLocalHttpsServer::setUpError());
        ASSERT_TRUE(m_server.start()) << qPrintable(MLocalHttpsServer::setUpError());
        ASSERT_NE(app().networkManager(), nullptr);
        app().networkManager()->setProxy(QNetworkProxy::NoProxy);
        // A new manager connection per test: no TLS session or connection
        // of an earlier test's server is reused.
        app().networkManager()->clearConnectionCache();
        QSettings().setValue(QStringLiteral("Network/WebHost"), m_server.hostSetting());
        ASSERT_TRUE(m_logFolder.isValid());
        m_savedLog = app().log().fileName();
        app().log().setFileName(CString(m_logFolder.filePath(QStringLiteral("debug.log"))));
        setStallTimeoutOverride(0);
        setDeadlineOverride(0);
        setHeadDeadlineOverride(0);
    }

    void TearDown() override
    {
        setStallTimeoutOverride(0);
        setDeadlineOverride(0);
        setHeadDeadlineOverride(0);
        app().log().setFileName(m_savedLog);
        QSettings().clear();
    }

    static MScriptedReply answer(const QByteArray& contentType, const QByteArray& body)
    {
        MScriptedReply reply;
        reply.contentType = contentType;
        reply.body = body;
        return reply;
    }
    // A page of HTML with status 200, as a server under maintenance sends.
    static MScriptedReply maintenancePage()
    {
        return answer("text/html", "<html><body>Down for maintenance</body></html>");
    }
    // The whole head at once, then the body one byte every 600 ms: it never
    // stalls, and only a deadline or a minimum rate ends it. Sets a stall
    // time well above the pause (a busy machine delays timers) and the
    // short deadline that ends it first.
    static MScriptedReply drip(const QByteArray& contentType, const QByteArray& body)
    {
        setStallTimeoutOverride(3 * kTestStallMs);
        setDeadlineOverride(kTestDeadlineMs);
        MScriptedReply reply = answer(contentType, body);
        reply.pieceBytes = 1;
        reply.pauseMs = 600;
        reply.headAtOnce = true;
        return reply;
    }

    QStringList logLines() const { return logLinesWithoutTimeStamps(m_logFolder.filePath(QStringLiteral("debug.log"))); }

    // Waits for the reply to finish; the reply goes when the test ends.
    static bool finish(QNetworkReply* reply, int guardMs = 10000)
    {
        return reply && waitUntil([reply] { return reply->isFinished(); }, guardMs);
    }

    MLocalHttpsServer m_server;
    QTemporaryDir m_logFolder;
    CString m_savedLog;
};
