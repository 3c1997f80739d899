#pragma once

// A painter in page units on a tiny scratch image, for measuring. Images,
// unlike pixmaps, may be painted on worker threads, where questions are
// measured while they are made.

#include <QImage>
#include <QPainter>

constexpr int kScratchDotsPerMetre = 3780;

class MScratchPainter
{
public:
    explicit MScratchPainter(double scale = 1.0);
    MScratchPainter(const MScratchPainter&) = delete;
    MScratchPainter& operator=(const MScratchPainter&) = delete;

    QPainter* painter() { return &m_painter; }

private:
    QImage m_image;
    QPainter m_painter;
};
