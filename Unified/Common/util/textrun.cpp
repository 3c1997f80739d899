#include "textrun.h"

#include "fonts.h"
#include "mfontkey.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <QThread>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QImage>
#include <QRawFont>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Depth and height rules per 240 units of pixel size.
constexpr int kSymbolDepthPer240 = 53;
constexpr int kTextDepthPer120 = 29;

constexpr int kGridStep = 360; // a quarter inch
constexpr int kGridReach = 40000;
constexpr int kGridPenWidth = 3;
constexpr int kAxisPenWidth = 30;
constexpr int kOutlinePenWidth = 10;

struct LetterShare
{
    const char* letters;
    int numerator;
    int denominator;
};

const LetterShare kLeadingShares[] = {
    { "\3", 1, 3 }, { "MNgx", 1, 5 }, { "f", 4, 5 }, { "j", 3, 5 }, { "p", 1, 2 }, { "y", 2, 5 },
};

const LetterShare kTrailingShares[] = {
    { "\1", 1, 4 },  { "\2", 11, 20 }, { "FHIJKSUVWXYZd", 1, 3 }, { "MN", 2, 5 },
    { "T", 1, 2 },   { "f", 9, 10 },   { "jl", 1, 5 },
};

template <size_t N>
int letterShare(const LetterShare (&shares)[N], int width, char letter)
{
    if (letter == 0)
        return 0;
    for (const LetterShare& s : shares)
        if (std::strchr(s.letters, letter))
            return width * s.numerator / s.denominator;
    return 0;
}

// Shaping a run to measure it is the costliest step of layout, and the same
// few runs (digits, signs, letters) come back on every question: their
// widths are kept per thread, by what of the painter's font a width depends
// on. A font sized in pixels gives its glyphs the same advances on every
// device (the pixel size is in page units, whatever the device's
// resolution), so a run measured for the layout on the scratch image is the
// run drawn on the screen, a printer or a PDF writer; only a font sized in
// points is measured again for each resolution.
struct RunKey
{
    MFontKey font;
    int dpiX;
    int dpiY;
    QString glyphs;

    RunKey(const QFont& font, const QPaintDevice& device, const QString& text)
        : font(font)
        , dpiX(font.pixelSize() > 0 ? 0 : device.logicalDpiX())
        , dpiY(font.pixelSize() > 0 ? 0 : device.logicalDpiY())
        , glyphs(text)
    {
    }

    bool operator==(const RunKey& other) const
    {
        return dpiX == other.dpiX && dpiY == other.dpiY && glyphs == other.glyphs && font == other.font;
    }
};

uint qHash(const RunKey& key, uint seed = 0)
{
    return ::qHash(key.glyphs, seed) ^ qHash(key.font, seed) ^ uint(key.dpiX * 131 + key.dpiY * 17);
}

// What is kept of a run: its width, and once it has been drawn its shaped
// glyphs, which drawing it again draws without shaping.
struct RunData
{
    int width = 0;
    bool shaped = false;
    // False for a run that is drawn as text: one whose font underlines or
    // strikes out (drawing text draws the lines too), or that did not lay out.
    bool drawnAsGlyphs = false;
    QList<QGlyphRun> glyphs;
    // The line's ascent as shaped: where the baseline lies below the top of
    // the line, for drawing the run from its top.
    qreal ascent = 0;
};

// The runs of the thread in two generations. A run found in the older one
// moves to the recent one; when the recent one is full, the older one goes
// and the recent one takes its place. So the runs every question uses
// (digits, signs, letters) stay measured and shaped however long the
// assignment is, while the runs met once (each question's number label,
// at each resolution) leave after two generations: starting the whole
// cache over would shape the common runs again each time, more often the
// longer the assignment.
constexpr int kRecentRuns = 4096;

struct RunCache
{
    QHash<RunKey, RunData> recent;
    QHash<RunKey, RunData> older;
};

// Each thread's cache lives on the heap and is reached through a plain
// pointer, which stays readable until the process ends. The holder frees the
// cache when its thread's locals go and clears the pointer first, so that
// whatever runs later (the application's post routine, when the application
// object is itself a static that outlives the main thread's locals) finds no
// cache instead of a destroyed one.
thread_local RunCache* t_runCache = nullptr;

struct RunCacheHolder
{
    ~RunCacheHolder()
    {
        RunCache* cache = t_runCache;
        t_runCache = nullptr;
        delete cache;
    }
};

