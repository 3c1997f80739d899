#pragma once

// Whether two SVG documents draw the same picture in Qt's renderer: the
// render check of the corpus, the damaged pictures' tests and the fuzz
// target compare this way.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace svgpicturecheck {

// Pictures are drawn at twice their size, so that half a pixel shows.
constexpr int kZoom = 2;
// At most this share of the pixels may differ by more than kChannelTolerance
// in any channel.
constexpr double kMaxDifferentShare = 0.005;
constexpr int kChannelTolerance = 32;

// The document drawn by Qt's renderer on white, into an image of the given
// size (in the document's pixels) times kZoom.
QImage renderWithQt(const QByteArray& svg, QSize size);

// The share of pixels whose channels differ by more than the tolerance from
// every pixel of the other image at most one pixel away (1 for images of
// different sizes).
double differentShare(const QImage& a, const QImage& b);

// Whether both documents, drawn at the given size, differ in at most
// kMaxDifferentShare of the pixels.
bool drawTheSame(const QByteArray& a, const QByteArray& b, QSize size);

} // namespace svgpicturecheck
