/*
 * Each accepted client gets a Link that gathers its bytes until the handshake is complete; open()
 * then sets the target, and from there read() passes bytes on instead of parsing them. Everything
 * runs in socket signals, so a test needs a running event loop. Links are never removed from the
 * list, which keeps the index held by each handler valid.
 */
#pragma once

// A proxy on 127.0.0.1 for the tests of the program's requests: an HTTP
// proxy that tunnels after CONNECT, or a SOCKS5 proxy, each asking for a
// user name and password (Basic for HTTP, RFC 1929 for SOCKS5) and
// recording what each client asked for and the credentials it gave. Once
// the tunnel stands it passes the bytes both ways unread. It only ever
// connects to 127.0.0.1.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include "socketrelay.h"

class MLocalProxy
{
public:
    enum Kind { Http, Socks5 };

    MLocalProxy(Kind kind, const QByteArray& user, const QByteArray& password)
        : m_kind(kind)
        , m_user(user)
        , m_password(password)
    {
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* client = m_listener.nextPendingConnection())
                accept(client);
        });
    }
    // The target sockets have no parent and must be deleted here. A QPointer whose socket is
    // already gone is null, and deleting null does nothing.
    ~MLocalProxy()
    {
        for (const Link& link : m_links) {
            delete link.client.data();
            delete link.target.data();
        }
    }
    MLocalProxy(const MLocalProxy&) = delete;
    MLocalProxy& operator=(const MLocalProxy&) = delete;

    // Port 0 lets the system choose a free port, so port() has a useful value only after start()
    // has succeeded.
    bool start() { return m_listener.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_listener.serverPort(); }
    // "host:port" of every tunnel asked for, in order.
    const QStringList& targets() const { return m_targets; }
    // "user:password" as each client gave them.
    const QList<QByteArray>& credentials() const { return m_credentials; }

