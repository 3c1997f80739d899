/*
 * Keeps one named value of a chosen type and moves it to and from an archive. A stored datum is a
 * version, a type code, a name and then the value, and loading reads them in that same order, so
 * the two switches must change together. Buffers and objects travel as blocks with their byte
 * count in front; an object is first written to an archive of its own inside such a block. A datum
 * deletes its buffer or object when released if it owns the value, while the take methods hand the
 * pointer over and leave the datum empty.
 */
#include "mserializabledata.h"

#include "mdocumentlog.h"
#include "util/bytes.h"

#include "foundation/carchive.h"
#include "foundation/cptrlist.h"
#include "foundation/mlogfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>

#include <limits>
#include <memory>

M_IMPLEMENT_SERIAL(MSerializableData, CObject, 1)

namespace {

// Written at the head of each datum, and the only version that loading accepts.
constexpr qint32 kDatumVersion = 1;
// An invalid date-time is stored as the largest unsigned 32-bit count.
constexpr qint64 kInvalidDateTime = 4294967295LL;
// Stored blocks are copied in pieces, so a damaged length never reserves
// more memory than the data that is really there.
constexpr int kCopyChunk = 64 * 1024;
constexpr int kStoreChunk = 2048;

// How many archives of OBJECT datums are being read inside one another on
// this thread; each has its own nesting count, so the total needs a cap.
thread_local int t_nestedArchives = 0;

// Counts one level for as long as it lives, so the count also falls when an exception leaves the
// load.
class NestedArchiveGuard
{
public:
    NestedArchiveGuard()
    {
        // Tested before the increment: a constructor left by an exception runs no destructor, so
        // the count stays balanced.
        if (t_nestedArchives >= MSerializableData::kMaxNestedArchives)
            MArchiveException(QCoreApplication::translate("QObject", "Archive data is nested too deeply"))
                .raise();
        ++t_nestedArchives;
    }
    ~NestedArchiveGuard() { --t_nestedArchives; }
    // A copy would lower the count twice for one increment.
    NestedArchiveGuard(const NestedArchiveGuard&) = delete;
    NestedArchiveGuard& operator=(const NestedArchiveGuard&) = delete;
};

// Reads an int64 byte count and that many bytes; the count is checked against
// the cap and the bytes left before anything is kept.
QByteArray readBlock(CArchive& ar, qint64 cap)
{
    qint64 size = 0;
    ar.readInt64(size);
    ar.ensureReadable(size, cap);
    QByteArray bytes;
    // The array grows only as pieces arrive: 150000 bytes are read as 65536, 65536 and 18928. A
    // size of 0 gives an empty array.
    while (bytes.size() < size) {
        const int piece = int(qMin<qint64>(kCopyChunk, size - bytes.size()));
        const int at = bytes.size();
        bytes.resize(at + piece);
        ar.readRawData(bytes.data() + at, piece);
    }
    return bytes;
}

// Moves past a block without keeping it, reading through a small stack buffer. As nothing is
// stored, the count has no cap of its own and only has to be readable.
void skipBlock(CArchive& ar)
{
    qint64 size = 0;
    ar.readInt64(size);
    ar.ensureReadable(size, std::numeric_limits<qint64>::max());
    char scratch[kStoreChunk];
    while (size > 0) {
        const int piece = int(qMin<qint64>(kStoreChunk, size));
        ar.readRawData(scratch, piece);
        size -= piece;
    }
}

// The counterpart of readBlock and skipBlock. 5000 bytes go out as 2048, 2048 and 904; an empty
// array writes its count alone.
void writeBlock(CArchive& ar, const QByteArray& bytes)
{
    ar.writeInt64(bytes.size());
    for (int at = 0; at < bytes.size(); at += kStoreChunk)
        ar.writeRawData(bytes.constData() + at, qMin(kStoreChunk, bytes.size() - at));
}

QByteArray storeObjectArchive(const CObject* object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // A fresh archive, so its class and object tags start afresh.
    CArchive nested(&buffer, kArchiveStore);
    nested.collectWritesUntilClose();
    // A leading number that loadObjectArchive reads and ignores; it must stay, or the object would
    // be read from the wrong place.
    nested.writeInt32(1);
    nested.WriteObject(object);
    // The archive is closed before its buffer, so that what it has collected still reaches the
    // bytes returned.
    nested.close();
    buffer.close();
    return bytes;
}

CObject* loadObjectArchive(CArchive& outer, const QByteArray& bytes, QList<CObject*>& made)
{
    // Two limits apply: this guard works on the outer archive's nesting, the next on the thread's
    // total across archives.
    CArchive::NestingGuard outerNesting(outer);
    NestedArchiveGuard nestedGuard;
    // QBuffer wants a non-const array; the copy shares its data with the original, so it costs
    // little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive nested(&buffer, kArchiveLoad);
    qint32 ignored = 0;
    nested.readInt32(ignored);
    CObject* object = nested.ReadObject(nullptr);
    nested.close();
    // Passes on the list of objects the nested archive created, not just the one returned. It is
    // set last, so a failed read leaves the caller's list as it was.
    made = nested.createdObjects();
    return object;
}

// Deletes an object, and for a CObList its elements first. The list itself is skipped among its
// elements, because it is deleted at the end.
void deleteOwnedObject(CObject* object)
{
    if (CObList* list = dynamic_cast<CObList*>(object)) {
        // A list read from a file may name one element twice (or itself);
        // each object is deleted once.
        QSet<CObject*> seen;
        for (POSITION pos = list->getHeadPosition(); pos;) {
            CObject* element = list->getNext(pos);
            if (element && element != object && !seen.contains(element)) {
                seen.insert(element);
                delete element;
            }
        }
        // The pointers now dangle, so the list is emptied before its own destructor runs.
        list->removeAll();
    }
    delete object;
}

} // namespace

