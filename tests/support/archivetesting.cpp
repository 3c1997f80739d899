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
