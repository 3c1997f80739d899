/*
 * Joins Qt's product name and bracketed kernel version into one line.
 */
#include "laterservices.h"

#include <QSysInfo>

QString osDescriptionText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() + QStringLiteral(")");
}
