#pragma once

// Painters in page units: twips (1440 to the inch) with the y axis pointing
// up, so that a page is laid out from y = 0 at its top edge towards negative
// y. Conversions between page units and device pixels use the painter's
// current window and viewport and round halves away from zero.

#include "foundation/mintgeometry.h"

#include <QImage>
#include <QPainter>

// The logical window spans 100 inches.
constexpr int kTwipsWindowSize = 144000;
constexpr int kTwipsPerInch = 1440;

// colour is 0x00BBGGRR; scale is 1 for paper, the zoom on screen, 4 for
// enlarged exports.
void setUpTwipsPainter(QPainter* painter, int colour, double scale);

void logicalToDevicePoint(QPainter* painter, MIntPoint& point);
void logicalToDeviceRect(QPainter* painter, MIntRect& rect);
void logicalToDeviceSize(QPainter* painter, int& width, int& height);
void deviceToLogicalPoint(QPainter* painter, MIntPoint& point);
void deviceToLogicalRect(QPainter* painter, MIntRect& rect);
void deviceToLogicalSize(QPainter* painter, int& width, int& height);
int deviceToLogicalX(QPainter* painter, int x);

int inchesToTwips(double inches);
int millimetresToTwips(double millimetres);

// 96 dots per inch, the resolution at which page scales are counted.
constexpr int kScratchDotsPerMetre = 3780;

// A transparent image of the size at 96 dots per inch; a null image for a
// side that is not positive or beyond 16384 pixels.
QImage transparentScratchImage(int width, int height);

// A painter in page units on a small scratch image, for measuring: images,
// unlike pixmaps, may be painted on worker threads.
class MScratchTwipsPainter
{
public:
    explicit MScratchTwipsPainter(double scale = 1.0);
    ~MScratchTwipsPainter();
    MScratchTwipsPainter(const MScratchTwipsPainter&) = delete;
    MScratchTwipsPainter& operator=(const MScratchTwipsPainter&) = delete;

    QPainter* painter() { return &m_painter; }

private:
    // One of the thread's spare scratch images, given back at the end: an
    // image keeps its paint engine, the dear part of starting a painter.
    QImage* m_image;
    QPainter m_painter;
};
