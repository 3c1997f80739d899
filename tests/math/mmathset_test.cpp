// The set of distinct math objects: adding, taking, removing, and the three
// set operations with their orders.

#include "mathtesting.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mmathset.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace mmathset_test {

namespace {

MMathObject number(int n)
{
    return MMathObject(MExpression(n));
}

// Adds the values in list order, so the braces also fix the order that the later comparisons
// expect.
std::unique_ptr<MMathSet> setOf(std::initializer_list<int> values)
{
    auto s = std::make_unique<MMathSet>();
    for (int v : values)
        s->add(number(v));
    return s;
}

// Joins the texts by index, so a comparison checks the order as well as the members.
CString texts(const MMathSet& s)
{
    CString out;
    for (int k = 0; k < s.count(); ++k) {
        if (k > 0)
            out += ",";
        out += s.at(k)->toText();
    }
    return out;
}

} // namespace

TEST(MathSetTest, AddKeepsOneOfEqualObjects)
{
    MMathSet s;
    // The result counts what was added: 1 for a new object, 0 when an equal one is already held.
    EXPECT_EQ(s.add(MMathObject(MExpression("x+1"))), 1);
    EXPECT_EQ(s.add(MMathObject(MExpression("x+1"))), 0);
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.add(MMathObject(CString("x+1"))), 1); // text is another type
    EXPECT_EQ(s.count(), 2);
    EXPECT_TRUE(s.contains(MMathObject(MExpression("x+1"))));
    EXPECT_FALSE(s.contains(number(3)));
    // Two objects are held, so 0 and 1 are the valid indices; 2 is the first one past the end and
    // gives null.
    EXPECT_EQ(s.at(2), nullptr);
    EXPECT_EQ(s.at(-1), nullptr);
    s.deleteAll();
    EXPECT_EQ(s.count(), 0);
}

TEST(MathSetTest, TakeAndRemove)
{
    auto s = setOf({ 1, 2, 3 });
    // The argument only has to equal the member. The taken object now belongs to the caller, hence
    // the unique_ptr.
    std::unique_ptr<MMathObject> taken(s->take(number(2)));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->toText(), CString("2"));
    EXPECT_EQ(texts(*s), CString("1,3"));
    EXPECT_EQ(s->take(number(2)), nullptr);
    // Unlike take, remove hands nothing back and reports how many objects went.
    EXPECT_EQ(s->remove(number(1)), 1);
    EXPECT_EQ(s->remove(number(1)), 0);
    EXPECT_EQ(texts(*s), CString("3"));
}

TEST(MathSetTest, SetOperations)
{
    struct Case
    {
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        const char* intersection;
        const char* difference;
        const char* unionOf;
    };
    const Case kCases[] = {
        // The smaller set's order; the first set's for equal sizes.
        { { 1, 2, 3 }, { 3, 2 }, "3,2", "1", "1,2,3" },
        { { 3, 2 }, { 1, 2, 3 }, "3,2", "", "3,2,1" },
        { { 4, 5 }, { 5, 4 }, "4,5", "", "4,5" },
        { { 1, 2 }, {}, "", "1,2", "1,2" },
        { {}, { 7, 8 }, "", "", "7,8" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.intersection);
        auto a = setOf(c.a);
        auto b = setOf(c.b);
        // The intersection is a new set that the caller owns, whereas subtract and unite work on
        // the set they are called on. That is why minus and plus are each built afresh from c.a.
        // For { 3, 2 } and { 1, 2, 3 }, unite keeps 3,2 and appends the absent 1.
        std::unique_ptr<MMathSet> both(MMathSet::intersect(*a, *b));
        EXPECT_EQ(texts(*both), CString(c.intersection));
        auto minus = setOf(c.a);
        EXPECT_EQ(texts(minus->subtract(*b)), CString(c.difference));
        auto plus = setOf(c.a);
        EXPECT_EQ(texts(plus->unite(*b)), CString(c.unionOf));
    }
    auto s = setOf({ 1, 2, 3 });
    // The operand may be the set itself, so the operation has to cope with its argument changing
    // while it runs.
    EXPECT_EQ(s->subtract(*s).count(), 0);
    auto t = setOf({ 1, 2 });
    EXPECT_EQ(texts(t->unite(*t)), CString("1,2"));
    auto copy = setOf({ 1, 2 });
    // The operand's objects are separate from the receiver's, so members are matched by equality
    // and not by address.
    EXPECT_EQ(texts(copy->subtract(*setOf({ 1, 2 }))), CString(""));
}

TEST(MathSetTest, StoresNothing)
{
    auto s = setOf({ 1, 2 });
    // Serialize writes no bytes, so the members are not part of the record.
    const QByteArray content = storeWith([&](CArchive& ar) { s->Serialize(ar); });
    EXPECT_TRUE(content.isEmpty());
    // Going through the class record restores an object of the right type, but the two members are
    // gone.
    std::unique_ptr<CObject> back(loadObject(storeObject(s.get()), MMathSet::classRecord()));
    ASSERT_NE(dynamic_cast<MMathSet*>(back.get()), nullptr);
    EXPECT_EQ(static_cast<MMathSet*>(back.get())->count(), 0);
}

}  // namespace mmathset_test
