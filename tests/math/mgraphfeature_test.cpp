// Graph features: pens and brushes, the style rule of strict vertical lines,
// graphable functions, comparisons, the archive records and the feature a
// graph makes for a line.

#include "math/mexpression.h"
#include "math/mgraphfeature.h"
#include "math/mlinearequation.h"
#include "math/morderedpair.h"
#include "../support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include "support/sourcetree.h"

namespace {

MExpression parsed(const char* text)
{
    return MExpression(text);
}

// Stores a feature and loads it back as the same class. The pointer is released from its first
// owner only after the cast has succeeded, so an object of the wrong class is still freed. A
// function that returns a value cannot use ASSERT, so failure is passed on as null and callers
// must check for it.
template <typename T>
std::unique_ptr<T> roundTrip(const T& feature)
{
    std::unique_ptr<CObject> object(loadObject(storeObject(&feature), T::classRecord()));
    T* typed = dynamic_cast<T*>(object.get());
    EXPECT_NE(typed, nullptr);
    if (!typed)
        return nullptr;
    object.release();
    return std::unique_ptr<T>(typed);
}

void expectStyle(const MGraphFeature& f, unsigned color, int width, int style)
{
    EXPECT_EQ(f.color(), color);
    EXPECT_EQ(f.width(), width);
    EXPECT_EQ(f.style(), style);
}

} // namespace

TEST(MGraphFeatureTest, PenAndBrushFollowColourWidthAndStyle)
{
    // Colours are packed with red in the lowest byte: 0x336699 is red 0x99, green 0x66 and blue
    // 0x33. Style 10 gives a solid line and a filled brush. The other styles tried, 20 and 7, both
    // give dashes and a cross pattern.
    const struct {
        unsigned color;
        int style;
        QColor want;
        Qt::PenStyle pen;
        Qt::BrushStyle brush;
    } cases[] = {
        { 0x0000FF, 10, QColor(255, 0, 0), Qt::SolidLine, Qt::SolidPattern },
        { 0xFF0000, 20, QColor(0, 0, 255), Qt::DashLine, Qt::CrossPattern },
        { 0x336699, 7, QColor(0x99, 0x66, 0x33), Qt::DashLine, Qt::CrossPattern },
        { 0x00FF00, 10, QColor(0, 255, 0), Qt::SolidLine, Qt::SolidPattern },
    };
    for (const auto& t : cases) {
        const MGraphFeature f(t.color, 31, t.style);
        const QPen pen = f.makePen();
        EXPECT_EQ(pen.color(), t.want) << std::hex << t.color;
        EXPECT_EQ(pen.color().alpha(), 255);
        EXPECT_EQ(pen.width(), 31);
        EXPECT_EQ(pen.style(), t.pen) << t.style;
        EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
        EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
        const QBrush brush = f.makeBrush();
        EXPECT_EQ(brush.color(), t.want);
        EXPECT_EQ(brush.style(), t.brush) << t.style;
    }
    // The default feature is blue, since 0xFF0000 has its only set byte in the blue place. The
    // later tests use these three values to tell that a failed load has changed nothing.
    expectStyle(MGraphFeature(), 0xFF0000, 18, 10);
}

TEST(MGraphFeatureTest, StrictVerticalLinesAreAlwaysDashed)
{
    // For the strict relations 40 and 50 the constructor overrides the requested style, so both 10
    // and 33 become 20. With 60, 70 and 90 the caller's style stands, and a line with relation 90
    // may still be dashed if 20 is asked for.
    const struct {
        int relation;
        int style;
        int want;
    } cases[] = { { 40, 10, 20 }, { 50, 10, 20 }, { 40, 33, 20 }, { 60, 10, 10 },
                  { 70, 10, 10 }, { 90, 10, 10 }, { 90, 20, 20 } };
    for (const auto& t : cases) {
        const MVerticalLine line(2.5, 0x123456, 12, t.style, t.relation);
        expectStyle(line, 0x123456, 12, t.want);
        EXPECT_EQ(line.relation(), t.relation);
        EXPECT_EQ(line.x(), 2.5);
    }
}

