#pragma once

// Numbers that the question makers read off expressions and compare.

#include "math/mexpression.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <string>

namespace topicvalue {

// The value of e; 0 when it has none.
inline double orZero(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) ? v : 0;
}

// The value of e; NaN when it has none, so that every comparison with it
// fails.
inline double orNan(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) ? v : std::nan("");
}

// Whether v is a whole number, but for a difference below 1e-9 that sums of
// decimals leave.
inline bool isNearlyWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// a and b are one value, the rounding noise of sums and products of drawn
// decimals aside (the tolerance every word problem uses for its numbers).
inline bool approx(double a, double b)
{
    constexpr int kApproxFactor = 4;
    return isApproxEqual(a, b, kApproxFactor);
}

// The value of e with each letter its own number, first + step · (its place
// after 'a'), so that expressions in several letters compare too; false when
// it has no finite value there.
inline bool valueWithLetters(const MExpression& e, double first, double step, double& value)
{
    MExpression at(e);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (at.hasVariable(letter))
            at.substituteVariable(letter, MExpression(first + step * (letter - 'a')), 0);
    }
    return at.evaluate(&value) && std::isfinite(value);
}

// The letters a to z that e holds, in that order: read once for an
// expression valued at several points.
inline std::string lettersHeld(const MExpression& e)
{
    std::string letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (e.hasVariable(letter))
            letters += letter;
    }
    return letters;
}

// As above, with e's letters read once (lettersHeld).
inline bool valueWithLetters(const MExpression& e, const std::string& letters, double first, double step,
                             double& value)
{
    MExpression at(e);
    for (const char letter : letters)
        at.substituteVariable(letter, MExpression(first + step * (letter - 'a')), 0);
    return at.evaluate(&value) && std::isfinite(value);
}

} // namespace topicvalue
