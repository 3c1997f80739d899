// Writes the seeds of the SVG simplifier's fuzz target: the smallest
// pictures of the render check's corpus, as the generator paints them.
//   build/bin/svg_seeds fuzz/corpus/svg
// Not part of the application.

#include "svgcorpus.h"

#include "ui/staticsetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    runStaticSetUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: svg_seeds FOLDER\n");
        return 2;
    }
    constexpr int kSmallest = 20;
    QList<SvgCorpusPicture> corpus = buildSvgCorpus(2);
    std::sort(corpus.begin(), corpus.end(),
              [](const SvgCorpusPicture& a, const SvgCorpusPicture& b) { return a.svg.size() < b.svg.size(); });
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The smallest pictures, and the first of each kind that draws lines and
    // shapes rather than text.
    QList<SvgCorpusPicture> seeds = corpus.mid(0, kSmallest);
    for (const char* kind : { "graph-", "stored-", "MFindTrigRatiosGenerator", "MEqSystemGraphingGenerator" }) {
        const auto it = std::find_if(corpus.begin(), corpus.end(), [&](const SvgCorpusPicture& picture) {
            return picture.name.startsWith(QLatin1String(kind));
        });
        if (it != corpus.end())
            seeds << *it;
    }
    for (const SvgCorpusPicture& seed : qAsConst(seeds)) {
        QFile out(folder.filePath(seed.name + QStringLiteral(".svg")));
        if (!out.open(QIODevice::WriteOnly) || out.write(seed.svg) != seed.svg.size())
            return 1;
    }
    return 0;
}
