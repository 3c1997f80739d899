// Reads arbitrary bytes as an archive of registered objects. Every input
// must either load or raise an MException.

#include "foundation/carchive.h"
#include "ui/staticsetup.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    try {
        ar.ReadObject(nullptr);
    } catch (const MException&) {
    }
    // The registered classes read here own none of one another.
    for (CObject* obj : ar.createdObjects())
        delete obj;
    return 0;
}
