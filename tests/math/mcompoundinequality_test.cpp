// Compound inequalities: reading "and", "or" and chains, text forms that
// read back, markup, layout, hash, equality, the chain arrangement, solving
// into the simplest object, random compounds and the archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <memory>

namespace mcompoundinequality_test {

namespace {

// What solving the text gives, as the display text of the math object.
CString solvedText(const char* text, int* type = nullptr)
{
    // The value solve returns is dropped here, so a refused solve shows up only as the type and
    // text of the object it left alone.
    MMathObject out;
    MCompoundInequality(text).solve(out);
    // A caller that needs only the text leaves the pointer null.
    if (type)
        *type = out.type();
    return out.toText();
}

} // namespace

TEST(MCompoundInequalityTest, TextReadsOrAndAndChains)
{
    struct Case {
        const char* text;
        int connector;
        const char* first;
        const char* second;
    };
    // The connecting word is read in any letter case. A chain has no word: its middle side goes
    // into both halves, so "-2 < x <= 3" becomes -2 < x and x <= 3, joined by "and".
    const Case cases[] = {
        { "x > 1 or x < -1", kConnectorOr, "x > 1", "x < -1" },
        { "x < -1 OR x > 1", kConnectorOr, "x < -1", "x > 1" },
        { "x > 2 and x < 5", kConnectorAnd, "x > 2", "x < 5" },
        { "x > 2 And x < 5", kConnectorAnd, "x > 2", "x < 5" },
        { "-2 < x <= 3", kConnectorAnd, "-2 < x", "x <= 3" },
        { "1 <= x < 5", kConnectorAnd, "1 <= x", "x < 5" },
        { "5 > x > 2", kConnectorAnd, "5 > x", "x > 2" },
    };
    for (const Case& c : cases) {
        const MCompoundInequality q(c.text);
        EXPECT_EQ(q.connector(), c.connector) << c.text;
        EXPECT_TRUE(q.first().isEqual(MInequality(c.first))) << c.text;
        EXPECT_TRUE(q.second().isEqual(MInequality(c.second))) << c.text;
        EXPECT_TRUE(q.isValid()) << c.text;
    }
    // Four ways to fail: a single inequality, no relation, no left half, and a left half that is
    // itself malformed. Each must end in the same invalid state, with hash -1, the error text,
    // empty markup and a drawing of no width.
    for (const char* text : { "x < 1", "x", "or x < 1", "x < 1/ or x > 2" }) {
        const MCompoundInequality q(text);
        EXPECT_EQ(q.connector(), kConnectorNone) << text;
        EXPECT_FALSE(q.isValid()) << text;
        EXPECT_EQ(q.getHash(), -1);
        EXPECT_EQ(q.toText(), CString("ERROR 197.7"));
        EXPECT_EQ(q.getMarkup(kMarkupTeX), CString());
        MIntPoint origin(0, 0);
        TwipsCanvas canvas;
        EXPECT_EQ(MCompoundInequality(q).draw(canvas.get(), origin, 1).width(), 0);
    }
    // A default object is not the same as a failed read: it has the connector "and" and readable
    // halves.
    const MCompoundInequality byDefault;
    EXPECT_EQ(byDefault.connector(), kConnectorAnd);
    EXPECT_TRUE(byDefault.first().isEqual(MInequality("1 < 1")));
}

TEST(MCompoundInequalityTest, TextFormsAndSourceReadBack)
{
    // The short chain form is used only if the halves already share a middle side as written. Here
    // the first half ends in 2 and the second begins with 5, so both are spelled out, although
    // swapping them would give 5 > x > 2. Two identical halves are printed once.
    EXPECT_EQ(MCompoundInequality("x > 2 and 5 > x").toText(), CString("x > 2 and 5 > x"));
    EXPECT_EQ(MCompoundInequality("2 < x and x < 5").toText(), CString("2 < x < 5"));
    EXPECT_EQ(MCompoundInequality("x < 3 or x < 3").toText(), CString("x < 3"));
    // The source text has to keep what the display text may drop: "x < 3 and x < 3" displays as
    // one inequality, yet its source must read back as a compound.
    for (const char* text : { "x > 1 or x < -1", "-2 < x <= 3", "5 > x > 2", "x < 3 and x < 3",
                              "2x + 1 >= 3 or x - 4 < 1/2", "y <> 1 and y < 4" }) {
        const MCompoundInequality original(text);
        MMathObject back;
        back.setFromText(original.toSourceText());
        // The static_cast below is valid only for this type, so a mismatch has to end the test
        // here.
        ASSERT_EQ(back.type(), kMathObjectCompoundInequality) << text << " -> " << original.toSourceText().constData();
        const auto* read = static_cast<MCompoundInequality*>(back.getObject());
        EXPECT_TRUE(read->isEqual(original)) << text;
        // Checked on its own because isEqual does not look at the connector.
        EXPECT_EQ(read->connector(), original.connector()) << text;
    }
}

TEST(MCompoundInequalityTest, MarkupAndLayout)
{
    const MCompoundInequality chain("2 < x < 5");
    EXPECT_TRUE(chain.canWriteMarkup(kMarkupTeX));
    const CString tex = chain.getMarkup(kMarkupTeX);
    ASSERT_NE(tex.find("\\lt"), -1) << tex.constData();
    // The second search starts one place past the first hit, so it succeeds only if the chain's
    // other relation is written too.
    EXPECT_NE(tex.find("\\lt", tex.find("\\lt") + 1), -1) << tex.constData();
    EXPECT_NE(MCompoundInequality("x < 1 or x > 5").getMarkup(kMarkupAsciiMath).find("or"), -1);
    EXPECT_NE(MCompoundInequality("x < 1 or x > 5").getMarkup(kMarkupTeX).find("\\text{ or }"), -1);

    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MCompoundInequality both("x < 1 or x > 5");
    MIntPoint origin(0, 0);
    const MTextExtent measured = both.draw(p, origin, 1);
    MIntPoint at(0, 0);
    MInequality first = both.first();
    MInequality second = both.second();
    const int parts = first.draw(p, at, 1).width() + second.draw(p, at, 1).width();
    // The connecting word needs room of its own, so the whole is wider than its two halves
    // together.
    EXPECT_GT(measured.width(), parts);
    MIntPoint paint(0, 0);
    // With a last argument of 0 the call paints and moves the point to the right by the width; the
    // extent must match the one measured with 1.
    EXPECT_EQ(both.draw(p, paint, 0), measured);
    EXPECT_EQ(paint.x, measured.width());
    // A chain draws its middle side once.
    MCompoundInequality chainCopy(chain);
    MCompoundInequality spelled(chain);
    // Under "or" the same halves are no longer a chain, so x is drawn in both of them with the
    // word between.
    spelled.setConnector(kConnectorOr);
    EXPECT_LT(chainCopy.draw(p, origin, 1).width(), spelled.draw(p, origin, 1).width());
}

TEST(MCompoundInequalityTest, HashEqualityAndMirror)
{
    const MCompoundInequality a("x > 1 and x < 5");
    const quint32 h1 = quint32(a.first().getHash());
    const quint32 h2 = quint32(a.second().getHash());
    // The sum ignores the order of the halves, while the "or" form depends on it: for hashes 10
    // and 3, "and" gives 13 either way, but "or" gives 49 or, swapped, -49. The arithmetic is
    // unsigned because it may wrap, which is undefined for int.
    EXPECT_EQ(a.getHash(), int(h1 + h2));
    EXPECT_EQ(MCompoundInequality("x > 1 or x < 5").getHash(), int(7 * h1 - 7 * h2));
    EXPECT_TRUE(a.isEqual(MCompoundInequality("x < 5 and x > 1")));
    EXPECT_TRUE(a.isEqual(MCompoundInequality("x > 1 or x < 5"))); // the connector is not compared
    EXPECT_FALSE(a.isEqual(MCompoundInequality("x > 1 and x < 6")));

    MCompoundInequality m("x < 1 or x > 5");
    // Mirroring turns each relation round and swaps the connector, but the halves keep their
    // places.
    m.mirror();
    EXPECT_EQ(m.connector(), kConnectorAnd);
    EXPECT_TRUE(m.first().isEqual(MInequality("x > 1")));
    EXPECT_TRUE(m.second().isEqual(MInequality("x < 5")));
    // A value that is no connector is refused with false.
    EXPECT_FALSE(m.setConnector(3));
    EXPECT_TRUE(m.setConnector(kConnectorOr));

    const MExpression x = var('x');
    EXPECT_TRUE(a.isSatisfiedBy(MExpression(3), x));
    EXPECT_FALSE(a.isSatisfiedBy(MExpression(7), x));
    EXPECT_TRUE(MCompoundInequality("x < 1 or x > 5").isSatisfiedBy(MExpression(7), x));
    EXPECT_FALSE(MCompoundInequality("x < 1 or x > 5").isSatisfiedBy(MExpression(3), x));
}

TEST(MCompoundInequalityTest, ArrangesAsAnUpwardChain)
{
    // The three spellings need different work: the first has its halves swapped and both turned
    // round, the second has only x > 2 turned into 2 < x, and the third already stands as wanted.
    for (const char* text : { "5 > x and x > 2", "x > 2 and x < 5", "2 < x and x < 5" }) {
        MCompoundInequality q(text);
        q.arrangeAsChain();
        EXPECT_TRUE(q.isChain()) << text;
        EXPECT_TRUE(q.first().isEqual(MInequality("2 < x"))) << text;
        EXPECT_TRUE(q.second().isEqual(MInequality("x < 5"))) << text;
    }
    // With no side in common there is nothing to chain on, so the first half is not even turned
    // round.
    MCompoundInequality apart("x > 2 and y < 5");
    apart.arrangeAsChain();
    EXPECT_TRUE(apart.first().isEqual(MInequality("x > 2")));
}

TEST(MCompoundInequalityTest, SolvesIntoTheSimplestObject)
{
    struct Case {
        const char* text;
        int type;
        const char* result;
    };
    // "And" keeps the overlap of two rays and "or" their union. Rays that meet in one point give
    // an equation, as x >= 4 and x <= 4 give x = 4; x < 4 or x > 4 misses just 4 and stays a
    // compound. A constant half either decides the result or drops out: 1 < 2 settles an "or" but
    // vanishes from an "and".
    const Case cases[] = {
        { "x > 2 and x > 5", kMathObjectInequality, "x > 5" },
        { "x < 3 and x <= 3", kMathObjectInequality, "x < 3" },
        { "x < 3 or x <= 3", kMathObjectInequality, "x <= 3" },
        { "x > 1 or x > 4", kMathObjectInequality, "x > 1" },
        { "x >= 4 and x <= 4", kMathObjectEquation, "x = 4" },
        { "x > 4 and x < 4", kMathObjectSolutionSet, "NO SOLUTIONS" },
        { "x > 5 and x < 2", kMathObjectSolutionSet, "NO SOLUTIONS" },
        { "x < 4 or x > 4", kMathObjectCompoundInequality, "x < 4 or x > 4" },
        { "x <= 4 or x > 4", kMathObjectSolutionSet, "{ All real numbers. }" },
        { "x < 5 or x > 2", kMathObjectSolutionSet, "{ All real numbers. }" },
        { "2x > 4 and 3x < 15", kMathObjectCompoundInequality, "2 < x < 5" },
        { "1 < 2 or x > 3", kMathObjectSolutionSet, "{ All real numbers. }" },
        { "1 > 2 and x > 3", kMathObjectSolutionSet, "NO SOLUTIONS" },
        { "1 > 2 or x > 3", kMathObjectInequality, "x > 3" },
        { "1 < 2 and x > 3", kMathObjectInequality, "x > 3" },
        // A half that does not solve stands as written, not as 0 <= 0.
        { "1 > 2 or x^2 > 4", kMathObjectInequality, nullptr },
        // A not-equal half is no ray: nothing is compared.
        { "x <> 3 and x > 5", kMathObjectCompoundInequality, "x <> 3 and x > 5" },
    };
    for (const Case& c : cases) {
        int type = 0;
        const CString result = solvedText(c.text, &type);
        EXPECT_EQ(type, c.type) << c.text;
        // A null result stands for the half that survives unsolved, compared with the text
        // MInequality itself gives for it.
        const CString expected = c.result ? CString(c.result) : MInequality("x^2 > 4").toText();
        EXPECT_EQ(result, expected) << c.text;
    }
    // Reducible means that one simpler object can replace the pair; two rays with a gap between
    // them cannot be merged.
    EXPECT_TRUE(MCompoundInequality("x > 2 and x > 5").isReducible());
    EXPECT_FALSE(MCompoundInequality("x < 4 or x > 4").isReducible());
    // Two halves that neither solve nor are constant leave the object as it was.
    MMathObject untouched("kept");
    EXPECT_EQ(MCompoundInequality("x^2 > 1 and x^3 < 8").solve(untouched), 0);
    EXPECT_EQ(untouched.toText(), CString("kept"));
}

TEST(MCompoundInequalityTest, RandomCompoundsAreOrderedAndCapped)
{
    // A fixed seed makes the 200 draws, and so the counts checked at the end, repeatable.
    threadSrand(11);
    const MExpression x = var('x');
    int bounded = 0;
    for (int k = 0; k < 200; ++k) {
        MCompoundInequality q;
        ASSERT_TRUE(q.makeRandom(x, -9, 9, 1));
        double a = 0;
        double b = 0;
        ASSERT_TRUE(q.first().right().evaluate(&a));
        ASSERT_TRUE(q.second().right().evaluate(&b));
        // Strict order matters for both shapes: with ends 2 and 5, "and" gives x > 2 and x < 5,
        // which is not empty, and "or" gives x < 2 or x > 5, which leaves a gap.
        EXPECT_LT(a, b);
        EXPECT_TRUE(q.first().left().isEquivalentTo(x));
        if (q.connector() == kConnectorAnd) {
            ++bounded;
            EXPECT_TRUE(q.first().isGreaterRelation() && q.second().isLessRelation());
        } else {
            EXPECT_EQ(q.connector(), kConnectorOr);
            EXPECT_TRUE(q.first().isLessRelation() && q.second().isGreaterRelation());
        }
    }
    // Both connectors must turn up often; the wide band around 100 of 200 leaves room for chance.
    EXPECT_GT(bounded, 50);
    EXPECT_LT(bounded, 150);
    // A range of one value can never give two different ends.
    MCompoundInequality q("x < 1 or x > 2");
    EXPECT_FALSE(q.makeRandom(x, 4, 4, 1));
    // A refused draw must leave the earlier halves in place.
    EXPECT_TRUE(q.first().isEqual(MInequality("x < 1")));
}

TEST(MCompoundInequalityTest, ArchiveRecordRoundTrips)
{
    const MCompoundInequality q("-2 < x <= 3");
    // The loaded object belongs to the caller, and the unique_ptr frees it even if an assertion
    // ends the test early.
    std::unique_ptr<CObject> back(loadObject(storeObject(&q), MCompoundInequality::classRecord()));
    auto* read = dynamic_cast<MCompoundInequality*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isEqual(q));
    EXPECT_EQ(read->connector(), kConnectorAnd);

    MCompoundInequality copy(q);
    // Serialize writes the bare record without a class header, so the first byte belongs to the
    // version number, and setting it to 2 makes the record too new.
    QByteArray bytes = storeWith([&](CArchive& ar) { copy.Serialize(ar); });
    bytes[0] = 2;
    MCompoundInequality kept("x < 1 or x > 5");
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { kept.Serialize(ar); }), MLoadingFutureVersionException);
    EXPECT_TRUE(kept.isEqual(MCompoundInequality("x < 1 or x > 5")));
    bytes[0] = 1;
    // With the version restored and only the last byte missing, the load fails after most of the
    // record has been read, so nothing may be put into the object before the whole record is in.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 1), [&](CArchive& ar) { kept.Serialize(ar); }));
    // The stored record has "and", so an "or" here shows that the failed load did not change the
    // connector, which isEqual would not reveal.
    EXPECT_EQ(kept.connector(), kConnectorOr);
}

}  // namespace mcompoundinequality_test
