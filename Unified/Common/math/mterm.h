#pragma once

// MTerm: the monomial of the system, an exact coefficient times a product of
// variables (3, -2/3 x^2 y, 4i, 2 pi r). Every leaf of an expression tree is
// a term. The imaginary unit lives in the coefficient's flag once a term is
// simplified; while a term is being built the letter i may stand in its list.

#include "math/mnumber.h"
#include "math/mprintable.h"
#include "math/msimplifymode.h"
#include "math/mvariablelist.h"

#include "foundation/mtextextent.h"

#include <QFont>

class CArchive;
class MExpression;
class QPainter;
struct MIntPoint;
struct MSimplifyOptions;

enum MTermState { kTermSimplified = 40, kTermNeedsSimplifying = 45 };

class MTerm : public MPrintable
{
public:

    MTerm();
    explicit MTerm(int n);
    explicit MTerm(const MNumber& coefficient);
    explicit MTerm(const MVariable& variable);
    MTerm(const MNumber& coefficient, const MVariable& variable);
    MTerm(char letter, int exponent);
    MTerm(int symbolCode, int exponent, int coefficient);
    explicit MTerm(const char* text);
    MTerm(const MTerm& other);
    MTerm(MTerm&& other) noexcept;
    MTerm& operator=(const MTerm& other);
    ~MTerm() override = default;

    void assign(const MTerm& other) { *this = other; }
    void takeFrom(MTerm& other);

    // Comparison.
    bool isEqual(const MTerm& other) const;
    bool isNotEqual(const MTerm& other) const { return !isEqual(other); }
    bool isLikeTerm(const MTerm& other) const;

    // Arithmetic. The mode (msimplifymode.h) simplifies the subscripts.
    void simplify(int mode);
    void multiplyBy(const MTerm& other);
    MTerm multipliedBy(const MTerm& other) const;
    static bool addLikeTerm(MTerm& a, const MTerm& b);
    void negate();
    void setCoefficient(const MNumber& coefficient);
    void setUnitCoefficient();
    void dropVariables();
    void setSimplified(bool simplified) { m_state = simplified ? kTermSimplified : kTermNeedsSimplifying; }
    void invalidateLayout() { m_extentValid = 0; }

    // Queries.
    int state() const { return m_state; }
    bool isSimplified() const { return m_state == kTermSimplified; }
    MNumber getCoefficient() const { return m_coefficient; }
    const MNumber& coefficient() const { return m_coefficient; }
    const MVariableList& variables() const { return m_variables; }
    MVariableList& variables() { return m_variables; }
    bool isImaginary() const;
    bool isReal(bool allowPiAndE) const;
    bool isNeverNegative();
    bool isConstant(bool ignorePi, bool ignoreE) const;
    bool isNonConstant(bool countImaginary) const;
    int countVariables(bool ignoreE, bool ignorePi) const;
    bool containsVariable(char code) const;
    bool equalsInteger(int n) const;
    bool isRealInteger() const;
    bool getInteger(int& out) const;
    int getDegree(bool ignoreE) const;
    int getExponentOf(char code) const;
    bool getHighestPowerVariable(MVariable& out, bool ignoreE) const;
    char getHighestPowerCode(bool ignoreE) const;
    MTerm getVariablePart(bool dropE, bool dropPi) const;
    MTerm getConstantFactors(bool dropPi, bool dropE) const;
    bool getVariableRoot(int n, MTerm& out) const;
    void getLetters(int& count, char* out) const;
    MVariable* getVariableArray(int& count, bool keepExponents) const;
    bool hasRootFactor(int n) const;
    bool subscriptsContainKind(int kind) const;
    int measureSize() const;
    int getHash() const;
    bool extentValid() const { return m_extentValid != 0; }

    // Term algebra (mterm_algebra.cpp): the operations that the expression
    // engine's rewrites call on one term.
    // The operations that build expressions return new nodes over copies and
    // do not simplify them; the caller simplifies the tree.
    // The term with the letter replaced by value.
    MExpression substitute(char letter, const MExpression& value, bool omitUnit) const;
    // The term raised to the exponent, distributed over its factors.
    MExpression raiseToPower(const MExpression& exponent) const;
    // The n-th root of the term as a factor in front of the root times the
    // root of what remains.
    void splitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const;
    // The factor under the n-th root that makes the term a perfect n-th power.
    MExpression rationalizingFactor(int n) const;
    // out = x with term = base^x when an exact x exists; both untouched otherwise.
    bool logarithmToBase(const MTerm& base, MExpression& out) const;
    // A term v^k with coefficient 1: out = k and the term becomes v.
    bool splitOffExponent(MExpression& out);
    // Divides the term by the largest power base^k it holds and returns k;
    // 0 when it refuses (the term may then already be simplified).
    int extractPower(MTerm base);
    // The derivative by the letter; modes 301 to 399 give the wrong variants
    // that serve as wrong answers, any other mode the true derivative.
    void differentiate(char letter, int mode);
    // The value with the letter (0: none) set to value; false when another
    // variable remains, the term is imaginary or the value is not finite.
    bool evaluateAt(double& out, char letter, double value) const;
    // The larger of |coefficient| and the highest positive exponent.
    void getMaxConstantValue(double& out) const;

    // Setters of the variables; the state does not change.
    bool setExponent(char code, int exponent);
    bool setVariable(const MVariable& variable);

    // Text form, markup and layout (mterm_text.cpp, mterm_layout.cpp).
    bool parse(const char* text);
    CString toText() const;
    CString writeMarkup(int mode, bool omitSign, bool omitUnit) const;
    // Digit counts that include the coefficient; the virtual getMaxDigits and
    // getMaxDecimalPlaces of the printable look at the subscripts only.
    int getTermMaxDigits() const;
    int getTermMaxDecimalPlaces() const;
    bool isSingleLine() const;
    bool hasBigOperator() const;
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, bool omitSign,
                       bool omitUnit, bool measureOnly);

    // The printable operations.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

private:
    friend CArchive& operator<<(CArchive& ar, const MTerm& term);
    friend CArchive& operator>>(CArchive& ar, MTerm& term);
    void makeZero();
    // The variable part is exactly the degree sign.
    bool isDegreeUnit() const;

    MNumber m_coefficient;
    MVariableList m_variables;
    int m_state;
    int m_extentValid;
    MTextExtent m_cachedExtent;
};

CArchive& operator<<(CArchive& ar, const MTerm& term);
CArchive& operator>>(CArchive& ar, MTerm& term);

// Division and common factors of terms.
void reduceTermRatio(MTerm& a, MTerm& b);
bool variablesDivide(const MTerm& a, const MTerm& b);
bool divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out);
bool termDividesEvenly(const MTerm& a, const MTerm& b);
bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out);
MTerm greatestCommonFactor(const MTerm& a, const MTerm& b);

// The shared constant terms, built once and never changed.
extern const MTerm kTermZero;
extern const MTerm kTermOne;
extern const MTerm kTermMinusOne;
extern const MTerm kTermI;
extern const MTerm kTermE;
