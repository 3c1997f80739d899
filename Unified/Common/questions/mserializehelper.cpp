/*
 * Keeps a list of named, typed values and moves it to and from an archive. Adders wrap each value
 * in a heap datum at the tail; getters search from the head by name and type, then copy the value
 * out or hand it over. The list deletes its datums, and with them the values they own. Taking a
 * value empties its datum but leaves it linked, so storing has to leave such datums out of its
 * count. Loading first discards the current contents, then rebuilds the list from the archive.
 */
#include "mserializehelper.h"

#include "mdocumentlog.h"
#include "util/bytes.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"

#include <QBuffer>

namespace {

constexpr qint32 kListVersion = 1;
// The smallest datum on file is its version word alone (a datum of another
// version is skipped after it), so a count is checked against that.
constexpr qint64 kMinDatumBytes = 4;

} // namespace

// Deletes the datums too, so pointers obtained from findDatum end with the list. Values that were
// taken belong to the caller and survive.
MSerializeHelper::~MSerializeHelper()
{
    deleteAll();
}

void MSerializeHelper::deleteAll()
{
    // Each datum is unlinked before it is deleted, so the list never holds a pointer to a deleted
    // one.
    while (!isEmpty())
        delete removeHead();
}

// --- adders --------------------------------------------------------------------

