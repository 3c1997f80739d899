#include "foundation/mlogfile.h"

#include "support/testthread.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace mlogfile_test {

namespace {

class TestLog : public MLogFile
{
public:
    using MLogFile::m_depth;
    explicit TestLog(const QString& path) : MLogFile(CString(path), kLogInfo, false) {}
};

class MLogFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/sub/dir/debug.log"); }
    QByteArray contents() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MLogFileTest, LinesCarryTagPrefixAndText)
{
    TestLog log(path());
    EXPECT_TRUE(log.addFormatted(kLogDebug, "%s", "dropped")); // below the minimum level
    EXPECT_TRUE(log.add(kLogWarning, CString("\nabc\n"), true));
    EXPECT_TRUE(log.add(7, CString("odd level"), true));
    log.m_prefix = "   ";
    EXPECT_TRUE(log.addFormatted(kLogError, "nested %d", 2));
    EXPECT_TRUE(log.removeFromPrefix(CString("   ")));
    EXPECT_TRUE(log.m_prefix.isEmpty());
    EXPECT_TRUE(log.add(kLogInfo, CString("back"), true));
    EXPECT_EQ(contents(), QByteArray("(W) abc\n    odd level\n(!)    nested 2\n(I) back\n"));
}

// Under its placeholder name the log writes no file: its lines wait in
// memory (the last lineLimit of them) and go to the file it is named next,
// oldest first; named the placeholder again, it keeps its lines again.
TEST_F(MLogFileTest, LinesWaitWhileTheLogHasItsPlaceholderName)
{
    const QString placeholder = m_dir.path() + QStringLiteral("/Set_Below.txt");
    TestLog log(placeholder);
    log.keepLinesWhileNamed(CString(placeholder));
    log.setLineLimit(2);
    for (const char* text : { "first", "second", "third" })
        EXPECT_TRUE(log.add(kLogInfo, CString(text), true));
    log.enforceMaxFileLength(true);
    EXPECT_FALSE(QFile::exists(placeholder));
    log.setFileName(CString(path()));
    EXPECT_EQ(contents(), QByteArray("(I) second\n(I) third\n"));
    // Room for what follows: a trim of a log this short keeps one line.
    log.setLineLimit(100);
    EXPECT_TRUE(log.add(kLogInfo, CString("named"), true));
    log.setFileName(CString(placeholder));
    EXPECT_TRUE(log.add(kLogInfo, CString("kept again"), true));
    EXPECT_FALSE(QFile::exists(placeholder));
    EXPECT_TRUE(contents().endsWith("(I) third\n(I) named\n")) << contents().toStdString();
    EXPECT_FALSE(contents().contains("kept again"));
}

TEST_F(MLogFileTest, RemovingAMissingPrefixWarns)
{
    TestLog log(path());
    log.m_prefix = "ab";
    EXPECT_TRUE(log.removeFromPrefix(CString()));
    EXPECT_FALSE(log.removeFromPrefix(CString("x")));
    EXPECT_EQ(log.m_prefix, "ab");
    EXPECT_EQ(contents(), QByteArray("(W) abMLogFile::removeFromPrefix: Unable to find 'x' at end of 'ab'\n"));
}

TEST_F(MLogFileTest, TimeStampsLeadTheLine)
{
    MLogFile log(CString(path()), kLogInfo, true);
    log.add(kLogInfo, CString("stamped"), true);
    const QByteArray line = contents();
    // "MM/dd/yy hh:mm:ss  " is 19 bytes.
    ASSERT_EQ(line.size(), 19 + 12);
    EXPECT_EQ(line.mid(2, 1), "/");
    EXPECT_EQ(line.mid(17, 2), "  ");
    EXPECT_EQ(line.mid(19), "(I) stamped\n");
}

TEST_F(MLogFileTest, ThirdConcurrentWriteIsDropped)
{
    TestLog log(path());
    log.m_depth = 2;
    EXPECT_FALSE(log.add(kLogInfo, CString("dropped"), true));
    log.m_depth = 0;
    EXPECT_TRUE(contents().isEmpty());
}

TEST_F(MLogFileTest, UnwritablePathFails)
{
    QFile blocker(m_dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MLogFile log(CString(m_dir.path() + QStringLiteral("/file/inner/debug.log")), kLogInfo, false);
    EXPECT_FALSE(log.add(kLogInfo, CString("lost"), true));
}

namespace {

// Lines of one width, so that a file's size tells its line count.
QByteArray numberedLine(int i)
{
    return QByteArray("(I) line ") + QByteArray::number(i).rightJustified(6, '0') + '\n';
}

const QByteArray kNotice = "...Beginning has been removed...\n--------------------------------\n";

// The log's file holding lines 0 ... count - 1 (the folders made by a first line).
void writeNumberedLines(const QString& path, int count)
{
    TestLog(path).add(kLogInfo, CString("first"), true);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += numberedLine(i);
    f.write(lines);
}

// Bytes the process has read and written through the system so far, as
// Linux counts them; -1 where it does not.
qint64 processIoBytes()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    int found = 0;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:") || line.startsWith("wchar:")) {
            total += line.mid(6).trimmed().toLongLong();
            ++found;
        }
    }
    return found == 2 ? total : -1;
}

} // namespace

