#pragma once

// A widget that shows one printable (a number, a term, a math list, a graph
// or another drawing element) centred on a white panel at a zoom. Forms use
// it as a live picture of a math object; the user may optionally pan the
// picture with the left button, zoom it with the wheel and toggle an outline
// of its measured extent with the right button, and it can be copied to the
// clipboard as an image. The interactive features, the grid and the outline
// are off until enabled.
//
// Drawing goes through the twips painter: 1440 logical units to the inch,
// y up, at the device's logical resolution times the zoom.

#include "foundation/mintgeometry.h"
#include "math/mmathlist.h"
#include "math/mnumber.h"
#include "math/mterm.h"

#include <QSize>
#include <QString>
#include <QWidget>

class MGeometryElement;
class MPrintable;
class QPainter;

class MPrintableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    QSize sizeHint() const override;

    int zoom() const { return m_zoom; }
    int margin() const { return m_margin; }
    bool drawBoundingBox() const { return m_drawBoundingBox; }
    bool drawGrid() const { return m_drawGrid; }
    // The pan offset in logical units, added to the centred position.
    const MIntPoint& offset() const { return m_offset; }
    // The printable shown now; never null.
    MPrintable* currentPrintable() const { return m_current; }
    QSize contentSize() const { return QSize(m_contentWidth, m_contentHeight); }

    // Pixels of free space around the content on every side.
    void setMargin(int pixels);

    // Sets painter up as a twips painter at the zoom, measures the printable,
    // centres its extent on the painter's device (plus the pan offset when
    // applyOffset is set), draws the outline and grid when they are on, and
    // draws the printable. Returns the content size in device pixels; text,
    // when given, receives the extent as "H:%i (%i/%i)  W:%i".
    QSize renderPrintable(QPainter* painter, bool applyOffset, QString* text = nullptr);

signals:
    void sizeChanged(QString str);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);
    void drawGridChanged(bool draw);

public slots:
    // Every setter makes its printable current, re-measures and repaints.
    void setNumber(MNumber num);
    void setTerm(MTerm term);
    void setMathList(MMathList list);
    // Takes ownership, deleting the element held before; null is refused.
    void setGeometryElement(MGeometryElement* pElement);
    // Shows a printable the caller keeps alive; null is refused. An owned
    // element stays owned.
    void setObject(MPrintable* pPrintable);

    // No clamping here (only the wheel keeps the zoom within its range), but
    // a zoom below 1 percent is refused.
    void setZoom(int zoom);
    void setZoom() { setZoom(100); }
    void setDrawBoundingBox(bool bDraw);
    void setDrawBoundingBox() { setDrawBoundingBox(true); }
    void setDrawGrid(bool bDraw);
    void setDrawGrid() { setDrawGrid(true); }

    bool isUserDragEnabled() const { return m_userDrag; }
    bool isUserDragZoom() const { return m_userZoom; }
    bool isUserBoundingBox() const { return m_userBoundingBox; }
    void enableUserDrag(bool b) { m_userDrag = b; }
    void enableUserDrag() { enableUserDrag(true); }
    void enableUserZoom(bool b) { m_userZoom = b; }
    void enableUserZoom() { enableUserZoom(true); }
    void enableUserBoundingBox(bool b) { m_userBoundingBox = b; }
    void enableUserBoundingBox() { enableUserBoundingBox(true); }

    // The current printable as an image at the zoom, 0.05 inch of margin.
    void copyToClipboard();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPrintable(MPrintable* printable);
    void updateContentSize();
    void setOffsetFromDrag(const QPoint& position);

    MPrintable* m_current;
    int m_resolution;
    MNumber m_number;
    MTerm m_term;
    MGeometryElement* m_element;
    MMathList m_mathList;
    bool m_userDrag;
    bool m_userZoom;
    bool m_userBoundingBox;
    int m_contentWidth;
    int m_contentHeight;
    int m_margin;
    MIntPoint m_offset;
    int m_zoom;
    bool m_drawBoundingBox;
    bool m_drawGrid;
    QPoint m_pressPosition;
    MIntPoint m_offsetAtPress;
    bool m_dragging;
};
