#pragma once

// The tick rules that function graphs and number lines share.

#include <QtGlobal>

// The tick step of an axis of the length (inches) over the span of values:
// the smallest power of ten whose ticks stand at least 0.12 inch apart,
// then a fifth or a half of it while those still do. The steps run 1, 2,
// 5, 10, 20, 50 ...; they stop growing at 10^9 (a span that would need
// more gets a few ticks at most). 1 for a span or length that is not
// positive.
int axisTickStep(double inches, double span);

// The smallest power of two k with k x spacing >= room: labels stand on
// every k-th tick. Bounded, so a spacing of 0 labels only 0.
qint64 labelTickMultiple(qint64 spacing, qint64 room);
