/*
 * Renders one document page into a cached picture and paints the widget from it. Changes go
 * through invalidate(), which only marks the picture stale; the next paintEvent() asks
 * pagePixmap(), which calls renderPage() when needed. There a shared paper image is copied first,
 * then come the selection, punch holes, outline and drop bracket, and the document's content last.
 * Page coordinates are twips with the origin at the paper's top left corner and y growing upward,
 * so points on the paper have negative y. Pictures are measured in device pixels, widget sizes and
 * mouse positions in logical pixels, with m_pixelRatio between them.
 */
#include "mscreenpage.h"

#include "mapplication.h"
#include "mscreenassignment.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "foundation/mintgeometry.h"
#include "util/twipspainter.h"

#include <QPainterPath>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kPaperCodeA4 = 0;
constexpr int kPaperCodeLetter = 2;
constexpr int kPaperCodeA3 = 8;
constexpr int kPaperCodeA5 = 9;
constexpr int kLandscape = 1;

// The selection's lower edge is raised a little, off the next question.
constexpr int kSelectionLift = 30;
constexpr int kOutlinePenTwips = 5;
constexpr int kDropPenTwips = 35;
constexpr int kDropBracketTwips = 500;
constexpr int kShadowAlpha = 150;
constexpr double kShadowCornerPerStep = 20.0 / 12.0;

const QColor kSelectionColour(255, 242, 0);
const QColor kShadowColour(100, 100, 100);
const QColor kHoleColour(180, 180, 180);
const QColor kMarkColour(0, 0, 255);

// Works in twips as if the sheet stood upright with its holes down the left edge. For Letter,
// 15840 twips high, the middle is -7920 and the spacing 6120, giving holes at -1800, -7920 and
// -14040. An unknown paper code returns no centres and leaves *radius untouched.
QVector<QPoint> punchHoleCentres(int paperCode, int orientation, const QSize& paper, int* radius)
{
    const int length = orientation == kLandscape ? paper.width() : paper.height();
    const int middle = -length / 2;
    QVector<QPoint> centres;
    int x = 0;
    if (paperCode == kPaperCodeLetter) {
        x = inchesToTwips(0.5);
        *radius = inchesToTwips(0.15625);
        const int spacing = inchesToTwips(4.25);
        centres = { { x, middle - spacing }, { x, middle }, { x, middle + spacing } };
    } else if (paperCode == kPaperCodeA4 || paperCode == kPaperCodeA5 || paperCode == kPaperCodeA3) {
        x = millimetresToTwips(12);
        *radius = millimetresToTwips(3);
        const int spacing = millimetresToTwips(80);
        const int half = spacing / 2;
        centres = { { x, middle - half }, { x, middle + half } };
        if (paperCode != kPaperCodeA3)
            centres += { { x, middle - (half + spacing) }, { x, middle + (half + spacing) } };
    }
    // In landscape the length above was the paper's width, and the holes move to the top edge:
    // Letter's middle hole turns from (720, -7920) into (7920, -720).
    if (orientation == kLandscape) {
        for (QPoint& centre : centres)
            centre = QPoint(-centre.y(), -centre.x());
    }
    return centres;
}

} // namespace

// The pixel ratio is rounded to a whole number of at least 1: 1.25 gives 1 and 1.5 gives 2. The
// measuring painter stays open on its small pixmap for the widget's life, so converting a point
// needs no new painter. View and document may be null.
MScreenPage::MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view)
    : QWidget(view)
    , m_pageNumber(pageNumber)
    , m_document(document)
    , m_view(view)
    , m_pixelRatio(std::max(1, int(devicePixelRatioF() + 0.5)))
    , m_measurePixmap(5, 5)
{
    m_measurePainter.begin(&m_measurePixmap);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    if (m_view)
        connect(m_view, &MScreenAssignment::changed, this, &MScreenPage::pixelSizeChanged);
    if (m_document)
        connect(m_document, &MDocument::paperChanged, this, &MScreenPage::pixelSizeChanged);
}

MScreenPage::~MScreenPage()
{
    // A painter must end before the pixmap it is open on is destroyed.
    m_measurePainter.end();
}

int MScreenPage::zoom() const
{
    return m_view ? m_view->zoom() : 100;
}

// The paper in logical pixels at the current zoom, plus the margin on both sides: paper 600 wide
// gives 624. Without a document the size is empty, which sends renderPage() down its short path.
QSize MScreenPage::sizeHint() const
{
    if (!m_document)
        return QSize(0, 0);
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpTwipsPainter(&painter, 0, zoom() / 100.0);
    const QSize paper = m_document->getPaperSize();
    int width = paper.width();
    int height = paper.height();
    logicalToDeviceSize(&painter, width, height);
    return QSize(width + 2 * kMargin, height + 2 * kMargin);
}

const QPixmap& MScreenPage::pagePixmap() const
{
    if (m_stale)
        const_cast<MScreenPage*>(this)->renderPage();
    return m_pagePixmap;
}