// Gives the readable name of a type code for the log. A code not listed keeps its number, so 99
// gives "Unknown (99)".
CString datumTypeName(qint32 type)
{
    switch (type) {
    case kDatumInt:
        return "INT";
    case kDatumString:
        return "STRING";
    case kDatumDouble:
        return "DOUBLE";
    case kDatumRect:
        return "RECT";
    case kDatumSize:
        return "SIZE";
    case kDatumBuffer:
        return "BUFFER";
    case kDatumObject:
        return "OBJECT";
    case kDatumDateTime:
        return "DATETIME";
    case kDatumLongLong:
        return "LONG LONG";
    case kDatumLong:
        return "LONG";
    case kDatumPoint:
        return "POINT";
    case kDatumBool:
        return "BOOL";
    default: {
        CString text;
        text.format("Unknown (%i)", type);
        return text;
    }
    }
}

// --- construction ------------------------------------------------------------

MSerializableData::MSerializableData() = default;

// A type other than LONG becomes INT. INT, LONG, LONG LONG and BOOL share the one 64-bit field,
// and m_type decides how much of it is stored.
MSerializableData::MSerializableData(const CString& name, qint32 value, DatumType type)
    : m_type(type == kDatumLong ? kDatumLong : kDatumInt)
    , m_name(name)
    , m_integer(value)
{
}

MSerializableData::MSerializableData(const CString& name, double value)
    : m_type(kDatumDouble)
    , m_name(name)
    , m_double(value)
{
}

MSerializableData::MSerializableData(const CString& name, qint64 value)
    : m_type(kDatumLongLong)
    , m_name(name)
    , m_integer(value)
{
}

MSerializableData::MSerializableData(const CString& name, bool value)
    : m_type(kDatumBool)
    , m_name(name)
    , m_integer(value ? 1 : 0)
{
}

MSerializableData::MSerializableData(const CString& name, const CString& value)
    : m_type(kDatumString)
    , m_name(name)
    , m_string(value)
{
}

MSerializableData::MSerializableData(const CString& name, qint32 left, qint32 top, qint32 right,
                                     qint32 bottom)
    : m_type(kDatumRect)
    , m_name(name)
    , m_rect(left, top, right, bottom)
{
}

// A size or point borrows the rectangle's fields, a in left and b in top; loading fills the same
// two. A type other than POINT becomes SIZE.
MSerializableData::MSerializableData(const CString& name, qint32 a, qint32 b, DatumType type)
    : m_type(type == kDatumPoint ? kDatumPoint : kDatumSize)
    , m_name(name)
    , m_rect(a, b, 0, 0)
{
}

MSerializableData::MSerializableData(const CString& name, const QDateTime& value)
    : m_type(kDatumDateTime)
    , m_name(name)
    , m_dateTime(value)
{
}

MSerializableData::MSerializableData(const CString& name, QBuffer* buffer, bool copy)
    : m_type(kDatumBuffer)
    , m_name(name)
{
    // Null gives a new empty buffer, so m_buffer is set after construction. Without copy the datum
    // keeps the caller's own buffer, which release deletes while m_ownsValue is set.
    if (!buffer)
        m_buffer = new QBuffer;
    else if (copy)
        m_buffer = openBufferOn(*buffer);
    else
        m_buffer = buffer;
    if (!m_buffer->isOpen())
        m_buffer->open(QIODevice::ReadWrite);
}

// Without clone the datum points at the caller's own object, and ownsValue decides whether release
// deletes it.
MSerializableData::MSerializableData(const CString& name, CObject* object, bool clone, bool ownsValue)
    : m_type(kDatumObject)
    , m_ownsValue(ownsValue)
    , m_name(name)
    , m_object(clone ? cloneByArchive(object) : object)
{
}

