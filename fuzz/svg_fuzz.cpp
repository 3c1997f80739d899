// Feeds arbitrary bytes through the SVG simplifier's whole call sequence, as
// the question pictures use it. Bytes that it does not take must come back
// unchanged; everything else must come back as XML that parses, namespaces
// included. Seeds in fuzz/corpus/svg are pictures of the program's own
// printables (written by svg_seeds of the tests).

#include "foundation/mintgeometry.h"
#include "svg/msvgsimplifier.h"
#include "svg/svgattributedefaults.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    indexSvgAttributeDefaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    MSvgSimplifier simplifier(bytes);
    simplifier.prepare();
    simplifier.simplify();
    simplifier.setSize(120, 40);
    simplifier.setViewBox(MIntRect(-2, -30, 117, 9));
    const QByteArray result = simplifier.toByteArray(-1);
    if (!simplifier.isParsed()) {
        if (result != bytes)
            std::abort();
        return 0;
    }
    QXmlStreamReader reader(result);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        std::abort();
    return 0;
}