void MSerializeHelper::addInt(const CString& name, qint32 value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addString(const CString& name, const CString& value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addRect(const CString& name, qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    append(new MSerializableData(name, left, top, right, bottom));
}

void MSerializeHelper::addSize(const CString& name, qint32 width, qint32 height)
{
    // SIZE and POINT share this constructor, so the type must be passed. Width becomes firstValue
    // and height secondValue, the order getSize reads them in.
    append(new MSerializableData(name, width, height, kDatumSize));
}

void MSerializeHelper::addDateTime(const CString& name, const QDateTime& value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addBool(const CString& name, bool value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addBuffer(const CString& name, QBuffer* buffer, bool copy)
{
    // Without copy the datum adopts the buffer, and the caller must not delete it afterwards.
    append(new MSerializableData(name, buffer, copy));
}

void MSerializeHelper::addByteArray(const CString& name, const QByteArray& bytes)
{
    QBuffer* buffer = new QBuffer;
    // The bytes go in before the open because QBuffer ignores setData while it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    // The buffer was made here for the datum, so it is adopted and not copied again.
    append(new MSerializableData(name, buffer, false));
}

void MSerializeHelper::addObject(const CString& name, CObject* object, bool clone, bool ownsValue)
{
    // An object kept without clone and without ownership must stay alive for as long as the datum
    // may still be read or stored.
    append(new MSerializableData(name, object, clone, ownsValue));
}

// --- getters -------------------------------------------------------------------

const MSerializableData* MSerializeHelper::findDatum(const CString& name, qint32 type) const
{
    // The first match wins: after adding INT "a" as 1 and then as 2, getInt gives 1. The same name
    // under another type is a separate entry.
    for (POSITION pos = getHeadPosition(); pos;) {
        const auto* datum = static_cast<const MSerializableData*>(getNext(pos));
        if (datum->matches(name, type))
            return datum;
    }
    return nullptr;
}

MSerializableData* MSerializeHelper::findDatum(const CString& name, qint32 type)
{
    // The cast to const selects the other overload; without it this method would call itself
    // without end.
    return const_cast<MSerializableData*>(static_cast<const MSerializeHelper*>(this)->findDatum(name, type));
}

bool MSerializeHelper::getInt(const CString& name, qint32& value) const
{
    // The type must match exactly, so a LONG datum of this name is not found here.
    const MSerializableData* datum = findDatum(name, kDatumInt);
    if (datum)
        value = qint32(datum->integerValue());
    return datum != nullptr;
}

bool MSerializeHelper::getString(const CString& name, CString& value) const
{
    const MSerializableData* datum = findDatum(name, kDatumString);
    if (datum)
        value = datum->stringValue();
    return datum != nullptr;
}

bool MSerializeHelper::getRect(const CString& name, MIntRect& value) const
{
    const MSerializableData* datum = findDatum(name, kDatumRect);
    if (datum)
        value = datum->rectValue();
    return datum != nullptr;
}

bool MSerializeHelper::getSize(const CString& name, QSize& value) const
{
    const MSerializableData* datum = findDatum(name, kDatumSize);
    if (datum)
        value = QSize(datum->firstValue(), datum->secondValue());
    return datum != nullptr;
}

bool MSerializeHelper::getDateTime(const CString& name, QDateTime& value) const
{
    const MSerializableData* datum = findDatum(name, kDatumDateTime);
    if (datum)
        value = datum->dateTimeValue();
    return datum != nullptr;
}

bool MSerializeHelper::getBool(const CString& name, bool& value) const
{
    const MSerializableData* datum = findDatum(name, kDatumBool);
    if (datum)
        value = datum->integerValue() != 0;
    return datum != nullptr;
}

QBuffer* MSerializeHelper::getBuffer(const CString& name, bool take)
{
    MSerializableData* datum = findDatum(name, kDatumBuffer);
    // A datum that holds no buffer counts as absent.
    if (!datum || !datum->bufferValue())
        return nullptr;
    // The emptied datum has lost its name and type, so a second call finds a later duplicate or
    // nothing.
    if (take)
        return datum->takeBuffer();
    return openBufferOn(*datum->bufferValue());
}

CObject* MSerializeHelper::getObject(const CString& name, bool take, CRuntimeClass* expected)
{
    MSerializableData* datum = findDatum(name, kDatumObject);
    if (!datum || !datum->objectValue())
        return nullptr;
    // The class is checked before anything is taken, so a refused object stays with its datum.
    if (expected && !datum->objectValue()->isKindOf(expected)) {
        logDocument(kLogWarning, "Helper - datum %s is not a %s", name.constData(),
                    expected->className().constData());
        return nullptr;
    }
    if (take)
        return datum->takeObject();
    return cloneByArchive(datum->objectValue());
}

QList<CObject*> MSerializeHelper::objectsLoadedWith(const CString& name) const
{
    const MSerializableData* datum = findDatum(name, kDatumObject);
    // Ask before getObject with take, since the emptied datum no longer matches. The returned list
    // holds the same object pointers, not copies.
    return datum ? datum->objectsLoadedWith() : QList<CObject*>();
}

bool MSerializeHelper::getByteArray(const CString& name, QByteArray& bytes, bool take)
{
    // With or without take, the buffer returned belongs to this method, which is why it is deleted
    // below. The byte array keeps its data through Qt's implicit sharing.
    QBuffer* buffer = getBuffer(name, take);
    if (!buffer)
        return false;
    bytes = buffer->data();
    delete buffer;
    return true;
}

// --- archive -------------------------------------------------------------------

int MSerializeHelper::store(CArchive& ar) const
{
    if (!ar.isStoring())
        return 0;
    // A datum whose value was taken is empty and writes nothing, so the
    // count names only the datums that are really written.
    qint32 count = 0;
    // The loader reads exactly as many datums as the count says. With three datums of which one
    // was taken, the count is 2; writing 3 would make the loader read whatever follows as a datum.
    for (POSITION pos = getHeadPosition(); pos;) {
        if (static_cast<const MSerializableData*>(getNext(pos))->type() != kDatumNone)
            ++count;
    }
    logDocument(kLogDebug, "Helper - Storing %i elements", count);
    {
        MLogIndent indent;
        ar.writeInt32(kListVersion);
        ar.writeInt32(count);
        for (POSITION pos = getHeadPosition(); pos;)
            static_cast<const MSerializableData*>(getNext(pos))->store(ar);
    }
    logDocument(kLogDebug, "Helper - Finished storing");
    return 1;
}

int MSerializeHelper::load(CArchive& ar)
{
    if (ar.getMode() != kArchiveLoad)
        return 0;
    logDocument(kLogDebug, "Helper - Loading - Begin");
    {
        MLogIndent indent;
        // Emptying comes before the version check, so a refused list leaves no old values behind.
        deleteAll();
        qint32 version = 0;
        ar.readInt32(version);
        if (version != kListVersion) {
            logDocument(kLogWarning, "%s: Can't load data because version is %i", "MSerializeHelper::load",
                        version);
            // Only the version has been read by now; the count and datums are still waiting in the
            // archive.
            return 0;
        }
        qint32 count = 0;
        ar.readInt32(count);
        // The product is formed in 64 bits: a count of 600,000,000 gives 2,400,000,000, which
        // would overflow a qint32.
        ar.ensureReadable(qint64(count) * kMinDatumBytes, CArchive::kMaxCount);
        for (qint32 i = 0; i < count; ++i) {
            // A skipped datum yields null and still uses up one turn, so a count of 5 with one
            // unknown type leaves 4 datums and the load still returns 1.
            if (MSerializableData* datum = loadSerializableDatum(ar))
                append(datum);
        }
    }
    logDocument(kLogDebug, "Helper - Loading - Finished");
    return 1;
}
