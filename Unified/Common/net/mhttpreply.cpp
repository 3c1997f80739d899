/*
 * Carries one HTTPS request and its answer over its own socket and presents them as a
 * QNetworkReply. The constructor builds the head and connects; once the connection is encrypted,
 * the head goes out and then the body in pieces. Arriving bytes pass through m_incoming to the
 * head reader and then the body reader, whose output waits in m_body for readData. Success and
 * failure both finish in end, which m_ended lets run once. A slot may delete the reply during a
 * signal, which is what the guarded self pointers are for.
 */
#include "mhttpreply.h"

#include "networkreplies.h"

#include <QTimer>
#include <QUrl>

#include <cstring>

namespace {

constexpr int kHttpsPort = 443;
// Pieces of the body read from its device at a time.
constexpr int kBodyPieceBytes = 16 * 1024;
constexpr int kFirstRedirect = 300;
constexpr int kFirstClientError = 400;

// The headers the reply writes itself, whatever the request holds.
bool isOwnHeader(const QByteArray& name)
{
    // A caller's Content-Length could disagree with the body really sent, and Upgrade or TE would
    // invite answers that process refuses.
    for (const char* own : { "Host", "Connection", "Content-Length", "Transfer-Encoding", "Accept-Encoding",
                             "Keep-Alive", "Upgrade", "TE" })
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A header the request may carry: a token for a name and no line break or
// other control character in the value, so that no text of a caller's can
// add a header or end the head.
bool isSendableHeader(const QByteArray& name, const QByteArray& value)
{
    if (name.isEmpty())
        return false;
    // Bytes from 0x80 up are refused in a name but pass in a value.
    for (const char c : name)
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7f || c == ':')
            return false;
    for (const char c : value)
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) == 0x7f)
            return false;
    return true;
}

QByteArray methodOf(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::HeadOperation: return "HEAD";
    case QNetworkAccessManager::GetOperation: return "GET";
    case QNetworkAccessManager::PutOperation: return "PUT";
    case QNetworkAccessManager::PostOperation: return "POST";
    case QNetworkAccessManager::DeleteOperation: return "DELETE";
    // The empty name makes requestHead give up, so a custom operation ends as a failed reply.
    default: return QByteArray();
    }
}

// The error the network library gives an answer of this status.
QNetworkReply::NetworkError errorForStatus(int status)
{
    // Redirects are no error: a 302 ends as a finished reply, with its target in an attribute.
    if (status < kFirstClientError)
        return QNetworkReply::NoError;
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    // For the statuses not listed, 502 gives UnknownServerError and 402 gives UnknownContentError.
    default: return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}

// The error the network library gives a connection that ended so.
QNetworkReply::NetworkError errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyAuthenticationRequiredError: return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyConnectionRefusedError: return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError: return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError: return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyProtocolError: return QNetworkReply::UnknownProxyError;
    case QAbstractSocket::TemporaryError: return QNetworkReply::TemporaryNetworkFailureError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

