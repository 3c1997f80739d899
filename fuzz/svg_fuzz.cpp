// Feeds arbitrary bytes through the SVG simplifier's whole call sequence, as
// the question pictures use it. Bytes that it does not take must come back
// unchanged; everything else must come back as XML that parses, namespaces
// included, and draw in Qt's renderer as the picture did before simplifying
// (prepared and sized alike, the reference of the tests' render check).
// Seeds in fuzz/corpus/svg are pictures of the program's own printables
// (written by svg_seeds of the tests) and damaged pictures.

#include "svgpicturecheck.h"

#include "foundation/mintgeometry.h"
#include "svg/msvgsimplifier.h"
#include "svg/svgattributedefaults.h"

#include <QGuiApplication>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 40;
const MIntRect kView(-2, -30, 117, 9);

// The renderer's warnings on damaged pictures, millions of them in a run.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    indexSvgAttributeDefaults();
    // Text needs the fonts of a GUI application; their caches load here,
    // once, rather than inside the first input (where they would look like
    // a leak).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    qInstallMessageHandler(dropMessage);
    svgpicturecheck::renderWithQt("<svg xmlns='http://www.w3.org/2000/svg'><text y='20'>Warm up</text></svg>",
                                  QSize(kWidth, kHeight));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    MSvgSimplifier simplifier(bytes);
    simplifier.prepare();
    simplifier.simplify();
    simplifier.setSize(kWidth, kHeight);
    simplifier.setViewBox(kView);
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
    MSvgSimplifier reference(bytes);
    reference.prepare();
    reference.setSize(kWidth, kHeight);
    reference.setViewBox(kView);
    if (!svgpicturecheck::drawTheSame(reference.toByteArray(-1), result, QSize(kWidth, kHeight)))
        std::abort();
    return 0;
}
