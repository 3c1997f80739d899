/*
 * Checks how expression trees are written to and read from the archive. Trees are built by hand
 * for each kind, stored, loaded and compared by description, hash and bytes, and further records
 * are assembled from plain integers to reach older layouts and input the writer would not produce.
 * Faulty input has to end in an exception: newer versions, child counts that don't fit, unknown
 * kinds, endless nesting and cut or damaged bytes. The helpers that build trees bypass the parser
 * and the simplifier, so operand order and missing operands stay as given.
 */
#include "expressiontesting.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mexpvector.h"
#include "util/mloadingfutureversionexception.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace mexpression_archive_test {

namespace {

// Reads the first n little-endian 32-bit integers of a record. QDataStream gives 0 past the end,
// so asking for 10 from a record of 9 is harmless as long as the tenth isn't looked at.
std::vector<qint32> intsOf(const QByteArray& bytes, int n)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    std::vector<qint32> out;
    for (int k = 0; k < n; ++k) {
        qint32 v = 0;
        in >> v;
        out.push_back(v);
    }
    return out;
}

// Makes records by hand, so tests can hold versions, kinds and counts that storing an expression
// would not give.
QByteArray ints(std::initializer_list<qint32> values)
{
    return storeWith([&](CArchive& ar) {
        for (qint32 v : values)
            ar.writeInt32(v);
    });
}

QByteArray termRecord(const MTerm& t)
{
    return storeWith([&](CArchive& ar) { ar << t; });
}

// Appends a heap copy of each child in the given order. The number isn't checked against the kind,
// which NodesWithFewerOperandsThanTheirKindRoundTrip uses to make a quotient with one operand.
MExpression withChildren(int kind, std::initializer_list<MExpression> children)
{
    MExpression e(kind, nullptr, nullptr);
    for (const MExpression& c : children)
        e.appendChild(new MExpression(c));
    return e;
}

// One expression of the kind with the children or payload it expects.
MExpression ofKind(int kind)
{
    const MExpression x = var('x');
    const MExpression two(2);
    MExpression e;
    switch (kind) {
    case kExpressionSum:
        return withChildren(kind, { x, two, var('y') });
    case kExpressionProduct:
        return withChildren(kind, { two, x });
    case kExpressionQuotient: case kExpressionPower: case kExpressionRoot: case kExpressionLog:
    case kExpressionPermutations: case kExpressionCombinations:
        return withChildren(kind, { two, x });
    case kExpressionTerm:
        return MExpression(MTerm(MNumber(3, 4, 0, 0), MVariable('z', 2)));
    // Matrix entries count from 1. Both flags are switched on so that the test of payloads can see
    // them come back.
    case kExpressionMatrix: {
        auto* m = new MMatrix(2, 1);
        m->setEntry(1, 1, x);
        m->setEntry(2, 1, two);
        m->setDeterminant(true);
        m->setPrintAsAugmentedMatrix(true);
        e.setMatrix(m);
        return e;
    }
    case kExpressionSummation:
        e.setSummation(new MSummation(var('k'), MExpression(1), MExpression(10), var('k', 2)));
        return e;
    case kExpressionLimit:
        return withChildren(kind, { x, two, unary(kExpressionSin, x), MExpression(-1) });
    case kExpressionComposition:
        return withChildren(kind, { var('f'), var('g'), var('h') });
    // This payload has no parts; evaluations with an expression and a value are stored in
    // PayloadValuesAndBoundsRoundTripAsMathLists.
    case kExpressionEvaluation:
        e.setEvaluation(new MEvaluation);
        return e;
    case kExpressionLagrange:
        return withChildren(kind, { two, var('f'), x });
    case kExpressionLeibniz:
        return withChildren(kind, { two, var('f'), x });
    case kExpressionIntegral:
        e.setIntegral(new MIntegral(var('x', 2), x, MExpression(0), two));
        return e;
    case kExpressionVectorVariable:
        e.setVectorVariable(new MVectorVar(quint8('v'), nullptr));
        return e;
    case kExpressionVector2D:
        e.setVector2D(new MExpVector2D(x, two));
        return e;
    case kExpressionVector3D:
        e.setVector3D(new MExpVector3D(x, two, var('y')));
        return e;
    // These two kinds carry neither children nor payload, so whatever the fresh node holds is
    // cleared before the kind is set.
    case kExpressionEmpty:
    case kExpressionInvalid:
        e.clear();
        e.setKind(kind);
        return e;
    // A kind not named above is taken to have one operand. A new kind with another shape needs its
    // own case, or the tests store it with the wrong children.
    default:
        return unary(kind, x);
    }
}

