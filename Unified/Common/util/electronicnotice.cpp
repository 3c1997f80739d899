#include "electronicnotice.h"

#include "mrandom.h"
#include "textrun.h"

#include "foundation/mlogfile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// Minimum margins below this (in inches) are a printer that draws into a
// file rather than onto paper with unprintable edges.
constexpr double kElectronicMarginInches = 0.05;
// Filler letters: the 58 byte values from 'A' to 'z'.
constexpr int kFillerFirst = 65;
constexpr int kFillerCount = 58;
constexpr int kMeasureOnly = 1;
constexpr int kDraw = 0;

const char* const kCopyrightMarks[] = {
    "COPYRIGHT", "\xC2\xA9",
    "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}", "[C)", "[C}",
    "C2007", "C2008", "C2009", "C2010", "C2011", "C2012", "C2013",
    "C2014", "C2015", "C2016", "C2017", "C2018", "C2019", "C2020",
    "2007C", "2008C", "2009C", "2010C", "2011C", "2012C", "2013C",
    "2014C", "2015C", "2016C", "2017C", "2018C", "2019C", "2020C",
    "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE",
    "COPYWRTE", "COPYWRT", "CPYWRIT", "CPYWRT", "CPYRTE",
};

// The program log, once it receives the toolkit's messages; nothing is
// written before that (early start-up, tools without a log).
void logReason(const char* text)
{
    if (MLogFile* log = MLogFile::messageTarget())
        log->add(kLogInfo, CString(text), false);
}

// One draw of the calling thread's generator per filler.
QString fillerCharacter()
{
    return QString(QChar(kFillerFirst + threadRand() % kFillerCount));
}

MTextExtent drawPiece(QPainter* painter, const QFont& font, const QString& piece, MIntPoint& position,
                      const QColor& colour)
{
    painter->setPen(colour);
    return drawTextRun(painter, font, piece, position, kDraw);
}

// Draws the piece so that it ends at the position and leaves the position at
// its left end.
MTextExtent drawPieceLeftward(QPainter* painter, const QFont& font, const QString& piece,
                              MIntPoint& position, const QColor& colour)
{
    MIntPoint probe = position;
    const int width = drawTextRun(painter, font, piece, probe, kMeasureOnly).width();
    position.x -= width;
    const MTextExtent extent = drawPiece(painter, font, piece, position, colour);
    position.x -= width;
    return extent;
}

} // namespace

bool containsCopyrightMark(CString text)
{
    text.makeUpper();
    for (const char c : {' ', '-', '_', '.', '+'})
        text.removeChar(c);
    for (const char* mark : kCopyrightMarks) {
        if (text.find(mark) >= 0)
            return true;
    }
    return false;
}

bool isElectronicPrinter(QPaintDevice* device)
{
    QPrinter* printer = dynamic_cast<QPrinter*>(device);
    if (!printer)
        return false;
    bool electronic = false;
    if (isPdfPrinterName(printer->printerName())) {
        logReason("iptf2");
        electronic = true;
    }
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF margins = layout.minimumMargins();
    if (margins.left() < kElectronicMarginInches && margins.top() < kElectronicMarginInches
        && margins.right() < kElectronicMarginInches && margins.bottom() < kElectronicMarginInches) {
        logReason("iptf3");
        electronic = true;
    }
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        logReason("iptf4");
        electronic = true;
    }
    if (!printer->outputFileName().isEmpty()) {
        logReason("iptf5");
        electronic = true;
    }
    return electronic;
}

bool isPdfPrinterName(const QString& name)
{
    return name.contains(QLatin1String("PDF"), Qt::CaseInsensitive);
}

bool isElectronicOutput(QPainter* painter)
{
    QPaintDevice* device = painter->device();
    if (dynamic_cast<QPdfWriter*>(device)) {
        logReason("iptf1");
        isElectronicPrinter(device);
        return true;
    }
    return isElectronicPrinter(device);
}

MTextExtent drawInterleavedText(QPainter* painter, const QFont& font, const QString& text,
                                MIntPoint& position, const QColor& textColour, const QColor& fillerColour)
{
    MScopedPainterState keepState(painter);
    MTextExtent extent;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            extent += drawPiece(painter, font, fillerCharacter(), position, fillerColour);
        extent += drawPiece(painter, font, text.mid(i, 1), position, textColour);
    }
    return extent;
}

MTextExtent drawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                            MIntPoint& position, const QColor& textColour,
                                            const QColor& fillerColour)
{
    MScopedPainterState keepState(painter);
    MTextExtent extent;
    const int last = text.size() - 1;
    for (int i = last; i >= 0; --i) {
        if (i != last)
            extent += drawPieceLeftward(painter, font, fillerCharacter(), position, fillerColour);
        extent += drawPieceLeftward(painter, font, text.mid(i, 1), position, textColour);
    }
    return extent;
}
