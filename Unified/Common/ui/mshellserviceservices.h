#pragma once

// The application shell's side of what the online service client asks of
// it (service/mserviceshell.h): the edition's identity and the two sign-in
// preferences of the application object.

#include "service/mserviceshell.h"

class MShellServiceServices : public MServiceShell
{
public:
    QJsonObject appInfo() const override;
    QString productCode() const override;
    bool rememberEmail() const override;
    bool autoSignOut() const override;
};
