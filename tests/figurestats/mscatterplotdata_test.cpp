// Random scatter-plot data, checked against the test's own least-squares
// fits: every kept set passes the acceptance rules of its kind, requests
// that can never pass are refused at once, and the small list tools behave.

#include "figurestats/mscatterplotdata.h"
#include "stats/datameasures.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mscatterplotdata_test {

namespace {

// Least squares through the normal equations, solved by elimination.
std::vector<double> polynomialFit(const QList<double>& x, const QList<double>& y, int degree)
{
    // A polynomial of this degree has degree + 1 coefficients, and each one gives an equation. The
    // extra column of the matrix holds the right-hand sides.
    const int m = degree + 1;
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0));
    for (int i = 0; i < x.size(); ++i) {
        // Row r adds up x^(r+c) in column c and y * x^r in the last column. For a line through x =
        // 1 and 2, the left part becomes 2, 3 in the first row and 3, 5 in the second.
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                a[r][c] += std::pow(x.at(i), r + c);
            a[r][m] += y.at(i) * std::pow(x.at(i), r);
        }
    }
    for (int p = 0; p < m; ++p) {
        int best = p;
        // The row with the largest entry in this column becomes the pivot row, which keeps the
        // factors at 1 or less for the rows below and limits the rounding error when the powers of
        // x differ widely in size.
        for (int r = p + 1; r < m; ++r)
            if (std::fabs(a[r][p]) > std::fabs(a[best][p]))
                best = r;
        std::swap(a[p], a[best]);
        for (int r = 0; r < m; ++r) {
            // The column is cleared above the pivot as well as below it, so no back substitution
            // is needed afterwards.
            if (r == p || a[p][p] == 0)
                continue;
            const double f = a[r][p] / a[p][p];
            // Starting at column p is enough: the pivot row already holds zeros to the left of it.
            for (int c = p; c <= m; ++c)
                a[r][c] -= f * a[p][c];
        }
    }
    std::vector<double> coefficients(m);
    // Only the diagonal and the right-hand side are left, so each coefficient is a single
    // division. Index r is the coefficient of x^r, the order rSquared() relies on.
    for (int r = 0; r < m; ++r)
        coefficients[r] = a[r][m] / a[r][r];
    return coefficients;
}

// Gives 1 minus the squared error of the fit over the squared spread of y about its mean: 1 for a
// perfect fit, 0 for one no better than the mean. The y values must not all be equal, as the
// spread is the divisor.
double rSquared(const QList<double>& x, const QList<double>& y, const std::vector<double>& c)
{
    const double mean = dataMean(y);
    double residual = 0, total = 0;
    for (int i = 0; i < x.size(); ++i) {
        double fitted = 0;
        for (size_t k = 0; k < c.size(); ++k)
            fitted += c[k] * std::pow(x.at(i), int(k));
        residual += (y.at(i) - fitted) * (y.at(i) - fitted);
        total += (y.at(i) - mean) * (y.at(i) - mean);
    }
    return 1 - residual / total;
}

// The R² values of one data set under the three models, kept together so that the acceptance rules
// can compare them with each other.
struct OwnFits
{
    double linear, quadratic, exponential;
};

// R² of the linear and quadratic fits, and of the exponential fit in its
// linearised form (ln y against x).
OwnFits ownFits(const QList<double>& x, const QList<double>& y)
{
    // Every y must be above zero to have a logarithm. The exponential R² is measured on ln y, so
    // it describes the spread of the logarithms and not of the y values themselves.
    QList<double> logs;
    for (double v : y)
        logs << std::log(v);
    return { rSquared(x, y, polynomialFit(x, y, 1)), rSquared(x, y, polynomialFit(x, y, 2)),
             rSquared(x, logs, polynomialFit(x, logs, 1)) };
}

} // namespace

TEST(ScatterPlotDataTest, RandomizedSettingsAreOfTheirSets)
{
    threadSrand(7);
    for (int i = 0; i < 200; ++i) {
        MScatterPlotData data;
        // A count other than 10 is set first, so that the 10 expected below shows that
        // randomizeSettings() wrote the field.
        data.pointCount = 3;
        data.randomizeSettings();
        for (double scale : { data.xScale, data.yScale }) {
            // The scales are compared with a tolerance because 0.1 has no exact binary form.
            bool known = false;
            for (double allowed : { 0.1, 1.0, 10.0, 100.0, 1000.0 })
                known = known || isApproxEqual(scale, allowed, 4);
            EXPECT_TRUE(known) << scale;
        }
        EXPECT_TRUE(data.xPrecision == 1 || data.xPrecision == 2);
        EXPECT_TRUE(data.yPrecision == 1 || data.yPrecision == 2);
        EXPECT_EQ(data.pointCount, 10);
        EXPECT_EQ(data.association, 1);
        EXPECT_EQ(data.modelKind, 0);
        EXPECT_TRUE(data.skipLogarithmicTest);
        EXPECT_TRUE(data.xValues.isEmpty() && data.yValues.isEmpty());
    }
}

