// Lines as integer coefficients: reduction, the constructors from slopes,
// points and intercepts, the equation and inequality forms, comparison and
// the archive records.

#include "math/mexpression.h"
#include "math/mlinearequation.h"
#include "math/morderedpair.h"
#include "../support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace mlinearequation_test {

namespace {

// The line is a*x + b*y = c with c on the right side, so 1, -2, -2 reads x - 2y = -2.
struct Coefficients {
    int a;
    int b;
    int c;
};

// The label is added to each failure message, which tells apart the many lines checked in one test
// or loop.
void expectLine(const MLinearEquation& line, Coefficients want, const char* what)
{
    int a = 0, b = 0, c = 0;
    line.coefficients(a, b, c);
    EXPECT_EQ(a, want.a) << what;
    EXPECT_EQ(b, want.b) << what;
    EXPECT_EQ(c, want.c) << what;
}

MOrderedPair pair(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

MExpression parsed(const char* text)
{
    return MExpression(text);
}

CString text(const MEquation& e)
{
    return e.toText();
}

} // namespace

// Reduction divides out the common divisor and then makes a non-negative: -4, -6, -10 becomes 2,
// 3, 5. When a is 0 the sign of b stays, so 0, -2, 4 becomes 0, -1, 2. Rows with a single nonzero
// number do not all shrink to 1: 0, 5, 0 gives 0, 1, 0, but -3, 0, 0 gives 3, 0, 0.
TEST(MLinearEquationTest, ReduceDividesByTheCommonDivisorAndMakesALeadNonNegative)
{
    const struct {
        Coefficients in;
        Coefficients out;
    } cases[] = {
        { { 6, 4, 2 }, { 3, 2, 1 } },     { { -2, 4, 6 }, { 1, -2, -3 } }, { { 0, 5, 0 }, { 0, 1, 0 } },
        { { -3, 0, 0 }, { 3, 0, 0 } },    { { 0, -3, 0 }, { 0, -3, 0 } }, { { 0, 0, 7 }, { 0, 0, 7 } },
        { { 4, 0, 6 }, { 2, 0, 3 } },     { { 0, -2, 4 }, { 0, -1, 2 } }, { { 6, -9, 0 }, { 2, -3, 0 } },
        { { -4, -6, -10 }, { 2, 3, 5 } }, { { 3, 5, 7 }, { 3, 5, 7 } },
    };
    for (const auto& t : cases) {
        // The last argument asks for reduction; with 0 the same numbers are kept untouched.
        MLinearEquation line(t.in.a, t.in.b, t.in.c, 1);
        // Held in a named variable because constData points into it and must stay valid through
        // both checks.
        const QByteArray what = QByteArray::number(t.in.a) + "," + QByteArray::number(t.in.b) + ","
            + QByteArray::number(t.in.c);
        expectLine(line, t.out, what.constData());
        // Without the flag the values are stored as given.
        expectLine(MLinearEquation(t.in.a, t.in.b, t.in.c, 0), t.in, what.constData());
    }
}

// Each way of building a line ends in the same reduced whole numbers, whatever the input form. For
// the fractions 1/2, 1/4 and 3/4 the denominators multiply to 32, giving 16, 8 and 24, and
// dividing by 8 leaves 2, 1, 3.
TEST(MLinearEquationTest, BuiltFromSlopesPointsAndInterceptsAndWrittenInEachForm)
{
    // Slope 1/2 through (0, 1): scaled by the denominator and reduced.
    const MLinearEquation half(pair(0, 1), parsed("1/2"));
    // y = x/2 + 1 becomes -x + 2y = 2 after multiplying by 2, and the sign change that makes a
    // positive gives 1, -2, -2.
    expectLine(half, { 1, -2, -2 }, "slope 1/2 through (0, 1)");
    EXPECT_EQ(text(half.toStandardEquation()), CString("x - 2y = -2"));

    // The slope is (6 - 2) / (3 - 1) = 2, and the line meets the origin, so c is 0.
    const MLinearEquation through(pair(1, 2), pair(3, 6));
    expectLine(through, { 2, -1, 0 }, "(1, 2) and (3, 6)");
    EXPECT_EQ(text(through.toStandardEquation()), CString("2x - y = 0"));
    // y = 2x as the product node of the slope and x, left for the writer.
    const MEquation throughSlope = through.toSlopeInterceptEquation();
    EXPECT_EQ(text(throughSlope), CString("y = 2 * x"));
    // Checked first because child(0) is read on the next line and is meant to be the slope factor.
    ASSERT_EQ(throughSlope.right().kind(), kExpressionProduct);
    EXPECT_TRUE(throughSlope.right().child(0).equalsInteger(2));
    EXPECT_TRUE(through.slope().isEquivalentTo(MExpression(2)));

    // Equal x values give a vertical line. Its slope is an invalid expression, so both slope forms
    // fall back to equations without one: x = 3 and 0 = x - 3.
    const MLinearEquation vertical(pair(3, 1), pair(3, 5));
    expectLine(vertical, { 1, 0, 3 }, "(3, 1) and (3, 5)");
    EXPECT_FALSE(vertical.slope().isValid());
    EXPECT_EQ(text(vertical.toSlopeInterceptEquation()), CString("x = 3"));
    EXPECT_EQ(text(vertical.toPointSlopeEquation(pair(3, 1))), CString("0 = x - 3"));

    const MLinearEquation horizontal(pair(2, 4), MExpression(0));
    expectLine(horizontal, { 0, 1, 4 }, "slope 0 through (2, 4)");
    EXPECT_EQ(text(horizontal.toStandardEquation()), CString("y = 4"));
    EXPECT_EQ(text(horizontal.toSlopeInterceptEquation()), CString("y = 4"));
    // With slope 0 the right side shrinks to a plain 0 in place of a product.
    EXPECT_EQ(text(horizontal.toPointSlopeEquation(pair(2, 4))), CString("y - 4 = 0"));

    // Slope and intercept: -2/3 x + y = -1 scaled by 3.
    const MLinearEquation fromIntercept(parsed("2/3"), MExpression(-1));
    expectLine(fromIntercept, { 2, -3, 3 }, "slope 2/3, intercept -1");
    const MEquation slopeForm = fromIntercept.toSlopeInterceptEquation();
    // Compared by value and not as text, so the order and spelling of the terms may vary.
    EXPECT_TRUE(slopeForm.right().isEquivalentTo(parsed("2/3*x - 1"))) << slopeForm.toText().constData();

    // An undefined slope gives the vertical line x = 0 whatever the intercept,
    // and x = x0 through a point.
    expectLine(MLinearEquation(parsed("1/0"), MExpression(7)), { 1, 0, 0 }, "undefined slope, intercept 7");
    expectLine(MLinearEquation(pair(-4, 2), parsed("1/0")), { 1, 0, -4 }, "undefined slope through (-4, 2)");
    // Two points with the same x must lead to the same line as an undefined slope through either
    // of them.
    expectLine(MLinearEquation(pair(-4, 2), pair(-4, 9)), { 1, 0, -4 }, "(-4, 2) and (-4, 9)");

    // Three fractional coefficients: the product of the denominators, then
    // reduce removes the surplus.
    expectLine(MLinearEquation(parsed("1/2"), parsed("1/4"), parsed("3/4")), { 2, 1, 3 }, "1/2, 1/4, 3/4");

    // With b equal to 0 the equation cannot be solved for y, so x stands on the left: 2x = 3 gives
    // x = 3/2.
    const MEquation upright = MLinearEquation(2, 0, 3, 1).toSlopeInterceptEquation();
    EXPECT_TRUE(upright.left().isEquivalentTo(parsed("x")));
    EXPECT_TRUE(upright.right().isEquivalentTo(parsed("3/2")));
    EXPECT_EQ(text(upright), CString("x = 3 / 2"));
}

TEST(MLinearEquationTest, PointSlopeFormDropsAUnitSlopeAndKeepsTheOthers)
{
    // A slope of 1 is not written as a factor, so the right side is the bare difference x - 1.
    const MLinearEquation unit(pair(1, 2), MExpression(1));
    EXPECT_EQ(text(unit.toPointSlopeEquation(pair(1, 2))), CString("y - 2 = x - 1"));

    const MLinearEquation steep(pair(-1, 3), MExpression(-2));
    const MEquation form = steep.toPointSlopeEquation(pair(-1, 3));
    // The slope -2 stays as a factor in front of the bracket and is not multiplied out. The
    // point's x is -1, so the bracket holds x + 1.
    EXPECT_EQ(form.right().kind(), kExpressionProduct);
    EXPECT_TRUE(form.left().isEquivalentTo(parsed("y - 3")));
    EXPECT_TRUE(form.right().isEquivalentTo(parsed("-2*(x + 1)")));
}

TEST(MLinearEquationTest, SlopeInterceptFormTakesAReplacementForX)
{
    const MLinearEquation line(2, -1, -6, 1); // y = 2x + 6
    const MExpression shifted = parsed("t + 1");
    // The optional pointer supplies an expression that takes the place of x. Here y = 2x + 6
    // becomes y = 2(t + 1) + 6, and no x may remain.
    const MEquation form = line.toSlopeInterceptEquation(&shifted);
    EXPECT_TRUE(form.left().isEquivalentTo(parsed("y")));
    EXPECT_TRUE(form.right().isEquivalentTo(parsed("2*(t + 1) + 6")));
    EXPECT_FALSE(form.right().hasVariable('x'));
    // Through the origin the form is the product alone.
    const MEquation origin = MLinearEquation(3, -1, 0, 1).toSlopeInterceptEquation(&shifted);
    // c is 0, so no zero term is added and the root of the right side stays a product.
    EXPECT_EQ(origin.right().kind(), kExpressionProduct);
}

TEST(MLinearEquationTest, CoefficientsThatAreNotPlainNumbersLeaveTheLineAsItWas)
{
    // Only whole numbers and proper fractions of them pass elsewhere in these tests; a decimal
    // such as 0.5 is refused although its value is rational.
    const char* const refused[] = { "x", "e", "sqrt(2)", "2i", "pi", "0.5", "1/0" };
    for (const char* bad : refused) {
        MLinearEquation line(1, 2, 3, 0);
        // The refused value is the middle one of three, so a usable coefficient comes before it.
        // Nothing may be stored until all three are accepted, or the line would be left half
        // changed.
        EXPECT_FALSE(line.setFromCoefficients(MExpression(1), parsed(bad), MExpression(2))) << bad;
        expectLine(line, { 1, 2, 3 }, bad);
    }
    MLinearEquation line(1, 2, 3, 0);
    // A successful call also reduces: -4, 6, 8 is divided by 2 and its signs are turned, giving 2,
    // -3, -4.
    EXPECT_TRUE(line.setFromCoefficients(parsed("-4"), parsed("6"), parsed("8")));
    expectLine(line, { 2, -3, -4 }, "-4, 6, 8");
    // A fresh line whose coefficients were refused is degenerate.
    EXPECT_TRUE(MLinearEquation(parsed("x"), MExpression(1), MExpression(1)).isDegenerate());
}

// isSameLine accepts coefficients that differ by a common factor, negative ones included: 3, 0, 6
// and -1, 0, -2 both mean x = 2. isEqual tells those apart. When a and b are both 0 it goes the
// other way: the two count as equal although c differs, but not as the same line.
TEST(MLinearEquationTest, EqualityComparesStoredCoefficientsAndSameLineComparesPointSets)
{
    const struct {
        Coefficients p;
        Coefficients q;
        bool equal;
        bool same;
    } cases[] = {
        { { 1, 2, 3 }, { 1, 2, 3 }, true, true },     { { 1, 2, 3 }, { 1, 2, 4 }, false, false },
        { { 0, 0, 1 }, { 0, 0, 5 }, true, false },    { { 2, 4, 6 }, { 1, 2, 3 }, false, true },
        { { 0, -1, 2 }, { 0, 1, -2 }, false, true },  { { 1, 2, 3 }, { 2, 1, 3 }, false, false },
        { { 3, 0, 6 }, { -1, 0, -2 }, false, true },  { { 1, -1, 0 }, { 1, 1, 0 }, false, false },
    };
    for (const auto& t : cases) {
        // Stored without reduction; otherwise 2, 4, 6 would turn into 1, 2, 3 and the difference
        // between the two comparisons would vanish.
        const MLinearEquation p(t.p.a, t.p.b, t.p.c, 0);
        const MLinearEquation q(t.q.a, t.q.b, t.q.c, 0);
        EXPECT_EQ(p.isEqual(q), t.equal) << t.p.a << t.p.b << t.p.c << " / " << t.q.a << t.q.b << t.q.c;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(q.isEqual(p), t.equal);
        EXPECT_EQ(p.isSameLine(q), t.same) << t.p.a << t.p.b << t.p.c << " / " << t.q.a << t.q.b << t.q.c;
    }
}

TEST(MLinearInequalityTest, FormsMirrorTheRelationWhenDividingByANegativeCoefficient)
{
    // 2x - y < 4 becomes -y < 4 - 2x, and dividing by -1 turns the relation around: y > 2x - 4.
    // The standard form divides by nothing, so it keeps the original sign.
    const MLinearInequality less(MLinearEquation(2, -1, 4, 1), kRelationLess);
    const MInequality slopeForm = less.toSlopeInterceptInequality();
    EXPECT_EQ(slopeForm.relation(), kRelationGreater);
    EXPECT_TRUE(slopeForm.left().isEquivalentTo(parsed("y")));
    EXPECT_TRUE(slopeForm.right().isEquivalentTo(parsed("2x - 4")));
    const MInequality standard = less.toStandardInequality();
    EXPECT_EQ(standard.relation(), kRelationLess);
    EXPECT_EQ(standard.toText(), CString("2x - y < 4"));

    // Here b is 2, a positive divisor, so the relation stays: x + 2y >= 6 gives y >= -x/2 + 3.
    const MLinearInequality atLeast(MLinearEquation(1, 2, 6, 1), kRelationGreaterOrEqual);
    const MInequality kept = atLeast.toSlopeInterceptInequality();
    EXPECT_EQ(kept.relation(), kRelationGreaterOrEqual);
    EXPECT_TRUE(kept.right().isEquivalentTo(parsed("-1/2*x + 3")));

    // Without a y term the inequality is solved for x, and then the sign of a decides whether the
    // relation turns.
    const MLinearInequality vertical(MLinearEquation(2, 0, 3, 1), kRelationLessOrEqual);
    const MInequality upright = vertical.toSlopeInterceptInequality();
    EXPECT_EQ(upright.relation(), kRelationLessOrEqual);
    EXPECT_TRUE(upright.left().isEquivalentTo(parsed("x")));
    EXPECT_TRUE(upright.right().isEquivalentTo(parsed("3/2")));
    // Stored unreduced with a negative a: -2x <= 3 is x >= -3/2.
    const MInequality flipped = MLinearInequality(MLinearEquation(-2, 0, 3, 0), kRelationLessOrEqual)
                                    .toSlopeInterceptInequality();
    // The divisor is -2, so less-or-equal becomes greater-or-equal. The line had to be built
    // without reduction to keep that negative a.
    EXPECT_EQ(flipped.relation(), kRelationGreaterOrEqual);
    EXPECT_TRUE(flipped.right().isEquivalentTo(parsed("-3/2")));
}

TEST(MLinearInequalityTest, RelationCodes)
{
    MLinearInequality inequality;
    EXPECT_EQ(inequality.relation(), kRelationLess);
    EXPECT_TRUE(inequality.isDegenerate());
    // kRelationLess comes last on purpose: the refused codes below are checked against the value
    // this loop leaves behind.
    const int accepted[] = { kRelationGreater, kRelationLessOrEqual, kRelationGreaterOrEqual, kRelationLess };
    for (int code : accepted) {
        EXPECT_TRUE(inequality.setRelation(code));
        EXPECT_EQ(inequality.relation(), code);
    }
    const int refused[] = { kRelationInvalid, kRelationNotEqual, 0, 90, -40 };
    for (int code : refused) {
        // A refused code must leave the earlier relation in place, not reset it to something else.
        EXPECT_FALSE(inequality.setRelation(code)) << code;
        EXPECT_EQ(inequality.relation(), kRelationLess);
    }
    // The constructor keeps what it is given.
    EXPECT_EQ(MLinearInequality(MLinearEquation(), 90).relation(), 90);

    // The codes pair up as 40 with 50 and 60 with 70, and mirroring twice gives back the first
    // code. The other codes tried all map to 80, so for them the mapping cannot be undone.
    const struct {
        int in;
        int out;
    } mirrors[] = { { 40, 50 }, { 50, 40 }, { 60, 70 }, { 70, 60 }, { 80, 80 }, { 100, 80 }, { 90, 80 } };
    for (const auto& m : mirrors)
        EXPECT_EQ(mirrorRelationCode(m.in), m.out) << m.in;
}

// The point test is exact: its products are formed in 64 bits, so a sum that
// passes the int range by 2^32 is not taken for c.
TEST(MLinearEquationTest, WholePointsLieOnALineOnlyWhereTheyMeetItExactly)
{
    // In the 65536 rows, 65536 * 65536 + 100000 is 2^32 + 100000, which would wrap to exactly
    // 100000 in 32 bits and look like a hit. In the 50000 row each product leaves the int range,
    // but the sum is 100000 and the point does lie on the line.
    const struct
    {
        MLinearEquation line;
        int x;
        int y;
        bool on;
    } cases[] = {
        { MLinearEquation(2, 3, 12, 0), 3, 2, true },
        { MLinearEquation(2, 3, 12, 0), 2, 3, false },
        { MLinearEquation(1, 0, -4, 0), -4, 1000, true },
        { MLinearEquation(0, 1, 7, 0), -9, 7, true },
        { MLinearEquation(), 5, -5, true },
        { MLinearEquation(50000, 50000, 100000, 0), 50000, -49998, true },
        { MLinearEquation(65536, 1, 100000, 0), 65536, 100000, false },
        { MLinearEquation(65536, 1, 100000, 0), 0, 100000, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(liesOn(c.line, c.x, c.y), c.on) << c.line.a() << " " << c.line.b() << " " << c.line.c() << " at "
                                                  << c.x << ", " << c.y;
}

TEST(MLinearEquationTest, ArchiveRecordsRoundTripAndRefuseNewerVersions)
{
    const MLinearEquation line(3, -7, 11, 0);
    // The cast is needed because Serialize handles both storing and loading and so is not const.
    const QByteArray lineBytes = storeWith([&](CArchive& ar) { const_cast<MLinearEquation&>(line).Serialize(ar); });
    // Four little-endian 32-bit numbers: version 1, then a, b and c. -7 appears as F9 FF FF FF,
    // its two's complement form.
    EXPECT_EQ(hexBytes(lineBytes), QByteArray("01 00 00 00 03 00 00 00 F9 FF FF FF 0B 00 00 00"));
    MLinearEquation back;
    loadWith(lineBytes, [&](CArchive& ar) { back.Serialize(ar); });
    expectLine(back, { 3, -7, 11 }, "line read back");

    MLinearInequality inequality(MLinearEquation(1, 2, 3, 0), kRelationGreaterOrEqual);
    // Goes through the class record, so the object is created by the loader and owned here. The
    // cast below confirms that its actual type came back.
    std::unique_ptr<CObject> object(loadObject(storeObject(&inequality), MLinearInequality::classRecord()));
    auto* loaded = dynamic_cast<MLinearInequality*>(object.get());
    ASSERT_NE(loaded, nullptr);
    expectLine(*loaded, { 1, 2, 3 }, "inequality read back");
    EXPECT_EQ(loaded->relation(), kRelationGreaterOrEqual);

    // A newer version in either part is refused, and nothing changes.
    const QByteArray newerLine = fromHex("02 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00");
    // The line part is a valid version 1 record with 5, 6, 7, and only the relation part that
    // follows has version 2. The refusal therefore comes after the line has been read in full.
    const QByteArray newerRelation
        = fromHex("01 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 02 00 00 00 28 00 00 00");
    for (const QByteArray& bytes : { newerLine, newerRelation }) {
        MLinearInequality kept(MLinearEquation(9, 8, 7, 0), kRelationLessOrEqual);
        EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { kept.Serialize(ar); }), MLoadingFutureVersionException);
        // For the second record this holds only if the values read for the line are not stored in
        // the object before the relation part is accepted.
        expectLine(kept, { 9, 8, 7 }, "kept after a newer version");
        EXPECT_EQ(kept.relation(), kRelationLessOrEqual);
    }
    // The plain line is tested by itself as well, since it can be stored without a relation.
    MLinearEquation plainKept(4, 5, 6, 0);
    EXPECT_THROW(loadWith(newerLine, [&](CArchive& ar) { plainKept.Serialize(ar); }), MLoadingFutureVersionException);
    expectLine(plainKept, { 4, 5, 6 }, "line kept after a newer version");

    // A record cut anywhere raises the archive's exception and changes nothing.
    const QByteArray whole = storeWith([&](CArchive& ar) { inequality.Serialize(ar); });
    // Six 4-byte numbers: version, a, b and c for the line, then version and code for the
    // relation.
    ASSERT_EQ(whole.size(), 24);
    // Tries each shorter length from 0 to 23. The cut at 16 matters most: the line is complete
    // there and the relation is missing, yet the object must keep both old parts.
    for (int length = 0; length < whole.size(); ++length) {
        MLinearInequality cut(MLinearEquation(9, 8, 7, 0), kRelationLessOrEqual);
        EXPECT_ANY_THROW(loadWith(whole.left(length), [&](CArchive& ar) { cut.Serialize(ar); })) << length;
        expectLine(cut, { 9, 8, 7 }, "kept after a short read");
        EXPECT_EQ(cut.relation(), kRelationLessOrEqual);
    }
}

}  // namespace mlinearequation_test
