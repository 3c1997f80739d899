/*
 * Paints questions and hand-made fixtures through Qt's SVG generator and gathers them as named
 * pictures, each with the view rectangle that frames it. buildSvgCorpus takes the questions topic
 * by topic, then adds expressions, styled text, a braced list, graphs and stored objects. The
 * remaining functions turn one picture into the forms to compare: the generator's bytes with a
 * view box added, the picture after prepare alone, and the fully simplified one. They all read the
 * rectangle's corners as inclusive, so its width is right - left + 1.
 */
#include "svgcorpus.h"

#include "topickit.h"

#include "svg/msvgsimplifier.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mgraph.h"
#include "math/mexpression.h"
#include "support/expressionline.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"
#include "util/fonts.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include "support/sourcetree.h"

namespace {

// Twips per pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
// Room around the measured box for ink that overhangs it.
constexpr int kOverhangPixels = 12;

void addFixture(QList<SvgCorpusPicture>& corpus, MPrintable& printable, const QString& name)
{
    corpus << paintPrintableSvg(printable, name);
}

void addFixtures(QList<SvgCorpusPicture>& corpus)
{
    int n = 0;
    for (const char* text : { "x^2+2x+1", "(3x-2)/(x+5)", "sqrt(x+1)", "abs(x-3)", "-3/4", "2(x+1)^3", "log(x,2)",
                              "sin(x)^2", "(x^2-9)/(x^2+6x+9)", "sqrt(sqrt(2)+1)/3" }) {
        MMathList line = expressionLine("Expression: ", text);
        addFixture(corpus, line, QStringLiteral("expression-%1").arg(++n));
    }
    MMathList styled;
    styled.append(MMathObject(MFancyText("Bold red ", 1, 12, "Times New Roman", 255)));
    styled.append(MMathObject(MFancyText("italic Arial ", 2, 14, "Arial", 0x808000)));
    styled.append(MMathObject(MFancyText("overlined", 8, 12, "Times New Roman", 0)));
    // The doubled blanks and the markup characters put the keeping of blanks and the escaping to
    // work.
    styled.append(MMathObject(MFancyText("  two  blanks & <signs>", 0, 12, "Times New Roman", 0x00AA00)));
    addFixture(corpus, styled, QStringLiteral("styled-text"));

    MVerticalList cases;
    cases.appendList(expressionLine("", "x+1"));
    cases.appendList(expressionLine("", "x^2"));
    cases.setBracket(5);
    MMathList braced{ MMathObject("Braced rows: ") };
    braced.append(MMathObject(cases));
    addFixture(corpus, braced, QStringLiteral("braced-rows"));

    for (int slope = 1; slope <= 4; ++slope) {
        MGraph graph;
        graph.addFunction(MGraphFunction(MExpression(QStringLiteral("%1x-2").arg(slope).toLatin1().constData()),
                                         0xFF0000, 20, kFeatureStyleSolid, 40));
        graph.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression("2/3")), 0xFF, 20, kFeatureStyleSolid));
        MMathObject held(graph);
        addFixture(corpus, held, QStringLiteral("graph-%1").arg(slope));
    }
    // The stored graph and number-line seeds of the fuzz corpus.
    const QDir seeds(sourceTreePath("/fuzz/corpus/graph"));
    // Sorting by name keeps the order of the pictures the same from run to run. A missing folder
    // simply gives no stored pictures.
    for (const QString& file : seeds.entryList(QDir::Files, QDir::Name)) {
        QFile input(seeds.filePath(file));
        if (!input.open(QIODevice::ReadOnly))
            continue;
        // A fresh object for each file, so a load that breaks off halfway leaves nothing behind
        // for the next. Files that don't open or don't load are skipped without a message.
        MMathObject object;
        try {
            CArchive ar(&input, kArchiveLoad);
            object.Serialize(ar);
        } catch (const MException&) {
            continue;
        }
        addFixture(corpus, object, QStringLiteral("stored-") + file);
    }
}

} // namespace

