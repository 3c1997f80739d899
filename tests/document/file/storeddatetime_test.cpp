// Date-times in keyed lists are stored as an unsigned 32-bit count of
// seconds since 1970; a date that count cannot hold is stored as invalid
// instead of wrapping around into another date.

#include "questions/mserializehelper.h"
#include "support/archivetesting.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace storeddatetime_test {

// Stores each date through one helper and loads it through another, checking both the raw bytes
// and the date read back, so matching mistakes in writing and reading cannot cancel out.
TEST(StoredDateTimeTest, DatesOutsideTheStoredRangeBecomeTheInvalidMarker)
{
    // 2^32 - 1, the largest unsigned 32-bit value, is the marker, so the last date that can be
    // stored is one second earlier.
    const qint64 invalid = 4294967295LL;
    struct Case
    {
        const char* name;
        QDateTime value;
        qint64 stored;
    };
    const Case cases[] = {
        { "epoch", QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), 0 },
        { "last second", QDateTime::fromSecsSinceEpoch(invalid - 1, Qt::UTC), invalid - 1 },
        { "one second later", QDateTime::fromSecsSinceEpoch(invalid, Qt::UTC), invalid },
        { "year 2200", QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC), invalid },
        { "before 1970", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC), invalid },
        { "invalid", QDateTime(), invalid },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            MSerializeHelper helper;
            helper.addDateTime("when", c.value);
            helper.store(ar);
        });
        // The list holds a single entry whose number ends the archive, so the last eight bytes are
        // read without parsing what precedes them.
        EXPECT_EQ(qFromLittleEndian<qint64>(bytes.constData() + bytes.size() - 8), c.stored);
        // Starts out valid, so an invalid result can only come from getDateTime overwriting it.
        QDateTime read = QDateTime::currentDateTime();
        loadWith(bytes, [&](CArchive& ar) {
            MSerializeHelper helper;
            helper.load(ar);
            // The marker still counts as a found entry: the call returns true and hands back an
            // invalid date.
            EXPECT_TRUE(helper.getDateTime("when", read));
        });
        EXPECT_EQ(read.isValid(), c.stored != invalid);
        if (c.stored != invalid) {
            EXPECT_EQ(read.toSecsSinceEpoch(), c.stored);
        }
    }
}

}  // namespace storeddatetime_test
