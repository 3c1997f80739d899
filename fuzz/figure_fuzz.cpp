// Reads arbitrary bytes as a stored figure (a shape and the element tree it
// owns). Every input must either load or raise an MException; a figure that
// loads is measured, fingerprinted, described, copied and stored again.

#include "foundation/carchive.h"
#include "geometry/mshape.h"
#include "math/mmathobject.h"

#include <QBuffer>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<MShape> figure;
    {
        CArchive ar(&buffer, kArchiveLoad);
        try {
            figure.reset(static_cast<MShape*>(ar.ReadObject(MShape::classRecord())));
        } catch (const MException&) {
            // A damaged figure gives back everything it made; the shape owns the rest.
            return 0;
        }
    }
    if (!figure)
        return 0;
    figure->bounds();
    figure->fingerprint();
    figure->describe(0);
    const MShape copy(*figure);
    MGeometryElement::toByteArray(&copy);
    return 0;
}