private:
    struct Link
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> target;
        QByteArray buffer;
        // Used for SOCKS5 only: 0 waits for the greeting, 1 for the password, 2 for the request,
        // and 3 ignores further input.
        int step = 0;
    };

    void accept(QTcpSocket* client)
    {
        m_links << Link{ client, nullptr, QByteArray(), 0 };
        const int index = m_links.size() - 1;
        // Captures the index and not a reference, since appending a later link may move the
        // elements of the list.
        QObject::connect(client, &QTcpSocket::readyRead, [this, index] { read(index); });
    }

    void read(int index)
    {
        Link& link = m_links[index];
        if (!link.client)
            return;
        if (link.target) {
            link.target->write(link.client->readAll());
            return;
        }
        link.buffer += link.client->readAll();
        if (m_kind == Http)
            readHttp(link);
        else
            readSocks(link);
    }

    void readHttp(Link& link)
    {
        // TCP may deliver the head in pieces; until the blank line arrives the buffer is kept and
        // the next read adds to it.
        const int end = link.buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = link.buffer.left(end).split('\n');
        link.buffer.remove(0, end + 4);
        // value() gives an empty array where an item is absent, so a malformed first line ends in
        // the 405 answer instead of an out-of-range access.
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        QByteArray given;
        for (const QByteArray& line : lines) {
            const QByteArray trimmed = line.trimmed();
            // The prefix is 27 characters long. Only the comparison is in lower case, because
            // Base64 text is case-sensitive and has to be cut from the original line.
            if (trimmed.toLower().startsWith("proxy-authorization: basic "))
                given = QByteArray::fromBase64(trimmed.mid(27));
        }
        if (request.value(0) != "CONNECT") {
            link.client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        // Without the header, given is empty and cannot match, as the expected text holds at least
        // the colon. The connection stays open after a 407 and the head is already removed, so the
        // client can repeat its request with credentials.
        if (given != m_user + ':' + m_password) {
            link.client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                               "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        m_credentials << given;
        open(link, request.value(1), "HTTP/1.1 200 Connection established\r\n\r\n");
    }

    // Greeting (5, methods), then the user and password (1, lengths and
    // texts), then the request (5, 1, 0, address, port).
    void readSocks(Link& link)
    {
        QByteArray& in = link.buffer;
        // The steps are separate ifs, so one read that holds several messages is worked off in a
        // single call. An incomplete message returns with the buffer untouched.
        if (link.step == 0) {
            // The uchar casts matter where char is signed: a length byte of 200 would otherwise
            // count as negative.
            if (in.size() < 2 || in.size() < 2 + uchar(in.at(1)))
                return;
            // Method 2 is user name and password; the answer 0xff tells the client that none of
            // its methods is accepted.
            const bool offersPassword = in.mid(2, uchar(in.at(1))).contains('\x02');
            in.remove(0, 2 + uchar(in.at(1)));
            link.client->write(offersPassword ? QByteArray("\x05\x02", 2) : QByteArray("\x05\xff", 2));
            link.step = offersPassword ? 1 : 3;
        }
        if (link.step == 1) {
            // Each size check comes before the byte it guards is read. A user of 3 and a password
            // of 2 characters need 3 + 3 + 2 = 8 bytes.
            if (in.size() < 2 || in.size() < 3 + uchar(in.at(1)) || in.size() < 3 + uchar(in.at(1)) + uchar(in.at(2 + uchar(in.at(1)))))
                return;
            const int userLength = uchar(in.at(1));
            const QByteArray user = in.mid(2, userLength);
            const int passwordLength = uchar(in.at(2 + userLength));
            const QByteArray password = in.mid(3 + userLength, passwordLength);
            in.remove(0, 3 + userLength + passwordLength);
            const bool right = user == m_user && password == m_password;
            // The explicit length keeps the zero byte, at which a plain C string would end.
            link.client->write(right ? QByteArray("\x01\x00", 2) : QByteArray("\x01\x01", 2));
            if (right)
                m_credentials << user + ':' + password;
            link.step = right ? 2 : 3;
        }
        if (link.step == 2) {
            // Only IPv4 addresses and names are asked for here.
            if (in.size() < 5)
                return;
            QByteArray host;
            int at = 4;
            if (in.at(3) == '\x01') {
                if (in.size() < 10)
                    return;
                host = QHostAddress(quint32((uchar(in.at(4)) << 24) | (uchar(in.at(5)) << 16) | (uchar(in.at(6)) << 8)
                                            | uchar(in.at(7))))
                           .toString()
                           .toLatin1();
                at = 8;
            } else if (in.at(3) == '\x03') {
                if (in.size() < 5 + uchar(in.at(4)) + 2)
                    return;
                host = in.mid(5, uchar(in.at(4)));
                at = 5 + uchar(in.at(4));
            }
            // The port comes high byte first: 0x1F and 0x90 give 8080.
            const int port = (uchar(in.at(at)) << 8) | uchar(in.at(at + 1));
            in.remove(0, at + 2);
            // Set before open(), which may refuse the target and leave it null; later bytes then
            // still reach this method, and step 3 ignores them.
            link.step = 3;
            open(link, host + ':' + QByteArray::number(port), QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        }
    }

    // Connects the tunnel to the target, which must be on 127.0.0.1.
    void open(Link& link, const QByteArray& target, const QByteArray& confirmation)
    {
        // Recorded before the check below, so refused targets are listed too.
        m_targets << QString::fromLatin1(target);
        const int colon = target.lastIndexOf(':');
        // Compares the text without resolving it, so "localhost:80" is refused as well.
        if (target.left(colon) != "127.0.0.1") {
            link.client->disconnectFromHost();
            return;
        }
        auto* server = new QTcpSocket;
        link.target = server;
        const QPointer<QAbstractSocket> toClient(link.client.data());
        // The client hears of success only once the target is connected. It may have gone by then,
        // hence the guarded pointer.
        QObject::connect(server, &QTcpSocket::connected, [toClient, confirmation] {
            if (toClient)
                toClient->write(confirmation);
        });
        relayAnswers(link.client.data(), server);
        server->connectToHost(QHostAddress::LocalHost, quint16(target.mid(colon + 1).toUInt()));
    }

    Kind m_kind;
    QByteArray m_user;
    QByteArray m_password;
    QTcpServer m_listener;
    QList<Link> m_links;
    QStringList m_targets;
    QList<QByteArray> m_credentials;
};