// The head with its Content-Length is made here, but the body is first read after the handshake.
// The device must therefore stay alive, and keep its size and position, until then.
MHttpReply::MHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QIODevice* body,
                       const QNetworkProxy& proxy, QObject* parent)
    : QNetworkReply(parent)
    , m_outgoing(body)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // A QIODevice must be open before it can be read, so this precedes anything that could
    // announce data.
    open(QIODevice::ReadOnly);

    QString problem;
    const QByteArray head = requestHead(&problem);
    if (head.isEmpty()) {
        // Told once the caller has had the reply and could connect to it.
        QTimer::singleShot(0, this, [this, problem] { fail(QNetworkReply::ProtocolInvalidOperationError, problem); });
        return;
    }
    m_socket = new QSslSocket(this);
    m_socket->setProxy(proxy);
    m_socket->setSslConfiguration(request.sslConfiguration());
    // With this bound, bytes left unread while the caller's buffer is full slow the sender down
    // instead of piling up in the socket.
    m_socket->setReadBufferSize(kReadChunkBytes);
    // Nothing of the request is written before this signal, so neither head nor body leaves
    // unencrypted. The head is captured by value because the constructor's local is gone by then.
    connect(m_socket.data(), &QSslSocket::encrypted, this, [this, head] {
        emit QNetworkReply::encrypted();
        m_socket->write(head);
        m_sending = m_outgoing != nullptr;
        sendBody();
    });
    // Unless the errors are ignored while this signal runs, or were beforehand, the socket gives
    // up the handshake and the failure arrives at socketError.
    connect(m_socket.data(), QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError>& errors) { emit sslErrors(errors); });
    connect(m_socket.data(), &QSslSocket::readyRead, this, &MHttpReply::readFromSocket);
    connect(m_socket.data(), &QSslSocket::encryptedBytesWritten, this, &MHttpReply::written);
    connect(m_socket.data(), &QSslSocket::errorOccurred, this, &MHttpReply::socketError);
    connect(m_socket.data(), &QSslSocket::disconnected, this, &MHttpReply::connectionEnded);
    const QUrl url = request.url();
    // Started last, when all the slots are connected. The encoded form of the host is the same one
    // the Host line carries.
    m_socket->connectToHostEncrypted(url.host(QUrl::FullyEncoded), quint16(url.port(kHttpsPort)));
}

MHttpReply::~MHttpReply()
{
    releaseSocket();
}

void MHttpReply::releaseSocket()
{
    // Its destructor still signals; nothing of it may reach this reply.
    stopSocket();
    delete m_socket.data();
}

// An empty result means failure, with the reason in problem. A head that was built ends in a line
// break and so is never empty, which lets the constructor test the result alone.
QByteArray MHttpReply::requestHead(QString* problem) const
{
    const QNetworkRequest sent = request();
    const QUrl url = sent.url();
    const QByteArray method = methodOf(operation());
    if (method.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        *problem = networkErrorText(QNetworkReply::ProtocolInvalidOperationError);
        return QByteArray();
    }
    // Only the path and the query go into the request line, not the fragment. An empty path with
    // the query a=1 gives "/?a=1".
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray head = method + ' ' + target + " HTTP/1.1\r\n";
    head += "Host: " + url.host(QUrl::FullyEncoded).toLatin1();
    // The default port is left out, while port 8443 is added as ":8443".
    if (url.port(kHttpsPort) != kHttpsPort)
        head += ':' + QByteArray::number(url.port());
    head += "\r\n";
    for (const QByteArray& name : sent.rawHeaderList()) {
        if (isOwnHeader(name))
            continue;
        const QByteArray value = sent.rawHeader(name);
        // One unusable header fails the whole request; it is not silently dropped.
        if (!isSendableHeader(name, value)) {
            *problem = networkErrorText(QNetworkReply::ProtocolInvalidOperationError);
            return QByteArray();
        }
        head += name + ": " + value + "\r\n";
    }
    // The answer comes as sent: the program reads no content coding.
    head += "Accept-Encoding: identity\r\nConnection: close\r\n";
    if (m_outgoing || operation() == QNetworkAccessManager::PostOperation
        || operation() == QNetworkAccessManager::PutOperation) {
        // Content-Length needs the full size in advance, which a sequential device cannot give.
        if (m_outgoing && (!m_outgoing->isOpen() || m_outgoing->isSequential())) {
            *problem = networkErrorText(QNetworkReply::ContentReSendError);
            return QByteArray();
        }
        // Counted from the current position: a device of 1000 bytes that stands at 200 announces
        // 800. A POST or PUT without a body announces 0.
        head += "Content-Length: " + QByteArray::number(m_outgoing ? m_outgoing->size() - m_outgoing->pos() : 0)
            + "\r\n";
    }
    return head + "\r\n";
}

// --- sending ------------------------------------------------------------------------------

