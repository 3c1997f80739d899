#pragma once

// What the two percent topics write and round: every number of their
// sentences and choices goes through one formatter (fixed notation, trailing
// zeros dropped, never an exponent: a whole of 100009000 must not print as
// 1.00009e+08), quantities carry a unit of measure or are sums of money, and
// answers are rounded half away from zero on their decimal value, with a
// small tolerance so that 2.05, stored as 2.04999..., still rounds up.

#include "foundation/cstring.h"

#include <QString>

class MMathObject;

// The unit indexes of formatQuantityWithUnit: 0 money, 1 ... 8 units of
// measure; any other index means none chosen yet.
constexpr int kMoneyUnit = 0;
constexpr int kUnitCount = 9;

// x in fixed notation without trailing zeros, in the C locale; "0" for -0.
CString formatPlainNumber(double x);
// x rounded to the given number of decimal places (0: whole), halves away
// from zero.
double roundHalfAway(double x, int places);

// Quantity x with its unit ("1 minute", "1.5 minutes", "3 inches") or as
// money ("$12", "$12.50"). A unit outside 0 ... 8 is chosen first and
// handed back: any index, but money only for a whole amount.
CString formatQuantityWithUnit(double x, int& unit);
// The key of a choice text for offerWrongChoices: the texts of one
// formatter and one unit are equal exactly when their values are.
int percentChoiceKey(const CString& text);
// Rounds x in place: to tenths when |x| > 2 and the unit is not money (no
// unit included), otherwise to hundredths.
void roundPercentAnswer(double& x, int unit);
// What a student sees of a choice text without working it out: its words
// as they are and each number by its places ("$#.2", "#.1%"), so that a
// topic can put a wrong choice of the answer's look beside the answer.
QString percentChoiceForm(const MMathObject& choice);
