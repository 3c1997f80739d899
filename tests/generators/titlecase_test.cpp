#include "generators/mgenerator.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace titlecase_test {

namespace {

QString titleCase(const char* text)
{
    return MGenerator::normalizeTitleCase(CString(QString::fromUtf8(text))).toQString();
}

struct TitleCase
{
    const char* text;
    const char* expected;
};

const TitleCase kCases[] = {
    { "solving equations with the distributive property", "Solving Equations with The Distributive Property" },
    { "x-intercepts of f(x)", "X-Intercepts of f(x)" },
    { "the slope", "The Slope" },
    { "graphing y = mx + b", "Graphing y = Mx + b" },
    { "", "" },
    // Phrases win over small words and keep their own capitals anywhere.
    { "AREA OF SA + V", "Area of SA + V" },
    { "the area and the SA", "The Area and the SA" },
    { "using l'hôpital's rule", "Using L'Hôpital's Rule" },
    { "x-coordinates and y", "X-Coordinates and y" },
    { "points on x-coordinates", "Points on x-coordinates" },
    // A phrase stands only as whole words.
    { "sash", "Sash" },
    { "gcf (greatest common factor)", "GCF (Greatest Common Factor)" },
    { "solving for x²", "Solving for x²" },
    { "e\u02E3 and eˣ", "Eˣ and eˣ" },
};

} // namespace

TEST(TitleCaseTest, CapitalisesWordsButSmallWordsAndPhrases)
{
    for (const TitleCase& c : kCases)
        EXPECT_EQ(titleCase(c.text), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TitleCaseTest, TextMetAgainGivesItsOwnResult)
{
    // Each text twice in a row, then the list backwards: texts come back
    // just met, after a few others and after many, and texts that differ
    // only in their capitals stay apart.
    const TitleCase kAgain[] = {
        { "THE SLOPE", "The Slope" },
        { "the slope", "The Slope" },
        { "The Slope of SA", "The Slope of SA" },
    };
    std::vector<TitleCase> order(std::begin(kCases), std::end(kCases));
    order.insert(order.end(), std::begin(kAgain), std::end(kAgain));
    const std::vector<TitleCase> backwards(order.rbegin(), order.rend());
    order.insert(order.end(), backwards.begin(), backwards.end());
    for (const TitleCase& c : order) {
        EXPECT_EQ(titleCase(c.text), QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(titleCase(c.text), QString::fromUtf8(c.expected)) << c.text << " (again)";
    }
}

TEST(TitleCaseTest, SafeOnSeveralThreadsAtOnce)
{
    std::atomic<int> wrong{ 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&wrong, t] {
            for (int i = 0; i < 300; ++i) {
                const TitleCase& c = kCases[(i + t) % (sizeof(kCases) / sizeof(kCases[0]))];
                if (titleCase(c.text) != QString::fromUtf8(c.expected))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace titlecase_test
