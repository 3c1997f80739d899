// The polynomial fit solves the normal equations C = (X^T X)^-1 X^T Y with the
// design matrix X (rows 1, u, u^2, ..., u^d) by MNumericMatrix's arithmetic,
// where u = (x - m) / s puts the x values into [-1, 1] (m the middle of their
// range, s half its width): on x itself the powers of data far from 0
// (years, or x near 10^6) make X^T X so ill-conditioned that the fitted
// curve misses the points. The coefficients in u are then turned back into
// those of x for the model and its expression; the values (and so R²) come
// from the coefficients in u, since those of x, right as they are, have
// terms far larger than the values once the data lie far from 0. For the
// same reason an exponential model's values are e to its line's, and a
// logarithmic model's are its line's against ln(x / r), r the middle of the
// x values. The exponential and logarithmic fits are linear fits of ln y
// against x and of y against ln x. A singular X^T X (all x equal, too few
// distinct x) fails the fit.

#include "mregression.h"

#include "datameasures.h"
#include "numericmatrixops.h"

#include "math/expressionshorthands.h"
#include "math/mexpressionderivative.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace expressionshorthands;

namespace {

// R-squared of a model that misses y values that do not vary.
constexpr double kNoRSquared = -99;
// The base evaluation's answer when the model expression has no value.
constexpr double kNoModelValue = -99;

// The fit's matrices: the numeric matrix's arithmetic (numericmatrixops.h)
// on one block of doubles each. The scatter-plot data fit several models to
// every candidate point set, and the matrix of lists spent more on its
// allocations than on the sums; the sizes those fits need (tens of points,
// degree 2) stand in the matrix itself, and only larger ones take the heap.
class FlatMatrix
{
public:
    FlatMatrix(int rows, int columns) : m_rows(rows), m_columns(columns)
    {
        const size_t size = size_t(rows) * size_t(columns);
        if (size <= kInlineEntries) {
            std::fill_n(m_inline, size, 0.0);
            m_data = m_inline;
        } else {
            m_heap.assign(size, 0.0);
            m_data = m_heap.data();
        }
    }
    FlatMatrix(const FlatMatrix&) = delete;
    FlatMatrix& operator=(const FlatMatrix&) = delete;

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    double& entry(int i, int j) { return m_data[size_t(i) * size_t(m_columns) + size_t(j)]; }
    double entry(int i, int j) const { return m_data[size_t(i) * size_t(m_columns) + size_t(j)]; }
    // The entries row by row.
    const double* data() const { return m_data; }
    void swapRows(int i, int p)
    {
        for (int j = 0; j < m_columns; ++j)
            std::swap(entry(i, j), entry(p, j));
    }
    void addMultipleOfRow(int k, double factor, int i, int startColumn)
    {
        for (int j = startColumn; j < m_columns; ++j)
            entry(k, j) += factor * entry(i, j);
    }
    void scaleRow(int j, double factor)
    {
        for (int c = 0; c < m_columns; ++c)
            entry(j, c) *= factor;
    }

private:
    // Enough for 32 points of a quadratic fit.
    static constexpr size_t kInlineEntries = 96;

    int m_rows;
    int m_columns;
    double m_inline[kInlineEntries];
    std::vector<double> m_heap;
    double* m_data = nullptr;
};

// C = ((X^T X)^-1 X^T) Y for the design matrix X (one row a point, x^0
// first) into coefficients (x^0 first), in that order, as MNumericMatrix
// computes it: every product entry is summed from 0 in the order of its
// matrix product, read from X in place of its transpose, and each entry of
// (X^T X)^-1 X^T is taken as it is made instead of being stored, so the
// values are the same to the last bit. kColumns is X's column count, or 0
// to read it from X. False, with the coefficients before the first that is
// not finite written, when X^T X is singular or a coefficient not finite.
template <int kColumns>
bool solveNormalEquations(const FlatMatrix& design, const QList<double>& y, double* coefficients)
{
    const int m = kColumns > 0 ? kColumns : design.columnCount();
    const int n = design.rowCount();
    const double* x = design.data();
    FlatMatrix normal(m, m);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            double total = 0;
            for (int k = 0; k < n; ++k)
                total += x[k * m + i] * x[k * m + j];
            normal.entry(i, j) = total;
        }
    }
    FlatMatrix inverse(m, m);
    for (int j = 0; j < m; ++j)
        inverse.entry(j, j) = 1;
    if (!numericmatrixops::invertInto(normal, inverse))
        return false;
    for (int i = 0; i < m; ++i) {
        const double* row = &inverse.entry(i, 0);
        double c = 0;
        for (int k = 0; k < n; ++k) {
            double left = 0;
            for (int j = 0; j < m; ++j)
                left += row[j] * x[k * m + j];
            c += left * y.at(k);
        }
        if (!isFiniteNumber(c))
            return false;
        coefficients[i] = c;
    }
    return true;
}

