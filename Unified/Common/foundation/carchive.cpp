/*
 * Stores and loads graphs of objects as a little-endian byte stream in which a class or object is
 * written in full once and afterwards by its index. WriteObject and ReadObject drive it: each
 * settles the class, enters the object in a table, then calls its Serialize, which comes back here
 * for primitives and nested objects. Classes and objects share one index sequence, so storing and
 * loading must add entries in the same order. Loading also ties each created object to its
 * archive, and a per-thread list of archives lets a destroyed object be dropped from the table.
 */
#include "carchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QSet>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// A 16-bit tag opens each class or object: below 0x7FFF it is an object index, 0x7FFF announces a
// 32-bit index, 0x8000 plus an index refers to a known class, and 0xFFFF introduces a new one. The
// first object stored writes 0xFFFF and its class record, giving the class index 1 and the object
// 2; a second object of that class writes 0x8001 and gets 3; a repeat of the first writes just
// 0x0002.
constexpr quint16 kTagNull = 0x0000;
constexpr quint16 kTagLargeIndex = 0x7FFF;
constexpr quint16 kTagClassBit = 0x8000;
constexpr quint16 kTagNewClass = 0xFFFF;
// In the 32-bit form the top bit marks a class, as 0x8000 does in the short one.
constexpr quint32 kLargeClassBit = 0x80000000u;
constexpr quint16 kCountEscape = 0xFFFF;

QString archiveText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The archives alive on this thread, newest first.
thread_local CArchive* t_archives = nullptr;

} // namespace

CArchive::CArchive(QIODevice* device, int mode)
    : m_mode(mode)
    , m_mapCount(0)
    , m_currentSchema(-1)
    , m_nesting(0)
    , m_device(device)
    , m_stream(device)
    , m_view(nullptr)
    , m_viewPos(0)
    , m_viewEnd(0)
    , m_bytesRead(0)
    , m_copiedBytes(0)
    , m_nextOnThread(t_archives)
{
    // Pinned so that the stored bytes depend neither on the Qt release nor on the machine's byte
    // order.
    m_stream.setVersion(QDataStream::Qt_5_0);
    m_stream.setByteOrder(QDataStream::LittleEndian);
    t_archives = this;
    // Only a loading archive over a QBuffer can read in place; any other device goes through the
    // stream.
    auto* buffer = qobject_cast<QBuffer*>(device);
    if (mode == kArchiveLoad && buffer)
        m_viewBuffer = buffer;
}

// Does not flush: collected bytes reach the device only through close() or getFile(). It must run
// on the thread that constructed the archive, whose list is the one searched for the link to
// remove.
CArchive::~CArchive()
{
    leaveView();
    // The objects it loaded outlive it: none may point back at it.
    for (int i = 0; i < m_loadArray.size(); ++i) {
        if (m_entryKinds[i] == kEntryObject) {
            auto* obj = static_cast<CObject*>(m_loadArray[i]);
            obj->m_loadedBy = nullptr;
            obj->m_loadSlot = -1;
        }
    }
    for (CArchive** link = &t_archives; *link; link = &(*link)->m_nextOnThread) {
        if (*link == this) {
            *link = m_nextOnThread;
            break;
        }
    }
}

void CArchive::forgetDestroyedObject(const CObject* obj)
{
    for (CArchive* ar = t_archives; ar; ar = ar->m_nextOnThread)
        ar->forget(obj);
}

// When loading, the slot is blanked rather than removed, because the indices in the data count on
// every later slot keeping its number. A later reference to a blanked slot reads as null.
void CArchive::forget(const CObject* obj)
{
    if (m_mode == kArchiveStore) {
        // A later object at this address is a new object with an index of its own.
        if (m_mapCount > 0)
            m_storeMap.remove(obj);
        return;
    }
    const int slot = createdSlot(obj);
    if (slot < 0)
        return;
    m_loadArray[slot] = nullptr;
    m_entryKinds[slot] = kEntryNull;
    m_slotBytes[slot] = 0;
    auto* owned = const_cast<CObject*>(obj);
    owned->m_loadedBy = nullptr;
    owned->m_loadSlot = -1;
}

