/*
 * Makes random but plausible data for a real-world scatter plot, with a fitted model, three
 * questions and their answers and texts. loadDataSet picks a data set and repeats the whole draw
 * until isAcceptable passes or the attempts run out. In each attempt fillScenario chooses a
 * generating function and the set's ranges, generateData draws noisy points and fits the printed
 * model to them, and fillTexts words the result. The answers come from the rounded model, not from
 * the generating function. Steps report failure through the shared dataFailed flag, and the
 * formatting, table and plot methods read the finished members.
 */
#include "mrealworldscatterplotdata.h"

#include "mrealworldscatterplotdata_texts.h"

#include "math/expressionvalues.h"
#include "stats/datameasures.h"
#include "stats/datasamples.h"
#include "stats/mregression.h"

#include "geometry/mcharttables.h"
#include "geometry/mscatterplot.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The model of the fit kind over the lists; they must outlive it.
std::unique_ptr<MRegression> fitModel(int fitKind, const QList<double>& y, const QList<double>& x)
{
    // Kind 0 is a line, 1 a parabola and anything else an exponential; the y list is passed before
    // the x list.
    if (fitKind == 0)
        return std::unique_ptr<MRegression>(new MLinearRegression(&y, &x));
    if (fitKind == 1)
        return std::unique_ptr<MRegression>(new MQuadraticRegression(&y, &x));
    return std::unique_ptr<MRegression>(new MExponentialRegression(&y, &x));
}

// c0 x^n + c1 x^(n-1) + ... + cn, from the highest power down.
MExpression polynomial(std::initializer_list<double> coefficients)
{
    MExpression sum(0);
    // The first coefficient's power follows from their number: { 2, 3, 5 } starts at power 2 and
    // gives 2x^2 + 3x + 5. Inner zeros must be listed to keep the powers right.
    int power = int(coefficients.size()) - 1;
    for (double c : coefficients) {
        MExpression term(c);
        if (power > 0) {
            MExpression x("x");
            if (power > 1)
                x = MExpression(kExpressionPower, MExpression("x"), MExpression(power));
            term.multiplyInPlace(x);
        }
        sum.addInPlace(term);
        --power;
    }
    return sum;
}

// a b^x.
MExpression exponential(double a, double b)
{
    MExpression f(a);
    f.multiplyInPlace(MExpression(kExpressionPower, MExpression(b), MExpression("x")));
    return f;
}

// The fit's value at x with its coefficients rounded to that many
// significant digits, as the printed model has them.
double roundedFitValue(const MRegression& fit, int fitKind, int digits, double x)
{
    if (fitKind == 0 || fitKind == 1) {
        // Coefficients are ordered from the constant up, so Horner's scheme starts at the last.
        // With { 5, 3, 2 } and x = 10 it runs 2, then 23, then 235.
        const QVector<double> c = static_cast<const MPolynomialRegression&>(fit).getCoefficients();
        double r = roundToSignificantDigits(c.last(), digits);
        for (int i = c.size() - 2; i >= 0; --i)
            r = r * x + roundToSignificantDigits(c.at(i), digits);
        return r;
    }
    const auto& e = static_cast<const MExponentialRegression&>(fit);
    return roundToSignificantDigits(e.a(), digits) * std::pow(roundToSignificantDigits(e.b(), digits), x);
}

// A decimal prints twelve significant digits ("%.12g"); more would not show.
constexpr int kMostModelDigits = 12;