MSerializableData::~MSerializableData()
{
    release();
}

// Forgets the pointers without deleting anything, so the value must already have been deleted or
// handed over.
void MSerializableData::clearFields()
{
    m_type = kDatumNone;
    m_name = CString();
    m_integer = 0;
    m_double = 0.0;
    m_string = CString();
    m_rect.setEmpty();
    m_dateTime = QDateTime();
    m_buffer = nullptr;
    m_object = nullptr;
    m_loadedWith.clear();
    m_ownsValue = true;
}

void MSerializableData::release()
{
    // Goes by the pointers and not by the type, so a datum whose loading stopped halfway is
    // cleaned up too.
    if (m_ownsValue) {
        delete m_buffer;
        if (m_object)
            deleteOwnedObject(m_object);
    }
    clearFields();
}

// Hands the buffer to the caller and empties the datum, so its destructor has nothing left to
// delete. Another type returns null and leaves the datum unchanged.
QBuffer* MSerializableData::takeBuffer()
{
    if (m_type != kDatumBuffer)
        return nullptr;
    QBuffer* buffer = m_buffer;
    m_buffer = nullptr;
    clearFields();
    return buffer;
}

// Works as takeBuffer does. The list of objects loaded along with this one is cleared as well, so
// a caller that needs it must read it first.
CObject* MSerializableData::takeObject()
{
    if (m_type != kDatumObject)
        return nullptr;
    CObject* object = m_object;
    m_object = nullptr;
    clearFields();
    return object;
}

// --- storing -------------------------------------------------------------------

int MSerializableData::store(CArchive& ar) const
{
    // A datum emptied by a take method has type kDatumNone and writes nothing, not even the
    // version.
    if (!ar.isStoring() || m_type == kDatumNone)
        return 0;
    ar.writeInt32(kDatumVersion);
    ar.writeInt32(m_type);
    ar << m_name;
    if (m_type < kDatumInt || m_type > kDatumBool) {
        logDocument(kLogWarning, "Helper - Storing datum - ERROR unknown type (%i), name = %s", m_type,
                    m_name.constData());
        return 0;
    }
    storeValue(ar);
    return 1;
}

