/*
 * Writes and reads option records as a version followed by bare values without names or tags, so
 * the field list passed in is the only description of the layout. The other overloads build a
 * vector and end in the vector one, which also reports the list to the innermost watch of the
 * thread. A store writes every field of the list, while a load asks heldBy for each.
 */
#include "moptionrecord.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

#include <algorithm>
#include <vector>

namespace {

thread_local MOptionRecordWatch* tCurrentWatch = nullptr;

} // namespace

MOptionRecordWatch::MOptionRecordWatch()
    : m_outer(tCurrentWatch)
{
    tCurrentWatch = this;
}

MOptionRecordWatch::~MOptionRecordWatch()
{
    // Watches nest like a stack, so they must be destroyed in reverse order of construction, on
    // the thread that made them.
    tCurrentWatch = m_outer;
}

void MOptionRecordWatch::noteRecord(const std::vector<MOptionField>& fields)
{
    if (!tCurrentWatch)
        return;
    ++tCurrentWatch->m_records;
    tCurrentWatch->m_fields = fields;
}

bool MOptionField::heldBy(qint32 version) const
{
    if (lackingVersion != 0)
        return version != lackingVersion;
    // A stored version of 0 is raised to 1 here: a field with since 1 is read, and one with since
    // 2 takes its whenAbsent.
    return since <= std::max<qint32>(version, 1);
}

qint32 serializeOptionInts(CArchive& ar, qint32 version, std::initializer_list<MOptionField> fields)
{
    return serializeOptionInts(ar, version, std::vector<MOptionField>(fields));
}

qint32 serializeOptionInts(CArchive& ar, qint32 version, const std::vector<MOptionField>& fields)
{
    MOptionRecordWatch::noteRecord(fields);
    if (ar.isStoring()) {
        ar.writeInt32(version);
        for (const MOptionField& field : fields) {
            if (field.boolField)
                ar.writeBool(*field.boolField);
            else if (field.asBool)
                ar.writeBool(*field.intField != 0);
            else
                ar.writeInt32(*field.intField);
        }
        return version;
    }
    qint32 stored = 0;
    ar.readInt32(stored);
    if (stored > version)
        throwLoadingFutureVersion();
    // Read into a copy, so that a short record changes nothing.
    std::vector<qint32> loaded;
    loaded.reserve(fields.size());
    for (const MOptionField& field : fields) {
        qint32 value = field.whenAbsent;
        if (field.heldBy(stored)) {
            if (field.boolField || field.asBool) {
                bool flag = false;
                ar.readBool(flag);
                value = flag;
            } else {
                ar.readInt32(value);
            }
        }
        loaded.push_back(value);
    }
    // The second pass can walk both lists in step because the first pushed one value for each
    // field, held or not.
    auto value = loaded.cbegin();
    for (const MOptionField& field : fields) {
        if (field.boolField)
            *field.boolField = *value++ != 0;
        else
            *field.intField = *value++;
    }
    return stored;
}

qint32 serializeOptionInts(CArchive& ar, qint32 version, qint32* const* fields, int count)
{
    std::vector<MOptionField> all;
    all.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        all.emplace_back(*fields[i]);
    return serializeOptionInts(ar, version, all);
}