// The significant digits the model's coefficients need, at least the
// scenario's: rounding them may move the model, at every data point, by no
// more than the larger of half the y values' last shown digit and half the
// data's root-mean-square scatter about the fit, so that the printed model
// fits the data printed beside it as the fit does. Three or five digits
// suffice where x is small; on calendar years the terms of a polynomial are
// each many times the value they sum to, and a growth factor is raised to
// powers up to 100, so those few digits would miss the data by far more
// than its scatter (a parabola on years by thousands).
int coefficientDigits(const MRegression& fit, int fitKind, int leastDigits, const QList<double>& x,
                      const QList<double>& y, double yStep, int yDigits)
{
    double squares = 0;
    double largest = 0;
    for (int i = 0; i < x.size(); ++i) {
        const double miss = y.at(i) - fit.evaluate(x.at(i));
        squares += miss * miss;
        largest = std::max(largest, std::fabs(y.at(i)));
    }
    const double scatter = x.isEmpty() ? 0 : std::sqrt(squares / x.size());
    double shownDigit = yStep;
    // Without a fixed step the last shown digit follows from the largest y: for 250 and three
    // digits it is 10^(2 - 3 + 1) = 1. The test is also false for a zero largest value, whose
    // logarithm does not exist.
    if (!(yStep > 0))
        shownDigit = largest > 0 ? powInt(10.0, int(std::floor(std::log10(largest))) - yDigits + 1) : 0;
    // With a last digit worth 1 and a scatter of 6, the rounded model may miss the fit by 3 at any
    // data point.
    const double tolerance = std::max(shownDigit, scatter) / 2;
    int digits = leastDigits;
    // Takes the first digit count that is close at all points. If none below the cap is, the loop
    // ends at the cap and that count is returned untested.
    for (; digits < kMostModelDigits; ++digits) {
        bool close = true;
        for (int i = 0; close && i < x.size(); ++i)
            close = std::fabs(roundedFitValue(fit, fitKind, digits, x.at(i)) - fit.evaluate(x.at(i))) <= tolerance;
        if (close)
            break;
    }
    return digits;
}

// The plain form of a number in a text: "%.12g", never grouped.
CString plainNumber(double value)
{
    return formatCString("%.12g", value);
}

// Replaces each "%s" of the text, in order, by the next of the fillers.
CString filled(const char* text, std::initializer_list<CString> fillers)
{
    QString result = QString::fromUtf8(text);
    for (const CString& filler : fillers) {
        // Fillers beyond the last marker are ignored, and an empty filler simply removes its
        // marker. The search starts at the beginning each time, so a filler must not contain "%s"
        // itself.
        const int at = result.indexOf(QLatin1String("%s"));
        if (at < 0)
            break;
        result.replace(at, 2, filler.toQString("UTF-8"));
    }
    return CString(result.toUtf8());
}

MMathObject textRun(const CString& text)
{
    return MMathObject(text);
}

MMathObject variableRun(const char* letter)
{
    return MMathObject(MExpression(letter));
}

// A question with its one number: "%g" of the value, or "%s" of its plain text.
CString question(const char* format, double value)
{
    // "%g" keeps six significant digits and would print 1234567 as 1.23457e+06; the "%s" route
    // prints 1234567.
    if (QByteArray(format).contains("%s"))
        return formatCString(format, plainNumber(value).constData());
    return formatCString(format, value);
}

// Set 303 counts its years from 1900 and shows calendar years.
constexpr double kCalendarYearOffset = 1900;

// The fixed numbers of one data set. What varies from draw to draw, and the rounding of y, is set
// in fillScenario instead.
struct Scenario
{
    int id;
    // Data points and the two held-back x values are drawn from this range.
    double xLow, xHigh;
    // Lies outside the data range, below it for sets 106 and 303 and above it for the others.
    double extrapolationLow, extrapolationHigh;
    // Solutions of the inverse question outside this range are not taken as answers.
    double inverseLow, inverseHigh;
    // All x values, drawn or asked about, are rounded to multiples of this.
    double xStep;
    // Rounds the two y answers; the inverse step below rounds the x answers.
    double answerStep;
    double inverseAnswerStep;
    double noisePercent;
    // True lets the plot take that axis's range from the data, through xFromData or yFromData.
    bool xWithoutZero;
    bool yWithoutZero;
};

