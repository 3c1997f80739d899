#pragma once

// The client of the online assignment service, Tarvel Works: one object on
// the GUI thread through which every request to the service goes. Its
// request layer builds each endpoint's request (https on the API host of
// the settings, the client header and, but for sign-in, the bearer token),
// wraps every JSON body in the program's identity, signs the assignment
// post, and turns each finished reply into an MOrrelActionResult that its
// signal hands on. On top of that layer it keeps the sign-in (the access
// token with its expiry, renewed before it lapses, and the login saved
// between runs) and the teacher's course list.
//
// Requests are fire-and-forget, each with the request layer's limits: 30 s
// without data, or 15 s without the whole head of the answer, ends it as
// "Timeout", 60 s in all as "The server is too slow to answer", a head above
// 64 KiB or 100 lines as "The server sent a malformed answer", and a reply
// above 16 MiB fails as "Reply too large". For a call with a body those
// times count from the end of its upload, which on a slow line may take
// minutes: after its first minute the upload must keep an average of
// 16 KiB/s, and the answer is waited for no sooner than the body's size at
// that rate after the upload began, since the system may still be sending
// what it was handed. A call that cannot be sent (no API host, no network)
// fails at once, through the same signal on the next turn of the event loop.
//
// An answer that cannot be used never passes for success: a call whose
// answer is read needs a JSON body of the expected form, and the upload and
// the post take only what the service sends when it accepts (its JSON
// object, or nothing at all); an answer that carries the service's report
// of a failure ("error" or "errors") counts for none, whatever its status;
// anything else fails as "Unexpected answer from the service (...)", naming
// what came. A 401 to a call that carries the token
// ends the sign-in. A token is taken only when it has the form of one
// (three base64url parts, at most 8 KiB) and lapses in the future; a
// rejected one is never kept, so a renewal that brings nothing usable keeps
// the token it had. The answer to a sign-in or a renewal that a newer
// sign-in or a sign-out has overtaken changes nothing.
//
// Renewal runs at a bounded rate whatever the tokens' lives or the
// computer's clock: a token signed in or loaded with 20 minutes or less
// left is renewed at once, but after a renewal the next waits at least
// renewalFloorSeconds, and a renewal that does not move the expiry forward
// counts as a failed one (tried again in two minutes while time is left).
//
// Nothing here logs, shows or stores in the clear a token, a password or a
// token's payload. The e-mail address of the last sign-in is kept as a plain
// setting while remember e-mail is on; it is not a credential.

#include "morrelactionresult.h"
#include "morrelcourse.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class MOrrelImage;
class QHttpMultiPart;
class QJsonDocument;
class QNetworkReply;

// Texts from the sign-in reply; each is overwritten before it goes.
struct MOrrelUserDetails
{
    QString firstName;
    QString lastName;
    QString location;
    QString phone;
    // No reply fills it.
    QString other;

    MOrrelUserDetails() = default;
    ~MOrrelUserDetails() { wipe(); }
    MOrrelUserDetails(const MOrrelUserDetails&) = delete;
    MOrrelUserDetails& operator=(const MOrrelUserDetails&) = delete;
    void wipe();
};

class MOrrelInterface : public QObject
{
    Q_OBJECT

public:
    // A reply never grows beyond this, and sends something at least this often.
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
    static constexpr int kStallMs = 30000;
    // No call takes longer than this in all.
    static constexpr int kDeadlineMs = 60000;
    // No token is longer.
    static constexpr int kMaxTokenBytes = 8192;
    // The renewal runs this long before the token lapses.
    static constexpr int kRenewBeforeExpirySeconds = 1200;
    // A failed renewal is tried again this much later while enough time is left.
    static constexpr int kRenewRetryMs = 120000;
    static constexpr int kRenewGiveUpSeconds = 130;
    // The timer's interval is 32 bits of milliseconds; 24 days stay below it.
    static constexpr qint64 kMaxRenewDelayMs = qint64(24) * 24 * 3600 * 1000;
    // After a renewal the next one waits at least this long, and at least
    // half the new token's life.
    static constexpr int kMinRenewalGapSeconds = 60;

    explicit MOrrelInterface(QObject* parent = nullptr);
    ~MOrrelInterface() override;