// Relies on the kinds from sum to norm being consecutive numbers. A kind added after norm isn't
// covered until the upper end of the loop is moved.
std::vector<int> everyKind()
{
    std::vector<int> kinds { kExpressionInvalid, kExpressionEmpty };
    for (int k = kExpressionSum; k <= kExpressionNorm; ++k)
        kinds.push_back(k);
    return kinds;
}

} // namespace

TEST(MExpressionArchiveTest, EveryKindRoundTrips)
{
    for (int kind : everyKind()) {
        SCOPED_TRACE(kind);
        MExpression e = ofKind(kind);
        ASSERT_EQ(e.kind(), kind);
        // The settings differ from those of a fresh node and vary with the kind, so a reader that
        // skipped them would be caught. Kind 12, for example, gets option 102 and status 852.
        e.setOption(kind % 2 ? 103 : 102, true);
        e.setOption(91, true);
        e.setStatus(kind % 3 ? 851 : 852, false);
        const QByteArray bytes = storeExpression(e);
        const MExpression back = loadExpression(bytes);
        EXPECT_EQ(back.kind(), kind);
        EXPECT_EQ(back.status(), e.status());
        EXPECT_EQ(back.quotientStyle(), e.quotientStyle());
        EXPECT_EQ(back.angleUnit(), 91);
        // The description compares the tree's shape and the hash its content; the byte comparison
        // after them also catches payload fields that neither shows.
        EXPECT_EQ(describe(back), describe(e));
        EXPECT_EQ(back.computeHash(), e.computeHash());
        // Stored again, the record is the same byte for byte: payloads included.
        EXPECT_EQ(hexBytes(storeExpression(back)), hexBytes(bytes));
    }
}

TEST(MExpressionArchiveTest, PayloadsComeBackWhole)
{
    const MExpression m = loadExpression(storeExpression(ofKind(kExpressionMatrix)));
    ASSERT_NE(m.getMatrix(), nullptr);
    EXPECT_EQ(m.getMatrix()->rows(), 2);
    EXPECT_TRUE(m.getMatrix()->isDeterminant());
    EXPECT_TRUE(m.getMatrix()->printAsAugmentedMatrix());
    // Entries are counted from 1 but vector components from 0, so component(2) below is the third
    // one, y.
    EXPECT_EQ(describe(*m.getMatrix()->entry(1, 1)), "x");

    const MExpression v = loadExpression(storeExpression(ofKind(kExpressionVector3D)));
    ASSERT_NE(v.getVector(), nullptr);
    EXPECT_EQ(v.getVector()->dimension(), 3);
    EXPECT_EQ(describe(*v.getVector()->component(2)), "y");

    const MExpression s = loadExpression(storeExpression(ofKind(kExpressionSummation)));
    ASSERT_NE(s.getSummation(), nullptr);
    // The expected summation is built afresh, so the comparison doesn't depend on the object that
    // was stored.
    EXPECT_TRUE(s.getSummation()->isEqual(*ofKind(kExpressionSummation).getSummation()));
}

