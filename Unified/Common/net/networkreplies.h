#pragma once

// Judging and reading finished replies, and the texts that describe them.
//
// Every reply to the maker's hosts and to the online service is watched by
// limits (limitReply): a reply that sends nothing for its stall time ends as
// "Timeout"; one that is not done by its deadline, or whose body comes in
// slower on average than its minimum rate, ends as "The server is too slow
// to answer"; and one whose announced or received size passes its cap is
// aborted as "Reply too large". A reply stopped that way never counts as a
// success, whatever its status said.

#include <QNetworkReply>
#include <QString>
#include <QStringList>

class QNetworkReply;

struct MReplyLimits
{
    // 0: no cap.
    qint64 maxBytes = 0;
    int stallMs = 30000;
    // The whole exchange, from the request on; 0: no deadline.
    int deadlineMs = 0;
    // Once rateGraceMs have passed, the body received so far must average at
    // least this many bytes per second; 0: no rate.
    qint64 minBytesPerSecond = 0;
    int rateGraceMs = 0;
};

// Puts the limits on the reply. The watch lives on the reply and goes with it.
void limitReply(QNetworkReply* reply, const MReplyLimits& limits);
// A test's stall time for every reply limited from now on; 0 puts back the
// callers' own times.
void setStallTimeoutOverride(int ms);
// A test's deadline and rate grace for every reply limited from now on
// that has them; 0 puts back the callers' own.
void setDeadlineOverride(int ms);
// The text of a reply that its deadline or its rate ended.
QString tooSlowText();

// No error, not stopped by its limit, and HTTP status 200.
bool replySucceeded(const QNetworkReply* reply);
// The reply's error, "Timeout" for a stall that its limit ended.
QNetworkReply::NetworkError replyError(const QNetworkReply* reply);
// Why the reply failed: the text of the limit that stopped it; for a 5xx
// status, or a 4xx that the network library has no text for, a text that
// says so with the status; else the text of replyError.
QString replyFailureText(const QNetworkReply* reply);

// The rest of a finished reply's body as lines of at most 2047 bytes, line
// ends removed; empty while the reply runs. A read error ends the list and
// a zero byte cuts its line short; damaged, when given, then becomes true.
QStringList readReplyLines(QNetworkReply* reply, bool* damaged = nullptr);
QString formatByteSize(qint64 bytes);
QString networkErrorText(QNetworkReply::NetworkError code);
// The operating system's product name, " (", the kernel version and ")".
QString osDescriptionText();