// The ids 101 to 109, 201 to 207 and 301 to 304 each need a row, because loadDataSet draws from
// these ranges without looking here. Rows with different ids may be equal: 101 and 201 offer the
// same data for a linear and a quadratic fit.
const Scenario kScenarios[] = {
    { 101, 4.5, 6.5, 6.5, 7.5, 1.75, 9, 0.05, 0.1, 0.01, 2, true, true },
    { 201, 4.5, 6.5, 6.5, 7.5, 1.75, 9, 0.05, 0.1, 0.01, 2, true, true },
    { 202, 16, 60, 70, 95, 0, 120, 1, 0.01, 0.1, 2, false, true },
    { 203, 16, 60, 70, 95, 0, 120, 1, 0.01, 0.1, 2, false, true },
    { 206, 10, 70, 75, 80, 0, 120, 1, 0.01, 0.1, 2, false, true },
    { 301, 1, 20, 25, 30, 0, 60, 1, 1, 0.1, 6, false, true },
    { 102, 200, 2500, 3000, 5000, 0, 6000, 25, 1, 1, 10, false, false },
    { 103, 15, 70, 75, 100, 0, 100, 1, 1, 1, 15, false, false },
    { 302, 15, 70, 75, 100, 0, 100, 1, 1, 1, 15, false, false },
    { 104, 2000, 2014, 2016, 2024, 1990, 2040, 1, 100, 1, 2, true, true },
    { 204, 2000, 2014, 2016, 2024, 1990, 2040, 1, 100, 1, 2, true, true },
    { 105, 55, 85, 90, 105, 45, 120, 1, 1, 1, 2, true, true },
    { 106, 920, 1010, 860, 900, 850, 1020, 1, 1, 1, 8, true, true },
    { 107, 1960, 2010, 2020, 2040, 1950, 2050, 1, 1, 1, 10, true, true },
    { 205, 1960, 2010, 2020, 2040, 1950, 2050, 1, 1, 1, 10, true, true },
    { 304, 0, 20, 25, 40, 0, 50, 1, 100, 1, 2, false, true },
    { 108, 3, 18, 20, 30, 1, 100, 0.1, 1, 0.1, 30, false, true },
    { 207, 0, 50, 55, 65, 0, 90, 1, 1, 1, 70, true, false },
    { 109, 1, 11, 12, 16, 1, 16, 1, 1, 1, 3, false, false },
    { 303, 0, 100, -40, -10, -100, 125, 1, 0.1, 1, 10, false, false },
};

const Scenario* scenarioOf(int id)
{
    for (const Scenario& s : kScenarios) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

struct Country
{
    const char* name;
    double a, b, c;
};

// Grain yields by year: linear (a x + b) and curved (a x^2 + b x + c).
const Country kLinearYields[] = {
    { "China", 90.38, -175871, 0 },         { "the United Kingdom", 84.161, -161710, 0 },
    { "Colombia", 43.691, -84269, 0 },      { "Cameroon", 22.084, -42701, 0 },
    { "the Philippines", 49.665, -96668, 0 }, { "the United States", 84.46, -163160, 0 },
};
// The size of this table, like that of the linear one, is repeated as the upper bound of the
// random pick in fillScenario, so both must change together.
const Country kCurvedYields[] = {
    { "Canada", 0.3733, -1447, 1403680 },
    { "France", -1.5579, 6290, -6340734 },
    { "Brazil", 1.6794, -6616.8, 6518979 },
};

} // namespace

MRealWorldScatterPlotData::MRealWorldScatterPlotData()
{
    clear();
}

MRealWorldScatterPlotData::~MRealWorldScatterPlotData() = default;

bool MRealWorldScatterPlotData::isDataSetId(int id)
{
    return scenarioOf(id) != nullptr;
}

void MRealWorldScatterPlotData::clear()
{
    randomizeSettings();
    title = xLabel = yLabel = xShortLabel = yShortLabel = CString();
    dataSetId = 0;
    fitKind = 0;
    predictionQuestion = extrapolationQuestion = inverseQuestion = CString();
    slopeMeaning = interceptMeaning = CString();
    for (CString& meaning : wrongMeanings)
        meaning = CString();
    predictionX = extrapolationX = predictionY = extrapolationY = 0;
    modelStatement = MMathList();
    dataIntroduction = MMathList();
    discoveryStatement = MMathList();
    inverseY = 0;
    inverseAnswers.clear();
    generatingFunction = MExpression(0);
    model = MExpression(0);
    xRange = MSimpleInterval(0, 1, 0, 1);
    extrapolationRange = MSimpleInterval(0, 1, 0, 1);
    // Wide enough to act as no limit until a scenario sets its own range.
    inverseRange = MSimpleInterval(-999999999, 1, 999999999, 1);
    noisePercent = 2;
    xAxisWithoutZero = yAxisWithoutZero = false;
    dataFailed = false;
    // Resetting this matters between attempts: generateData raises it for one fit, and the next
    // would otherwise start from that count.
    modelDigits = 3;
    xStep = 0.1;
    yDigits = 3;
    yStep = 0;
    inverseAnswerStep = 0.1;
    answerStep = 0.1;
    inverseYDigits = 2;
    inverseYStep = 0;
}

