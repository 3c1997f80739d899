#pragma once

// What the online service client needs of the application shell above it,
// beside what the networking code already asks (net/mnetworkshell.h: the
// network manager, the program version, the platform text, the log, the
// dialog parent, modal runs and the browser): the edition's identity for
// request bodies and the User-Agent, and the two sign-in preferences. The
// shell installs its services when the application object is built.
//
// The service's hosts are settings with no built-in value: "Orrel/ApiHost"
// (host or host:port), "Orrel/TeacherHost" (the sign-up page's host) and
// "Orrel/HomePage" (a whole https address). Without an API host nothing is
// sent.

#include <QJsonObject>
#include <QString>
#include <QUrl>

class MServiceShell
{
public:
    virtual ~MServiceShell() = default;

    // The identity object sent as "AppInfo": "OS", "Product", "ProductVer".
    virtual QJsonObject appInfo() const = 0;
    // The edition's product code, the User-Agent's first field ("A1").
    virtual QString productCode() const = 0;
    // The preferences "OrrelRememberEmail" and "OrrelAutoSignOut".
    virtual bool rememberEmail() const = 0;
    virtual bool autoSignOut() const = 0;
};

// The installed services, or a stand-in with an empty identity and the
// preferences' defaults.
MServiceShell& serviceShell();
// Installs the services (not owned); null puts the stand-in back.
void setServiceShell(MServiceShell* shell);

// The settings that name the service's hosts; empty when not set.
QString configuredServiceApiHost();
QString configuredServiceTeacherHost();
// An https address on a host setting ("name" or "name:port") with the path;
// empty when the host is missing or malformed.
QUrl serviceHostUrl(const QString& hostSetting, const QString& path);
// The public home page: the setting's address when it is https, else empty.
QUrl serviceHomePage();
// The sign-up page, "/signup" on the teacher host; empty without one.
QUrl serviceSignUpPage();
