#include "mloadingfutureversionexception.h"

#include "foundation/carchive.h"

#include <QCoreApplication>

void throwLoadingFutureVersion()
{
    const MLoadingFutureVersionException e(QCoreApplication::translate(
        "QObject", "Loading an assignment saved with a more recent version"));
    e.raise();
    // raise() always throws; this keeps the compiler sure of it.
    throw e;
}

void readVersion(CArchive& ar, int known)
{
    qint32 version = 0;
    ar.readInt32(version);
    if (version > known)
        throwLoadingFutureVersion();
}
