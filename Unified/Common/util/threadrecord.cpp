#include "threadrecord.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <memory>

namespace {

struct RecordStore
{
    QMutex mutex;
    QHash<Qt::HANDLE, std::shared_ptr<MThreadRecord>> records;
};

RecordStore& store()
{
    // Built on first use so that no static initialisation order matters;
    // never destroyed, because records live until the program ends.
    static RecordStore* s = new RecordStore;
    return *s;
}

} // namespace

MThreadRecord* currentThreadRecord()
{
    RecordStore& s = store();
    const QMutexLocker lock(&s.mutex);
    std::shared_ptr<MThreadRecord>& record = s.records[QThread::currentThreadId()];
    if (!record)
        record = std::make_shared<MThreadRecord>();
    return record.get();
}
