#include "mserviceshell.h"

#include "net/mnetworkshell.h"

#include <QSettings>

namespace {

// Stands in until the shell installs itself.
class MNoServiceShell : public MServiceShell
{
public:
    QJsonObject appInfo() const override { return QJsonObject(); }
    QString productCode() const override { return QString(); }
    bool rememberEmail() const override { return true; }
    bool autoSignOut() const override { return false; }
};

MNoServiceShell g_noShell;
MServiceShell* g_shell = nullptr;

} // namespace

MServiceShell& serviceShell()
{
    return g_shell ? *g_shell : g_noShell;
}

void setServiceShell(MServiceShell* shell)
{
    g_shell = shell;
}

QString configuredServiceApiHost()
{
    return QSettings().value(QStringLiteral("Orrel/ApiHost")).toString().trimmed();
}

QString configuredServiceTeacherHost()
{
    return QSettings().value(QStringLiteral("Orrel/TeacherHost")).toString().trimmed();
}

QUrl serviceHostUrl(const QString& hostSetting, const QString& path)
{
    // The networking layer checks the host and the path and builds the
    // address part by part; the service is only ever reached over https.
    QUrl url = hostUrl(hostSetting, path);
    if (url.isEmpty())
        return QUrl();
    url.setScheme(QStringLiteral("https"));
    return url;
}

QUrl serviceHomePage()
{
    const QUrl page(QSettings().value(QStringLiteral("Orrel/HomePage")).toString().trimmed());
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty())
        return QUrl();
    return page;
}

QUrl serviceSignUpPage()
{
    return serviceHostUrl(configuredServiceTeacherHost(), QStringLiteral("/signup"));
}
