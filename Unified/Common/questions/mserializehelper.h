#pragma once

// A keyed list: the ordered datums that a growing class writes as its body.
// Storing: build a list, add the datums, store it. Loading: load it, fetch
// each value by name and type (absent values keep the caller's defaults,
// unknown names are ignored), then drop the list.
//
// Stored form: int32 1, int32 count, then each datum (int32 1, int32 type,
// the name as an archive string, the value).

#include "mserializabledata.h"

#include "foundation/cptrlist.h"

#include <QByteArray>
#include <QDateTime>
#include <QSize>

class QBuffer;

class MSerializeHelper : public CObList
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper() override;
    MSerializeHelper(const MSerializeHelper&) = delete;
    MSerializeHelper& operator=(const MSerializeHelper&) = delete;

    // Adders append a new datum at the end.
    void addInt(const CString& name, qint32 value);
    void addString(const CString& name, const CString& value);
    void addRect(const CString& name, qint32 left, qint32 top, qint32 right, qint32 bottom);
    void addSize(const CString& name, qint32 width, qint32 height);
    void addDateTime(const CString& name, const QDateTime& value);
    void addBool(const CString& name, bool value);
    void addBuffer(const CString& name, QBuffer* buffer, bool copy);
    void addByteArray(const CString& name, const QByteArray& bytes);
    void addObject(const CString& name, CObject* object, bool clone, bool ownsValue);

    // Each takes the first datum of its own type with that name; false, and
    // the out value untouched, when there is none.
    bool getInt(const CString& name, qint32& value) const;
    bool getString(const CString& name, CString& value) const;
    bool getRect(const CString& name, MIntRect& value) const;
    bool getSize(const CString& name, QSize& value) const;
    bool getDateTime(const CString& name, QDateTime& value) const;
    bool getBool(const CString& name, bool& value) const;

    // With take the caller receives the stored value and owns it (the datum
    // is emptied); without it, a copy. Null when absent. getObject with an
    // expected class refuses (null, datum untouched) an object of another class.
    QBuffer* getBuffer(const CString& name, bool take);
    CObject* getObject(const CString& name, bool take, CRuntimeClass* expected = nullptr);
    // What the load of the object of that name made, earliest first (empty
    // when absent, not loaded or taken already): to give back a refused one.
    QList<CObject*> objectsLoadedWith(const CString& name) const;
    bool getByteArray(const CString& name, QByteArray& bytes, bool take);

    // The first datum of that name and type, or null.
    const MSerializableData* findDatum(const CString& name, qint32 type) const;
    MSerializableData* findDatum(const CString& name, qint32 type);

    // 1 on success; 0 for an archive in the wrong mode and, when loading, for
    // a list version other than 1 (the list then stays empty).
    int store(CArchive& ar) const;
    int load(CArchive& ar);

    void deleteAll();

private:
    void append(MSerializableData* datum) { addTail(datum); }
};
