// Reads arbitrary bytes as an archive of registered objects. Every input
// must either load or raise an MException, and nothing may be freed twice
// or leak: the loaded object releases what it owns, and what no loaded
// object owns (the elements of a plain object list) is released afterwards.

#include "foundation/carchive.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    CObject* root = nullptr;
    try {
        root = ar.ReadObject(nullptr);
    } catch (const MException&) {
    }
    // The archive forgets every object as it dies, so what it still lists
    // after the root is gone belongs to no loaded object. Objects are entered
    // before the ones they own, so the earliest left is never owned by a
    // later one.
    delete root;
    for (QList<CObject*> left = ar.createdObjects(); !left.isEmpty(); left = ar.createdObjects())
        delete left.first();
    return 0;
}
