/*
 * Checks that fraction conversion changes a tuple's entries in place, and that the swap helpers
 * exchange whole contents.
 */
#include "math/mexpression.h"
#include "math/morderedntuple.h"
#include "math/mpoint.h"

#include <gtest/gtest.h>

namespace mprintable_conversions_test {

TEST(PrintableConversionTest, OnlyPlainFractionsBecomeDecimals)
{
    MOrderedNTuple tuple;
    tuple.setCount(3);
    tuple.setEntry(0, MExpression("1/4"));
    tuple.setEntry(1, MExpression("x/2"));
    tuple.setEntry(2, MExpression("3/0"));
    // The list holds pointers, so comparing it afterwards tests the identity of the children, not
    // their text. Replacing a child would leave other holders with an outdated pointer.
    const QList<MPrintable*> before = tuple.getChildren();
    tuple.convertFractionsToDecimals();
    EXPECT_EQ(tuple.getChildren(), before); // the same child objects
    EXPECT_EQ(tuple.entry(0)->toText(), "0.25");
    EXPECT_EQ(tuple.entry(1)->toText(), MExpression("x/2").toText());
    // A fraction that cannot be evaluated is kept, not given a made-up value.
    EXPECT_EQ(tuple.entry(2)->toText(), MExpression("3/0").toText());
}

TEST(PrintableConversionTest, SwapsExchangeContents)
{
    MExpression a("x+1");
    MExpression b("2y");
    // Both texts are taken before the swap, since afterwards neither expression still holds its
    // own.
    const CString textA = a.toText();
    const CString textB = b.toText();
    swapExpressions(a, b);
    EXPECT_EQ(a.toText(), textB);
    EXPECT_EQ(b.toText(), textA);

    MVector u(1, 2);
    MVector v(-3, 4);
    swapVectors(u, v);
    EXPECT_EQ(u.x, -3);
    EXPECT_EQ(u.y, 4);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
}

}  // namespace mprintable_conversions_test