// Draws n + 2 x values, keeps n as data and holds two back, one for the prediction and one to
// derive the inverse question. Ranges, steps and the generating function must be set beforehand.
void MRealWorldScatterPlotData::generateData()
{
    const int n = dataPointCount;
    // Below two points the range 1 to n - 1 is empty. For n = 2 it holds a single value, so the
    // two held cells cannot differ and the check after the redraws fails.
    if (n < 2) {
        dataFailed = true;
        return;
    }
    // Cells 0, n and n + 1 are never held back, so there are data cells on either side of the held
    // ones and the prediction interpolates.
    const int held1 = randomInt(1, n - 1);
    int held2 = held1;
    for (int attempt = 0; attempt < kRandomRedrawCap && held2 == held1; ++attempt)
        held2 = randomInt(1, n - 1);
    if (held2 == held1) {
        dataFailed = true;
        return;
    }
    // n + 2 cells, each point at least a tenth of a cell from its edges.
    const double lo = xRange.low;
    const double w = (xRange.high - lo) / (n + 2);
    double inverseX = 0;
    xValues.clear();
    for (int j = 0; j <= n + 1; ++j) {
        // For 2000 to 2014 and n = 8, w is 1.4 and m is 0.14: cell 0 draws from 2000.14 to
        // 2001.26, cell 1 from 2001.54 to 2002.66. Rounding to xStep comes afterwards and can
        // still make neighbours equal, which isAcceptable refuses.
        const double c = lo + j * w;
        const double m = w / 10;
        // randomInt yields whole numbers, so the limits are scaled to ten-thousandths and the
        // result scaled back.
        const double v = randomInt(int(std::trunc((c + m) * 10000)), int(std::trunc((c + w - m) * 10000))) / 10000.0;
        const double x = roundToMultiple(v, xStep);
        if (j == held1)
            predictionX = x;
        else if (j == held2)
            inverseX = x;
        else
            xValues << x;
    }
    yValues = mapDataThroughExpression(xValues, generatingFunction);
    // Noise goes on before rounding, so that the values keep the digits meant to be shown.
    scaleByNormalNoise(yValues, noisePercent);
    if (yStep > 0)
        roundDataToMultiple(yValues, yStep);
    else
        roundDataToSignificant(yValues, yDigits);

    // The fit uses the rounded, noisy values, the same ones the table and the plot show.
    std::unique_ptr<MRegression> fit = fitModel(fitKind, yValues, xValues);
    if (!fit->isFitted()) {
        dataFailed = true;
        return;
    }
    // The scenario's digit count goes in as the minimum and the count actually used comes out.
    modelDigits = coefficientDigits(*fit, fitKind, modelDigits, xValues, yValues, yStep, yDigits);
    if (fitKind == 0 || fitKind == 1)
        model = static_cast<MPolynomialRegression*>(fit.get())->getSignificantModel(modelDigits);
    else
        model = static_cast<MExponentialRegression*>(fit.get())->getRoundedModel(modelDigits);
    if (!model.isComplete()) {
        dataFailed = true;
        return;
    }

    const int r = randomInt(int(std::trunc(extrapolationRange.low * 1000)),
                            int(std::trunc(extrapolationRange.high * 1000)));
    extrapolationX = roundToMultiple(r / 1000.0, xStep);

    // All answers are computed from the model with its printed coefficients, so that a reader who
    // works with the printed equation arrives at them.
    double value = 0;
    if (!finiteValueAtOnlyVariable(model, predictionX, value)) {
        dataFailed = true;
        return;
    }
    predictionY = roundToMultiple(value, answerStep);
    if (!finiteValueAtOnlyVariable(model, extrapolationX, value)) {
        dataFailed = true;
        return;
    }
    extrapolationY = roundToMultiple(value, answerStep);
    if (!finiteValueAtOnlyVariable(model, inverseX, value)) {
        dataFailed = true;
        return;
    }
    // Rounded before the equation is solved, because the question states this rounded number: 4873
    // at two digits is asked as 4900, and the answers belong to 4900.
    inverseY = inverseYStep > 0 ? roundToMultiple(value, inverseYStep) : roundToSignificantDigits(value, inverseYDigits);

    MSolutionSet solutions;
    const MEquation equation(MExpression(inverseY), model);
    if (!equation.solve(solutions, nullptr, 1)) {
        dataFailed = true;
        return;
    }
    inverseAnswers.clear();
    for (int i = 0; i < solutions.count(); ++i) {
        MExpression solution;
        double x = 0;
        if (!solutions.solutionAt(i, solution) || !finiteValueAtOnlyVariable(solution, 0, x)) {
            dataFailed = true;
            return;
        }
        // The unrounded solution is tested. For set 101 the parabola also has a negative solution,
        // which falls outside 1.75 to 9 and is dropped. If no solution is left, isAcceptable
        // refuses the draw.
        if (inverseRange.contains(x))
            inverseAnswers << roundToMultiple(x, inverseAnswerStep);
    }
}

