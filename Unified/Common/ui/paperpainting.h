#pragma once

// The look of paper on screen, shared by the views that show sheets: a grey
// horizontal gradient behind them and a white sheet with a soft shadow.

class QPainter;
class QRect;

// Fills the rectangle with the gradient from (200, 200, 200) at a tenth of
// its width in from the left to (160, 160, 160) a tenth in from the right.
void paintPaperBackground(QPainter& painter, const QRect& rect);

// Fills the sheet white and outlines it, one pixel further out each time,
// with shadowWidth rounded rectangles of (100, 100, 100) that fade from
// alpha 150 at the paper to nothing.
void paintPaperSheet(QPainter& painter, const QRect& sheet, int shadowWidth);
