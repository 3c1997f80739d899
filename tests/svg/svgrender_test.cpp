// The render check: every picture of the corpus, simplified through the
// call sequence of the question pictures, draws the same as the prepared
// picture (the generator's own SVG with the preparation's blanks and miter
// limit), in Qt's renderer and in librsvg's rsvg-convert (each renderer is
// compared with itself), re-parses as XML, and the corpus shrinks.

#include "svgcorpus.h"
#include "svgpicturecheck.h"

#include "svg/msvgsimplifier.h"
#include "svg/svgattributedefaults.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace svgrender_test {

namespace {

using svgpicturecheck::differentShare;
using svgpicturecheck::kMaxDifferentShare;
using svgpicturecheck::kZoom;

// Each worker thread waits for one converter process at a time, so this is also the number of
// converters running at once.
constexpr int kRsvgWorkers = 3;

// The view's edges are inclusive, hence the + 1: a view from 0 to 99 is 100 pixels wide, and its
// image 200 at kZoom 2.
QImage renderWithQt(const QByteArray& svg, const MIntRect& view)
{
    return svgpicturecheck::renderWithQt(svg, QSize(view.right - view.left + 1, view.bottom - view.top + 1));
}

// The reader is also at its end after an error, so the loop stops on malformed input, and only
// hasError tells the two endings apart.
bool parsesAsXml(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The corpus is built and simplified once for all tests of the suite, which only read it. Index i
// means the same picture in all three lists.
class SvgRenderCheck : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The defaults are indexed before the first picture goes through the simplifier.
        indexSvgAttributeDefaults();
        s_corpus = new QList<SvgCorpusPicture>(buildSvgCorpus());
        s_simplified = new QList<QByteArray>();
        s_prepared = new QList<QByteArray>();
        for (const SvgCorpusPicture& picture : qAsConst(*s_corpus)) {
            *s_simplified << simplifiedPicture(picture);
            *s_prepared << preparedPicture(picture);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_corpus;
        delete s_simplified;
        delete s_prepared;
    }
    static QList<SvgCorpusPicture>* s_corpus;
    static QList<QByteArray>* s_simplified;
    // What simplifying must draw the same as (preparedPicture).
    static QList<QByteArray>* s_prepared;
};

QList<SvgCorpusPicture>* SvgRenderCheck::s_corpus = nullptr;
QList<QByteArray>* SvgRenderCheck::s_simplified = nullptr;
QList<QByteArray>* SvgRenderCheck::s_prepared = nullptr;

TEST_F(SvgRenderCheck, TheCorpusCoversTheProgramsPrintables)
{
    EXPECT_GE(s_corpus->size(), 180);
    qint64 before = 0;
    qint64 after = 0;
    for (int i = 0; i < s_corpus->size(); ++i) {
        // The generator's SVG is measured with the size and view box that the simplified picture
        // carries too, so both totals include them.
        before += withViewBox(s_corpus->at(i).svg, s_corpus->at(i).view).size();
        after += s_simplified->at(i).size();
        EXPECT_TRUE(parsesAsXml(s_simplified->at(i))) << s_corpus->at(i).name.toStdString();
        // Every value the generator writes reads, so every picture is simplified.
        EXPECT_TRUE(MSvgSimplifier(s_corpus->at(i).svg).isReadable()) << s_corpus->at(i).name.toStdString();
        // The root has to follow the XML declaration directly, with no line break or doctype
        // between them.
        EXPECT_TRUE(s_simplified->at(i).startsWith("<?xml version='1.0' encoding='UTF-8'?><svg "))
            << s_corpus->at(i).name.toStdString();
    }
    // The total has to fall below half; a single picture may shrink less.
    EXPECT_LT(after, before / 2) << before << " bytes became " << after;
    std::printf("%d pictures: %lld bytes became %lld\n", s_corpus->size(), before, after);
}

TEST_F(SvgRenderCheck, APictureMovedByFourPixelsIsCaught)
{
    // The comparison tolerates half a pixel, not a picture drawn elsewhere;
    // thin lines on white leave few pixels to differ.
    int checked = 0;
    for (int i = 0; i < s_corpus->size(); ++i) {
        const SvgCorpusPicture& picture = s_corpus->at(i);
        if (!picture.name.startsWith(QLatin1String("MFindTrigRatiosGenerator")) &&
            !picture.name.startsWith(QLatin1String("graph-")))
            continue;
        // Shifting both edges keeps the size and moves the view box, so the picture is drawn 4
        // pixels further left. That is 8 pixels of the image, well beyond the one pixel that
        // differentShare forgives.
        MIntRect moved = picture.view;
        moved.left += 4;
        moved.right += 4;
        const QImage original = renderWithQt(withViewBox(picture.svg, picture.view), picture.view);
        const QImage shifted = renderWithQt(withViewBox(picture.svg, moved), picture.view);
        EXPECT_GT(differentShare(original, shifted), kMaxDifferentShare) << picture.name.toStdString();
        ++checked;
    }
    // Without this, the test would pass with nothing compared if no name in the corpus matched the
    // two prefixes.
    EXPECT_GT(checked, 0);
}

TEST_F(SvgRenderCheck, QtDrawsTheSimplifiedPicturesTheSame)
{
    for (int i = 0; i < s_corpus->size(); ++i) {
        const SvgCorpusPicture& picture = s_corpus->at(i);
        const QImage original = renderWithQt(s_prepared->at(i), picture.view);
        const QImage simplified = renderWithQt(s_simplified->at(i), picture.view);
        EXPECT_LE(differentShare(original, simplified), kMaxDifferentShare) << picture.name.toStdString();
    }
}

// Pictures of one batch, stacked in one document: one converter run draws
// them all. Originals and results are stacked the same way.
struct RsvgBatch
{
    // Indices into the corpus, in stacking order; tops holds the y of each at the same position,
    // in unzoomed pixels.
    QList<int> pictures;
    QList<int> tops;
    int width = 0;
    // Grows with each picture and its gap, so while a batch is being filled it is the top of the
    // next picture.
    int height = 0;
};

// Expects documents in the order of batch.pictures. Each becomes a nested svg element placed by
// its own y. The outer root has no view box, so one unit is one pixel and the tops can be used as
// they are.
QByteArray stackedDocument(const RsvgBatch& batch, const QList<QByteArray>& documents)
{
    QByteArray out = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\">")
                         .arg(batch.width)
                         .arg(batch.height)
                         .toUtf8();
    for (int k = 0; k < batch.pictures.size(); ++k) {
        QByteArray svg = documents[k];
        const int prolog = svg.indexOf("?>");
        // An XML declaration is legal only at the very start of a document, so it has to go before
        // the picture is nested.
        if (svg.startsWith("<?xml") && prolog >= 0)
            svg.remove(0, prolog + 2);
        const int at = svg.indexOf("<svg");
        // The position goes right behind the tag's name, 4 characters in. The picture's root must
        // not have an x or y already, since a repeated attribute is not well-formed XML.
        svg.insert(at + 4, QStringLiteral(" x=\"0\" y=\"%1\"").arg(batch.tops[k]).toUtf8());
        out += svg;
    }
    return out + "</svg>";
}

