#pragma once

// Whole numbers read off an expression's value, for the reports of the
// question builders and the signatures of questions: an expression without a
// value reads 0, and a value beyond the int range stops at its end.

class MExpression;

// The value truncated toward zero.
int truncatedValue(const MExpression& e);
// The value times 1000, truncated toward zero.
int valueTimes1000(const MExpression& e);