TEST(MExpressionArchiveTest, RecordLayoutByKind)
{
    // countField is the number written after the status for kinds with a varying number of
    // children. Kinds with a fixed number write none, and their children follow the status
    // directly.
    const struct {
        int kind;
        int countField; // -1: none
        int childRecords;
    } cases[] = {
        { kExpressionSum, 3, 3 },      { kExpressionPower, -1, 2 }, { kExpressionAbsoluteValue, -1, 1 },
        { kExpressionFactorial, -1, 1 }, { kExpressionGreatestInteger, -1, 1 }, { kExpressionNorm, -1, 1 },
        { kExpressionLimit, 4, 4 },    { kExpressionLeibniz, -1, 3 }, { kExpressionInvalid, -1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MExpression e = ofKind(c.kind);
        const QByteArray bytes = storeExpression(e);
        const std::vector<qint32> head = intsOf(bytes, 10);
        // The head is 50 and the version 3, then quotient style, product sign, parentheses for
        // negative numbers, parentheses for imaginary numbers and angle unit, then kind and
        // status. The option values are those of a node nobody has changed.
        EXPECT_EQ(head[0], 50);
        EXPECT_EQ(head[1], 3);
        EXPECT_EQ(head[2], 101);
        EXPECT_EQ(head[3], 201);
        EXPECT_EQ(head[4], 302);
        EXPECT_EQ(head[5], 402);
        EXPECT_EQ(head[6], 90);
        EXPECT_EQ(head[7], c.kind);
        EXPECT_EQ(head[8], e.status());
        // Nine integers make 36 bytes, a count adds 4, and each child adds a full record of its
        // own with the same head. An invalid node is therefore exactly 36 bytes, and a sum of
        // three is 40 plus its children.
        int size = 9 * 4;
        if (c.countField >= 0) {
            EXPECT_EQ(head[9], c.countField);
            size += 4;
        }
        for (int k = 0; k < c.childRecords; ++k)
            size += storeExpression(e.child(k)).size();
        EXPECT_EQ(bytes.size(), size);
    }
    MExpression twoSided;
    buildLimit(twoSided, var('x'), MExpression(0), var('x'), 0);
    // A limit built without a direction has three children, while the one from ofKind has -1 as a
    // fourth. This is why limits need a count in the record.
    EXPECT_EQ(intsOf(storeExpression(twoSided), 10)[9], 3);
}

TEST(MExpressionArchiveTest, SumOfFourKeepsItsOrder)
{
    // The constant stands between variables on purpose: any sorting while storing or loading would
    // move the 3.
    const MExpression sum = withChildren(kExpressionSum, { var('a'), var('b'), MExpression(3), var('c') });
    const QByteArray bytes = storeExpression(sum);
    EXPECT_EQ(intsOf(bytes, 10)[9], 4);
    EXPECT_EQ(describe(loadExpression(bytes)), "10(a, b, 3, c)");
}

TEST(MExpressionArchiveTest, OlderLayoutReads)
{
    const MTerm t(MNumber(5), MVariable('x', 1));
    MExpression packed;
    // This layout has no leading 50 and starts with the quotient style. The third number packs two
    // settings, 301402 = 301 * 1000 + 402. There is no angle unit in it, so the node keeps 90.
    loadWith(ints({ 102, 203, 301402, 14, 851 }) + termRecord(t), [&](CArchive& ar) { packed.readFromArchive(ar); });
    EXPECT_EQ(packed.kind(), kExpressionTerm);
    EXPECT_EQ(packed.status(), 851);
    EXPECT_EQ(packed.quotientStyle(), 102);
    EXPECT_EQ(packed.productSign(), 203);
    EXPECT_EQ(packed.negativeNumberParens(), 301);
    EXPECT_EQ(packed.imaginaryParens(), 402);
    EXPECT_EQ(packed.angleUnit(), 90);
    EXPECT_TRUE(packed.term().isEqual(t));

    MExpression single;
    // In this layout the third number is 302 alone, so the setting for imaginary numbers and the
    // angle unit are absent. Both are set beforehand to show that loading leaves them at 401 and
    // 91. The children use the same older layout.
    single.setOption(401, true);
    single.setOption(91, true);
    const QByteArray older = ints({ 101, 201, 302, 10, 850, 2 }) + ints({ 101, 201, 302, 14, 851 })
        + termRecord(MTerm(1)) + ints({ 101, 201, 302, 14, 851 }) + termRecord(MTerm(2));
    loadWith(older, [&](CArchive& ar) { single.readFromArchive(ar); });
    EXPECT_EQ(describe(single), "10(1, 2)");
    EXPECT_EQ(single.negativeNumberParens(), 302);
    EXPECT_EQ(single.imaginaryParens(), 401);
    EXPECT_EQ(single.angleUnit(), 91);
}

TEST(MExpressionArchiveTest, NewerVersionRaisesTheFutureVersionException)
{
    MExpression e = withChildren(kExpressionSum, { var('a'), var('b') });
    // Apart from the version 4 the record is complete and readable, so nothing else can be the
    // reason for the refusal.
    const QByteArray bytes = ints({ 50, 4, 101, 201, 302, 402, 90, 14, 851 }) + termRecord(MTerm(1));
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { e.readFromArchive(ar); }), MLoadingFutureVersionException);
    // The old sum does not survive a refused load: the node ends up invalid and without children,
    // and callers that need the old content must load into another node.
    EXPECT_EQ(e.kind(), kExpressionInvalid);
    EXPECT_EQ(e.childCount(), 0);
}

