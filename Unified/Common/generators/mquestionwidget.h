#pragma once

// One question shown exactly as it prints, cropped to its ink, at a zoom:
// the widget is as large as the question's ink and its top-left pixel is the
// ink's top-left. The question is not owned; its owner outlives the widget or
// clears it first.
//
// The ink is found once per question or zoom (rendering a question to find
// it is costly) and painting reuses it, so a change inside the same question
// object is seen only after setQuestion with another question.
//
// With a fit width, a question whose ink is wider is shown at the largest
// smaller zoom at which it fits, so that it shows whole, but never below the
// readable zoom (three quarters of the zoom): past that the view is wider
// than the fit width. A zoom limit caps the shown zoom further, so that views
// side by side can share one zoom.

#include "foundation/mintgeometry.h"

#include <QWidget>

class MQuestion;

class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // The zoom the question is drawn at: the zoom, or less to fit.
    int shownZoom() const { return m_shownZoom; }
    int fitWidth() const { return m_fitWidth; }
    int zoomLimit() const { return m_zoomLimit; }
    // The zoom at which the question would show whole within the fit width,
    // from its ink at the zoom (the zoom itself without a question or when
    // it fits); the ink is not rendered again for it.
    int fittingZoom() const;
    // The least zoom a fit width shows the question at.
    int readableZoom() const;
    // Device pixels at the zoom, relative to the question's top-left corner.
    const MIntRect& inkRect() const { return m_inkRect; }
    // The ink's size at the zoom itself, however the view is fitted; (0, 0)
    // without a question.
    QSize naturalSize() const;

    // The ink's size; (0, 0) without a question.
    QSize sizeHint() const override;

public slots:
    void setQuestion(MQuestion* pQuestion);
    // Zooms below 1 % are refused: nothing could be drawn.
    void setZoom(int zoom);
    // Pixels; 0 or less shows every question at the zoom.
    void setFitWidth(int width);
    // The largest zoom shown; 0 or less sets no limit.
    void setZoomLimit(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateInk();
    void fitInk();

    int m_zoom;
    MIntRect m_inkRect;
    MQuestion* m_question;
    int m_fitWidth = 0;
    int m_zoomLimit = 0;
    int m_shownZoom;
    // The ink at the zoom itself, kept for going back from a fitted zoom.
    MIntRect m_zoomInkRect;
};