// The slot obj holds in this archive, or -1. obj is dereferenced, so it must be null or still
// alive.
int CArchive::createdSlot(const CObject* obj) const
{
    if (!obj || obj->m_loadedBy != this)
        return -1;
    const int slot = obj->m_loadSlot;
    // The object's own record agrees with the entry, or it is not ours.
    if (slot < 0 || slot >= m_loadArray.size() || m_loadArray[slot] != obj || m_entryKinds[slot] != kEntryObject)
        return -1;
    return slot;
}

// From here on writes gather in memory and go to the device in a single write.
void CArchive::collectWritesUntilClose()
{
    requireStoring();
    m_collecting = true;
}

void CArchive::flushCollected() const
{
    if (m_collected.isEmpty())
        return;
    // Moved out before writing, so that a failed write does not leave the same bytes to be sent
    // again by the next flush.
    const QByteArray collected = std::move(m_collected);
    m_collected = QByteArray();
    // The stream writes straight to the device, so the device takes them.
    if (!m_device || m_device->write(collected) != collected.size())
        MArchiveException(archiveText("Could not write archive data")).raise();
}

QIODevice* CArchive::getFile() const
{
    // Whoever has the device reads or writes it directly from now on, after
    // what this archive has read or collected so far.
    leaveView();
    // Cleared after leaveView(), which needs it for the seek. Without it ReadObject opens no
    // further view, and later objects come through the stream.
    m_viewBuffer = nullptr;
    flushCollected();
    return m_device;
}

// The buffer's own position stands still while the view is read, so it is moved to m_viewPos here.
// A second call does nothing.
void CArchive::leaveView() const
{
    if (!m_view)
        return;
    m_view = nullptr;
    if (m_viewBuffer)
        m_viewBuffer->seek(m_viewPos);
}

// Pending bytes are flushed while the device is still set. Afterwards the closed mode makes
// requireLoading() and requireStoring() both raise.
void CArchive::close()
{
    leaveView();
    if (m_collecting) {
        m_collecting = false;
        flushCollected();
    }
    m_stream.setDevice(nullptr);
    m_device = nullptr;
    m_mode = kArchiveClosed;
}

void CArchive::throwShortRead()
{
    MArchiveException(archiveText("Unexpected end of archive data")).raise();
    Q_UNREACHABLE();
}

void CArchive::requireLoading() const
{
    if (m_mode != kArchiveLoad)
        MArchiveWrongMode().raise();
}

void CArchive::requireStoring() const
{
    if (m_mode != kArchiveStore)
        MArchiveWrongMode().raise();
}

void CArchive::checkRead()
{
    if (m_stream.status() != QDataStream::Ok)
        throwShortRead();
}

void CArchive::checkWrite()
{
    if (m_stream.status() != QDataStream::Ok)
        MArchiveException(archiveText("Could not write archive data")).raise();
}

// -1 means unknown: there is no device, or it is sequential.
qint64 CArchive::bytesRemaining() const
{
    if (m_view)
        return m_viewEnd - m_viewPos;
    if (!m_device || m_device->isSequential())
        return -1;
    return m_device->bytesAvailable();
}

// Rejects a stored length or count before memory is set aside for it. Each item is taken to need
// at least one byte, so a count of 500 with 20 bytes left raises. When the remaining size is
// unknown, only the cap applies.
void CArchive::ensureReadable(qint64 n, qint64 cap)
{
    if (n < 0 || n > cap)
        MArchiveException(archiveText("Stored length or count is out of range")).raise();
    const qint64 left = bytesRemaining();
    if (left >= 0 && n > left)
        throwShortRead();
}

// --- primitives ------------------------------------------------------------

