#pragma once

// CArchive writes a graph of CObjects to a byte device and reads it back.
// Each object is written once, behind a tag naming its class; later
// references to the same object or class are small indices into one shared
// index space (0 is null). The byte layout is fixed: every assignment file,
// undo snapshot and deep copy goes through it.
//
// Loading treats the bytes as untrusted: a short read, a length or count that
// the remaining data cannot hold, nesting beyond a cap, and an object of the
// wrong class all raise an MArchiveException instead of loading zeros.

#include "cobject.h"
#include "mexception.h"

#include <QDataStream>
#include <QHash>
#include <QPointer>
#include <QVector>

class QBuffer;
class QIODevice;

enum MArchiveMode { kArchiveStore = 0, kArchiveLoad = 1, kArchiveClosed = 2 };
enum MArchiveEntryKind { kEntryNull = 0, kEntryClass = 1, kEntryObject = 2 };

class CArchive : public CObject
{
public:
    static constexpr qint32 kMapLimit = 0x3FFFFFFE;
    static constexpr qint64 kMaxStringLength = 256 * 1024 * 1024;
    static constexpr qint64 kMaxCount = kMapLimit;
    static constexpr int kMaxNesting = 256;
    static constexpr int kMaxClassNameLength = 63;

    CArchive(QIODevice* device, int mode);
    ~CArchive() override;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    void close();

    int getMode() const { return m_mode; }
    // Any mode but storing counts as loading.
    bool isLoading() const { return m_mode != kArchiveStore; }
    bool isStoring() const { return m_mode == kArchiveStore; }
    // While a loaded object's Serialize runs: the schema stored for its class.
    int getObjectSchema() const { return m_currentSchema; }
    int getMapCount() const { return m_mapCount; }
    // The device the archive reads or writes; readers of whole files look
    // at its position and size. A loading archive over a buffer reads each
    // outermost object's bytes in place and leaves the buffer just past
    // them; once the device is handed out, every read goes through it.
    QIODevice* getFile() const;

    // Primitives, little-endian, without separators.
    CArchive& writeInt8(qint8 v);
    CArchive& writeInt16(qint16 v);
    CArchive& writeInt32(qint32 v);
    CArchive& writeInt64(qint64 v);
    CArchive& writeDouble(double v);
    CArchive& writeBool(bool v);
    CArchive& writeRawData(const char* data, int n);
    CArchive& writeCount(quint32 n);

    CArchive& readInt8(qint8& v);
    CArchive& readInt16(qint16& v);
    CArchive& readInt32(qint32& v);
    CArchive& readLong(long& v);
    CArchive& readInt64(qint64& v);
    CArchive& readDouble(double& v);
    CArchive& readBool(bool& v);
    int readRawData(char* data, int n);
    // A count is checked against the bytes left: every counted element takes
    // at least one byte.
    CArchive& readCount(quint32& n);
    quint32 readCount();

    // Object graph.
    void WriteObject(const CObject* obj);
    CObject* ReadObject(CRuntimeClass* expected);
    void WriteClass(CRuntimeClass* cls);
    CRuntimeClass* ReadClass(CRuntimeClass* expected, int* schema, int* objectIndex);

    // Untrusted sizes: throws unless n bytes can still be read and n <= cap.
    void ensureReadable(qint64 n, qint64 cap);
    // Bytes left on the device, or -1 when the device cannot tell.
    qint64 bytesRemaining() const;

    // Nested records read in place (trees stored inside their holders) take
    // part in the same nesting cap as nested objects.
    class NestingGuard
    {
    public:
        explicit NestingGuard(CArchive& ar);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        CArchive& m_ar;
    };

    // Every object this archive created while loading that is still alive
    // and not released; for callers whose objects do not own one another.
    QList<CObject*> createdObjects() const;
    // Deletes obj when this archive created it at entry fromIndex or later and
    // has not released it yet; used to give back a partly loaded container.
    void releaseCreatedObject(CObject* obj, int fromIndex);
    // Deletes, earliest first, those of the objects that this archive
    // created at entry fromIndex or later and that are still alive; the
    // pointers are only compared, so some may be freed already. An object is
    // entered before the ones it owns, so what it owns goes with it and is
    // passed over. Gives back what a refused record made, whatever owns what.
    void releaseCreatedObjects(const QList<CObject*>& objects, int fromIndex);
    // The same for objects a closed archive made, given earliest first, all
    // still alive and each named once: each is deleted unless one deleted
    // before it owned it. One that a live archive still tracks is left alone.
    static void releaseLoadedObjects(const QList<CObject*>& objects);

