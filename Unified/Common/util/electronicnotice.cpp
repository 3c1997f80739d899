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
// written before that (early start-up, tools without a log). Every page of
// a job asks again, so a reason is tallied: its line once a job, then the
// count of the pages that found it too.
void logReason(const char* text)
{
    if (MLogFile* log = MLogFile::messageTarget())
        log->addTallied(kLogInfo, CString(text), false);
}

// One draw of the calling thread's generator per filler.
QString fillerCharacter()
{
    return QString(QChar(kFillerFirst + threadRand() % kFillerCount));
}

// The notice's characters with a filler before every one but the first, in
// the order they are drawn; the fillers are drawn from the generator in
// that order too.
QVector<MTextPiece> interleavedPieces(const QString& text, const QColor& textColour, const QColor& fillerColour,
                                      bool fromTheEnd)
{
    QVector<MTextPiece> pieces;
    pieces.reserve(2 * text.size());
    const int last = text.size() - 1;
    for (int k = 0; k <= last; ++k) {
        const int i = fromTheEnd ? last - k : k;
        if (k > 0)
            pieces.append(MTextPiece{ fillerCharacter(), fillerColour });
        pieces.append(MTextPiece{ text.mid(i, 1), textColour });
    }
    return pieces;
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
    // Only the pen changes (the pieces put font and transform back); a whole
    // saved state would make a PDF writer write all of it again.
    MScopedPainterPen keepPen(painter, painter->pen());
    return drawTextPieces(painter, font, interleavedPieces(text, textColour, fillerColour, false), position, false);
}

MTextExtent drawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                            MIntPoint& position, const QColor& textColour,
                                            const QColor& fillerColour)
{
    // Only the pen changes (the pieces put font and transform back); a whole
    // saved state would make a PDF writer write all of it again.
    MScopedPainterPen keepPen(painter, painter->pen());
    return drawTextPieces(painter, font, interleavedPieces(text, textColour, fillerColour, true), position, true);
}
