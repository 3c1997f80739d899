#pragma once

// Least-squares regression models, fitted once in their constructors from a
// list of y values and an optional list of x values (x = 1, 2, ..., n without
// one): polynomial (with linear and quadratic as its degree-1 and degree-2
// forms), exponential y = a b^x and logarithmic y = a + b ln x.
//
// A model keeps pointers to the caller's lists, which must outlive it and
// stay unchanged (R-squared reads them again). A fit that cannot be made
// leaves the model not fitted: it then answers 0 for numbers and the
// expression 0 for its equations. Nothing here raises or reports an error.

#include "math/mexpression.h"

#include <QList>
#include <QVector>

#include <memory>

class MRegression
{
public:
    MRegression(const QList<double>* y, const QList<double>* x);
    virtual ~MRegression();
    MRegression(const MRegression&) = delete;
    MRegression& operator=(const MRegression&) = delete;

    bool isFitted() const { return m_fitted; }
    // The model's value at x; *ok (when given) tells whether there is one. The
    // base evaluates getModel() with x set to the value: -99 when that fails.
    virtual double evaluate(double x, bool* ok = nullptr) const;
    // 1 - SSres / SStot over the points where the model has a value; 1 when
    // both sums are (approximately) 0, -99 when only SStot is.
    virtual double getRSquared() const;
    // The model as an expression in x.
    virtual MExpression getModel() const = 0;

protected:
    int pointCount() const;
    // The x of point i: x_i, or i + 1 without an x list.
    double xAt(int i) const;
    double yAt(int i) const { return m_y->at(i); }
    // Without an x list, or with one as long as the y list.
    bool hasMatchingX() const;
    void setFitted(bool fitted) { m_fitted = fitted; }

    const QList<double>* m_x;
    const QList<double>* m_y;

private:
    bool m_fitted = false;
};

class MPolynomialRegression : public MRegression
{
public:
    MPolynomialRegression(int degree, const QList<double>* y, const QList<double>* x);
    ~MPolynomialRegression() override;

    // Horner's rule on the coefficients in the centred x the fit solved in.
    double evaluate(double x, bool* ok = nullptr) const override;
    // The sum of c_k x^k from the highest power down, simplified.
    MExpression getModel() const override;
    // The model with each coefficient rounded to the nearest multiple of 1/k.
    MExpression getRoundedModel(int k) const;
    // The model with each coefficient rounded to that many significant digits.
    MExpression getSignificantModel(int digits) const;

    int degree() const { return m_degree; }
    // The coefficients, x^0 first.
    QVector<double> getCoefficients() const { return m_coefficients; }

private:
    bool fit();
    MExpression modelOf(const QVector<double>& coefficients) const;

    int m_degree;
    QVector<double> m_coefficients;
    // The fit as it was solved, in u = (x - m_middle) / m_halfWidth (u^0
    // first), which evaluate reads: far from x = 0 the terms of the
    // coefficients of x grow far beyond the values and cancel (a parabola
    // near x = 10^9 has terms of 10^18 and more).
    double m_middle = 0;
    double m_halfWidth = 1;
    QVector<double> m_centred;
};

class MLinearRegression : public MPolynomialRegression
{
public:
    MLinearRegression(const QList<double>* y, const QList<double>* x) : MPolynomialRegression(1, y, x) {}
};

class MQuadraticRegression : public MPolynomialRegression
{
public:
    MQuadraticRegression(const QList<double>* y, const QList<double>* x) : MPolynomialRegression(2, y, x) {}
};

// y = a b^x, fitted as the line of ln y against x; every y must be above 0.
class MExponentialRegression : public MRegression
{
public:
    MExponentialRegression(const QList<double>* y, const QList<double>* x);
    ~MExponentialRegression() override;

    // e to the line's value, which is a b^x: far from x = 0 a and b^x
    // leave the range of a double (or b keeps too few of the digits of
    // ln b) long before their product does.
    double evaluate(double x, bool* ok = nullptr) const override;
    // R-squared of the line fitted to ln y.
    double getRSquared() const override;
    // a times b^x, not simplified.
    MExpression getModel() const override;
    // The same with a and b rounded to that many significant digits.
    MExpression getRoundedModel(int digits) const;

    double a() const { return m_a; }
    double b() const { return m_b; }

private:
    bool fit();
    MExpression modelOf(double a, double b) const;

    double m_a = 0;
    double m_b = 0;
    double m_rSquared = 0;
    // ln y and the line fitted to it against x.
    QList<double> m_logY;
    std::unique_ptr<MLinearRegression> m_line;
};

// y = a + b ln x, fitted as the line of y against ln x; every x must be above 0.
// The line is fitted against ln(x / r), r the middle of the x values, worked
// out as ln(1 + (x - r) / r): far from 0 the points' ln x differ only in
// their last digits, which ln(1 + ...) keeps.
class MLogarithmicRegression : public MRegression
{
public:
    MLogarithmicRegression(const QList<double>* y, const QList<double>* x);
    ~MLogarithmicRegression() override;

    // The line's value at ln(x / r); no value for x <= 0.
    double evaluate(double x, bool* ok = nullptr) const override;
    // R-squared of the line fitted against ln x.
    double getRSquared() const override;
    // a + b ln x, not simplified.
    MExpression getModel() const override;

    double a() const { return m_a; }
    double b() const { return m_b; }

private:
    bool fit();
    // ln(x / r) for x > 0.
    double logRatio(double x) const;

    double m_a = 0;
    double m_b = 0;
    double m_rSquared = 0;
    double m_reference = 1;
    // ln(x / r) of the points and the line fitted against it.
    QList<double> m_logX;
    std::unique_ptr<MLinearRegression> m_line;
};
