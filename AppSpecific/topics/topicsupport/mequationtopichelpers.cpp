/*
 * Brings option values and flag groups into a usable state, wraps one value as a choice, and tries
 * a wrong choice in both signs. The answer check works apart from the solver: it puts numbers into
 * both sides and compares them as doubles within a tolerance. The functions share no state, and
 * results go back through return values and the arguments they change.
 */
#include "mequationtopichelpers.h"

#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "topicsupport/choiceforms.h"
#include "util/mloadingfutureversionexception.h"

#include <QVector>

#include <algorithm>
#include <cmath>

int optionInRange(int value, int lo, int hi, int fallback)
{
    return value >= lo && value <= hi ? value : fallback;
}

void allowAllWhenNone(qint32* const* flags, int count)
{
    // The whole group is read before a flag is written: 0, 0, 0 becomes 1, 1, 1, while 0, 5, 0
    // becomes 0, 1, 0.
    bool any = false;
    for (int i = 0; i < count; ++i)
        any = any || *flags[i] != 0;
    for (int i = 0; i < count; ++i)
        *flags[i] = !any || *flags[i] != 0 ? 1 : 0;
}

MMathObject singleSolutionObject(const MExpression& value, bool asDecimal)
{
    MSolutionSet set;
    set.addSolution(value);
    if (asDecimal)
        set.convertToDecimals();
    return MMathObject(set);
}

bool answerHolds(const MEquation& equation, const MSolutionSet& answer, bool linear)
{
    // The left side may be a plain number, as in 6 = 2x; the letter then comes from the right.
    const char letter = equation.left().getSingleVariable() ? equation.left().getSingleVariable()
                                                            : equation.right().getSingleVariable();
    if (answer.kind() == kSolutionList && answer.count() > 0) {
        for (int i = 0; i < answer.count(); ++i) {
            MExpression value;
            double x = 0;
            double left = 0;
            double right = 0;
            if (!answer.solutionAt(i, value) || !value.evaluate(&x) || !equation.left().evaluate(&left, letter, x)
                || !equation.right().evaluate(&right, letter, x))
                return false;
            // The tolerance grows with the sides: 1e-7 up to size 1, but 5e-4 for sides near 5000.
            if (std::fabs(left - right) > 1e-7 * std::max(1.0, std::max(std::fabs(left), std::fabs(right))))
                return false;
        }
        return true;
    }
    if (!linear)
        return true;
    // Numerically: the engine's own simplification is what may have slipped.
    double first = 0;
    bool constant = true;
    // 0.0 must come first, since the later differences are compared with the one found there.
    for (double x : { 0.0, 1.0, -2.5, 7.25 }) {
        double left = 0;
        double right = 0;
        if (!equation.left().evaluate(&left, letter, x) || !equation.right().evaluate(&right, letter, x))
            return false;
        const double d = left - right;
        if (x == 0.0)
            first = d;
        else
            constant = constant && std::fabs(d - first) <= 1e-9 * std::max(1.0, std::max(std::fabs(left), std::fabs(right)));
    }
    if (!constant)
        return false;
    const bool zero = std::fabs(first) <= 1e-9;
    return answer.kind() == kSolutionAllReals ? zero : !zero;
}

bool admittedWithEitherSign(choiceforms::MAnswerLookWatch& looks, int position, MExpression& value,
                            const std::function<MMathObject(const MExpression&)>& write, bool positiveOnly,
                            MMathObject& choice)
{
    choice = write(value);
    if (looks.admits(position, choice))
        return true;
    if (positiveOnly)
        return false;
    // The caller's value changes sign too, so that it matches choice; it stays negated when this
    // look is refused as well.
    value = value.buildNegation();
    value.simplify(kSimplifyStandard);
    choice = write(value);
    return looks.admits(position, choice);
}
