// Reads arbitrary bytes as the maker's notification feed: the reader must
// end on every input with at most its cap of records, and judging each
// record (dates, versions, links and their check values) must not fail.

#include "net/mnotificationstask.h"

#include <QByteArray>
#include <QDate>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QXmlStreamReader reader(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const QList<MNotificationRecord> records = MNotificationsTask::readFeed(reader);
    if (records.size() > MNotificationsTask::kMaxRecords)
        std::abort();
    const QDate today(2026, 1, 15);
    for (const MNotificationRecord& record : records)
        MNotificationsTask::qualifies(record, 0, today);
    return 0;
}
