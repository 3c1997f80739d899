#pragma once

// The topic "Order of operations": evaluate an arithmetic expression of two
// to seven operations (sums, differences, products, quotients, and powers
// and absolute values as they arise), with integers, fractions or decimals;
// or evaluate an algebraic expression in up to three variables at given
// values. Integer quotients always come out even: the dividend is built to a
// target value. Wrong answers are the answer plus or minus a random number of
// the range.
//
// The options live twice (morderofopfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker and the
// builders read.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "morderofopfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MOrderOfOpOptions;

using MOrderOfOpGeneratorBase = MTopicGenerator<MOrderOfOpFields, MOrderOfOpOptions, &MOrderOfOpFields::m_bMultipleChoice>;

// The expression builders of the topic over one set of options. A builder
// call that reaches a redraw bound marks the build failed (its expression
// is then unusable) until the mark is reset.
class MOrderOfOpBuilder
{
public:
    explicit MOrderOfOpBuilder(const MOrderOfOpFields& options)
        : m_options(options)
    {
    }

    // The options as the builders read them: a value no control offers
    // reads as the field's default.
    int numberFormat() const;
    int complexity() const;
    int operationCount() const;

    // The number range of the size and avoid-negatives options.
    void getNumberRange(int& lo, int& hi) const;
    // A non-zero number of the number format in lo..bound (bound 0: lo..hi).
    MExpression randomOperand(int bound) const;
    // The target of an expression that may have any value.
    static constexpr int kAnyValue = 0;
    // A numeric expression of the operations; its value is the target unless that is kAnyValue.
    MExpression buildExpression(int operations, int target, bool noDivision, bool noAbsoluteValue);
    void chooseVariables(MExpression& X, MExpression& x0, MExpression& Y, MExpression& y0, MExpression& Z,
                         MExpression& z0) const;
    MExpression randomAlgebraicLeaf(const MExpression& X, const MExpression& Y, const MExpression& Z) const;
    static bool evaluateWithValues(MExpression e, MExpression X, MExpression x0, MExpression Y, MExpression y0,
                                   MExpression Z, MExpression z0, double& value);
    MExpression buildAlgebraicExpression(int operations, MExpression X, MExpression x0, MExpression Y,
                                         MExpression y0, MExpression Z, MExpression z0, bool noDivision,
                                         bool noAbsoluteValue);
    void applyDisplayOptions(MExpression& e) const;

    // Whether a builder call since the last reset reached a redraw bound.
    bool buildFailed() const { return m_failed; }
    void resetBuildFailed() { m_failed = false; }

private:
    const MOrderOfOpFields& m_options;
    bool m_failed = false;
};

class MOrderOfOpGenerator : public MOrderOfOpGeneratorBase
{
    M_DECLARE_SERIAL(MOrderOfOpGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 102;
    static const char* const kDirections;
    static const char* const kDescription;

    MOrderOfOpGenerator();
    ~MOrderOfOpGenerator() override;

    using MOrderOfOpGeneratorBase::makeQuestion;

    // The dialog's options as the builders read them.
    int numberFormat() const;
    int complexity() const;
    int operationCount() const;
    // The number range of the dialog's size and avoid-negatives options.
    void getNumberRange(int& lo, int& hi) const;
    // hi by size index: 4, 6, 10, 15, 20, 30, any other 10; lo 1 or -hi.
    static void numberRangeOf(int sizeIndex, bool avoidNegatives, int& lo, int& hi);

protected:
    MQuestion* makeQuestion(const MOrderOfOpFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title and directions name the kind of expression and the numbers.
    static void writeOptionTexts(const MOrderOfOpFields& options, MSetTexts& texts);
};