void MScreenPage::invalidate()
{
    m_stale = true;
    // Without a view nothing tells near from far, so the page simply repaints.
    if (!m_view || m_view->isNearVisibleArea(m_pageNumber))
        update();
    else
        releasePicture();
}

void MScreenPage::releasePicture()
{
    m_pagePixmap = QPixmap();
    // Goes with the emptied pixmap, or pagePixmap() would hand that out as a finished picture.
    m_stale = true;
}

void MScreenPage::renderPage()
{
    // Cleared before the drawing, so that an invalidate() made during it still leaves the picture
    // marked.
    m_stale = false;
    const QSize target = sizeHint() * m_pixelRatio;
    if (target.isEmpty() || !m_document) {
        if (m_pagePixmap.size() != target)
            m_pagePixmap = QPixmap(target);
        m_pagePixmap.fill(QColor(0, 0, 0, 0));
        return;
    }
    // Every sheet of one size starts as the same paper with its shadow,
    // drawn once and copied.
    // Kept for the run (pixmaps must not outlive the application object).
    static QPixmap* s_paper = new QPixmap;
    static int s_paperRatio = 0;
    // The ratio is compared as well as the size because the shadow is kMargin * m_pixelRatio wide:
    // two pictures of equal size can need different margins.
    if (s_paper->size() != target || s_paperRatio != m_pixelRatio) {
        *s_paper = QPixmap(target);
        s_paper->fill(QColor(0, 0, 0, 0));
        QPainter paper(s_paper);
        paintPaper(paper, target);
        s_paperRatio = m_pixelRatio;
    }
    // The page keeps its picture's memory from one rendering to the next.
    if (m_pagePixmap.size() != target) {
        m_pagePixmap = QPixmap(target);
        // Transparent once, so that the picture keeps an alpha channel.
        m_pagePixmap.fill(QColor(0, 0, 0, 0));
    }
    QPainter painter(&m_pagePixmap);
    // Source mode replaces the old pixels, transparent ones included. Blending instead would lay
    // the half-transparent shadow over the previous rendering and darken it each time.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, *s_paper);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    setUpTwipsPainter(&painter, 0, zoom() / 100.0 * m_pixelRatio);
    // The margin starts in device pixels and becomes twips under the scale just set. Moving down
    // takes a negative y; afterwards (0, 0) is the paper's top left corner.
    int offsetX = kMargin * m_pixelRatio;
    int offsetY = kMargin * m_pixelRatio;
    deviceToLogicalSize(&painter, offsetX, offsetY);
    painter.translate(offsetX, -offsetY);

    paintSelection(painter);
    if (MApplication::instance()->preferences().showPunchHoles)
        paintPunchHoles(painter);
    // The test must be isNull(), not isEmpty(): with y upward these rectangles have top greater
    // than bottom, which Qt already counts as empty.
    if (!m_outlineRect.isNull())
        paintOutline(painter);
    if (!m_dropIndicatorRect.isNull())
        paintDragDropIndicator(painter);
    m_document->paintScreenPage(&painter, m_pageNumber);
}

void MScreenPage::paintPaper(QPainter& painter, const QSize& size)
{
    const int margin = kMargin * m_pixelRatio;
    // Both corners are inclusive, hence the -1: a picture 624 wide at ratio 1 has paper from pixel
    // 12 to 611, which is 600 pixels.
    QRect rect(QPoint(margin, margin), QPoint(size.width() - margin - 1, size.height() - margin - 1));
    painter.fillRect(rect, Qt::white);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < margin; ++i) {
        rect.adjust(-1, -1, 1, 1);
        QColor colour = kShadowColour;
        // Fades with the square of the distance left to the picture's edge. With a margin of 12
        // the alpha is 150 at step 0, 37 at step 6 and 1 at step 11, whose ring lies on the
        // outermost pixels.
        colour.setAlpha((i - margin) * (i - margin) * kShadowAlpha / (margin * margin));
        painter.setPen(QPen(colour, 1));
        const double radius = i * kShadowCornerPerStep;
        // The outline runs through the rectangle's own edge pixels, on
        // every side alike.
        painter.drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1), radius, radius,
                                Qt::AbsoluteSize);
    }
}

void MScreenPage::paintSelection(QPainter& painter)
{
    if (!m_view)
        return;
    // A placement's y is its top edge, so the bottom is y minus the height: y -1000 and height 500
    // fill from -1471, lift included, up to -1000.
    for (const MQuestion* question : m_view->selectedQuestions()) {
        const MPlacement& where = question->getPlacement();
        if (where.page != m_pageNumber)
            continue;
        // Right and bottom edges inclusive; the rectangle is normalised for
        // the painter's upward y.
        painter.fillRect(QRect(QPoint(where.x, where.y - where.height - 1 + kSelectionLift),
                               QPoint(where.x + where.width - 1, where.y)),
                         kSelectionColour);
    }
}

