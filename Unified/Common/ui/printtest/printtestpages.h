#pragma once

// The developer's test pages: each draws one sheet of samples of one
// printable kind, every sample at its real size inside the outline of the
// extent its measuring code reports, with that extent written at the left
// ("W:  H:  D:"). A glyph that leaves its outline, or an outline far larger
// than its ink, is a measuring fault of the kind on the page.
//
// Every page takes a painter already set up in twips (y up, origin at the
// top-left of the printable area) and draws exactly one sheet: it neither
// starts nor ends the job and never asks for a new sheet.

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

#include <QFont>
#include <QString>

class MPrintable;
class MShape;
class QPainter;

namespace printtest {

// The page frame.
constexpr int kTitleY = -720;
constexpr int kTitleToFirstLine = 900;
constexpr int kSampleX = 3500;
constexpr int kFiguresX = 360;
constexpr int kTextLinePitch = 700;
constexpr int kObjectLineGap = 360;
// Opaque light blue, alpha first.
constexpr quint32 kOutlineColour = 0xff9696ffu;

// "Qt 5.15.x (Linux) - <what> Print Test": the Qt the program is built with
// and the platform it is built for.
QString pageTitle(const char* pattern);
// Sets the cursor to the title line, draws the title and moves the cursor to
// the first sample line.
void startPage(QPainter& painter, const char* titlePattern, MIntPoint& cursor);
// "W:%4i  H:%3i  D:%3i".
QString extentFigures(int width, int height, int depth);

// Two figures of the second shapes page, owned by the caller: ten squares
// each turned 10 degrees further and 0.9 as large, and two waves braided
// with rungs between them.
MShape* buildSquareSpiral();
MShape* buildBraid();

} // namespace printtest

// One text sample line: outline and text from x 3500 on the cursor's
// baseline, figures at x 360, then the cursor 700 lower.
void drawTextSample(QPainter& painter, const QFont& font, const QString& text, MIntPoint& cursor);
// The same in the symbol font (the upright symbol copy of the default font).
void drawSymbolSample(QPainter& painter, const QString& text, MIntPoint& cursor);
// The same in the italic copy of the default font; the text is UTF-8.
void drawVariableSample(QPainter& painter, const CString& text, MIntPoint& cursor);
// One sample line of any printable, its top edge on the cursor's line; the
// cursor then moves down the sample's height plus 360.
void drawPrintableSample(QPainter& painter, MPrintable& printable, MIntPoint& cursor);

// Fonts, numbers, terms, expressions and relations.
void printBaseFontTestPage(QPainter& painter);
void printSymbolFontTestPage(QPainter& painter);
void printVariableFontTestPage(QPainter& painter);
void printNumberTestPage(QPainter& painter);
void printTermTestPage(QPainter& painter);
void printBasicExpressionTestPage(QPainter& painter);
void printFunctions1TestPage(QPainter& painter);
void printFunctions2TestPage(QPainter& painter);
void printFunctions3TestPage(QPainter& painter);
void printSubscriptsTestPage(QPainter& painter);
void printMatricesTestPage(QPainter& painter);
void printSummationsTestPage(QPainter& painter);
void printIntegralsTestPage(QPainter& painter);
void printEvaluationsTestPage(QPainter& painter);
void printEquationsTestPage(QPainter& painter);
void printInequalitiesTestPage(QPainter& painter);

// Constructed objects and figures.
void printFancyTextTestPage(QPainter& painter);
void printSimpleMathObjectsTestPage(QPainter& painter);
void printGraphTestPage(QPainter& painter);
void printLineGraphTestPage(QPainter& painter);
void printShapeTestPage(QPainter& painter);
void printShape2TestPage(QPainter& painter);
void printVerticalListTestPage(QPainter& painter);
void printGeoGraphsTestPage(QPainter& painter);
