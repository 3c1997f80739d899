/*
 * Checks two scanners that return an index: the next comma outside brackets and quotes, and the
 * end of a word.
 */
#include "util/textscan.h"

#include <gtest/gtest.h>

namespace textscan_test {

TEST(TextScanTest, FindTopLevelComma)
{
    // The search starts after the given position, so only -1 can find a comma at index 0.
    struct Case { const char* text; int position; int result; } cases[] = {
        { "f(a,b),c", -1, 6 },
        { "\"x,y\",z", -1, 5 },
        { "[1,2],3", -1, 5 },
        { "a,b,c", 1, 3 },
        { "a,b", 1, -1 },
        { "(a,b)", -1, -1 },
        { "", -1, -1 },
        { ",a", -1, 0 },
        { ",a", 0, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(findTopLevelComma(c.text, c.position), c.result) << c.text;
}

TEST(TextScanTest, FindWordBreak)
{
    EXPECT_EQ(findWordBreak("abc def", 0), 3);
    EXPECT_EQ(findWordBreak("abc\ndef ghi", 0), 3);
    EXPECT_EQ(findWordBreak("abc def\nghi", 4), 7);
    EXPECT_EQ(findWordBreak("abc def", 4), 7);
    // With no break left, the text's length is returned.
    EXPECT_EQ(findWordBreak("abcdef", 0), 6);
    EXPECT_EQ(findWordBreak("", 0), 0);
}

}  // namespace textscan_test
