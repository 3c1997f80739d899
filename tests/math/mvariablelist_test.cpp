/*
 * Exercises a list of variables, each with a whole-number exponent and an optional subscript,
 * through merging, comparison, cancelling, roots, queries, storage and copying. Most expectations
 * build lists from the small helpers and compare the text that describe returns, which normalises
 * its own copy first. Checks on raw order or on subscripts read the entries directly instead,
 * since describe would hide them. The lists are local to their tests, so the tests can run in any
 * order.
 */
#include "mathtesting.h"
#include "math/mvariablelist.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mterm.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

namespace mvariablelist_test {

namespace {

MVariable var(char code, int exponent)
{
    return MVariable(quint8(code), exponent);
}

// The subscript text goes through MExpression, so "n+1" is a formula here. The new object is
// handed to the MVariable, and nothing in these helpers deletes it.
MVariable subscripted(char code, int exponent, const char* subscript)
{
    return MVariable(quint8(code), exponent, new MMathObject(MExpression(subscript)));
}

// Going through CString gives a subscript of the text kind, which the archive test checks for
// after loading.
MVariable textSubscripted(char code, int exponent, const char* text)
{
    return MVariable(quint8(code), exponent, new MMathObject(CString(text)));
}

// Each entry as code and exponent, in order, after normalising.
CString describe(MVariableList l)
{
    // The list arrives by value, so a test can call this halfway through without changing the list
    // it is working on.
    l.normalize(kSimplifySmallest);
    CString s;
    for (int k = 0; k < l.count(); ++k) {
        CString e;
        // Subscripts are not printed, so "x1 x1 " stands for two entries that differ only there.
        e.format("%c%d ", l.at(k).code(), l.at(k).exponent());
        s += e;
    }
    return s;
}

MVariableList roundTrip(const MVariableList& l)
{
    const QByteArray bytes = storeWith([&](CArchive& ar) { l.writeToArchive(ar); });
    MVariableList back;
    loadWith(bytes, [&](CArchive& ar) { back.readFromArchive(ar); });
    return back;
}

} // namespace

TEST(MVariableListTest, NormalisesInOrderOfFirstOccurrence)
{
    // The second x joins the first one's place, 1 + 2 = 3, and so stays ahead of y.
    EXPECT_EQ(describe(list({ var('x', 1), var('y', 1), var('x', 2) })), "x3 y1 ");
    // Exponents that add up to 0 remove the entry; y further down shows that a lone exponent of 0
    // goes too.
    EXPECT_EQ(describe(list({ var('x', 1), var('x', -1) })), "");
    // The subscript is part of a variable's identity: different ones keep the entries apart, equal
    // ones let the exponents add.
    EXPECT_EQ(describe(list({ subscripted('x', 1, "1"), subscripted('x', 1, "2") })), "x1 x1 ");
    EXPECT_EQ(describe(list({ subscripted('x', 1, "1"), subscripted('x', 1, "1") })), "x2 ");
    EXPECT_EQ(describe(list({ var('y', 0), var('z', 2) })), "z2 ");

    MVariableList l = list({ var('x', 1) });
    // A fresh list does not count as normalised even when its single entry leaves nothing to
    // merge; only the call sets the state.
    EXPECT_FALSE(l.isNormalized());
    l.normalize(kSimplifySmallest);
    EXPECT_TRUE(l.isNormalized());
    MVariableList copy(l);
    EXPECT_EQ(copy.capacity(), 1);
    MVariableList moved(std::move(copy));
    // Reading the list after the move is deliberate: it has to be left empty, not merely in some
    // valid state.
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(moved.count(), 1);
}

TEST(MVariableListTest, Equality)
{
    // Order does not count in a comparison, but subscripts and exponents do.
    EXPECT_TRUE(list({ var('x', 2), var('y', 1) }).isEqual(list({ var('y', 1), var('x', 2) })));
    EXPECT_FALSE(list({ var('x', 2), var('y', 1) }).isEqual(list({ var('x', 2), subscripted('y', 1, "1") })));
    EXPECT_FALSE(list({ var('x', 2) }).isEqual(list({ var('x', 3) })));
    // Comparison looks at merged exponents, so x x equals x^2 although neither list was normalised
    // beforehand.
    EXPECT_TRUE(list({ var('x', 1), var('x', 1) }).isEqual(list({ var('x', 2) })));
    EXPECT_TRUE(MVariableList().isEqual(MVariableList()));
    EXPECT_TRUE(list({ subscripted('a', 1, "n+1") }).isEqual(list({ subscripted('a', 1, "n+1") })));
}

TEST(MVariableListTest, CancellingRootsAndExponents)
{
    MVariableList a = list({ var('x', 3), var('y', 1) });
    MVariableList b = list({ var('x', 2), var('z', 1) });
    // The smaller exponent of each shared variable leaves both sides: x^3 and x^2 lose x^2, so a
    // keeps x^1 and b has no x. Variables found on one side stay.
    MVariableList::cancelCommonVariables(a, b);
    EXPECT_EQ(describe(a), "x1 y1 ");
    EXPECT_EQ(describe(b), "z1 ");
    a = list({ var('x', 2) });
    b = list({ var('x', 2) });
    MVariableList::cancelCommonVariables(a, b);
    EXPECT_TRUE(a.isEmpty() && b.isEmpty());

    MVariableList root;
    // A root exists when the index divides every exponent: 4 / 2 = 2 and 2 / 2 = 1. An exponent of
    // 3 fails for index 2, and index 0 is refused instead of being divided by.
    EXPECT_TRUE(list({ var('x', 4), var('y', 2) }).takeRoot(2, root));
    EXPECT_EQ(describe(root), "x2 y1 ");
    EXPECT_FALSE(list({ var('x', 3) }).takeRoot(2, root));
    EXPECT_FALSE(list({ var('x', 3) }).takeRoot(0, root));

    MVariableList complement;
    // With 2 as the target, x^1 lacks 1. The exponent of y is already a multiple of 2 and gives 2,
    // not 0.
    list({ var('x', 1), var('y', 2) }).complementExponents(complement, 2);
    EXPECT_EQ(describe(complement), "x1 y2 ");

    MVariableList m = list({ var('x', 2), var('y', 1) });
    // Each variable keeps the larger exponent, so y becomes max(1, 3) = 3, and z, new to the list,
    // goes to the end.
    m.mergeMax(list({ var('y', 3), var('z', 1) }));
    EXPECT_EQ(describe(m), "x2 y3 z1 ");

    MVariableList p = list({ var('x', 2) });
    p.normalize(kSimplifySmallest);
    // The product has to drop x by itself, since isEmpty is asked without another normalize call.
    // The emptied list must then accept new factors.
    p.multiplyBy(list({ var('x', -2) }));
    EXPECT_TRUE(p.isEmpty());
    p.multiplyBy(list({ var('y', 1), var('x', 1), var('y', 1) }));
    EXPECT_EQ(describe(p), "y2 x1 ");
}

TEST(MVariableListTest, SettersAndQueries)
{
    MVariableList l = list({ var('x', 2), var('y', 1) });
    // Setting 0 on a variable the list holds reports success and takes it out of the result. For
    // the absent z, 0 returns false and adds nothing, while 2 adds it.
    EXPECT_TRUE(l.setExponentOf('x', 0));
    EXPECT_EQ(describe(l), "y1 ");
    EXPECT_FALSE(l.setExponentOf('z', 0));
    EXPECT_EQ(describe(l), "y1 ");
    EXPECT_TRUE(l.setExponentOf('z', 2));
    // The probe is also an output: the exponent found is written into it, so its starting 0 must
    // turn into 2.
    MVariable probe = var('z', 0);
    EXPECT_EQ(l.getExponentOf(probe), 2);
    EXPECT_EQ(probe.exponent(), 2);

    // Code 0 means no variable qualified; a negative power does not count. On a tie the earlier
    // entry wins, here y before z, and the true flag passes over e even though its power is the
    // highest.
    EXPECT_EQ(list({ var('x', -1) }).highestPowerVariable(false).code(), 0);
    EXPECT_EQ(list({ var('x', 2), var('y', 5), var('z', 5) }).highestPowerVariable(false).code(), 'y');
    EXPECT_EQ(list({ var('e', 5), var('y', 2) }).highestPowerVariable(true).code(), 'y');

    // With both flags set, e and the named pi are left out and x alone is counted. A subscript
    // turns e into an ordinary variable, so that one counts.
    const MVariableList constants = list({ var('e', 1), MVariable(kNamedPi, 1), var('x', 1) });
    EXPECT_EQ(constants.countVariables(true, true), 1);
    EXPECT_EQ(constants.countVariables(false, false), 3);
    EXPECT_EQ(list({ subscripted('e', 1, "1") }).countVariables(true, true), 1);

    MVariableList letters = list({ var('b', 1), var('a', 2), var('b', 1) });
    char buffer[8];
    int count = 0;
    // Letters are written once each in order of first occurrence, with a closing zero. The buffer
    // therefore needs one place more than the number of distinct letters.
    letters.getLetters(count, buffer, false, false);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(buffer, "ba");

    // The flag leaves out e, giving 2 instead of 5.
    EXPECT_EQ(list({ var('x', 2), var('e', 3) }).sumOfExponents(true), 2);
    EXPECT_EQ(MVariableList().sumOfExponents(false), 0);
    EXPECT_TRUE(list({ var('x', 2), var('y', 4) }).allExponentsEven());
    EXPECT_FALSE(list({ var('x', 3) }).allExponentsEven());
    EXPECT_EQ(MVariableList().exponentHash(), 1);
    EXPECT_EQ(list({ var('x', 1), var('y', 2) }).exponentHash(), 53 * 55);
    EXPECT_TRUE(list({ var('x', 1) }).isSingleVariable('x', 1));
    EXPECT_TRUE(list({ subscripted('x', 1, "2") }).containsPlainLetter('x') == false);
    // An index past the end gives a variable with code 0 instead of reading outside the list.
    EXPECT_EQ(list({ var('x', 1) }).getVariable(5).code(), 0);
    int index = 0;
    EXPECT_FALSE(list({ var('x', 1) }).indexOf(var('y', 1), index));
    // A failed search leaves the index at the list's count, one past the last entry.
    EXPECT_EQ(index, 1);

    int n = 0;
    // The array comes from new[] and belongs to the caller. The assertion on n guards the read of
    // array[0], and an empty list gives a null pointer.
    MVariable* array = constants.getVariableArray(n, true, true, false);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(array[0].code(), 'x');
    delete[] array;
    EXPECT_EQ(MVariableList().getVariableArray(n, false, false, false), nullptr);
}

TEST(MVariableListTest, ArchiveRoundTrip)
{
    // One entry for each case that is stored differently or could be lost: a plain letter, a
    // formula subscript, a text subscript, and a named symbol with a negative exponent.
    const MVariableList l = list({ var('x', 3), subscripted('a', 1, "n+1"), textSubscripted('v', 2, "max"),
                                   MVariable(kNamedTheta, -2) });
    const MVariableList back = roundTrip(l);
    ASSERT_EQ(back.count(), 4);
    EXPECT_FALSE(back.isNormalized());
    EXPECT_TRUE(back.isEqual(l));
    // isEqual ignores order, so the markup is compared as well to catch entries that come back
    // rearranged.
    EXPECT_EQ(back.markup(0), l.markup(0));
    EXPECT_EQ(back.at(2).subscript()->type(), kMathObjectText);

    const QByteArray bytes = storeWith([](CArchive& ar) { list({ var('x', 2) }).writeToArchive(ar); });
    // A round trip would still pass if writer and reader changed together. Comparing exact bytes
    // catches a change that would make earlier data unreadable.
    EXPECT_EQ(hexBytes(bytes), "9C FF FF FF 02 00 00 00 01 00 00 00 01 00 00 00 78 02 00 00 00 00 00 00 00");
}

TEST(MVariableListTest, ReadsTheEarliestFormAndRefusesNewerOnes)
{
    // The list starts out holding q to show that loading replaces what was there instead of
    // appending to it.
    MVariableList l = list({ var('q', 1) });
    // The earliest form: the count, then code and exponent pairs.
    loadWith(fromHex("02 00 00 00 78 02 00 00 00 79 01 00 00 00"), [&](CArchive& ar) { l.readFromArchive(ar); });
    EXPECT_EQ(describe(l), "x2 y1 ");
    EXPECT_FALSE(l.hasSubscripts());

    const auto load = [](const char* hex) {
        MVariableList target;
        loadWith(fromHex(hex), [&](CArchive& ar) { target.readFromArchive(ar); });
    };
    // The first input has 03 in its second group where the written form has 02. The next differs
    // from the bytes pinned in the round-trip test only in its fourth group, 02 for 01. Both count
    // as newer forms.
    EXPECT_THROW(load("9C FF FF FF 03 00 00 00 00 00 00 00"), MLoadingFutureVersionException);
    EXPECT_THROW(load("9C FF FF FF 02 00 00 00 01 00 00 00 02 00 00 00 78 02 00 00 00 00 00 00 00"),
                 MLoadingFutureVersionException);
    // Counts that the data cannot hold, and negative ones, are refused before allocating.
    EXPECT_THROW(load("9C FF FF FF 02 00 00 00 FF FF FF 0F"), MArchiveException);
    EXPECT_THROW(load("FF FF FF FF"), MArchiveException);
}

// Lists of every size on both sides of the room kept inside the list: a
// copy, a move or an assignment keeps the entries (subscripts deep-copied),
// and a list moved from is empty and usable again.
TEST(MVariableListTest, CopiesMovesAndAssignmentsKeepEveryEntry)
{
    // Entry k gets its own letter, the exponent k + 1 and, for odd k, a subscript. Three entries
    // read "a1 b2_ c3 ", so a lost, swapped or stripped entry shows in the text.
    const auto make = [](int n) {
        MVariableList l;
        for (int k = 0; k < n; ++k)
            l.append(k % 2 ? subscripted(char('a' + k), k + 1, "2") : var(char('a' + k), k + 1));
        return l;
    };
    // Unlike describe this does not normalise, so it shows the entries just as they lie in the
    // list.
    const auto raw = [](const MVariableList& l) {
        CString s;
        for (int k = 0; k < l.count(); ++k) {
            CString e;
            e.format("%c%d%s ", l.at(k).code(), l.at(k).exponent(), l.at(k).hasSubscript() ? "_" : "");
            s += e;
        }
        return s;
    };
    for (const int n : { 0, 1, 2, 3, 5 }) {
        SCOPED_TRACE(n);
        const MVariableList source = make(n);
        const CString expected = raw(source);
        EXPECT_EQ(raw(MVariableList(source)), expected);
        // The target already holds entries, fewer or more than the source or equally many, so
        // assignment has to grow, shrink and replace.
        for (const int m : { 0, 1, 2, 3, 6 }) {
            SCOPED_TRACE(m);
            MVariableList assigned = make(m);
            assigned = source;
            EXPECT_EQ(raw(assigned), expected);
            // Entry 1 is the first with a subscript, hence the need for two entries. Different
            // pointers show that each list has a subscript object of its own.
            if (n > 1) {
                EXPECT_NE(assigned.at(1).subscript(), source.at(1).subscript());
            }
            MVariableList taken = make(m);
            // takeFrom empties its argument, so each pass takes from a fresh copy and leaves
            // source intact for the next size.
            MVariableList moving(source);
            taken.takeFrom(moving);
            EXPECT_EQ(raw(taken), expected);
            EXPECT_EQ(moving.count(), 0);
            moving.append(var('z', 1));
            EXPECT_EQ(raw(moving), "z1 ");
        }
        MVariableList moving(source);
        const MVariableList moved(std::move(moving));
        EXPECT_EQ(raw(moved), expected);
        EXPECT_EQ(moving.count(), 0);
        // A copy can have no spare room, as the capacity of 1 for one entry shows earlier, so this
        // append may have to move the entries first.
        MVariableList grown(source);
        grown.append(var('y', 7));
        EXPECT_EQ(raw(grown), expected + "y7 ");
        grown.clear();
        EXPECT_EQ(raw(grown), "");
    }
}

TEST(MVariableTest, OwnsAndComparesItsSubscript)
{
    MVariable a = subscripted('x', 1, "1");
    MVariable b(a);
    // The copy holds a separate subscript object, yet still counts as the same variable because
    // the contents are compared.
    EXPECT_NE(a.subscript(), b.subscript());
    EXPECT_TRUE(MVariable::isSameVariable(a, b));
    b = var('x', 4);
    EXPECT_FALSE(MVariable::isSameVariable(a, b));
    // The exponent plays no part in whether two variables are the same.
    EXPECT_TRUE(MVariable::isSameVariable(var('x', 1), var('x', 7)));
    EXPECT_EQ(symbolName(1), "PI");
    EXPECT_EQ(symbolName(31), "?");
    EXPECT_FALSE(isNamedSymbol(0));
    // The larger digit count of exponent and subscript is taken: "12" has two digits, the exponent
    // 3 has one. An exponent of 1 counts as no digits at all.
    EXPECT_EQ(subscripted('x', 3, "12").getMaxDigits(), 2);
    EXPECT_EQ(var('x', 123).getMaxDigits(), 3);
    EXPECT_EQ(var('x', 1).getMaxDigits(), 0);
}

}  // namespace mvariablelist_test
