// The request and reply layer of the service client: the endpoint table,
// how a request is built and sent with its limits, how a finished reply
// becomes a result, and the three picture and assignment calls. The sign-in
// and course calls sit in morrelinterface_signin.cpp and
// morrelinterface_courses.cpp on top of it.
#include "morrelinterface.h"

#include "mserviceshell.h"

#include "net/mnetworkrequesthelper.h"
#include "net/mnetworkshell.h"
#include "net/networkreplies.h"
#include "questions/morrelimage.h"
#include "util/credentials.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>

#include <functional>

namespace {

struct EndpointRow
{
    const char* path;
    bool bearer;
};

// By MOrrelEndpoint; the method and the reply slot go with each call.
const EndpointRow kEndpoints[] = {
    { "/assignment_/queryimages", true },  { "/assignment_/uploadimages", true },
    { "/assignment_/post", true },         { "/authentication_/signin", false },
    { "/account_/refreshtoken", true },    { "/faculty_/tarvelgetcourses", true },
    { "/faculty_/tarveladdcourse", true },
};

const char kJsonType[] = "application/json";
// The longest name of an answer that a failure text repeats.
constexpr int kMaxAnswerNameChars = 80;

MOrrelInterface* g_client = nullptr;

QByteArray compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QHttpPart formPart(const QByteArray& name, const QByteArray& fileName, const QByteArray& type,
                   const QByteArray& body)
{
    QHttpPart part;
    QByteArray disposition = "form-data; name=\"" + name + '"';
    if (!fileName.isEmpty())
        disposition += "; filename=\"" + fileName + '"';
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setBody(body);
    return part;
}

} // namespace

QString MOrrelInterface::jsonKindText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("missing");
    }
}

void MOrrelUserDetails::wipe()
{
    wipeString(firstName);
    wipeString(lastName);
    wipeString(location);
    wipeString(phone);
    wipeString(other);
}

MOrrelInterface::MOrrelInterface(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MOrrelActionResult>();
    qRegisterMetaType<QList<QByteArray>>("QList<QByteArray>");
    m_refreshTimer.setSingleShot(true);
    installOrrelImageHashing();
}

MOrrelInterface::~MOrrelInterface()
{
    if (g_client == this)
        g_client = nullptr;
    wipeString(m_token);
    wipeString(m_email);
}

// --- building and sending -------------------------------------------------------------

QNetworkRequest MOrrelInterface::makeServiceRequest(MOrrelEndpoint endpoint) const
{
    const EndpointRow& row = kEndpoints[int(endpoint)];
    QNetworkRequest request(serviceHostUrl(configuredServiceApiHost(), QString::fromLatin1(row.path)));
    request.setRawHeader("Tarvel-Client",
                         QStringLiteral("%1 Desktop/%2.%3").arg(networkShell().platformText()).arg(1).arg(0).toLatin1());
    // Sent also when empty: the service answers for itself. Only text of a
    // token's form ever reaches the header, so no token can add a header.
    if (row.bearer)
        request.setRawHeader("Authorization",
                             "Bearer " + (hasTokenForm(m_token) ? m_token.toLatin1() : QByteArray()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    requireModernTls(request);
    return request;
}

QString MOrrelInterface::clientAgentText()
{
    return QStringLiteral("%1 v%2 on %3")
        .arg(serviceShell().productCode(), networkShell().programVersion().print(2).toQString(), osDescriptionText());
}

QJsonObject MOrrelInterface::makeRequestEnvelope()
{
    QJsonObject envelope;
    envelope.insert(QStringLiteral("AppInfo"), serviceShell().appInfo());
    return envelope;
}

namespace {

bool canSend(const QNetworkRequest& request)
{
    const QUrl url = request.url();
    return networkShell().networkManager() && url.isValid() && url.scheme() == QLatin1String("https")
        && !url.host().isEmpty() && QSslSocket::supportsSsl();
}

} // namespace

QNetworkReply* MOrrelInterface::watch(QNetworkReply* reply, ReplySlot slot)
{
    if (!reply)
        return nullptr;
    MReplyLimits limits;
    limits.maxBytes = kMaxReplyBytes;
    limits.stallMs = kStallMs;
    limits.deadlineMs = kDeadlineMs;
    limitReply(reply, limits);
    reply->setProperty(kSessionProperty, m_session);
    connect(reply, &QNetworkReply::finished, this, slot);
    return reply;
}

QNetworkReply* MOrrelInterface::sendGet(MOrrelEndpoint endpoint, ReplySlot slot)
{
    QNetworkRequest request = makeServiceRequest(endpoint);
    if (!canSend(request))
        return nullptr;
    request.setHeader(QNetworkRequest::UserAgentHeader, clientAgentText());
    return watch(networkShell().networkManager()->get(request), slot);
}

QNetworkReply* MOrrelInterface::sendJson(MOrrelEndpoint endpoint, const QByteArray& body, ReplySlot slot)
{
    return sendJsonRequest(makeServiceRequest(endpoint), body, slot);
}

QNetworkReply* MOrrelInterface::sendJsonRequest(QNetworkRequest request, const QByteArray& body, ReplySlot slot)
{
    if (!canSend(request))
        return nullptr;
    request.setHeader(QNetworkRequest::UserAgentHeader, clientAgentText());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kJsonType));
    return watch(networkShell().networkManager()->post(request, body), slot);
}

