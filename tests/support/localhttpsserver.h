#pragma once

// An HTTPS server on 127.0.0.1 for the tests of the program's requests. Its
// certificate comes from a test authority that openssl makes once per test
// process (trustTestAuthority adds that authority to the trusted list of
// every request built afterwards); a second, untrusted authority serves the
// handshake tests. Replies are scripted per path: status, headers and body,
// or a slow, stalled, cut-off or oversized answer. Every request is
// recorded. Nothing here ever connects anywhere but 127.0.0.1.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

#include <functional>

class QSslSocket;

struct MScriptedReply
{
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/plain";
    // Further header lines, as "Name: value" each.
    QList<QByteArray> headers;
    QByteArray body;
    // Before the first byte of the answer.
    int delayMs = 0;
    // The answer goes out in pieces of this size, pauseMs apart (0: at once).
    int pieceBytes = 0;
    int pauseMs = 0;
    // The head goes out whole at once and only the body in pieces.
    bool headAtOnce = false;
    // After this many bytes of the body nothing more is sent, and the
    // connection stays open (-1: everything is sent).
    qint64 stallAfter = -1;
    // After this many bytes of the body the connection closes, although the
    // Content-Length announced the whole body (-1: everything is sent).
    qint64 cutAfter = -1;
    // A Content-Length other than the body's own (-1: the body's length).
    qint64 announcedLength = -1;
    // The status line, then one header line that never ends, sent as fast
    // as the connection takes it until the client goes.
    bool endlessHead = false;
    // With endlessHead: short header lines without end in place of one line.
    bool endlessHeadLines = false;
};

struct MRecordedRequest
{
    QByteArray method;
    QByteArray path;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

class MLocalHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    enum Authority { TrustedAuthority, OtherAuthority };

    explicit MLocalHttpsServer(Authority authority = TrustedAuthority);
    ~MLocalHttpsServer() override;

    // Listens on 127.0.0.1 on a free port; false when the certificate or the
    // socket could not be made.
    bool start();
    // "127.0.0.1:<port>", the form of the program's host settings.
    QString hostSetting() const;

    // Paths without a script get a 404.
    void script(const QByteArray& path, const MScriptedReply& reply) { m_scripts.insert(path, reply); }
    using Responder = std::function<MScriptedReply(const MRecordedRequest&)>;
    // Each request to the path gets the reply that the responder makes for
    // it, in place of a fixed script; an empty responder puts the script back.
    void respond(const QByteArray& path, Responder responder)
    {
        if (responder)
            m_responders.insert(path, std::move(responder));
        else
            m_responders.remove(path);
    }
    const QList<MRecordedRequest>& requests() const { return m_requests; }
    // The number of connections that completed a TLS handshake.
    int handshakes() const { return m_handshakes; }

    // The trusted test authority, made on first use; null when openssl failed.
    static QSslCertificate testAuthority();
    // Adds the test authority to the default TLS configuration.
    static bool trustTestAuthority();
    // Why the certificates could not be made, for a test's failure message.
    static QString setUpError();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readRequest(QSslSocket* socket);
    void answer(QSslSocket* socket, const MScriptedReply& reply);
    void sendPieces(QPointer<QSslSocket> socket, QByteArray data, int pieceBytes, int pauseMs, bool closeAfter);
    void sendEndlessHead(QSslSocket* socket, bool manyLines);

    Authority m_authority;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, MScriptedReply> m_scripts;
    QHash<QByteArray, Responder> m_responders;
    QList<MRecordedRequest> m_requests;
    QHash<QSslSocket*, QByteArray> m_buffers;
    int m_handshakes = 0;
};

// Runs the event loop until the condition holds or the guard time passes;
// true when it held.
bool waitUntil(const std::function<bool()>& condition, int guardMs = 10000);