template <typename T>
CArchive& CArchive::writeValue(T v)
{
    requireStoring();
    if (m_collecting) {
        // The stream's own form: little-endian, doubles in eight bytes.
        const T stored = qToLittleEndian(v);
        m_collected.append(reinterpret_cast<const char*>(&stored), int(sizeof(T)));
        return *this;
    }
    m_stream << v;
    checkWrite();
    return *this;
}

template <typename T>
CArchive& CArchive::readValue(T& v)
{
    requireLoading();
    if (m_view) {
        // As the stream does: a short read consumes what is left.
        if (m_viewEnd - m_viewPos < qint64(sizeof(T))) {
            m_viewPos = m_viewEnd;
            throwShortRead();
        }
        v = qFromLittleEndian<T>(m_view + m_viewPos);
        m_viewPos += qint64(sizeof(T));
    } else {
        m_stream >> v;
        checkRead();
    }
    // Added only after a successful read; ReadObject takes differences of this total to size each
    // object.
    m_bytesRead += qint64(sizeof(T));
    return *this;
}

// Copies what is there and returns that number, which may be less than n, so callers must compare.
// It leaves m_bytesRead alone.
int CArchive::readBytes(char* data, int n)
{
    if (!m_view)
        return m_stream.readRawData(data, n);
    const int available = int(qMin(qint64(n), m_viewEnd - m_viewPos));
    if (available > 0)
        std::memcpy(data, m_view + m_viewPos, size_t(available));
    m_viewPos += available;
    return available;
}

CArchive& CArchive::writeInt8(qint8 v)
{
    return writeValue(v);
}

CArchive& CArchive::writeInt16(qint16 v)
{
    return writeValue(v);
}

CArchive& CArchive::writeInt32(qint32 v)
{
    return writeValue(v);
}

CArchive& CArchive::writeInt64(qint64 v)
{
    return writeValue(v);
}

CArchive& CArchive::writeDouble(double v)
{
    // The stream's precision setting decides how wide a double is stored; readDouble expects eight
    // bytes.
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return writeValue(v);
}

CArchive& CArchive::writeBool(bool v)
{
    return writeInt8(v ? 1 : 0);
}

CArchive& CArchive::writeRawData(const char* data, int n)
{
    requireStoring();
    if (m_collecting) {
        if (n > 0)
            m_collected.append(data, n);
        return *this;
    }
    if (n > 0 && m_stream.writeRawData(data, n) != n)
        MArchiveException(archiveText("Could not write archive data")).raise();
    return *this;
}

// Counts up to 65534 take two bytes. From 65535 on, the escape 0xFFFF comes first and the count
// follows in four bytes, so 65535 itself takes six.
CArchive& CArchive::writeCount(quint32 n)
{
    if (n < kCountEscape)
        return writeInt16(qint16(quint16(n)));
    writeInt16(qint16(kCountEscape));
    return writeInt32(qint32(n));
}

CArchive& CArchive::readInt8(qint8& v)
{
    return readValue(v);
}

CArchive& CArchive::readInt16(qint16& v)
{
    return readValue(v);
}

CArchive& CArchive::readInt32(qint32& v)
{
    return readValue(v);
}

// The stored form is 32 bits, whatever the width of long on the platform.
CArchive& CArchive::readLong(long& v)
{
    qint32 value;
    readInt32(value);
    v = value;
    return *this;
}

CArchive& CArchive::readInt64(qint64& v)
{
    return readValue(v);
}