    // --- request layer ---
    QNetworkRequest makeServiceRequest(MOrrelEndpoint endpoint) const;
    // "<product code> v<version> on <operating system>".
    static QString clientAgentText();
    static QJsonObject makeRequestEnvelope();
    // The 32-byte HMAC-SHA256 signature; empty while the signing settings
    // are missing or unusable (signingConfigured).
    static QByteArray signRequestBody(const QByteArray& bytes);
    static bool signingConfigured();
    // bodyBytes, when given, becomes the size of the body read, or -1 when
    // the body was not read (a failed call).
    static MOrrelActionResult parseServiceReply(QNetworkReply* reply, QJsonDocument& json,
                                                qint64* bodyBytes = nullptr);
    static QString toBase64Url(const QByteArray& bytes);
    static QByteArray fromBase64Url(const QString& text);
    // "Unexpected answer from the service (<what came>)".
    static QString unexpectedAnswerText(const QString& what);
    // What kind of JSON value it is ("text", "a list", "missing"...), for
    // such a text.
    static QString jsonKindText(const QJsonValue& value);
    // The service's report of a failure in a body whose status was one of
    // success: a member "error" or "errors" (in any case) that is not empty,
    // named with the service's words ("error: quota exceeded"); empty when
    // the body carries none. No answer that carries one counts.
    static QString serviceErrorIn(const QJsonDocument& json);

    void queryImages(const QList<QByteArray>& hashes);
    // Hash -> gzip-compressed SVG bytes of each picture, in the map's order.
    void uploadImages(const QMap<QByteArray, QByteArray>& gzippedSvgByHash);
    // Hash -> picture (not owned): sends each picture's gzip bytes.
    void uploadImages(const QMap<QByteArray, MOrrelImage*>& images);
    void postAssignment(const QJsonObject& assignment, const QByteArray& assignmentFile);

    // --- sign-in ---
    void initialize();
    // Stops the renewal before the event loop goes, for good.
    void shutdown();
    void loadLogin();
    void saveLogin();
    void applyLoginOptions();
    bool isSignedIn() const;
    bool runSignInDialog();
    void signIn(const QString& email, const QString& password);
    void signOut();
    void signOutNow();
    bool parseWebToken();
    // The token reader of parseWebToken: true with the expiry, one second
    // before the "exp" claim, when the token has that form; otherwise false
    // with the text to log, empty when there is nothing to log.
    static bool readTokenExpiry(const QString& token, QDateTime& expiry, QString& problem);
    // Schedules the renewal of a token just signed in or loaded.
    void armRefreshTimer();
    // The least time from a renewal to the next, for a token with the given
    // seconds left: half of them, and never less than kMinRenewalGapSeconds.
    static qint64 renewalFloorSeconds(qint64 secondsLeft);
    // The clock that expiries are read against; the system's UTC time
    // unless a test installs its own (null puts the system's back).
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const;
    // Sends the renewal that the timer has armed at once, as when its time
    // has come: a test on a clock of its own moves the clock on, then calls
    // it. Nothing happens while no renewal is armed.
    void renewNow();
    // Three parts of the base64url alphabet, at most kMaxTokenBytes: the only
    // text that goes into a request header as a token.
    static bool hasTokenForm(const QString& token);
    static QString scrambleCredential(const QString& text);
    static void wipeStoredValue(const QString& key);

    // The address kept while remember e-mail is on.
    const QString& email() const { return m_email; }
    // Invalid without a usable token.
    const QDateTime& expiry() const { return m_expiry; }
    const QTimer& refreshTimer() const { return m_refreshTimer; }
    const MOrrelUserDetails& userDetails() const { return m_userDetails; }
    // Why the last sign-in failed, in one line for the user; empty after a
    // success.
    const QString& signInFailureText() const { return m_signInFailure; }
    static QString noServiceText();

