#pragma once

// A real interval with open or closed ends and a tolerant membership test:
// a value approximately at an open end is outside.
struct MSimpleInterval
{
    double low = 0;
    int lowClosed = 0;
    double high = 0;
    int highClosed = 0;

    MSimpleInterval() = default;
    MSimpleInterval(double lowEnd, int lowIsClosed, double highEnd, int highIsClosed)
        : low(lowEnd), lowClosed(lowIsClosed), high(highEnd), highClosed(highIsClosed)
    {
    }
    // Note the argument order, which differs from the constructor's.
    void set(double lowEnd, double highEnd, int lowIsClosed, int highIsClosed)
    {
        low = lowEnd;
        high = highEnd;
        lowClosed = lowIsClosed;
        highClosed = highIsClosed;
    }
    bool contains(double x) const;
};
