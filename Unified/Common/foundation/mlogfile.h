#pragma once

// The program log: one plain-text file, opened and closed for every line,
// never longer than 10000 lines, and fed with the toolkit's own messages
// through an installed handler.
//
// Trimming is amortised: the log counts the file's lines once (on its first
// line, or when another writer changed the file) and then keeps the count
// itself; a line that takes the file past its limit trims it to three
// quarters of the limit, the removal notice first, so the next trim is a
// quarter of the limit away and a full log costs each line a bounded number
// of bytes, not a rewrite of the whole file. The trimmed file replaces the
// old one in one rename: a trim that is cut short leaves the old file whole.
//
// A line that each item of a long job writes (every page of a print job)
// goes through addTallied: the first is written, its repeats are counted,
// and the count follows as one line, so a job leaves a line and its count,
// not a line an item.

#include "cstring.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <mutex>

class QFileDevice;

enum MLogLevel { kLogDebug = 0, kLogInfo = 1, kLogWarning = 2, kLogError = 3 };

class MLogFile
{
public:
    static constexpr int kDefaultLineLimit = 10000;
    static constexpr int kMaxDepth = 2;
    // A trim leaves this share of the limit, its notice included.
    static constexpr int kTrimToNumerator = 3;
    static constexpr int kTrimToDenominator = 4;
    // "...Beginning has been removed..." and its rule.
    static constexpr int kTrimNoticeLines = 2;
    // A tallied line that comes again within this time of its last is
    // counted, not written; one that comes later starts a new count.
    static constexpr int kDefaultTallyGapMs = 2000;

    MLogFile(const CString& fileName, int minimumLevel, bool timeStamps);
    ~MLogFile();
    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    const CString& fileName() const { return m_fileName; }
    // A name other than the placeholder (below) also writes the lines kept
    // under it, oldest first.
    void setFileName(const CString& fileName);
    // While the file name is this placeholder, lines are kept in memory (the
    // last lineLimit of them) instead of written, so that a program that
    // never names its log leaves no file behind.
    void keepLinesWhileNamed(const CString& placeholder);
    int minimumLevel() const { return m_minimumLevel; }
    void setMinimumLevel(int level) { m_minimumLevel = level; }
    int lineLimit() const { return m_lineLimit; }
    void setLineLimit(int limit) { m_lineLimit = limit; }
    void setTimeStamps(bool on) { m_timeStamps = on; }
    void setTallyGap(int milliseconds) { m_tallyGapMs = milliseconds; }

    // Indentation placed between the level tag and every line's text; nested
    // steps append three blanks and remove them afterwards.
    CString m_prefix;
    bool removeFromPrefix(const CString& text);

    bool add(int level, CString text, bool reportErrors);
    // A line of one item among many: written when its level and text (with
    // the prefix) have not come within the tally gap; otherwise counted.
    // The count is written as "<text> (N more times)" ("1 more time"), with ", the last at
    // hh:mm:ss" when lines carry time stamps, before the next line of any
    // other kind, before the text is written again, and when the log is
    // renamed or destroyed.
    bool addTallied(int level, CString text, bool reportErrors);
    // The lines under the notice that a trim keeps.
    int linesKeptByTrim() const;

    bool addFormatted(int level, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    // Trims the file when it holds more than the limit of lines (counting
    // them again when it changed since this log wrote it).
    void enforceMaxFileLength(bool reportErrors);

    // Routes the toolkit's messages into this log.
    void installMessageHandler();
    static void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The log that the message handler writes to; null until one is installed.
    static MLogFile* messageTarget();

protected:
    // The number of add calls in progress; at most two run at once, which is
    // what keeps the error reports that add logs itself from recursing.
    int m_depth = 0;

private:
    static const char* levelTag(int level);
    // The counts of tallied lines first, then the line.
    bool writeLine(const QByteArray& line, bool reportErrors);
    bool writeLineNow(const QByteArray& line, bool reportErrors);
    QByteArray stamped(QByteArray line) const;
    // Writes the counts of tallied lines repeated since they were written,
    // and forgets the lines whose gap has passed.
    void writeTallies(bool reportErrors);
    // Trims when the count says the file is past its limit, or when the
    // count is not known (reading and counting the file once then).
    void trimWhenFull(bool reportErrors);
    void reportTrimError(const char* format, const QFileDevice& file);

    CString m_fileName;
    int m_minimumLevel;
    int m_lineLimit;
    bool m_timeStamps;
    // The standard library's locks rather than the toolkit's: a
    // thread-sanitized build sees what they order.
    std::mutex m_depthMutex;
    // One writer at a time keeps appends and trims whole; recursive because
    // an error report is logged from inside a write.
    std::recursive_mutex m_fileMutex;
    // Newline count and size of the file as this log last left it (size -1:
    // not known), so that the trim check does not reread a file that only
    // it has touched.
    qint64 m_knownSize = -1;
    qint64 m_knownLines = 0;
    CString m_placeholder;
    bool m_hasPlaceholder = false;
    QList<QByteArray> m_keptLines;

    // The tallied lines by their tag, prefix and text; under the file lock.
    struct Tally
    {
        qint64 lastMs = 0;
        int repeats = 0;
        QDateTime last;
        quint64 order = 0;
    };
    QHash<QByteArray, Tally> m_tallies;
    QElapsedTimer m_tallyClock;
    int m_tallyGapMs = kDefaultTallyGapMs;
    quint64 m_tallyOrder = 0;
    bool m_writingTallies = false;
};
