#pragma once

// One sheet of the on-screen assignment: the page rendered into a cached
// pixmap at the screen's pixel density, with its paper shadow, the selection
// highlight, punch holes, the hover outline and the drop bracket under the
// printed content. Paint events only blit the cache, so scrolling never lays
// out a page again. A change only marks the picture out of date: it is
// rendered again when the page is next painted (or its picture asked for),
// so a change repaints the pages on screen, not the whole assignment; and a
// page far from the visible area drops its picture (several megabytes at a
// typical zoom) until it comes back. Mouse events pass on to the view.

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class MDocument;
class MScreenAssignment;
struct MIntPoint;

class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    // Logical pixels of free space around the paper.
    static constexpr int kMargin = 12;

    MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    QSize sizeHint() const override;

    int pageNumber() const { return m_pageNumber; }
    int pixelRatio() const { return m_pixelRatio; }
    // The page's picture, rendered first when it is out of date.
    const QPixmap& pagePixmap() const;
    // Whether an up-to-date picture is held.
    bool hasPicture() const { return !m_stale; }
    // The picture is out of date: a page near the visible area repaints
    // soon, one far from it drops its picture until it is shown again.
    void invalidate();
    void releasePicture();
    const QRect& outlineRect() const { return m_outlineRect; }
    const QRect& dropIndicatorRect() const { return m_dropIndicatorRect; }

    // Between the widget's logical pixels and the page's twips.
    MIntPoint viewToPage(int x, int y);
    QPoint pageToView(const MIntPoint& point);

public slots:
    // Renders the picture now.
    void renderPage();
    void setOutlineRect(QRect& rect);
    void setDragDropIndicator(QRect& rect, int dropQuestionNumber, int dragQuestionNumber);
    void clearOutlineRect(bool refresh);
    void clearOutlineRect() { clearOutlineRect(true); }
    void clearDragDropIndicatorRect(bool refresh);
    void clearDragDropIndicatorRect() { clearDragDropIndicatorRect(true); }
    void pixelSizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The white sheet and its shadow on a picture of the size.
    void paintPaper(QPainter& painter, const QSize& size);
    void paintSelection(QPainter& painter);
    void paintPunchHoles(QPainter& painter);
    void paintOutline(QPainter& painter);
    void paintDragDropIndicator(QPainter& painter);
    int zoom() const;
    void refresh();

    int m_pageNumber;
    MDocument* m_document;
    MScreenAssignment* m_view;
    QRect m_outlineRect;
    QRect m_dropIndicatorRect;
    int m_pixelRatio;
    int m_dragQuestionNumber = 0;
    int m_dropQuestionNumber = 0;
    QPixmap m_pagePixmap;
    bool m_stale = true;
    QPixmap m_measurePixmap;
    QPainter m_measurePainter;
};
