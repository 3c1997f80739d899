#include "utilstandins.h"

#include "foundation/carchive.h"

#include <QBuffer>

namespace docstandin {

QBuffer* openBufferOn(const QBuffer& buffer)
{
    QBuffer* copy = new QBuffer;
    copy->setData(buffer.data());
    copy->open(QIODevice::ReadWrite);
    return copy;
}

CObject* cloneByArchive(const CObject* object)
{
    if (!object)
        return nullptr;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive store(&buffer, kArchiveStore);
        store.WriteObject(object);
        store.close();
    }
    buffer.seek(0);
    CArchive load(&buffer, kArchiveLoad);
    CObject* copy = load.ReadObject(nullptr);
    load.close();
    return copy;
}

} // namespace docstandin
