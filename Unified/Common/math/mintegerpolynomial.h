#pragma once

// MIntegerPolynomial: a polynomial in one variable with 32-bit integer
// coefficients, the working form in which the expression engine factors:
// common factor and power of the variable, rational roots, quadratic
// factors, and polynomials that are quadratic in a power of the variable.
// Every division is exact and refuses instead of overflowing: intermediate
// values must stay within +-(2^31 - 3), products are formed wide.
//
// Factors are new polynomials appended to a CPtrList; the caller owns them.

#include <QtGlobal>

class CPtrList;
class MExpression;

class MIntegerPolynomial
{
public:
    // Accepted range of every intermediate result.
    static constexpr qint64 kLimit = 2147483645;

    explicit MIntegerPolynomial(int count);
    MIntegerPolynomial(int a, int b);
    MIntegerPolynomial(int a, int b, int c);
    MIntegerPolynomial(int a, int b, int c, int d);
    // From a term or a sum of at least minimumTerms terms in at most one
    // variable with real integer coefficients; invalid otherwise.
    MIntegerPolynomial(const MExpression& expression, int minimumTerms);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial& other);
    ~MIntegerPolynomial();

    bool isValid() const { return m_size != 0 && m_degree != -1; }
    int degree() const { return m_degree; }
    int size() const { return m_size; }
    int coefficient(int k) const;
    void setCoefficient(int k, int value);

    int countNonzeroCoefficients() const;
    void negate();
    bool isLeadingNegative() const;
    bool isConstantNegative() const;
    bool allCoefficientsWithin(int bound) const;

    bool evaluate(int x, int& out) const;
    MIntegerPolynomial* divideByRoot(int r);
    bool isDivisibleBy(int a, int b) const;
    MIntegerPolynomial* divideBy(int a, int b);
    bool isDivisibleByQuadratic(int a, int b, int c) const;
    MIntegerPolynomial* divideByQuadratic(int a, int b, int c);

    bool extractCommonFactor(CPtrList& list);
    bool findLinearFactors(CPtrList& list);
    bool findQuadraticFactors(CPtrList& list, bool allowLinearTerm);
    bool factorAsQuadraticInPower(CPtrList& list, int bound, bool allowLinearTerm);
    bool factor(CPtrList& list, int bound, bool allowLinearTerm);

    static int divisorCountBound(qint64 n);

private:
    MIntegerPolynomial();
    void allocate(int count);
    void setDegreeFromTop();
    void shiftDown(int places);

    int* m_coefficients;
    int m_size;
    int m_degree;
};