TEST(MGraphFeatureTest, FunctionsOfAtMostOneVariableAreGraphable)
{
    // Two variables: refused, the constant 1; the constructor's relation stands.
    const MGraphFunction xy(parsed("x*y"), 0xFF, 20, 10, 60);
    EXPECT_TRUE(xy.function().equalsInteger(1));
    // A variable of 0 means that the function has none. It goes with the constant 1 that takes the
    // place of the refused product.
    EXPECT_EQ(xy.variable(), 0);
    EXPECT_EQ(xy.relation(), 60);
    MGraphFunction refused(parsed("2t"), 0xFF, 20, 10, 40);
    // A refused setFunction does more than return false: it also sets the relation to 90, here
    // from 40. Code that wants to keep the old relation has to save it first.
    EXPECT_FALSE(refused.setFunction(parsed("a + b")));
    EXPECT_EQ(refused.relation(), 90);

    // A constant is graphable too. It has no variable to replace, so the value is 3 at every x
    // tried.
    const MGraphFunction three(MExpression(3), 0xFF, 20, 10, 90);
    EXPECT_EQ(three.variable(), 0);
    for (double x : { -7.0, 0.0, 2.5 }) {
        double y = 0;
        ASSERT_TRUE(three.evaluate(x, y));
        EXPECT_EQ(y, 3.0);
    }

    // The argument is put in for whichever variable the function has, so 2t at 1.5 gives 3. The
    // letters e and pi are constants and do not count as variables, which leaves e*x + pi with x
    // alone and a value of about 5.86 at 1.
    const struct {
        const char* function;
        char variable;
        double x;
        bool has;
        double y;
    } cases[] = {
        { "2t", 't', 1.5, true, 3.0 },       { "x^2 - 1", 'x', -3.0, true, 8.0 },
        { "e*x + pi", 'x', 1.0, true, std::exp(1.0) + M_PI },
        { "sqrt(x)", 'x', 4.0, true, 2.0 },  { "1/(x - 2)", 'x', 2.0, false, 0.0 },
    };
    for (const auto& t : cases) {
        MGraphFunction f;
        ASSERT_TRUE(f.setFunction(parsed(t.function))) << t.function;
        EXPECT_EQ(f.variable(), t.variable) << t.function;
        double y = 0;
        // At x = 2 the last function divides by zero and evaluate returns false. The value in y is
        // compared only when there is one.
        EXPECT_EQ(f.evaluate(t.x, y), t.has) << t.function;
        if (t.has) {
            EXPECT_NEAR(y, t.y, 1e-9) << t.function;
        }
    }
}

TEST(MGraphFeatureTest, ComparisonsOfEachKind)
{
    // Vertical lines compare by position alone: colour, width, style and relation all differ here.
    // The comparison has no tolerance wide enough to cover a difference of 0.0000001, as the next
    // line shows.
    EXPECT_TRUE(MVerticalLine(2.0, 0xFF, 10, 10, 90).isEqual(MVerticalLine(2.0, 0xFF00, 30, 20, 40)));
    EXPECT_FALSE(MVerticalLine(2.0, 0xFF, 10, 10, 90).isEqual(MVerticalLine(2.0000001, 0xFF, 10, 10, 90)));

    // Functions compare by relation and by value, not by letter or looks. 2t equals x + x when
    // both relations are 40, yet differs from 2x when the other relation is 60.
    const MGraphFunction inT(parsed("2t"), 0xFF, 10, 10, 40);
    EXPECT_FALSE(inT.isEqual(MGraphFunction(parsed("2x"), 0xFF, 10, 10, 60)));
    EXPECT_TRUE(inT.isEqual(MGraphFunction(parsed("x + x"), 0xFF00, 30, 20, 40)));
    EXPECT_FALSE(inT.isEqual(MGraphFunction(parsed("3x"), 0xFF, 10, 10, 40)));
    EXPECT_TRUE(MGraphFunction(MExpression(4), 0, 1, 10, 90).isEqual(MGraphFunction(parsed("8/2"), 0, 1, 10, 90)));

    // Points compare by the value of their coordinates, so 2/4 matches 1/2 and 3 - 2 matches 1.
    // The order counts: (1/2, 1) is not (1, 1/2).
    const MGraphPoint half(MOrderedPair(parsed("2/4"), MExpression(1)), 0xFF, 10, 10);
    EXPECT_TRUE(half.isEqual(MGraphPoint(MOrderedPair(parsed("1/2"), parsed("3 - 2")), 0, 1, 20)));
    EXPECT_FALSE(half.isEqual(MGraphPoint(MOrderedPair(MExpression(1), parsed("1/2")), 0xFF, 10, 10)));
}