void MHttpReply::sendBody()
{
    if (!m_sending || !m_socket || m_ended)
        return;
    // m_sending is set only when there is a body, so a null device here has gone away since, and
    // the announced length can no longer be met.
    if (!m_outgoing) {
        fail(QNetworkReply::ContentReSendError, networkErrorText(QNetworkReply::ContentReSendError));
        return;
    }
    // Worked out before the first read moves the position; later calls keep the figure.
    if (m_outgoingTotal == 0)
        m_outgoingTotal = m_outgoing->size() - m_outgoing->pos();
    char piece[kBodyPieceBytes];
    // The first count is plain data not yet encrypted, the second is encrypted data not yet handed
    // to the system. At the bound the loop stops and written resumes it, so a large body is not
    // copied into memory whole.
    while (m_handed < m_outgoingTotal
           && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kWriteAheadBytes) {
        const qint64 read = m_outgoing->read(piece, qMin(qint64(sizeof piece), m_outgoingTotal - m_handed));
        // The head has promised m_outgoingTotal bytes, so a device that runs out early or cannot
        // be read fails the reply.
        if (read <= 0) {
            fail(QNetworkReply::ContentReSendError, networkErrorText(QNetworkReply::ContentReSendError));
            return;
        }
        m_socket->write(piece, read);
        m_handed += read;
    }
    if (m_handed >= m_outgoingTotal)
        m_sending = false;
}

void MHttpReply::written()
{
    if (m_ended || !m_socket)
        return;
    sendBody();
    if (m_ended || m_outgoingTotal <= 0 || m_headIn)
        return;
    // The body's bytes that no longer wait in the socket's buffers.
    const qint64 waiting = m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite();
    // The waiting bytes include encryption overhead and perhaps the head, so the difference can
    // come out too low or even negative; the lower bound keeps the progress from going back. With
    // 50000 handed over and 20000 waiting, 30000 is reported unless a higher figure already was.
    const qint64 sent = qBound(m_reportedSent, m_handed - waiting, m_outgoingTotal);
    if (sent == m_reportedSent)
        return;
    m_reportedSent = sent;
    emit uploadProgress(sent, m_outgoingTotal);
}

// --- receiving ----------------------------------------------------------------------------

bool MHttpReply::bufferFull() const
{
    // A buffer size of 0 means no limit.
    return readBufferSize() > 0 && bodyBuffered() >= readBufferSize();
}

void MHttpReply::readFromSocket()
{
    const QPointer<MHttpReply> self(this);
    while (self && !m_ended && m_socket && m_socket->bytesAvailable() > 0) {
        // The rest stays in the socket. Its readyRead comes only for new bytes, so readData and
        // setReadBufferSize have to resume the reading, and m_waitingForRoom tells them to. The
        // test comes before a read, so one read can carry the body past the limit.
        if (bufferFull()) {
            m_waitingForRoom = true;
            return;
        }
        m_incoming += m_socket->read(kReadChunkBytes);
        if (!process())
            return;
    }
}

// Returns true when it needs more bytes, and false when the reply has ended or been deleted; after
// false a caller must touch no member.
bool MHttpReply::process()
{
    const QPointer<MHttpReply> self(this);
    while (!m_headIn) {
        const MHttpHeadReader::State state = m_headReader.feed(m_incoming);
        if (state == MHttpHeadReader::Refused) {
            noteReplyFailure(this, QNetworkReply::ProtocolFailure, malformedAnswerText());
            fail(QNetworkReply::ProtocolFailure, malformedAnswerText());
            return false;
        }
        if (state == MHttpHeadReader::Reading)
            return true;
        const MHttpHead head = m_headReader.head();
        // An interim answer (100 Continue) is followed by the real one.
        if (head.status < 200) {
            // The request never asks for an upgrade, so switching protocols is no usable answer to
            // it.
            if (head.status == 101) {
                noteReplyFailure(this, QNetworkReply::ProtocolFailure, malformedAnswerText());
                fail(QNetworkReply::ProtocolFailure, malformedAnswerText());
                return false;
            }
            m_headReader.readNextHead();
            continue;
        }
        if (!takeHead(head) || !self || m_ended)
            return false;
    }
    const qint64 before = m_bodyReader.received();
    const MHttpBodyReader::State state = m_bodyReader.feed(m_incoming, m_body);
    if (state == MHttpBodyReader::Refused) {
        noteReplyFailure(this, QNetworkReply::ProtocolFailure, malformedAnswerText());
        fail(QNetworkReply::ProtocolFailure, malformedAnswerText());
        return false;
    }
    // Chunk-size lines and trailers leave received unchanged, so they alone raise no signal.
    if (m_bodyReader.received() > before) {
        emit readyRead();
        if (!self || m_ended)
            return false;
        emit downloadProgress(m_bodyReader.received(), m_bodyReader.announcedLength());
        if (!self || m_ended)
            return false;
    }
    // Comes after readyRead, so the last bytes are announced before the reply finishes.
    if (state == MHttpBodyReader::Complete) {
        finishWithAnswer();
        return false;
    }
    return true;
}