// The order matters: function and special roundings, then the table row, the data, the set's own
// checks and finally the texts, which quote the computed numbers. A failure before the data is
// complete returns without texts, and loadDataSet tries again.
void MRealWorldScatterPlotData::fillScenario()
{
    const Scenario* s = scenarioOf(dataSetId);
    if (!s) {
        dataFailed = true;
        return;
    }
    const char* country = nullptr;
    CString person, subject, possessive;
    switch (dataSetId) {
    case 101:
    case 201:
        generatingFunction = polynomial({ 4.50594951, 0, 0 });
        break;
    case 202:
        generatingFunction = polynomial({ 0.00012843, -0.02274469, 1.5014013, -42.39116564, 580.45339272 });
        inverseYDigits = 3;
        break;
    case 203:
        generatingFunction = polynomial({ 3.34e-06, -0.00059363, 0.03876657, -1.0243453, 16.3888453 });
        break;
    case 206:
        generatingFunction = polynomial({ 1.3464e-05, -0.002283185, 0.14474112, -3.781077653, 60.196627152 });
        inverseYDigits = 3;
        break;
    case 301: {
        // The starting amount is 1000 to 10000 in hundreds, and a rate of 5 gives the growth
        // factor 1.05.
        const int principal = 100 * randomInt(10, 100);
        const int rate = randomInt(2, 15);
        generatingFunction = exponential(principal, 1 + rate / 100.0);
        randomPerson(person, subject, possessive);
        break;
    }
    case 102:
        generatingFunction = polynomial({ 0.087231, 31.154354 });
        break;
    case 103:
    case 302:
        generatingFunction = exponential(1515.35, 1.0442525);
        break;
    case 104:
    case 204:
        generatingFunction = polynomial({ -88.17, 350279.37, -347735677.48 });
        // This is a minimum. Rounding a coefficient such as 350279.37 to 350280 moves the value at
        // x = 2000 by 0.63 * 2000 = 1260, so coefficientDigits may ask for more.
        modelDigits = 5;
        break;
    case 105:
        generatingFunction = polynomial({ 0.47727, 4.9545 });
        break;
    case 106:
        generatingFunction = polynomial({ -1.0851, 1122.2647 });
        break;
    case 107: {
        // The pick counts from 1 and the table from 0. China's line gives 90.38 * 2000 - 175871 =
        // 4889 for the year 2000.
        const Country& c = kLinearYields[randomInt(1, 6) - 1];
        generatingFunction = polynomial({ c.a, c.b });
        country = c.name;
        break;
    }
    case 205: {
        const Country& c = kCurvedYields[randomInt(1, 3) - 1];
        generatingFunction = polynomial({ c.a, c.b, c.c });
        country = c.name;
        break;
    }
    case 304: {
        const int k = randomInt(2, 4);
        const int m = randomInt(11, 99);
        const int rate = randomInt(1, 10);
        // With m = 45, k = 3 and a rate of 2, this is 45000 * 1.02^x.
        generatingFunction = exponential(m * std::pow(10.0, k), 1 + rate / 100.0);
        break;
    }
    case 108:
        generatingFunction = polynomial({ 2.4855, -4.2442 });
        // Whole y values; a positive step takes precedence over yDigits.
        yStep = 1;
        inverseYDigits = 1;
        randomPerson(person, subject, possessive);
        break;
    case 207:
        generatingFunction = polynomial({ 9.52975e-05, -0.0021762262, 0.0187546963, -0.020436434 });
        yStep = 1;
        inverseYStep = 1;
        break;
    case 109: {
        // 100 - 100 (x - 1) / 15.
        generatingFunction = polynomial({ -100.0 / 15, 100 + 100.0 / 15 });
        yStep = 1;
        inverseYStep = 1;
        break;
    }
    case 303:
        // x counts years from 1900, where the curve starts at 47.6; at x = 100 it is down to about
        // 1.6.
        generatingFunction = exponential(47.6, 0.96676704);
        break;
    default:
        break;
    }
    xRange = MSimpleInterval(s->xLow, 1, s->xHigh, 1);
    extrapolationRange = MSimpleInterval(s->extrapolationLow, 1, s->extrapolationHigh, 1);
    inverseRange = MSimpleInterval(s->inverseLow, 1, s->inverseHigh, 1);
    xStep = s->xStep;
    answerStep = s->answerStep;
    inverseAnswerStep = s->inverseAnswerStep;
    noisePercent = s->noisePercent;
    xAxisWithoutZero = s->xWithoutZero;
    yAxisWithoutZero = s->yWithoutZero;

    // Reads the ranges, steps and noise set just above, so it cannot run earlier.
    generateData();
    if (dataFailed)
        return;

    // The scenario's own checks and adjustments.
    switch (dataSetId) {
    case 103:
    case 302:
    case 108:
    case 303:
        // Also covers an empty list, which has no minimum to take.
        dataFailed = yValues.isEmpty() || dataMinimum(yValues) < 1;
        break;
    case 205:
        dataFailed = predictionY < 1000 || extrapolationY < 1000;
        break;
    case 207: {
        MExpression coefficient;
        model.getCoefficientOfDegree(coefficient, 2, true, true);
        double value = 0;
        // Refuses a model whose x^2 coefficient is below 0.001, negative y values, an inverse
        // question about 0, and data with zeros at more than half of the points.
        dataFailed = !finiteValueAtOnlyVariable(coefficient, 0, value) || value < 0.001 || yValues.isEmpty()
                  || dataMinimum(yValues) < 0 || inverseY < 0.5 || dataCountOf(yValues, 0) > dataPointCount / 2;
        break;
    }
    case 109:
        // The y values of this set are percentages, and noise can push them past either end.
        dataFailed = yValues.isEmpty() || dataMinimum(yValues) < 0 || dataMaximum(yValues) > 100;
        break;
    default:
        break;
    }
    if (dataSetId == 303) {
        // Calendar years in the questions and answers.
        predictionX += kCalendarYearOffset;
        extrapolationX += kCalendarYearOffset;
        for (double& answer : inverseAnswers)
            answer += kCalendarYearOffset;
    }
    fillTexts(country, person, subject, possessive);
}