RunCache& runCache()
{
    if (!t_runCache) {
        thread_local RunCacheHolder holder;
        t_runCache = new RunCache;
    }
    return *t_runCache;
}

// Glyph runs hold font engines, which must go before the application's
// fonts do: they are kept on the GUI thread only, and let go of when the
// application ends (or with the thread's cache, if that goes first).
bool keepsGlyphRuns()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    static const bool registered = [] {
        qAddPostRoutine([] {
            RunCache* cache = t_runCache;
            if (!cache)
                return;
            for (QHash<RunKey, RunData>* generation : { &cache->recent, &cache->older }) {
                for (RunData& data : *generation) {
                    data.glyphs.clear();
                    data.shaped = data.drawnAsGlyphs = false;
                }
            }
        });
        return true;
    }();
    return registered;
}

// Pictures and PDF (printers too, here) draw glyph runs as they draw text;
// other devices (an SVG generator) may write a run's characters, which a
// glyph run does not carry.
bool drawsGlyphRuns(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    return engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Pdf);
}

// Puts the run into the recent generation, which becomes the older one
// when it is full.
RunData* keepRecent(const RunKey& key, RunData&& data)
{
    RunCache& runs = runCache();
    if (runs.recent.size() >= kRecentRuns) {
        runs.older.clear();
        runs.older.swap(runs.recent);
        runs.recent.reserve(kRecentRuns);
    }
    return &*runs.recent.insert(key, std::move(data));
}

// The run of the key if it is kept: moved to the recent generation when it
// is found in the older one.
RunData* keptRun(const RunKey& key)
{
    RunCache& runs = runCache();
    const auto found = runs.recent.find(key);
    if (found != runs.recent.end())
        return &*found;
    const auto kept = runs.older.find(key);
    if (kept == runs.older.end())
        return nullptr;
    RunData data = std::move(*kept);
    runs.older.erase(kept);
    return keepRecent(key, std::move(data));
}

thread_local MTextRunShapings t_shapings;

// The run's width as the painter's font metrics give it (the font is the
// run's, set on the painter).
int measuredWidth(QPainter* painter, const QString& glyphs)
{
    ++t_shapings.measured;
    return painter->fontMetrics().horizontalAdvance(glyphs);
}

