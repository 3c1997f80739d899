/*
 * Finds a tick step and a label multiple by growing a factor until the neighbours stand far enough
 * apart.
 */
#include "graphticks.h"

namespace {

constexpr double kMinTickSpacing = 0.12;
constexpr int kMaxStepExponent = 9;
constexpr int kMaxLabelDoublings = 30;

} // namespace

int axisTickStep(double inches, double span)
{
    if (!(span > 0) || !(inches > 0))
        return 1;
    int s = 1;
    double d = 0;
    for (int i = 0; i <= kMaxStepExponent; ++i) {
        d = s * inches / span;
        if (d >= kMinTickSpacing || i == kMaxStepExponent)
            break;
        s *= 10;
    }
    if (s <= 1)
        return s;
    // 5 inches over 50 values stop at s = 10 with d = 1; a fifth still leaves 0.2 inch, so the
    // step is 2.
    if (d / 5 > kMinTickSpacing)
        return s / 5;
    if (d / 2 > kMinTickSpacing)
        return s / 2;
    return s;
}

qint64 labelTickMultiple(qint64 spacing, qint64 room)
{
    qint64 k = 1;
    for (int i = 0; i < kMaxLabelDoublings && k * spacing < room; ++i)
        k *= 2;
    return k;
}