void MScreenPage::paintPunchHoles(QPainter& painter)
{
    int radius = 0;
    const QVector<QPoint> centres = punchHoleCentres(m_document->paperSizeCode(), m_document->orientation(),
                                                     m_document->getPaperSize(), &radius);
    if (centres.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(kHoleColour, Qt::SolidPattern));
    for (const QPoint& centre : centres)
        painter.drawEllipse(centre, radius, radius);

    // One device pixel expressed in twips, so that the rings below are a pixel wide and a pixel
    // apart at the current zoom.
    int pixel = 1;
    int unused = 1;
    deviceToLogicalSize(&painter, pixel, unused);
    const int steps = kMargin * m_pixelRatio;
    const int cube = steps * steps * steps;
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < steps; ++k) {
        QColor colour = kShadowColour;
        // Shades the hole inward from its rim, falling with the cube and so faster than the
        // paper's shadow: with 12 steps the alpha is 150 at first, 18 at step 6 and 0 at step 11.
        colour.setAlpha(std::abs((k - steps) * (k - steps) * (k - steps)) * kShadowAlpha / cube);
        painter.setPen(QPen(QBrush(colour), pixel, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const int ring = radius - (k + 1) * pixel;
        for (const QPoint& centre : centres)
            painter.drawEllipse(centre, ring, ring);
    }
}

void MScreenPage::paintOutline(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QBrush(kMarkColour), kOutlinePenTwips, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The corners as stored: the rectangle's top lies above its bottom.
    const QRect& r = m_outlineRect;
    const QPoint corners[] = { { r.left(), r.top() }, { r.right(), r.top() }, { r.right(), r.bottom() },
                               { r.left(), r.bottom() } };
    painter.drawPolygon(corners, 4);
    painter.restore();
}

void MScreenPage::paintDragDropIndicator(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QBrush(kMarkColour), kDropPenTwips, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QRect& r = m_dropIndicatorRect;
    // The upright arm is at most as long as the rectangle is high: from -1000 down to -1300 it is
    // 300 twips, for anything over 500 high it is 500.
    const int reach = std::min(r.top() - r.bottom(), kDropBracketTwips);
    QPainterPath path;
    // A drop before the dragged question puts the bracket at the top left corner; a later or equal
    // number puts it at the bottom right.
    if (m_dropQuestionNumber < m_dragQuestionNumber) {
        path.moveTo(r.left() + kDropBracketTwips, r.top());
        path.lineTo(r.left(), r.top());
        path.lineTo(r.left(), r.top() - reach);
    } else {
        path.moveTo(r.right() - kDropBracketTwips, r.bottom());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.right(), r.bottom() + reach);
    }
    painter.drawPath(path);
    painter.restore();
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = pagePixmap();
    {
        QPainter painter(this);
        // The picture is sizeHint() times the ratio, so the division leaves no remainder: 1248
        // pixels at ratio 2 cover 624 logical ones.
        painter.drawPixmap(QRect(0, 0, picture.width() / m_pixelRatio, picture.height() / m_pixelRatio), picture);
    }
    // Painting follows scrolling: pages now far from the view let go of
    // their pictures.
    if (m_view)
        m_view->releaseFarPictures();
}

MIntPoint MScreenPage::viewToPage(int x, int y)
{
    // Set up on each call because the zoom may have changed, and without m_pixelRatio because
    // widget coordinates are logical. The margin comes off before the conversion, as the page's
    // origin is the paper's corner; pageToView() adds it back after its own.
    setUpTwipsPainter(&m_measurePainter, 0, zoom() / 100.0);
    MIntPoint point(x - kMargin, y - kMargin);
    deviceToLogicalPoint(&m_measurePainter, point);
    return point;
}

QPoint MScreenPage::pageToView(const MIntPoint& point)
{
    setUpTwipsPainter(&m_measurePainter, 0, zoom() / 100.0);
    MIntPoint device = point;
    logicalToDevicePoint(&m_measurePainter, device);
    return QPoint(device.x + kMargin, device.y + kMargin);
}

void MScreenPage::refresh()
{
    invalidate();
}

void MScreenPage::setOutlineRect(QRect& rect)
{
    if (rect == m_outlineRect)
        return;
    m_outlineRect = rect;
    refresh();
}

void MScreenPage::setDragDropIndicator(QRect& rect, int dropQuestionNumber, int dragQuestionNumber)
{
    if (rect == m_dropIndicatorRect)
        return;
    m_dropIndicatorRect = rect;
    m_dropQuestionNumber = dropQuestionNumber;
    m_dragQuestionNumber = dragQuestionNumber;
    refresh();
}

// With doRefresh false the old outline stays in the picture until something else invalidates it,
// so the caller must do that, as pixelSizeChanged() does.
void MScreenPage::clearOutlineRect(bool doRefresh)
{
    if (m_outlineRect.isNull())
        return;
    m_outlineRect = QRect();
    if (doRefresh)
        refresh();
}

void MScreenPage::clearDragDropIndicatorRect(bool doRefresh)
{
    if (m_dropIndicatorRect.isNull())
        return;
    m_dropIndicatorRect = QRect();
    if (doRefresh)
        refresh();
}

void MScreenPage::pixelSizeChanged()
{
    clearOutlineRect(false);
    invalidate();
    // The size policy is fixed, so the layout resizes the page only once it is told that
    // sizeHint() has changed.
    updateGeometry();
}