// Shapes the run into the glyphs that drawing it draws. Returns the width of
// that shaping, which is the width the font metrics give, or -1 for a run
// drawn as text.
int shape(QPainter* painter, const QString& glyphs, RunData& data)
{
    data.shaped = true;
    const QFont& font = painter->font();
    if (font.underline() || font.strikeOut() || font.overline() || !keepsGlyphRuns())
        return -1;
    ++t_shapings.shaped;
    QTextLayout layout(glyphs, font, painter->device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return -1;
    // The glyphs stand on the line's baseline; drawing puts it at the pen.
    const qreal ascent = line.ascent();
    data.ascent = ascent;
    data.glyphs = layout.glyphRuns();
    for (QGlyphRun& run : data.glyphs) {
        QVector<QPointF> positions = run.positions();
        for (QPointF& point : positions)
            point.ry() -= ascent;
        run.setPositions(positions);
    }
    data.drawnAsGlyphs = true;
    return qRound(line.horizontalAdvance());
}

enum class RunUse { Measure, Draw };

// The run of the key, which holds the painter's font, measured when it is
// new: a run met first to be drawn is shaped once, for its glyphs and its
// width together.
RunData* runDataFor(QPainter* painter, const RunKey& key, RunUse use)
{
    if (RunData* kept = keptRun(key))
        return kept;
    RunData data;
    const int shapedWidth = use == RunUse::Draw && !key.glyphs.isEmpty() ? shape(painter, key.glyphs, data) : -1;
    data.width = shapedWidth >= 0 ? shapedWidth : measuredWidth(painter, key.glyphs);
    return keepRecent(key, std::move(data));
}

// Null without a device to measure on. The font is the one the painter
// holds (a run's glyph font, set on it).
RunData* runData(QPainter* painter, const QFont& font, const QString& glyphs, RunUse use)
{
    const QPaintDevice* device = painter->device();
    if (!device)
        return nullptr;
    return runDataFor(painter, RunKey(font, *device, glyphs), use);
}

int runWidth(QPainter* painter, const QFont& font, const QString& glyphs)
{
    const RunData* data = runData(painter, font, glyphs, RunUse::Measure);
    return data ? data->width : measuredWidth(painter, glyphs);
}

int runDepth(int pixelSize, bool symbol)
{
    return symbol ? kSymbolDepthPer240 * pixelSize / 240 : kTextDepthPer120 * pixelSize / 120;
}

int runHeight(int pixelSize, bool symbol)
{
    return runDepth(pixelSize, symbol) + (symbol ? pixelSize : 9 * pixelSize / 10);
}

// What a run of the font draws and its extent but for the width: the Symbol
// test and the pixel size are read once for the run.
struct RunFont
{
    explicit RunFont(const QFont& font)
        : symbol(isSymbolFont(font))
        , pixelSize(fontPixelSize(font))
        , glyphFont(symbol ? glyphFontFor(font) : font)
    {
    }
    // The font is the one the run was made for (the glyph font has another family).
    QString glyphsOf(const QFont& font, const QString& text) const
    {
        return symbol ? glyphTextFor(font, text) : text;
    }
    MTextExtent extent(int width) const
    {
        return MTextExtent(width, runHeight(pixelSize, symbol), runDepth(pixelSize, symbol));
    }

    bool symbol;
    int pixelSize;
    QFont glyphFont;
};

// Draws a run, its data looked up already, with its baseline at the point
// of a painter that is turned upright already.
void drawUprightRun(QPainter* painter, const QString& glyphs, RunData* data, const QPoint& baseline,
                    bool glyphRuns)
{
    if (data && !data->shaped)
        shape(painter, glyphs, *data);
    if (data && data->drawnAsGlyphs && glyphRuns) {
        for (const QGlyphRun& run : qAsConst(data->glyphs))
            painter->drawGlyphRun(baseline, run);
    } else {
        painter->drawText(baseline, glyphs);
    }
}

// ---- batches -------------------------------------------------------------

// Glyphs of one font waiting in a batch at their places, with the turn and
// ink they are drawn in.
struct WaitingRun
{
    QTransform upright;
    QPen pen;
    QRawFont font;
    QGlyphRun::GlyphRunFlags flags;
    QVector<quint32> indexes;
    QVector<QPointF> positions;
    // The last glyph's place as the paint engine takes it, and whether every
    // number a PDF writer writes for the glyphs so far is exact.
    QPointF lastPlace;
    bool exact = true;
};

// A glyph's place as the paint engine takes it (in 64ths, cut towards zero).
QPointF enginePlace(const QPointF& point)
{
    return QPointF(int(point.x() * 64) / 64.0, int(point.y() * 64) / 64.0);
}

// A PDF writer writes each glyph's move from the one before with nine digits
// in all, cutting off the rest of the fraction, and the first glyph of a
// glyph run from the origin. Glyphs drawn as one run land exactly where they
// would have landed drawn as runs of their own only while every number
// written on the way is exact.
bool writtenExactly(qreal value)
{
    constexpr qreal kLargestWhole = 4294967295.0;
    const qreal magnitude = qAbs(value);
    if (!(magnitude <= kLargestWhole))
        return false;
    const auto whole = static_cast<unsigned>(magnitude);
    const qreal billionths = (magnitude - whole) * 1e9;
    if (billionths != std::floor(billionths))
        return false;
    auto kept = static_cast<qint64>(billionths);
    for (unsigned w = whole; w != 0; w /= 10) {
        if (kept % 10 != 0)
            return false;
        kept /= 10;
    }
    return true;
}

bool movesExactly(const QPointF& from, const QPointF& to)
{
    return writtenExactly(to.x() - from.x()) && writtenExactly(from.y() - to.y());
}

// What else of the painter a glyph's look depends on; a batch draws its
// runs in the look they waited in.
struct PainterLook
{
    PainterLook() = default;
    explicit PainterLook(const QPainter& painter)
        : opacity(painter.opacity())
        , mode(painter.compositionMode())
        , hints(painter.renderHints())
        , background(painter.backgroundMode())
    {
    }
    bool operator==(const PainterLook& other) const
    {
        return opacity == other.opacity && mode == other.mode && hints == other.hints
            && background == other.background;
    }
    void applyTo(QPainter& painter) const
    {
        painter.setOpacity(opacity);
        painter.setCompositionMode(mode);
        painter.setRenderHints(~hints, false);
        painter.setRenderHints(hints, true);
        painter.setBackgroundMode(background);
    }

    qreal opacity = 1;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QPainter::RenderHints hints;
    Qt::BGMode background = Qt::TransparentMode;
};

// The open batch of the thread: one painter at a time.
struct TextBatch
{
    QPainter* painter = nullptr;
    int unbatched = 0;
    PainterLook look;
    QVector<WaitingRun> runs;
};

TextBatch& textBatch()
{
    thread_local TextBatch batch;
    return batch;
}

bool unclipped(const QPainter& painter)
{
    return !painter.hasClipping();
}

void drawWaitingRuns(TextBatch& batch)
{
    if (batch.runs.isEmpty())
        return;
    QPainter* painter = batch.painter;
    const QTransform kept = painter->worldTransform();
    const QPen keptPen = painter->pen();
    // Drawing that changed the painter's look without a flush first gets
    // the runs in the look they waited in.
    const bool moved = !unclipped(*painter) || !(PainterLook(*painter) == batch.look);
    if (moved) {
        painter->save();
        painter->setClipping(false);
        batch.look.applyTo(*painter);
    }
    const QTransform* turn = &kept;
    const QPen* ink = &keptPen;
    for (const WaitingRun& run : qAsConst(batch.runs)) {
        if (run.upright != *turn) {
            painter->setWorldTransform(run.upright);
            turn = &run.upright;
        }
        if (run.pen != *ink) {
            painter->setPen(run.pen);
            ink = &run.pen;
        }
        // The positions hold the baseline already, as drawing at it would
        // have added it, so the glyphs are drawn from the origin.
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font);
        glyphs.setFlags(run.flags);
        glyphs.setGlyphIndexes(run.indexes);
        glyphs.setPositions(run.positions);
        painter->drawGlyphRun(QPointF(), glyphs);
    }
    if (moved) {
        painter->restore();
    } else {
        if (*turn != kept)
            painter->setWorldTransform(kept);
        if (*ink != keptPen)
            painter->setPen(keptPen);
    }
    batch.runs.clear();
}

