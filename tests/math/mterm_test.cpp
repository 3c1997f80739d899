/*
 * Checks how a term is built, simplified, combined, queried, hashed and stored. Most tests start
 * from text that is parsed and then simplified, since results such as like terms and common
 * factors are stated for the standard form; a few use raw terms on purpose to look at the state
 * mark. That mark records whether simplifying is still due, and it has to survive a trip through
 * the archive. The last test feeds damaged bytes to the reader and accepts either a loaded term or
 * an archive exception.
 */
#include "mathtesting.h"
#include "math/mterm.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <random>

namespace mterm_test {

namespace {

MTerm withImaginaryPower(int coefficient, int k)
{
    // The power of i is given as a variable and not as part of the coefficient, so that simplify
    // has something to fold.
    MTerm t(MNumber(coefficient, 0), MVariable('i', k));
    t.simplify(kSimplifySmallest);
    return t;
}

MTerm simplified(const char* text)
{
    MTerm t(text);
    t.simplify(kSimplifySmallest);
    return t;
}

MTerm roundTrip(const MTerm& t)
{
    // Writes and reads with separate archives, so the copy can only know what the bytes hold.
    const QByteArray bytes = storeWith([&](CArchive& ar) { ar << t; });
    MTerm back;
    loadWith(bytes, [&](CArchive& ar) { ar >> back; });
    return back;
}

} // namespace

TEST(MTermTest, ImaginaryUnitFoldsIntoTheCoefficient)
{
    // Positive powers of i repeat with period 4: i, -1, -i, 1. So 3i^6 equals 3i^2, which is -3.
    const std::pair<int, const char*> cases[] = {
        { 1, "3i" }, { 2, "-3" }, { 3, "-3i" }, { 4, "3" }, { 5, "3i" }, { 6, "-3" }, { -1, "3" },
    };
    for (const auto& c : cases) {
        const MTerm t = withImaginaryPower(3, c.first);
        EXPECT_EQ(t.toText(), c.second) << c.first;
        EXPECT_TRUE(t.isSimplified());
    }
    EXPECT_TRUE(withImaginaryPower(3, 2).variables().isEmpty());
    // A negative power is not folded. The factor stays in the list even though the term counts as
    // simplified.
    EXPECT_FALSE(withImaginaryPower(3, -1).variables().isEmpty());
}

TEST(MTermTest, Construction)
{
    EXPECT_EQ(MTerm().toText(), "0");
    EXPECT_EQ(MTerm(-4).toText(), "-4");
    // The constructor marks a term as simplified only if nothing is left to do. The fraction 1/2
    // might still need reducing and i^2 still needs folding, while 5 and 2x^2 are ready.
    EXPECT_EQ(MTerm(MNumber(1, 2, 0, 0)).state(), kTermNeedsSimplifying);
    EXPECT_EQ(MTerm(MNumber(5)).state(), kTermSimplified);
    EXPECT_EQ(MTerm(MNumber(2), MVariable('x', 2)).state(), kTermSimplified);
    EXPECT_EQ(MTerm(MNumber(2), MVariable('i', 2)).state(), kTermNeedsSimplifying);
    EXPECT_EQ(MTerm('x', 2).toText(), "xx");
    // These code constructors accept letters and named symbols. The letter i, a digit and the code
    // 31 are turned into the number zero instead.
    EXPECT_TRUE(MTerm('i', 2).equalsInteger(0));
    EXPECT_TRUE(MTerm('7', 1).equalsInteger(0));
    EXPECT_TRUE(MTerm(31, 1, 5).equalsInteger(0));
    EXPECT_EQ(MTerm(1, 2, 3).toText(), "3PI*PI");
    EXPECT_EQ(kTermE.toText(), "e");
    EXPECT_EQ(kTermI.toText(), "i");
    EXPECT_TRUE(kTermMinusOne.equalsInteger(-1));
    EXPECT_TRUE(kNumberI.isImaginaryUnit());
}

TEST(MTermTest, ZeroAndMultiplication)
{
    // A zero coefficient makes the variables meaningless, so simplifying drops them and leaves the
    // plain number 0.
    MTerm zero(MNumber(0), MVariable('x', 2));
    zero.variables().append(MVariable('y', 1));
    zero.setSimplified(false);
    zero.simplify(kSimplifySmallest);
    EXPECT_TRUE(zero.equalsInteger(0));

    MTerm t = simplified("3xy");
    t.multiplyBy(MTerm(0));
    EXPECT_TRUE(t.equalsInteger(0));
    EXPECT_EQ(t.state(), kTermSimplified);

    EXPECT_EQ(simplified("2x").multipliedBy(simplified("3xy")).toText(), "6xxy");
    EXPECT_EQ(simplified("2i").multipliedBy(simplified("3i")).toText(), "-6");
    MTerm u = simplified("x");
    // The exponents 1 and -1 cancel, and the variable must vanish and not linger as x^0.
    u.multiplyBy(MTerm(MNumber(1), MVariable('x', -1)));
    EXPECT_EQ(u.toText(), "1");
}

TEST(MTermTest, LikeTermsAndAddition)
{
    EXPECT_TRUE(simplified("3x").isLikeTerm(simplified("-5x")));
    // Being imaginary is part of the kind of a term: 3ix and 3x cannot be added into one term,
    // though both have x.
    EXPECT_FALSE(simplified("3ix").isLikeTerm(simplified("3x")));
    EXPECT_TRUE(simplified("xy").isLikeTerm(simplified("yx")));
    EXPECT_TRUE(simplified("2xy").isEqual(simplified("2yx")));
    // Equality does not depend on the order of the variables, even before simplifying.
    EXPECT_TRUE(MTerm("2xy").isEqual(MTerm("2yx")));
    EXPECT_FALSE(simplified("2xy").isEqual(simplified("3yx")));

    // On refusal the first term must stay unchanged, as the caller still needs it.
    MTerm a = simplified("3ix");
    EXPECT_FALSE(MTerm::addLikeTerm(a, simplified("2x")));
    EXPECT_EQ(a.toText(), "3ix");
    MTerm b = simplified("2x");
    EXPECT_TRUE(MTerm::addLikeTerm(b, simplified("-2x")));
    EXPECT_TRUE(b.equalsInteger(0));
    // The sum 2x - 2x must lose its x too, or the zero would still look like a term in x.
    EXPECT_TRUE(b.variables().isEmpty());
}

TEST(MTermTest, DivisionAndCommonFactors)
{
    MTerm a = simplified("-6xxy");
    MTerm b = simplified("4xyyy");
    // The factor takes gcd(6, 4) = 2 and the smaller exponent of each variable, x^1 and y^1. The
    // sign of -6 is left out.
    EXPECT_EQ(greatestCommonFactor(a, b).toText(), "2xy");
    EXPECT_EQ(greatestCommonFactor(MTerm(5), MTerm(7)).toText(), "1");
    EXPECT_TRUE(termDividesEvenly(simplified("6x"), MTerm(3)));
    EXPECT_FALSE(termDividesEvenly(simplified("6x"), MTerm(4)));
    MTerm out(99);
    EXPECT_TRUE(divideTerms(simplified("6xx"), simplified("3x"), out));
    EXPECT_EQ(out.toText(), "2x");
    // The marker 99 shows that a failed division does not write to out.
    out = MTerm(99);
    EXPECT_FALSE(divideIfDivisible(simplified("6x"), simplified("3y"), out));
    EXPECT_TRUE(out.equalsInteger(99));
    // Only the variables have to divide; the coefficients may leave a fraction, here 6/4 = 3/2.
    EXPECT_TRUE(divideIfDivisible(simplified("6xy"), simplified("4y"), out));
    EXPECT_EQ(out.toText(), "3/2x");
    // Division by zero reports success and gives an undefined coefficient, so a true result alone
    // does not promise a usable number.
    EXPECT_TRUE(divideIfDivisible(simplified("6x"), MTerm(0), out));
    EXPECT_TRUE(out.coefficient().isUndefined());
    MTerm p = simplified("6xxy");
    MTerm q = simplified("4x");
    // Both terms are changed in place: the common factor 2x is cancelled from 6x^2y and 4x.
    reduceTermRatio(p, q);
    EXPECT_EQ(p.toText() + "/" + q.toText(), "3xy/2");
    EXPECT_TRUE(variablesDivide(simplified("xxy"), simplified("xy")));
    EXPECT_FALSE(variablesDivide(simplified("xy"), simplified("xxy")));
}

TEST(MTermTest, Queries)
{
    const MTerm t = simplified("3xxy");
    EXPECT_EQ(t.getDegree(false), 3);
    EXPECT_EQ(t.getExponentOf('x'), 2);
    EXPECT_EQ(t.getExponentOf('z'), 0);
    EXPECT_EQ(t.getHighestPowerCode(false), 'x');
    EXPECT_EQ(t.measureSize(), 3);
    EXPECT_EQ(MTerm(1).measureSize(), 1);
    EXPECT_TRUE(t.isNonConstant(false));
    // The flag decides whether i makes a term non-constant.
    EXPECT_TRUE(MTerm(MNumber(2, 1)).isNonConstant(true));
    EXPECT_FALSE(MTerm(MNumber(2, 1)).isNonConstant(false));
    EXPECT_TRUE(simplified("2pi").isConstant(true, false));
    EXPECT_FALSE(simplified("2pi").isReal(false));
    EXPECT_TRUE(simplified("2pi").isReal(true));
    EXPECT_TRUE(simplified("3i").isImaginary());
    EXPECT_TRUE(MTerm(MNumber(1), MVariable('i', 1)).isImaginary());
    int n = 0;
    EXPECT_TRUE(MTerm(-8).getInteger(n));
    EXPECT_EQ(n, -8);
    EXPECT_FALSE(t.getInteger(n));
    EXPECT_TRUE(MTerm(-8).isRealInteger());
    MTerm never = simplified("4xx");
    // 4x^2 qualifies through its even exponent; 4x depends on the sign of x.
    EXPECT_TRUE(never.isNeverNegative());
    MTerm maybe = simplified("4x");
    EXPECT_FALSE(maybe.isNeverNegative());
    MTerm root;
    EXPECT_TRUE(simplified("xxxxyy").getVariableRoot(2, root));
    EXPECT_EQ(root.toText(), "xxy");
    EXPECT_FALSE(simplified("xxx").getVariableRoot(2, root));
    // 12 contains the square 4, so a factor can leave a square root.
    EXPECT_TRUE(MTerm(12).hasRootFactor(2));
    EXPECT_TRUE(simplified("3xx").hasRootFactor(2));
    EXPECT_FALSE(simplified("3x").hasRootFactor(2));
    // Left unsimplified, so the parts below appear in the order in which the factors were
    // appended.
    MTerm mixedConstants(kNamedPi, 1, 2);
    mixedConstants.variables().append(MVariable('x', 1));
    mixedConstants.variables().append(MVariable('e', 1));
    EXPECT_EQ(mixedConstants.getVariablePart(true, true).toText(), "x");
    EXPECT_EQ(mixedConstants.getVariablePart(false, false).toText(), "PI*xe");
    // With the second flag set, e is not taken as a constant, so only 2 and pi remain.
    EXPECT_EQ(mixedConstants.getConstantFactors(false, true).toText(), "2PI");
    EXPECT_EQ(mixedConstants.getConstantFactors(false, false).toText(), "2PI*e");
    int count = 0;
    MVariable* array = t.getVariableArray(count, false);
    ASSERT_EQ(count, 2);
    // The first entry is y, with exponent 1, not the x^2 of the source text. The caller owns the
    // array and must release it with delete[].
    EXPECT_EQ(array[0].exponent(), 1);
    delete[] array;
    char letters[8];
    t.getLetters(count, letters);
    EXPECT_STREQ(letters, "xy");
}

TEST(MTermTest, HashIgnoresVariableCodes)
{
    // Terms that differ only in their letters collide, so equal hashes never prove equal terms;
    // isEqual has to decide.
    EXPECT_EQ(simplified("3x").getHash(), simplified("3y").getHash());
    EXPECT_NE(simplified("3x").getHash(), simplified("3xx").getHash());
    // Recomputed by hand in unsigned 32-bit arithmetic.
    const MTerm t = simplified("3x");
    const quint32 hv = 2u * 1u + 51u;
    // A rotation right by 5 bits. hv is 53, so 53 >> 5 gives 1 and the low bits, 21, move to the
    // top: 21 * 2^27 + 1 = 2818572289. Signed arithmetic could overflow here.
    const quint32 rotated = (hv >> 5) | (hv << 27);
    EXPECT_EQ(quint32(t.getHash()), powMod(quint32(MNumber(3).getHash()), rotated, 4294967291u));
}

TEST(MTermTest, ArchiveKeepsTheState)
{
    MTerm pending("2xy");
    ASSERT_EQ(pending.state(), kTermNeedsSimplifying);
    const MTerm back = roundTrip(pending);
    EXPECT_EQ(back.state(), kTermNeedsSimplifying);
    EXPECT_TRUE(back.isEqual(pending));
    const MTerm rich = simplified("-3.5a_[n+1]v_\"max\"");
    const MTerm richBack = roundTrip(rich);
    EXPECT_EQ(richBack.state(), kTermSimplified);
    EXPECT_EQ(richBack.getMarkup(0), rich.getMarkup(0));

    // A damaged state word never claims the simplified invariants.
    QByteArray bytes = storeWith([&](CArchive& ar) { ar << MTerm(3); });
    // Overwrites the first of the last four bytes, where the state is stored. An unknown value
    // must load as needing simplification, the cautious choice, since it only costs extra work.
    bytes[bytes.size() - 4] = 7;
    MTerm damaged;
    loadWith(bytes, [&](CArchive& ar) { ar >> damaged; });
    EXPECT_EQ(damaged.state(), kTermNeedsSimplifying);
}

// Damaged records either load or raise an archive exception; they never crash
// or allocate what the data cannot hold.
TEST(MTermTest, DamagedRecordsAreRefusedCleanly)
{
    const MTerm source = simplified("-3.5a_[n+1]v_\"max\"x2");
    const QByteArray good = storeWith([&](CArchive& ar) { ar << source; });
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    std::mt19937 engine(20261215);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        const int flips = 1 + int(engine() % 4);
        for (int k = 0; k < flips; ++k)
            bytes[int(engine() % quint32(bytes.size()))] = char(engine() & 0xFF);
        // Every fifth round also cuts the record short, down to no bytes at all in the extreme
        // case.
        if (round % 5 == 0)
            bytes.truncate(int(engine() % quint32(bytes.size())));
        try {
            MTerm t;
            // Loading alone is not enough: the markup and text calls that follow walk the loaded
            // subscripts, so a half-built one would show up there. Only MException is accepted;
            // another exception type would fail the test.
            loadWith(bytes, [&](CArchive& ar) { ar >> t; });
            (void)t.getMarkup(0);
            (void)t.toText();
        } catch (const MException&) {
            ++refused;
        }
    }
    // Guards the test itself: if no round was refused, the damage never reached the reader's
    // checks.
    EXPECT_GT(refused, 0);
}

}  // namespace mterm_test
