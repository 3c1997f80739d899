// The sign-in state of the service client: the sign-in request and its
// reply, the token's expiry read from its payload, the renewal timer, signing
// out, and the login kept between runs in the settings group "Orrel". The
// token is a bearer credential: it is kept there only in the form protected
// for the user (util/protectedsecret.h), marked by a prefix, and a clear
// value that an older release wrote is read once and replaced at once. A
// token that a reply brings is read into a candidate first and taken only
// once it has proved usable, so a bad answer never costs a good sign-in.
#include "morrelinterface.h"

#include "morrelsignindlg.h"
#include "mserviceshell.h"

#include "foundation/mlogfile.h"
#include "net/mnetworkshell.h"
#include "net/networkreplies.h"
#include "util/credentials.h"
#include "util/protectedsecret.h"

#include <QDialog>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

const char kTokenKey[] = "token";
const char kEmailKey[] = "email";
// Marks the protected form of the saved token; a token itself never holds ":".
const char kProtectedPrefix[] = "protected:";
// Written over a stored credential before the key is removed.
const char kStoredValueFiller[] = "abcdefghijklmnopqrstuvwxyz-10-9-8-7-6-5-4-3-2-1-0-alpha-beta-gamma-kappa-"
                                  "epsilon-zeta-eta-phi-theta-pi-sigma-DC-Maryland-Florida-Massachusetts";
// The password member is overwritten with dash runs up to this length.
constexpr int kPasswordOverwrites = 19;

QString orrelKey(const char* key)
{
    return QStringLiteral("Orrel/") + QLatin1String(key);
}

// The token parts, wiped when they go.
struct WipedParts
{
    QStringList parts;
    ~WipedParts()
    {
        for (QString& part : parts)
            wipeString(part);
    }
};

// A JSON number that is a whole 32-bit value; -1 for anything else.
int wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return -1;
    return int(number);
}

// A reply value as the message about it quotes it.
QString jsonValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    default: return QString();
    }
}

// The line under the sign-in dialog's fields for a call that failed.
QString signInFailureFor(const MOrrelActionResult& result)
{
    const int status = result.httpStatus;
    if (status == 401 || status == 403)
        return MOrrelInterface::tr("The e-mail address or the password is not right.");
    if (status >= 500)
        return MOrrelInterface::tr("The service reported an error (HTTP Code %1)").arg(status);
    if (status != 0 && status != 200 && status != 201)
        return MOrrelInterface::tr("The service refused the sign-in (HTTP Code %1)").arg(status);
    // A server that answers too slowly was reached: its own text says it.
    if (status == 0 && result.message != tooSlowText())
        return MOrrelInterface::tr("The service cannot be reached: %1").arg(result.message);
    return result.message;
}

} // namespace

void MOrrelInterface::initialize()
{
    if (!m_initialized) {
        m_initialized = true;
        connect(&m_refreshTimer, &QTimer::timeout, this, &MOrrelInterface::jwtRefreshTriggered);
    }
    loadLogin();
}

void MOrrelInterface::shutdown()
{
    m_refreshTimer.stop();
    disconnect(&m_refreshTimer, nullptr, this, nullptr);
}

// --- the saved login ------------------------------------------------------------------

void MOrrelInterface::loadLogin()
{
    QString stored;
    {
        const QSettings settings;
        stored = settings.value(orrelKey(kTokenKey)).toString();
        wipeString(m_email);
        m_email = settings.value(orrelKey(kEmailKey)).toString();
    }
    const bool clear = !stored.isEmpty() && !stored.startsWith(QLatin1String(kProtectedPrefix));
    if (clear) {
        takeToken(stored);
    } else {
        QByteArray sealed = QByteArray::fromBase64(stored.mid(int(qstrlen(kProtectedPrefix))).toLatin1());
        takeToken(unprotectSecret(sealed));
        wipeByteArray(sealed);
    }
    wipeString(stored);
    if (!parseWebToken()) {
        signOutNow();
        return;
    }
    // A clear token of an older release does not stay in the settings.
    if (clear) {
        if (serviceShell().autoSignOut())
            wipeStoredValue(QLatin1String(kTokenKey));
        else
            storeToken();
    }
    armRefreshTimer();
}

