// The real-world scatter-plot scenarios: every id loads, its answers
// re-solved by the test's own root search, its questions and values worded
// as the scenario says, and its charts built.

#include "figurestats/mrealworldscatterplotdata.h"
#include "stats/datameasures.h"

#include "geometry/mcharttables.h"
#include "geometry/mscatterplot.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The hundreds digit gives the fit kind, which the tests pass as id / 100 - 1: 101 to 109 are kind
// 0, 201 to 207 kind 1 and 301 to 304 kind 2. A new scenario has to be added here to be covered by
// the loops over all ids.
const int kIds[] = { 101, 102, 103, 104, 105, 106, 107, 108, 109, 201, 202,
                     203, 204, 205, 206, 207, 301, 302, 303, 304 };

double modelAt(const MExpression& model, double x)
{
    // Starting at 0 gives a defined result even when the evaluation fails. EXPECT is used since
    // ASSERT cannot return from a function that yields a value.
    double y = 0;
    EXPECT_TRUE(model.evaluateAt(&x, &y, 0));
    return y;
}

// The roots of g in [low, high], by sign changes on a fine grid refined by
// bisection.
QList<double> rootsOf(const std::function<double(double)>& g, double low, double high)
{
    QList<double> roots;
    const int steps = 20000;
    double previousX = low, previous = g(low);
    // The loop looks only at the right end of each step, so a root exactly at `low` has to be
    // taken here.
    if (previous == 0)
        roots << low;
    for (int i = 1; i <= steps; ++i) {
        const double x = low + (high - low) * i / steps;
        const double value = g(x);
        // A root that falls on a grid point is added once. The test of `previous` in the next
        // branch keeps the following step from adding it again, since 0 counts as not negative and
        // would look like a sign change before a negative value.
        if (value == 0) {
            roots << x;
        } else if (previous != 0 && (previous < 0) != (value < 0)) {
            double a = previousX, b = x;
            for (int k = 0; k < 80; ++k) {
                // The half that still holds the sign change is kept: when g has the same sign at
                // `a` and at the middle, `a` moves there, otherwise `b` does. Eighty halvings
                // shrink a grid step to the limit of a double.
                const double m = (a + b) / 2;
                ((g(a) < 0) == (g(m) < 0) ? a : b) = m;
            }
            roots << (a + b) / 2;
        }
        previousX = x;
        previous = value;
    }
    return roots;
}

QString runsText(const MMathList& list)
{
    QString text;
    // The pieces are joined with nothing between them, so a missing or doubled blank where two
    // runs meet stays visible to the tests that search this text.
    for (int i = 0; i < list.count(); ++i)
        text += list.at(i)->toText().toQString("UTF-8");
    return text;
}

// Loads the id on seeds from first on until the set satisfies the wish.
bool loadUntil(MRealWorldScatterPlotData& data, int id, const std::function<bool()>& wish)
{
    // The seeds are tried in a fixed order, so a given wish ends on the same data set in each run.
    // False after 3000 seeds means that no draw met the wish.
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        threadSrand(seed);
        // The wish is asked only after a successful load. It takes no argument, so a caller's
        // lambda must capture the same `data` object that is passed in here.
        if (data.loadDataSet(6, id / 100 - 1, id) && wish())
            return true;
    }
    return false;
}

} // namespace

