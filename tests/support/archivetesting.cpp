/*
 * Moves test objects through a CArchive held in memory, and turns archive bytes into hex text,
 * back again, or into damaged copies. The object functions go through storeWith and loadWith,
 * which set up a buffer and an archive in the matching direction and hand the archive to a
 * callback.
 */
#include "archivetesting.h"

#include <QBuffer>

QByteArray storeWith(const std::function<void(CArchive&)>& fn)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, kArchiveStore);
    fn(ar);
    ar.close();
    return bytes;
}

void loadWith(const QByteArray& bytes, const std::function<void(CArchive&)>& fn)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    fn(ar);
}

QByteArray storeObject(const CObject* obj)
{
    return storeWith([obj](CArchive& ar) { ar.WriteObject(obj); });
}

CObject* loadObject(const QByteArray& bytes, CRuntimeClass* expected)
{
    CObject* result = nullptr;
    loadWith(bytes, [&](CArchive& ar) { result = ar.ReadObject(expected); });
    return result;
}

QByteArray hexBytes(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

QByteArray fromHex(const char* spacedHex)
{
    return QByteArray::fromHex(QByteArray(spacedHex).replace(' ', ""));
}

// valid must hold at least one byte, since each position is drawn modulo the current size.
QByteArray mutatedBytes(const QByteArray& valid, int edits, std::mt19937& rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray damaged = valid;
    for (int e = 0; e < edits; ++e) {
        const int at = int(rng() % quint32(damaged.size()));
        switch (rng() % 3) {
        case 0:
            damaged[at] = char(byte(rng));
            break;
        case 1:
            damaged.remove(at, 1 + int(rng() % 4));
            break;
        default:
            damaged.insert(at, char(byte(rng)));
            break;
        }
        // A removal can take the last byte; starting again from valid keeps the next modulo from
        // dividing by zero.
        if (damaged.isEmpty())
            damaged = valid;
    }
    return damaged;
}
