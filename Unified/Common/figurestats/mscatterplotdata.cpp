#include "mscatterplotdata.h"

#include "math/expressionvalues.h"
#include "stats/datameasures.h"
#include "stats/datasamples.h"
#include "stats/mnumericmatrix.h"
#include "stats/mregression.h"

#include "geometry/mconicparabola.h"
#include "math/evaluationprep.h"
#include "math/mexpression.h"
#include "math/mexpressionprogram.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr double kRawTop = 100000;
// Largest sum of placement weights handed to the weighted draw.
constexpr double kWeightSumLimit = 2000000000.0;
// The most cells a curve's points are placed in.
constexpr int kMaxCells = 20;
// The odds of each scale of the values: 0.1, 1, 10 and 100 (1000 the rest).
constexpr int kTenthScaleChance = 14;
constexpr int kUnitScaleChance = 18;
constexpr int kTenScaleChance = 27;
constexpr int kHundredScaleChance = 23;
// How often x values (and y values unrelated to them) spread evenly rather
// than normally.
constexpr int kUniformSpreadChance = 63;

bool fittedWith(const MRegression& model, double& r2)
{
    if (!model.isFitted())
        return false;
    r2 = model.getRSquared();
    return std::isfinite(r2);
}

// The logarithmic fit beside the others, unless the test skips it; true when
// its condition holds.
bool logarithmicPasses(const QList<double>& y, const QList<double>& x, bool skip, double limit, bool atMost)
{
    if (skip)
        return true;
    MLogarithmicRegression logarithmic(&y, &x);
    double r2 = 0;
    if (!fittedWith(logarithmic, r2))
        return false;
    return atMost ? r2 <= limit : r2 * 1.2 <= limit;
}

// The curve's values at a growing list of x values, as
// mapDataThroughExpression gives them (a value that cannot be worked out is
// left out), each worked out once: the point placement asks again after
// every point it adds, and the earlier x values stay as they were. The
// curve is a copy with its terms simplified once, as evaluating would
// simplify them at every value.
class CurveValues
{
public:
    explicit CurveValues(const MExpression& f) : m_f(f)
    {
        const int variables = m_f.countVariables(true, true);
        m_usable = variables <= 1;
        m_letter = variables == 1 ? static_cast<unsigned char>(m_f.getSingleVariable()) : 0;
        simplifyTermsForEvaluation(m_f);
        m_program = MExpressionProgram(m_f, char(m_letter));
    }

    QList<double> at(const QList<double>& xs)
    {
        QList<double> mapped;
        if (!m_usable)
            return mapped;
        mapped.reserve(xs.size());
        for (int i = int(m_values.size()); i < xs.size(); ++i) {
            double value = 0;
            const bool ok = m_program.isCompiled() ? m_program.evaluate(xs.at(i), value)
                                                   : m_f.evaluate(&value, m_letter, xs.at(i)) != 0;
            m_values.emplace_back(ok, value);
        }
        for (int i = 0; i < xs.size(); ++i) {
            if (m_values[size_t(i)].first)
                mapped.append(m_values[size_t(i)].second);
        }
        return mapped;
    }

private:
    MExpression m_f;
    MExpressionProgram m_program;
    bool m_usable = false;
    int m_letter = 0;
    std::vector<std::pair<bool, double>> m_values;
};

// The parabola with vertex (h, v) through (0, p) as y = a x^2 + b x + c.
// The parabola's own equation is simplified symbolically, which cost more
// than the rest of an attempt; for these vertices and points (every
// coefficient nonzero) it is the sum of the three terms with the
// coefficients of its Cramer's rule, bit for bit, so that sum is built
// directly and the symbolic route is kept for any other case.
bool parabolaThrough(int h, int v, int p, MExpression& f)
{
    const double x1 = h, x2 = 0, x3 = 2.0 * h;
    const double y1 = v, y2 = p, y3 = p;
    const double det = determinant3x3(x1 * x1, x1, 1, x2 * x2, x2, 1, x3 * x3, x3, 1);
    const double a = determinant3x3(y1, x1, 1, y2, x2, 1, y3, x3, 1) / det;
    const double b = determinant3x3(x1 * x1, y1, 1, x2 * x2, y2, 1, x3 * x3, y3, 1) / det;
    const double c = determinant3x3(x1 * x1, x1, y1, x2 * x2, x2, y2, x3 * x3, x3, y3) / det;
    const bool plain = std::isfinite(det) && !isApproxEqual(det, 0, 4) && std::isfinite(a) && std::isfinite(b)
                    && std::isfinite(c) && !isApproxEqual(a, 0, 4) && !isApproxEqual(b, 0, 4)
                    && !isApproxEqual(c, 0, 4);
    if (plain) {
        f = MExpression(kExpressionSum, nullptr, nullptr);
        f.appendChild(new MExpression(MTerm(MNumber(a), MVariable('x', 2))));
        f.appendChild(new MExpression(MTerm(MNumber(b), MVariable('x', 1))));
        f.appendChild(new MExpression(MTerm(MNumber(c))));
        return true;
    }
    MParabola parabola;
    if (!parabola.setFromVertexAndPoint(MPoint(h, v), MPoint(0, p)))
        return false;
    f = parabola.getFunctionEquation().right();
    return true;
}