TEST(MExpressionArchiveTest, KeepsStatusButNotTheCachedExtent)
{
    MExpression e = ofKind(kExpressionQuotient);
    e.setStatus(851, false);
    MTextExtent extent;
    extent.set(100, 50, 10);
    // The extent depends on fonts and canvas, so a loaded node has to be measured again even
    // though its status came back.
    e.setCachedExtent(extent);
    const MExpression back = loadExpression(storeExpression(e));
    EXPECT_EQ(back.status(), 851);
    EXPECT_FALSE(back.layoutValid());
}

TEST(MExpressionArchiveTest, ChildCountsThatDoNotFitTheKindAreRefused)
{
    // Counts on both sides of the permitted range: a limit may have 3 or 4 children, so 2 and 5
    // are refused, and a Lagrange node has 3, so 1 and 4 are refused.
    const struct {
        int kind;
        qint32 count;
    } cases[] = {
        { kExpressionSum, 0 },     { kExpressionSum, -5 },        { kExpressionProduct, 0 },
        { kExpressionLimit, 2 },   { kExpressionLimit, 5 },       { kExpressionComposition, 1 },
        { kExpressionComposition, 1001 }, { kExpressionLagrange, 4 }, { kExpressionLagrange, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        MExpression e;
        const QByteArray bytes = ints({ 50, 3, 101, 201, 302, 402, 90, c.kind, 850, c.count });
        EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { e.readFromArchive(ar); }), MArchiveException);
    }
    // A count larger than the bytes left.
    MExpression e;
    // The count is 2147483647 with no bytes behind it. It must be refused without first making
    // room for that many children.
    const QByteArray huge = ints({ 50, 3, 101, 201, 302, 402, 90, kExpressionSum, 850, 0x7FFFFFFF });
    EXPECT_THROW(loadWith(huge, [&](CArchive& ar) { e.readFromArchive(ar); }), MArchiveException);
}

TEST(MExpressionArchiveTest, UnknownKindsAreRefused)
{
    // 9 lies just below the sum's number 10 and 46 just above the last accepted kind; the
    // outermost values check that the range test holds at the ends of the integer range.
    for (qint32 kind : { qint32(INT_MIN), -98, 0, 7, 9, 46, 1000, qint32(INT_MAX) }) {
        SCOPED_TRACE(kind);
        MExpression e;
        const QByteArray bytes = ints({ 50, 3, 101, 201, 302, 402, 90, kind, 850 });
        EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { e.readFromArchive(ar); }), MArchiveException);
    }
}

TEST(MExpressionArchiveTest, NodesWithFewerOperandsThanTheirKindRoundTrip)
{
    // A Leibniz derivative read from two arguments has no variable; a node of
    // a fixed-operand kind that lacks some writes padding records for them,
    // and the record that follows it still reads.
    const MExpression twoArguments("leibniz(2, y)");
    ASSERT_EQ(twoArguments.kind(), kExpressionLeibniz);
    ASSERT_EQ(twoArguments.childCount(), 2);
    const MExpression oneOperand = withChildren(kExpressionQuotient, { var('x') });
    // Here the short node is followed by a sibling inside the same parent, so wrong padding would
    // spoil the reading of the 7.
    const MExpression nested = withChildren(kExpressionSum, { twoArguments, MExpression(7) });
    for (const MExpression* e : { &twoArguments, &oneOperand, &nested }) {
        SCOPED_TRACE(describe(*e).constData());
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            e->writeToArchive(ar);
            // A marker directly behind the record. If reader and writer disagreed on the number of
            // padding records, the next integer read would not be 4711.
            ar.writeInt32(4711);
        });
        MExpression loaded;
        qint32 after = 0;
        loadWith(bytes, [&](CArchive& ar) {
            loaded.readFromArchive(ar);
            ar.readInt32(after);
        });
        EXPECT_EQ(after, 4711);
        // Padding must not turn into children: leibniz(2, y) comes back with two operands, and
        // storing it again gives the same bytes.
        EXPECT_EQ(describe(loaded), describe(*e));
        EXPECT_EQ(storeExpression(loaded), storeExpression(*e));
    }
    // A genuine third operand that is invalid stays.
    const MExpression invalidVariable = withChildren(kExpressionLeibniz, { MExpression(2), var('y'), MExpression() });
    MExpression third = invalidVariable;
    // The loader has to tell this cleared operand from a padding record; taking it for padding
    // would leave two children instead of three.
    third.child(2).clear();
    EXPECT_EQ(loadExpression(storeExpression(third)).childCount(), 3);
}

