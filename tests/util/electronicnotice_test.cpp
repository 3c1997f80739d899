#include "paintingtesting.h"

#include "util/electronicnotice.h"
#include "util/fonts.h"
#include "util/mrandom.h"
#include "util/textrun.h"

#include "foundation/mlogfile.h"

#include "support/pdftools.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace electronicnotice_test {

namespace {

// Routes the program log's lines into a file of the test's own while it
// lives, and hands the log back afterwards.
class CapturedLog
{
public:
    CapturedLog()
        : m_previous(MLogFile::messageTarget()),
          m_log(std::make_unique<MLogFile>(CString(m_folder.filePath(QStringLiteral("debug.log"))), kLogDebug, false))
    {
        m_log->installMessageHandler();
    }
    ~CapturedLog()
    {
        m_log.reset();
        if (m_previous)
            m_previous->installMessageHandler();
    }
    QString text() const
    {
        QFile file(m_log->fileName().toQString());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    MLogFile* m_previous;
    std::unique_ptr<MLogFile> m_log;
};

int runWidth(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint at(0, 0);
    return drawTextRun(painter, font, text, at, 1).width();
}

// Pixels of mostly red ink and of dark ink; glyph edges are smoothed, so
// exact colours are rare.
int reddishPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
        }
    return n;
}

int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    return n;
}

// The notice drawn a piece at a time, each piece a run of its own after
// setting its ink: how the pages drew it before the pieces were drawn in
// one go, kept here as the reference that the pages look as they did.
MTextExtent drawPieceByPiece(QPainter* painter, const QFont& font, const QString& text, MIntPoint& position,
                             const QColor& ink, const QColor& filler, bool leftward)
{
    MScopedPainterState keep(painter);
    MTextExtent extent;
    auto draw = [&](const QString& piece, const QColor& colour) {
        if (leftward) {
            MIntPoint probe = position;
            position.x -= drawTextRun(painter, font, piece, probe, 1).width();
        }
        const int x = position.x;
        painter->setPen(colour);
        extent += drawTextRun(painter, font, piece, position, 0);
        if (leftward)
            position.x = x;
    };
    const int last = text.size() - 1;
    for (int k = 0; k <= last; ++k) {
        if (k > 0)
            draw(QString(QChar('A' + threadRand() % 58)), filler);
        draw(text.mid(leftward ? last - k : k, 1), ink);
    }
    return extent;
}

// A notice line as both ways draw it, from one seed: the one of the
// program, or the reference.
using NoticeDrawing = MTextExtent (*)(QPainter*, const QFont&, const QString&, MIntPoint&, const QColor&,
                                      const QColor&, bool);

MTextExtent drawAsTheProgramDoes(QPainter* painter, const QFont& font, const QString& text, MIntPoint& position,
                                 const QColor& ink, const QColor& filler, bool leftward)
{
    return leftward ? drawInterleavedTextRightAligned(painter, font, text, position, ink, filler)
                    : drawInterleavedText(painter, font, text, position, ink, filler);
}

const QString kNoticeLine = QStringLiteral("Copyright (c) 2026 Teacher's tools. Made with care; jfy!");

// Both lines of a foot, one drawn rightward and one leftward, with a filler
// ink that shows; the positions they end at, appended to ends.
void drawFoot(QPainter* painter, NoticeDrawing drawing, QVector<int>& ends)
{
    const QFont font = defaultFont();
    threadSrand(17);
    MIntPoint at(200, -600);
    const MTextExtent first = drawing(painter, font, kNoticeLine, at, Qt::black, Qt::red, false);
    MIntPoint right(11000, -1200);
    const MTextExtent second = drawing(painter, font, kNoticeLine, right, Qt::blue, Qt::green, true);
    ends << at.x << right.x << first.width() << first.height() << second.width() << second.depth()
         << threadRand();
}

} // namespace