// Puts the run, with its baseline on an upright painter, into the open
// batch; false when it is to be drawn at once (no batch, or one that the
// run cannot wait in, whose runs are drawn first).
bool waitInBatch(QPainter* painter, const QString& glyphs, RunData* data, const QPointF& baseline,
                 const QTransform& upright)
{
    TextBatch& batch = textBatch();
    if (batch.painter != painter || batch.unbatched > 0 || !data)
        return false;
    if (!data->shaped)
        shape(painter, glyphs, *data);
    if (!data->drawnAsGlyphs || !unclipped(*painter) || !(PainterLook(*painter) == batch.look)) {
        drawWaitingRuns(batch);
        return false;
    }
    const QPen& pen = painter->pen();
    const QPointF& origin = baseline;
    for (const QGlyphRun& run : qAsConst(data->glyphs)) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        const int count = qMin(indexes.size(), positions.size());
        if (count == 0)
            continue;
        const QRawFont font = run.rawFont();
        // As drawing it at once would place it: from the baseline.
        const QPointF first = origin + positions.at(0);
        const QPointF firstPlace = enginePlace(first);
        WaitingRun* last = batch.runs.isEmpty() ? nullptr : &batch.runs.last();
        // A slanted face may be one the writer slants itself, moving each
        // glyph by a share of its height: its runs stay runs of their own.
        const bool joins = last && last->font == font && font.style() == QFont::StyleNormal
            && last->flags == run.flags() && last->upright == upright && last->pen == pen && last->exact
            && movesExactly(QPointF(), firstPlace) && movesExactly(last->lastPlace, firstPlace);
        if (!joins) {
            batch.runs.append(WaitingRun{ upright, pen, font, run.flags(), {}, {}, firstPlace,
                                          movesExactly(QPointF(), firstPlace) });
            last = &batch.runs.last();
        }
        last->indexes.append(indexes.at(0));
        last->positions.append(first);
        last->lastPlace = firstPlace;
        for (int i = 1; i < count; ++i) {
            const QPointF point = origin + positions.at(i);
            const QPointF place = enginePlace(point);
            last->exact = last->exact && movesExactly(last->lastPlace, place);
            last->indexes.append(indexes.at(i));
            last->positions.append(point);
            last->lastPlace = place;
        }
    }
    return true;
}

} // namespace

MTextRunShapings textRunShapings()
{
    return t_shapings;
}

MTextRunBatch::MTextRunBatch(QPainter* painter) : m_opened(false)
{
    TextBatch& batch = textBatch();
    if (batch.painter || !painter || !painter->isActive() || !drawsGlyphRuns(painter) || !unclipped(*painter)
        || !keepsGlyphRuns())
        return;
    batch.painter = painter;
    batch.unbatched = 0;
    batch.look = PainterLook(*painter);
    m_opened = true;
}

