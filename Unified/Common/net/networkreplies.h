#pragma once

// Judging and reading finished replies, and the texts that describe them.
//
// Every reply to the maker's hosts and to the online service is watched by
// limits (limitReply): a reply that sends nothing for its stall time, or
// whose head is not whole by its head deadline, ends as "Timeout"; one that
// is not done by its deadline, or whose body goes out or comes in slower on
// average than its minimum rate, ends as "The server is too slow to
// answer"; and one whose announced or received size passes its cap is
// aborted as "Reply too large". A reply stopped that way never counts as a
// success, whatever its status said.
//
// The time a request spends sending its body is the line's, not the
// server's. While the body goes out only its least average rate counts,
// looked at several times a second once its grace has passed: one that
// falls below it ends as "Timeout" when nothing has moved for the stall
// time and as too slow otherwise. What counts as sent has only been handed
// to the system, whose send queue can hold megabytes that a slow line
// carries for minutes after; so the stall time, the deadline and the head
// deadline start again only when the whole body has been handed over, and
// no earlier than the upload's start plus the body's size at the least
// rate.
//
// The answer's head is read by the program's own reader (mhttpreply.h),
// which refuses one above 64 KiB or 100 lines as "The server sent a
// malformed answer"; the head deadline bounds only how long it may take.

#include <QNetworkReply>
#include <QString>
#include <QStringList>

class QNetworkReply;

struct MReplyLimits
{
    static constexpr int kDefaultHeadMs = 15000;
    static constexpr qint64 kDefaultMinUploadBytesPerSecond = 16 * 1024;
    static constexpr int kDefaultUploadGraceMs = 60000;

    // 0: no cap.
    qint64 maxBytes = 0;
    int stallMs = 30000;
    // The whole exchange, from the request on (from the end of its upload
    // for one with a body); 0: no deadline.
    int deadlineMs = 0;
    // Once rateGraceMs have passed, the body received so far must average at
    // least this many bytes per second; 0: no rate.
    qint64 minBytesPerSecond = 0;
    int rateGraceMs = 0;
    // The answer's head must be whole this long after the request (after
    // its upload for one with a body); 0: no head deadline.
    int headMs = kDefaultHeadMs;
    // Once uploadGraceMs have passed since the upload began, the body sent
    // so far must average at least this many bytes per second, and the
    // answer's clocks wait for the body's size at this rate; 0: no rate.
    qint64 minUploadBytesPerSecond = kDefaultMinUploadBytesPerSecond;
    int uploadGraceMs = kDefaultUploadGraceMs;
};

// Puts the limits on the reply. The watch lives on the reply and goes with it.
void limitReply(QNetworkReply* reply, const MReplyLimits& limits);
// A test's stall time for every reply limited from now on; 0 puts back the
// callers' own times.
void setStallTimeoutOverride(int ms);
// A test's deadline and rate graces (receiving and sending) for every reply
// limited from now on that has them; 0 puts back the callers' own.
void setDeadlineOverride(int ms);
// A test's head deadline for every reply limited from now on that has one;
// 0 puts back the callers' own.
void setHeadDeadlineOverride(int ms);
// A test's least upload rate for every reply limited from now on that has
// one, so that a slow line can be run faster with the same arithmetic; 0
// puts back the callers' own.
void setUploadFloorOverride(qint64 bytesPerSecond);
// Notes on the reply why it failed, for replyError and replyFailureText;
// the first note stays.
void noteReplyFailure(QNetworkReply* reply, QNetworkReply::NetworkError code, const QString& text);
// The text of a reply that its deadline or its rate ended.
QString tooSlowText();
// The text of an answer that is no HTTP, or whose head passes its bound.
QString malformedAnswerText();

// No error, not stopped by its limit, and HTTP status 200.
bool replySucceeded(const QNetworkReply* reply);
// The reply's error, "Timeout" for a stall that its limit ended.
QNetworkReply::NetworkError replyError(const QNetworkReply* reply);
// Why the reply failed: the text of the limit that stopped it; for a 5xx
// status, or a 4xx that the network library has no text for, a text that
// says so with the status; proxyUnreachableText for a proxy that could not
// be reached (or an unknown error on a manager that sends through a
// proxy); else the text of replyError.
QString replyFailureText(const QNetworkReply* reply);
// "The proxy could not be reached".
QString proxyUnreachableText();

// The rest of a finished reply's body as lines of at most 2047 bytes, line
// ends removed; empty while the reply runs. A read error ends the list and
// a zero byte cuts its line short; damaged, when given, then becomes true.
QStringList readReplyLines(QNetworkReply* reply, bool* damaged = nullptr);
QString formatByteSize(qint64 bytes);
QString networkErrorText(QNetworkReply::NetworkError code);
// The operating system's product name, " (", the kernel version and ")".
QString osDescriptionText();
