/*
 * Makes throwaway certificates with the openssl command, serves TLS on the loopback address with
 * them and plays back scripted answers. The certificates are built on first use, start() picks one
 * identity by m_authority, and incomingConnection() gives it to a socket for each connection.
 * Bytes gather in m_buffers until readRequest() has a whole request, which it records and matches
 * to a reply for answer(). Signals and timers drive the connections, so a test must keep the event
 * loop turning, as waitUntil() does, or no request gets its answer.
 */
#include "localhttpsserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

// Limit for head and body together, 16,777,216 bytes per connection; a client that goes over it is
// cut off without an answer.
constexpr qint64 kMaxRequestBytes = 16 * 1024 * 1024;

struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

struct TestCertificates
{
    QString error;
    QSslCertificate authority;
    Identity trusted;
    Identity other;
};

// Runs in the given folder, so the arguments can name files without a path. The channels are
// merged because openssl reports its errors on standard error, and that text belongs in the
// message.
bool runOpenssl(const QString& folder, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An authority ("<name>-ca.*") and a server certificate for 127.0.0.1 that it
// signed ("<name>-server.*"), EC keys because they are quick to make.
bool makeAuthority(const QString& folder, const QString& name, QSslCertificate* authority, Identity* server,
                   QString* error)
{
    const QString ca = name + QStringLiteral("-ca");
    const QString host = name + QStringLiteral("-server");
    // Shared by both key requests. -nodes leaves the key files unencrypted, so QSslKey can read
    // them below without a passphrase.
    const QStringList curve = { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes") };
    QFile extensions(folder + QLatin1Char('/') + host + QStringLiteral(".ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
    // QFile buffers its writes, so the file must be closed before openssl opens it by name in the
    // signing step.
    extensions.close();
    if (!runOpenssl(folder,
                    QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + curve
                        + QStringList { QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                                        ca + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                        QStringLiteral("-subj"), QStringLiteral("/CN=Omnaro test authority ") + name,
                                        QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                        QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign") },
                    error))
        return false;
    if (!runOpenssl(folder,
                    QStringList { QStringLiteral("req") } + curve
                        + QStringList { QStringLiteral("-keyout"), host + QStringLiteral(".key"), QStringLiteral("-out"),
                                        host + QStringLiteral(".csr"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=127.0.0.1") },
                    error))
        return false;
    // Signs the request with the authority's key. The extensions come from the .ext file, whose IP
    // entry is what a client compares with the address 127.0.0.1.
    if (!runOpenssl(folder,
                    { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), host + QStringLiteral(".csr"),
                      QStringLiteral("-CA"), ca + QStringLiteral(".crt"), QStringLiteral("-CAkey"), ca + QStringLiteral(".key"),
                      QStringLiteral("-set_serial"), QStringLiteral("2"), QStringLiteral("-days"), QStringLiteral("2"),
                      QStringLiteral("-extfile"), host + QStringLiteral(".ext"), QStringLiteral("-out"),
                      host + QStringLiteral(".crt") },
                    error))
        return false;
    *authority = QSslCertificate(readAll(folder + QLatin1Char('/') + ca + QStringLiteral(".crt")), QSsl::Pem);
    server->certificate = QSslCertificate(readAll(folder + QLatin1Char('/') + host + QStringLiteral(".crt")), QSsl::Pem);
    server->key = QSslKey(readAll(folder + QLatin1Char('/') + host + QStringLiteral(".key")), QSsl::Ec, QSsl::Pem);
    if (authority->isNull() || server->certificate.isNull() || server->key.isNull()) {
        *error = QStringLiteral("the test certificates could not be read");
        return false;
    }
    return true;
}

const TestCertificates& certificates()
{
    // Made once per process, and a failure is kept as well: later calls return the same error
    // without running openssl again. The temporary folder goes when the lambda returns, so
    // certificates and keys must be in memory by then.
    static const TestCertificates made = [] {
        TestCertificates result;
        QTemporaryDir folder;
        if (!folder.isValid()) {
            result.error = QStringLiteral("no temporary folder for the certificates");
            return result;
        }
        // Dropped on return, so no caller can add the second authority to its trusted list.
        QSslCertificate otherAuthority;
        // The second authority is tried only after the first succeeded, so an error from the first
        // is not overwritten. If just the second fails, the trusted identity remains usable
        // although the error is set.
        if (makeAuthority(folder.path(), QStringLiteral("trusted"), &result.authority, &result.trusted, &result.error))
            makeAuthority(folder.path(), QStringLiteral("other"), &otherAuthority, &result.other, &result.error);
        return result;
    }();
    return made;
}

} // namespace

MLocalHttpsServer::MLocalHttpsServer(Authority authority)
    : m_authority(authority)
{
}

MLocalHttpsServer::~MLocalHttpsServer()
{
    close();
}

QSslCertificate MLocalHttpsServer::testAuthority()
{
    return certificates().authority;
}

QString MLocalHttpsServer::setUpError()
{
    // Asked first, so that openssl is not run at all when Qt has no TLS to use the result with.
    if (!QSslSocket::supportsSsl())
        return QStringLiteral("this Qt has no SSL support");
    return certificates().error;
}

bool MLocalHttpsServer::trustTestAuthority()
{
    const QSslCertificate authority = testAuthority();
    if (authority.isNull())
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = tls.caCertificates();
    // Repeated calls find the authority already listed and leave the default configuration as it
    // is.
    if (!trusted.contains(authority)) {
        trusted << authority;
        tls.setCaCertificates(trusted);
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    return true;
}

bool MLocalHttpsServer::start()
{
    const TestCertificates& made = certificates();
    const Identity& identity = m_authority == TrustedAuthority ? made.trusted : made.other;
    if (!QSslSocket::supportsSsl() || identity.certificate.isNull())
        return false;
    // Set before listening, because incomingConnection() copies both into each new socket. Port 0
    // lets the system choose a free port, which hostSetting() reports afterwards.
    m_certificate = identity.certificate;
    m_key = identity.key;
    return listen(QHostAddress::LocalHost, 0);
}

QString MLocalHttpsServer::hostSetting() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

// Takes the descriptor over itself and does not queue the socket as a pending connection; the
// signals wired here do all further work. They are connected before the handshake starts, so none
// of its results is missed.
void MLocalHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::encrypted, this, [this] { ++m_handshakes; });
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readRequest(socket); });
    // The buffer is keyed by the socket's address, so it must go with the socket, or a later
    // socket at the same address would start with old bytes. deleteLater() is needed because the
    // socket is still emitting this signal.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket,
            [socket](const QList<QSslError>&) { socket->abort(); });
    socket->startServerEncryption();
}

// Runs on every readyRead and starts over on the gathered bytes, as a request may arrive in
// several parts. An early return leaves them in the buffer for the next call.
void MLocalHttpsServer::readRequest(QSslSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (buffer.size() > kMaxRequestBytes) {
        // Aborting can emit disconnected, whose handler removes this buffer; the reference must
        // not be touched after this call.
        socket->abort();
        return;
    }
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    MRecordedRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    const qint64 length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With headerEnd 100 and a length of 20, the body starts
    // at 104 and the buffer must hold 124 bytes. Without a Content-Length the body counts as
    // empty.
    if (buffer.size() - (headerEnd + 4) < length)
        return;
    request.body = buffer.mid(headerEnd + 4, int(length));
    buffer.clear();
    m_requests << request;
    // Replies are looked up without the query, so "/a?x=1" finds the script for "/a", while the
    // recorded path keeps it. A responder goes before a script for the same path.
    const QByteArray path = request.path.split('?').value(0);
    MScriptedReply reply;
    if (m_responders.contains(path)) {
        reply = m_responders.value(path)(request);
    } else if (m_scripts.contains(path)) {
        reply = m_scripts.value(path);
    } else {
        reply.status = 404;
        reply.reason = "Not Found";
        reply.contentType = "text/html";
        reply.body = "<html><body>Not found</body></html>";
    }
    answer(socket, reply);
}

void MLocalHttpsServer::answer(QSslSocket* socket, const MScriptedReply& reply)
{
    if (reply.endlessHead) {
        sendEndlessHead(socket, reply.endlessHeadLines);
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    for (const QByteArray& header : reply.headers)
        head += header + "\r\n";
    // Uses the uncut reply.body. With 100 bytes and cutAfter 40 the client is told 100, gets 40
    // and then sees the connection close.
    head += "Content-Length: "
        + QByteArray::number(reply.announcedLength >= 0 ? reply.announcedLength : qint64(reply.body.size())) + "\r\n";
    head += "Connection: close\r\n\r\n";
    QByteArray body = reply.body;
    bool closeAfter = true;
    // A stall goes before a cut when both are set. Truncating beyond the body's end changes
    // nothing.
    if (reply.stallAfter >= 0) {
        body.truncate(int(reply.stallAfter));
        closeAfter = false;
    } else if (reply.cutAfter >= 0) {
        body.truncate(int(reply.cutAfter));
    }
    // The client may leave during the delay and the socket be deleted, so the timers hold a
    // guarded pointer that turns null.
    QPointer<QSslSocket> guarded(socket);
    // Unless the head goes ahead on its own, it is cut into pieces along with the body, so
    // pieceBytes counts its bytes too.
    const QByteArray data = reply.headAtOnce ? body : head + body;
    QTimer::singleShot(reply.delayMs, this, [this, guarded, head, data, reply, closeAfter] {
        if (reply.headAtOnce && guarded)
            guarded->write(head);
        sendPieces(guarded, data, reply.pieceBytes, reply.pauseMs, closeAfter);
    });
}

// Sends one piece and schedules itself for the rest, each timer holding its own copy of what
// remains. 250 bytes in pieces of 100 go out as 100, 100 and 50, with two pauses.
void MLocalHttpsServer::sendPieces(QPointer<QSslSocket> socket, QByteArray data, int pieceBytes, int pauseMs,
                                   bool closeAfter)
{
    if (!socket)
        return;
    const int size = pieceBytes > 0 ? pieceBytes : data.size();
    socket->write(data.left(size));
    data.remove(0, size);
    if (!data.isEmpty()) {
        QTimer::singleShot(pauseMs, this,
                           [this, socket, data, pieceBytes, pauseMs, closeAfter] {
                               sendPieces(socket, data, pieceBytes, pauseMs, closeAfter);
                           });
        return;
    }
    // disconnectFromHost() first lets the written data go out, so the last piece is not lost.
    if (closeAfter)
        socket->disconnectFromHost();
}

void MLocalHttpsServer::sendEndlessHead(QSslSocket* socket, bool manyLines)
{
    // Topped up only as the connection drains, so that the server itself
    // holds no more than a piece or two.
    constexpr int kPieceBytes = 64 * 1024;
    const QByteArray line = "X-Filler: aaaaaaaaaaaaaaaa\r\n";
    socket->write(manyLines ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 200 OK\r\nX-Filler: ");
    // The division rounds down to whole lines, so one piece can follow another without breaking a
    // header line.
    const QByteArray piece = manyLines ? line.repeated(kPieceBytes / line.size()) : QByteArray(kPieceBytes, 'a');
    const QPointer<QSslSocket> guarded(socket);
    // Adds a piece only while less than one is waiting, which keeps the queue below two pieces.
    auto topUp = [guarded, piece] {
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState && guarded->bytesToWrite() < piece.size())
            guarded->write(piece);
    };
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, topUp);
    topUp();
}

// The condition is tested before the clock, so one that already holds returns true without running
// events, and one met during the last round still counts after the guard time.
bool waitUntil(const std::function<bool()>& condition, int guardMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > guardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns at once when nothing is pending; the short sleep keeps the loop
        // from using a full core.
        QThread::msleep(1);
    }
    return true;
}
