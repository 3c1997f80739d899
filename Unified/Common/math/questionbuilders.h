#pragma once

// Builders of the expressions that topic generators put into questions: a
// variable with one number, monomials, linear binomials, quadratic
// trinomials, polynomials of given degree and term count, expressions that
// need the distributive property, square roots with random radicands, a
// quadratic equation moved into another form and an expression wrapped so
// that its value forces a known inner value.
//
// Numbers come from randomNumber / randomNumberWithValue (kinds of NumberKind
// in util/mrandom.h). Every reported number is an int holding the drawn
// value times 1000, truncated toward zero. A range r means [-r, r]. A null
// report pointer is skipped; a report slot a builder does not fill is left
// as it was. A redraw that cannot be satisfied within kRandomRedrawCap gives
// an invalid expression (isValid() false), which makes the question invalid.

#include "quadraticarrangement.h"

class MExpression;

// x + k, k + x, x - k (or k - x), k x or x / k, simplified as the form needs.
// report[0] is the form (0 sum, 1 difference, 2 product, 3 quotient),
// report[1] the drawn k; a quotient divides by |k| while report[1] keeps the
// drawn sign. For products and quotients the range must hold a number other
// than 0, 1 and -1.
MExpression randomOneOperationExpression(const MExpression& x, int range, int kind, int report[2],
                                         bool allowReversedDifference);

// How a builder draws its lead coefficient (a monomial's only one): from
// [min, max], from [0, max] (so never negative), a prime up to max, or the
// integer 1.
enum class MLeadDraw { kAnySign, kPositive, kPrime, kOne };

// k x^i y^j with i + j <= maxDegree; each variable is absent with 60 % and its
// exponent grows geometrically. k is never 0 or 1 (1 exactly for kOne), and
// never whole for the fraction kind. A prime lead is a binomial's: here
// kPrime draws as kPositive.
MExpression randomMonomial(const MExpression& x, const MExpression& y, int* coefficientReport,
                           MExpression& coefficient, int min, int max, int kind, MLeadDraw lead, int maxDegree);

// a x + b y; the lead a drawn as the lead says, b from [min, max]; neither
// is 0, and for the fraction kind not both are whole.
MExpression randomLinearBinomial(const MExpression& x, const MExpression& y, int* aReport, int* bReport,
                                 MExpression& a, MExpression& b, int min, int max, int kind, MLeadDraw lead);
MExpression makeRandomLinearBinomial(const MExpression& x, const MExpression& y, int min, int max, int kind,
                                     MLeadDraw lead);

// a x x + b x y + c y y with the coefficients drawn as in randomLinearBinomial.
MExpression randomQuadraticTrinomial(const MExpression& x, const MExpression& y, int* aReport,
                                     int* bReport, int* cReport, MExpression& a, MExpression& b,
                                     MExpression& c, int min, int max, int kind, MLeadDraw lead);

// a x + b (60 %) or a + b x, coefficients from [-range, range]; the lead is
// positive with 50 % and 1 with unitPercent percent.
MExpression randomLinearExpression(const MExpression& x, int range, int kind, int* aReport, int* bReport,
                                   int unitPercent);

// A polynomial in a random variable with exactly termCount terms of distinct
// exponents, one of them the degree; descending puts them in descending
// order, otherwise the leading term lands at a random place. The integer 0
// when termCount <= 0 or termCount > degree + 1. coefficientReports[i] (for
// i < reportCount) receives the coefficient of the i-th term placed.
MExpression randomPolynomial(int degree, int termCount, int* coefficientReports, int reportCount, int min,
                             int max, int kind, bool descending);

// How the distributive builders draw a factor: it may hold the variable
// (with 40 %), it is negative, it stands in front of the linear expression
// (otherwise in front with 65 %).
struct MFactorOptions
{
    bool variableFactor = false;
    bool negativeFactor = false;
    bool factorFirst = false;

    MFactorOptions& variable(bool on = true)
    {
        variableFactor = on;
        return *this;
    }
    MFactorOptions& negative(bool on = true)
    {
        negativeFactor = on;
        return *this;
    }
    MFactorOptions& inFront(bool on = true)
    {
        factorFirst = on;
        return *this;
    }
};

// factor times a linear expression (or the linear expression times factor),
// distributed is what the student is to write.
MExpression randomFactorTimesLinear(const MExpression& x, int range, int kind, const MFactorOptions& factor,
                                    int* aReport, int* bReport, int* factorReport);

// A sum of two parts with like terms: k1 x + k2 x, a linear expression and a
// number (or a multiple of x), or two linear expressions. report has four
// slots.
MExpression randomTwoPartSum(const MExpression& x, int range, int kind, int report[4], bool forceNumberPart);

