#pragma once

// The sides of a one-step equation or inequality, shared by the one-step
// equations and inequalities topics: the operation applied to the variable
// with a number a, the solution (or boundary) b, the variable side as the
// question writes it and the number side simplified:
//   addition        a + x, or x + (1 a)   number side b + a
//   subtraction     x - a, or a - x       b - a, or a - b
//   multiplication  a x                   a b
//   division        x / a                 b / a
// The factor 1 keeps a negative a a factor of its own, so that it reads
// x + (-4); the unit factors are drawn side by side, so that the 1 itself
// never shows (x + 4, not x + 1 4).

#include "util/mrandom.h"

#include <QtGlobal>

class MExpression;

// The operation that the sides apply to the variable.
enum MOneStepOperation { kOneStepAddition = 0, kOneStepSubtraction = 1, kOneStepMultiplication = 2, kOneStepDivision = 3 };

struct MOneStepSideOptions
{
    int operation = kOneStepAddition;
    // The numbers a and b are drawn from [low, top] of the kind (NumberKind).
    int low = 0;
    int top = 0;
    int kind = 0;
    // The forms -6 + x, x + (-4), x - (-2), 10 - x, and negative numbers in parentheses.
    bool negPlusVar = false;
    bool addNeg = false;
    bool subNeg = false;
    bool subVar = false;
    bool negInParen = false;
};

// The side options that the two one-step topics' fields give alike: the
// number kind and the five forms; the range is each topic's own.
template <class Fields>
MOneStepSideOptions oneStepSideOptions(const Fields& o, int low, int top)
{
    MOneStepSideOptions sides;
    sides.low = low;
    sides.top = top;
    sides.kind = numberFormatToKind(o.m_nNumberFormat);
    sides.negPlusVar = o.m_bNegPlusVar;
    sides.addNeg = o.m_bAddNeg;
    sides.subNeg = o.m_bSubNeg;
    sides.subVar = o.m_bSubVar;
    sides.negInParen = o.m_bNegInParen;
    return sides;
}

// The values of the one-step topics' complexity option, as both their dialogs
// number them and their sets store them.
enum MOneStepOperationChoice { kAdditionOrSubtraction = 0, kMultiplicationOrDivision = 1, kAnyOfTheFour = 2 };

// The operation a complexity option (MOneStepOperationChoice) draws; any
// other value adds.
int randomOneStepOperation(int complexity);

// One draw of the sides; a and b are the number and the solution, with
// their values times 1000 (truncated). False when a redraw loop reached its
// bound: the outputs are then unusable.
bool makeOneStepSides(const MOneStepSideOptions& options, const MExpression& variable, MExpression& a,
                      MExpression& b, MExpression& variableSide, MExpression& numberSide, int& aValue, int& bValue);