TEST(MGraphFeatureTest, FactoriesGiveTheDefaults)
{
    std::unique_ptr<CObject> line(MVerticalLine::classRecord()->CreateObject());
    auto* v = dynamic_cast<MVerticalLine*>(line.get());
    ASSERT_NE(v, nullptr);
    // A vertical line made without arguments stands at x = -1, not at 0.
    EXPECT_EQ(v->x(), -1.0);
    EXPECT_EQ(v->relation(), 90);
    expectStyle(*v, 0xFF0000, 18, 10);

    std::unique_ptr<CObject> function(MGraphFunction::classRecord()->CreateObject());
    auto* f = dynamic_cast<MGraphFunction*>(function.get());
    ASSERT_NE(f, nullptr);
    // The default function is the same constant 1 that a refused function is replaced by, so the
    // two cannot be told apart by the function alone.
    EXPECT_TRUE(f->function().equalsInteger(1));
    EXPECT_EQ(f->variable(), 0);
    EXPECT_EQ(f->relation(), 90);

    std::unique_ptr<CObject> point(MGraphPoint::classRecord()->CreateObject());
    auto* p = dynamic_cast<MGraphPoint*>(point.get());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->point().isEqual(MOrderedPair(MExpression(0), MExpression(0))));
    EXPECT_EQ(MGraphPoint::classRecord()->getBaseClassName(), CString("MGraphFeature"));
}

TEST(MGraphFeatureTest, ArchiveRecordsRoundTrip)
{
    const MVerticalLine line(-3.25, 0x0000FF, 25, 10, 70);
    // Serialize also loads and so is not const. Casting is harmless to the line here because the
    // archive is a storing one.
    const QByteArray lineBytes = storeWith([&](CArchive& ar) { const_cast<MVerticalLine&>(line).Serialize(ar); });
    // The numbers are little-endian. First comes the base part: version 1, colour 0xFF, width 0x19
    // = 25 and style 0x0A = 10. The line's own part follows: version 1, the eight bytes of the
    // double -3.25 and the relation 0x46 = 70. A change in this order would make stored records
    // unreadable.
    EXPECT_EQ(hexBytes(lineBytes), QByteArray("01 00 00 00 FF 00 00 00 19 00 00 00 0A 00 00 00 "
                                              "01 00 00 00 00 00 00 00 00 00 0A C0 46 00 00 00"));
    const auto backLine = roundTrip(line);
    ASSERT_TRUE(backLine);
    EXPECT_EQ(backLine->x(), -3.25);
    EXPECT_EQ(backLine->relation(), 70);
    expectStyle(*backLine, 0x0000FF, 25, 10);

    const MGraphFunction curve(parsed("t^2 - 3t"), 0xD20000, 25, 20, 50);
    const auto backCurve = roundTrip(curve);
    ASSERT_TRUE(backCurve);
    EXPECT_TRUE(backCurve->isEqual(curve));
    // The letter is checked separately because isEqual treats functions of t and x alike. The
    // colour, width and style need their own check for the same reason.
    EXPECT_EQ(backCurve->variable(), 't');
    EXPECT_EQ(backCurve->relation(), 50);
    expectStyle(*backCurve, 0xD20000, 25, 20);

    const MGraphPoint point(MOrderedPair(parsed("-1/3"), MExpression(4)), 0x00FF00, 9, 10);
    const auto backPoint = roundTrip(point);
    ASSERT_TRUE(backPoint);
    EXPECT_TRUE(backPoint->isEqual(point));
    expectStyle(*backPoint, 0x00FF00, 9, 10);
}