// A line that takes a full file past its limit trims it well below the
// limit, the notice first and the newest line last; the lines after it are
// appended until the limit is reached again.
TEST_F(MLogFileTest, TrimsWellBelowTheLimit)
{
    writeNumberedLines(path(), 10000);
    TestLog log(path());
    log.add(kLogInfo, CString("newest"), true);
    const int kept = log.linesKeptByTrim();
    EXPECT_EQ(kept + MLogFile::kTrimNoticeLines, 7500);
    QList<QByteArray> lines = contents().split('\n');
    ASSERT_EQ(lines.size(), kept + 3); // notice, rule, kept lines, empty tail
    EXPECT_EQ(lines[0], "...Beginning has been removed...");
    EXPECT_EQ(lines[1], QByteArray(32, '-'));
    EXPECT_EQ(lines[2] + '\n', numberedLine(10001 - kept));
    EXPECT_EQ(lines[kept + 1], "(I) newest");

    // No rewrite now: the next line is appended.
    log.add(kLogInfo, CString("after"), true);
    lines = contents().split('\n');
    ASSERT_EQ(lines.size(), kept + 4);
    EXPECT_EQ(lines[0], "...Beginning has been removed...");
    EXPECT_EQ(lines[2] + '\n', numberedLine(10001 - kept));
    EXPECT_EQ(lines[kept + 2], "(I) after");
}

// A full log costs each new line a bounded number of bytes read and
// written, however many lines follow: over 30,000 lines appended to a log
// at its limit, the bytes per line (averaged over every run of 5,000 lines,
// two trims' worth) stay under a fixed multiple of the line, and the file
// never holds more than its limit, starting with the notice once trimmed.
TEST_F(MLogFileTest, FullLogCostsBoundedBytesPerLine)
{
    if (processIoBytes() < 0)
        GTEST_SKIP() << "this system does not count a process's bytes read and written";
    writeNumberedLines(path(), 10000);
    TestLog log(path());
    const qint64 lineBytes = numberedLine(0).size();
    const qint64 noticeBytes = kNotice.size();
    // Three quarters of the limit are rewritten, and the whole read, once
    // every quarter of the limit: about 8 lines' bytes a line.
    const qint64 bound = 12 * lineBytes;
    constexpr int kLines = 30000;
    constexpr int kWindow = 5000;

    qint64 total = 0;
    int trims = 0;
    qint64 lastSize = QFileInfo(path()).size();
    for (int window = 0; window < kLines / kWindow; ++window) {
        const qint64 before = processIoBytes();
        for (int i = 0; i < kWindow; ++i) {
            const QByteArray line = numberedLine(10000 + window * kWindow + i);
            log.add(kLogInfo, CString(line.mid(4)), true);
            // Every line of the file is as long as the others, the notice apart.
            const qint64 size = QFileInfo(path()).size();
            const bool trimmed = size < lastSize;
            trims += trimmed ? 1 : 0;
            const qint64 lines = trims > 0 ? MLogFile::kTrimNoticeLines + (size - noticeBytes) / lineBytes
                                           : size / lineBytes;
            ASSERT_LE(lines, 10000) << "after line " << window * kWindow + i;
            lastSize = size;
        }
        const qint64 spent = processIoBytes() - before;
        total += spent;
        EXPECT_LT(spent / kWindow, bound) << "lines " << window * kWindow << " to " << (window + 1) * kWindow;
        EXPECT_TRUE(contents().startsWith(kNotice));
    }
    EXPECT_LT(total / kLines, bound);
    EXPECT_GE(trims, kLines / 2500 - 1);
}

// The trimmed file replaces the old one in one rename, never rewritten in
// place: a reader of the old file still reads it whole, so a trim cut short
// leaves the old log as it was; and the file stays private to its owner.
TEST_F(MLogFileTest, TrimReplacesTheFileWhole)
{
    writeNumberedLines(path(), 10000);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    TestLog log(path());
    log.add(kLogInfo, CString("newest"), true);
    // The old file, with the line that took it past its limit.
    const QByteArray oldContents = old.readAll();
    EXPECT_EQ(oldContents.count('\n'), 10001);
    EXPECT_TRUE(oldContents.startsWith(numberedLine(0)));
    EXPECT_TRUE(oldContents.endsWith("(I) newest\n"));
    EXPECT_TRUE(contents().startsWith(kNotice));
    EXPECT_EQ(QFile::permissions(path()) & 0x0077, QFileDevice::Permissions());
}

// Another writer (a second copy of the program) adding to the file makes the
// log count it again: its count kept in memory would let the file grow past
// the limit.
TEST_F(MLogFileTest, CountsAgainAfterAnotherWriter)
{
    writeNumberedLines(path(), 9990);
    TestLog log(path());
    log.add(kLogInfo, CString("ours"), true);
    {
        QFile other(path());
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Append));
        for (int i = 0; i < 20; ++i)
            other.write(numberedLine(i));
    }
    log.add(kLogInfo, CString("ours again"), true);
    const QByteArray now = contents();
    EXPECT_TRUE(now.startsWith(kNotice));
    EXPECT_EQ(now.count('\n'), MLogFile::kTrimNoticeLines + log.linesKeptByTrim());
    EXPECT_TRUE(now.endsWith("(I) ours again\n"));
}

