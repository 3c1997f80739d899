#pragma once

// Random paired data for the scatter-plot questions: no relationship, or a
// positive or negative one that a linear, quadratic or exponential model
// describes clearly best. Values are drawn on a raw scale of 0..100000,
// given noise, mapped onto random scales (tenths to thousands) and then
// proved: every candidate model is fitted, and the data are kept only when
// the chosen one fits well and beats the others. Rejected data are made
// again, up to a cap; generate() reports whether a set was kept.

#include <QList>

class MExpression;

class MScatterPlotData
{
public:
    // Attempts of generate() before it gives up; far above what any valid
    // request needs.
    static constexpr int kMaxAttempts = 10000;

    MScatterPlotData();
    virtual ~MScatterPlotData();

    // Empties both lists, draws new scales and precisions; 10 points,
    // association 1, linear, logarithmic test skipped.
    void randomizeSettings();
    // A new set that passes every test. False, with both lists empty, for a
    // request that can never pass (too few points, an unknown model kind)
    // or when the attempts run out.
    bool generate();
    // Sorts the points by x, then y; false for unequal or empty lists.
    bool sortByX();

    bool isLinearModel() const;
    bool isQuadraticModel() const;
    bool isExponentialModel() const;
    bool isNoModel() const;
    // Pairs of points that coincide (both coordinates approximately equal).
    int countRepeatedPoints() const;
    // The attempts the last generate() made.
    int attemptsUsed() const { return m_attempts; }

    QList<double> xValues;
    QList<double> yValues;
    double xScale = 1;
    double yScale = 1;
    int xPrecision = 1;
    int yPrecision = 1;
    int pointCount = 10;
    // 0 none, 1 increasing, -1 decreasing, 2 either, drawn per set.
    int association = 1;
    // 0 linear, 1 quadratic, 2 exponential.
    int modelKind = 0;
    bool skipLogarithmicTest = true;
    bool failed = false;

private:
    bool isPossibleRequest() const;
    // The test of the requested kind (none, linear, quadratic, exponential).
    bool passesModelTest() const;
    void scaleXValues();
    void scaleYValues();
    void generateXValues();
    void generateUnrelated();
    void generateLinear();
    void generateQuadratic();
    void generateExponential();
    // The four anchors, then points where the curve departs most from the
    // next simpler model, each jittered as it is placed; the y values are f
    // of the jittered x values. Ends early, failed, at a point whose x would
    // not scale above 0 (after mirroring, when mirrored).
    void placeCurvePoints(const MExpression& f, int modelCode, int cells, double cellWidth, bool mirrored);
    // x moved by a rounded normal step of deviation 2000, drawn again until
    // it stays inside 1000..99000.
    static double jitteredX(double x);
    // Whether a raw x scales to a value above 0.
    bool scalesAboveZero(double rawX) const;

    int m_attempts = 0;
};
