#include "stats/mregression.h"

#include "stats/mnumericmatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace mregression_test {

namespace {

using Data = QList<double>;

const double kE = std::exp(1.0);

// The value of a model expression at x.
double valueAt(const MExpression& model, double x)
{
    double v = 0;
    EXPECT_TRUE(model.evaluateAt(&x, &v, 'x'));
    return v;
}

// Intercept and slope of a linear model expression, read from its values.
void expectLine(const MExpression& model, double slope, double intercept)
{
    EXPECT_NEAR(valueAt(model, 0), intercept, 1e-12);
    EXPECT_NEAR(valueAt(model, 1) - valueAt(model, 0), slope, 1e-12);
}

bool isZeroModel(const MExpression& model)
{
    return model.kind() == kExpressionTerm && model.term().equalsInteger(0);
}

// A model fixed in advance, to reach the base class's evaluation and R².
class FixedModel : public MRegression
{
public:
    FixedModel(const char* model, const Data* y, const Data* x) : MRegression(y, x), m_model(model)
    {
        setFitted(true);
    }
    MExpression getModel() const override { return m_model; }

private:
    MExpression m_model;
};

} // namespace

TEST(RegressionTest, LinearFitWithoutXValues)
{
    const Data y = { 2, 4, 6 };
    const MLinearRegression line(&y, nullptr);
    ASSERT_TRUE(line.isFitted());
    const QVector<double> c = line.getCoefficients();
    ASSERT_EQ(c.size(), 2);
    EXPECT_NEAR(c.at(0), 0, 1e-12);
    EXPECT_NEAR(c.at(1), 2, 1e-12);
    EXPECT_NEAR(line.getRSquared(), 1, 1e-12);
    bool ok = false;
    EXPECT_NEAR(line.evaluate(4, &ok), 8, 1e-12);
    EXPECT_TRUE(ok);
    expectLine(line.getModel(), 2, 0);
}

TEST(RegressionTest, ConstantDataFitsExactly)
{
    const Data y = { 5, 5, 5 };
    const MLinearRegression line(&y, nullptr);
    ASSERT_TRUE(line.isFitted());
    EXPECT_NEAR(line.getCoefficients().at(1), 0, 1e-12);
    EXPECT_NEAR(line.getCoefficients().at(0), 5, 1e-12);
    // Both sums of squares are (approximately) 0.
    EXPECT_EQ(line.getRSquared(), 1);
}

TEST(RegressionTest, RSquaredOfAnImperfectLine)
{
    // Slope 0.8, intercept 0.6; R² = Sxy² / (Sxx Syy) = 64 / 100.
    const Data y = { 1, 3, 2, 5, 4 };
    const MLinearRegression line(&y, nullptr);
    ASSERT_TRUE(line.isFitted());
    EXPECT_NEAR(line.getCoefficients().at(1), 0.8, 1e-12);
    EXPECT_NEAR(line.getCoefficients().at(0), 0.6, 1e-12);
    EXPECT_NEAR(line.getRSquared(), 0.64, 1e-12);
}

TEST(RegressionTest, PolynomialFitsWithXValues)
{
    const Data x = { -1, 0, 1, 2, 4 };
    Data quadratic;
    Data cubic;
    for (double v : x) {
        quadratic.append(v * v - 2 * v + 3);
        cubic.append(0.5 * v * v * v - v + 1);
    }
    const MQuadraticRegression q(&quadratic, &x);
    ASSERT_TRUE(q.isFitted());
    const QVector<double> qc = q.getCoefficients();
    ASSERT_EQ(qc.size(), 3);
    EXPECT_NEAR(qc.at(0), 3, 1e-9);
    EXPECT_NEAR(qc.at(1), -2, 1e-9);
    EXPECT_NEAR(qc.at(2), 1, 1e-9);
    EXPECT_NEAR(q.evaluate(3), 6, 1e-9);
    EXPECT_TRUE(q.getRoundedModel(1).isEquivalentTo(MExpression("x^2 - 2x + 3")));

    const MPolynomialRegression p(3, &cubic, &x);
    ASSERT_TRUE(p.isFitted());
    EXPECT_NEAR(p.getCoefficients().at(3), 0.5, 1e-9);
    EXPECT_NEAR(p.getCoefficients().at(2), 0, 1e-9);
    EXPECT_NEAR(p.getRSquared(), 1, 1e-9);
    EXPECT_NEAR(valueAt(p.getModel(), 2), 3, 1e-9);
}