    // --- courses ---
    void updateCourseList();
    void addCourse(const QString& title, const QDate& start, const QString& cloneFrom, int numSemesters);
    const MOrrelCourseList& courseList() const { return m_courses; }
    // Why the last course call failed; empty after a success.
    const QString& courseFailureText() const { return m_courseFailure; }

signals:
    void doneQueryImages(MOrrelActionResult result, QList<QByteArray> needed);
    void doneUploadImages(MOrrelActionResult result);
    void donePostAssignment(MOrrelActionResult result);
    void doneSignIn(bool success);
    void signedIn();
    void signedOut();
    void doneUpdateCourseList(bool success);
    void doneAddCourse(bool success);

private slots:
    void replyFinishedQueryImages();
    void replyFinishedUploadImages();
    void replyFinishedPostAssignment();
    void replyFinishedSignIn();
    void replyFinishedRefreshToken();
    void jwtRefreshTriggered();
    void replyFinishedUpdateCourseList();
    void replyFinishedAddCourse();

private:
    using ReplySlot = void (MOrrelInterface::*)();
    // Marks each reply with the sign-in it was sent under.
    static constexpr char kSessionProperty[] = "orrelSession";

    // Each sends its request with the User-Agent and, for a body, its
    // type, under the request layer's limits; the reply goes to the slot.
    // Null when nothing could be sent.
    QNetworkReply* sendGet(MOrrelEndpoint endpoint, ReplySlot slot);
    QNetworkReply* sendJson(MOrrelEndpoint endpoint, const QByteArray& body, ReplySlot slot);
    QNetworkReply* sendJsonRequest(QNetworkRequest request, const QByteArray& body, ReplySlot slot);
    // Takes the form over in every outcome.
    QNetworkReply* sendMultipart(QNetworkRequest request, QHttpMultiPart* body, ReplySlot slot);
    QNetworkReply* watch(QNetworkReply* reply, ReplySlot slot);
    // Runs the failure of a call that could not be sent on the next turn of
    // the event loop, as its failed reply would have.
    void failLater(std::function<void()> failure);
    static MOrrelActionResult notSentResult();
    // Reads the reply that sent the finished() signal and releases it; false
    // when the sender is no reply. A 401 to a call of the current sign-in
    // that carried the token signs out.
    bool readFinishedReply(MOrrelEndpoint endpoint, MOrrelActionResult& result, QJsonDocument& json,
                           qint64* bodyBytes = nullptr);
    // Fails a successful result that is not JSON; true when it still holds.
    static bool requireJson(MOrrelActionResult& result);
    // For the upload and the post, whose answers are not read: only the
    // service's JSON object or an empty body is its acceptance.
    static void requireAcceptance(MOrrelActionResult& result, const QJsonDocument& json, qint64 bodyBytes);

    // Whether the reply that sent finished() went out under the current
    // sign-in (an earlier one has been signed out since).
    bool sentUnderThisSignIn() const;
    // Releases that reply when it was sent under an earlier sign-in; true
    // when it was, and the handler then stops.
    bool releasedStaleReply();
    // Fails a course answer that belongs to an earlier sign-in.
    void refuseEarlierSignIn(bool earlier, MOrrelActionResult& result) const;
    void renewalFailed();
    // Schedules the renewal after a renewal: never sooner than the floor.
    void armRenewalAfterRenewal();
    qint64 secondsLeft() const;
    // Takes the candidate as the token when it has a token's form and lapses
    // in the future, and, when laterThan is valid, after it; otherwise leaves
    // the token and expiry as they were. The candidate is wiped either way.
    bool acceptToken(QString& candidate, const QDateTime& laterThan = QDateTime());
    void takeToken(const QString& token);
    void storeToken();
    void logTokenProblem(const QString& message) const;

    QString m_token;
    QString m_email;
    QDateTime m_expiry;
    QTimer m_refreshTimer;
    MOrrelCourseList m_courses;
    MOrrelUserDetails m_userDetails;
    QString m_signInFailure;
    QString m_courseFailure;
    std::function<QDateTime()> m_clock;
    // Counts the sign-outs, so that a renewal still under way when its
    // sign-in ended changes nothing.
    quint64 m_session = 0;
    bool m_initialized = false;
};

// Names every question picture by the request signature of its gzip bytes,
// as the service expects; the client's constructor and the export run it.
void installOrrelImageHashing();

// The program's one client, installed by the application object; a client
// of its own (never sending anything without an API host) until then.
MOrrelInterface& orrelInterface();
// Installs the client (not owned); null puts the stand-in back.
void setOrrelInterface(MOrrelInterface* client);