    // Whether obj, an object this archive loaded, has finished reading its
    // fields (false while its Serialize runs, so for a reference back to an
    // object that encloses the one being read).
    bool isObjectComplete(const CObject* obj) const;
    // A container that owns its elements takes a copy of an element stored
    // as a reference back to an object read before. Copies are counted by
    // the bytes their originals were read from; past kMaxCopiedBytes in one
    // archive (references nested in references grow without bound) the
    // archive's exception is raised.
    static constexpr qint64 kMaxCopiedBytes = 16 * 1024 * 1024;
    void noteReferenceCopied(const CObject* original);

    // Called by every CObject's destructor: each archive on this thread
    // forgets the object, so that a loading archive never returns a freed
    // address and a storing archive never writes a reference to a dead
    // object whose address a new one has taken.
    static void forgetDestroyedObject(const CObject* obj);

    // Storing only: the bytes are collected in memory and handed to the
    // device in one write when the archive is closed, for an archive whose
    // device nobody reads before then (a write per value through the stream
    // costs more than storing the value itself). A failed write raises the
    // archive's exception at close.
    void collectWritesUntilClose();

private:
    template <typename T>
    CArchive& writeValue(T v);
    template <typename T>
    CArchive& readValue(T& v);
    // Up to n bytes into data from the view or the stream; the count read.
    int readBytes(char* data, int n);
    // Ends reading in place: the device goes to the archive's position.
    void leaveView() const;
    // Hands the bytes collected so far to the device (see collectWritesUntilClose).
    void flushCollected() const;
    void requireLoading() const;
    void requireStoring() const;
    void checkRead();
    void checkWrite();
    void initStoreMap();
    void initLoadArray();
    void addStoreEntry(const void* key);
    void addLoadEntry(void* entry, MArchiveEntryKind kind);
    CRuntimeClass* loadClassRecord(quint32* storedSchema);
    [[noreturn]] static void throwShortRead();
    void forget(const CObject* obj);
    // The slot of an object this archive created and still holds, else -1.
    int createdSlot(const CObject* obj) const;

    int m_mode;
    qint32 m_mapCount;
    int m_currentSchema;
    int m_nesting;
    QHash<const void*, qint32> m_storeMap;
    QVector<void*> m_loadArray;
    QVector<quint8> m_entryKinds;
    QHash<const CRuntimeClass*, quint32> m_schemaMap;
    QIODevice* m_device;
    QDataStream m_stream;
    bool m_collecting = false;
    mutable QByteArray m_collected;
    // Loading from a buffer: while an outermost object is read, the
    // buffer's bytes, read in place from m_viewPos on (null when reading
    // goes through the stream). Primitives are read by the hundred
    // thousand; the device's own read path costs more than the value. The
    // buffer is watched, as it may go before the archive.
    mutable const char* m_view;
    qint64 m_viewPos;
    qint64 m_viewEnd;
    mutable QPointer<QBuffer> m_viewBuffer;
    // Liveness and size of what this archive loaded: the slot of every
    // created object, the objects whose fields are being read (innermost
    // last), the bytes each finished object was read from (copies included).
    // The slot of a created object is kept in the object itself; the bytes
    // are kept by slot.
    QVector<const CObject*> m_loading;
    QVector<qint64> m_slotBytes;
    qint64 m_bytesRead;
    qint64 m_copiedBytes;
    // The archives alive on this thread form a list.
    CArchive* m_nextOnThread;
};

CArchive& operator<<(CArchive& ar, const CObject* obj);
CArchive& operator>>(CArchive& ar, CObject*& obj);

// The toolkit's compression of a byte array (a 4-byte big-endian length of the
// uncompressed data, then a zlib stream) and its inverse. The inverse refuses
// a declared length that no deflate stream of that size could produce, and
// returns an empty array for damaged data.
QByteArray qCompressBytes(const QByteArray& data, int level = -1);
QByteArray qUncompressBytes(const QByteArray& data);
