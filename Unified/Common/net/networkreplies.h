#pragma once

// Judging and reading finished replies, and the texts that describe them.
//
// Every reply to the maker's hosts is watched by a limit (limitReply): a
// reply that sends nothing for its stall time ends as "Timeout", and one
// whose announced or received size passes its cap is aborted as "Reply too
// large". A reply stopped that way never counts as a success, whatever its
// status said.

#include <QNetworkReply>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Ends the reply when it stalls for stallMs or grows past maxBytes. The
// watch lives on the reply and goes with it.
void limitReply(QNetworkReply* reply, qint64 maxBytes, int stallMs);
// A test's stall time for every reply limited from now on; 0 puts back the
// callers' own times.
void setStallTimeoutOverride(int ms);

// No error, not stopped by its limit, and HTTP status 200.
bool replySucceeded(const QNetworkReply* reply);
// The reply's error, "Timeout" for a stall that its limit ended.
QNetworkReply::NetworkError replyError(const QNetworkReply* reply);
// Why the reply failed: "Reply too large", or the text of replyError.
QString replyFailureText(const QNetworkReply* reply);

// The rest of a finished reply's body as lines of at most 2047 bytes, line
// ends removed; empty while the reply runs. A read error ends the list.
QStringList readReplyLines(QNetworkReply* reply);
QString formatByteSize(qint64 bytes);
QString networkErrorText(QNetworkReply::NetworkError code);
// The operating system's product name, " (", the kernel version and ")".
QString osDescriptionText();