TEST(MExpressionArchiveTest, DeepAndTruncatedRecordsFailCleanly)
{
    QByteArray deep;
    // Each head announces an absolute value whose operand is the next head, 400 levels down, and
    // the innermost has none. Reading recurses per level, so this must end in an exception rather
    // than exhaust the stack.
    for (int k = 0; k < 400; ++k)
        deep += ints({ 50, 3, 101, 201, 302, 402, 90, kExpressionAbsoluteValue, 850 });
    MExpression e;
    EXPECT_THROW(loadWith(deep, [&](CArchive& ar) { e.readFromArchive(ar); }), MArchiveException);

    const QByteArray whole = storeExpression(ofKind(kExpressionLimit));
    // The cuts fall after the first integer, one byte into the child count that starts at byte 36,
    // in the middle of the record, and just before its last byte.
    for (int cut : { 4, 37, int(whole.size()) / 2, int(whole.size()) - 1 }) {
        SCOPED_TRACE(cut);
        MExpression part;
        EXPECT_THROW(loadWith(whole.left(cut), [&](CArchive& ar) { part.readFromArchive(ar); }), MException);
    }
}

TEST(MExpressionArchiveTest, PayloadValuesAndBoundsRoundTripAsMathLists)
{
    MExpression evaluation;
    buildEvaluation(evaluation, var('x'), MExpression(2));
    MExpression integral;
    integral.setIntegral(new MIntegral(var('x'), var('x'), MExpression(0), MExpression(1)));
    for (const MExpression* e : { &evaluation, &integral }) {
        const QByteArray bytes = storeExpression(*e);
        MExpression loaded;
        loadWith(bytes, [&](CArchive& ar) { loaded.readFromArchive(ar); });
        // Comparing bytes shows that the value and the bounds are written in the same list form
        // after loading as before.
        EXPECT_EQ(storeExpression(loaded), bytes);
        EXPECT_EQ(loaded.computeHash(), e->computeHash());
    }
    // A value list that holds something other than one expression is kept
    // as it was stored.
    const QByteArray textValue = storeWith([](CArchive& ar) {
        // The record is written by hand in the order the evaluation reads it: three integers
        // beginning with the version, the expression, the list of values, and a closing 0, here
        // without an upper value.
        ar.writeInt32(1);
        ar.writeInt32(1);
        ar.writeInt32(1);
        var('x').writeToArchive(ar);
        MMathList list{ MMathObject("three") };
        list.Serialize(ar);
        ar.writeInt32(0);
    });
    MEvaluation target;
    loadWith(textValue, [&](CArchive& ar) { target.Serialize(ar); });
    ASSERT_TRUE(target.hasParts());
    EXPECT_EQ(target.atOrFrom()->count(), 1);
    // A text object is no expression, so the list reports no single expression, yet it must keep
    // its one entry and be written back unchanged.
    EXPECT_EQ(target.atOrFrom()->singleExpression(), nullptr);
    EXPECT_EQ(storeWith([&](CArchive& ar) { target.Serialize(ar); }), textValue);
}

TEST(MExpressionArchiveTest, DamagedRecordsNeverCrash)
{
    // Seeded, so a failure repeats.
    std::mt19937 engine(20261215);
    for (int kind : everyKind()) {
        const QByteArray whole = storeExpression(ofKind(kind));
        for (int round = 0; round < 60; ++round) {
            QByteArray damaged = whole;
            // One to four bytes are overwritten. A position may be drawn twice or receive the
            // value it already had, so a round can leave the record intact, and then it simply
            // loads.
            const int flips = 1 + int(engine() % 4);
            for (int k = 0; k < flips; ++k)
                damaged[int(engine() % quint32(damaged.size()))] = char(engine() % 256);
            MExpression e;
            try {
                // Loading may succeed or raise an MException, and both are fine here. Any other
                // exception leaves the test body and counts as a failure, as a crash does.
                loadWith(damaged, [&](CArchive& ar) { e.readFromArchive(ar); });
            } catch (const MException&) {
                // A refused record leaves nothing worth storing, so the round ends here.
                continue;
            }
            // Whatever was read stores again.
            EXPECT_FALSE(storeExpression(e).isEmpty());
        }
    }
}

}  // namespace mexpression_archive_test
