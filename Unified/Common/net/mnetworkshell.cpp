#include "mnetworkshell.h"

#include "foundation/mlogfile.h"

#include <QDate>
#include <QDialog>
#include <QRegularExpression>
#include <QSettings>

#include <cstdarg>

namespace {

// Stands in until the shell installs itself: no manager, so nothing is sent.
class MNoNetworkShell : public MNetworkShell
{
public:
    QNetworkAccessManager* networkManager() const override { return nullptr; }
    QString productName() const override { return QString(); }
    MVersion programVersion() const override { return MVersion(); }
    QString updateListPath() const override { return QString(); }
    QUrl updatePage() const override { return QUrl(); }
    int notificationProductBit() const override { return 0; }
    QString platformText() const override { return QString(); }
    void setLastUpdateCheck(const QDate&) override {}
    void setNextNotificationCheck(const QDate&) override {}
    void setAutoCheckForUpdates(bool) override {}
    MLogFile* log() const override { return nullptr; }
    QWidget* dialogParent() const override { return nullptr; }
    int runDialog(QDialog& dialog) override { return dialog.exec(); }
    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                    QMessageBox::StandardButtons) override
    {
        return QMessageBox::Cancel;
    }
    void openUrl(const QUrl&) override {}
};

MNoNetworkShell g_noShell;
MNetworkShell* g_shell = nullptr;

struct HostAndPort
{
    QString host;
    int port = -1;
    bool valid = false;
};

// A DNS name or IPv4 address, then optionally ":" and a port of 1 to 65535.
HostAndPort parseHostSetting(const QString& setting)
{
    HostAndPort result;
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?)(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(setting.trimmed());
    if (!match.hasMatch() || match.captured(1).contains(QStringLiteral("..")))
        return result;
    result.host = match.captured(1).toLower();
    if (match.capturedLength(2) > 0) {
        const int port = match.captured(2).toInt();
        if (port < 1 || port > 65535)
            return result;
        result.port = port;
    }
    result.valid = true;
    return result;
}

} // namespace

MNetworkShell& networkShell()
{
    return g_shell ? *g_shell : g_noShell;
}

void setNetworkShell(MNetworkShell* shell)
{
    g_shell = shell;
}

QString configuredWebHost()
{
    return QSettings().value(QStringLiteral("Network/WebHost")).toString().trimmed();
}

QString configuredDownloadHost()
{
    return QSettings().value(QStringLiteral("Network/DownloadHost")).toString().trimmed();
}

namespace {

// Percent-decoding more often than this and still finding escapes is no
// plain path.
constexpr int kMaxDecodingRounds = 4;

// The path as a server reads it, every escape undone; empty when it does
// not settle.
QString fullyDecoded(const QString& path)
{
    QString decoded = path;
    for (int round = 0; round < kMaxDecodingRounds; ++round) {
        const QString next = QUrl::fromPercentEncoding(decoded.toUtf8());
        if (next == decoded)
            return decoded;
        decoded = next;
    }
    return QString();
}

// No control character, none of the characters that end a path or name
// another place, and no escape that is not UTF-8 (decoded, it becomes the
// replacement character): an overlong "%c0%ae" is a "." to some servers.
bool plainText(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\') || c == QLatin1Char('@')
            || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

} // namespace

bool isSafeServerPath(const QString& path)
{
    // Checked as written and as the server will read it, so that "%2e%2e"
    // is the ".." it stands for.
    const QString decoded = fullyDecoded(path);
    if (decoded.isEmpty() || !plainText(path) || !plainText(decoded))
        return false;
    for (const QString& text : { path, decoded }) {
        if (!text.startsWith(QLatin1Char('/')) || text.startsWith(QStringLiteral("//")))
            return false;
        for (const QString& segment : text.split(QLatin1Char('/')))
            if (segment == QLatin1String(".") || segment == QLatin1String(".."))
                return false;
    }
    return true;
}

QUrl hostUrl(const QString& hostSetting, const QString& path)
{
    const HostAndPort host = parseHostSetting(hostSetting);
    if (!host.valid || !isSafeServerPath(path))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.host);
    if (host.port > 0)
        url.setPort(host.port);
    url.setPath(path, QUrl::TolerantMode);
    return url.isValid() ? url : QUrl();
}

bool isOnHost(const QUrl& url, const QString& hostSetting)
{
    const HostAndPort host = parseHostSetting(hostSetting);
    if (!host.valid || !url.isValid() || !url.userInfo().isEmpty())
        return false;
    // Both sides are compared as the https request will see them.
    const int wanted = host.port > 0 ? host.port : 443;
    return url.host().compare(host.host, Qt::CaseInsensitive) == 0 && url.port(443) == wanted;
}

QString userAgentFor(const QString& purpose)
{
    const MNetworkShell& shell = networkShell();
    return purpose + shell.productName() + QStringLiteral(" (v") + shell.programVersion().print(2).toQString()
        + QLatin1Char(')');
}

void logNetworkInfo(const char* format, ...)
{
    MLogFile* log = networkShell().log();
    if (!log)
        return;
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    log->add(kLogInfo, CString(line), true);
}
