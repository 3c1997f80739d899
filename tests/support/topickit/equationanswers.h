#pragma once

// The SymPy line of an equation topic's question (sympyline.h): the rule
// "equation" with the letter solved for, the equation and the choices as
// solution sets. A question whose body holds no equation writes "?" for the
// equation, which the checker reports.

#include "sympyline.h"

MSympyLine equationLine(const QString& caseName, const MExpQuestion& question);
// The same with the rule "equation-rounded", for answers whose decimals are
// rounded to thousandths.
MSympyLine roundedEquationLine(const QString& caseName, const MExpQuestion& question);
// The same with the rule "equation-hundredths", for answers that are exact
// or rounded to hundredths.
MSympyLine hundredthsEquationLine(const QString& caseName, const MExpQuestion& question);
