/*
 * Turns an edition code into names, file extension, update paths and dialog filters, taken from
 * one constant table. initialize picks the built-in edition and version, lets setEdition fill the
 * members, then hands the organisation and application names to Qt. The filters are built by
 * walking the same table, so they pick up an added row by themselves. Names are translated while
 * setEdition runs, so a translator has to be installed before that to affect them.
 */
#include "programinfo.h"

#include "mapplication.h"

#include "net/mnetworkshell.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Both suffixes start with a blank and bring their own parentheses, so appending one to a product
// name gives a complete file-dialog filter.
struct EditionRow
{
    int code;
    const char* productName;
    const char* courseName;
    const char* extension;
    const char* plainSuffix;
    const char* ownSuffix;
    const char* updateList;
    const char* updateDetails;
    const char* productCode;
};

// The own suffix adds the short legacy extension that older files of the
// first four editions carry.
const EditionRow kEditions[] = {
    { 1, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Pre-Algebra"), "Pre-Algebra", "tw-qpa", " (*.tw-qpa)",
      " (*.tw-qpa *.qpa)", "/updates/QPA-X.txt", "/update/qpasingleupdates.html", "PA" },
    { 2, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Algebra 1"), "Algebra 1", "tw-qa1", " (*.tw-qa1)",
      " (*.tw-qa1 *.qa1)", "/updates/QA1-X.txt", "/update/qa1singleupdates.html", "A1" },
    { 3, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Geometry"), "Geometry", "tw-qg", " (*.tw-qg)",
      " (*.tw-qg *.qg)", "/updates/QGE-X.txt", "/update/qgesingleupdates.html", "GE" },
    { 4, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Algebra 2"), "Algebra 2", "tw-qa2", " (*.tw-qa2)",
      " (*.tw-qa2 *.qa2)", "/updates/QA2-X.txt", "/update/qa2singleupdates.html", "A2" },
    { 5, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Precalculus"), "Precalculus", "tw-qpc", " (*.tw-qpc)",
      " (*.tw-qpc)", "/updates/QPC-X.txt", "/update/qpcsingleupdates.html", "PC" },
    { 6, QT_TRANSLATE_NOOP("ProgramInfo", "Omnaro Calculus"), "Calculus", "tw-qc", " (*.tw-qc)",
      " (*.tw-qc)", "/updates/QCA-X.txt", "/update/qcasingleupdates.html", "CA" },
};

// The result points into the constant table, so it stays valid for the whole run and its address
// identifies the row; setEdition relies on that to skip its own edition.
const EditionRow* findEdition(int code)
{
    for (const EditionRow& row : kEditions) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

QString translatedProduct(const EditionRow& row)
{
    return QCoreApplication::translate("ProgramInfo", row.productName);
}

// Every "*." pattern of the text, up to the next blank or parenthesis.
QStringList patternsIn(const QString& text)
{
    QStringList patterns;
    // "Omnaro Algebra 1 (*.tw-qa1 *.qa1)" yields "*.tw-qa1" and "*.qa1": the blank ends the first
    // match, the parenthesis the second.
    const QRegularExpression pattern(QStringLiteral("\\*\\.[^ ()]*"));
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        patterns << it.next().captured(0);
    return patterns;
}

} // namespace

// Edition 0 matches no row, so appInfoJson would report an empty product code before initialize
// has run.
ProgramInfo::ProgramInfo()
    : m_edition(0)
    , m_version(0, 0, 0, 1)
{
}

void ProgramInfo::initialize()
{
    initEdition();
    // Has to precede setApplicationName below, which uses the m_productName filled here.
    setEdition(m_edition);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvel Software"));
    QCoreApplication::setApplicationName(m_productName);
    QCoreApplication::setOrganizationDomain(organisationDomain());
}

void ProgramInfo::initEdition()
{
    m_edition = kThisEdition;
    m_version = MVersion(2, 52, 0, 0);
}

void ProgramInfo::setEdition(int edition)
{
    // Kept even when no row matches; the names then fall back to "Unknown product" and both update
    // paths become empty.
    m_edition = edition;
    const EditionRow* own = findEdition(edition);
    if (own) {
        m_productName = translatedProduct(*own);
        m_courseName = QString::fromUtf8(own->courseName);
        m_fileExtension = QString::fromLatin1(own->extension);
        m_updateListPath = QString::fromLatin1(own->updateList);
        m_updateDetailsPath = QString::fromLatin1(own->updateDetails);
    } else {
        m_productName = QCoreApplication::translate("ProgramInfo", "Unknown product");
        m_courseName = QCoreApplication::translate("ProgramInfo", "Unknown product");
        m_fileExtension = QStringLiteral("tw-err");
        m_updateListPath.clear();
        m_updateDetailsPath.clear();
    }
    m_productNameUtf8 = CString(m_productName);
    m_courseNameUtf8 = CString(m_courseName);

    QStringList entries;
    if (own) {
        m_saveFilter = translatedProduct(*own) + QString::fromLatin1(own->plainSuffix);
        entries << translatedProduct(*own) + QString::fromLatin1(own->ownSuffix);
    } else {
        // An unknown edition has no entry of its own.
        m_saveFilter.clear();
    }
    for (const EditionRow& row : kEditions) {
        // For an unknown edition own is null, so no row is skipped. For edition 2 the Algebra 1
        // entry stands first with both its patterns, and the other five rows follow in table
        // order.
        if (&row != own)
            entries << translatedProduct(row) + QString::fromLatin1(row.plainSuffix);
    }
    // Collected before the "All files" entry is added, so "*.*" stays out of the combined entry.
    // Edition 2 gives seven patterns, starting with "*.tw-qa1 *.qa1 *.tw-qpa".
    const QStringList patterns = patternsIn(entries.join(QStringLiteral(";;")));
    entries << QCoreApplication::translate("ProgramInfo", "All Tarvel Software files") + QStringLiteral(" (")
            + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
    entries << QCoreApplication::translate("ProgramInfo", "All files") + QStringLiteral(" (*.*)");
    m_openFilter = entries.join(QStringLiteral(";;"));
}

QJsonObject ProgramInfo::appInfoJson() const
{
    QJsonObject info;
    MApplication* app = MApplication::instance();
    info.insert(QStringLiteral("OS"), app ? app->platformText() : QStringLiteral("Win"));
    info.insert(QStringLiteral("Product"), productCode(m_edition));
    info.insert(QStringLiteral("ProductVer"), m_version.toNumber());
    return info;
}

QString ProgramInfo::productCode(int edition)
{
    const EditionRow* row = findEdition(edition);
    return row ? QString::fromLatin1(row->productCode) : QString();
}

QString ProgramInfo::organisationDomain()
{
    return QStringLiteral("tarvelsoftware.com");
}

QString ProgramInfo::webHost()
{
    return configuredWebHost();
}

QString ProgramInfo::updateDetailsPage() const
{
    const QString host = webHost();
    // Both parts are needed for a usable address. The path brings its own leading slash, so the
    // host setting must hold neither a scheme nor a closing slash.
    if (host.isEmpty() || m_updateDetailsPath.isEmpty())
        return QString();
    return QStringLiteral("https://") + host + m_updateDetailsPath;
}