TEST(MGraphFeatureTest, NewerVersionsAreRefusedAndNothingChanges)
{
    // This is the complete base part: version 1, colour 0xFF, width 25 and style 10. The derived
    // records below are made by adding bytes to it.
    const QByteArray base = fromHex("01 00 00 00 FF 00 00 00 19 00 00 00 0A 00 00 00");
    const QByteArray newerBase = fromHex("02 00 00 00 FF 00 00 00 19 00 00 00 0A 00 00 00");
    // Here the base part is valid and only the line's own version is too new. The load has
    // therefore already read a colour and a width when it fails, and must not have put them into
    // the object.
    const QByteArray newerLine = base + fromHex("02 00 00 00 00 00 00 00 00 00 0A C0 46 00 00 00");
    MVerticalLine kept(7.0, 0x123456, 3, 10, 60);
    for (const QByteArray& bytes : { newerBase, newerLine }) {
        EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { kept.Serialize(ar); }), MLoadingFutureVersionException);
        EXPECT_EQ(kept.x(), 7.0);
        expectStyle(kept, 0x123456, 3, 10);
    }
    MGraphFeature plain;
    EXPECT_THROW(loadWith(newerBase, [&](CArchive& ar) { plain.Serialize(ar); }), MLoadingFutureVersionException);
    expectStyle(plain, 0xFF0000, 18, 10);

    const QByteArray newerCurve = base + fromHex("02 00 00 00");
    // The colour is the same as in the record, so the width is what would give a half-done load
    // away: the record has 25 and the curve must keep 10.
    MGraphFunction curve(parsed("2x"), 0xFF, 10, 10, 90);
    EXPECT_THROW(loadWith(newerCurve, [&](CArchive& ar) { curve.Serialize(ar); }), MLoadingFutureVersionException);
    expectStyle(curve, 0xFF, 10, 10);
    MGraphPoint point;
    EXPECT_THROW(loadWith(newerCurve, [&](CArchive& ar) { point.Serialize(ar); }), MLoadingFutureVersionException);
    expectStyle(point, 0xFF0000, 18, 10);
    // Cut short inside the point's own part.
    EXPECT_ANY_THROW(loadWith(base + fromHex("01 00 00 00 01"), [&](CArchive& ar) { point.Serialize(ar); }));
    expectStyle(point, 0xFF0000, 18, 10);
}

TEST(MGraphFeatureTest, ALineBecomesACurveOrAVerticalLine)
{
    // The first three numbers are a, b and c of ax + by = c. Here 2x - y = -6, which solved for y
    // gives 2x + 6.
    std::unique_ptr<MGraphFeature> slanted(makeGraphFeatureOfLine(MLinearEquation(2, -1, -6, 1)));
    auto* curve = dynamic_cast<MGraphFunction*>(slanted.get());
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->function().isEquivalentTo(parsed("2x + 6")));
    EXPECT_EQ(curve->variable(), 'x');
    EXPECT_EQ(curve->relation(), 90);
    expectStyle(*curve, 0xD20000, 25, 10);

    // With a = 0 the line is level: y = 4 whatever x is, so it is still a function and not a
    // special case.
    std::unique_ptr<MGraphFeature> flat(makeGraphFeatureOfLine(MLinearEquation(0, 1, 4, 1)));
    auto* level = dynamic_cast<MGraphFunction*>(flat.get());
    ASSERT_NE(level, nullptr);
    double y = 0;
    ASSERT_TRUE(level->evaluate(-9.0, y));
    EXPECT_EQ(y, 4.0);

    // With b = 0 there is no y to solve for, so the result is a vertical line at c / a = 3 / 2 =
    // 1.5.
    std::unique_ptr<MGraphFeature> upright(makeGraphFeatureOfLine(MLinearEquation(2, 0, 3, 1)));
    auto* vertical = dynamic_cast<MVerticalLine*>(upright.get());
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->x(), 1.5);
    EXPECT_EQ(vertical->relation(), 90);
    expectStyle(*vertical, 0xD20000, 25, 10);

    // With a and b both zero there is no line to draw and the result is null, which callers have
    // to expect.
    EXPECT_EQ(makeGraphFeatureOfLine(MLinearEquation(0, 0, 5, 0)), nullptr);
}

