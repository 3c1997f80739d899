#pragma once

// MBinaryRelation: the two sides shared by every relation between two
// expressions (equation, inequality, approximation). MEquation adds the
// equals sign: reading left = right from text, its text forms, markup,
// painting, order-free hash and archive record.

#include "math/mexpression.h"
#include "math/mprintable.h"

#include "foundation/cstring.h"

class CArchive;
class MSolutionSet;
struct MSimpleInterval;
struct MSimplifyOptions;

class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation() = default;
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other);
    MBinaryRelation& operator=(const MBinaryRelation& other);
    ~MBinaryRelation() override;

    void assign(const MBinaryRelation& other);
    MExpression leftSide() const { return m_left; }
    MExpression rightSide() const { return m_right; }
    MExpression& left() { return m_left; }
    MExpression& right() { return m_right; }
    const MExpression& left() const { return m_left; }
    const MExpression& right() const { return m_right; }

    // Distinct variables of left + right.
    int countVariables(bool skipE, bool skipPi) const;
    void getVariableLetters(int& count, char* letters, bool flagA, bool flagB) const;
    // False when either side has no value; else the larger.
    bool getMaxConstantValue(double& out) const;
    void simplify(int mode, MSimplifyOptions* options);
    void invalidateLayout();
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool isSingleLine() const;
    // Left sides equivalent and right sides equivalent, in that order.
    bool isEqual(const MBinaryRelation& other) const;

    bool canWriteMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;
    int getMaxDecimalPlaces() const override;

protected:
    MExpression m_left;
    MExpression m_right;
};

class MEquation : public MBinaryRelation
{
public:
    // 0 = 0.
    MEquation();
    MEquation(const MExpression& left, const MExpression& right);
    MEquation(const MBinaryRelation& other);
    MEquation(const MEquation& other) = default;
    MEquation& operator=(const MEquation& other) = default;
    // left = right split at the only '=' outside parentheses, brackets and
    // quotes; anything else gives 0 = 0. Both sides are then simplified.
    explicit MEquation(const char* text);

    void setToZero();
    // "left = right" in display text.
    CString toText() const;
    // "[left = right]" in source text.
    CString toSourceText() const;
    // a * 97 + b with a <= b the side hashes, 32-bit wrap-around.
    virtual int getHash() const;
    MTextExtent layoutEquation(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    CString getMarkup(int mode) const override;

    // Solving in one variable (mequation_solve.cpp). left - right is
    // simplified, its numerator split into factors and each factor solved by
    // the expression solver of its shape; candidates of the kinds that can
    // bring extraneous roots are checked by substitution, trigonometric
    // families are expanded inside the interval when there is one (it may be
    // null), and with excludeDomain the values that make a denominator of a
    // side 0 are removed. False without exactly one variable, for a factor
    // no solver handles, and for an answer no solution set holds (a half
    // line, an interval); a false return leaves the set unsolved
    // (MSolutionSet::markUnsolved), whatever was found on the way.
    bool solve(MSolutionSet& out, const MSimpleInterval* interval, int excludeDomain) const;
    // True only for exactly one listed solution, which is copied out.
    bool solveUnique(MExpression& out, const MSimpleInterval* interval, int excludeDomain) const;
    // The letter (or a power of it) alone on the left, the rest simplified
    // in the mode on the right; out is written only on success.
    bool solveForVariable(char letter, MEquation& out, int mode) const;
    // The excluded values of both sides.
    MSolutionSet findExcludedValues() const;
    // The candidates that do not satisfy the equation go into rejected;
    // false when they cannot be tested (not a list, not one variable).
    bool findExtraneousSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const;

private:
    // The solve itself; false leaves out as it happens to be.
    bool solveInto(MSolutionSet& out, const MSimpleInterval* interval, int excludeDomain) const;
};

// The archive record: version 1, the left and the right expression records.
// Reading a newer version throws before anything changes.
void writeEquation(CArchive& ar, const MEquation& equation);
void readEquation(CArchive& ar, MEquation& equation);

// The order-free hash of two side hashes with the multiplier.
int relationHash(int leftHash, int rightHash, int multiplier);