TEST(RealWorldScatterPlotDataTest, EveryIdLoadsWithAnswersThatSolveItsModel)
{
    for (int id : kIds) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << " seed " << seed);
            // Reseeding for each set lets a failure be repeated from the id and seed in its trace
            // alone, whatever ran before it.
            threadSrand(seed);
            MRealWorldScatterPlotData data;
            ASSERT_TRUE(data.loadDataSet(6, id / 100 - 1, id));
            EXPECT_EQ(data.dataSetId, id);
            const QList<double>& x = data.xValues;
            ASSERT_EQ(x.size(), 6);
            // The duplicates are removed from a copy, because the x values are needed unchanged
            // below. A result of 0 means that none had to go.
            QList<double> distinct = x;
            EXPECT_EQ(removeDuplicateData(distinct), 0);
            // Zero is a valid prediction; the small margin lets a rounding error just below it
            // pass.
            EXPECT_GT(data.predictionY, -1e-9);

            // Calendar years for the oysters; years since 1900 on the axis.
            const double shift = id == 303 ? 1900 : 0;
            // The model and the x values count from 1900 for id 303 while the stored answers are
            // calendar years, so 1900 comes off before anything is compared or evaluated.
            const double predictionX = data.predictionX - shift;
            const double extrapolationX = data.extrapolationX - shift;
            // The prediction has to lie strictly between the smallest and largest x, whereas the
            // extrapolation is held to its own range and may not be one of the data's x values.
            EXPECT_GT(predictionX, dataMinimum(x));
            EXPECT_LT(predictionX, dataMaximum(x));
            EXPECT_GE(extrapolationX, data.extrapolationRange.low - 1e-9);
            EXPECT_LE(extrapolationX, data.extrapolationRange.high + 1e-9);
            EXPECT_FALSE(dataContains(x, extrapolationX));
            // The stored answer is the model's value rounded to a multiple of answerStep, so the
            // expected value is rounded the same way before comparing.
            EXPECT_NEAR(data.predictionY, roundToMultiple(modelAt(data.model, predictionX), data.answerStep), 1e-6);
            EXPECT_NEAR(data.extrapolationY, roundToMultiple(modelAt(data.model, extrapolationX), data.answerStep),
                        1e-6);

            // Each answer lies within half its step of a root of
            // model = inverseY inside the range, and none is missed.
            const QList<double> roots = rootsOf([&](double t) { return modelAt(data.model, t) - data.inverseY; },
                                                data.inverseRange.low, data.inverseRange.high);
            ASSERT_FALSE(data.inverseAnswers.isEmpty());
            // Two answers are allowed because a curved model can reach the same y on both sides of
            // its turning point.
            ASSERT_LE(data.inverseAnswers.size(), 2);
            EXPECT_EQ(data.inverseAnswers.size(), roots.size());
            for (double answer : data.inverseAnswers) {
                // With a step of 1, a root at 12.4 is stored as 12, which is 0.4 away and within
                // the allowed half step. The shift comes off first because the roots are on the
                // model's axis.
                bool near = false;
                for (double root : roots)
                    near = near || std::fabs(answer - shift - root) <= data.inverseAnswerStep / 2 + 1e-6;
                EXPECT_TRUE(near) << answer;
                // An inverse answer may not repeat an x that the other two questions already give
                // away. All three values carry the same shift, so they are compared as stored.
                EXPECT_FALSE(isApproxEqual(answer, data.predictionX, 4));
                EXPECT_FALSE(isApproxEqual(answer, data.extrapolationX, 4));
            }
            EXPECT_FALSE(data.title.isEmpty());
            EXPECT_FALSE(data.predictionQuestion.isEmpty());
            EXPECT_GE(data.modelStatement.count(), 7);
        }
    }
}

TEST(RealWorldScatterPlotDataTest, IdZeroDrawsOneIdOfTheFitKind)
{
    // One object serves all the loads, so each has to replace what the one before it left.
    MRealWorldScatterPlotData data;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(data.loadDataSet(6, 0, 0));
        EXPECT_TRUE(data.dataSetId >= 101 && data.dataSetId <= 109) << data.dataSetId;
        ASSERT_TRUE(data.loadDataSet(6, 1, 0));
        EXPECT_TRUE(data.dataSetId >= 201 && data.dataSetId <= 207) << data.dataSetId;
        ASSERT_TRUE(data.loadDataSet(6, 2, 0));
        EXPECT_TRUE(data.dataSetId >= 301 && data.dataSetId <= 304) << data.dataSetId;
    }
    // 110 lies just past the last id of its kind, and a negative id is not taken as a request for
    // a random draw.
    EXPECT_FALSE(data.loadDataSet(6, 0, 110));
    EXPECT_FALSE(data.loadDataSet(6, 0, -1));
    // The earlier loads had filled the list, so its being empty shows that a refused load also
    // clears the old data.
    EXPECT_TRUE(data.xValues.isEmpty());
}

TEST(RealWorldScatterPlotDataTest, QuestionsAreWordedWithTheirValues)
{
    MRealWorldScatterPlotData data;
    // The question quotes a value drawn at random, so seeds are tried until it is 75 and the whole
    // sentence can be compared.
    ASSERT_TRUE(loadUntil(data, 109, [&] { return isApproxEqual(data.inverseY, 75, 4); }));
    EXPECT_EQ(data.inverseQuestion, CString("Based on this model, a school with a 75% chance of winning their first "
                                            "game would have what rank?  Round your answer to the nearest whole "
                                            "number."));
    ASSERT_TRUE(loadUntil(data, 301, [&] { return data.inverseY >= 10000; }));
    // Plain %g keeps six digits and would write 1234567 as 1.23457e+06; twelve digits keep large
    // amounts in ordinary notation.
    const CString worth = formatCString("to be worth $%.12g?", data.inverseY);
    EXPECT_TRUE(QString(data.inverseQuestion.toQString()).contains(worth.toQString()))
        << data.inverseQuestion.toQString().toStdString();

    // The same scenario is loaded with 1 and then with 2, since the noun has to follow the number.
    ASSERT_TRUE(loadUntil(data, 207, [&] { return isApproxEqual(data.inverseY, 1, 4); }));
    EXPECT_TRUE(data.inverseQuestion.toQString().contains(QStringLiteral("won 1 championship?")));
    ASSERT_TRUE(loadUntil(data, 207, [&] { return isApproxEqual(data.inverseY, 2, 4); }));
    EXPECT_TRUE(data.inverseQuestion.toQString().contains(QStringLiteral("won 2 championships?")));

    // The scenarios without a slope meaning leave it empty.
    for (int id : { 202, 203, 206, 207, 301, 303, 304 }) {
        ASSERT_TRUE(loadUntil(data, id, [] { return true; })) << id;
        EXPECT_TRUE(data.slopeMeaning.isEmpty()) << id;
    }
    // A scenario that does have a slope meaning is loaded as well, or a field that is always empty
    // would pass the loop above.
    ASSERT_TRUE(loadUntil(data, 102, [] { return true; }));
    EXPECT_EQ(data.slopeMeaning, CString("The additional cost for each additional mile"));
    // Hurricane pressures are millibars.
    ASSERT_TRUE(loadUntil(data, 106, [] { return true; }));
    EXPECT_EQ(data.xLabel, CString("Air Pressure (mb)"));
    EXPECT_TRUE(runsText(data.modelStatement).contains(QStringLiteral("in millibars (mb)")));
    // The oysters are dated in calendar years.
    ASSERT_TRUE(loadUntil(data, 303, [] { return true; }));
    EXPECT_GT(data.predictionX, 1900);
    EXPECT_LT(data.predictionX, 2000);
    EXPECT_GE(data.extrapolationX, 1860);
    EXPECT_LE(data.extrapolationX, 1890);
}