void MRealWorldScatterPlotData::fillTexts(const char* country, const CString& person, const CString& subject,
                                          const CString& possessive)
{
    const MScatterScenarioText* text = scatterScenarioText(dataSetId);
    // Leaves the texts as clear() set them, that is, empty.
    if (!text)
        return;
    const CString place = country ? CString(country) : CString();
    title = CString(text->title);
    xLabel = CString(text->xLabel);
    yLabel = CString(text->yLabel);
    xShortLabel = CString(text->xShortLabel);
    yShortLabel = CString(text->yShortLabel);
    predictionQuestion = question(text->predictionQuestion, predictionX);
    extrapolationQuestion = question(text->extrapolationQuestion, extrapolationX);
    // The singular wording applies only where the scenario has one and the asked value is 1.
    const bool singular = text->inverseQuestionSingular && isApproxEqual(inverseY, 1, 4);
    inverseQuestion = question(singular ? text->inverseQuestionSingular : text->inverseQuestion, inverseY);
    slopeMeaning = text->slopeMeaning ? CString(text->slopeMeaning) : CString();
    interceptMeaning = CString(text->interceptMeaning);
    for (int i = 0; i < 4; ++i)
        wrongMeanings[i] = CString(text->wrongMeanings[i]);

    // The person's name, or the country, fills the first "%s"; the pronouns
    // the later ones.
    const CString first = country ? place : person;
    // Assembles lead, equation, " where ", x, middle, y and tail as separate runs, so that the
    // variables are set as mathematics and the words as text.
    const auto statement = [&](const MScatterStatementText& parts, std::initializer_list<CString> leadFillers,
                               std::initializer_list<CString> tailFillers) {
        MMathList list;
        list.append(textRun(filled(parts.lead, leadFillers)));
        list.append(MMathObject(MEquation(MExpression("y"), model)));
        list.append(textRun(CString(" where ")));
        list.append(variableRun("x"));
        list.append(textRun(CString(parts.middle)));
        list.append(variableRun("y"));
        list.append(textRun(filled(parts.tail, tailFillers)));
        return list;
    };
    modelStatement = statement(text->modelStatement, { first }, {});
    dataIntroduction = MMathList();
    // The three fillers are used in order; a text with fewer markers ignores the rest.
    dataIntroduction.append(textRun(filled(text->dataIntroduction, { first, subject, subject })));
    discoveryStatement = statement(text->discoveryStatement, { first }, { possessive });
}