// The stages depend on each other: pictures are sorted into batches, each batch is written as an a
// file (prepared) and a b file (simplified), the workers convert them all, and after the join the
// images are cut up and compared picture by picture.
TEST_F(SvgRenderCheck, LibrsvgDrawsTheSimplifiedPicturesTheSame)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    ASSERT_FALSE(program.isEmpty()) << "rsvg-convert (librsvg2-bin) is needed: tools/install-packages.sh";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int kBatchSize = 16;
    constexpr int kGap = 8;
    QList<RsvgBatch> batches;
    for (int i = 0; i < s_corpus->size(); ++i) {
        // A full batch starts the next one: 40 pictures give batches of 16, 16 and 8.
        if (batches.isEmpty() || batches.last().pictures.size() == kBatchSize)
            batches << RsvgBatch();
        RsvgBatch& batch = batches.last();
        const MIntRect& view = s_corpus->at(i).view;
        batch.pictures << i;
        // The top is taken before the height grows. If the first picture is 100 pixels high, the
        // second starts at 100 + 8 = 108.
        batch.tops << batch.height;
        batch.width = std::max(batch.width, view.right - view.left + 1);
        batch.height += view.bottom - view.top + 1 + kGap;
    }
    for (int b = 0; b < batches.size(); ++b) {
        QList<QByteArray> originals;
        QList<QByteArray> results;
        for (int i : qAsConst(batches[b].pictures)) {
            originals << s_prepared->at(i);
            results << s_simplified->at(i);
        }
        for (const auto& file : { std::make_pair(QStringLiteral("a"), stackedDocument(batches[b], originals)),
                                  std::make_pair(QStringLiteral("b"), stackedDocument(batches[b], results)) }) {
            // The file is closed at the end of each pass, so its bytes are written out before a
            // converter reads it.
            QFile out(folder.filePath(QStringLiteral("%1%2.svg").arg(file.first).arg(b)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.second);
        }
    }
    // A few converters at a time keep the run short.
    std::atomic<int> next{ 0 };
    std::atomic<int> failures{ 0 };
    std::vector<std::thread> workers;
    // Two jobs for each batch: even numbers stand for a files and odd ones for b files, and half
    // the number is the batch. Job 5 is b2.
    const int jobs = 2 * batches.size();
    for (int w = 0; w < kRsvgWorkers; ++w) {
        workers.emplace_back([&]() {
            // The atomic increment hands each job to exactly one worker, whichever is free first.
            for (int job = next++; job < jobs; job = next++) {
                const QString base = folder.filePath(QStringLiteral("%1%2").arg(job % 2 ? "b" : "a").arg(job / 2));
                QProcess convert;
                // Zoom and white background match renderWithQt, so the same tolerances apply to
                // these images.
                convert.start(program, { QStringLiteral("-z"), QString::number(kZoom), QStringLiteral("-f"),
                                         QStringLiteral("png"), QStringLiteral("-b"), QStringLiteral("white"),
                                         QStringLiteral("-o"), base + QStringLiteral(".png"),
                                         base + QStringLiteral(".svg") });
                // A converter that does not start, runs longer than two minutes or returns an
                // error counts as a failure; the count is checked on the main thread.
                if (!convert.waitForFinished(120000) || convert.exitCode() != 0)
                    ++failures;
            }
        });
    }
    // The workers use this function's locals by reference and write the images read below, so they
    // must all be done first.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(failures.load(), 0);
    for (int b = 0; b < batches.size(); ++b) {
        const QImage originals(folder.filePath(QStringLiteral("a%1.png").arg(b)));
        const QImage results(folder.filePath(QStringLiteral("b%1.png").arg(b)));
        ASSERT_FALSE(originals.isNull());
        // A results image that is missing needs no check of its own: its copies are null, and
        // differentShare returns 1 for images of different sizes.
        for (int k = 0; k < batches[b].pictures.size(); ++k) {
            const int i = batches[b].pictures[k];
            const MIntRect& view = s_corpus->at(i).view;
            // The area is in pixels of the zoomed image and leaves out the gap: a top of 108
            // becomes 216.
            const QRect area(0, kZoom * batches[b].tops[k], kZoom * (view.right - view.left + 1),
                             kZoom * (view.bottom - view.top + 1));
            EXPECT_LE(differentShare(originals.copy(area), results.copy(area)), kMaxDifferentShare)
                << s_corpus->at(i).name.toStdString();
        }
    }
}

} // namespace

}  // namespace svgrender_test