double reportValue(bool* ok, bool produced, double value)
{
    if (ok)
        *ok = produced;
    return value;
}

} // namespace

// ---- the base -------------------------------------------------------------------

MRegression::MRegression(const QList<double>* y, const QList<double>* x) : m_x(x), m_y(y)
{
}

MRegression::~MRegression() = default;

int MRegression::pointCount() const
{
    return m_y ? m_y->size() : 0;
}

double MRegression::xAt(int i) const
{
    return m_x ? m_x->at(i) : double(i + 1);
}

bool MRegression::hasMatchingX() const
{
    return !m_x || m_x->size() == pointCount();
}

double MRegression::evaluate(double x, bool* ok) const
{
    if (!m_fitted)
        return reportValue(ok, false, 0);
    double value = 0;
    if (!getModel().evaluateAt(&x, &value, 'x'))
        return reportValue(ok, false, kNoModelValue);
    return reportValue(ok, true, value);
}

double MRegression::getRSquared() const
{
    if (!m_fitted)
        return 0;
    const double mean = dataMean(*m_y);
    double total = 0;
    double residual = 0;
    for (int i = 0; i < pointCount(); ++i) {
        bool ok = false;
        const double v = evaluate(xAt(i), &ok);
        if (!ok)
            continue;
        const double y = yAt(i);
        total += (y - mean) * (y - mean);
        residual += (y - v) * (y - v);
    }
    if (isApproxZero(residual) && isApproxZero(total))
        return 1;
    if (isApproxZero(total))
        return kNoRSquared;
    return 1 - residual / total;
}

// ---- polynomials ----------------------------------------------------------------

MPolynomialRegression::MPolynomialRegression(int degree, const QList<double>* y, const QList<double>* x)
    : MRegression(y, x), m_degree(degree), m_coefficients(std::max(degree, 0) + 1, 0.0)
{
    setFitted(fit());
}

MPolynomialRegression::~MPolynomialRegression() = default;

bool MPolynomialRegression::fit()
{
    const int n = pointCount();
    if (!m_y || m_degree < 1 || m_degree >= n || !hasMatchingX())
        return false;
    const int d = m_degree;
    double low = xAt(0);
    double high = low;
    for (int i = 1; i < n; ++i) {
        low = std::min(low, xAt(i));
        high = std::max(high, xAt(i));
    }
    const double middle = low / 2 + high / 2;
    const double halfWidth = high / 2 - low / 2;
    // All x equal: no curve through them is better than another.
    if (!(halfWidth > 0) || !std::isfinite(middle) || !std::isfinite(halfWidth))
        return false;
    FlatMatrix design(n, d + 1);
    for (int i = 0; i < n; ++i) {
        const double u = (xAt(i) - middle) / halfWidth;
        design.entry(i, 0) = 1;
        design.entry(i, 1) = u;
        for (int j = 2; j <= d; ++j)
            design.entry(i, j) = design.entry(i, j - 1) * u;
    }
    // The lines and parabolas of the scatter-plot data have their column
    // count fixed, so that their loops unroll.
    bool solved = false;
    if (d == 1)
        solved = solveNormalEquations<2>(design, *m_y, m_coefficients.data());
    else if (d == 2)
        solved = solveNormalEquations<3>(design, *m_y, m_coefficients.data());
    else
        solved = solveNormalEquations<0>(design, *m_y, m_coefficients.data());
    if (!solved)
        return false;
    m_middle = middle;
    m_halfWidth = halfWidth;
    m_centred = m_coefficients;
    // q(u) with u = (x - m) / s: first the coefficients of the powers of
    // (x - m), then a Taylor shift by m to the powers of x.
    double scale = 1;
    for (int k = 1; k <= d; ++k) {
        scale /= halfWidth;
        m_coefficients[k] *= scale;
    }
    for (int i = 0; i < d; ++i) {
        for (int j = d - 1; j >= i; --j)
            m_coefficients[j] -= middle * m_coefficients[j + 1];
    }
    for (double c : m_coefficients) {
        if (!isFiniteNumber(c))
            return false;
    }
    return true;
}

double MPolynomialRegression::evaluate(double x, bool* ok) const
{
    if (!isFitted())
        return reportValue(ok, false, 0);
    const double u = (x - m_middle) / m_halfWidth;
    double r = m_centred.at(m_degree);
    for (int i = m_degree - 1; i >= 0; --i)
        r = r * u + m_centred.at(i);
    return reportValue(ok, true, r);
}

MExpression MPolynomialRegression::modelOf(const QVector<double>& coefficients) const
{
    if (!isFitted())
        return MExpression(0);
    // A coefficient that is the same value as 0 adds no term: mode 605 only
    // tidies terms and would leave "2x + 0" standing.
    MExpression model(kExpressionSum, nullptr, nullptr);
    for (int k = m_degree; k >= 0; --k) {
        if (isApproxZero(coefficients.at(k)))
            continue;
        const MNumber c(coefficients.at(k));
        model.appendChild(new MExpression(k > 0 ? MTerm(c, MVariable('x', k)) : MTerm(c)));
    }
    if (model.childCount() == 0)
        return MExpression(0);
    // Tidy terms only: a sum of powers stays in the usual polynomial form.
    model.simplify(kSimplifyTidyTerms);
    return model;
}