QNetworkReply* MOrrelInterface::sendMultipart(QNetworkRequest request, QHttpMultiPart* body, ReplySlot slot)
{
    if (!canSend(request)) {
        delete body;
        return nullptr;
    }
    request.setHeader(QNetworkRequest::UserAgentHeader, clientAgentText());
    QNetworkReply* reply = networkShell().networkManager()->post(request, body);
    // The form must outlive the upload; it goes with its reply.
    body->setParent(reply);
    return watch(reply, slot);
}

void MOrrelInterface::failLater(std::function<void()> failure)
{
    QTimer::singleShot(0, this, std::move(failure));
}

MOrrelActionResult MOrrelInterface::notSentResult()
{
    MOrrelActionResult result;
    if (serviceHostUrl(configuredServiceApiHost(), QStringLiteral("/")).isEmpty())
        result.setError(QStringLiteral("No service host is set"));
    else
        result.setError(QStringLiteral("No secure network connection"));
    return result;
}

QString MOrrelInterface::serviceErrorIn(const QJsonDocument& json)
{
    if (!json.isObject())
        return QString();
    const QJsonObject body = json.object();
    for (auto member = body.begin(); member != body.end(); ++member) {
        const QString& name = member.key();
        if (name.compare(QLatin1String("error"), Qt::CaseInsensitive) != 0
            && name.compare(QLatin1String("errors"), Qt::CaseInsensitive) != 0)
            continue;
        // Some services send an empty error beside a good answer.
        const QJsonValue value = member.value();
        if (value.isNull() || value.isUndefined() || (value.isBool() && !value.toBool())
            || (value.isString() && value.toString().isEmpty()) || (value.isArray() && value.toArray().isEmpty())
            || (value.isObject() && value.toObject().isEmpty()))
            continue;
        // The service's own words where it gives them.
        QJsonValue words = value;
        if (words.isArray())
            words = words.toArray().first();
        if (words.isObject())
            words = words.toObject().value(QStringLiteral("message"));
        return name + QStringLiteral(": ") + (words.isString() ? words.toString() : jsonKindText(value));
    }
    return QString();
}

bool MOrrelInterface::readFinishedReply(MOrrelEndpoint endpoint, MOrrelActionResult& result, QJsonDocument& json,
                                        qint64* bodyBytes)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return false;
    result = parseServiceReply(reply, json, bodyBytes);
    // A status of success does not make the service's report of a failure
    // an answer, whatever else the body holds.
    const QString refused = result.failed ? QString() : serviceErrorIn(json);
    if (!refused.isEmpty()) {
        result.setError(unexpectedAnswerText(refused));
        json = QJsonDocument();
    }
    // Deferred: the handler still emits its signal first.
    reply->deleteLater();
    // The service no longer takes the token: the sign-in is over. A reply
    // sent under an earlier sign-in says nothing about this one.
    const bool current = reply->property(kSessionProperty).toULongLong() == m_session;
    if (result.httpStatus == 401 && kEndpoints[int(endpoint)].bearer && current && !m_token.isEmpty())
        signOut();
    return true;
}

