// Random slopes, lines, line pairs, scrambled equations and distractor
// lines: the features each draw promises, over many seeded draws, and the
// capped failure values of ranges too small for the conditions.

#include "math/mexpression.h"
#include "math/mlinearequation.h"
#include "math/morderedpair.h"
#include "math/mrandomlines.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <thread>
#include <tuple>

namespace mrandomlines_test {

namespace {

// A coordinate that is no integer fails the test without stopping it; n starts at 0, so the caller
// still gets a defined value to go on with.
int intOf(const MExpression& e)
{
    int n = 0;
    EXPECT_TRUE(e.getInteger(n)) << e.toText().constData();
    return n;
}

bool passesThrough(const MLinearEquation& line, int x, int y)
{
    // Widening before the products keeps them from overflowing an int, and the comparison is
    // exact, with no tolerance.
    return qint64(line.a()) * x + qint64(line.b()) * y == qint64(line.c());
}

// Reduced means that one more reduce() changes nothing. It changes a line in place, so the check
// runs on a copy. A negative a is rejected separately, which fixes the sign of lines with a slope.
bool isReduced(const MLinearEquation& line)
{
    MLinearEquation again(line);
    again.reduce();
    return again.isEqual(line) && line.a() >= 0;
}

// The value of left - right at (x, y), with y given as a quotient.
double differenceAt(const MEquation& e, const MExpression& x, const MExpression& y)
{
    // The left side is copied because the subtraction and both substitutions work in place, and
    // the caller tests the same equation at several points.
    MExpression d = e.left();
    d.subtractInPlace(e.right());
    d.substituteVariable('x', x, 0);
    d.substituteVariable('y', y, 0);
    double v = 0;
    // Both letters must be gone by now: a result other than 1 fails the test, and the text of the
    // equation shows which form it was.
    EXPECT_EQ(d.evaluate(&v), 1) << e.toText().constData();
    return v;
}

// Keeps p / q as an expression instead of a rounded double. Both parts are narrowed to int, so
// callers must pass values that fit, and a q that is not 0.
MExpression quotient(qint64 p, qint64 q)
{
    return MExpression(kExpressionQuotient, MExpression(int(p)), MExpression(int(q)));
}

// The scrambled equation has the line's points and no other: it vanishes at
// two points of the line and not at a point beside it.
void expectSameLine(const MEquation& e, const MLinearEquation& line)
{
    const int a = line.a(), b = line.b(), c = line.c();
    // For 2x - 3y = 6 these give the points (0, -2) and (3, 0), since y is (6 - 2 * 0) / -3 and
    // then (6 - 2 * 3) / -3.
    const qint64 xs[] = { 0, 3 };
    for (qint64 x : xs) {
        // A line with b = 0 cannot be solved for y. There x stays at c / a, and the two values
        // serve as y instead.
        if (b != 0)
            EXPECT_NEAR(differenceAt(e, MExpression(int(x)), quotient(c - a * x, b)), 0, 1e-9)
                << e.toText().constData();
        else
            EXPECT_NEAR(differenceAt(e, quotient(c, a), MExpression(int(x))), 0, 1e-9) << e.toText().constData();
    }
    // The point beside the line is chosen so that ax + by comes to c + 1. For 2x - 3y = 6 it is
    // (1, -5/3), as 2 + 5 = 7; for x = -4 it is (-3, 0). An equation true everywhere, such as 0 =
    // 0, passes the two points above but fails here.
    const MExpression offX = b != 0 ? MExpression(1) : quotient(c + 1, a);
    const MExpression offY = b != 0 ? quotient(c - a + 1, b) : MExpression(0);
    EXPECT_GT(std::fabs(differenceAt(e, offX, offY)), 1e-9) << e.toText().constData();
}

} // namespace

TEST(RandomLinesTest, SlopesAreSmallFractionsOrWithTheChanceZeroAndUndefined)
{
    // The fixed seed makes the counts and the set of texts below the same on every run.
    threadSrand(7);
    std::set<CString> seen;
    for (int i = 0; i < 300; ++i) {
        const MExpression m = makeRandomSlope(0);
        ASSERT_TRUE(m.isValid());
        double v = 0;
        ASSERT_EQ(m.evaluate(&v), 1);
        EXPECT_NE(v, 0.0);
        EXPECT_LE(std::fabs(v), 5.0);
        // The smallest slope allowed is 1/5, and the slack of 1e-12 absorbs the rounding of the
        // evaluated quotient.
        EXPECT_GE(std::fabs(v), 0.2 - 1e-12);
        seen.insert(m.toText());
    }
    EXPECT_TRUE(seen.count(CString("2")));     // 4/2 comes out simplified
    EXPECT_GT(seen.size(), 10u);
    int undefined = 0, zero = 0;
    for (int i = 0; i < 200; ++i) {
        // With a chance of 100 no ordinary slope may come out: an invalid expression stands for
        // the undefined slope, the integer 0 for the flat one. Both must turn up at least once.
        const MExpression m = makeRandomSlope(100);
        if (!m.isValid())
            ++undefined;
        else if (m.equalsInteger(0))
            ++zero;
        else
            ADD_FAILURE() << m.toText().constData();
    }
    EXPECT_GT(undefined, 0);
    EXPECT_GT(zero, 0);
}

TEST(RandomLinesTest, LinesThroughTwoIntegerPoints)
{
    threadSrand(11);
    for (int n : { 1, 5, 10 }) {
        for (int i = 0; i < 150; ++i) {
            // Alternating the flag tests both modes for each n, down to n = 1, where a coordinate
            // can only be -1, 0 or 1.
            const bool onYAxis = i % 2 == 0;
            MOrderedPair p, q;
            const MLinearEquation line = makeRandomLineThroughPoints(p, q, 0, onYAxis, n);
            const int px = intOf(p.first()), py = intOf(p.second()), qx = intOf(q.first()), qy = intOf(q.second());
            for (int v : { px, py, qx, qy })
                ASSERT_TRUE(v >= -n && v <= n) << v;
            EXPECT_TRUE(passesThrough(line, px, py));
            EXPECT_TRUE(passesThrough(line, qx, qy));
            EXPECT_TRUE(isReduced(line));
            // Percent 0: always slanted.
            EXPECT_NE(line.a(), 0);
            EXPECT_NE(line.b(), 0);
            if (onYAxis) {
                EXPECT_EQ(px, 0);
                // At x = 0 the line has y = c / b, which is an integer just when b divides c. So
                // 2x + 3y = 6 would pass with y = 2, while 2x + 3y = 5 would not.
                EXPECT_EQ(line.c() % line.b(), 0) << line.a() << " " << line.b() << " " << line.c();
            }
        }
    }
}

TEST(RandomLinesTest, SpecialLinesAreVerticalOrHorizontal)
{
    threadSrand(23);
    int vertical = 0, horizontal = 0, yAxis = 0;
    for (int i = 0; i < 300; ++i) {
        MOrderedPair p, q;
        // At 100 percent every line must be vertical or horizontal, even though a crossing on the
        // y-axis is asked for as well, which a vertical line can offer only by being the axis
        // itself.
        const MLinearEquation line = makeRandomLineThroughPoints(p, q, 100, true, 3);
        ASSERT_FALSE(line.isDegenerate());
        EXPECT_TRUE(passesThrough(line, intOf(p.first()), intOf(p.second())));
        EXPECT_TRUE(passesThrough(line, intOf(q.first()), intOf(q.second())));
        if (line.isVertical()) {
            ++vertical;
            // The first point is drawn anew, so it may land on the y-axis again.
            if (line.c() == 0)
                ++yAxis;
        } else {
            ASSERT_TRUE(line.isHorizontal());
            ++horizontal;
            EXPECT_EQ(intOf(p.first()), 0);
        }
    }
    // Without these counts the loop would also pass if one of the two branches were never entered.
    EXPECT_GT(vertical, 0);
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(yAxis, 0);

    const MLinearInequality inequality = makeRandomLinearInequality(10, true, 5);
    EXPECT_FALSE(inequality.isDegenerate());
    EXPECT_TRUE(std::set<int>({ 40, 50, 60, 70 }).count(inequality.relation()));
}

TEST(RandomLinesTest, ARangeWithoutTwoCoordinatesEndsAtTheCap)
{
    threadSrand(3);
    // With n = 0 the only point is (0, 0), so two different points can never be drawn. Slanted and
    // special lines must both give up with a degenerate line instead of looping on.
    for (int percent : { 0, 100 }) {
        MOrderedPair p, q;
        EXPECT_TRUE(makeRandomLineThroughPoints(p, q, percent, false, 0).isDegenerate()) << percent;
    }
    // Both lines start out as x + y = 1 and kind as -1, so the checks below show that a failed
    // draw overwrites them and does not leave old values behind.
    MLinearEquation l1(1, 1, 1, 0), l2(1, 1, 1, 0);
    int kind = -1;
    MOrderedPair s;
    EXPECT_FALSE(makeRandomLinePair(l1, l2, kind, s, 0, 0, 0, true, 1, 30));
    EXPECT_EQ(kind, kLinePairNone);
    EXPECT_TRUE(l1.isDegenerate());
    EXPECT_TRUE(l2.isDegenerate());
}

TEST(RandomLinesTest, LinePairsHaveTheReportedOutcome)
{
    threadSrand(31);
    // The percentages are all 0 or 100, so each row has one certain outcome and wantKind can be
    // compared on every draw.
    const struct {
        int parallel;
        int same;
        int special;
        bool onYAxis;
        int n;
        int wantKind;
    } cases[] = {
        { 100, 0, 0, true, 5, kLinePairParallel },   { 100, 0, 0, false, 4, kLinePairParallel },
        { 0, 100, 0, true, 9, kLinePairSameLine },   { 0, 0, 0, true, 10, kLinePairOneSolution },
        { 0, 0, 100, false, 4, kLinePairOneSolution }, { 0, 0, 0, false, 2, kLinePairOneSolution },
    };
    for (const auto& t : cases) {
        for (int i = 0; i < 40; ++i) {
            MLinearEquation l1, l2;
            int kind = 0;
            MOrderedPair s;
            ASSERT_TRUE(makeRandomLinePair(l1, l2, kind, s, t.parallel, t.same, t.special, t.onYAxis, t.n, 30));
            ASSERT_EQ(kind, t.wantKind);
            // The point is checked for all three kinds: even parallel lines, which have no common
            // point, report one that lies on l1.
            const int sx = intOf(s.first()), sy = intOf(s.second());
            EXPECT_NE(sy, 0);
            // The bounds are strict, unlike those of the points of a single line. With n = 2 only
            // -1, 0 and 1 remain, and sy cannot be 0.
            EXPECT_TRUE(std::abs(sx) < t.n && std::abs(sy) < t.n);
            if (t.onYAxis) {
                EXPECT_NE(sx, 0);
            }
            EXPECT_TRUE(passesThrough(l1, sx, sy));
            EXPECT_FALSE(l1.isDegenerate());
            EXPECT_FALSE(l2.isDegenerate());
            switch (kind) {
            case kLinePairParallel:
                // Comparing cross products avoids dividing by b, so vertical lines need no case of
                // their own. For 2x + 3y = 6 and 4x + 6y = 5 both products are 12. The next check
                // then rules out that the two are one line.
                EXPECT_EQ(qint64(l1.a()) * l2.b(), qint64(l2.a()) * l1.b());
                EXPECT_FALSE(l1.isSameLine(l2));
                break;
            case kLinePairSameLine:
                EXPECT_TRUE(l1.isEqual(l2));
                break;
            default:
                EXPECT_TRUE(passesThrough(l2, sx, sy));
                EXPECT_FALSE(l1.isSameLine(l2));
                // The 30 is the smallest angle passed to the draw above; without it two lines
                // could cross so flatly that they look parallel.
                EXPECT_GE(angleBetweenLines(l1, l2), 30);
                if (t.special == 100) {
                    // One horizontal or vertical line among the two is enough; the other may be
                    // slanted.
                    const bool specialLine = l1.a() == 0 || l1.b() == 0 || l2.a() == 0 || l2.b() == 0;
                    EXPECT_TRUE(specialLine);
                }
            }
        }
    }
}

TEST(RandomLinesTest, AnUnreachableAngleEndsAtTheCap)
{
    threadSrand(5);
    MLinearEquation l1, l2;
    int kind = -1;
    MOrderedPair s;
    // Two lines never meet at more than 90 degrees, so no draw can satisfy 91 and the call must
    // end by its cap.
    EXPECT_FALSE(makeRandomLinePair(l1, l2, kind, s, 0, 0, 0, true, 2, 91));
    EXPECT_EQ(kind, kLinePairNone);
}

TEST(RandomLinesTest, ASeedFixesTheSequence)
{
    // Seeds whichever thread calls it, then records every coefficient and kind. One extra or
    // missing draw inside the generator functions would shift the values that follow, so the list
    // compares the whole sequence.
    auto draw = [](unsigned seed) {
        threadSrand(seed);
        QList<int> values;
        for (int i = 0; i < 10; ++i) {
            const MLinearEquation line = makeRandomLine(30, i % 2 == 0, 6);
            MLinearEquation l1, l2;
            int kind = 0;
            MOrderedPair s;
            makeRandomLinePair(l1, l2, kind, s, 14, 7, 10, true, 9, 30);
            values << line.a() << line.b() << line.c() << kind << l1.a() << l1.b() << l1.c() << l2.a() << l2.b()
                   << l2.c();
        }
        return values;
    };
    const QList<int> first = draw(99);
    EXPECT_EQ(draw(99), first);
    EXPECT_NE(draw(100), first);
    // Each thread draws from its own generator: a worker seeded alike makes
    // the same lines, whatever this thread drew meanwhile.
    QList<int> onWorker;
    std::thread worker([&] { onWorker = draw(99); });
    // The worker writes onWorker, so it must be joined before the list is read here.
    worker.join();
    EXPECT_EQ(onWorker, first);
}

TEST(RandomLinesTest, AngleBetweenLines)
{
    // The expected values depend on cutting each line's own angle to whole degrees before
    // subtracting. The last pair really meets at about 36.87 degrees, yet 38 is expected.
    const struct {
        MLinearEquation l1;
        MLinearEquation l2;
        int degrees;
    } cases[] = {
        { MLinearEquation(1, 0, 2, 0), MLinearEquation(0, 1, 3, 0), 90 },  // vertical and horizontal
        { MLinearEquation(1, -1, 0, 0), MLinearEquation(1, 1, 0, 0), 90 }, // y = x and y = -x
        { MLinearEquation(1, -1, 0, 0), MLinearEquation(2, -1, 0, 0), 18 }, // 45 and 63 after truncation
        { MLinearEquation(1, -1, 0, 0), MLinearEquation(1, -1, 5, 0), 0 },
        { MLinearEquation(1, 0, 0, 0), MLinearEquation(1, -1, 0, 0), 45 },
        { MLinearEquation(3, 1, 0, 0), MLinearEquation(3, -1, 0, 0), 38 }, // -71 and 71: 142 folds to 38
    };
    for (const auto& t : cases) {
        EXPECT_EQ(angleBetweenLines(t.l1, t.l2), t.degrees);
        // Swapping the lines changes the sign of the difference, which must not change the angle.
        EXPECT_EQ(angleBetweenLines(t.l2, t.l1), t.degrees);
    }
}

TEST(RandomLinesTest, ScrambledEquationsAreEquivalentToTheLine)
{
    // Covers zero coefficients, a vertical line, lines through the origin and, with 4x + 2y = 7,
    // one whose crossings with the axes are not both integers.
    const MLinearEquation lines[] = { MLinearEquation(0, 1, 0, 0), MLinearEquation(2, -3, 6, 0),
                                      MLinearEquation(1, 0, -4, 0), MLinearEquation(3, 5, 0, 0),
                                      MLinearEquation(4, 2, 7, 0) };
    threadSrand(41);
    for (const MLinearEquation& line : lines) {
        std::set<CString> forms;
        for (int i = 0; i < 60; ++i) {
            const MEquation e = line.toScrambledEquation();
            expectSameLine(e, line);
            forms.insert(e.toText());
        }
        // Equivalence alone would also hold if the line were returned unchanged each time; more
        // than three texts in 60 draws show that the form really varies.
        EXPECT_GT(forms.size(), 3u) << line.a() << " " << line.b() << " " << line.c();
    }
}

TEST(RandomLinesTest, DistractorsAreOtherReducedLines)
{
    // The last line, 3x + 3y = 3, is not reduced itself, but its distractors must be.
    const MLinearEquation lines[] = { MLinearEquation(1, 2, 3, 1),  MLinearEquation(0, 1, 4, 1),
                                      MLinearEquation(1, 0, 2, 1),  MLinearEquation(1, 1, 1, 1),
                                      MLinearEquation(2, -1, 0, 1), MLinearEquation(1, -1, 1, 1),
                                      MLinearEquation(0, 1, 0, 1),  MLinearEquation(3, 3, 3, 0) };
    threadSrand(53);
    for (int mode : { 0, 1 }) {
        for (const MLinearEquation& line : lines) {
            std::set<std::tuple<int, int, int>> seen;
            for (int i = 0; i < 80; ++i) {
                const MLinearEquation wrong = line.makeDistractor(mode);
                ASSERT_FALSE(wrong.isDegenerate());
                EXPECT_FALSE(wrong.isSameLine(line))
                    << mode << ": " << line.a() << " " << line.b() << " " << line.c() << " -> " << wrong.a() << " "
                    << wrong.b() << " " << wrong.c();
                EXPECT_TRUE(isReduced(wrong));
                seen.insert({ wrong.a(), wrong.b(), wrong.c() });
            }
            // At least two different distractors are needed for each line and mode, so a fixed
            // answer would fail.
            EXPECT_GT(seen.size(), 1u) << mode << ": " << line.a() << " " << line.b() << " " << line.c();
        }
    }
    // A degenerate line still gets a real line.
    EXPECT_FALSE(MLinearEquation(0, 0, 5, 0).makeDistractor(0).isDegenerate());
}

}  // namespace mrandomlines_test
