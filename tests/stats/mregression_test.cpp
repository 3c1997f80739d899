#include "stats/mregression.h"

#include "stats/mnumericmatrix.h"

#include <gtest/gtest.h>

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

// The fit's own sums give the normal equations' values to the last bit, as
// the numeric matrix works them out, C = ((X^T X)^-1 X^T) Y, for the
// degrees with a fixed column count and beyond them, over point sets of the
// scatter plots' sizes and scales.
TEST(RegressionTest, FitMatchesTheNumericMatrixToTheLastBit)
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
                MNumericMatrix design(n, degree + 1);
                MNumericMatrix values(n, 1);
                for (int i = 0; i < n; ++i) {
                    values.entry(i, 0) = y.at(i);
                    design.entry(i, 0) = 1;
                    for (int j = 1; j <= degree; ++j)
                        design.entry(i, j) = design.entry(i, j - 1) * x.at(i);
                }
                const MNumericMatrix transposed = design.transpose();
                const MNumericMatrix inverse = transposed.multiply(design).inverse();
                const MPolynomialRegression fit(degree, &y, &x);
                ASSERT_EQ(fit.isFitted(), inverse.hasRows());
                if (!inverse.hasRows())
                    continue;
                const MNumericMatrix c = inverse.multiply(transposed).multiply(values);
                const QVector<double> coefficients = fit.getCoefficients();
                for (int j = 0; j <= degree; ++j)
                    EXPECT_EQ(coefficients.at(j), c.entry(j, 0)) << "degree " << degree << ", " << n << " points";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 400);
}

}  // namespace mregression_test
