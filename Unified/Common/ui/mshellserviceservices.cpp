/*
 * Hands the service client the edition's identity and sign-in preferences, read afresh from the
 * application object, which must exist; preferences are stored as numbers, nonzero meaning on.
 */
#include "mshellserviceservices.h"

#include "mapplication.h"

QJsonObject MShellServiceServices::appInfo() const
{
    return MApplication::instance()->programInfo().appInfoJson();
}

QString MShellServiceServices::productCode() const
{
    return ProgramInfo::productCode(MApplication::instance()->programInfo().edition());
}

bool MShellServiceServices::rememberEmail() const
{
    return MApplication::instance()->preferences().orrelRememberEmail != 0;
}

bool MShellServiceServices::autoSignOut() const
{
    return MApplication::instance()->preferences().orrelAutoSignOut != 0;
}
