/*
 * Writes test PDFs and reads PDFs back as text, word boxes or pictures by running command line
 * tools. The readers go through runPdfTool(), which records a test failure without stopping the
 * test and returns an empty string, so callers carry on with empty results. pdfWordLines() turns
 * the word boxes into plain lines that expectSameWordLines() compares with a stored reference or
 * saves as a new one.
 */
#include "pdftools.h"

#include "util/twipspainter.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

void writeLetterPdf(const QString& path, const std::function<void(QPainter&)>& draw)
{
    // The page settings come before the painter, because opening it starts the first page. At 1200
    // dpi a Letter page is 10200 by 13200 units. The painter is destroyed before the writer, so
    // the file is complete on return.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    setUpTwipsPainter(&painter, 0, 1.0);
    draw(painter);
}

QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " not found: run tools/install-packages.sh";
        return QString();
    }
    // The channels stay apart: standard output is the result, and standard error only goes into
    // the failure message.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfoField(const QString& pdf, const QString& field)
{
    const QString info = runPdfTool(QStringLiteral("pdfinfo"), { pdf });
    // The multiline option lets ^ and $ match at each line of the report, so "Pages:   3" gives
    // "3" for "Pages". A field that is not there gives an empty string.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

int pdfPageCount(const QString& pdf)
{
    // Checking for the file first keeps a missing one from being recorded as a tool failure.
    return QFileInfo::exists(pdf) ? pdfInfoField(pdf, QStringLiteral("Pages")).toInt() : 0;
}

QString pdfPageText(const QString& pdf, int page)
{
    return runPdfTool(QStringLiteral("pdftotext"),
                      { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                        QStringLiteral("-layout"), pdf, QStringLiteral("-") });
}

QString pdfText(const QString& pdf)
{
    return runPdfTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
}

QList<MPdfWord> pdfPageWords(const QString& pdf, int page)
{
    const QString html = runPdfTool(QStringLiteral("pdftotext"),
                                    { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-") });
    // Relies on the attribute order of the -bbox output. The text is taken as it stands, so an
    // entity such as &amp; is not decoded.
    const QRegularExpression word(QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" "
                                                 "xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<MPdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        MPdfWord w;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        w.text = m.captured(5);
        words << w;
    }
    return words;
}

QString pdfWordLines(const QString& pdf, double smallestHeightPoints)
{
    constexpr double kTenthsPerPoint = 10.0;
    QString lines;
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        for (const MPdfWord& w : pdfPageWords(pdf, page)) {
            if (w.yMax - w.yMin < smallestHeightPoints)
                continue;
            // Rounding to tenths absorbs tiny shifts in position: a left edge at 72.04 points
            // becomes 720. A word exactly as high as the limit is kept.
            lines += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                         .arg(page)
                         .arg(qRound(w.xMin * kTenthsPerPoint))
                         .arg(qRound(w.yMin * kTenthsPerPoint))
                         .arg(qRound(w.xMax * kTenthsPerPoint))
                         .arg(qRound(w.yMax * kTenthsPerPoint))
                         .arg(w.text);
        }
    }
    return lines;
}

void expectSameWordLines(const QString& words, const QString& referencePath)
{
    // In this mode nothing is compared, so the test passes as long as the file can be written.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        QFile out(referencePath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text)) << referencePath.toStdString();
        out.write(words.toUtf8());
        return;
    }
    QFile in(referencePath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << referencePath.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = words.split(QLatin1Char('\n'));
    // Must stop here on a difference, as the loop reads both lists by the same index. The final
    // newline adds an empty last entry on both sides.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual.at(i).toStdString(), expected.at(i).toStdString()) << "word " << i;
}

QImage renderedPdfPage(const QString& pdf, int page, int dpi, const QString& stem, double blankFromPoints)
{
    constexpr double kPointsPerInch = 72.0;
    // With -singlefile the tool adds no page number to the name, so the picture is found at the
    // stem plus ".png".
    runPdfTool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem });
    QImage image(stem + QStringLiteral(".png"));
    image = image.convertToFormat(QImage::Format_RGB32);
    // From points to pixels: 772 points at 150 dpi is row 1608, so on a Letter page of 1650 rows
    // the last 42 turn white.
    const int blank = qRound(blankFromPoints * dpi / kPointsPerInch);
    QPainter painter(&image);
    painter.fillRect(QRect(0, blank, image.width(), image.height() - blank), Qt::white);
    return image;
}

QList<int> printedQuestionNumbers(const QString& text)
{
    QList<int> numbers;
    // The number must follow white space or the start of the text and its bracket be followed by
    // white space: "12) 7" gives 12, while "f(3) " gives nothing.
    const QRegularExpression number(QStringLiteral("(?:^|\\s)(\\d+)\\)\\s"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}
