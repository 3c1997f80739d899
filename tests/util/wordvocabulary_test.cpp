/*
 * Pins the exact English text made from numbers, amounts, units, places and names, and the
 * contents of the random word tables. The fixed-text tests compare whole strings, so a change of
 * spacing, hyphen or plural shows up as a failure. The random test instead gathers many draws into
 * sets and compares those with the expected table sizes and entries.
 */
#include "util/wordvocabulary.h"

#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace wordvocabulary_test {

namespace {

// Turns a CString into a std::string, so that comparisons go by content, failures print readable
// text and the sets below can order the words.
std::string str(const CString& s)
{
    return s.constData();
}

} // namespace

TEST(WordVocabularyTest, NumbersInWords)
{
    // The input is text, so leading zeros, commas and spaces can be tested as well as values. A
    // zero whole part is dropped before a fraction ("0.1" gives "one tenth"), and the place name
    // follows the last fraction digit: "3.25" ends in the hundredths, so 25 is counted in
    // hundredths. An empty result marks refused input.
    const struct
    {
        const char* digits;
        const char* words;
    } cases[] = {
        { "0", "zero" },
        { "000", "zero" },
        { "7", "seven" },
        { "10", "ten" },
        { "15", "fifteen" },
        { "40", "forty" },
        { "47", "forty-seven" },
        { "100", "one hundred" },
        { "115", "one hundred fifteen" },
        { "305", "three hundred five" },
        { "2000", "two thousand" },
        { "1000005", "one million, five" },
        { "1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven" },
        { "1,000,000", "one million" },
        { "12 000", "twelve thousand" },
        { "1000000000000000", "one zillion" },
        { "1000000000000000000", "one TOO BIG" },
        { "3.25", "three and twenty-five hundredths" },
        { "12.05", "twelve and five hundredths" },
        { "0.1", "one tenth" },
        { "3.01", "three and one hundredth" },
        { "0.5", "five tenths" },
        { ".5", "five tenths" },
        { "0.0001", "one ten-thousandth" },
        // Text that is not a plain non-negative number is refused, not guessed at.
        { "-3", "" },
        { "1e+06", "" },
        { "1.2.3", "" },
        { "12a", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(numberToWords(c.digits)), c.words) << c.digits;
    // More fraction digits than place names: no crash, the place says so.
    EXPECT_EQ(str(numberToWords("0.0000000000000001")), "one Error 644p");
}

TEST(WordVocabularyTest, OrdinalSuffixes)
{
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
    // 121 ends in 21 and takes "st". The sign is ignored. The lowest int is written as -2147483647
    // - 1 because 2147483648 does not fit an int, which also means its magnitude cannot be had by
    // plain negation.
    const struct
    {
        int n;
        const char* suffix;
    } cases[] = {
        { 0, "th" },   { 1, "st" },   { 2, "nd" },   { 3, "rd" },   { 4, "th" },
        { 11, "th" },  { 12, "th" },  { 13, "th" },  { 19, "th" },  { 21, "st" },
        { 22, "nd" },  { 23, "rd" },  { -2, "nd" },  { -11, "th" }, { 101, "st" },
        { 102, "nd" }, { 103, "rd" }, { 111, "th" }, { 112, "th" }, { 113, "th" },
        { 121, "st" }, { 1011, "th" }, { 1012, "th" }, { 1013, "th" }, { 1021, "st" },
        { -113, "th" }, { 2147483647, "th" }, { -2147483647 - 1, "th" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(ordinalSuffix(c.n)), c.suffix) << c.n;
}

TEST(WordVocabularyTest, MoneyAndQuantities)
{
    EXPECT_EQ(str(formatMoney(3)), "$3");
    EXPECT_EQ(str(formatMoney(3.5)), "$3.50");
    // Cents are left off for whole amounts only, and that is decided before rounding: 2.999999 is
    // not whole, so it keeps two decimals and prints as 3.00.
    EXPECT_EQ(str(formatMoney(2.999999)), "$3.00");
    EXPECT_EQ(str(formatMoney(0)), "$0");
    // A large whole amount keeps all its digits.
    EXPECT_EQ(str(formatMoney(1234567)), "$1234567");

    EXPECT_EQ(str(formatQuantity(1, "L", false)), "1 L");
    EXPECT_EQ(str(formatQuantity(1, "L", true)), "one L");
    EXPECT_EQ(str(formatQuantity(3, "apple", true)), "three apples");
    EXPECT_EQ(str(formatQuantity(10, "apple", true)), "ten apples");
    // With words asked for, ten is still spelled out but 12 stays in digits, as do fractions and
    // negative numbers. Zero takes the plural.
    EXPECT_EQ(str(formatQuantity(12, "apple", true)), "12 apples");
    EXPECT_EQ(str(formatQuantity(0, "apple", true)), "zero apples");
    EXPECT_EQ(str(formatQuantity(2.5, "apple", true)), "2.5 apples");
    EXPECT_EQ(str(formatQuantity(2.5, "gal.", false)), "2.5 gal.s");
    EXPECT_EQ(str(formatQuantity(-3, "apple", true)), "-3 apples");

    EXPECT_EQ(str(numberPhrase(42, 0)), "42");
    EXPECT_EQ(str(numberPhrase(42, 100)), "forty-two");
    // Words cannot say a negative number: the digits stay.
    EXPECT_EQ(str(numberPhrase(-4, 100)), "-4");
}

TEST(WordVocabularyTest, NamesOfPlacesDegreesAndTermCounts)
{
    // The first argument is a power of ten: 2 is hundreds, -1 tenths. Names reach from -14 to 14,
    // and one step beyond on either side gives the error text that also ends the 16-digit fraction
    // in NumbersInWords.
    EXPECT_EQ(str(placeValueName(0, false)), "one");
    EXPECT_EQ(str(placeValueName(2, true)), "hundreds");
    EXPECT_EQ(str(placeValueName(3, true)), "thousands");
    EXPECT_EQ(str(placeValueName(14, false)), "hundred trillion");
    EXPECT_EQ(str(placeValueName(-1, true)), "tenths");
    EXPECT_EQ(str(placeValueName(-4, false)), "ten-thousandth");
    EXPECT_EQ(str(placeValueName(-6, false)), "millionth");
    EXPECT_EQ(str(placeValueName(-14, true)), "hundred-trillionths");
    EXPECT_EQ(str(placeValueName(15, false)), "Error 644p");
    EXPECT_EQ(str(placeValueName(-15, true)), "Error 644p");

    EXPECT_EQ(str(polynomialDegreeName(0, false, false)), "constant");
    EXPECT_EQ(str(polynomialDegreeName(2, false, false)), "quadratic");
    // The first flag chooses between "quartic" and "fourth degree", the second between "quintic"
    // and "fifth degree". Degree 2 has its name with both flags off, and 13 falls back to digits
    // with an ordinal suffix.
    EXPECT_EQ(str(polynomialDegreeName(4, true, false)), "quartic");
    EXPECT_EQ(str(polynomialDegreeName(4, false, true)), "fourth degree");
    EXPECT_EQ(str(polynomialDegreeName(5, false, true)), "quintic");
    EXPECT_EQ(str(polynomialDegreeName(5, true, false)), "fifth degree");
    EXPECT_EQ(str(polynomialDegreeName(12, true, true)), "twelfth degree");
    EXPECT_EQ(str(polynomialDegreeName(13, true, true)), "13th degree");

    EXPECT_EQ(str(termCountName(1)), "monomial");
    EXPECT_EQ(str(termCountName(3)), "trinomial");
    EXPECT_EQ(str(termCountName(9)), "polynomial with nine terms");
    EXPECT_EQ(str(termCountName(12)), "polynomial with 12 terms");
    EXPECT_EQ(str(termCountName(0)), "polynomial with 0 terms");

    EXPECT_EQ(str(possessive("James")), "James'");
    EXPECT_EQ(str(possessive("Mei")), "Mei's");
    // Only a lower-case final s drops the added s, so a name in capitals gets the full ending.
    EXPECT_EQ(str(possessive("JAMES")), "JAMES's");
    EXPECT_EQ(str(possessive("")), "'s");
}

TEST(WordVocabularyTest, RandomWordsComeFromTheirTables)
{
    // The fixed seed makes the draws repeat from run to run, so the set sizes below do not vary by
    // chance.
    threadSrand(11);
    std::set<std::string> he, she, cities, volumes, masses, metals;
    for (int i = 0; i < 5000; ++i) {
        CString name, subject, possessiveWord;
        randomPerson(name, subject, possessiveWord);
        // ASSERT leaves the test at the first bad name instead of reporting it again over
        // thousands of rounds.
        ASSERT_FALSE(name.isEmpty());
        ASSERT_EQ(name.find(' '), -1) << name.constData();
        if (subject == "he") {
            EXPECT_EQ(str(possessiveWord), "his");
            he.insert(str(name));
        } else {
            EXPECT_EQ(str(subject), "she");
            EXPECT_EQ(str(possessiveWord), "her");
            she.insert(str(name));
        }
        cities.insert(str(randomCity()));
        volumes.insert(str(randomVolumeUnit()));
        masses.insert(str(randomMassUnit()));
        metals.insert(str(randomMetal()));
    }
    // Sets drop repeats, so these sizes count distinct words. Adding or removing a table entry
    // means changing the number here.
    EXPECT_EQ(he.size(), 41u);
    EXPECT_EQ(she.size(), 45u);
    EXPECT_EQ(cities.size(), 50u);
    EXPECT_TRUE(cities.count("Dar es Salaam"));
    EXPECT_EQ(volumes, (std::set<std::string>{ "L", "gal.", "ml", "fl. oz.", "qt." }));
    EXPECT_EQ(masses, (std::set<std::string>{ "kg", "oz.", "lb.", "mg" }));
    EXPECT_EQ(metals.size(), 6u);
    EXPECT_TRUE(metals.count("platinum"));
}

}  // namespace wordvocabulary_test
