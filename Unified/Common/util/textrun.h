#pragma once

// The one primitive through which all text is measured and drawn, on a
// painter set up in page units (setUpTwipsPainter), and the small shared
// helpers of text layout: blank width, italic letter spacing, two debugging
// drawings and the content bounds of an image.
//
// A run's height and depth follow from the font's pixel size and the Symbol
// test alone, never from the glyphs, so every run of one font shares one
// baseline geometry.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QVector>

class QImage;

// Sets a font on a painter for the life of the object and puts the painter's
// previous font back afterwards.
class MScopedPainterFont
{
public:
    MScopedPainterFont(QPainter* painter, const QFont& font)
        : m_painter(painter), m_previous(painter->font())
    {
        painter->setFont(font);
    }
    ~MScopedPainterFont() { m_painter->setFont(m_previous); }
    MScopedPainterFont(const MScopedPainterFont&) = delete;
    MScopedPainterFont& operator=(const MScopedPainterFont&) = delete;

private:
    QPainter* m_painter;
    QFont m_previous;
};

// The same for the pen.
class MScopedPainterPen
{
public:
    MScopedPainterPen(QPainter* painter, const QPen& pen)
        : m_painter(painter), m_previous(painter->pen())
    {
        painter->setPen(pen);
    }
    ~MScopedPainterPen() { m_painter->setPen(m_previous); }
    MScopedPainterPen(const MScopedPainterPen&) = delete;
    MScopedPainterPen& operator=(const MScopedPainterPen&) = delete;

private:
    QPainter* m_painter;
    QPen m_previous;
};

// Saves the whole painter state for the life of the object and restores it on
// every way out.
class MScopedPainterState
{
public:
    explicit MScopedPainterState(QPainter* painter) : m_painter(painter) { m_painter->save(); }
    ~MScopedPainterState() { m_painter->restore(); }
    MScopedPainterState(const MScopedPainterState&) = delete;
    MScopedPainterState& operator=(const MScopedPainterState&) = delete;

private:
    QPainter* m_painter;
};

// Measures the text and, unless measureOnly is set, draws it with its
// baseline at position.y and moves position.x right by its width. Inside a
// batch (below) the drawing may wait until the batch is flushed.
MTextExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text,
                        MIntPoint& position, int measureOnly);

// The extent of the text in the font, measured only: nothing is drawn, no
// pen moves.
MTextExtent measureTextRun(QPainter* painter, const QFont& font, const QString& text);

// How many times this thread's runs went through the font's shaper since it
// started: to measure a width, and to lay out the glyphs that drawing draws.
// Runs are remembered by font and text, on any device, so a run met again is
// neither; what printing a laid-out document costs is pinned by these.
struct MTextRunShapings
{
    quint64 measured = 0;
    quint64 shaped = 0;
};
MTextRunShapings textRunShapings();

// While it lives, the runs that drawTextRun draws on the painter wait, and
// are drawn together, in order, when it goes or when flushTextRuns is
// called: all under one upright turn of the painter, and the runs that
// follow each other in one font and ink as one glyph run. A PDF writer
// writes its graphics state anew at each turn and sets up each glyph run
// afresh, so a page of math costs far less this way; every glyph lands
// where it would have landed drawn at once. A batch opens only on a device
// that draws glyph runs (pictures and PDF) and on a painter without a clip;
// a batch opened inside another on the same painter belongs to the outer
// one. Code that draws anything but text runs inside a batch calls
// flushTextRuns first, so that what it draws lands after the waiting runs
// as before; drawing that knows nothing of batches (figures) runs inside
// an MUnbatchedTextRuns.
class MTextRunBatch
{
public:
    explicit MTextRunBatch(QPainter* painter);
    ~MTextRunBatch();
    MTextRunBatch(const MTextRunBatch&) = delete;
    MTextRunBatch& operator=(const MTextRunBatch&) = delete;

private:
    bool m_opened;
};
// Draws the runs that wait on the painter, if any.
void flushTextRuns(QPainter* painter);
// Draws the glyphs in the painter's font as text laid out at the top left of
// the box draws them, from the shaped run kept for the font and glyphs: a
// glyph drawn again and again (a stretched brace or bracket) is shaped once.
// In an open batch they wait in the painter's turn, after the runs waiting.
void drawTextFromTop(QPainter* painter, const QRect& box, const QString& glyphs);
// Draws the waiting runs, and draws the runs of its lifetime at once.
class MUnbatchedTextRuns
{
public:
    explicit MUnbatchedTextRuns(QPainter* painter);
    ~MUnbatchedTextRuns();
    MUnbatchedTextRuns(const MUnbatchedTextRuns&) = delete;
    MUnbatchedTextRuns& operator=(const MUnbatchedTextRuns&) = delete;

private:
    bool m_suspended;
};
// One piece of a sequence of runs: its text and its ink.
struct MTextPiece
{
    QString text;
    QColor colour;
};
// Draws the pieces in order, one after another on position's baseline, each
// in its ink: to the right, moving position.x right past each piece, or, with
// leftward set, each piece ending at position.x and leaving it at the piece's
// left end. The same as a drawTextRun a piece after setting its ink, but the
// painter is turned upright once for all of them (a PDF writer writes its
// graphics state anew at each turn). The pen is left at the last piece's
// ink. Returns the extent of all the pieces.
MTextExtent drawTextPieces(QPainter* painter, const QFont& font, const QVector<MTextPiece>& pieces,
                           MIntPoint& position, bool leftward);
// The largest pixel size text is laid out in (20 inches); sizes read from a
// damaged file stop here, so that the layout's arithmetic stays in range.
constexpr int kMaxFontPixelSize = 28800;
// A stored size as a pixel size: its magnitude, 1 to kMaxFontPixelSize.
int boundedFontPixelSize(qint64 size);

// Height and depth of any run in the font.
int textRunDepth(const QFont& font);
int textRunHeight(const QFont& font);

int spaceWidth(QPainter* painter, const QFont& font);
// Extra space before and after an italic letter, as a share of width (the
// blank width of the italic font). Bytes 1, 2 and 3 stand for pi, theta and
// infinity.
int letterLeadingSpace(int width, char letter);
int letterTrailingSpace(int width, char letter);

// Developer views: the box above and below a baseline, and a quarter-inch grid.
// colour is 0xAARRGGBB with the alpha ignored.
void drawExtentOutline(QPainter* painter, const MIntPoint& position, const MTextExtent& extent,
                       quint32 colour);
void drawDebugGrid(QPainter* painter);

// Counts the rows of background above (top) and below (bottom) the content
// and the columns of background left and right of it. An image of only
// background gives top = bottom = height and left = right = width.
void findContentBounds(const QImage& image, int& top, int& bottom, int& left, int& right,
                       quint32 background);