MTextRunBatch::~MTextRunBatch()
{
    if (!m_opened)
        return;
    TextBatch& batch = textBatch();
    drawWaitingRuns(batch);
    batch.painter = nullptr;
}

void flushTextRuns(QPainter* painter)
{
    TextBatch& batch = textBatch();
    if (batch.painter == painter)
        drawWaitingRuns(batch);
}

MUnbatchedTextRuns::MUnbatchedTextRuns(QPainter* painter) : m_suspended(false)
{
    TextBatch& batch = textBatch();
    if (batch.painter != painter)
        return;
    drawWaitingRuns(batch);
    ++batch.unbatched;
    m_suspended = true;
}

MUnbatchedTextRuns::~MUnbatchedTextRuns()
{
    if (m_suspended)
        --textBatch().unbatched;
}

int boundedFontPixelSize(qint64 size)
{
    return int(qBound<qint64>(1, size < 0 ? -size : size, kMaxFontPixelSize));
}

int textRunDepth(const QFont& font)
{
    return runDepth(fontPixelSize(font), isSymbolFont(font));
}

int textRunHeight(const QFont& font)
{
    return runHeight(fontPixelSize(font), isSymbolFont(font));
}

MTextExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text,
                        MIntPoint& position, int measureOnly)
{
    const RunFont run(font);
    const QString glyphs = run.glyphsOf(font, text);
    if (measureOnly) {
        // A run measured before is measured without setting its font on
        // the painter (which makes the painter a font of its own each time).
        const QPaintDevice* device = painter->device();
        if (const RunData* kept = device ? keptRun(RunKey(run.glyphFont, *device, glyphs)) : nullptr)
            return run.extent(kept->width);
    }
    const MScopedPainterFont scope(painter, run.glyphFont);
    if (!measureOnly && !glyphs.isEmpty()) {
        // Text is drawn upright on the page's upward y; only the transform
        // changes, and it alone is put back (a whole saved state costs a
        // PDF writer its graphics state twice per run).
        const QTransform upward = painter->worldTransform();
        const QTransform upright = QTransform::fromScale(1, -1) * upward;
        const QPoint baseline(position.x, -position.y);
        RunData* data = runData(painter, run.glyphFont, glyphs, RunUse::Draw);
        if (!waitInBatch(painter, glyphs, data, baseline, upright)) {
            painter->setWorldTransform(upright);
            drawUprightRun(painter, glyphs, data, baseline, drawsGlyphRuns(painter));
            painter->setWorldTransform(upward);
        }
        // The width, kept beside the glyphs, is the same for either transform.
        const int width = data ? data->width : runWidth(painter, run.glyphFont, glyphs);
        position.x += width;
        return run.extent(width);
    }
    const int width = runWidth(painter, run.glyphFont, glyphs);
    if (!measureOnly)
        position.x += width;
    return run.extent(width);
}

MTextExtent measureTextRun(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, 1);
}

void drawTextFromTop(QPainter* painter, const QRect& box, const QString& glyphs)
{
    RunData* data = glyphs.isEmpty() ? nullptr : runData(painter, painter->font(), glyphs, RunUse::Draw);
    if (data && !data->shaped)
        shape(painter, glyphs, *data);
    // The line's top at the box's, as text laid out in the box stands.
    const QPointF baseline(box.left(), box.top() + (data ? data->ascent : 0));
    // In an open batch the glyphs wait in the painter's turn; where they
    // cannot, the runs that waited are drawn already.
    if (waitInBatch(painter, glyphs, data, baseline, painter->worldTransform()))
        return;
    if (data && data->drawnAsGlyphs && drawsGlyphRuns(painter)) {
        for (const QGlyphRun& run : qAsConst(data->glyphs))
            painter->drawGlyphRun(baseline, run);
        return;
    }
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, glyphs);
}

