/*
 * Checks the scrambling of credentials with a 25-byte key used as a 5 by 5 matrix, and the helpers
 * around it. scrambleBlock() puts a fill count before the data, pads with random bytes and
 * multiplies by the key, and unscrambleBlock() undoes this with the inverse matrix. Both need a
 * key that isUsableScramblerKey() accepts, so the tests pair good keys with singular and short
 * ones. The rest covers reading the key from the settings, wiping strings and a byte permutation.
 */
#include "util/credentials.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace credentials_test {

namespace {

// A key whose matrix has an even determinant (two equal columns).
QByteArray singularKey()
{
    // Equal columns make the determinant 0. Arithmetic on bytes is modulo 256, where a matrix has
    // an inverse only if its determinant is odd.
    QByteArray key = defaultCredentialScramblerKey();
    for (int r = 0; r < 5; ++r)
        key[r + 5] = key[r];
    return key;
}

} // namespace

TEST(CredentialsTest, ScrambledLengths)
{
    const QByteArray key = defaultCredentialScramblerKey();
    // Each five bytes of output carry four of the plain stream, which is the count byte and the
    // data. So 3 bytes make a stream of 4 and one block, 4 bytes spill into a second block, and
    // 100 make 101, hence 26 blocks or 130 bytes.
    struct Case { int in; int out; } cases[] = {{0, 5}, {1, 5}, {3, 5}, {4, 10}, {7, 10}, {8, 15}, {100, 130}};
    for (const Case& c : cases)
        EXPECT_EQ(scrambleBlock(QByteArray(c.in, 'p'), key).size(), c.out) << c.in;
}

TEST(CredentialsTest, ScrambleIsTheKeyMatrixOverFillCountDataAndRandomBytes)
{
    // Reading the output back with the inverse matrix gives the plain stream:
    // the fill count byte, the data, then the filler bytes.
    const QByteArray key = defaultCredentialScramblerKey();
    ASSERT_TRUE(isUsableScramblerKey(key));
    // The sizes fall on both sides of a full block: 3 bytes fill one exactly with the count, 4
    // need another. The last entry's length of 12 takes in the zero inside the text and the
    // literal's closing zero, so both must come back.
    for (const QByteArray& data :
         {QByteArray(), QByteArray("a"), QByteArray("abc"), QByteArray("abcd"), QByteArray("teacher@example.org"),
          QByteArray("p\xC3\xA4ss w\x00rd!", 12)}) {
        const QByteArray scrambled = scrambleBlock(data, key);
        QByteArray back;
        CString error;
        ASSERT_TRUE(unscrambleBlock(scrambled, key, back, error)) << error.constData();
        EXPECT_EQ(back, data);
    }
}

TEST(CredentialsTest, ScrambleDiffersEveryTime)
{
    const QByteArray key = defaultCredentialScramblerKey();
    const QByteArray first = scrambleBlock("secret", key);
    bool differs = false;
    // The random bytes may repeat by chance, so one equal result proves nothing; eight tries make
    // a false failure very unlikely.
    for (int i = 0; i < 8 && !differs; ++i)
        differs = scrambleBlock("secret", key) != first;
    EXPECT_TRUE(differs);
}

