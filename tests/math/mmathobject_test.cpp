#include "expressiontesting.h"

#include "math/mmathobject.h"

#include <gtest/gtest.h>

namespace {

TEST(MathObjectMarkup, PlaceholderUntilHolderTestsLand)
{
    MMathObject text("abc");
    EXPECT_EQ(text.type(), 508);
}

} // namespace
