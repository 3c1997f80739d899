#include "mapplication.h"

#include "document/mdocumentlog.h"
#include "foundation/cobject.h"
#include "math/melementstyle.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

MApplication* g_instance = nullptr;

} // namespace

MApplication::MApplication()
    : m_log(CString("Set_Below.txt"), kLogInfo, true)
    , m_mainWindow(nullptr)
    , m_platformText(QStringLiteral("Win"))
{
    g_instance = this;
    MDocument::setCurrent(&m_document);
    setDocumentLog(&m_log);
}

MApplication::~MApplication()
{
    releaseRuntimeClassRegistry();
    setDocumentLog(nullptr);
    MDocument::setCurrent(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

MApplication* MApplication::instance()
{
    return g_instance;
}

void MApplication::initialize()
{
    // Settings and the per-user data folder are found under the names that
    // the identity sets, so it comes first.
    m_programInfo.initialize();
    m_preferences.setDefaults();
    m_preferences.load();
    // Pens are built on any thread; they read the factor, not the preferences.
    setLineThicknessFactor(m_preferences.lineThickness);
    resetDocument();
    m_orrelInterface.initialize();
    m_document.setModified(false);
    // The markup keyword list and the SVG attribute defaults come with their
    // subsystems.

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
    m_log.add(kLogInfo, m_programInfo.productNameUtf8() + " - v" + m_programInfo.version().print(2), true);
    m_log.add(kLogInfo, CString(osDescriptionText()), true);
    m_log.addFormatted(kLogInfo, "Built with Qt %s (%s)", QT_VERSION_STR,
                       CString(QSysInfo::buildAbi()).constData());
    m_log.addFormatted(kLogInfo, "Running on Qt %s", qVersion());
}

void MApplication::resetDocument()
{
    // Only the page settings and the heading exist in the document so far.
    m_document.setPaperSizeCode(m_preferences.defaultPageSize);
    m_document.setOrientation(m_preferences.defaultPageOrientation);
    const MIntRect& margins = m_preferences.margins;
    m_document.setMargins(margins.left, margins.top, margins.right, margins.bottom);
    m_document.setHeading(m_preferences.makeDefaultHeading());
    m_document.setModified(false);
}

MLogFile& programLog()
{
    return MApplication::instance()->log();
}
