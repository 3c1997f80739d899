/*
 * Stores or loads one record through a single field list, so both directions share its order; the
 * archive's direction picks the branch.
 */
#include "systemsoptionrecord.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

#include <vector>

bool serializeOptionFields(CArchive& ar, qint32 version, std::initializer_list<qint32*> fields)
{
    if (ar.isStoring()) {
        ar.writeInt32(version);
        for (qint32* field : fields)
            ar.writeInt32(*field);
        return false;
    }
    qint32 stored = 0;
    ar.readInt32(stored);
    // An older version passes too and is read with the same count of values, fields.size().
    if (stored > version)
        throwLoadingFutureVersion();
    std::vector<qint32> loaded(fields.size());
    for (qint32& value : loaded)
        ar.readInt32(value);
    auto value = loaded.begin();
    for (qint32* field : fields)
        *field = *value++;
    return true;
}