TEST(RealWorldScatterPlotDataTest, StatementsHaveEveryBlankFilled)
{
    // A filler left empty shows as a statement that starts with a blank or
    // as two blanks between words ("in  sample").
    const QRegularExpression gap(QStringLiteral("[a-z,]  [a-z]"));
    MRealWorldScatterPlotData data;
    for (int id : kIds) {
        ASSERT_TRUE(loadUntil(data, id, [] { return true; })) << id;
        for (const MMathList* list : { &data.modelStatement, &data.dataIntroduction, &data.discoveryStatement }) {
            const QString text = runsText(*list);
            EXPECT_FALSE(text.isEmpty()) << id;
            EXPECT_FALSE(text.startsWith(QLatin1Char(' '))) << id << ": " << text.toStdString();
            // A percent sign left in the text would be a placeholder that was never replaced, so
            // these statements may not contain one at all.
            EXPECT_FALSE(text.contains(QLatin1Char('%'))) << id << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(gap)) << id << ": " << text.toStdString();
        }
    }
}

TEST(RealWorldScatterPlotDataTest, ValuesShowTheirUnits)
{
    MRealWorldScatterPlotData data;
    const auto shown = [&](int id, bool x, double value) {
        // No data set is loaded here: setting the id alone is enough to choose how a value is
        // written.
        data.dataSetId = id;
        return runsText(x ? data.formatXValue(value) : data.formatYValue(value));
    };
    EXPECT_EQ(shown(301, false, 1234.5), QStringLiteral("$1235"));
    EXPECT_EQ(shown(109, true, 3), QStringLiteral("3rd"));
    // 12 and 22 both end in 2 but take different endings, so the last digit alone cannot decide
    // the suffix.
    EXPECT_EQ(shown(109, true, 12), QStringLiteral("12th"));
    EXPECT_EQ(shown(109, true, 22), QStringLiteral("22nd"));
    EXPECT_EQ(shown(207, true, 1), QStringLiteral("1 appearance"));
    EXPECT_EQ(shown(207, false, 2), QStringLiteral("2 championships"));
    EXPECT_EQ(shown(106, true, 950), QStringLiteral("950 mb"));
    // This scenario's y values are shown as a bare whole number, here rounded down from 76543.4.
    EXPECT_EQ(shown(104, false, 76543.4), QStringLiteral("76543"));
}

TEST(RealWorldScatterPlotDataTest, ChartsCarryTheSetsSettings)
{
    MRealWorldScatterPlotData data;
    threadSrand(5);
    ASSERT_TRUE(data.loadDataSet(6, 0, 105));
    std::unique_ptr<MScatterPlot> plot;
    MScatterPlot* built = data.makeScatterPlot(plot, true);
    // The maker stores the chart in the caller's unique_ptr and returns a plain pointer to the
    // same object. The test therefore owns the chart and must not delete `built`.
    ASSERT_EQ(built, plot.get());
    EXPECT_DOUBLE_EQ(built->widthInches, 1.3);
    EXPECT_DOUBLE_EQ(built->heightInches, 1.3);
    EXPECT_EQ(built->title, data.title);
    EXPECT_GT(built->elementCount(), 0);

    std::unique_ptr<MDataList> list;
    MDataList* table = data.makeDataList(list, false, 5.0);
    ASSERT_EQ(table, list.get());
    EXPECT_EQ(table->pairsInColumns, 0);
    EXPECT_EQ(table->valueAlignment, 3);
    EXPECT_EQ(table->nameAlignment, 3);
    EXPECT_EQ(table->padding.left, 72);
    EXPECT_EQ(table->padding.top, 36);
    EXPECT_EQ(table->padding.right, 72);
    EXPECT_EQ(table->padding.bottom, 36);
    // One category name for each of the six points asked for in loadDataSet().
    EXPECT_EQ(table->categoryNames.size(), 6);
    EXPECT_GT(table->elementCount(), 0);
}
