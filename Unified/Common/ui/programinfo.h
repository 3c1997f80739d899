#pragma once

// Which program of the product family this build is: edition, product and
// course names, version, assignment file extension and file-dialog filters,
// update paths, and the identity object sent to the online service. Filled
// once at start-up, before anything reads settings, because the product name
// is the application name under which settings and data folders are found.

#include "foundation/cstring.h"
#include "foundation/mversion.h"

#include <QJsonObject>
#include <QString>

class ProgramInfo
{
public:
    // This build's edition: "Algebra 1".
    static constexpr int kThisEdition = 2;

    ProgramInfo();

    // Edition and version, the edition's names and filters, then the
    // organisation and application names of the settings.
    void initialize();
    void initEdition();
    // Fills names, extension, update paths and filters for an edition code.
    void setEdition(int edition);

    // The identity object the online service receives under "AppInfo".
    QJsonObject appInfoJson() const;

    int edition() const { return m_edition; }
    const CString& productNameUtf8() const { return m_productNameUtf8; }
    const QString& productName() const { return m_productName; }
    const CString& courseNameUtf8() const { return m_courseNameUtf8; }
    const QString& courseName() const { return m_courseName; }
    const MVersion& version() const { return m_version; }
    // Another version than the build's, for tests of the update check.
    void setVersion(const MVersion& version) { m_version = version; }
    const QString& openFilter() const { return m_openFilter; }
    const QString& saveFilter() const { return m_saveFilter; }
    const QString& fileExtension() const { return m_fileExtension; }
    const QString& updateListPath() const { return m_updateListPath; }
    // The update page on the web host of the settings; empty without one.
    QString updateDetailsPage() const;

    // The edition's two-letter product code for the online service.
    static QString productCode(int edition);
    // The maker's web domain, fixed per build, and web host, a setting
    // without a built-in value.
    static QString organisationDomain();
    static QString webHost();

private:
    int m_edition;
    CString m_productNameUtf8;
    QString m_productName;
    CString m_courseNameUtf8;
    QString m_courseName;
    MVersion m_version;
    QString m_openFilter;
    QString m_saveFilter;
    QString m_fileExtension;
    QString m_updateListPath;
    QString m_updateDetailsPath;
};