TEST(CredentialsTest, UnusableKeysAndDamagedBlobs)
{
    EXPECT_FALSE(isUsableScramblerKey(QByteArray(24, '\x01')));
    EXPECT_FALSE(isUsableScramblerKey(singularKey()));
    // An unusable key gives an empty result rather than bytes that could not be read back.
    EXPECT_TRUE(scrambleBlock("x", singularKey()).isEmpty());
    EXPECT_TRUE(scrambleBlock("x", QByteArray()).isEmpty());

    const QByteArray key = defaultCredentialScramblerKey();
    // Seven bytes and the count make two blocks, 10 bytes, so the cuts to 7 and the growth to 11
    // below are not whole blocks.
    const QByteArray good = scrambleBlock("abcdefg", key);
    struct Case { const char* what; QByteArray blob; QByteArray key; } cases[] = {
        {"empty", QByteArray(), key},
        {"not whole blocks", good.left(7), key},
        {"one byte more", good + 'x', key},
        {"fill count damaged", QByteArray(5, '\0'), key}, // decodes to a fill count of -12
        {"short key", good, key.left(24)},
        {"singular key", good, singularKey()},
    };
    for (const Case& c : cases) {
        // Holds a value beforehand to show that a failure sets the error and leaves the output
        // alone.
        QByteArray data("kept");
        CString error;
        EXPECT_FALSE(unscrambleBlock(c.blob, c.key, data, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(data, QByteArray("kept")) << c.what;
    }
}

TEST(CredentialsTest, KeyComesFromTheSetting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Nothing is stored yet, so the default key is used.
    EXPECT_EQ(credentialScramblerKey(settings), defaultCredentialScramblerKey());

    QByteArray other = defaultCredentialScramblerKey();
    other[24] = char(other.at(24) + 2); // an even change keeps the determinant odd
    ASSERT_TRUE(isUsableScramblerKey(other));
    settings.setValue(QLatin1String(kCredentialScramblerKeySetting), QString::fromLatin1(other.toHex().toUpper()));
    EXPECT_EQ(credentialScramblerKey(settings), other);
    // Anything but 50 hex digits of a usable key falls back to the default.
    for (const QString& bad : {QStringLiteral("zz"), QString::fromLatin1(other.toHex().left(48)),
                               QString::fromLatin1(singularKey().toHex()),
                               QString::fromLatin1(other.toHex()).replace(0, 2, QStringLiteral("g1"))}) {
        // The singular key has 50 valid digits and fails on its determinant; the last entry has
        // the right length but a g in it.
        settings.setValue(QLatin1String(kCredentialScramblerKeySetting), bad);
        EXPECT_EQ(credentialScramblerKey(settings), defaultCredentialScramblerKey()) << bad.toStdString();
    }
}

TEST(CredentialsTest, WipesOverwriteInThreeInterleavedPassesThenClear)
{
    QString text = QStringLiteral("abcdefg");
    overwriteWithFiller(text);
    ASSERT_EQ(text.size(), 7);
    // Positions 0, 3 and 6 share one filler, 1 and 4 the next, 2 and 5 the third.
    for (int i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i], text[i % 3]) << i;
        EXPECT_FALSE(QStringLiteral("abcdefg").contains(text[i]));
    }
    EXPECT_NE(text[0], text[1]);
    EXPECT_NE(text[1], text[2]);

    QByteArray bytes("abcd");
    overwriteWithFiller(bytes);
    EXPECT_EQ(bytes[0], bytes[3]);
    EXPECT_NE(bytes, QByteArray("abcd"));

    QString four = QStringLiteral("pass");
    wipeString(four);
    EXPECT_TRUE(four.isEmpty());
    QByteArray secret("password");
    wipeByteArray(secret);
    EXPECT_TRUE(secret.isEmpty());

    // A shared copy is left to its holder.
    QString original = QStringLiteral("shared");
    // The two strings share one buffer until either is changed, so filling it in place would
    // destroy the original's text as well.
    QString copy = original;
    wipeString(copy);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(original, QStringLiteral("shared"));
}

TEST(CredentialsTest, PermuteBytesCycle)
{
    // From s, the walk goes from i to (a * i + b) modulo the length until it is back at s, and
    // each position visited takes the byte of the next one. In the first case, position 1 takes C
    // from 2, 2 takes E from 4, 4 takes D from 3 and 3 takes B from 1; A stays, as 0 is not on the
    // walk.
    struct Case { const char* in; int a, b, s; const char* out; } cases[] = {
        {"ABCDE", 2, 0, 1, "ACEBD"}, // cycle 1, 2, 4, 3
        {"ABCDE", 2, 0, 0, "ABCDE"}, // 0 maps to itself
        {"ABCDE", 1, 1, 0, "BCDEA"}, // one cycle through every position
        {"ABCDE", 1, 0, 3, "ABCDE"},
        {"A", 0, 0, 0, "A"},
        {"ABCDEFG", 3, 2, 5, "CFBEADG"},
    };
    for (const Case& c : cases) {
        QByteArray bytes(c.in);
        EXPECT_TRUE(permuteBytesCycle(bytes, c.a, c.b, c.s)) << c.in << c.a << c.b << c.s;
        EXPECT_EQ(bytes, QByteArray(c.out)) << c.in << c.a << c.b << c.s;
    }
    // Arguments whose walk would never return to s, or that lie outside the
    // array, change nothing.
    struct Bad { const char* in; int a, b, s; } bad[] = {
        {"ABCD", 2, 0, 1}, {"ABCDEF", 3, 1, 0}, {"ABC", 1, 0, 3}, {"ABC", 1, 0, -1},
        {"ABC", -1, 0, 0}, {"ABC", 1, -2, 0}, {"", 1, 0, 0},
    };
    for (const Bad& c : bad) {
        QByteArray bytes(c.in);
        EXPECT_FALSE(permuteBytesCycle(bytes, c.a, c.b, c.s)) << c.in << c.a << c.b << c.s;
        EXPECT_EQ(bytes, QByteArray(c.in));
    }
}

}  // namespace credentials_test