bool MRealWorldScatterPlotData::isAcceptable() const
{
    // Tested first, so the comparisons below run only on a complete draw.
    if (dataFailed || inverseAnswers.isEmpty() || predictionY < 0 || extrapolationY < 0)
        return false;
    // Duplicates are removed from a copy, because xValues must keep its length and order to stay
    // paired with yValues.
    QList<double> distinct = xValues;
    if (removeDuplicateData(distinct) > 0)
        return false;
    if (dataContains(yValues, inverseY) || dataContains(xValues, extrapolationX) || dataContains(xValues, predictionX))
        return false;
    // The inverse question must not ask about a y that is already the answer to one of the other
    // two questions.
    if (isApproxEqual(inverseY, predictionY, 4) || isApproxEqual(inverseY, extrapolationY, 4))
        return false;
    for (double answer : inverseAnswers) {
        // Likewise, its answer must not be an x that another question states.
        if (isApproxEqual(answer, predictionX, 4) || isApproxEqual(answer, extrapolationX, 4))
            return false;
    }
    // Two solutions either side of a parabola's vertex that round to one x
    // would print that x twice ("1976 and 1976").
    if (inverseAnswers.size() == 2 && isApproxEqual(inverseAnswers.at(0), inverseAnswers.at(1), 4))
        return false;
    return true;
}

bool MRealWorldScatterPlotData::loadDataSet(int points, int kind, int id)
{
    dataPointCount = points;
    if (id != 0 && !isDataSetId(id)) {
        clear();
        return false;
    }
    // Chosen once, before the loop: a refused draw is repeated for the same data set, with new
    // random numbers. An id of 0 means any set of the kind, and a kind other than 0 or 1 picks
    // from 301 to 304.
    if (id == 0)
        id = kind == 0 ? randomInt(101, 109) : kind == 1 ? randomInt(201, 207) : randomInt(301, 304);
    for (int attempt = 0; attempt < kMaxLoadAttempts; ++attempt) {
        dataFailed = false;
        // Wipes what a refused attempt left behind, including its digit counts, steps and texts.
        // It also resets the id and the kind, which is why they are assigned after it.
        clear();
        dataSetId = id;
        fitKind = kind;
        fillScenario();
        if (isAcceptable())
            return true;
    }
    // When all attempts fail, the caller finds the id 0 and empty texts rather than the last
    // refused draw.
    clear();
    return false;
}

MSimpleInterval MRealWorldScatterPlotData::inverseAnswerRange() const
{
    // Works on a copy, as inverseRange itself stays in the model's units. For set 303 the range
    // -100 to 125 becomes 1800 to 2025, matching the shifted answers.
    MSimpleInterval range = inverseRange;
    if (dataSetId == 303) {
        range.low += kCalendarYearOffset;
        range.high += kCalendarYearOffset;
    }
    return range;
}

bool MRealWorldScatterPlotData::admitsInverseAnswer(double x) const
{
    return inverseAnswerRange().contains(x);
}