TEST(ElectronicNoticeTest, CopyrightMarks)
{
    struct Case { const char* text; bool expected; } cases[] = {
        {"(c) my school", true}, {"COPY RIGHT", true}, {"c-2019", true}, {"2019 c", true},
        {"Copywrite", true}, {"Copy-right 2015", true}, {"c 2015", true}, {"{c]", true},
        {"Jones \xC2\xA9 Academy", true}, {"c.2007", true}, {"2020+C", true}, {"cpy_rte", true},
        {"C2006", false}, {"C2021", false}, {"2006c", false}, {"Algebra 1", false}, {"", false},
        {"Chapter 2 Quiz", false}, {"(d)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(containsCopyrightMark(CString(c.text)), c.expected) << c.text;
}

TEST(ElectronicNoticeTest, ScreenAndImagePaintersAreNotElectronic)
{
    CapturedLog log;
    TwipsCanvas canvas(5, 5);
    EXPECT_FALSE(isElectronicOutput(canvas.get()));
    EXPECT_FALSE(isElectronicPrinter(&canvas.image));
    EXPECT_FALSE(log.text().contains(QStringLiteral("iptf")));
}

TEST(ElectronicNoticeTest, PdfWriterIsElectronic)
{
    QTemporaryDir folder;
    CapturedLog log;
    QPdfWriter writer(folder.filePath(QStringLiteral("out.pdf")));
    QPainter painter(&writer);
    EXPECT_TRUE(isElectronicOutput(&painter));
    painter.end();
    EXPECT_TRUE(log.text().contains(QStringLiteral("(I) iptf1")));
    // A PDF writer is not a printer: the printer tests log nothing.
    EXPECT_FALSE(log.text().contains(QStringLiteral("iptf4")));
}

// Every page of a job asks again; the job's log holds the reason once and
// the count of the pages after it, not a line a page.
TEST(ElectronicNoticeTest, EachReasonIsOneLineAJob)
{
    QTemporaryDir folder;
    CapturedLog log;
    QPdfWriter writer(folder.filePath(QStringLiteral("out.pdf")));
    QPainter painter(&writer);
    constexpr int kPages = 12;
    for (int page = 0; page < kPages; ++page)
        EXPECT_TRUE(isElectronicOutput(&painter));
    painter.end();
    MLogFile::messageTarget()->add(kLogInfo, CString("after the job"), true);
    EXPECT_EQ(log.text(), QStringLiteral("(I) iptf1\n(I) iptf1 (11 more times)\n(I) after the job\n"));
}

TEST(ElectronicNoticeTest, PrinterToAFileIsElectronic)
{
    QTemporaryDir folder;
    CapturedLog log;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("out.pdf")));
    EXPECT_TRUE(isElectronicPrinter(&printer));
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QStringLiteral("(I) iptf4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(I) iptf5"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("iptf1")));
}

TEST(ElectronicNoticeTest, PdfInThePrinterName)
{
    // Printers cannot be named freely without a print system, so the name
    // test is checked on its own.
    for (const char* name : {"Office pdf", "Microsoft Print to PDF", "PdfCreator"})
        EXPECT_TRUE(isPdfPrinterName(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "HP LaserJet", "P D F"})
        EXPECT_FALSE(isPdfPrinterName(QString::fromLatin1(name))) << name;
}

TEST(ElectronicNoticeTest, OneCharacterHasNoFiller)
{
    TwipsCanvas canvas(400, 400);
    const QFont font = defaultFont();
    const int width = runWidth(canvas.get(), font, QStringLiteral("W"));
    MIntPoint at(100, -300);
    drawInterleavedText(canvas.get(), font, QStringLiteral("W"), at, Qt::black, Qt::red);
    EXPECT_EQ(at.x, 100 + width);
    MIntPoint right(2000, -600);
    drawInterleavedTextRightAligned(canvas.get(), font, QStringLiteral("W"), right, Qt::black, Qt::red);
    EXPECT_EQ(right.x, 2000 - width);
    const QImage& image = canvas.finish();
    EXPECT_EQ(reddishPixels(image), 0);
    EXPECT_GT(darkPixels(image), 0);
}

