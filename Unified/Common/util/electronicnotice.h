#pragma once

// The pieces of the copyright notice on pages: whether a painter draws into
// electronic output (a PDF writer, a printer that prints to a file or PDF)
// rather than onto paper, whether a heading text the user typed carries a
// copyright mark of its own, and the notice drawn with a random filler
// character between every two of its characters. Drawn in the background
// colour, the fillers leave the notice readable on the page while text
// copied out of the file comes out garbled.

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QColor>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;

// True when the text, upper-cased (ASCII) and stripped of every blank, '-',
// '_', '.' and '+', holds a copyright mark: "COPYRIGHT" and its common
// misspellings, the sign U+00A9, a C in brackets, or C next to a year from
// 2007 to 2020.
bool containsCopyrightMark(CString text);

// True when the device is a printer whose name holds "PDF", whose minimum
// margins are all below 0.05 inch, whose output format is PDF or which has
// an output file; each reason found writes its info line to the program log.
bool isElectronicPrinter(QPaintDevice* device);
// The name test of isElectronicPrinter: "PDF" in any case.
bool isPdfPrinterName(const QString& name);
// True when the painter draws into a PDF writer or an electronic printer.
bool isElectronicOutput(QPainter* painter);

// Draws the text from the pen position to the right, with one filler letter
// (A to z) in fillerColour before every character but the first, and moves
// the position past it. Returns the extent of the whole run.
MTextExtent drawInterleavedText(QPainter* painter, const QFont& font, const QString& text,
                                MIntPoint& position, const QColor& textColour, const QColor& fillerColour);
// The same sequence ending at the position; the position is left at the
// run's left end.
MTextExtent drawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                            MIntPoint& position, const QColor& textColour,
                                            const QColor& fillerColour);