CArchive& CArchive::readDouble(double& v)
{
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    // The stream's form: the eight bytes of the IEEE double, little-endian.
    qint64 bits;
    // Read as an integer, so that the byte-order conversion works on plain bits and not on a
    // double.
    readValue(bits);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::readBool(bool& v)
{
    qint8 b;
    readInt8(b);
    v = b != 0;
    return *this;
}

int CArchive::readRawData(char* data, int n)
{
    requireLoading();
    if (n <= 0)
        return 0;
    if (readBytes(data, n) != n)
        throwShortRead();
    m_bytesRead += n;
    return n;
}

CArchive& CArchive::readCount(quint32& n)
{
    qint16 small;
    readInt16(small);
    // The short form arrives signed and is cast before use: 40000 is read as -25536.
    if (quint16(small) != kCountEscape) {
        n = quint16(small);
    } else {
        qint32 large;
        readInt32(large);
        n = quint32(large);
    }
    ensureReadable(qint64(n), kMaxCount);
    return *this;
}

quint32 CArchive::readCount()
{
    quint32 n;
    readCount(n);
    return n;
}

// --- object map ------------------------------------------------------------

void CArchive::initStoreMap()
{
    // Index 0 is reserved for null in both tables, so a null pointer is found like any known
    // object and written as 0x0000. Real entries begin at 1.
    if (m_mapCount == 0) {
        m_storeMap.insert(nullptr, 0);
        m_mapCount = 1;
    }
}

void CArchive::initLoadArray()
{
    if (m_mapCount == 0) {
        m_loadArray.append(nullptr);
        m_entryKinds.append(kEntryNull);
        m_slotBytes.append(0);
        m_mapCount = 1;
    }
}

// m_mapCount only grows, even after forget() has removed a key, so no index is handed out twice.
void CArchive::addStoreEntry(const void* key)
{
    if (m_mapCount >= kMapLimit)
        MArchiveMapFull().raise();
    m_storeMap.insert(key, m_mapCount++);
}

// The entry must be passed as the CObject* or CRuntimeClass* that its kind names, since the void
// pointer is cast back to exactly that. The three lists grow together, so one slot number
// addresses them all.
void CArchive::addLoadEntry(void* entry, MArchiveEntryKind kind)
{
    if (m_mapCount >= kMapLimit)
        MArchiveMapFull().raise();
    m_loadArray.append(entry);
    m_entryKinds.append(quint8(kind));
    m_slotBytes.append(0);
    ++m_mapCount;
}

// --- classes -----------------------------------------------------------------

void CArchive::WriteClass(CRuntimeClass* cls)
{
    requireStoring();
    if (!cls)
        MArchiveNullClass().raise();
    if (cls->schema() == CRuntimeClass::kNotSerializable)
        MArchiveInvalidSchema().raise();
    initStoreMap();

    const auto it = m_storeMap.constFind(cls);
    if (it == m_storeMap.constEnd()) {
        const CString& name = cls->className();
        writeInt16(qint16(kTagNewClass));
        // Just the low 16 bits are written, so the top bit that ReadClass masks off never reaches
        // the data.
        writeInt16(qint16(quint16(quint32(cls->schema()) & 0xFFFF)));
        writeInt16(qint16(quint16(name.getLength())));
        writeRawData(name.constData(), name.getLength());
        addStoreEntry(cls);
        return;
    }
    const qint32 index = it.value();
    // Index 0x7FFF itself needs the long form: 0x8000 | 0x7FFF would be 0xFFFF, the tag of a new
    // class.
    if (index < kTagLargeIndex) {
        writeInt16(qint16(quint16(kTagClassBit | index)));
    } else {
        writeInt16(qint16(kTagLargeIndex));
        writeInt32(qint32(kLargeClassBit | quint32(index)));
    }
}

CRuntimeClass* CArchive::loadClassRecord(quint32* storedSchema)
{
    qint16 schema;
    qint16 length;
    readInt16(schema);
    readInt16(length);
    const int n = quint16(length);
    // Checked before the read because name has a fixed size; the longest length allowed leaves one
    // byte for the terminating zero.
    if (n > kMaxClassNameLength)
        MArchiveUnknownClass().raise();
    char name[kMaxClassNameLength + 1];
    if (n > 0 && readBytes(name, n) != n)
        MArchiveUnknownClass().raise();
    name[n] = 0;
    CRuntimeClass* cls = findRuntimeClass(CString(name, n));
    if (!cls)
        MArchiveUnknownClass().raise();
    *storedSchema = quint16(schema);
    return cls;
}

// Returns a class and its stored schema, or null with *objectIndex set when the tag refers to an
// earlier object. A caller that passes no objectIndex accepts classes only, and an object tag
// raises. expected is tested here only for being serializable; ReadObject compares the actual
// class with it.
CRuntimeClass* CArchive::ReadClass(CRuntimeClass* expected, int* schema, int* objectIndex)
{
    requireLoading();
    if (expected && expected->schema() == CRuntimeClass::kNotSerializable)
        MArchiveInvalidSchema().raise();
    initLoadArray();

    qint16 rawTag;
    readInt16(rawTag);
    const quint16 tag = quint16(rawTag);
    quint32 value;
    if (tag == kTagLargeIndex) {
        qint32 large;
        readInt32(large);
        value = quint32(large);
    } else {
        // Widens a short tag to the 32-bit form, so that one test serves both: 0x8001 becomes
        // 0x80000001, and 0x0002 stays 2.
        value = (tag & kTagClassBit) ? (quint32(tag & 0x7FFF) | kLargeClassBit) : tag;
    }

    if (!(value & kLargeClassBit)) {
        if (!objectIndex)
            MArchiveUnexpectedTagType().raise();
        *objectIndex = int(value);
        return nullptr;
    }

    CRuntimeClass* cls;
    quint32 resultSchema;
    if (tag == kTagNewClass) {
        quint32 stored;
        cls = loadClassRecord(&stored);
        const quint32 own = quint32(cls->schema()) & 0x7FFFFFFFu;
        if (own != stored) {
            // A differing schema is accepted only for a versionable class. It is remembered
            // because later references carry just the index, yet their objects must be read with
            // the same stored schema.
            if (cls->schema() & CRuntimeClass::kVersionableBit)
                m_schemaMap.insert(cls, stored);
            else
                MArchiveUnknownSchema().raise();
        }
        addLoadEntry(cls, kEntryClass);
        resultSchema = stored;
    } else {
        const quint32 index = value & 0x7FFFFFFFu;
        if (index == 0 || index >= quint32(m_mapCount))
            MArchiveInvalidIndex().raise();
        if (m_entryKinds[int(index)] == kEntryObject)
            MArchiveBadIndex().raise();
        cls = static_cast<CRuntimeClass*>(m_loadArray[int(index)]);
        const auto it = m_schemaMap.constFind(cls);
        resultSchema = it != m_schemaMap.constEnd() ? it.value()
                                                    : quint32(cls->schema()) & 0x7FFFFFFFu;
    }
    if (schema)
        *schema = int(resultSchema);
    if (objectIndex)
        *objectIndex = int(value);
    return cls;
}

// --- objects -----------------------------------------------------------------

void CArchive::WriteObject(const CObject* obj)
{
    requireStoring();
    initStoreMap();
    // Null is found here as index 0, so the code below can rely on obj being non-null.
    const auto it = m_storeMap.constFind(obj);
    if (it != m_storeMap.constEnd()) {
        const qint32 index = it.value();
        if (index < kTagLargeIndex) {
            writeInt16(qint16(quint16(index)));
        } else {
            writeInt16(qint16(kTagLargeIndex));
            writeInt32(index);
        }
        return;
    }
    WriteClass(obj->getRuntimeClass());
    // Entered before its fields, so a reference back to obj from inside
    // them is written as its index.
    addStoreEntry(obj);
    const_cast<CObject*>(obj)->Serialize(*this);
}

// Returns a new object, an earlier one when the data refers back, or null. The same pointer can
// therefore come back several times, and callers must not assume that each result is a separate
// object.
CObject* CArchive::ReadObject(CRuntimeClass* expected)
{
    requireLoading();
    // The outermost object of a buffer is read in place, and the buffer is
    // brought to the archive's position when it is read, however that ends;
    // between objects the device is where a reader of it expects it.
    struct ViewScope
    {
        const CArchive* ar;
        bool entered;
        ~ViewScope()
        {
            if (entered)
                ar->leaveView();
        }
    } view{ this, false };
    // Nested calls share the outermost view. If a Serialize calls getFile(), the view ends early
    // and the rest of the object is read through the stream.
    if (m_nesting == 0 && !m_view && m_viewBuffer && m_viewBuffer->isReadable()) {
        m_view = m_viewBuffer->data().constData();
        m_viewPos = m_viewBuffer->pos();
        m_viewEnd = m_viewBuffer->data().size();
        view.entered = true;
    }
    NestingGuard nesting(*this);

    int schema = -1;
    int index = -1;
    CRuntimeClass* cls = ReadClass(expected, &schema, &index);

    if (!cls) {
        if (index < 0 || index >= m_mapCount)
            MArchiveInvalidIndex().raise();
        if (m_entryKinds[index] == kEntryClass)
            MArchiveBadIndex().raise();
        CObject* existing = static_cast<CObject*>(m_loadArray[index]);
        if (existing && expected && !existing->isKindOf(expected))
            MArchiveException(archiveText("Stored object is not of the expected class")).raise();
        return existing;
    }

    // Refused before anything is created for it.
    if (expected && !cls->isDerivedFrom(expected))
        MArchiveException(archiveText("Stored object is not of the expected class")).raise();

    CObject* obj = cls->CreateObject();
    if (!obj)
        MArchiveCreateObjectFailed().raise();
    try {
        // The same order as in WriteObject: class first, then the object before its fields, so
        // references from inside its own Serialize resolve. If the table is full, obj has no slot
        // yet and is simply deleted.
        addLoadEntry(obj, kEntryObject);
    } catch (...) {
        delete obj;
        throw;
    }
    obj->m_loadedBy = this;
    obj->m_loadSlot = m_mapCount - 1;

    // Saved because each nested object sets its own schema while this one is still being read.
    const int savedSchema = m_currentSchema;
    const qint64 bytesBefore = m_bytesRead + m_copiedBytes;
    m_currentSchema = schema;
    m_loading.append(obj);
    try {
        obj->Serialize(*this);
    } catch (...) {
        // Not yet handed to an owner: release it here. Objects it already
        // took over go with it, and the archive forgets each as it dies.
        m_currentSchema = savedSchema;
        m_loading.removeLast();
        // Done before the delete, while obj's fields can still be read and reset.
        forget(obj);
        delete obj;
        throw;
    }
    m_loading.removeLast();
    m_currentSchema = savedSchema;
    // The size includes nested objects and the copies charged by noteReferenceCopied(). A slot of
    // -1 means the entry has been forgotten.
    if (obj->m_loadSlot >= 0)
        m_slotBytes[obj->m_loadSlot] = m_bytesRead + m_copiedBytes - bytesBefore;
    return obj;
}

// An object has its slot before its Serialize starts, so the slot alone is not enough: a reference
// back can reach an object whose fields are only half read.
bool CArchive::isObjectComplete(const CObject* obj) const
{
    return createdSlot(obj) >= 0 && !m_loading.contains(obj);
}

// Charges the original's recorded size as though it had been read again. Copied bytes also count
// towards the enclosing object, so copies of copies add up: an object that reads 50 bytes and
// copies a 1000-byte one three times is recorded as 3050, and copying it charges 3050. This bounds
// how far a small archive can expand. An original that is null, not from this archive or still
// loading adds nothing.
void CArchive::noteReferenceCopied(const CObject* original)
{
    const int slot = createdSlot(original);
    m_copiedBytes += slot >= 0 ? m_slotBytes[slot] : 0;
    if (m_copiedBytes > kMaxCopiedBytes)
        MArchiveException(archiveText("Archive data refers back to more than it can hold")).raise();
}

QList<CObject*> CArchive::createdObjects() const
{
    QList<CObject*> objects;
    for (int i = 0; i < m_loadArray.size(); ++i) {
        if (m_entryKinds[i] == kEntryObject)
            objects.append(static_cast<CObject*>(m_loadArray[i]));
    }
    return objects;
}

// Objects in slots below fromIndex, and those this archive did not create, are left alone.
void CArchive::releaseCreatedObject(CObject* obj, int fromIndex)
{
    const int slot = createdSlot(obj);
    if (slot < 0 || slot < fromIndex)
        return;
    forget(obj);
    delete obj;
}

void CArchive::releaseCreatedObjects(const QList<CObject*>& objects, int fromIndex)
{
    const QSet<const CObject*> wanted(objects.cbegin(), objects.cend());
    // Walks the table and not the list, because deleting one object can destroy others in it,
    // whose slots are blank by then. With an owner in slot 2 and its child in slot 4, deleting the
    // owner blanks slot 4 and the loop passes over it. wanted is compared by address only, so its
    // dead pointers are not followed.
    for (int slot = qMax(0, fromIndex); slot < m_loadArray.size(); ++slot) {
        if (m_entryKinds[slot] != kEntryObject)
            continue;
        auto* obj = static_cast<CObject*>(m_loadArray[slot]);
        if (!wanted.contains(obj))
            continue;
        forget(obj);
        delete obj;
    }
}

// Deletes objects that no archive tracks any longer; those still tied to one are skipped, and
// duplicates are deleted once. Each pointer must be null or alive on entry, because m_loadedBy is
// read from it.
void CArchive::releaseLoadedObjects(const QList<CObject*>& objects)
{
    // A scratch archive takes them on as its own, so that each one deleted
    // with its owner is forgotten before its turn comes.
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    CArchive scratch(&none, kArchiveLoad);
    scratch.initLoadArray();
    QSet<const CObject*> adopted;
    for (CObject* obj : objects) {
        if (!obj || obj->m_loadedBy || adopted.contains(obj))
            continue;
        adopted.insert(obj);
        scratch.addLoadEntry(obj, kEntryObject);
        obj->m_loadedBy = &scratch;
        obj->m_loadSlot = scratch.m_mapCount - 1;
    }
    scratch.releaseCreatedObjects(objects, 0);
}

// The count rises only after the test has passed: when a constructor throws, the destructor does
// not run, and nothing would take the step back.
CArchive::NestingGuard::NestingGuard(CArchive& ar)
    : m_ar(ar)
{
    if (m_ar.m_nesting >= kMaxNesting)
        MArchiveException(archiveText("Archive data is nested too deeply")).raise();
    ++m_ar.m_nesting;
}

CArchive::NestingGuard::~NestingGuard()
{
    --m_ar.m_nesting;
}

CArchive& operator<<(CArchive& ar, const CObject* obj)
{
    ar.WriteObject(obj);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& obj)
{
    obj = ar.ReadObject(nullptr);
    return ar;
}

QByteArray qCompressBytes(const QByteArray& data, int level)
{
    return qCompress(data, level);
}

// The first four bytes are the big-endian uncompressed size that qCompress puts in front. It is
// checked before qUncompress acts on it: 100 bytes of input may declare at most 110064, and
// nothing may declare more than 512 MiB. Refused input gives an empty array.
QByteArray qUncompressBytes(const QByteArray& data)
{
    if (data.size() < 4)
        return QByteArray();
    const quint32 declared = (quint32(quint8(data[0])) << 24) | (quint32(quint8(data[1])) << 16)
        | (quint32(quint8(data[2])) << 8) | quint32(quint8(data[3]));
    // Deflate cannot expand more than about 1032:1.
    constexpr quint64 kMaxRatio = 1100;
    constexpr quint64 kMaxSize = 512u * 1024u * 1024u;
    if (declared > kMaxSize || quint64(declared) > quint64(data.size()) * kMaxRatio + 64)
        return QByteArray();
    return qUncompress(data);
}
