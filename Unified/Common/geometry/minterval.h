#pragma once

// MInterval: a real interval with open or closed ends, the interval type of
// number lines and of the solution sets made from one-variable
// inequalities. The values -9999999.9 and 9999999.9 stand for unbounded
// ends; the interval [20, 20] open at both ends is the empty marker that
// failed constructions and empty intersections give.

#include "foundation/cobject.h"

class CArchive;
class MInequality;

// The stand-ins for an unbounded end.
constexpr double kIntervalUnboundedLow = -9999999.9;
constexpr double kIntervalUnboundedHigh = 9999999.9;
// Both ends of the empty marker.
constexpr double kIntervalEmptyMarkerValue = 20;

class MInterval : public CObject
{
    M_DECLARE_SERIAL(MInterval)
public:
    // The empty marker.
    MInterval();
    // The empty marker when high is below low.
    MInterval(int lowClosed, double low, double high, int highClosed);
    // The side of the solved inequality's value (x > 3 gives (3, unbounded));
    // the empty marker when it cannot be solved or its value has no number.
    explicit MInterval(const MInequality& inequality);
    MInterval(const MInterval& other);
    MInterval& operator=(const MInterval& other);
    ~MInterval() override;

    void getEnds(int& lowClosed, double& low, double& high, int& highClosed) const;
    double low() const { return m_low; }
    double high() const { return m_high; }
    int lowClosed() const { return m_lowClosed; }
    int highClosed() const { return m_highClosed; }

    bool isLowUnbounded() const;
    bool isHighUnbounded() const;
    bool isEmptyMarker() const;
    // Both ends exactly equal and both closed flags equal as truths.
    bool isEqual(const MInterval& other) const;
    // The common part; the empty marker when there is none.
    MInterval intersect(const MInterval& other) const;

    // Version 1: low, high, lowClosed, highClosed.
    void Serialize(CArchive& ar) override;

private:
    void setEmptyMarker();

    double m_high;
    double m_low;
    int m_highClosed;
    int m_lowClosed;
};