// A cell drawn with weights the gaps between the two fits at the cells'
// right ends; -1 when the simpler model was not fitted.
int widestGapCell(const MRegression& fitted, const MRegression& simpler, int cells, double cellWidth)
{
    if (!simpler.isFitted())
        return -1;
    // The differences can pass any integer range at the curve's far end;
    // they are scaled in double, proportions kept, below the limit.
    double gaps[kMaxCells];
    cells = std::min(cells, kMaxCells);
    for (int k = 1; k <= cells; ++k) {
        const double x = cellWidth * k;
        const double gap = std::fabs(fitted.evaluate(x) - simpler.evaluate(x));
        gaps[k - 1] = std::isfinite(gap) ? std::trunc(gap) : 0;
    }
    const double sum = std::accumulate(gaps, gaps + cells, 0.0);
    const double factor = sum > kWeightSumLimit ? kWeightSumLimit / (sum * 1.0000001) : 1.0;
    unsigned weights[kMaxCells];
    for (int k = 0; k < cells; ++k)
        weights[k] = unsigned(std::trunc(gaps[k] * factor));
    return weightedRandomIndex(weights, cells);
}

} // namespace

MScatterPlotData::MScatterPlotData()
{
    randomizeSettings();
}

MScatterPlotData::~MScatterPlotData() = default;

void MScatterPlotData::randomizeSettings()
{
    xValues.clear();
    yValues.clear();
    xScale = std::pow(10.0,
                      randomOfFive(kTenthScaleChance, kUnitScaleChance, kTenScaleChance, kHundredScaleChance) - 1);
    yScale = std::pow(10.0,
                      randomOfFive(kTenthScaleChance, kUnitScaleChance, kTenScaleChance, kHundredScaleChance) - 1);
    xPrecision = randomInt(1, 2);
    yPrecision = randomInt(1, 2);
    pointCount = 10;
    association = 1;
    modelKind = 0;
    skipLogarithmicTest = true;
}

void MScatterPlotData::scaleXValues()
{
    scaleData(xValues, xScale / 10000);
    roundDataToMultiple(xValues, xScale / std::pow(10.0, xPrecision - 1));
}

void MScatterPlotData::scaleYValues()
{
    scaleData(yValues, yScale / 10000);
    roundDataToMultiple(yValues, yScale / std::pow(10.0, yPrecision - 1));
}

void MScatterPlotData::generateXValues()
{
    const bool uniform = randomChance(kUniformSpreadChance);
    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        xValues.clear();
        if (uniform)
            appendUniformSample(xValues, pointCount, 0, kRawTop, 1);
        else
            appendRoundedNormalValues(xValues, pointCount, 50000, 24000, 1);
        const double low = dataMinimum(xValues);
        if (low > 0 && low / dataMaximum(xValues) <= 0.3)
            return;
    }
    failed = true;
}

void MScatterPlotData::generateUnrelated()
{
    generateXValues();
    if (randomChance(kUniformSpreadChance))
        appendUniformSample(yValues, pointCount, 0, kRawTop, 1);
    else
        appendRoundedNormalValues(yValues, pointCount, 50000, 24000, 1);
    scaleXValues();
    scaleYValues();
    failed = failed || dataMinimum(yValues) <= 0;
}

void MScatterPlotData::generateLinear()
{
    generateXValues();
    const int a = randomInt(0, 25000);
    const int b = randomInt(ceilToInt(a / 0.3), int(kRawTop));
    const bool decreasing = association == -1 || (association == 2 && randomChance(chance::kHalf));
    const double slope = decreasing ? (a - b) / kRawTop : (b - a) / kRawTop;
    MExpression f("x");
    f.multiplyInPlace(MExpression(slope));
    f.addInPlace(MExpression(double(decreasing ? b : a)));
    yValues = mapDataThroughExpression(xValues, f);
    addNormalNoise(yValues, 0, 2500);
    for (int i = 0; i < yValues.size() && i < xValues.size(); ++i) {
        if (yValues.at(i) <= 0) {
            double exact = 0;
            if (finiteValueAtOnlyVariable(f, xValues.at(i), exact))
                yValues[i] = exact;
        }
    }
    scaleXValues();
    scaleYValues();
    failed = failed || xValues.size() != yValues.size() || yValues.isEmpty() || dataMinimum(yValues) <= 0;
}

