#include "mlogfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace {

std::atomic<MLogFile*> g_messageTarget{ nullptr };
// Guards the message handler's text building; taken with a time-out so a
// message raised while the handler runs cannot deadlock it.
std::mutex g_handlerMutex;

constexpr std::chrono::milliseconds kHandlerLockTime{ 20 };
constexpr std::chrono::milliseconds kHandlerLockRetry{ 1 };

// Tries the handler's lock until the time-out, on the monotonic clock. The
// timed lock of the standard library is not used: its wait is invisible to
// a thread-sanitized build, or, on the wall clock, follows its changes.
bool lockHandler()
{
    const auto deadline = std::chrono::steady_clock::now() + kHandlerLockTime;
    while (!g_handlerMutex.try_lock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kHandlerLockRetry);
    }
    return true;
}
const char kTrimNotice[] = "...Beginning has been removed...\n--------------------------------\n";

} // namespace

MLogFile::MLogFile(const CString& fileName, int minimumLevel, bool timeStamps)
    : m_fileName(fileName)
    , m_minimumLevel(minimumLevel)
    , m_lineLimit(kDefaultLineLimit)
    , m_timeStamps(timeStamps)
{
}

MLogFile::~MLogFile()
{
    {
        const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
        writeTallies(false);
    }
    // The handler must never write through a log that is gone.
    MLogFile* self = this;
    g_messageTarget.compare_exchange_strong(self, nullptr);
}

void MLogFile::setFileName(const CString& fileName)
{
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    // The counts belong with the lines they count.
    writeTallies(false);
    m_fileName = fileName;
    if (m_hasPlaceholder && m_fileName == m_placeholder)
        return;
    const QList<QByteArray> kept = std::exchange(m_keptLines, {});
    for (const QByteArray& line : kept)
        writeLineNow(line, false);
}

void MLogFile::keepLinesWhileNamed(const CString& placeholder)
{
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    m_placeholder = placeholder;
    m_hasPlaceholder = true;
}

const char* MLogFile::levelTag(int level)
{
    switch (level) {
    case kLogDebug:
        return "(D) ";
    case kLogInfo:
        return "(I) ";
    case kLogWarning:
        return "(W) ";
    case kLogError:
        return "(!) ";
    default:
        return "    ";
    }
}

bool MLogFile::removeFromPrefix(const CString& text)
{
    if (text.isEmpty())
        return true;
    if (m_prefix.endsWith(text.constData())) {
        m_prefix.chop(text.getLength());
        return true;
    }
    addFormatted(kLogWarning, "%s: Unable to find '%s' at end of '%s'", "MLogFile::removeFromPrefix",
                 text.constData(), m_prefix.constData());
    return false;
}

bool MLogFile::addFormatted(int level, const char* format, ...)
{
    if (level < m_minimumLevel)
        return true;
    CString text;
    va_list args;
    va_start(args, format);
    text.formatV(format, args);
    va_end(args);
    return add(level, text, true);
}

bool MLogFile::add(int level, CString text, bool reportErrors)
{
    if (level < m_minimumLevel)
        return true;
    {
        const std::lock_guard<std::mutex> lock(m_depthMutex);
        if (m_depth >= kMaxDepth)
            return false;
        ++m_depth;
    }

    text.trim('\n');
    CString line(levelTag(level));
    line += m_prefix;
    line += text;
    line += '\n';
    const bool written = writeLine(stamped(QByteArray(line.constData(), line.getLength())), reportErrors);

    const std::lock_guard<std::mutex> lock(m_depthMutex);
    --m_depth;
    return written;
}