TEST(MGraphFeatureTest, EveryCutRecordIsRefusedAndChangesNothing)
{
    const MGraphFunction curve(parsed("(t + 1)/(t - 2)"), 0xD20000, 25, 20, 50);
    const MGraphPoint point(MOrderedPair(parsed("-1/3"), parsed("sqrt(2)")), 0x00FF00, 9, 10);
    const QByteArray curveBytes = storeWith([&](CArchive& ar) { const_cast<MGraphFunction&>(curve).Serialize(ar); });
    const QByteArray pointBytes = storeWith([&](CArchive& ar) { const_cast<MGraphPoint&>(point).Serialize(ar); });
    // Every proper prefix of the record is tried, from no bytes up to one byte short. The full
    // length is left out because it would load.
    for (int length = 0; length < curveBytes.size(); ++length) {
        // The target is made anew for each length, so damage done by one cut is reported at that
        // length and does not carry over to the next.
        MGraphFunction kept(parsed("2x"), 0xFF, 10, 10, 90);
        EXPECT_ANY_THROW(loadWith(curveBytes.left(length), [&](CArchive& ar) { kept.Serialize(ar); })) << length;
        EXPECT_TRUE(kept.isEqual(MGraphFunction(parsed("2x"), 0xFF, 10, 10, 90))) << length;
        expectStyle(kept, 0xFF, 10, 10);
    }
    for (int length = 0; length < pointBytes.size(); ++length) {
        MGraphPoint kept(MOrderedPair(MExpression(5), MExpression(6)), 0xFF, 10, 10);
        EXPECT_ANY_THROW(loadWith(pointBytes.left(length), [&](CArchive& ar) { kept.Serialize(ar); })) << length;
        // The point is compared through its coordinates and the style separately, since a load
        // could fail after reading either part.
        EXPECT_TRUE(kept.point().isEqual(MOrderedPair(MExpression(5), MExpression(6)))) << length;
        expectStyle(kept, 0xFF, 10, 10);
    }
}

TEST(MGraphFeatureTest, StoredReferenceRecordsLoadAndStoreAlike)
{
    // A stored curve and a stored linear inequality, as the archive corpus
    // holds them.
    const struct {
        const char* file;
        CRuntimeClass* record;
    } files[] = { { "graph-function", MGraphFunction::classRecord() },
                  { "linear-inequality", MLinearInequality::classRecord() } };
    // Each file must load and then store to exactly the same bytes, which ties both directions to
    // the stored format. A round trip alone would not notice if reading and writing changed
    // together.
    for (const auto& f : files) {
        QFile file(sourceTreePath("/fuzz/corpus/archive/") + QString::fromLatin1(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        const QByteArray bytes = file.readAll();
        std::unique_ptr<CObject> object(loadObject(bytes, f.record));
        ASSERT_NE(object, nullptr) << f.file;
        EXPECT_EQ(storeObject(object.get()), bytes) << f.file;
        if (auto* curve = dynamic_cast<MGraphFunction*>(object.get())) {
            // The colour 0 and width 1 given here do not matter, because isEqual ignores them. The
            // relation 60 does matter.
            EXPECT_TRUE(curve->isEqual(MGraphFunction(parsed("x^2/2 - 3"), 0, 1, 10, 60)));
            expectStyle(*curve, 0xD20000, 25, 10);
        } else {
            auto* line = dynamic_cast<MLinearInequality*>(object.get());
            ASSERT_NE(line, nullptr);
            // The inequality is compared as a line by its coefficients, so its relation is checked
            // on its own below.
            EXPECT_TRUE(line->isEqual(MLinearEquation(1, -2, -2, 0)));
            EXPECT_EQ(line->relation(), kRelationGreater);
        }
    }
}
