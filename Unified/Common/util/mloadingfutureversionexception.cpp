#include "mloadingfutureversionexception.h"

#include <QCoreApplication>

void throwLoadingFutureVersion()
{
    const MLoadingFutureVersionException e(QCoreApplication::translate(
        "QObject", "Loading an assignment saved with a more recent version"));
    e.raise();
    // raise() always throws; this keeps the compiler sure of it.
    throw e;
}
