// Solution sets: adding and excluding values, the three kinds as sets of
// real numbers under union, difference and intersection, restriction of
// periodic families to an interval, text forms, markup, hash, layout and
// the archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/msimpleinterval.h"
#include "math/msolutionset.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace msolutionset_test {

namespace {

// Builds the values first and sets the kind last, because addSolution acts by the kind the set has
// at that moment: on an all-reals kind it would take away an exception instead of storing a value.
// With kSolutionAllRealsExcept, listOf({ 2, 5 }) therefore stands for the reals without 2 and 5. A
// value given twice would be stored once. The tests below also pass this kind as its plain number,
// -2.
MSolutionSet listOf(std::initializer_list<int> values, int kind = kSolutionList)
{
    MSolutionSet s;
    for (int v : values)
        s.addSolution(MExpression(v));
    s.setKind(kind);
    return s;
}

// Changes the kind of an empty set, so no stored values are involved.
MSolutionSet allReals()
{
    MSolutionSet s;
    s.setKind(kSolutionAllReals);
    return s;
}

// The values of a set in order, as doubles.
std::vector<double> valuesOf(const MSolutionSet& s)
{
    std::vector<double> out;
    for (int k = 0; k < s.count(); ++k) {
        MExpression v;
        double x = 0;
        // These are EXPECT checks because the ASSERT forms return without a value and do not
        // compile in a function that returns a vector. After a failure the loop goes on and a 0
        // may stand in the list.
        EXPECT_TRUE(s.solutionAt(k, v));
        EXPECT_TRUE(v.evaluate(&x));
        out.push_back(x);
    }
    return out;
}

} // namespace

TEST(MSolutionSetTest, AddingAndExcludingKeepTheMeaning)
{
    MSolutionSet s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.addSolution(MExpression(2)), MSolutionSet::kAddAppended);
    // The decimal 2.0 and the integer 2 count as the same value, so nothing is appended and the
    // count stays at 1.
    EXPECT_EQ(s.addSolution(MExpression(MNumber(2.0))), MSolutionSet::kAddNothing);
    EXPECT_EQ(s.count(), 1);

    MSolutionSet tracked;
    // The flag has to be set before the first value. Adding 2 with multiplicity 2 and again with 3
    // then leaves one entry whose multiplicity is the sum, 5.
    EXPECT_TRUE(tracked.setTrackMultiplicity(1));
    tracked.addSolution(MExpression(2), 2);
    tracked.addSolution(MExpression(2), 3);
    int multiplicity = 0;
    ASSERT_TRUE(tracked.findMultiplicity(MExpression(2), multiplicity));
    EXPECT_EQ(multiplicity, 5);
    // The flag only changes on an empty list.
    EXPECT_FALSE(tracked.setTrackMultiplicity(0));
    MExpression value;
    // This reads from s, the set that does not track, so the 5 left in the variable by the check
    // above must be overwritten with -1.
    ASSERT_TRUE(s.solutionAt(0, value, multiplicity));
    EXPECT_EQ(multiplicity, -1); // untracked sets store -1
    EXPECT_FALSE(s.solutionAt(1, value));

    MSolutionSet all = allReals();
    // All reals already hold 7, so the result code reports that and the kind stays as it is.
    EXPECT_EQ(all.addSolution(MExpression(7)), MSolutionSet::kAddAllReals);
    EXPECT_TRUE(all.excludeSolution(MExpression(3)));
    EXPECT_EQ(all.kind(), kSolutionAllRealsExcept);
    // Excluding 3 a second time still succeeds but stores no second exception.
    EXPECT_TRUE(all.excludeSolution(MExpression(3)));
    EXPECT_EQ(all.count(), 1);
    // Adding an excluded number removes its exception. As 3 was the last one, the kind falls back
    // from all reals except to plain all reals.
    EXPECT_EQ(all.addSolution(MExpression(3)), MSolutionSet::kAddRemovedException);
    EXPECT_EQ(all.kind(), kSolutionAllReals);

    // In a list, excluding means removing: 9 is not in it, which gives false, while 2 is removed
    // and leaves the set empty.
    EXPECT_FALSE(s.excludeSolution(MExpression(9)));
    EXPECT_TRUE(s.excludeSolution(MExpression(2)));
    EXPECT_TRUE(s.isEmpty());
}