// Writes the value alone; store has already written the version, type and name.
void MSerializableData::storeValue(CArchive& ar) const
{
    const char* name = m_name.constData();
    switch (m_type) {
    case kDatumInt:
        logDocument(kLogDebug, "Helper - Storing datum {INT %s = %i}", name, qint32(m_integer));
        ar.writeInt32(qint32(m_integer));
        break;
    case kDatumString:
        logDocument(kLogDebug, "Helper - Storing datum {STRING %s = '%s'}", name, m_string.constData());
        ar << m_string;
        break;
    case kDatumDouble:
        logDocument(kLogDebug, "Helper - Storing datum {DOUBLE %s = %g}", name, m_double);
        ar.writeDouble(m_double);
        break;
    case kDatumRect:
        logDocument(kLogDebug, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name,
                    m_rect.top, m_rect.bottom, m_rect.left, m_rect.right);
        // The stored order is top, bottom, left, right.
        ar.writeInt32(m_rect.top);
        ar.writeInt32(m_rect.bottom);
        ar.writeInt32(m_rect.left);
        ar.writeInt32(m_rect.right);
        break;
    case kDatumSize:
        logDocument(kLogDebug, "Helper - Storing datum {SIZE %s = {%i x %i}}", name, firstValue(),
                    secondValue());
        ar.writeInt32(firstValue());
        ar.writeInt32(secondValue());
        break;
    case kDatumBuffer: {
        // A missing buffer is stored as a block of zero bytes.
        const QByteArray bytes = m_buffer ? m_buffer->data() : QByteArray();
        logDocument(kLogDebug, "Helper - Storing datum {BUFFER %s of %lli bytes}", name,
                    static_cast<long long>(bytes.size()));
        writeBlock(ar, bytes);
        break;
    }
    case kDatumObject: {
        logDocument(kLogDebug, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        MLogIndent indent;
        // The object is archived in memory first, because its byte count has to come before its
        // bytes.
        writeBlock(ar, storeObjectArchive(m_object));
        break;
    }
    case kDatumDateTime: {
        logDocument(kLogDebug, "Helper - Storing datum {DATETIME %s = %s}", name,
                    CString(m_dateTime.toUTC().toString(Qt::ISODate)).constData());
        // Dates the unsigned 32-bit count cannot hold are stored as invalid
        // rather than wrapped into another date.
        const qint64 since = m_dateTime.isValid() ? m_dateTime.toSecsSinceEpoch() : -1;
        // The largest real count is 4294967294. One second before 1970 gives -1 and is stored as
        // 4294967295, as an invalid date is.
        const qint64 seconds = since >= 0 && since < kInvalidDateTime ? since : kInvalidDateTime;
        ar.writeInt64(seconds);
        break;
    }
    case kDatumLongLong:
        logDocument(kLogDebug, "Helper - Storing datum {LONG LONG %s = %lli}", name,
                    static_cast<long long>(m_integer));
        ar.writeInt64(m_integer);
        break;
    case kDatumLong:
        logDocument(kLogDebug, "Helper - Storing datum {LONG %s = %i}", name, qint32(m_integer));
        ar.writeInt32(qint32(m_integer));
        break;
    case kDatumPoint:
        logDocument(kLogDebug, "Helper - Storing datum {POINT %s = (%i, %i)}", name, firstValue(),
                    secondValue());
        ar.writeInt32(firstValue());
        ar.writeInt32(secondValue());
        break;
    case kDatumBool:
        logDocument(kLogDebug, "Helper - Storing datum {bool %s = %i}", name, int(m_integer != 0));
        ar.writeBool(m_integer != 0);
        break;
    default:
        break;
    }
}

// --- loading -------------------------------------------------------------------

MSerializableData* loadSerializableDatum(CArchive& ar)
{
    // Returns a new datum that the caller owns, or null when the archive is not loading, the
    // version differs or the type is unknown.
    if (ar.getMode() != kArchiveLoad)
        return nullptr;
    logDocument(kLogDebug, "Loading datum");
    qint32 version = 0;
    ar.readInt32(version);
    // Only the version has been read at this point; the type, name and value stay unread in the
    // archive.
    if (version != kDatumVersion) {
        logDocument(kLogWarning, "%s: Can't load datum because version (%i) is not 1",
                    "loadSerializableDatum", version);
        return nullptr;
    }
    qint32 type = 0;
    CString name;
    ar.readInt32(type);
    ar >> name;
    logDocument(kLogDebug, "Loading {%s, %s}", datumTypeName(type).constData(), name.constData());

    // Owns the datum until the end, so an exception from any read below frees it with what it
    // holds.
    std::unique_ptr<MSerializableData> datum(new MSerializableData);
    MSerializableData& d = *datum;
    switch (type) {
    case kDatumInt:
    case kDatumLong: {
        qint32 v = 0;
        ar.readInt32(v);
        d.m_integer = v;
        break;
    }
    case kDatumString:
        ar >> d.m_string;
        break;
    case kDatumDouble:
        ar.readDouble(d.m_double);
        break;
    case kDatumRect:
        // The same top, bottom, left, right order as storeValue writes.
        ar.readInt32(d.m_rect.top);
        ar.readInt32(d.m_rect.bottom);
        ar.readInt32(d.m_rect.left);
        ar.readInt32(d.m_rect.right);
        break;
    case kDatumSize:
    case kDatumPoint:
        ar.readInt32(d.m_rect.left);
        ar.readInt32(d.m_rect.top);
        break;
    case kDatumBuffer: {
        d.m_buffer = new QBuffer;
        // The datum already holds the buffer, so a failed read does not leak it. The data is set
        // before opening, because QBuffer ignores setData while open.
        d.m_buffer->setData(readBlock(ar, MSerializableData::kMaxBufferBytes));
        d.m_buffer->open(QIODevice::ReadWrite);
        break;
    }
    case kDatumObject:
        // The whole block is read before it is unpacked, so the outer archive stands just past it
        // however much the nested one uses.
        d.m_object = loadObjectArchive(ar, readBlock(ar, MSerializableData::kMaxBufferBytes), d.m_loadedWith);
        break;
    case kDatumDateTime: {
        qint64 v = 0;
        ar.readInt64(v);
        // The mark for an invalid date comes back as an invalid QDateTime. Other counts come back
        // in UTC to the whole second; the original time zone is not stored.
        if (v == kInvalidDateTime)
            d.m_dateTime = QDateTime();
        else
            d.m_dateTime = QDateTime::fromSecsSinceEpoch(qint64(quint32(v)), Qt::UTC);
        break;
    }
    case kDatumLongLong:
        ar.readInt64(d.m_integer);
        break;
    case kDatumBool: {
        bool v = false;
        ar.readBool(v);
        d.m_integer = v ? 1 : 0;
        break;
    }
    default:
        // An unknown type is taken to be a counted block, as BUFFER and OBJECT are, and is skipped
        // so that reading can go on after it.
        skipBlock(ar);
        return nullptr;
    }
    // The type and name are set only once the value has been read in full.
    d.m_type = type;
    d.m_name = name;
    return datum.release();
}
