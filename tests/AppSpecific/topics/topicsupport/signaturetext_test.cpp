// Signatures read from a question's text: one question in other letters,
// or with its unordered parts in another order, signs alike; words keep
// their letters, and the code is the same in every run.

#include "topicsupport/signaturetext.h"

#include "math/mexpression.h"

#include <gtest/gtest.h>

namespace signaturetext_test {

TEST(SignatureText, LettersAreRenamedInOrderOfFirstAppearance)
{
    struct Case
    {
        const char* text;
        const char* renamed;
    };
    const Case cases[] = {
        { "n = sqrt(2 - n)", "a = sqrt(2 - a)" },
        { "x = sqrt(2 - x)", "a = sqrt(2 - a)" },
        { "3m^2 - 9mk", "3a^2 - 9ab" },
        { "2/bb = 1/b - 1/bb", "2/aa = 1/a - 1/aa" },
        // A letter written again is a power; the engine's words stay.
        { "3 * root(2, 3bbb)", "3 * root(2, 3aaa)" },
        { "sqrt(y) + sin x", "sqrt(a) + sin b" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(signaturetext::withLettersInOrder(QString::fromUtf8(c.text)), QString::fromUtf8(c.renamed)) << c.text;
}

TEST(SignatureText, CodesAreFixedAndIgnoreTheOrderOfUnorderedParts)
{
    // FNV-1a of "abc": stored with questions, so it must never move.
    EXPECT_EQ(quint32(signaturetext::textCode(QStringLiteral("abc"))), 0x1a47e90bu);
    EXPECT_NE(signaturetext::textCode(QStringLiteral("(1, 2)")), signaturetext::textCode(QStringLiteral("(2, 1)")));
    EXPECT_EQ(signaturetext::unorderedCode({ QStringLiteral("(√2, 0)"), QStringLiteral("(-√2, 1)") }),
              signaturetext::unorderedCode({ QStringLiteral("(-√2, 1)"), QStringLiteral("(√2, 0)") }));
    // The parts stay apart: "ab" + "c" is not "a" + "bc".
    EXPECT_NE(signaturetext::unorderedCode({ QStringLiteral("ab"), QStringLiteral("c") }),
              signaturetext::unorderedCode({ QStringLiteral("a"), QStringLiteral("bc") }));
}

TEST(SignatureText, FactorsAreOrderedWithoutRegardToTheirLetters)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool alike;
    };
    const Case cases[] = {
        { "11 * n", "n * 11", true },
        // A product over a quotient's bar, and a product inside a product.
        { "((2 ^ 3) * ((2 ^ -3) ^ -4)) / 2", "(((2 ^ -3) ^ -4) * (2 ^ 3)) / 2", true },
        { "(3 * x ^ 2) * (x ^ 3 * x)", "(x * x ^ 3) * (3 * x ^ 2)", true },
        { "(3 * x ^ 2 * x ^ 3) * x", "3 * x ^ 2 * (x ^ 3 * x)", true },
        // The order does not follow the letters drawn: x^3 and y^3 come first alike.
        { "y ^ 3 * (4 * x * y ^ 4)", "(4 * y * x ^ 4) * x ^ 3", true },
        // A leading 1 or -1 is a sign: 6 + (-1) is not 6 - 1.
        { "6 + 1 * (-1)", "6 + (-1) * 1", false },
        // Terms are not factors, and other numbers are other questions.
        { "2 * x + 3", "3 + 2 * x", false },
        { "11 * n", "12 * n", false },
    };
    for (const Case& c : cases) {
        const QString first = signaturetext::withLettersInOrder(
            signaturetext::withFactorsInOrder(MExpression(c.first)));
        const QString second = signaturetext::withLettersInOrder(
            signaturetext::withFactorsInOrder(MExpression(c.second)));
        EXPECT_EQ(first == second, c.alike) << c.first << " / " << c.second << ": " << first.toStdString() << " / "
                                            << second.toStdString();
    }
}

} // namespace signaturetext_test