bool MOrrelInterface::requireJson(MOrrelActionResult& result)
{
    if (result.failed)
        return false;
    if (result.contentType == QLatin1String(kJsonType))
        return true;
    result.setError(unexpectedAnswerText(result.contentType.isEmpty() ? QStringLiteral("no content type")
                                                                      : result.contentType));
    return false;
}

void MOrrelInterface::requireAcceptance(MOrrelActionResult& result, const QJsonDocument& json, qint64 bodyBytes)
{
    // A failed call's body was not read; an empty one says nothing but the
    // status, whatever type it claims.
    if (bodyBytes < 0)
        return;
    if (bodyBytes == 0) {
        result.failed = false;
        result.message.clear();
        return;
    }
    // A JSON body that did not parse has failed with the parser's text, and
    // one that reports a failure with what it reported.
    if (result.failed)
        return;
    // A page of any kind (a maintenance notice served as text or XHTML, or
    // with no type at all) is no acceptance of the pictures or the post;
    // nor is JSON that is not the service's object.
    if (requireJson(result) && !json.isObject())
        result.setError(unexpectedAnswerText(QStringLiteral("a list, not an object")));
}

QString MOrrelInterface::unexpectedAnswerText(const QString& what)
{
    // What came may be the server's own header text: it names the answer in
    // a line of the dialog, never fills a page.
    const QString named = what.size() > kMaxAnswerNameChars ? what.left(kMaxAnswerNameChars) + QChar(0x2026) : what;
    return QStringLiteral("Unexpected answer from the service (%1)").arg(named);
}

// --- reading replies ------------------------------------------------------------------

MOrrelActionResult MOrrelInterface::parseServiceReply(QNetworkReply* reply, QJsonDocument& json, qint64* bodyBytes)
{
    MOrrelActionResult result;
    json = QJsonDocument();
    if (bodyBytes)
        *bodyBytes = -1;
    if (!reply) {
        result.setError(networkErrorText(QNetworkReply::UnknownNetworkError));
        return result;
    }
    // The network library turns an error status (401, 500) into an error of
    // its own whose text names no status; such a reply is read by its status.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool errorStatus = status.isValid() && status.toInt() != 200 && status.toInt() != 201;
    // A reply that its limit stopped reports why ("Timeout", "Reply too large").
    if (replyError(reply) != QNetworkReply::NoError && !errorStatus) {
        result.setError(replyFailureText(reply));
        return result;
    }
    result.httpStatus = status.toInt();
    if (result.httpStatus != 200 && result.httpStatus != 201)
        result.setError(QStringLiteral("HTTP Code %1").arg(result.httpStatus));
    QString type = QString::fromLatin1(reply->rawHeader("Content-Type")).toLower();
    const int parameters = type.indexOf(QLatin1Char(';'));
    if (parameters >= 0)
        type.truncate(parameters);
    result.contentType = type.trimmed();
    if (result.failed)
        return result;
    QByteArray body = reply->readAll();
    if (bodyBytes)
        *bodyBytes = body.size();
    if (result.contentType == QLatin1String(kJsonType)) {
        QJsonParseError error;
        json = QJsonDocument::fromJson(body, &error);
        if (json.isNull())
            result.setError(error.errorString());
    }
    // The body may have carried a token.
    wipeByteArray(body);
    return result;
}

// --- pictures and the assignment ------------------------------------------------------

void MOrrelInterface::queryImages(const QList<QByteArray>& hashes)
{
    QJsonArray wanted;
    for (const QByteArray& hash : hashes)
        wanted.append(toBase64Url(hash));
    QJsonObject body = makeRequestEnvelope();
    body.insert(QStringLiteral("ImageHash"), wanted);
    if (!sendJson(MOrrelEndpoint::QueryImages, compactJson(body), &MOrrelInterface::replyFinishedQueryImages))
        failLater([this] { emit doneQueryImages(notSentResult(), QList<QByteArray>()); });
}