// A line that every item of a job writes is written once; its repeats are
// counted and the count follows as one line before the next other line.
// Lines that take turns (three reasons a page) fold each on its own; one
// that comes again after the gap starts a new count (a new job).
TEST_F(MLogFileTest, TalliedLinesLeaveOneLineAndTheirCount)
{
    {
        TestLog log(path());
        for (int page = 0; page < 68; ++page)
            log.addTallied(kLogInfo, CString("a page"), true);
        EXPECT_EQ(contents(), QByteArray("(I) a page\n"));
        log.add(kLogInfo, CString("job done"), true);
        EXPECT_EQ(contents(), QByteArray("(I) a page\n(I) a page (67 more times)\n(I) job done\n"));
    }
    QFile::remove(path());
    {
        TestLog log(path());
        for (int page = 0; page < 3; ++page) {
            for (const char* reason : { "first", "second", "third" })
                log.addTallied(kLogWarning, CString(reason), true);
        }
        log.m_prefix = "   ";
        log.addTallied(kLogWarning, CString("first"), true); // another line: the prefix is part of it
        log.m_prefix = "";
        log.add(kLogInfo, CString("end"), true);
        EXPECT_EQ(contents(),
                  QByteArray("(W) first\n(W) second\n(W) third\n"
                             "(W) first (2 more times)\n(W) second (2 more times)\n(W) third (2 more times)\n"
                             "(W)    first\n(I) end\n"))
            << contents().toStdString();
    }
    QFile::remove(path());
    {
        TestLog log(path());
        log.setTallyGap(20);
        log.addTallied(kLogInfo, CString("a page"), true);
        log.addTallied(kLogInfo, CString("a page"), true);
        QThread::msleep(100);
        log.addTallied(kLogInfo, CString("a page"), true);
        EXPECT_EQ(contents(), QByteArray("(I) a page\n(I) a page (1 more time)\n(I) a page\n"));
    }
}

// A count still open when the log is renamed or goes is written, with the
// time of the last repeat when lines carry time stamps; lines below the
// minimum level are neither written nor counted.
TEST_F(MLogFileTest, OpenTalliesAreWrittenAtTheEnd)
{
    {
        MLogFile log(CString(path()), kLogInfo, true);
        log.addTallied(kLogDebug, CString("hidden"), true);
        for (int page = 0; page < 5; ++page)
            log.addTallied(kLogInfo, CString("a page"), true);
    }
    const QList<QByteArray> lines = contents().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].mid(19), "(I) a page");
    EXPECT_TRUE(lines[1].mid(19).startsWith("(I) a page (4 more times, the last at ")) << lines[1].constData();
    EXPECT_FALSE(contents().contains("hidden"));

    const QString other = m_dir.path() + QStringLiteral("/other.log");
    TestLog renamed(path());
    renamed.addTallied(kLogInfo, CString("a page"), true);
    renamed.addTallied(kLogInfo, CString("a page"), true);
    renamed.setFileName(CString(other));
    EXPECT_TRUE(contents().endsWith("(I) a page\n(I) a page (1 more time)\n")) << contents().toStdString();
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(MLogFileTest, ToolkitMessagesAreRouted)
{
    TestLog log(path());
    log.installMessageHandler();
    MLogFile::logQtMessage(QtWarningMsg, QMessageLogContext("src/gui/qwidget", 0, nullptr, nullptr),
                           QStringLiteral("careful"));
    MLogFile::logQtMessage(QtDebugMsg, QMessageLogContext("kernel/qobject.cpp", 12, nullptr, nullptr),
                           QStringLiteral("from Qt"));
    MLogFile::logQtMessage(QtInfoMsg, QMessageLogContext(nullptr, 9, nullptr, nullptr),
                           QStringLiteral("info"));
    // A critical message is logged; the program goes on.
    MLogFile::logQtMessage(QtCriticalMsg, QMessageLogContext(nullptr, 0, nullptr, nullptr),
                           QStringLiteral("bad"));
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(contents(), QByteArray("(W) careful    (qwidget)\n"
                                     "(I) from Qt    (qobject.cpp:12)\n"
                                     "(I) info    (line 9)\n"
                                     "(!) bad\n"));
}

TEST_F(MLogFileTest, ConcurrentWritersNeverInterleave)
{
    TestLog log(path());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(startTestThread([&log, t] {
            for (int i = 0; i < 100; ++i)
                log.addFormatted(kLogInfo, "thread %d line %d", t, i);
        }));
    }
    for (const auto& thread : threads)
        waitForTestThread(*thread);
    const QList<QByteArray> lines = contents().split('\n');
    ASSERT_GT(lines.size(), 1);
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith("(I) thread ") && lines[i].contains(" line ")) << lines[i].constData();
}

}  // namespace mlogfile_test
