#pragma once

// A slow line between a client and a local server, on 127.0.0.1: a TCP
// forwarder that passes what the client sends on to the server at a fixed
// rate, in a piece every tick, and the server's answer back at once. The
// TLS of the local HTTPS server goes through it unread. After stopAfter
// bytes it passes nothing more and keeps the connection open: a line that
// has stopped moving. What the client counts as sent runs ahead of what has
// gone down the line by what the buffers take: the forwarder keeps its own
// small, but the client's send buffer grows on the loopback interface to a
// few MiB, more than a real line's.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "socketrelay.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

class MThrottledForwarder
{
public:
    static constexpr int kTickMs = 10;
    // What it reads ahead from the client, and what a late tick may make up.
    static constexpr int kBufferBytes = 256 * 1024;
    // The system's receive buffer of each connection; left to itself it
    // grows to many MiB.
    static constexpr int kReceiveBufferBytes = 64 * 1024;

    MThrottledForwarder(quint16 targetPort, qint64 bytesPerSecond)
        : m_targetPort(targetPort)
        , m_bytesPerSecond(bytesPerSecond)
    {
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = m_listener.nextPendingConnection())
                link(client);
        });
        m_tick.setInterval(kTickMs);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { forward(); });
    }
    ~MThrottledForwarder()
    {
        m_tick.stop();
        for (const Link& link : m_links) {
            delete link.client.data();
            delete link.server.data();
        }
    }
    MThrottledForwarder(const MThrottledForwarder&) = delete;
    MThrottledForwarder& operator=(const MThrottledForwarder&) = delete;

    bool start()
    {
        if (!m_listener.listen(QHostAddress::LocalHost, 0))
            return false;
#ifdef Q_OS_UNIX
        // The connections it accepts take the listener's size.
        const int size = kReceiveBufferBytes;
        ::setsockopt(int(m_listener.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
#endif
        m_clock.start();
        m_tick.start();
        return true;
    }
    // "127.0.0.1:<port>", the form of the program's host settings.
    QString hostSetting() const { return QStringLiteral("127.0.0.1:%1").arg(m_listener.serverPort()); }
    // -1: never.
    void stopAfter(qint64 bytes) { m_stopAfter = bytes; }
    qint64 forwarded() const { return m_forwarded; }

private:
    struct Link
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
    };

    void link(QTcpSocket* client)
    {
        client->setReadBufferSize(kBufferBytes);
        auto* server = new QTcpSocket;
        server->connectToHost(QHostAddress::LocalHost, m_targetPort);
        relayAnswers(client, server);
        m_links << Link{ client, server };
    }

    // Passes on what the rate has allowed since the last tick, shared by
    // the connections in turn.
    void forward()
    {
        const qint64 allowed = m_bytesPerSecond * m_clock.elapsed() / 1000;
        qint64 budget = allowed - m_granted;
        for (const Link& link : m_links) {
            if (!link.client || !link.server || budget <= 0)
                continue;
            qint64 take = qMin(budget, link.client->bytesAvailable());
            if (m_stopAfter >= 0)
                take = qMin(take, m_stopAfter - m_forwarded);
            if (take <= 0)
                continue;
            link.server->write(link.client->read(take));
            budget -= take;
            m_forwarded += take;
        }
        // A tick that came late makes up for it, but what the line could
        // have carried while the client had nothing waiting is not saved up
        // beyond that.
        m_granted = allowed - qBound(qint64(0), budget, qint64(kBufferBytes));
    }

    QTcpServer m_listener;
    QTimer m_tick;
    QElapsedTimer m_clock;
    QList<Link> m_links;
    quint16 m_targetPort;
    qint64 m_bytesPerSecond;
    qint64 m_granted = 0;
    qint64 m_forwarded = 0;
    qint64 m_stopAfter = -1;
};