MTextExtent drawTextPieces(QPainter* painter, const QFont& font, const QVector<MTextPiece>& pieces,
                           MIntPoint& position, bool leftward)
{
    MTextExtent extent;
    if (pieces.isEmpty())
        return extent;
    flushTextRuns(painter);
    const RunFont run(font);
    const MScopedPainterFont scope(painter, run.glyphFont);
    const QPaintDevice* device = painter->device();
    // One key for all the pieces: only its text changes from piece to piece.
    std::unique_ptr<RunKey> key;
    if (device)
        key = std::make_unique<RunKey>(run.glyphFont, *device, QString());
    const QTransform upward = painter->worldTransform();
    painter->setWorldTransform(QTransform::fromScale(1, -1) * upward);
    const bool glyphRuns = drawsGlyphRuns(painter);
    for (const MTextPiece& each : pieces) {
        const QString glyphs = run.glyphsOf(font, each.text);
        RunData* data = nullptr;
        if (key) {
            key->glyphs = glyphs;
            data = runDataFor(painter, *key, RunUse::Draw);
        }
        const int width = data ? data->width : measuredWidth(painter, glyphs);
        if (leftward)
            position.x -= width;
        if (!glyphs.isEmpty()) {
            painter->setPen(each.colour);
            drawUprightRun(painter, glyphs, data, QPoint(position.x, -position.y), glyphRuns);
        }
        if (!leftward)
            position.x += width;
        extent += run.extent(width);
    }
    painter->setWorldTransform(upward);
    return extent;
}

int spaceWidth(QPainter* painter, const QFont& font)
{
    MIntPoint scratch(0, 0);
    return drawTextRun(painter, font, QStringLiteral(" "), scratch, 1).width();
}

int letterLeadingSpace(int width, char letter)
{
    return letterShare(kLeadingShares, width, letter);
}

int letterTrailingSpace(int width, char letter)
{
    return letterShare(kTrailingShares, width, letter);
}

void drawExtentOutline(QPainter* painter, const MIntPoint& position, const MTextExtent& extent,
                       quint32 colour)
{
    flushTextRuns(painter);
    painter->save();
    QPen pen(QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    pen.setWidth(kOutlinePenWidth);
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const int x = position.x;
    const int y = position.y;
    painter->drawRect(QRect(QPoint(x, y + extent.ascent()), QPoint(x + extent.width(), y)));
    painter->drawRect(QRect(QPoint(x, y), QPoint(x + extent.width(), y - extent.depth())));
    painter->restore();
}

void drawDebugGrid(QPainter* painter)
{
    flushTextRuns(painter);
    const QPen kept = painter->pen();
    painter->setPen(QPen(Qt::black, kGridPenWidth));
    for (int x = 0; x <= kGridReach; x += kGridStep)
        painter->drawLine(x, -kGridReach, x, kGridReach);
    for (int x = 0; x >= -kGridReach; x -= kGridStep)
        painter->drawLine(x, -kGridReach, x, kGridReach);
    for (int y = 0; y <= kGridReach; y += kGridStep)
        painter->drawLine(-kGridReach, y, kGridReach, y);
    for (int y = 0; y >= -kGridReach; y -= kGridStep)
        painter->drawLine(-kGridReach, y, kGridReach, y);
    painter->setPen(QPen(Qt::blue, kAxisPenWidth));
    painter->drawLine(0, -kGridReach, 0, 0);
    painter->drawLine(-kGridReach, 0, 0, 0);
    painter->setPen(QPen(Qt::red, kAxisPenWidth));
    painter->drawLine(0, 0, 0, kGridReach);
    painter->drawLine(0, 0, kGridReach, 0);
    painter->setPen(kept);
}

void findContentBounds(const QImage& source, int& top, int& bottom, int& left, int& right,
                       quint32 background)
{
    const QImage image = source.depth() == 32
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    // Rows by their start, read once: asking the image for a row per pixel
    // cost more than the comparisons.
    const uchar* bits = image.constBits();
    const qptrdiff stride = image.bytesPerLine();
    auto pixel = [bits, stride](int x, int y) { return reinterpret_cast<const quint32*>(bits + y * stride)[x]; };
    auto rowIsBackground = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (pixel(x, y) != background)
                return false;
        return true;
    };
    int first = 0;
    while (first < height && rowIsBackground(first))
        ++first;
    if (first == height) {
        top = bottom = height;
        left = right = width;
        return;
    }
    int last = height - 1;
    while (last > first && rowIsBackground(last))
        --last;
    top = first;
    bottom = height - last - 1;
    auto columnIsBackground = [&](int x) {
        for (int y = first; y <= last; ++y)
            if (pixel(x, y) != background)
                return false;
        return true;
    };
    left = 0;
    while (left < width && columnIsBackground(left))
        ++left;
    right = 0;
    while (right < width && columnIsBackground(width - 1 - right))
        ++right;
}