// The values stand in the answers' sentences beside texts and amounts
// ("$1235"), so every number is written in the text font, in its plain form.
MMathList MRealWorldScatterPlotData::formatXValue(double value) const
{
    MMathList list;
    const auto number = [&]() { list.append(textRun(plainNumber(value))); };
    const auto text = [&](const char* words) { list.append(textRun(CString(words))); };
    switch (dataSetId) {
    case 101:
    case 201:
        number();
        text(" ft");
        break;
    case 102:
        number();
        text(" miles");
        break;
    case 105:
        number();
        text("\u00b0F");
        break;
    case 106:
        number();
        text(" mb");
        break;
    case 108:
        number();
        text(" hundred million nickels");
        break;
    case 109:
        number();
        // The suffix is chosen from the rounded value, so 3 reads "3rd".
        list.append(textRun(ordinalSuffix(roundToInt(value))));
        break;
    case 202:
    case 203:
    case 206:
        number();
        text(" years old");
        break;
    case 207:
        number();
        text(isApproxEqual(value, 1, 4) ? " appearance" : " appearances");
        break;
    case 301:
        number();
        text(" years");
        break;
    default:
        // Sets without a case above, calendar years among them, show the bare number.
        number();
        break;
    }
    return list;
}

MMathList MRealWorldScatterPlotData::formatYValue(double value) const
{
    MMathList list;
    const auto number = [&]() { list.append(textRun(plainNumber(value))); };
    const auto text = [&](const char* words) { list.append(textRun(CString(words))); };
    // Rounds to a whole number first, so an amount of 1234.6 appears as "$1235".
    const auto wholeText = [&]() { list.append(textRun(plainNumber(roundToInt(value)))); };
    switch (dataSetId) {
    case 101:
    case 201:
        number();
        text(" lbs");
        break;
    case 102:
    case 103:
    case 302:
    case 301:
        text("$");
        wholeText();
        break;
    case 104:
    case 204:
        wholeText();
        break;
    case 105:
        number();
        text(" kWh");
        break;
    case 106:
        number();
        text(" knots");
        break;
    case 107:
    case 205:
        number();
        text(" kg/ha");
        break;
    case 108:
        number();
        text(" nickels");
        break;
    case 109:
        number();
        text("%");
        break;
    case 202:
    case 206:
        number();
        text(" minutes");
        break;
    case 203:
        number();
        text(" minutes/mile");
        break;
    case 207:
        number();
        text(isApproxEqual(value, 1, 4) ? " championship" : " championships");
        break;
    case 303:
        number();
        text(" metric tons");
        break;
    case 304:
        number();
        break;
    default:
        number();
        break;
    }
    return list;
}

MDataList* MRealWorldScatterPlotData::makeDataList(std::unique_ptr<MDataList>& storage, bool compact,
                                                   double widthInches) const
{
    // The storage owns the list and the returned pointer only refers to it, so it is valid until
    // the caller resets or destroys the storage. A list held there before is deleted.
    storage.reset(new MDataList(yValues));
    MDataList& list = *storage;
    const bool yearLike = dataSetId == 104 || dataSetId == 107 || dataSetId == 204 || dataSetId == 205
                       || dataSetId == 303 || dataSetId == 304;
    // Years in six significant digits; other values in their plain
    // "%.12g" text, never grouped.
    list.setValues(xValues, !yearLike);
    list.horizontalAxisText = xShortLabel;
    list.verticalAxisText = yShortLabel;
    if (!compact) {
        list.pairsInColumns = 0;
        list.valueAlignment = 3;
        list.nameAlignment = 3;
        list.padding = MIntRect(72, 36, 72, 36);
    }
    // Comes last, after the values, axis texts and layout settings it is to use.
    list.build(widthInches);
    return storage.get();
}

MScatterPlot* MRealWorldScatterPlotData::makeScatterPlot(std::unique_ptr<MScatterPlot>& storage, bool withTitle) const
{
    storage.reset(new MScatterPlot(xValues, yValues, QColor(Qt::black)));
    MScatterPlot& plot = *storage;
    // Set 207 counts things on both axes, so it asks for whole steps.
    plot.wholeSteps = dataSetId == 207;
    plot.xFromData = xAxisWithoutZero;
    plot.yFromData = yAxisWithoutZero;
    plot.widthInches = 1.3;
    plot.heightInches = 1.3;
    if (withTitle)
        plot.title = title;
    plot.horizontalAxisText = xLabel;
    plot.verticalAxisText = yLabel;
    // A plot that cannot be built is still handed back, without its curve.
    if (!plot.build())
        return storage.get();
    // Fitted anew from the data, so the curve follows the unrounded coefficients and not the
    // printed model.
    std::unique_ptr<MRegression> fit = fitModel(fitKind, yValues, xValues);
    if (fit->isFitted())
        plot.addModelCurve(*fit, 0xff0000);
    return storage.get();
}