double MScatterPlotData::jitteredX(double x)
{
    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        const double d = randomNormalRounded(2000, 0, 1);
        if (x + d > 1000 && x + d < 99000)
            return x + d;
    }
    return x;
}

bool MScatterPlotData::scalesAboveZero(double rawX) const
{
    QList<double> one{ rawX };
    scaleData(one, xScale / 10000);
    roundDataToMultiple(one, xScale / std::pow(10.0, xPrecision - 1));
    return !(one.at(0) <= 0);
}

// modelCode 1: the quadratic against the linear fit at ten cells of 10000;
// 2: the exponential against the quadratic fit at twenty cells of 5000.
// Each point is jittered as it is placed, the fits reading the points as
// placed: a point whose x comes out at 0 or below once scaled (mirrored
// first when the curve is) fails the set's minimum-x test whatever the
// others do, so the attempt ends at that point, with failed set.
void MScatterPlotData::placeCurvePoints(const MExpression& f, int modelCode, int cells, double cellWidth,
                                        bool mirrored)
{
    xValues.reserve(pointCount);
    QList<double> jittered;
    jittered.reserve(pointCount);
    auto place = [&](double x) {
        xValues << x;
        const double moved = jitteredX(x);
        jittered << moved;
        return scalesAboveZero(mirrored ? kRawTop - moved : moved);
    };
    const int anchors[] = { randomInt(2000, 8000), randomInt(22000, 32000), randomInt(60000, 70000),
                            randomInt(92000, 98000) };
    for (int anchor : anchors) {
        if (!place(anchor)) {
            failed = true;
            return;
        }
    }
    CurveValues curve(f);
    while (xValues.size() < pointCount) {
        yValues = curve.at(xValues);
        // The rival fits stand on the stack: they are made for every point
        // placed, and their heap blocks cost more than their sums.
        int k = -1;
        if (modelCode == 1) {
            const MQuadraticRegression fitted(&yValues, &xValues);
            if (fitted.isFitted())
                k = widestGapCell(fitted, MLinearRegression(&yValues, &xValues), cells, cellWidth);
        } else {
            const MExponentialRegression fitted(&yValues, &xValues);
            if (fitted.isFitted())
                k = widestGapCell(fitted, MQuadraticRegression(&yValues, &xValues), cells, cellWidth);
        }
        if (!place(k < 0 ? double(randomInt(5000, 95000)) : (k + 1) * cellWidth)) {
            failed = true;
            return;
        }
    }
    xValues = jittered;
    yValues = mapDataThroughExpression(xValues, f);
    addNormalNoise(yValues, 0, 1000);
}

void MScatterPlotData::generateQuadratic()
{
    int shape = 1;
    if (association == 2)
        shape = randomInt(1, 6);
    else if (association == 1)
        shape = randomOfSix(0, 0, chance::kHalf, 0, 0);
    else if (association == -1)
        shape = randomOfSeven(0, 0, 0, chance::kHalf, 0, 0);
    int p = 0, v = 0, h = 0;
    if (shape == 1 || shape == 4) {
        p = randomInt(2000, 12000);
        v = randomInt(80000, 95000);
        h = randomInt(45000, 55000);
    } else if (shape == 2 || shape == 6) {
        p = randomInt(2000, 12000);
        v = randomInt(80000, 90000);
        h = randomInt(75000, 85000);
    } else {
        p = randomInt(88000, 98000);
        v = randomInt(10000, 20000);
        h = randomInt(75000, 85000);
    }
    if (shape >= 4) {
        p = int(kRawTop) - p;
        v = int(kRawTop) - v;
    }
    MExpression f;
    if (!parabolaThrough(h, v, p, f)) {
        failed = true;
        return;
    }
    placeCurvePoints(f, 1, 10, 10000, false);
    if (failed)
        return;
    scaleXValues();
    scaleYValues();
    failed = failed || xValues.size() != yValues.size() || yValues.isEmpty() || dataMinimum(yValues) <= 0;
}

void MScatterPlotData::generateExponential()
{
    const bool decay = association == -1 || (association == 2 && randomChance(chance::kHalf));
    const int a = randomInt(2000, 10000);
    const int k = randomInt(25000, 35000);
    const double b = std::exp(std::log(90000.0 / a) / k);
    MExpression power(kExpressionPower, MExpression(b), MExpression("x"));
    MExpression f(a);
    f.multiplyInPlace(power);
    placeCurvePoints(f, 2, 20, 5000, decay);
    if (failed)
        return;
    if (decay) {
        for (int i = 0; i < pointCount && i < xValues.size(); ++i)
            xValues[i] = kRawTop - xValues.at(i);
    }
    scaleXValues();
    scaleYValues();
    const double floorValue = randomInt(1, 3) * (yScale / 10);
    for (double& y : yValues) {
        if (y <= 0)
            y = floorValue;
    }
    failed = failed || xValues.size() != yValues.size() || yValues.isEmpty() || dataMinimum(yValues) <= 0;
}