void MOrrelInterface::storeToken()
{
    QByteArray sealed = protectSecret(m_token);
    // Where the token cannot be protected it is not kept at all.
    if (sealed.isEmpty()) {
        wipeStoredValue(QLatin1String(kTokenKey));
        return;
    }
    QSettings().setValue(orrelKey(kTokenKey), QLatin1String(kProtectedPrefix) + QString::fromLatin1(sealed.toBase64()));
    wipeByteArray(sealed);
}

void MOrrelInterface::saveLogin()
{
    if (!serviceShell().autoSignOut() && !m_token.isEmpty())
        storeToken();
    if (serviceShell().rememberEmail())
        QSettings().setValue(orrelKey(kEmailKey), m_email);
}

void MOrrelInterface::applyLoginOptions()
{
    if (!serviceShell().rememberEmail()) {
        wipeString(m_email);
        wipeStoredValue(QLatin1String(kEmailKey));
    }
    if (serviceShell().autoSignOut())
        wipeStoredValue(QLatin1String(kTokenKey));
}

void MOrrelInterface::wipeStoredValue(const QString& key)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Orrel"));
    // Nothing stored, nothing to overwrite: every start without a saved
    // login signs out, and three synced writes of the settings file would
    // cost it tens of milliseconds.
    if (!settings.contains(key))
        return;
    settings.setValue(key, QLatin1String(kStoredValueFiller));
    settings.sync();
    settings.setValue(key, QString());
    settings.sync();
    settings.remove(key);
    settings.sync();
}

// --- signing in and out ---------------------------------------------------------------

bool MOrrelInterface::isSignedIn() const
{
    // Also after a renewal has given up: the sign-in lasts until the expiry.
    return m_expiry.isValid() && m_expiry > now();
}

bool MOrrelInterface::runSignInDialog()
{
    MOrrelSignInDlg dialog(*this, networkShell().dialogParent());
    if (serviceShell().rememberEmail())
        dialog.setEmail(m_email);
    return networkShell().runDialog(dialog) == QDialog::Accepted;
}

QString MOrrelInterface::scrambleCredential(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    QByteArray scrambled = scrambleBlock(utf8, credentialScramblerKey());
    wipeByteArray(utf8);
    const QString hex = QString::fromLatin1(scrambled.toHex());
    wipeByteArray(scrambled);
    return hex;
}

QString MOrrelInterface::noServiceText()
{
    return tr("No online service is set up on this computer.");
}

void MOrrelInterface::signIn(const QString& email, const QString& password)
{
    // The courses go too: the new sign-in may be another teacher's.
    signOut();
    m_signInFailure.clear();
    if (serviceShell().rememberEmail()) {
        wipeString(m_email);
        m_email = email;
        // Written again when the program closes.
        wipeStoredValue(QLatin1String(kEmailKey));
    }
    QJsonObject body = makeRequestEnvelope();
    QString scrambledEmail = scrambleCredential(email);
    QString scrambledPassword = scrambleCredential(password);
    body.insert(QStringLiteral("email"), scrambledEmail);
    body.insert(QStringLiteral("password"), scrambledPassword);
    body.insert(QStringLiteral("userType"), QStringLiteral("faculty"));
    QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = sendJson(MOrrelEndpoint::SignIn, bytes, &MOrrelInterface::replyFinishedSignIn);
    wipeString(scrambledPassword);
    wipeString(scrambledEmail);
    wipeByteArray(bytes);
    for (int length = 1; length <= kPasswordOverwrites; ++length)
        body.insert(QStringLiteral("password"), QString(length, QLatin1Char('-')));
    if (!reply)
        failLater([this] {
            const MOrrelActionResult result = notSentResult();
            m_signInFailure = serviceHostUrl(configuredServiceApiHost(), QStringLiteral("/")).isEmpty()
                ? noServiceText()
                : result.message + QLatin1Char('.');
            emit doneSignIn(false);
        });
}