// The printable is drawn with its origin at (0, 0), so ink above the origin has negative
// coordinates and the view must start above and to the left of it.
SvgCorpusPicture paintPrintableSvg(MPrintable& printable, const QString& name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    MTextExtent extent;
    {
        // The painter has its own scope because the generator completes the document only when
        // painting ends; the buffer must not be read before that.
        QPainter painter(&generator);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint origin(0, 0);
        extent = printable.draw(&painter, origin, 0);
    }
    SvgCorpusPicture picture;
    picture.name = name;
    picture.svg = buffer.data();
    // The extent is in twips and is cut down to whole pixels. An ascent of 240, a width of 1500
    // and a depth of 60 give a view from (-12, -28) to (112, 16), which is 125 by 45 pixels.
    picture.view = MIntRect(-kOverhangPixels, -(extent.ascent() / kTwipsPerPixel) - kOverhangPixels,
                            extent.width() / kTwipsPerPixel + kOverhangPixels,
                            extent.depth() / kTwipsPerPixel + kOverhangPixels);
    return picture;
}

// The topics must be registered before the loop can make questions by class name. The symbol
// setting is global, so the old value is kept and put back once everything is painted.
QList<SvgCorpusPicture> buildSvgCorpus(int questionsPerTopic)
{
    registerAlgebra1Topics();
    // Symbols are drawn as Unicode characters while pictures are exported.
    const bool unicode = useUnicodeSymbols();
    setUseUnicodeSymbols(true);
    QList<SvgCorpusPicture> corpus;
    // Every declared topic, variants included, in the order of the declarations.
    for (int i = 0; i < algebra1TopicCount(); ++i) {
        const char* className = algebra1TopicClassName(i);
        MTopicKitTopic topic;
        topic.className = className;
        // The count starts again for each topic, so the pictures are named after the class with
        // -1, -2 and so on.
        int made = 0;
        forEachTopicQuestion(topic, MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 1, questionsPerTopic,
                             [&](const MExpQuestion& question) {
                                 // Painting takes a non-const printable, while the visitor is
                                 // handed a const question.
                                 auto& printable = const_cast<MExpQuestion&>(question);
                                 corpus << paintPrintableSvg(printable,
                                                             QStringLiteral("%1-%2").arg(className).arg(++made));
                             });
    }
    addFixtures(corpus);
    setUseUnicodeSymbols(unicode);
    return corpus;
}

// The new attributes go in straight after the first opening svg tag name, ahead of those already
// there, and the rest of the bytes stay as they are. Width and height each appear twice in the
// pattern, and one arg call fills both places. Bytes without such a tag come back unchanged.
QByteArray withViewBox(const QByteArray& svg, const MIntRect& view)
{
    const int width = view.right - view.left + 1;
    const int height = view.bottom - view.top + 1;
    QByteArray result = svg;
    const int at = result.indexOf("<svg");
    if (at >= 0)
        result.insert(at + 4, QStringLiteral(" width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\"")
                                  .arg(width)
                                  .arg(height)
                                  .arg(view.left)
                                  .arg(view.top)
                                  .toUtf8());
    return result;
}

// Differs from simplifiedPicture only in leaving out simplify, so any difference between the two
// results comes from that step.
QByteArray preparedPicture(const SvgCorpusPicture& picture)
{
    MSvgSimplifier simplifier(picture.svg);
    simplifier.prepare();
    simplifier.setSize(picture.view.right - picture.view.left + 1, picture.view.bottom - picture.view.top + 1);
    simplifier.setViewBox(picture.view);
    return simplifier.toByteArray(-1);
}

// Prepare has to run before simplify, since it settles the blanks and the miter limit that
// simplify works on. If the simplifier can't parse the picture, the generator's bytes come back
// without the size and view box.
QByteArray simplifiedPicture(const SvgCorpusPicture& picture)
{
    MSvgSimplifier simplifier(picture.svg);
    simplifier.prepare();
    simplifier.simplify();
    simplifier.setSize(picture.view.right - picture.view.left + 1, picture.view.bottom - picture.view.top + 1);
    simplifier.setViewBox(picture.view);
    return simplifier.toByteArray(-1);
}