void MOrrelInterface::replyFinishedQueryImages()
{
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(MOrrelEndpoint::QueryImages, result, json))
        return;
    // Only a list of names says which pictures to send: anything else would
    // post the assignment without them.
    QList<QByteArray> needed;
    if (requireJson(result)) {
        const QJsonValue member = json.object().value(QStringLiteral("NeededImages"));
        if (!json.isObject() || !member.isArray()) {
            result.setError(unexpectedAnswerText(json.isObject() ? QStringLiteral("NeededImages is %1, not a list")
                                                                       .arg(jsonKindText(member))
                                                                 : QStringLiteral("a list, not an object")));
        } else {
            for (const QJsonValue& hash : member.toArray()) {
                if (!hash.isString()) {
                    result.setError(unexpectedAnswerText(
                        QStringLiteral("an entry of NeededImages is %1, not text").arg(jsonKindText(hash))));
                    needed.clear();
                    break;
                }
                needed << fromBase64Url(hash.toString());
            }
        }
    }
    emit doneQueryImages(result, needed);
}

void MOrrelInterface::uploadImages(const QMap<QByteArray, QByteArray>& gzippedSvgByHash)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(formPart("details", QByteArray(), kJsonType, compactJson(makeRequestEnvelope())));
    for (auto image = gzippedSvgByHash.cbegin(); image != gzippedSvgByHash.cend(); ++image) {
        QHttpPart part = formPart("math-image", toBase64Url(image.key()).toLatin1(), "image/svg+xml", image.value());
        part.setRawHeader("Content-Encoding", "gzip");
        form->append(part);
    }
    if (!sendMultipart(makeServiceRequest(MOrrelEndpoint::UploadImages), form,
                       &MOrrelInterface::replyFinishedUploadImages))
        failLater([this] { emit doneUploadImages(notSentResult()); });
}

void MOrrelInterface::uploadImages(const QMap<QByteArray, MOrrelImage*>& images)
{
    QMap<QByteArray, QByteArray> gzipped;
    for (auto image = images.cbegin(); image != images.cend(); ++image) {
        if (image.value())
            gzipped.insert(image.key(), image.value()->gzipBytes());
    }
    uploadImages(gzipped);
}

void MOrrelInterface::replyFinishedUploadImages()
{
    MOrrelActionResult result;
    QJsonDocument json;
    qint64 bodyBytes = -1;
    if (!readFinishedReply(MOrrelEndpoint::UploadImages, result, json, &bodyBytes))
        return;
    requireAcceptance(result, json, bodyBytes);
    emit doneUploadImages(result);
}

void MOrrelInterface::postAssignment(const QJsonObject& assignment, const QByteArray& assignmentFile)
{
    QJsonObject envelope = makeRequestEnvelope();
    envelope.insert(QStringLiteral("Assignment"), assignment);
    const QByteArray body = compactJson(envelope);
    const QByteArray signature = signRequestBody(body);
    // An unsigned post would be refused by the service: it is never sent.
    if (signature.isEmpty()) {
        failLater([this] {
            MOrrelActionResult result;
            result.setError(QStringLiteral("Request signing is not configured"));
            emit donePostAssignment(result);
        });
        return;
    }
    QNetworkRequest request = makeServiceRequest(MOrrelEndpoint::PostAssignment);
    request.setRawHeader("Tarvel-HMAC", signature.toHex());
    QNetworkReply* reply = nullptr;
    if (assignmentFile.isEmpty()) {
        reply = sendJsonRequest(request, body, &MOrrelInterface::replyFinishedPostAssignment);
    } else {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(formPart("json_assignment", QByteArray(), kJsonType, body));
        form->append(formPart("original_assignment", signRequestBody(assignmentFile).toHex(),
                              "application/octet-stream", assignmentFile));
        reply = sendMultipart(request, form, &MOrrelInterface::replyFinishedPostAssignment);
    }
    if (!reply)
        failLater([this] { emit donePostAssignment(notSentResult()); });
}

void MOrrelInterface::replyFinishedPostAssignment()
{
    MOrrelActionResult result;
    QJsonDocument json;
    qint64 bodyBytes = -1;
    if (!readFinishedReply(MOrrelEndpoint::PostAssignment, result, json, &bodyBytes))
        return;
    requireAcceptance(result, json, bodyBytes);
    emit donePostAssignment(result);
}

// --- the one client -------------------------------------------------------------------

MOrrelInterface& orrelInterface()
{
    if (g_client)
        return *g_client;
    // Reached only before the application object installs its own.
    static MOrrelInterface* standIn = new MOrrelInterface;
    return *standIn;
}

void setOrrelInterface(MOrrelInterface* client)
{
    g_client = client;
}