void MOrrelInterface::replyFinishedSignIn()
{
    // Cancel leaves a sign-in under way; once the user has signed in again or
    // out since, its answer must neither take a token nor speak for the newer
    // sign-in.
    if (releasedStaleReply())
        return;
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(MOrrelEndpoint::SignIn, result, json))
        return;
    bool success = false;
    if (requireJson(result)) {
        const QJsonObject body = json.object();
        QString candidate = body.value(QStringLiteral("Token")).toString();
        if (acceptToken(candidate)) {
            armRefreshTimer();
            m_userDetails.wipe();
            m_userDetails.firstName = body.value(QStringLiteral("FirstName")).toString();
            m_userDetails.lastName = body.value(QStringLiteral("LastName")).toString();
            m_userDetails.location = body.value(QStringLiteral("Location")).toString();
            m_userDetails.phone = body.value(QStringLiteral("Phone")).toString();
            success = isSignedIn();
        }
        if (!success)
            result.setError(tr("The service's answer held no usable sign-in."));
    }
    if (success)
        m_signInFailure.clear();
    else
        m_signInFailure = signInFailureFor(result);
    emit doneSignIn(success);
}

void MOrrelInterface::signOut()
{
    // The list goes first, so that whoever hears signedOut() finds no
    // course record that is about to be deleted.
    m_courses.clear();
    signOutNow();
}

void MOrrelInterface::signOutNow()
{
    wipeString(m_token);
    m_expiry = QDateTime();
    m_userDetails.wipe();
    m_refreshTimer.stop();
    ++m_session;
    wipeStoredValue(QLatin1String(kTokenKey));
    emit signedOut();
}

// --- the token ------------------------------------------------------------------------

void MOrrelInterface::takeToken(const QString& token)
{
    wipeString(m_token);
    m_token = token;
}

void MOrrelInterface::logTokenProblem(const QString& message) const
{
    if (MLogFile* log = networkShell().log())
        log->addFormatted(kLogWarning, "%s -- %s", "MOrrelInterface::parseWebToken", message.toUtf8().constData());
}

bool MOrrelInterface::hasTokenForm(const QString& token)
{
    // Anchored at the very end: "$" alone would let a final line feed through.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+")));
    return !token.isEmpty() && token.size() <= kMaxTokenBytes && form.match(token).hasMatch();
}

bool MOrrelInterface::readTokenExpiry(const QString& token, QDateTime& expiry, QString& problem)
{
    expiry = QDateTime();
    problem.clear();
    if (token.isEmpty())
        return false;
    if (token.size() > kMaxTokenBytes) {
        problem = QStringLiteral("Token has unexpected format, %1 characters").arg(token.size());
        return false;
    }
    WipedParts parts{ token.split(QLatin1Char('.'), Qt::KeepEmptyParts) };
    if (parts.parts.size() != 3) {
        problem = QStringLiteral("Token has unexpected format, %1 part(s)").arg(parts.parts.size());
        return false;
    }
    // A token goes into a request header: a line break or any other
    // character outside the alphabet would start a header of its own.
    if (!hasTokenForm(token)) {
        problem = QStringLiteral("Token has unexpected format, characters outside base64url");
        return false;
    }
    // The payload is never logged, only its length.
    QByteArray payload = fromBase64Url(parts.parts.at(1));
    const int payloadBytes = payload.size();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    wipeByteArray(payload);
    if (!document.isObject()) {
        problem = QStringLiteral("Failed to decode part[1] of token: (%1 bytes) / %2")
                      .arg(payloadBytes)
                      .arg(error.errorString());
        return false;
    }
    const QJsonObject claims = document.object();
    if (!claims.contains(QStringLiteral("exp"))) {
        problem = QStringLiteral("Failed to find exp in part[1] of token: (%1 bytes)").arg(payloadBytes);
        return false;
    }
    const QJsonValue exp = claims.value(QStringLiteral("exp"));
    const int seconds = wholeNumber(exp);
    if (seconds < 0) {
        problem = QStringLiteral("Didn't understand exp value '") + jsonValueText(exp) + QLatin1Char('\'');
        return false;
    }
    expiry = QDateTime::fromMSecsSinceEpoch(qint64(seconds) * 1000 - 1000, Qt::UTC);
    return true;
}

bool MOrrelInterface::acceptToken(QString& candidate, const QDateTime& laterThan)
{
    QDateTime expiry;
    QString problem;
    const bool readable = readTokenExpiry(candidate, expiry, problem);
    if (!readable && !problem.isEmpty())
        logTokenProblem(problem);
    if (!readable || expiry < now() || (laterThan.isValid() && expiry <= laterThan)) {
        wipeString(candidate);
        return false;
    }
    takeToken(candidate);
    wipeString(candidate);
    m_expiry = expiry;
    emit signedIn();
    return true;
}

