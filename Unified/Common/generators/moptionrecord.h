#pragma once

// The settings record a question set stores its options in: a version, then
// the option ints and bools in the stored order, each from the version that
// added it on. Reading goes into a copy first, so that a newer record
// (refused with the future-version error) or a cut one (the archive's error)
// changes nothing. Every topic stores its options through it, and so do the
// fixture topics of the tests.

#include <QtGlobal>

#include <initializer_list>
#include <vector>

class CArchive;

// One option in a settings record: an int or a bool field (a bool
// is stored as a bool), the record version that added it, and the value it
// takes when an older record does not hold it. A record below version 1
// (written before the versions were counted) holds the fields of version 1.
struct MOptionField
{
    MOptionField(qint32& field, qint32 sinceVersion = 1, qint32 absent = 0)
        : intField(&field), since(sinceVersion), whenAbsent(absent)
    {
    }
    MOptionField(bool& field, qint32 sinceVersion = 1, bool absent = false)
        : boolField(&field), since(sinceVersion), whenAbsent(absent)
    {
    }

    // A field that one version alone lacks: the versions before and after it
    // hold it.
    static MOptionField lackedOnlyBy(qint32& field, qint32 version, qint32 absent = 0)
    {
        MOptionField option(field, 1, absent);
        option.lackingVersion = version;
        return option;
    }

    bool heldBy(qint32 version) const;


    // An int field that the record holds as a bool (0 or 1 when read).
    static MOptionField storedAsBool(qint32& field, qint32 sinceVersion = 1, bool absent = false)
    {
        MOptionField option(field, sinceVersion, absent);
        option.asBool = true;
        return option;
    }

    qint32* intField = nullptr;
    bool* boolField = nullptr;
    bool asBool = false;
    qint32 since = 1;
    qint32 whenAbsent = 0;
    // The one version without the field; 0 when none.
    qint32 lackingVersion = 0;
};

// The settings record: version, then the fields in stored order
// (each field only from the version that added it on; a record that says a
// version below 1 holds the first version's fields). Returns the version
// read (or written).
qint32 serializeOptionInts(CArchive& ar, qint32 version, std::initializer_list<MOptionField> fields);
// The same for a list of fields built at run time (one per array element, say).
qint32 serializeOptionInts(CArchive& ar, qint32 version, const std::vector<MOptionField>& fields);

// fields lists the option ints in stored order, all there since version 1.
qint32 serializeOptionInts(CArchive& ar, qint32 version, qint32* const* fields, int count);

template <int N>
qint32 serializeOptionInts(CArchive& ar, qint32 version, qint32* const (&fields)[N])
{
    return serializeOptionInts(ar, version, fields, N);
}

// Counts the settings records that serializeOptionInts writes or reads on
// this thread while it lives (the innermost watch counts), so that a check
// can tell that a topic's record is this one and not one of its own, and
// keeps the fields of the last one, so that a check can reach each stored
// option of a set.
class MOptionRecordWatch
{
public:
    MOptionRecordWatch();
    ~MOptionRecordWatch();
    MOptionRecordWatch(const MOptionRecordWatch&) = delete;
    MOptionRecordWatch& operator=(const MOptionRecordWatch&) = delete;

    int records() const { return m_records; }
    const std::vector<MOptionField>& fields() const { return m_fields; }
    static void noteRecord(const std::vector<MOptionField>& fields);

private:
    MOptionRecordWatch* m_outer;
    int m_records = 0;
    std::vector<MOptionField> m_fields;
};
