/*
 * Points the running application's log at a file in a temporary folder for the lifetime of the
 * object, and rewrites that file between measurements. The constructor redirects the log, prepare
 * sets what the file holds, and the two counters read it afresh from disk. The application must
 * exist first, since its log is held by reference.
 */
#include "benchlog.h"

#include "foundation/mlogfile.h"
#include "ui/mapplication.h"

#include <QFile>
#include <QtGlobal>

namespace {

// Lines of the program's own form (a time stamp, a level tag, the text),
// about 30 bytes on average, as a teacher's log holds them.
const char* const kFillerLines[] = {
    "01/15/24 09:12:44  (I) iptf1\n",
    "01/15/24 09:12:44  (I) iptf4\n",
    "01/15/24 09:12:45  (I) iptf1\n",
    "01/15/24 09:12:45  (I) Proxy selection: None\n",
};

} // namespace

// The old name is saved in the initializer list, before the body renames the log, so that the
// destructor can put it back.
MBenchLog::MBenchLog()
    : m_path(m_folder.filePath(QStringLiteral("debug.log")))
    , m_log(MApplication::instance()->log())
    , m_placeholder(m_log.fileName().toQString())
{
    m_log.setFileName(CString(m_path));
    m_log.installMessageHandler();
}

MBenchLog::~MBenchLog()
{
    // A null handler gives messages back to Qt's default one.
    qInstallMessageHandler(nullptr);
    m_log.setFileName(CString(m_placeholder));
}

bool MBenchLog::prepare(MBenchLogState state)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (state == MBenchLogState::Full) {
        QByteArray lines;
        const int count = m_log.lineLimit();
        for (int i = 0; i < count; ++i)
            lines += kFillerLines[i % int(sizeof kFillerLines / sizeof kFillerLines[0])];
        if (file.write(lines) != lines.size())
            return false;
    }
    file.close();
    return true;
}

int MBenchLog::lineCount() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

qint64 MBenchLog::byteCount() const
{
    return QFile(m_path).size();
}

const char* MBenchLog::stateName(MBenchLogState state)
{
    return state == MBenchLogState::Full ? "full" : "empty";
}