TEST(MSolutionSetTest, KindChanges)
{
    MSolutionSet s = listOf({ 1, 2 });
    // The stored values survive this change and take on the opposite meaning: 1 and 2 were the
    // solutions and are now the exceptions.
    EXPECT_TRUE(s.setKind(kSolutionAllRealsExcept));
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.toText(), CString("All reals except {1, 2}"));
    EXPECT_FALSE(s.setKind(-4));
    // Plain all reals has no use for stored values, so this change drops them, unlike the one
    // above.
    EXPECT_TRUE(s.setKind(kSolutionAllReals));
    EXPECT_EQ(s.count(), 0);
    // The kind was all reals just before, so clear has to reset the kind as well as the values.
    // Otherwise the set would not be empty and would still contain 0.
    s.clear();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(s.contains(MExpression(0)) == false);
}

TEST(MSolutionSetTest, SetOperationsTreatTheKindsAsSetsOfNumbers)
{
    // The values are read by the kind: solutions for a list, exceptions for all reals except.
    struct Case {
        const char* what;
        MSolutionSet result;
        int kind;
        std::vector<double> values;
    };
    const MSolutionSet oneTwo = listOf({ 1, 2 });
    const MSolutionSet exceptTwoFive = listOf({ 2, 5 }, kSolutionAllRealsExcept);
    // In the first case 2 is supplied by the list and stops being an exception, so 5 alone stays
    // excluded. In R\{1} u R\{2} each operand fills the hole of the other, which gives all reals.
    // In R - R\{2,5} only the holes are left, and the result turns into the list 2, 5.
    const Case cases[] = {
        { "{1,2} u R\\{2,5}", oneTwo.unionOf(exceptTwoFive), kSolutionAllRealsExcept, { 5 } },
        { "R\\{2,5} u {1,2}", exceptTwoFive.unionOf(oneTwo), kSolutionAllRealsExcept, { 5 } },
        { "{1,2} u {2,3}", oneTwo.unionOf(listOf({ 2, 3 })), kSolutionList, { 1, 2, 3 } },
        { "{1,2} u R", oneTwo.unionOf(allReals()), kSolutionAllReals, {} },
        { "R\\{1} u R\\{2}", listOf({ 1 }, -2).unionOf(listOf({ 2 }, -2)), kSolutionAllReals, {} },
        { "R - {1}", allReals().differenceOf(listOf({ 1 })), kSolutionAllRealsExcept, { 1 } },
        { "{1,2} - R", oneTwo.differenceOf(allReals()), kSolutionList, {} },
        { "{1,2} - R\\{2,5}", oneTwo.differenceOf(exceptTwoFive), kSolutionList, { 2 } },
        { "R - R\\{2,5}", allReals().differenceOf(exceptTwoFive), kSolutionList, { 2, 5 } },
        { "R\\{2} - {2,3}", listOf({ 2 }, -2).differenceOf(listOf({ 2, 3 })), kSolutionAllRealsExcept, { 2, 3 } },
        { "{1,2,3} n R\\{2}", intersectSolutionSets(listOf({ 1, 2, 3 }), listOf({ 2 }, -2)), kSolutionList,
          { 1, 3 } },
        { "{1,2} n {2,3}", intersectSolutionSets(oneTwo, listOf({ 2, 3 })), kSolutionList, { 2 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.kind(), c.kind) << c.what;
        // The vectors are compared element by element, so the order of the values in a result is
        // checked along with the values.
        EXPECT_EQ(valuesOf(c.result), c.values) << c.what;
    }
    // The operands are not changed; uniteWith and subtract change this set.
    EXPECT_EQ(oneTwo.count(), 2);
    // Works on a copy, as both calls change their object: {1,2} with 4 added is {1,2,4}, and
    // taking away 1 leaves {2,4}.
    MSolutionSet s = oneTwo;
    s.uniteWith(listOf({ 4 }));
    s.subtract(listOf({ 1 }));
    // The parentheses around the vector keep the macro from splitting its argument at the comma
    // inside the braces.
    EXPECT_EQ(valuesOf(s), (std::vector<double>{ 2, 4 }));
}

TEST(MSolutionSetTest, UnionAddsTrackedMultiplicities)
{
    MSolutionSet a;
    // Both operands track, so the multiplicities of a shared value add up: 0 has 3 in one and 1 in
    // the other, giving 4. The value 4 occurs in one operand and keeps its 2.
    a.setTrackMultiplicity(1);
    a.addSolution(MExpression(0), 3);
    MSolutionSet b;
    b.setTrackMultiplicity(1);
    b.addSolution(MExpression(0), 1);
    b.addSolution(MExpression(4), 2);
    const MSolutionSet u = a.unionOf(b);
    EXPECT_EQ(u.toText(), CString("{0 mult. 4, 4 mult. 2}"));
}

TEST(MSolutionSetTest, RestrictionExpandsPeriodicFamilies)
{
    const double pi = std::acos(-1.0);
    MSolutionSet family;
    // The letter k stands for any integer, so this one stored value represents all multiples of
    // pi.
    family.addSolution(MExpression("pi*k"));
    struct Case {
        // The arguments are the lower end, a flag for whether it belongs to the interval, the
        // upper end and its flag. With both flags set, 0 to 2 pi holds 0, pi and 2 pi; with both
        // clear only pi is left.
        MSimpleInterval interval;
        bool ok;
        std::vector<double> values;
    };
    // The last two intervals are refused: in one the ends are equal, in the other the lower end
    // lies above the upper.
    const Case cases[] = {
        { MSimpleInterval(0, 1, 2 * pi, 1), true, { 0, pi, 2 * pi } },
        { MSimpleInterval(0, 0, 2 * pi, 0), true, { pi } },
        { MSimpleInterval(1, 1, 1, 1), false, {} },
        { MSimpleInterval(2, 1, 1, 1), false, {} },
    };
    for (const Case& c : cases) {
        // The 99 is a marker. A successful call has to replace it and a refused one has to leave
        // it, so both outcomes can be told from the same variable.
        MSolutionSet out = listOf({ 99 });
        EXPECT_EQ(family.restrictedToInterval(c.interval, out), c.ok);
        // A refused restriction leaves the output untouched.
        EXPECT_EQ(valuesOf(out), c.ok ? c.values : std::vector<double>{ 99 });
    }
    // Constants are kept when inside; all reals is copied; other kinds refuse.
    MSolutionSet constants = listOf({ 1, 5 });
    // This form changes the set itself: of 1 and 5, only 1 lies between 0 and 2.
    EXPECT_TRUE(constants.restrictToInterval(MSimpleInterval(0, 1, 2, 1)));
    EXPECT_EQ(valuesOf(constants), (std::vector<double>{ 1 }));
    MSolutionSet all = allReals();
    MSolutionSet out;
    // The result is still all reals and not the interval, as a solution set has no kind for an
    // interval.
    EXPECT_TRUE(all.restrictedToInterval(MSimpleInterval(0, 1, 1, 1), out));
    EXPECT_EQ(out.kind(), kSolutionAllReals);
    EXPECT_FALSE(listOf({ 1 }, -2).restrictedToInterval(MSimpleInterval(0, 1, 1, 1), out));
    // A tiny period over a wide interval is refused instead of listed.
    MSolutionSet dense;
    dense.addSolution(MExpression("0.000001k"));
    // The interval would hold about a thousand million multiples of the period. The call still
    // returns true here, unlike for the refused intervals above, and the set ends up empty.
    EXPECT_TRUE(dense.restrictToInterval(MSimpleInterval(0, 1, 1000, 1)));
    EXPECT_EQ(dense.count(), 0);
}

TEST(MSolutionSetTest, TextForms)
{
    MSolutionSet tracked;
    tracked.setTrackMultiplicity(1);
    tracked.addSolution(MExpression(0), 3);
    MSolutionSet except = listOf({ 1, 2 }, kSolutionAllRealsExcept);
    MSolutionSet custom;
    // This text shows up in the source form alone. The display form of an empty list stays NO
    // SOLUTIONS, as the second and third cases show.
    custom.setEmptySetText("No real solution.");
    struct Case {
        MSolutionSet set;
        const char* text;
        const char* source;
    };
    // The source form wraps each value in brackets with inner spaces and leaves a multiplicity
    // outside them, while the display form writes the values bare.
    const Case cases[] = {
        { allReals(), "{ All real numbers. }", "{ All real numbers. }" },
        { MSolutionSet(), "NO SOLUTIONS", "No solution." },
        { custom, "NO SOLUTIONS", "No real solution." },
        { listOf({ 1, -2 }), "{1, -2}", "{[ 1 ], [ -2 ]}" },
        { except, "All reals except {1, 2}", "All reals except {[ 1 ], [ 2 ]}" },
        { tracked, "{0 mult. 3}", "{[ 0 ] mult. 3}" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set.toText(), CString(c.text));
        EXPECT_EQ(c.set.toSourceText(), CString(c.source));
    }
}

TEST(MSolutionSetTest, MarkupByKind)
{
    const MSolutionSet values = listOf({ 1, 2 });
    EXPECT_EQ(values.getMarkup(kMarkupAsciiMath), CString("{1,2}"));
    // The delimited form adds what the markup language needs around a formula: backquotes for
    // AsciiMath, a backslash with parentheses for TeX.
    EXPECT_EQ(values.getDelimitedMarkup(kMarkupAsciiMath), CString("`{1,2}`"));
    EXPECT_EQ(values.getMarkup(kMarkupTeX), CString("\\{1,2\\}"));
    EXPECT_EQ(values.getDelimitedMarkup(kMarkupTeX), CString("\\(\\{1,2\\}\\)"));
    // For this set the shorter of the two is the AsciiMath form, 7 characters against 13.
    EXPECT_EQ(values.getDelimitedMarkup(kMarkupShorter), CString("`{1,2}`"));
    // Sets that are described in words get no formula delimiters, and the undelimited markup is
    // empty because there is no formula to write.
    EXPECT_EQ(allReals().getDelimitedMarkup(kMarkupTeX), CString("{ All real numbers. }"));
    EXPECT_EQ(allReals().getMarkup(kMarkupTeX), CString());
    EXPECT_EQ(MSolutionSet().getDelimitedMarkup(kMarkupTeX), CString("No solution."));
    // Here words and formula mix, and the delimiters enclose the exceptions alone.
    EXPECT_EQ(listOf({ 3 }, -2).getDelimitedMarkup(kMarkupAsciiMath), CString("All reals except `{3}`"));
    EXPECT_TRUE(MSolutionSet().canWriteMarkup(kMarkupTeX));

    MSolutionSet tracked;
    tracked.setTrackMultiplicity(1);
    tracked.addSolution(MExpression(0), 3);
    // find returns -1 when the text is absent. The words are wrapped as text so that they are not
    // set as a product of variables.
    EXPECT_NE(tracked.getMarkup(kMarkupTeX).find("\\text{ mult. 3}"), -1) << tracked.getMarkup(0).constData();
    EXPECT_NE(tracked.getMarkup(kMarkupAsciiMath).find("text(mult. 3)"), -1)
        << tracked.getMarkup(1).constData();
}

TEST(MSolutionSetTest, HashAndEquality)
{
    // All reals and the empty list have no values to hash, so each has a fixed number of its own.
    EXPECT_EQ(allReals().getHash(), 314159);
    EXPECT_EQ(MSolutionSet().getHash(), 99);
    const MSolutionSet list = listOf({ 1, 2 });
    // The same values under the other kind must hash differently, so the hash of the list is
    // multiplied by -3. The product is formed unsigned, where it wraps around; in signed
    // arithmetic an overflow would be undefined.
    EXPECT_EQ(listOf({ 1, 2 }, kSolutionAllRealsExcept).getHash(), int(quint32(list.getHash()) * quint32(-3)));
    // Equality ignores the order of the values, so the hash has to ignore it too, or equal sets
    // could have different hashes.
    EXPECT_EQ(listOf({ 2, 1 }).getHash(), list.getHash()); // order-free
    EXPECT_TRUE(list.isEqual(listOf({ 2, 1 })));
    EXPECT_FALSE(list.isEqual(listOf({ 1, 2 }, -2)));
    EXPECT_FALSE(list.isEqual(listOf({ 1, 3 })));
    EXPECT_TRUE(MSolutionSet().isEqual(MSolutionSet()));
}

TEST(MSolutionSetTest, ConversionsAndQueries)
{
    MSolutionSet s;
    s.addSolution(MExpression("1/4"));
    s.addSolution(MExpression("x"));
    // The result is false because x has no decimal form, yet 1/4 has been converted: one value
    // that cannot change does not hold back the others.
    EXPECT_FALSE(s.convertToDecimals());
    EXPECT_EQ(s.toText(), CString("{0.25, x}"));
    double most = 0;
    EXPECT_TRUE(listOf({ -7, 3 }).getMaxConstantValue(most));
    EXPECT_EQ(most, 7); // the size measure: the largest magnitude
    // Without values there is no maximum, and the result says so.
    EXPECT_FALSE(MSolutionSet().getMaxConstantValue(most));
    EXPECT_TRUE(s.containsNodeKind(kExpressionTerm));
    EXPECT_FALSE(s.hasError());
    EXPECT_EQ(s.getChildren().size(), 2);

    MSolutionSet complex;
    complex.addSolution(MExpression("2i"));
    complex.addSolution(MExpression(1));
    // Removes 2i and keeps the real 1.
    complex.removeImaginarySolutions();
    EXPECT_EQ(valuesOf(complex), (std::vector<double>{ 1 }));
}

TEST(MSolutionSetTest, LayoutDrawsBracesAroundTheValues)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MSolutionSet all = allReals();
    MIntPoint origin(0, 0);
    // A last argument of 1 measures without moving the origin, while 0, used further down, paints
    // and moves it on by the width.
    const MTextExtent text = all.draw(p, origin, 1);
    MIntPoint at(0, 0);
    EXPECT_EQ(text, drawTextRun(p, defaultFont(), QStringLiteral("{ All real numbers. }"), at, 1));

    MSolutionSet values = listOf({ 1, 2 });
    const MTextExtent measured = values.draw(p, origin, 1);
    EXPECT_EQ(origin.x, 0);
    MIntPoint inner(0, 0);
    // Measures the values without their braces, as a base for the comparisons below.
    const MTextExtent list = values.layoutValues(p, inner, defaultFont(), true);
    EXPECT_GT(measured.width(), list.width());
    // The braces reach past the values above and below.
    EXPECT_GT(measured.ascent(), list.ascent());
    EXPECT_GE(measured.depth(), list.depth());
    MIntPoint paint(0, 0);
    // Painting must report the same extent as measuring, or whatever follows the set would be
    // placed wrongly.
    EXPECT_EQ(values.draw(p, paint, 0), measured);
    EXPECT_EQ(paint.x, measured.width());
}