bool MHttpReply::takeHead(const MHttpHead& head)
{
    m_headIn = true;
    // An answer that has begun ends what is left of the request.
    m_sending = false;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, head.status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, head.reason);
    setAttribute(QNetworkRequest::ConnectionEncryptedAttribute, true);
    // setRawHeader replaces an earlier value, so each name is set once, whatever its case, with
    // its values joined: "a" and "b" under one name become "a, b".
    QList<QByteArray> names;
    for (const auto& header : head.headers) {
        bool seen = false;
        for (const QByteArray& name : names)
            seen = seen || name.compare(header.first, Qt::CaseInsensitive) == 0;
        if (!seen)
            names << header.first;
    }
    for (const QByteArray& name : names)
        setRawHeader(name, head.value(name));
    // The target is only recorded, as the server sent it, and may be a relative address.
    if (head.status >= kFirstRedirect && head.status < kFirstClientError && head.has("Location"))
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(head.value("Location")));
    // Kept until the body is whole, so that a caller can still read the page that comes with a
    // 404.
    m_statusError = errorForStatus(head.status);
    if (m_bodyReader.start(head, operation() == QNetworkAccessManager::HeadOperation) == MHttpBodyReader::Refused) {
        noteReplyFailure(this, QNetworkReply::ProtocolFailure, malformedAnswerText());
        fail(QNetworkReply::ProtocolFailure, malformedAnswerText());
        return false;
    }
    const QPointer<MHttpReply> self(this);
    emit metaDataChanged();
    if (!self || m_ended)
        return false;
    // With a HEAD request, a 204 or a length of 0, no body byte will come to trigger the ending,
    // so it happens here.
    if (m_bodyReader.state() == MHttpBodyReader::Complete) {
        finishWithAnswer();
        return false;
    }
    return true;
}

void MHttpReply::socketError(QAbstractSocket::SocketError error)
{
    if (m_ended)
        return;
    // The request asks for the connection to be closed after the answer, so a close by the server
    // may be the normal end; connectionEnded decides.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        connectionEnded();
        return;
    }
    fail(errorForSocket(error), networkErrorText(errorForSocket(error)));
}

void MHttpReply::connectionEnded()
{
    // A close can be told by both the error and the disconnected signal; the first to end the
    // reply makes the other do nothing.
    if (m_ended)
        return;
    const QPointer<MHttpReply> self(this);
    // What came before the close is read whole, however full the buffer.
    while (self && !m_ended && m_socket && m_socket->bytesAvailable() > 0) {
        m_incoming += m_socket->read(kReadChunkBytes);
        if (!process())
            return;
    }
    if (!self || m_ended)
        return;
    // The close completes only a body that has no other framing. With 40 of 100 announced bytes,
    // without the last chunk or with an unfinished head, the reply fails.
    if (m_headIn && m_bodyReader.closed() == MHttpBodyReader::Complete)
        finishWithAnswer();
    else
        fail(QNetworkReply::RemoteHostClosedError, networkErrorText(QNetworkReply::RemoteHostClosedError));
}

