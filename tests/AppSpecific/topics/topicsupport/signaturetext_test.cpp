// Signatures read from a question's text: one question in other letters,
// or with its unordered parts in another order, signs alike; words keep
// their letters, and the code is the same in every run.

#include "topicsupport/signaturetext.h"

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

} // namespace signaturetext_test
