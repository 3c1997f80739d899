#pragma once

// One HTTPS exchange read by the program itself: a network reply over a
// TLS socket of its own, which the program's network manager hands out
// for every https request (mnetworkmanager.h). It speaks HTTP/1.1, one
// request per connection, and reads the answer's head through
// MHttpHeadReader, so a head that never ends is refused at that reader's
// bound ("The server sent a malformed answer") instead of filling memory
// until the network library aborts the program. Everything else is the
// network library's own: its TLS with the request's configuration and
// certificate verification (no certificate error is ever ignored), the
// manager's proxy (SOCKS5, or HTTP through a tunnel), the reply's signals,
// headers, status attributes and error codes in the library's sense, and
// the body handed on as the library hands it on. Redirects are never
// followed: a 3xx answer is an answer.
//
// What counts as sent (uploadProgress) is what has left the socket's own
// buffers for the system's; the system may still hold much of it.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslSocket>

#include "mhttpmessage.h"

class MHttpReply : public QNetworkReply
{
    Q_OBJECT

public:
    // What the reply reads from the socket at a time, and what the socket
    // itself holds at most.
    static constexpr int kReadChunkBytes = 64 * 1024;
    // What is handed to the socket ahead of what has gone out.
    static constexpr int kWriteAheadBytes = 64 * 1024;

    // Starts at once. The body to send, when given, is read from where it
    // stands to its end; it must stay alive until the reply has finished.
    MHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QIODevice* body,
               const QNetworkProxy& proxy, QObject* parent);
    ~MHttpReply() override;

    void abort() override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void setReadBufferSize(qint64 size) override;
    // A certificate error is never ignored here.
    void ignoreSslErrors() override {}

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    void sslConfigurationImplementation(QSslConfiguration& configuration) const override;
    void setSslConfigurationImplementation(const QSslConfiguration&) override {}
    void ignoreSslErrorsImplementation(const QList<QSslError>&) override {}

private:
    // The request's head; empty, with the reason, when it cannot be sent.
    QByteArray requestHead(QString* problem) const;
    // Hands the socket more of the body while it holds little.
    void sendBody();
    void written();
    void readFromSocket();
    // Reads what has come in; false when the reply has ended meanwhile.
    bool process();
    bool takeHead(const MHttpHead& head);
    void socketError(QAbstractSocket::SocketError error);
    // The connection has ended: what it carried decides.
    void connectionEnded();
    void finishWithAnswer();
    // Ends the reply with the error; the text is what the program shows.
    void fail(QNetworkReply::NetworkError code, const QString& text);
    void end();
    bool bufferFull() const;
    qint64 bodyBuffered() const { return m_body.size() - m_bodyRead; }
    // No signal of the socket reaches the reply any more, and the
    // connection is closed.
    void stopSocket();
    void releaseSocket();

    QPointer<QSslSocket> m_socket;
    QPointer<QIODevice> m_outgoing;
    qint64 m_outgoingTotal = 0;
    qint64 m_handed = 0;
    qint64 m_reportedSent = 0;
    bool m_sending = false;
    QByteArray m_incoming;
    MHttpHeadReader m_headReader;
    MHttpBodyReader m_bodyReader;
    bool m_headIn = false;
    QNetworkReply::NetworkError m_statusError = QNetworkReply::NoError;
    // The body read so far, and how much of it the caller has taken.
    QByteArray m_body;
    qint64 m_bodyRead = 0;
    bool m_waitingForRoom = false;
    bool m_failing = false;
    bool m_ended = false;
};
