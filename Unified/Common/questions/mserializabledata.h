#pragma once

// One named, typed value of a keyed list (MSerializeHelper). Classes whose
// stored layout may grow write their fields as such datums, so that a reader
// looks values up by name and type instead of by position: absent values keep
// the reader's defaults, and values it does not know are ignored.

#include "foundation/cobject.h"
#include "foundation/mintgeometry.h"

#include <QDateTime>
#include <QList>

class QBuffer;

enum DatumType : qint32 {
    kDatumNone = 0,
    kDatumInt = 12001,
    kDatumString = 12002,
    kDatumDouble = 12003,
    kDatumRect = 12004,
    kDatumSize = 12005,
    kDatumBuffer = 12006,
    kDatumObject = 12007,
    kDatumDateTime = 12008,
    kDatumLongLong = 12009,
    kDatumLong = 12010,
    kDatumPoint = 12011,
    kDatumBool = 12012,
};

// The name that diagnostics print for a type code: "INT", "STRING", ... and
// "Unknown (%i)" for any other code.
CString datumTypeName(qint32 type);

class MSerializableData : public CObject
{
    M_DECLARE_SERIAL(MSerializableData)

public:
    // Limits on what a stored datum may claim; the bytes left bound it too.
    static constexpr qint64 kMaxBufferBytes = 256 * 1024 * 1024;
    // Datums of type OBJECT hold archives of their own; this caps how deeply
    // such archives may nest inside one another while loading.
    static constexpr int kMaxNestedArchives = 16;

    MSerializableData();
    // INT (or LONG when asked for).
    MSerializableData(const CString& name, qint32 value, DatumType type = kDatumInt);
    MSerializableData(const CString& name, double value);
    MSerializableData(const CString& name, qint64 value);
    MSerializableData(const CString& name, bool value);
    MSerializableData(const CString& name, const CString& value);
    // Without this a text literal would pick the bool form.
    MSerializableData(const CString& name, const char* value)
        : MSerializableData(name, CString(value))
    {
    }
    // RECT, given as left, top, right, bottom.
    MSerializableData(const CString& name, qint32 left, qint32 top, qint32 right, qint32 bottom);
    // SIZE (width, height) or POINT (x, y).
    MSerializableData(const CString& name, qint32 a, qint32 b, DatumType type);
    MSerializableData(const CString& name, const QDateTime& value);
    // With copy a new read-write buffer over a copy of the bytes is made;
    // otherwise the buffer itself is adopted.
    MSerializableData(const CString& name, QBuffer* buffer, bool copy);
    // With clone a deep copy is kept; ownsValue says whether the datum
    // deletes the object it keeps.
    MSerializableData(const CString& name, CObject* object, bool clone, bool ownsValue);
    ~MSerializableData() override;
    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    qint32 type() const { return m_type; }
    const CString& name() const { return m_name; }
    bool ownsValue() const { return m_ownsValue; }
    bool matches(const CString& name, qint32 type) const { return m_type == type && m_name == name; }

    // Values by kind; each is meaningful only for its own types.
    qint64 integerValue() const { return m_integer; } // INT, LONG, LONG LONG, BOOL
    double doubleValue() const { return m_double; }
    const CString& stringValue() const { return m_string; }
    const MIntRect& rectValue() const { return m_rect; }
    // SIZE as (width, height) and POINT as (x, y).
    qint32 firstValue() const { return m_rect.left; }
    qint32 secondValue() const { return m_rect.top; }
    const QDateTime& dateTimeValue() const { return m_dateTime; }
    QBuffer* bufferValue() const { return m_buffer; }
    CObject* objectValue() const { return m_object; }
    // For an object read from a file: every object its record made, earliest
    // first (the object, what it owns and anything else the record held).
    const QList<CObject*>& objectsLoadedWith() const { return m_loadedWith; }

    // Hands the BUFFER or OBJECT value to the caller, who then owns it; the
    // datum is left empty (type 0, no name).
    QBuffer* takeBuffer();
    CObject* takeObject();

    // Deletes an owned value and leaves the datum empty with ownsValue set.
    void release();

    // Writes the datum; 0 (and nothing written) for a loading archive or an
    // empty datum, and 0 after the header for a type it cannot write.
    int store(CArchive& ar) const;

private:
    friend MSerializableData* loadSerializableDatum(CArchive& ar);
    void storeValue(CArchive& ar) const;
    void clearFields();

    qint32 m_type = kDatumNone;
    bool m_ownsValue = true;
    CString m_name;
    qint64 m_integer = 0;
    double m_double = 0.0;
    CString m_string;
    MIntRect m_rect;
    QDateTime m_dateTime;
    QBuffer* m_buffer = nullptr;
    CObject* m_object = nullptr;
    QList<CObject*> m_loadedWith;
};

// Reads one datum: a new datum owning its value, or null when its version is
// not 1 or its type is unknown (the unknown value's bytes are skipped).
MSerializableData* loadSerializableDatum(CArchive& ar);