TEST(ScatterPlotDataTest, SortsByXThenYAndCountsCoincidingPairs)
{
    MScatterPlotData data;
    // The points are (3, 5), (1, 7) and (3, 2). The two with x = 3 are out of order in y, so
    // sorting by x alone could leave them as 5, 2.
    data.xValues = { 3, 1, 3 };
    data.yValues = { 5, 7, 2 };
    ASSERT_TRUE(data.sortByX());
    EXPECT_EQ(data.xValues, QList<double>({ 1, 3, 3 }));
    EXPECT_EQ(data.yValues, QList<double>({ 7, 2, 5 }));

    // Lists of different length cannot be paired up, so the sort must refuse them and leave both
    // as they were.
    data.xValues = { 1, 2 };
    data.yValues = { 1 };
    EXPECT_FALSE(data.sortByX());
    EXPECT_EQ(data.xValues, QList<double>({ 1, 2 }));
    data.xValues.clear();
    data.yValues.clear();
    EXPECT_FALSE(data.sortByX());

    // A point three times over is three pairs.
    data.xValues = { 4, 4, 4, 9 };
    // The three equal points form the pairs 1-2, 1-3 and 2-3, which makes 3. The last point shares
    // only its y with them and adds none.
    data.yValues = { 2, 2, 2, 2 };
    EXPECT_EQ(data.countRepeatedPoints(), 3);
}

TEST(ScatterPlotDataTest, RequestsThatCanNeverPassAreRefusedAtOnce)
{
    MScatterPlotData data;
    const struct
    {
        // The first four requests have too few points: two for any set here, three for kinds 1 and
        // 2. The last two have enough points but a kind outside 0 to 2.
        int points, association, kind;
    } refused[] = { { 2, 0, 0 }, { 2, 1, 0 }, { 3, 1, 1 }, { 3, -1, 2 }, { 10, 1, 3 }, { 10, 2, -1 } };
    for (const auto& request : refused) {
        data.pointCount = request.points;
        data.association = request.association;
        data.modelKind = request.kind;
        EXPECT_FALSE(data.generate()) << request.points << " " << request.association << " " << request.kind;
        EXPECT_TRUE(data.xValues.isEmpty() && data.yValues.isEmpty());
    }
}

TEST(ScatterPlotDataTest, EveryKeptSetPassesItsKindsRulesByAnIndependentFit)
{
    for (int seed = 1; seed <= 30; ++seed) {
        for (int association : { 0, 1, -1, 2 }) {
            // Without an association only kind 0 is asked for; the other three associations take
            // all of 0 to 2. That makes 10 combinations, and with three point counts and 30 seeds
            // 900 sets.
            for (int kind = 0; kind <= (association == 0 ? 0 : 2); ++kind) {
                for (int points : { 6, 10, 14 }) {
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " association " << association << " kind "
                                                    << kind << " points " << points);
                    threadSrand(unsigned(seed));
                    MScatterPlotData data;
                    data.pointCount = points;
                    data.association = association;
                    data.modelKind = kind;
                    ASSERT_TRUE(data.generate());
                    const QList<double>& x = data.xValues;
                    const QList<double>& y = data.yValues;
                    ASSERT_EQ(x.size(), points);
                    ASSERT_EQ(y.size(), points);
                    EXPECT_GT(dataMinimum(x), 0);
                    // The smallest y may be at most 0.3 of the largest, so a set whose values all
                    // lie close together is not accepted.
                    EXPECT_LE(dataMinimum(y), 0.3 * dataMaximum(y));
                    EXPECT_LE(dataMaximum(y), 21000000);
                    // A point that occurs three times already counts as three pairs, so this limit
                    // rules it out while still allowing two separate doubles.
                    EXPECT_LE(data.countRepeatedPoints(), 2);
                    const OwnFits r2 = ownFits(x, y);
                    // The generator's fits and these are computed separately, so a set right at a
                    // limit may differ in the last digits.
                    const double tolerance = 1e-6;
                    if (association == 0) {
                        // All three fits must be poor. A low linear value alone would let through
                        // a clear curve that rises and falls again.
                        EXPECT_LE(r2.linear, 0.1 + tolerance);
                        EXPECT_LE(r2.quadratic, 0.1 + tolerance);
                        EXPECT_LE(r2.exponential, 0.1 + tolerance);
                    } else if (kind == 0) {
                        EXPECT_GE(r2.linear, 0.75 - tolerance);
                        // A quadratic can never fit worse than the line it includes, so a small
                        // gain is allowed: with a linear R² of 0.80 it may reach 0.816.
                        EXPECT_LE(r2.quadratic, 1.02 * r2.linear + tolerance);
                        EXPECT_LE(r2.exponential, 1.02 * r2.linear + tolerance);
                    } else if (kind == 1) {
                        EXPECT_GE(r2.quadratic, 0.9 - tolerance);
                        // The intended curve has to win clearly. With a quadratic R² of 0.96, the
                        // linear one may be at most 0.96 / 1.2 = 0.8.
                        EXPECT_LE(1.2 * r2.linear, r2.quadratic + tolerance);
                        EXPECT_LE(1.2 * r2.exponential, r2.quadratic + tolerance);
                    } else {
                        EXPECT_GE(r2.exponential, 0.9 - tolerance);
                        EXPECT_LE(1.2 * r2.linear, r2.exponential + tolerance);
                        EXPECT_LE(1.2 * r2.quadratic, r2.exponential + tolerance);
                    }
                    // A falling exponential set falls as x grows.
                    if (kind == 2 && association == -1) {
                        // Points are not taken to be in x order, so the first and last y mean
                        // something only after sorting. It comes last because `x` and `y` above
                        // refer to the same lists.
                        data.sortByX();
                        EXPECT_GT(data.yValues.first(), data.yValues.last());
                    }
                }
            }
        }
    }
}

