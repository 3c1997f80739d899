#pragma once

// Two choices of one question that name one value, which no set may offer:
// as written, where texts differ only in how their numbers are written
// ("IQR = 8.0" beside "IQR = 8", "2.50" beside "2.5"; choices that are math
// objects are compared by value in choicerules.h), and at a tie, where the
// topic tells the exact value its rounded answer stands for: a wrong choice
// of the answer's text around its one number that rounds that value too
// (2.62 beside the answer 2.63 for b = 21/8 = 2.625, the same value rounded
// the other way).

#include <QString>
#include <QStringList>

class MExpQuestion;
struct MChoiceRulesAllowance;

// The text with each number written in its shortest form: 8.0 as 8, 2.50
// as 2.5, 1,000 as 1000, -0 as 0.
QString numbersAsValues(const QString& text);

// The pairs of the question's choices that name one value, as problems.
QStringList choicesOfOneValue(const MChoiceRulesAllowance& allowance, const MExpQuestion& question);