// --- ending -------------------------------------------------------------------------------

void MHttpReply::finishWithAnswer()
{
    if (m_ended)
        return;
    if (m_statusError != QNetworkReply::NoError) {
        fail(m_statusError, networkErrorText(m_statusError));
        return;
    }
    end();
}

void MHttpReply::fail(QNetworkReply::NetworkError code, const QString& text)
{
    // Slots of the signals below may call abort or close, which lead back here. m_failing turns
    // them away, while the call to end still runs because m_ended is not yet set.
    if (m_ended || m_failing)
        return;
    m_failing = true;
    m_sending = false;
    setError(code, text);
    stopSocket();
    const QPointer<MHttpReply> self(this);
    emit errorOccurred(code);
    if (!self)
        return;
#if QT_DEPRECATED_SINCE(5, 15)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    emit QNetworkReply::error(code);
    QT_WARNING_POP
    if (!self)
        return;
#endif
    end();
}

void MHttpReply::end()
{
    if (m_ended)
        return;
    // Set before the signals, so a slot that calls abort finds nothing left to do.
    m_ended = true;
    m_sending = false;
    stopSocket();
    // Must precede readChannelFinished: readData reports the end with -1 only once the reply is
    // finished.
    setFinished(true);
    const QPointer<MHttpReply> self(this);
    emit readChannelFinished();
    if (self)
        emit finished();
}

void MHttpReply::stopSocket()
{
    if (!m_socket)
        return;
    // Disconnected first, because abort can make the socket signal disconnected and so run
    // connectionEnded in the middle of an ending. The socket is not deleted here, as this may run
    // inside one of its own signals.
    m_socket->disconnect(this);
    m_socket->abort();
}

void MHttpReply::abort()
{
    // Once the reply has ended nothing is cleared, so a finished body stays readable.
    if (m_ended)
        return;
    // As the network library does, what was received goes with it.
    m_body.clear();
    m_bodyRead = 0;
    fail(QNetworkReply::OperationCanceledError, networkErrorText(QNetworkReply::OperationCanceledError));
}

void MHttpReply::close()
{
    abort();
    QNetworkReply::close();
}

// --- the caller's side --------------------------------------------------------------------

qint64 MHttpReply::bytesAvailable() const
{
    // QIODevice has a buffer of its own, and the bytes in it have already left m_body, so the two
    // are added.
    return bodyBuffered() + QNetworkReply::bytesAvailable();
}

qint64 MHttpReply::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, bodyBuffered());
    // 0 says that nothing is here yet, -1 that nothing more will come.
    if (count <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_body.constData() + m_bodyRead, size_t(count));
    m_bodyRead += count;
    // What was taken is let go of in large steps, not byte by byte.
    if (m_bodyRead == m_body.size()) {
        m_body.clear();
        m_bodyRead = 0;
    } else if (m_bodyRead > kReadChunkBytes && m_bodyRead > m_body.size() / 2) {
        // Done only when more than half has been read, so fewer bytes are moved up than were
        // taken.
        m_body.remove(0, int(m_bodyRead));
        m_bodyRead = 0;
    }
    if (m_waitingForRoom && !bufferFull()) {
        m_waitingForRoom = false;
        // Put off to the event loop, since reading on here would emit readyRead inside the
        // caller's own read. With the reply as context, the call is dropped if the reply is
        // deleted first.
        QTimer::singleShot(0, this, &MHttpReply::readFromSocket);
    }
    return count;
}

void MHttpReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    // A larger limit, or 0 for none, can make room without a read.
    if (m_waitingForRoom && !bufferFull()) {
        m_waitingForRoom = false;
        QTimer::singleShot(0, this, &MHttpReply::readFromSocket);
    }
}

void MHttpReply::sslConfigurationImplementation(QSslConfiguration& configuration) const
{
    // The socket's configuration also holds what the handshake brought, such as the server's
    // certificate; without a socket, the request's own is used.
    configuration = m_socket ? m_socket->sslConfiguration() : request().sslConfiguration();
}
