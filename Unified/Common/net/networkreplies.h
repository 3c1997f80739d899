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
// server's: the deadline and the head deadline count from the end of the
// upload (each piece sent starts them afresh), while the upload itself must
// keep moving (the stall time) and, after its grace, keep its average rate.
// The network library reads an answer's head without any cap, and tells
// nothing of it until it is whole, so the head deadline is what bounds it.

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
    // Once uploadGraceMs have passed, the body sent so far must average at
    // least this many bytes per second; 0: no rate.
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
// The text of a reply that its deadline or its rate ended.
QString tooSlowText();

// No error, not stopped by its limit, and HTTP status 200.
bool replySucceeded(const QNetworkReply* reply);
// The reply's error, "Timeout" for a stall that its limit ended.
QNetworkReply::NetworkError replyError(const QNetworkReply* reply);
// Why the reply failed: the text of the limit that stopped it; for a 5xx
// status, or a 4xx that the network library has no text for, a text that
// says so with the status; proxyUnreachableText for an unknown error on a
// manager that sends through a proxy; else the text of replyError.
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