bool MOrrelInterface::parseWebToken()
{
    QString problem;
    if (!readTokenExpiry(m_token, m_expiry, problem)) {
        if (!problem.isEmpty())
            logTokenProblem(problem);
        return false;
    }
    // A past expiry stays set: the token is refused without a log line.
    if (m_expiry < now())
        return false;
    emit signedIn();
    return true;
}

// --- renewal --------------------------------------------------------------------------

void MOrrelInterface::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QDateTime MOrrelInterface::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

void MOrrelInterface::renewNow()
{
    if (!m_refreshTimer.isActive())
        return;
    m_refreshTimer.stop();
    jwtRefreshTriggered();
}

qint64 MOrrelInterface::secondsLeft() const
{
    return m_expiry.isValid() ? now().secsTo(m_expiry) : 0;
}

qint64 MOrrelInterface::renewalFloorSeconds(qint64 secondsLeft)
{
    return qMax(secondsLeft / 2, qint64(kMinRenewalGapSeconds));
}

void MOrrelInterface::armRefreshTimer()
{
    const qint64 seconds = secondsLeft();
    if (seconds <= 0) {
        signOutNow();
        return;
    }
    if (seconds <= kRenewBeforeExpirySeconds) {
        m_refreshTimer.start(0);
        return;
    }
    m_refreshTimer.start(int(qMin((seconds - kRenewBeforeExpirySeconds) * 1000, kMaxRenewDelayMs)));
}

void MOrrelInterface::armRenewalAfterRenewal()
{
    // A service whose tokens live 20 minutes or less, or a clock that runs
    // ahead, would otherwise have every renewal followed by the next at
    // once. When even the floor lies beyond the expiry, the renewal still
    // goes then: the service, not this computer's clock, says whether the
    // token is still good.
    const qint64 seconds = secondsLeft();
    if (seconds <= 0) {
        signOutNow();
        return;
    }
    const qint64 wait = qMax(seconds - kRenewBeforeExpirySeconds, renewalFloorSeconds(seconds));
    m_refreshTimer.start(int(qMin(wait * 1000, kMaxRenewDelayMs)));
}

void MOrrelInterface::jwtRefreshTriggered()
{
    // The reply carries its sign-in (watch marks it).
    QNetworkReply* reply = sendGet(MOrrelEndpoint::RefreshToken, &MOrrelInterface::replyFinishedRefreshToken);
    const quint64 session = m_session;
    if (!reply)
        failLater([this, session] {
            if (session == m_session)
                renewalFailed();
        });
}

void MOrrelInterface::replyFinishedRefreshToken()
{
    // A renewal of a sign-in that has ended since is no business of this one.
    if (releasedStaleReply())
        return;
    const quint64 session = m_session;
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(MOrrelEndpoint::RefreshToken, result, json))
        return;
    // A 401 has signed out: there is nothing left to renew.
    if (session != m_session)
        return;
    // The old token and its expiry stay until a new one has proved usable,
    // so a failed renewal retries on the time the old one has left.
    // A token that lapses no later than the one held renews nothing: taken
    // as success, it would be renewed again at once, and for ever.
    bool renewed = false;
    if (requireJson(result) && json.isObject() && json.object().value(QStringLiteral("token")).isString()) {
        QString candidate = json.object().value(QStringLiteral("token")).toString();
        if (acceptToken(candidate, m_expiry)) {
            armRenewalAfterRenewal();
            renewed = true;
        }
    }
    if (!renewed)
        renewalFailed();
}

bool MOrrelInterface::sentUnderThisSignIn() const
{
    const QObject* reply = sender();
    return !reply || reply->property(kSessionProperty).toULongLong() == m_session;
}

bool MOrrelInterface::releasedStaleReply()
{
    if (sentUnderThisSignIn())
        return false;
    sender()->deleteLater();
    return true;
}

void MOrrelInterface::renewalFailed()
{
    if (secondsLeft() < kRenewGiveUpSeconds) {
        // Intended: the token stays until the next sign-in, sign-out or
        // start, and isSignedIn holds until it lapses.
        emit signedOut();
        return;
    }
    m_refreshTimer.start(kRenewRetryMs);
}
