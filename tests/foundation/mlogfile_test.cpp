#include "foundation/mlogfile.h"

#include "support/testthread.h"

#include <QFile>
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

TEST_F(MLogFileTest, TrimsToTheLastLines)
{
    {
        QFile f(path());
        TestLog(path()).add(kLogInfo, CString("first"), true); // creates the folders
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < 10000; ++i)
            f.write(QByteArray("line ") + QByteArray::number(i) + '\n');
    }
    TestLog log(path());
    log.add(kLogInfo, CString("newest"), true);
    const QList<QByteArray> lines = contents().split('\n');
    ASSERT_EQ(lines.size(), 10003); // notice, rule, 10000 lines, empty tail
    EXPECT_EQ(lines[0], "...Beginning has been removed...");
    EXPECT_EQ(lines[1], QByteArray(32, '-'));
    EXPECT_EQ(lines[2], "line 1");
    EXPECT_EQ(lines[10001], "(I) newest");

    // From now on every line rewrites the file, dropping the oldest.
    log.add(kLogInfo, CString("after"), true);
    const QList<QByteArray> again = contents().split('\n');
    EXPECT_EQ(again.size(), 10003);
    EXPECT_EQ(again[0], "...Beginning has been removed...");
    EXPECT_EQ(again[2], "line 2"); // the old notice and the oldest line went
    EXPECT_EQ(again[10001], "(I) after");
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