TEST(ElectronicNoticeTest, FillersSitBetweenTheCharacters)
{
    TwipsCanvas canvas(600, 300);
    QPainter* painter = canvas.get();
    const QFont font = defaultFont();
    const QString text = QStringLiteral("Notice");
    int minFiller = 1 << 30, maxFiller = 0;
    for (int c = 'A'; c <= 'z'; ++c) {
        const int w = runWidth(painter, font, QString(QChar(c)));
        minFiller = std::min(minFiller, w);
        maxFiller = std::max(maxFiller, w);
    }
    int characters = 0;
    for (const QChar c : text)
        characters += runWidth(painter, font, QString(c));
    const int fillers = text.size() - 1;

    const QPen pen(Qt::green);
    painter->setPen(pen);
    MIntPoint at(0, -1000);
    const MTextExtent extent = drawInterleavedText(painter, font, text, at, Qt::black, Qt::red);
    EXPECT_EQ(at.x, extent.width());
    EXPECT_GE(at.x - characters, fillers * minFiller);
    EXPECT_LE(at.x - characters, fillers * maxFiller);
    EXPECT_EQ(painter->pen(), pen); // the painter's state is put back

    // The right-aligned run ends at the position and leaves it at its left end.
    MIntPoint right(8000, -3000);
    const MTextExtent rightExtent = drawInterleavedTextRightAligned(painter, font, text, right, Qt::black, Qt::red);
    EXPECT_EQ(right.x, 8000 - rightExtent.width());
    EXPECT_GE(rightExtent.width() - characters, fillers * minFiller);
    EXPECT_LE(rightExtent.width() - characters, fillers * maxFiller);
    EXPECT_EQ(painter->pen(), pen);

    const QImage& image = canvas.finish();
    EXPECT_GT(reddishPixels(image), 0);
    EXPECT_GT(darkPixels(image), 0);
}

// The fillers come from the calling thread's generator, one draw each, so a
// seeded thread draws the same notice every time and its sequence moves on by
// exactly the number of fillers.
TEST(ElectronicNoticeTest, FillersAreDrawnFromTheThreadGenerator)
{
    TwipsCanvas canvas(600, 300);
    QPainter* painter = canvas.get();
    const QFont font = defaultFont();
    const QString text = QStringLiteral("Notice");
    const int fillers = text.size() - 1;

    threadSrand(41);
    for (int k = 0; k < fillers; ++k)
        threadRand();
    const int next = threadRand();

    int widths[2] = {};
    for (int& width : widths) {
        threadSrand(41);
        MIntPoint at(0, -1000);
        width = drawInterleavedText(painter, font, text, at, Qt::black, Qt::red).width();
        EXPECT_EQ(threadRand(), next);
    }
    EXPECT_EQ(widths[0], widths[1]);

    threadSrand(41);
    MIntPoint right(8000, -3000);
    EXPECT_EQ(drawInterleavedTextRightAligned(painter, font, text, right, Qt::black, Qt::red).width(), widths[0]);
    EXPECT_EQ(threadRand(), next);
}

// The pieces drawn in one go look exactly as when each was a run of its own,
// on an image and in a PDF file (its picture and its text), and leave the
// same positions, extents and generator behind.
TEST(ElectronicNoticeTest, PiecesDrawnInOneGoLookAsDrawnOneByOne)
{
    const NoticeDrawing drawings[] = { drawAsTheProgramDoes, drawPieceByPiece };
    QImage images[2];
    QVector<int> ends[2];
    for (int i = 0; i < 2; ++i) {
        TwipsCanvas canvas(800, 120);
        drawFoot(canvas.get(), drawings[i], ends[i]);
        images[i] = canvas.finish();
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_TRUE(images[0] == images[1]);
    EXPECT_GT(reddishPixels(images[0]), 0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString pictures[2];
    QString texts[2];
    for (int i = 0; i < 2; ++i) {
        const QString pdf = folder.filePath(QStringLiteral("foot%1.pdf").arg(i));
        {
            QPdfWriter writer(pdf);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            setUpTwipsPainter(&painter, 0, 1.0);
            QVector<int> pdfEnds;
            drawFoot(&painter, drawings[i], pdfEnds);
            EXPECT_EQ(pdfEnds, ends[0]);
        }
        texts[i] = runPdfTool(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        const QString stem = folder.filePath(QStringLiteral("foot%1").arg(i));
        runPdfTool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, stem });
        pictures[i] = stem + QStringLiteral(".png");
    }
    EXPECT_FALSE(texts[0].trimmed().isEmpty());
    EXPECT_EQ(texts[0].toStdString(), texts[1].toStdString());
    const QImage first(pictures[0]);
    const QImage second(pictures[1]);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first == second);
}

}  // namespace electronicnotice_test