// The model test draws nothing, so it runs last, after the checks that cost
// a few comparisons: most rejected sets then never reach the fits.
bool MScatterPlotData::passesModelTest() const
{
    if (association == 0)
        return isNoModel();
    if (modelKind == 0)
        return isLinearModel();
    if (modelKind == 1)
        return isQuadraticModel();
    return isExponentialModel();
}

// Each test fits its own model first and the rivals only when that one
// passes: most rejected draws fail at the first fit.
bool MScatterPlotData::isLinearModel() const
{
    double lin = 0, quad = 0, expo = 0;
    if (!fittedWith(MLinearRegression(&yValues, &xValues), lin) || lin < 0.75)
        return false;
    const double t = 1.02 * lin;
    return fittedWith(MQuadraticRegression(&yValues, &xValues), quad) && quad <= t
        && fittedWith(MExponentialRegression(&yValues, &xValues), expo) && expo <= t
        && logarithmicPasses(yValues, xValues, skipLogarithmicTest, t, true);
}

bool MScatterPlotData::isQuadraticModel() const
{
    double lin = 0, quad = 0, expo = 0;
    if (!fittedWith(MQuadraticRegression(&yValues, &xValues), quad) || quad < 0.9)
        return false;
    return fittedWith(MLinearRegression(&yValues, &xValues), lin) && 1.2 * lin <= quad
        && fittedWith(MExponentialRegression(&yValues, &xValues), expo) && 1.2 * expo <= quad
        && logarithmicPasses(yValues, xValues, skipLogarithmicTest, quad, false);
}

bool MScatterPlotData::isExponentialModel() const
{
    double lin = 0, quad = 0, expo = 0;
    if (!fittedWith(MExponentialRegression(&yValues, &xValues), expo) || expo < 0.9)
        return false;
    return fittedWith(MLinearRegression(&yValues, &xValues), lin) && 1.2 * lin <= expo
        && fittedWith(MQuadraticRegression(&yValues, &xValues), quad) && 1.2 * quad <= expo
        && logarithmicPasses(yValues, xValues, skipLogarithmicTest, expo, false);
}

bool MScatterPlotData::isNoModel() const
{
    double lin = 0, quad = 0, expo = 0;
    return fittedWith(MLinearRegression(&yValues, &xValues), lin) && lin <= 0.1
        && fittedWith(MQuadraticRegression(&yValues, &xValues), quad) && quad <= 0.1
        && fittedWith(MExponentialRegression(&yValues, &xValues), expo) && expo <= 0.1
        && logarithmicPasses(yValues, xValues, skipLogarithmicTest, 0.1, true);
}

int MScatterPlotData::countRepeatedPoints() const
{
    const int n = std::min(xValues.size(), yValues.size());
    int pairs = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (isApproxEqual(xValues.at(i), xValues.at(j), 4) && isApproxEqual(yValues.at(i), yValues.at(j), 4))
                ++pairs;
        }
    }
    return pairs;
}

bool MScatterPlotData::isPossibleRequest() const
{
    if (association == 0)
        return pointCount >= 3;
    if (modelKind == 0)
        return pointCount >= 3;
    if (modelKind == 1 || modelKind == 2)
        return pointCount >= 4;
    return false;
}

bool MScatterPlotData::generate()
{
    xValues.clear();
    yValues.clear();
    m_attempts = 0;
    if (!isPossibleRequest())
        return false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        ++m_attempts;
        failed = false;
        xValues.clear();
        yValues.clear();
        if (association == 0)
            generateUnrelated();
        else if (modelKind == 0)
            generateLinear();
        else if (modelKind == 1)
            generateQuadratic();
        else
            generateExponential();
        if (failed || xValues.isEmpty() || yValues.isEmpty())
            continue;
        const double maxY = dataMaximum(yValues);
        if (dataMinimum(xValues) <= 0 || dataMinimum(yValues) / maxY > 0.3 || maxY > 21000000
            || (maxY > 0 && maxY < 0.5) || countRepeatedPoints() > 2 || !passesModelTest())
            continue;
        return true;
    }
    failed = true;
    xValues.clear();
    yValues.clear();
    return false;
}

bool MScatterPlotData::sortByX()
{
    if (xValues.size() != yValues.size() || xValues.isEmpty())
        return false;
    std::vector<std::pair<double, double>> points;
    points.reserve(xValues.size());
    for (int i = 0; i < xValues.size(); ++i)
        points.emplace_back(xValues.at(i), yValues.at(i));
    std::stable_sort(points.begin(), points.end());
    for (int i = 0; i < xValues.size(); ++i) {
        xValues[i] = points[i].first;
        yValues[i] = points[i].second;
    }
    return true;
}