// An expression that needs type distributions (0: like terms only, 1: one
// factor times a linear expression, 2: that plus a term, 3 or more: two such
// products). report has six slots.
MExpression randomDistributiveExpression(const MExpression& x, int type, int range, int report[6], int kind,
                                         const MFactorOptions& factor);

// What randomRadicalExpression draws: factors of the radicand and the
// coefficient up to range, exponents of u, v and w up to maxExponent (0:
// none), a square-free radicand with squareFreePercent percent (when no
// square is given and range > 4), else the square (0: a random one) times
// the cofactor (0: a random one); a coefficient when withCoefficient, from
// [2, range] when positiveCoefficient, else from [-range, range].
struct MRadicalOptions
{
    int range = 0;
    int maxExponent = 0;
    int squareFreePercent = 0;
    int square = 0;
    int cofactor = 0;
    bool withCoefficient = false;
    bool positiveCoefficient = false;

    static MRadicalOptions within(int range, int maxExponent)
    {
        MRadicalOptions radical;
        radical.range = range;
        radical.maxExponent = maxExponent;
        return radical;
    }
    MRadicalOptions& squareFree(int percent)
    {
        squareFreePercent = percent;
        return *this;
    }
    MRadicalOptions& squareTimes(int s, int c)
    {
        square = s;
        cofactor = c;
        return *this;
    }
    MRadicalOptions& coefficientIf(bool on)
    {
        withCoefficient = on;
        return *this;
    }
    MRadicalOptions& positiveCoefficientIf(bool on)
    {
        positiveCoefficient = on;
        return *this;
    }
};

// The square root of a random radicand P times powers of u, v and w, with a
// coefficient in front, as the options say. *signature = 100000 P + 101 r_u
// + 10 r_v with r_u, r_v the exponents of u and v times 1000 (0 for a u or v
// that is 1), wrapping in 32 bits. *coefficientReport is the coefficient
// times 1000, or 1 without one.
MExpression randomRadicalExpression(const MExpression& u, const MExpression& v, const MExpression& w,
                                    int* signature, int* coefficientReport, const MRadicalOptions& radical);
// The same with u, v and w all 1.
MExpression makeRandomRadicalExpression(int* signature, int* coefficientReport, const MRadicalOptions& radical);

// Takes left = right where left holds a x^2 + b x + c, sets right to 0 and
// moves terms as the type (MQuadraticArrangement) says: kRightSideZero
// nothing more, kNumberOnBothSides a number added to both sides,
// kTermsMovedAcross some of the terms subtracted from both sides (never the
// square term when keepSquareTerm), kLikeTermsOnBothSides random terms added
// to both sides (some cancelling a term). The three that move terms simplify
// both sides; other types do nothing more.
void rearrangeQuadraticEquation(MExpression& left, MExpression& right, const MExpression& x,
                                const MExpression& a, const MExpression& b, const MExpression& c, int type,
                                int range, bool keepSquareTerm);

// An expression E around inner with E = *target exactly when inner =
// *innerValue, using *steps operations (0, 1 or 2) with numbers from
// [-*range, *range]. codeA and codeB describe the wrapping: steps 0 (1, 0);
// a sum inner + g (1, g); a product f inner (f, 0); a quotient inner / h
// (h + 10000, 0); steps 2, codeB + f inner (f, codeB). With keepInnerValue
// steps 2 keeps the given *innerValue. Any other steps value gives inner and
// leaves the outputs unchanged. target, range and steps are only read.
MExpression wrapWithRandomOperation(int* target, const MExpression& inner, int* range, int* steps,
                                    int* innerValue, int* codeA, int* codeB, bool keepInnerValue);

// The left side of an absolute value equation or inequality: an outer part
// O applied to |I|. The inside I is the variable (opsInside 0), one
// operation on it (1; its form code and number to report[0], report[1]) or
// a linear binomial (2; its two numbers to report[0], report[1]). The outer
// part is written in a placeholder letter (from "ojOJ", never the variable):
// the placeholder alone (opsOutside 0), one operation on it (1; its form
// code to report[2]), never a quotient when I is one, nor with operations
// inside unless bigDivision, or a linear binomial (2; report[2], report[3]).
// vertex is the value of the variable where I is 0; rising tells whether
// the side at vertex + 2 exceeds its value at the vertex (it opens upward).
// For fractions the numeric fractions stand as coefficients. False when a
// draw failed (the outputs are then unusable).
bool randomAbsoluteValueExpression(MExpression& result, MExpression& vertex, MExpression& inside,
                                   MExpression& outer, char& placeholder, bool& rising, const MExpression& x,
                                   int range, int kind, int opsInside, int opsOutside, int report[6],
                                   bool allowReversedDifference, bool bigDivision);