TEST(MSolutionSetTest, ArchiveRecordRoundTripsAndIsChecked)
{
    MSolutionSet tracked;
    tracked.setTrackMultiplicity(1);
    tracked.setEmptySetText("None.");
    tracked.addSolution(MExpression("2/3"), 2);
    tracked.addSolution(MExpression(5), 1);
    const QByteArray bytes = storeWith([&](CArchive& ar) { writeSolutionSet(ar, tracked); });
    MSolutionSet back;
    loadWith(bytes, [&](CArchive& ar) { readSolutionSet(ar, back); });
    EXPECT_TRUE(back.isEqual(tracked));
    EXPECT_EQ(back.emptySetText(), CString("None."));
    EXPECT_TRUE(back.tracksMultiplicity());

    const MSolutionSet kept = listOf({ 8 });
    QByteArray future = bytes;
    // The record starts with its version as a 32-bit number, low byte first. Changing 2 to 3 in
    // that byte makes it a version newer than the reader knows.
    future[0] = 3;
    MSolutionSet target = kept;
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { readSolutionSet(ar, target); }),
                 MLoadingFutureVersionException);
    EXPECT_TRUE(target.isEqual(kept));
    // The cut falls inside the last value, after the others could be read. The target must still
    // be untouched, so a partly read record may not reach it.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 3), [&](CArchive& ar) { readSolutionSet(ar, target); }));
    EXPECT_TRUE(target.isEqual(kept));

    // A value count larger than the bytes left is refused before anything is made.
    const QByteArray huge = storeWith([](CArchive& ar) {
        // The fields follow in the order of the version 2 record: version, kind, multiplicity
        // flag, empty-set text and count. No value follows the count.
        ar.writeInt32(2);
        ar.writeInt32(kSolutionList);
        ar.writeInt32(0);
        ar << CString("x");
        ar.writeInt32(0x7fffffff);
    });
    EXPECT_ANY_THROW(loadWith(huge, [&](CArchive& ar) { readSolutionSet(ar, target); }));

    // Version 1: no flag, no empty-set text, no multiplicities.
    const QByteArray old = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(kSolutionList);
        ar.writeInt32(2);
        MExpression(1).writeToArchive(ar);
        MExpression(2).writeToArchive(ar);
    });
    loadWith(old, [&](CArchive& ar) { readSolutionSet(ar, target); });
    // The values are those of the old record, and the fields it lacks come out as for a new set:
    // no tracking, the standard text and a multiplicity of -1.
    EXPECT_EQ(valuesOf(target), (std::vector<double>{ 1, 2 }));
    EXPECT_FALSE(target.tracksMultiplicity());
    EXPECT_EQ(target.emptySetText(), CString("No solution."));
    int multiplicity = 0;
    MExpression value;
    target.solutionAt(0, value, multiplicity);
    EXPECT_EQ(multiplicity, -1);

    // A stored kind this code does not know is kept and prints as an error.
    const QByteArray odd = storeWith([](CArchive& ar) {
        ar.writeInt32(2);
        // setKind refuses a number it does not know, but the reader accepts it, so every operation
        // has to cope with such a kind. Below, the hash is 0, markup is declined, and adding or
        // excluding a value reports that nothing was done.
        ar.writeInt32(-7);
        ar.writeInt32(0);
        ar << CString("No solution.");
        ar.writeInt32(0);
    });
    loadWith(odd, [&](CArchive& ar) { readSolutionSet(ar, target); });
    EXPECT_EQ(target.toText(), CString("ERROR 33.112"));
    EXPECT_EQ(target.toSourceText(), CString("# Illegal meaning-Error 87 #"));
    EXPECT_EQ(target.getHash(), 0);
    EXPECT_FALSE(target.canWriteMarkup(kMarkupTeX));
    EXPECT_EQ(target.addSolution(MExpression(1)), 0);
    EXPECT_FALSE(target.excludeSolution(MExpression(1)));
}

}  // namespace msolutionset_test
