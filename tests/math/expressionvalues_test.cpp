#include "math/expressionvalues.h"

#include "expressiontesting.h"

#include <gtest/gtest.h>

#include <climits>

namespace expressionvalues_test {

// Both readings truncate toward zero, read 0 where there is no value and stop
// at the ends of the int range; times 1000 leaves the range long before the
// value does.
TEST(ExpressionValuesTest, WholeNumbersReadOffTheValue)
{
    const struct
    {
        MExpression e;
        int truncated;
        int thousandfold;
    } cases[] = {
        { MExpression(2.75), 2, 2750 },
        { MExpression(-2.75), -2, -2750 },
        { MExpression(0.0004), 0, 0 },
        { MExpression(-0.0004), 0, 0 },
        { MExpression(2200000), 2200000, INT_MAX },
        { MExpression(-2200000), -2200000, INT_MIN },
        { MExpression(3.0e9), INT_MAX, INT_MAX },
        { MExpression(-3.0e9), INT_MIN, INT_MIN },
        { var('x'), 0, 0 },
        { node(kExpressionQuotient, MExpression(1), MExpression(0)), 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.e).constData());
        EXPECT_EQ(truncatedValue(c.e), c.truncated);
        EXPECT_EQ(valueTimes1000(c.e), c.thousandfold);
    }
}

} // namespace expressionvalues_test