bool MLogFile::addTallied(int level, CString text, bool reportErrors)
{
    if (level < m_minimumLevel)
        return true;
    text.trim('\n');
    const QByteArray key = QByteArray(levelTag(level)) + QByteArray(m_prefix.constData(), m_prefix.getLength())
        + QByteArray(text.constData(), text.getLength());
    {
        const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
        if (!m_tallyClock.isValid())
            m_tallyClock.start();
        const auto found = m_tallies.find(key);
        const qint64 now = m_tallyClock.elapsed();
        if (found != m_tallies.end() && now - found->lastMs <= m_tallyGapMs) {
            ++found->repeats;
            found->lastMs = now;
            if (m_timeStamps)
                found->last = QDateTime::currentDateTime();
            return true;
        }
    }
    // Written as any line, after the counts of the others (and its own
    // earlier count, whose gap has passed).
    const bool written = add(level, text, reportErrors);
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    m_tallies.insert(key, Tally{ m_tallyClock.elapsed(), 0, QDateTime(), ++m_tallyOrder });
    return written;
}

QByteArray MLogFile::stamped(QByteArray line) const
{
    if (m_timeStamps)
        line.prepend(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss  ")).toUtf8());
    return line;
}

void MLogFile::writeTallies(bool reportErrors)
{
    // A failed write reports itself through a line, which comes back here.
    if (m_tallies.isEmpty() || m_writingTallies)
        return;
    m_writingTallies = true;
    // In the order the lines were first written.
    QVector<QHash<QByteArray, Tally>::iterator> repeated;
    for (auto it = m_tallies.begin(); it != m_tallies.end(); ++it) {
        if (it->repeats > 0)
            repeated.append(it);
    }
    std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    for (const auto& it : repeated) {
        QByteArray line = it.key();
        line += " (" + QByteArray::number(it->repeats) + (it->repeats == 1 ? " more time" : " more times");
        if (m_timeStamps && it->last.isValid())
            line += ", the last at " + it->last.toString(QStringLiteral("hh:mm:ss")).toUtf8();
        line += ")\n";
        it->repeats = 0;
        writeLineNow(stamped(line), reportErrors);
    }
    const qint64 now = m_tallyClock.elapsed();
    for (auto it = m_tallies.begin(); it != m_tallies.end();)
        it = now - it->lastMs > m_tallyGapMs ? m_tallies.erase(it) : std::next(it);
    m_writingTallies = false;
}

bool MLogFile::writeLine(const QByteArray& line, bool reportErrors)
{
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    writeTallies(reportErrors);
    return writeLineNow(line, reportErrors);
}

bool MLogFile::writeLineNow(const QByteArray& line, bool reportErrors)
{
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    if (m_hasPlaceholder && m_fileName == m_placeholder) {
        m_keptLines.append(line);
        while (m_keptLines.size() > qMax(m_lineLimit, 1))
            m_keptLines.removeFirst();
        return true;
    }
    const QString path = m_fileName.toQString();
    const QString dirPath = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dirPath)) {
        if (reportErrors) {
            CString message;
            message.format("Failed to create path: %s", CString(dirPath).constData());
            add(kLogError, message, false);
        }
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (reportErrors) {
            CString message;
            message.format("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add",
                           m_fileName.constData(), CString(file.errorString()).constData(),
                           CString(line).constData());
            add(kLogError, message, false);
        }
        m_knownSize = -1;
        return false;
    }
    // The count kept in memory holds while the file is as this log left it;
    // another writer (a second copy of the program) makes it count again.
    const qint64 sizeBefore = file.size();
    file.seek(sizeBefore);
    const bool appended = file.write(line) == line.size();
    file.close();
    if (appended && m_knownSize >= 0 && sizeBefore == m_knownSize) {
        m_knownSize = sizeBefore + line.size();
        m_knownLines += line.count('\n');
    } else {
        m_knownSize = -1;
    }

    trimWhenFull(reportErrors);
    return true;
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    const std::lock_guard<std::recursive_mutex> fileLock(m_fileMutex);
    if (m_hasPlaceholder && m_fileName == m_placeholder)
        return;
    // Called from outside, the file may have changed since this log wrote it.
    if (m_knownSize >= 0 && QFileInfo(m_fileName.toQString()).size() != m_knownSize)
        m_knownSize = -1;
    trimWhenFull(reportErrors);
}