MExpression MPolynomialRegression::getModel() const
{
    return modelOf(m_coefficients);
}

MExpression MPolynomialRegression::getRoundedModel(int k) const
{
    QVector<double> rounded = m_coefficients;
    for (double& c : rounded)
        c = roundToFraction(c, k);
    return modelOf(rounded);
}

MExpression MPolynomialRegression::getSignificantModel(int digits) const
{
    QVector<double> rounded = m_coefficients;
    for (double& c : rounded)
        c = roundToSignificantDigits(c, digits);
    return modelOf(rounded);
}

// ---- exponential ----------------------------------------------------------------

MExponentialRegression::MExponentialRegression(const QList<double>* y, const QList<double>* x)
    : MRegression(y, x)
{
    setFitted(fit());
}

MExponentialRegression::~MExponentialRegression() = default;

bool MExponentialRegression::fit()
{
    if (!m_y || pointCount() <= 1 || !hasMatchingX())
        return false;
    m_logY.reserve(pointCount());
    for (double y : *m_y) {
        if (!(y > 0))
            return false;
        m_logY.append(std::log(y));
    }
    m_line.reset(new MLinearRegression(&m_logY, m_x));
    if (!m_line->isFitted())
        return false;
    const QVector<double> c = m_line->getCoefficients();
    m_a = std::exp(c.at(0));
    m_b = std::exp(c.at(1));
    m_rSquared = m_line->getRSquared();
    return true;
}

double MExponentialRegression::evaluate(double x, bool* ok) const
{
    if (!isFitted())
        return reportValue(ok, false, 0);
    return reportValue(ok, true, std::exp(m_line->evaluate(x)));
}

double MExponentialRegression::getRSquared() const
{
    return isFitted() ? m_rSquared : 0;
}

MExpression MExponentialRegression::modelOf(double a, double b) const
{
    if (!isFitted())
        return MExpression(0);
    return product(MExpression(a), MExpression(kExpressionPower, MExpression(b), variableX()));
}

MExpression MExponentialRegression::getModel() const
{
    return modelOf(m_a, m_b);
}

MExpression MExponentialRegression::getRoundedModel(int digits) const
{
    return modelOf(roundToSignificantDigits(m_a, digits), roundToSignificantDigits(m_b, digits));
}

// ---- logarithmic ----------------------------------------------------------------

MLogarithmicRegression::MLogarithmicRegression(const QList<double>* y, const QList<double>* x)
    : MRegression(y, x)
{
    setFitted(fit());
}

MLogarithmicRegression::~MLogarithmicRegression() = default;

double MLogarithmicRegression::logRatio(double x) const
{
    // Near r, ln(1 + (x - r) / r) keeps the digits that ln x and ln r share;
    // far below r, 1 + (x - r) / r would round them away instead.
    return x > m_reference / 2 ? std::log1p((x - m_reference) / m_reference) : std::log(x / m_reference);
}

bool MLogarithmicRegression::fit()
{
    if (!m_y || pointCount() <= 1 || !hasMatchingX())
        return false;
    double low = 0;
    double high = 0;
    for (int i = 0; i < pointCount(); ++i) {
        const double x = xAt(i);
        if (!(x > 0) || !std::isfinite(x))
            return false;
        low = i == 0 ? x : std::min(low, x);
        high = i == 0 ? x : std::max(high, x);
    }
    m_reference = low / 2 + high / 2;
    m_logX.reserve(pointCount());
    for (int i = 0; i < pointCount(); ++i)
        m_logX.append(logRatio(xAt(i)));
    m_line.reset(new MLinearRegression(m_y, &m_logX));
    if (!m_line->isFitted())
        return false;
    // y = c0 + c1 ln(x / r) = (c0 - c1 ln r) + c1 ln x.
    const QVector<double> c = m_line->getCoefficients();
    m_a = c.at(0) - c.at(1) * std::log(m_reference);
    m_b = c.at(1);
    m_rSquared = m_line->getRSquared();
    return isFiniteNumber(m_a) && isFiniteNumber(m_b);
}

double MLogarithmicRegression::evaluate(double x, bool* ok) const
{
    if (!isFitted() || !(x > 0))
        return reportValue(ok, false, 0);
    return reportValue(ok, true, m_line->evaluate(logRatio(x)));
}

double MLogarithmicRegression::getRSquared() const
{
    return isFitted() ? m_rSquared : 0;
}

MExpression MLogarithmicRegression::getModel() const
{
    if (!isFitted())
        return MExpression(0);
    MExpression logarithm;
    buildNaturalLog(logarithm, variableX());
    return sum(MExpression(m_a), product(MExpression(m_b), logarithm));
}