// With x in tenths of 0.1 to 1, a point placed below raw 5000 (above 95000
// for a falling exponential, which is mirrored) rounds to 0: such sets are
// thrown away, and every kept one has its x among 0.1, 0.2, ..., 1.
TEST(ScatterPlotDataTest, CoarseXThatRoundsToZeroIsNeverKept)
{
    int sets = 0;
    int attempts = 0;
    // Falling exponential sets reach 1 from raw x below 5000, mirrored.
    int fallingAtOne = 0;
    for (int seed = 1; seed <= 15; ++seed) {
        for (int association : { 1, -1 }) {
            for (int kind : { 1, 2 }) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " association " << association << " kind "
                                                << kind);
                threadSrand(unsigned(seed));
                MScatterPlotData data;
                data.xScale = 0.1;
                data.xPrecision = 1;
                data.pointCount = 14;
                data.association = association;
                data.modelKind = kind;
                ASSERT_TRUE(data.generate());
                ++sets;
                // The count is read after each generate() and added up, so that the total can be
                // compared with the number of sets kept.
                attempts += data.attemptsUsed();
                // Multiplying by 10 and rounding turns the largest x into whole tenths, where 10
                // stands for x = 1.
                if (kind == 2 && association == -1 && std::round(dataMaximum(data.xValues) * 10) == 10)
                    ++fallingAtOne;
                for (double x : data.xValues) {
                    const double tenths = x * 10;
                    // Multiples of 0.1 are not exact in binary, so the nearness to a whole number
                    // of tenths is checked first and the range is then checked on the rounded
                    // value.
                    EXPECT_NEAR(tenths, std::round(tenths), 1e-9) << x;
                    EXPECT_GE(std::round(tenths), 1) << x;
                    EXPECT_LE(std::round(tenths), 10) << x;
                }
            }
        }
    }
    // Sets were thrown away on the way: the rule was met, not missed.
    EXPECT_GT(attempts, 2 * sets);
    EXPECT_GT(fallingAtOne, 0);
}

TEST(ScatterPlotDataTest, WideSpansAreDrawnOverTheirWholeWidth)
{
    threadSrand(3);
    int above = 0;
    // Of the 100001 possible values, 67232 lie above 32768, so about 1340 of the 2000 draws
    // should. A generator that never got past 32768 would count none.
    for (int i = 0; i < 2000; ++i)
        above += randomInt(0, 100000) > 32768 ? 1 : 0;
    // About two thirds of the span lies above one draw's reach.
    EXPECT_GT(above, 1100);
    // Narrow spans keep their sequences: one draw, as before.
    threadSrand(11);
    const int first = randomInt(1, 6);
    // Setting the seed again rewinds the sequence, so threadRand() returns the very number that
    // randomInt(1, 6) used. Taking it modulo 6 and adding 1 must give the same result, with both
    // ends of the range included.
    threadSrand(11);
    EXPECT_EQ(first, threadRand() % 6 + 1);
}

}  // namespace mscatterplotdata_test