TEST(RegressionTest, FitsThatCannotBeMade)
{
    const Data one = { 3 };
    const Data two = { 3, 4 };
    const Data five = { 1, 2, 3, 4, 5 };
    const Data fourX = { 1, 2, 3, 4 };
    const Data sameX = { 1, 1, 1 };
    const Data three = { 1, 2, 3 };
    const Data withZero = { 1, 0, 4 };
    const Data withNegative = { 1, -2, 4 };
    const Data zeroX = { 0, 1, 2 };
    struct Case
    {
        const char* what;
        std::function<MRegression*()> make;
    };
    const Case cases[] = {
        { "linear, one point", [&] { return new MLinearRegression(&one, nullptr); } },
        { "quadratic, two points", [&] { return new MQuadraticRegression(&two, nullptr); } },
        { "degree 0", [&] { return new MPolynomialRegression(0, &five, nullptr); } },
        { "no y list", [&] { return new MLinearRegression(nullptr, nullptr); } },
        { "all x equal", [&] { return new MLinearRegression(&three, &sameX); } },
        { "x list of another length", [&] { return new MLinearRegression(&five, &fourX); } },
        { "exponential, a y of 0", [&] { return new MExponentialRegression(&withZero, nullptr); } },
        { "exponential, a negative y", [&] { return new MExponentialRegression(&withNegative, nullptr); } },
        { "exponential, one point", [&] { return new MExponentialRegression(&one, nullptr); } },
        { "exponential, x list of another length", [&] { return new MExponentialRegression(&five, &fourX); } },
        { "logarithmic, an x of 0", [&] { return new MLogarithmicRegression(&three, &zeroX); } },
        { "logarithmic, one point", [&] { return new MLogarithmicRegression(&one, nullptr); } },
        { "logarithmic, x list of another length", [&] { return new MLogarithmicRegression(&five, &fourX); } },
        { "logarithmic, all x equal", [&] { return new MLogarithmicRegression(&three, &sameX); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<MRegression> model(c.make());
        EXPECT_FALSE(model->isFitted());
        bool ok = true;
        EXPECT_EQ(model->evaluate(2, &ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(model->getRSquared(), 0);
        EXPECT_TRUE(isZeroModel(model->getModel()));
    }
    const MLinearRegression notFitted(&one, nullptr);
    EXPECT_TRUE(isZeroModel(notFitted.getRoundedModel(10)));
    EXPECT_TRUE(isZeroModel(notFitted.getSignificantModel(3)));
    const MExponentialRegression notFittedExponential(&withZero, nullptr);
    EXPECT_TRUE(isZeroModel(notFittedExponential.getRoundedModel(3)));
}

TEST(RegressionTest, ExponentialFit)
{
    const Data y = { 1, 2, 4, 8 };
    const MExponentialRegression model(&y, nullptr);
    ASSERT_TRUE(model.isFitted());
    EXPECT_NEAR(model.a(), 0.5, 1e-12);
    EXPECT_NEAR(model.b(), 2, 1e-12);
    EXPECT_NEAR(model.getRSquared(), 1, 1e-12);
    bool ok = false;
    EXPECT_NEAR(model.evaluate(5, &ok), 16, 1e-9);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(valueAt(model.getModel(), 3), 4, 1e-9);
    EXPECT_EQ(model.getModel().kind(), kExpressionProduct);

    // With x values, and rounded to significant digits.
    const Data x = { 0, 1, 2 };
    const Data growth = { 3.14159, 3.14159 * 1.5, 3.14159 * 2.25 };
    const MExponentialRegression fitted(&growth, &x);
    ASSERT_TRUE(fitted.isFitted());
    EXPECT_NEAR(fitted.a(), 3.14159, 1e-9);
    EXPECT_NEAR(fitted.b(), 1.5, 1e-12);
    const MExpression rounded = fitted.getRoundedModel(2);
    EXPECT_NEAR(valueAt(rounded, 0), 3.1, 1e-12);
    EXPECT_NEAR(valueAt(rounded, 1), 3.1 * 1.5, 1e-12);
}

TEST(RegressionTest, LogarithmicFit)
{
    Data y;
    for (int x = 1; x <= 5; ++x)
        y.append(1 + 2 * std::log(double(x)));
    const MLogarithmicRegression model(&y, nullptr);
    ASSERT_TRUE(model.isFitted());
    EXPECT_NEAR(model.a(), 1, 1e-12);
    EXPECT_NEAR(model.b(), 2, 1e-12);
    EXPECT_NEAR(model.getRSquared(), 1, 1e-12);
    EXPECT_NEAR(valueAt(model.getModel(), kE), 3, 1e-12);
    for (double x : { 0.0, -1.0 }) {
        bool ok = true;
        EXPECT_EQ(model.evaluate(x, &ok), 0);
        EXPECT_FALSE(ok);
    }
    bool ok = false;
    EXPECT_NEAR(model.evaluate(kE * kE, &ok), 5, 1e-12);
    EXPECT_TRUE(ok);
}

TEST(RegressionTest, RoundedAndSignificantModels)
{
    Data y;
    for (int x = 1; x <= 4; ++x)
        y.append(1.23456 * x + 2.71828);
    const MLinearRegression line(&y, nullptr);
    ASSERT_TRUE(line.isFitted());
    struct Case
    {
        const char* what;
        MExpression model;
        double slope, intercept;
    };
    const Case cases[] = {
        { "rounded to hundredths", line.getRoundedModel(100), 1.23, 2.72 },
        { "rounded to tenths", line.getRoundedModel(10), 1.2, 2.7 },
        { "rounded to wholes", line.getRoundedModel(1), 1, 3 },
        { "three significant digits", line.getSignificantModel(3), 1.23, 2.72 },
        { "two significant digits", line.getSignificantModel(2), 1.2, 2.7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectLine(c.model, c.slope, c.intercept);
    }
    EXPECT_STREQ(line.getRoundedModel(1).toText().constData(), "x + 3");
}

TEST(RegressionTest, RSquaredOfTheBaseModel)
{
    // y does not vary, but the model 2x does not reproduce it.
    const Data flat = { 5, 5, 5 };
    EXPECT_EQ(FixedModel("2x", &flat, nullptr).getRSquared(), -99);
    EXPECT_EQ(FixedModel("5", &flat, nullptr).getRSquared(), 1);

    // The point where ln x has no value is skipped; the mean still counts
    // every y, so the others are matched exactly: SSres = 0, SStot > 0.
    const Data x = { -1, 1, kE, kE * kE };
    const Data y = { 100, 0, 1, 2 };
    EXPECT_NEAR(FixedModel("ln(x)", &y, &x).getRSquared(), 1, 1e-12);
}

TEST(RegressionTest, BaseEvaluationGoesThroughTheModel)
{
    const Data y = { 1, 2 };
    const FixedModel model("ln(x)", &y, nullptr);
    bool ok = false;
    EXPECT_NEAR(model.evaluate(kE, &ok), 1, 1e-12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(model.evaluate(-1, &ok), -99);
    EXPECT_FALSE(ok);
}

TEST(RegressionTest, ModelsLeaveOutTermsOfCoefficientZero)
{
    // The intercept of this line is 0 only to rounding.
    const Data line = { 2, 4, 6 };
    EXPECT_STREQ(MLinearRegression(&line, nullptr).getModel().toText().constData(), "2x");

    const Data flat = { 5, 5, 5 };
    const MExpression constant = MLinearRegression(&flat, nullptr).getModel();
    EXPECT_EQ(constant.kind(), kExpressionTerm);
    EXPECT_NEAR(valueAt(constant, 0), 5, 1e-12);

    const Data x = { -1, 0, 1, 2 };
    const Data y = { 2, 1, 2, 5 };
    const MExpression parabola = MQuadraticRegression(&y, &x).getModel();
    EXPECT_EQ(parabola.childCount(), 2);
    EXPECT_TRUE(parabola.isEquivalentTo(MExpression("x^2 + 1")));

    // Both coefficients round to 0.
    const Data small = { 0.5, 0.7, 0.9 };
    EXPECT_TRUE(isZeroModel(MLinearRegression(&small, nullptr).getRoundedModel(1)));
}

// The fit solves the normal equations over u = (x - m) / s, the x values
// put into [-1, 1] (m the middle of their range, s half its width), and
// turns the coefficients back into those of x: for the degrees with a fixed
// column count and beyond them, over point sets of the scatter plots' sizes
// and scales, its coefficients are the numeric matrix's solution over u,
// C = ((U^T U)^-1 U^T) Y, turned back the same way, to the last bit.
TEST(RegressionTest, FitMatchesTheNumericMatrixOverTheCentredXToTheLastBit)
{
    std::mt19937 engine(82);
    std::uniform_real_distribution<double> value(1, 100000);
    int compared = 0;
    for (int degree = 1; degree <= 4; ++degree) {
        for (int n : { degree + 1, 6, 10, 14, 40 }) {
            for (int round = 0; round < 25; ++round) {
                Data x, y;
                for (int i = 0; i < n; ++i) {
                    x << std::round(value(engine)) / 10;
                    y << value(engine);
                }
                const double low = *std::min_element(x.begin(), x.end());
                const double high = *std::max_element(x.begin(), x.end());
                const double middle = low / 2 + high / 2;
                const double halfWidth = high / 2 - low / 2;
                MNumericMatrix design(n, degree + 1);
                MNumericMatrix values(n, 1);
                for (int i = 0; i < n; ++i) {
                    const double u = (x.at(i) - middle) / halfWidth;
                    values.entry(i, 0) = y.at(i);
                    design.entry(i, 0) = 1;
                    for (int j = 1; j <= degree; ++j)
                        design.entry(i, j) = design.entry(i, j - 1) * u;
                }
                const MNumericMatrix transposed = design.transpose();
                const MNumericMatrix inverse = transposed.multiply(design).inverse();
                const MPolynomialRegression fit(degree, &y, &x);
                ASSERT_EQ(fit.isFitted(), inverse.hasRows());
                if (!inverse.hasRows())
                    continue;
                const MNumericMatrix c = inverse.multiply(transposed).multiply(values);
                std::vector<double> expected(size_t(degree) + 1);
                double scale = 1;
                for (int k = 0; k <= degree; ++k) {
                    expected[size_t(k)] = c.entry(k, 0) * scale;
                    scale /= halfWidth;
                }
                for (int i = 0; i < degree; ++i) {
                    for (int j = degree - 1; j >= i; --j)
                        expected[size_t(j)] -= middle * expected[size_t(j) + 1];
                }
                const QVector<double> coefficients = fit.getCoefficients();
                for (int j = 0; j <= degree; ++j)
                    EXPECT_EQ(coefficients.at(j), expected[size_t(j)]) << "degree " << degree << ", " << n << " points";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 400);
}

namespace {

// A fraction of 128-bit integers in lowest terms, for the exact fits below.
// An operation whose integers would not fit fails the test.
struct Exact
{
    __int128 top = 0;
    __int128 bottom = 1;

    Exact(__int128 t = 0, __int128 b = 1) : top(t), bottom(b)
    {
        if (bottom < 0) {
            top = -top;
            bottom = -bottom;
        }
        __int128 a = top < 0 ? -top : top;
        __int128 c = bottom;
        while (c != 0) {
            const __int128 r = a % c;
            a = c;
            c = r;
        }
        if (a > 1) {
            top /= a;
            bottom /= a;
        }
    }
    static __int128 times(__int128 a, __int128 b)
    {
        __int128 r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            ADD_FAILURE() << "the exact fit outgrew 128 bits";
        return r;
    }
    static __int128 plus(__int128 a, __int128 b)
    {
        __int128 r = 0;
        if (__builtin_add_overflow(a, b, &r))
            ADD_FAILURE() << "the exact fit outgrew 128 bits";
        return r;
    }
    Exact operator+(const Exact& o) const { return Exact(plus(times(top, o.bottom), times(o.top, bottom)), times(bottom, o.bottom)); }
    Exact operator-(const Exact& o) const { return *this + Exact(-o.top, o.bottom); }
    Exact operator*(const Exact& o) const { return Exact(times(top, o.top), times(bottom, o.bottom)); }
    Exact operator/(const Exact& o) const { return Exact(times(top, o.bottom), times(bottom, o.top)); }
    double value() const { return double(static_cast<long double>(top) / static_cast<long double>(bottom)); }
};

// The least-squares polynomial of the degree through the integer points
// (offset + t_i, y_i), solved exactly over t and shifted exactly by the
// offset: its coefficients of x^0 first.
std::vector<Exact> exactFit(int degree, long long offset, const std::vector<long long>& t,
                            const std::vector<long long>& y)
{
    const int m = degree + 1;
    std::vector<std::vector<Exact>> a(size_t(m), std::vector<Exact>(size_t(m + 1)));
    for (int r = 0; r < m; ++r) {
        for (size_t i = 0; i < t.size(); ++i) {
            __int128 power = 1;
            for (int k = 0; k < r; ++k)
                power *= t[i];
            for (int c = 0; c < m; ++c) {
                __int128 both = power;
                for (int k = 0; k < c; ++k)
                    both *= t[i];
                a[size_t(r)][size_t(c)] = a[size_t(r)][size_t(c)] + Exact(both);
            }
            a[size_t(r)][size_t(m)] = a[size_t(r)][size_t(m)] + Exact(power * y[i]);
        }
    }
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        while (a[size_t(pivot)][size_t(col)].top == 0)
            ++pivot;
        std::swap(a[size_t(pivot)], a[size_t(col)]);
        for (int r = 0; r < m; ++r) {
            if (r == col || a[size_t(r)][size_t(col)].top == 0)
                continue;
            const Exact f = a[size_t(r)][size_t(col)] / a[size_t(col)][size_t(col)];
            for (int c = col; c <= m; ++c)
                a[size_t(r)][size_t(c)] = a[size_t(r)][size_t(c)] - f * a[size_t(col)][size_t(c)];
        }
    }
    std::vector<Exact> q(static_cast<size_t>(m));
    for (int k = 0; k < m; ++k)
        q[size_t(k)] = a[size_t(k)][size_t(m)] / a[size_t(k)][size_t(k)];
    // q(t) with t = x - offset, as coefficients of x.
    for (int i = 0; i < degree; ++i) {
        for (int j = degree - 1; j >= i; --j)
            q[size_t(j)] = q[size_t(j)] - Exact(offset) * q[size_t(j + 1)];
    }
    return q;
}

} // namespace

// Fits far from 0 are as good as near it. On x near 10^6 the normal
// equations over x itself missed the points by far (R² read 0.42 where it is
// 0.98); near 10^9, where the fit was already solved over the centred x, its
// values were still worked out from the coefficients of x, whose terms reach
// 10^18 and more and cancel (a parabola's R² read -4.33 where it is 0.92).
// The same points near 0, near 10^6 and near 10^9, against the exact
// rational fit: the coefficients, the values at the points and R².
TEST(RegressionTest, FitsFarFromZeroAreAsRightAsNearIt)
{
    // A noisy parabola over 37 points, t = -18 ... 18, and a line hidden in
    // noise over 21, t = 0 ... 20.
    struct Points
    {
        const char* name;
        std::vector<long long> t, y;
    };
    Points parabola{ "a noisy parabola", {}, {} };
    for (int i = -18; i <= 18; ++i) {
        parabola.t.push_back(i);
        parabola.y.push_back(40 + 3 * i - (i * i) / 4 + ((i * 7 + 3) % 5) - 2);
    }
    Points noise{ "a weak line", {}, {} };
    for (int i = 0; i <= 20; ++i) {
        noise.t.push_back(i);
        noise.y.push_back(10 + i / 3 + ((i * 11 + 5) % 9) - 4);
    }
    for (const Points& points : { parabola, noise }) {
        const std::vector<long long>& t = points.t;
        const std::vector<long long>& y = points.y;
        Exact mean;
        for (long long v : y)
            mean = mean + Exact(v);
        mean = mean / Exact(__int128(y.size()));
        const double largest = double(*std::max_element(y.begin(), y.end()));
        for (long long offset : { 19LL, 1000019LL, 1000000019LL }) {
            Data xs, ys;
            for (size_t i = 0; i < t.size(); ++i) {
                xs << double(offset + t[i]);
                ys << double(y[i]);
            }
            for (int degree : { 1, 2, 3 }) {
                SCOPED_TRACE(testing::Message() << points.name << ", x near " << offset << ", degree " << degree);
                const MPolynomialRegression fit(degree, &ys, &xs);
                ASSERT_TRUE(fit.isFitted());
                // The coefficients of x, each to its own size.
                const std::vector<Exact> exact = exactFit(degree, offset, t, y);
                const QVector<double> c = fit.getCoefficients();
                for (int k = 0; k <= degree; ++k)
                    EXPECT_NEAR(c.at(k), exact[size_t(k)].value(), 1e-7 * std::fabs(exact[size_t(k)].value()) + 1e-12)
                        << "x^" << k;
                // The values at the points and R², from the exact fit over t.
                const std::vector<Exact> overT = exactFit(degree, 0, t, y);
                Exact residual;
                Exact total;
                for (size_t i = 0; i < t.size(); ++i) {
                    Exact value;
                    for (int k = degree; k >= 0; --k)
                        value = value * Exact(t[i]) + overT[size_t(k)];
                    EXPECT_NEAR(fit.evaluate(xs.at(int(i))), value.value(), 1e-9 * largest) << "t = " << t[i];
                    residual = residual + (Exact(y[i]) - value) * (Exact(y[i]) - value);
                    total = total + (Exact(y[i]) - mean) * (Exact(y[i]) - mean);
                }
                EXPECT_NEAR(fit.getRSquared(), 1 - (residual / total).value(), 1e-10);
            }
        }
    }
}

namespace {

// The least-squares line of v against u in long double, over values near 0:
// its intercept, slope and R², to compare with a fit over the same points
// moved far from 0 (neither the slope nor R² moves with them).
struct LongLine
{
    long double intercept = 0;
    long double slope = 0;
    long double rSquared = 0;
};

LongLine longLine(const std::vector<long double>& u, const std::vector<long double>& v)
{
    const long double n = u.size();
    long double meanU = 0;
    long double meanV = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        meanU += u[i] / n;
        meanV += v[i] / n;
    }
    long double suu = 0;
    long double suv = 0;
    long double svv = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        suu += (u[i] - meanU) * (u[i] - meanU);
        suv += (u[i] - meanU) * (v[i] - meanV);
        svv += (v[i] - meanV) * (v[i] - meanV);
    }
    LongLine line;
    line.slope = suv / suu;
    line.intercept = meanV - line.slope * meanU;
    line.rSquared = suv * suv / (suu * svv);
    return line;
}

} // namespace

// The exponential and logarithmic models are lines fitted to ln y and
// against ln x: far from 0 their R², their b and their values are those of
// the same points near 0. Near 10^6 a b^x is 0 times a power too large for
// a double when b is 1.03 (a is e to -3 x 10^4); near 10^9 the points' ln x
// share their first 8 digits.
TEST(RegressionTest, ExponentialAndLogarithmicFitsFarFromZero)
{
    const int n = 30;
    for (long long offset : { 1LL, 1000001LL, 1000000001LL }) {
        SCOPED_TRACE(testing::Message() << "x near " << offset);
        Data xs, growth, logarithmic;
        std::vector<long double> t, logGrowth, d, values;
        for (int i = 0; i < n; ++i) {
            const long double wobble = ((i * 7 + 3) % 5 - 2) / 100.0L;
            xs << double(offset + i);
            growth << double(50 * std::pow(1.03L, i) * (1 + wobble));
            t.push_back(i);
            logGrowth.push_back(std::log(static_cast<long double>(growth.last())));
            // ln x near the offset, as ln(offset) + ln(1 + t / offset).
            d.push_back(std::log1p(static_cast<long double>(i) / offset));
            logarithmic << double(5 + (i + 1) / 3.0L + 4 * wobble);
            values.push_back(logarithmic.last());
        }
        const MExponentialRegression exponential(&growth, &xs);
        ASSERT_TRUE(exponential.isFitted());
        const LongLine line = longLine(t, logGrowth);
        EXPECT_NEAR(exponential.getRSquared(), double(line.rSquared), 1e-10);
        EXPECT_NEAR(exponential.b(), double(std::exp(line.slope)), 1e-12);
        for (int i = 0; i < n; ++i) {
            const double expected = double(std::exp(line.intercept + line.slope * t[size_t(i)]));
            bool ok = false;
            EXPECT_NEAR(exponential.evaluate(xs.at(i), &ok), expected, 1e-9 * expected) << "t = " << i;
            EXPECT_TRUE(ok);
        }

        const MLogarithmicRegression fit(&logarithmic, &xs);
        ASSERT_TRUE(fit.isFitted());
        const LongLine overD = longLine(d, values);
        EXPECT_NEAR(fit.getRSquared(), double(overD.rSquared), 1e-10);
        EXPECT_NEAR(fit.b(), double(overD.slope), 1e-9 * std::fabs(double(overD.slope)));
        for (int i = 0; i < n; ++i) {
            const double expected = double(overD.intercept + overD.slope * d[size_t(i)]);
            EXPECT_NEAR(fit.evaluate(xs.at(i)), expected, 1e-9 * expected) << "t = " << i;
        }
    }
}

}  // namespace mregression_test