int MLogFile::linesKeptByTrim() const
{
    return qMax(1, m_lineLimit * kTrimToNumerator / kTrimToDenominator - kTrimNoticeLines);
}

void MLogFile::trimWhenFull(bool reportErrors)
{
    // Known and within the limit: nothing to read.
    if (m_knownSize >= 0 && m_knownLines <= m_lineLimit)
        return;

    const QString path = m_fileName.toQString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportErrors)
            reportTrimError("%s: Error opening file to count number of lines (%s: %s)", file);
        m_knownSize = -1;
        return;
    }
    const QByteArray contents = file.readAll();
    file.close();

    const qint64 lines = contents.count('\n');
    if (lines <= m_lineLimit) {
        m_knownSize = contents.size();
        m_knownLines = lines;
        return;
    }

    // Well below the limit, so that the next trim is thousands of lines
    // away: the last lines after the (lines - kept)-th newline, under the
    // notice. The new file replaces the old one whole, or not at all.
    const int keep = linesKeptByTrim();
    qint64 skip = lines - keep;
    int cut = 0;
    while (skip > 0) {
        cut = contents.indexOf('\n', cut) + 1;
        --skip;
    }
    const QByteArray kept = contents.mid(cut);
    QSaveFile rewritten(path);
    bool written = rewritten.open(QIODevice::WriteOnly | QIODevice::Text);
    written = written && rewritten.write(kTrimNotice) == qint64(sizeof(kTrimNotice) - 1);
    written = written && rewritten.write(kept) == kept.size();
    if (!written) {
        rewritten.cancelWriting();
        if (reportErrors)
            reportTrimError("%s: Error opening file to rewrite with fewer lines (%s: %s)", rewritten);
        m_knownSize = -1;
        return;
    }
    if (!rewritten.commit()) {
        if (reportErrors)
            reportTrimError("%s: Error opening file to rewrite with fewer lines (%s: %s)", rewritten);
        m_knownSize = -1;
        return;
    }
    m_knownSize = qint64(sizeof(kTrimNotice) - 1) + kept.size();
    m_knownLines = kTrimNoticeLines + keep;
}

void MLogFile::reportTrimError(const char* format, const QFileDevice& file)
{
    CString message;
    message.format(format, "MLogFile::enforceMaxFileLength", m_fileName.constData(),
                   CString(file.errorString()).constData());
    add(kLogError, message, false);
}

void MLogFile::installMessageHandler()
{
    g_messageTarget.store(this);
    qInstallMessageHandler(&MLogFile::logQtMessage);
}

MLogFile* MLogFile::messageTarget()
{
    return g_messageTarget.load();
}

void MLogFile::logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!lockHandler())
        return;
    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    QString text;
    if (file.isEmpty() && context.line <= 0)
        text = QStringLiteral("%1").arg(message);
    else if (context.line <= 0)
        text = QStringLiteral("%1    (%2)").arg(message, file);
    else if (!file.isEmpty())
        text = QStringLiteral("%1    (%2:%3)").arg(message, file).arg(context.line);
    else
        text = QStringLiteral("%1    (line %2)").arg(message).arg(context.line);
    const bool fromToolkit = !file.isEmpty() ? file.startsWith(QLatin1Char('Q'), Qt::CaseInsensitive)
                                             : message.startsWith(QLatin1Char('q'), Qt::CaseInsensitive);
    g_handlerMutex.unlock();

    int level;
    switch (type) {
    case QtDebugMsg:
        level = fromToolkit ? kLogInfo : kLogDebug;
        break;
    case QtInfoMsg:
        level = kLogInfo;
        break;
    case QtWarningMsg:
        level = kLogWarning;
        break;
    default:
        // Critical messages are logged and the program carries on: a
        // toolkit complaint is no reason to lose the user's open work.
        // After a fatal message the toolkit ends the process itself.
        level = kLogError;
        break;
    }
    if (MLogFile* log = g_messageTarget.load())
        log->add(level, CString(text), false);
}
