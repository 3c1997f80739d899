#include "mapplication.h"

#include "foundation/cobject.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

MApplication* g_instance = nullptr;

} // namespace

MApplication::MApplication()
    : m_log(CString("Set_Below.txt"), kLogInfo, true)
{
    g_instance = this;
}

MApplication::~MApplication()
{
    releaseRuntimeClassRegistry();
    if (g_instance == this)
        g_instance = nullptr;
}

MApplication* MApplication::instance()
{
    return g_instance;
}

void MApplication::initialize()
{
    // Settings and the per-user data folder are found under these names, so
    // they come first.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvel Software"));
    QCoreApplication::setApplicationName(productName());

    QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QStringLiteral("debug.log");
    m_log.setFileName(CString(path));
    m_log.installMessageHandler();
    writeLogHeader();
}

void MApplication::writeLogHeader()
{
    m_log.add(kLogInfo, CString(" "), true);
    m_log.add(kLogInfo, CString(" "), true);
    m_log.add(kLogInfo, CString(QString(75, QLatin1Char('-'))), true);
    m_log.add(kLogInfo, CString(productName()) + " - v" + programVersion().print(2), true);
    m_log.add(kLogInfo,
              CString(QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion()
                      + QStringLiteral(")")),
              true);
    m_log.addFormatted(kLogInfo, "Built with Qt %s (%s)", QT_VERSION_STR,
                       CString(QSysInfo::buildAbi()).constData());
    m_log.addFormatted(kLogInfo, "Running on Qt %s", qVersion());
}

MLogFile& programLog()
{
    return MApplication::instance()->log();
}
