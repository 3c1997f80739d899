/*
 * Tests the child list as a bare container of node pointers, without an expression around it. The
 * list does not free its children when it is destroyed, so each test must settle which list or
 * explicit delete releases a node, and copies of a list share the same nodes. Up to two pointers
 * are stored inline and more on the heap, which the capacity checks make visible. The later tests
 * treat the list as the factors of a product: removing units, collapsing powers, building a
 * product node and negating.
 */
#include "expressiontesting.h"

#include <gtest/gtest.h>

namespace mexpressionchildlist_test {

namespace {

// A node that owns the children of a bare list for the duration of a test.
struct OwnedList {
    // Whatever is still listed at the end of a test is deleted, so a node removed from the list
    // must be deleted by hand and a node on the stack must not remain in it.
    MExpressionChildList list;
    ~OwnedList() { list.deleteAll(); }
};

// The caller owns the returned node, which in turn owns copies of base and exponent.
MExpression* power(const MExpression& base, int exponent)
{
    return new MExpression(kExpressionPower, new MExpression(base), new MExpression(exponent));
}

CString describeList(const MExpressionChildList& list)
{
    CString s;
    for (int k = 0; k < list.count(); ++k) {
        if (k > 0)
            s += ", ";
        // A slot may hold null after setNullAt, so it is written as a word and not dereferenced.
        s += list.at(k) ? describe(*list.at(k)) : CString("null");
    }
    return s;
}

} // namespace

// Appending returns the index of the new child. Capacity goes from 2 to 6 to 10: the third child
// leaves the inline storage, and the seventh is the first that does not fit into six slots.
TEST(MExpressionChildListTest, InlineForTwoThenGrowsByFour)
{
    OwnedList owned;
    MExpressionChildList& list = owned.list;
    EXPECT_TRUE(list.isInline());
    EXPECT_EQ(list.capacity(), 2);
    EXPECT_EQ(list.count(), 0);
    list.append(new MExpression(1));
    EXPECT_EQ(list.append(new MExpression(2)), 1);
    EXPECT_TRUE(list.isInline());
    EXPECT_EQ(list.capacity(), 2);
    EXPECT_EQ(list.append(new MExpression(3)), 2);
    EXPECT_FALSE(list.isInline());
    EXPECT_EQ(list.capacity(), 6);
    for (int k = 4; k <= 6; ++k)
        list.append(new MExpression(k));
    EXPECT_EQ(list.capacity(), 6);
    list.append(new MExpression(7));
    EXPECT_EQ(list.capacity(), 10);
    EXPECT_EQ(describeList(list), "1, 2, 3, 4, 5, 6, 7");
}

// Unlike appending, reserving allocates just the requested size, here 9 and not a multiple of the
// growth step. Requests that already fit change nothing, so two slots stay inline.
TEST(MExpressionChildListTest, ReserveGrowsExactlyAndNeverShrinks)
{
    OwnedList owned;
    owned.list.append(new MExpression(1));
    owned.list.reserve(2);
    EXPECT_TRUE(owned.list.isInline());
    owned.list.reserve(9);
    EXPECT_EQ(owned.list.capacity(), 9);
    owned.list.reserve(3);
    EXPECT_EQ(owned.list.capacity(), 9);
    EXPECT_EQ(describeList(owned.list), "1");
}

TEST(MExpressionChildListTest, MovesLeaveTheSourceEmptyInlineAndUsable)
{
    // Two children fit the inline storage and five need a heap buffer, so both ways of moving a
    // list are covered.
    for (int n : { 2, 5 }) {
        SCOPED_TRACE(n);
        OwnedList source;
        for (int k = 0; k < n; ++k)
            source.list.append(new MExpression(k));
        OwnedList target;
        target.list.append(new MExpression(9));
        // Frees the 9 first, so the move has no live child to overwrite. It also shows that a list
        // can be filled again after deleteAll.
        target.list.deleteAll();
        target.list.moveAssign(source.list);
        EXPECT_EQ(target.list.count(), n);
        EXPECT_EQ(source.list.count(), 0);
        EXPECT_TRUE(source.list.isInline());
        EXPECT_EQ(source.list.capacity(), 2);
        // A source that still pointed at the buffer it gave up would write into the target's
        // children here.
        source.list.append(new MExpression(42));
        EXPECT_EQ(describeList(source.list), "42");

        MExpressionChildList constructed;
        constructed.moveConstruct(target.list);
        EXPECT_EQ(constructed.count(), n);
        EXPECT_TRUE(target.list.isInline());
        // The plain list has no owner to delete its children, so they go back to the target, whose
        // destructor does.
        target.list.moveAssign(constructed);
    }
    OwnedList self;
    self.list.append(new MExpression(1));
    self.list.append(new MExpression(2));
    self.list.append(new MExpression(3));
    // Resetting the source after taking its buffer would empty the list when both are the same
    // object.
    self.list.moveAssign(self.list);
    EXPECT_EQ(describeList(self.list), "1, 2, 3");
}

// Only the first list may delete the nodes; the other two just hold the same pointers. The copy
// gets exactly three slots, and appending it to the assigned list gives six entries, where index 5
// is the third node again.
TEST(MExpressionChildListTest, ShallowCopiesShareTheChildren)
{
    OwnedList owned;
    for (int k = 1; k <= 3; ++k)
        owned.list.append(new MExpression(k));
    MExpressionChildList copy;
    copy.copyConstruct(owned.list);
    EXPECT_EQ(copy.capacity(), 3);
    EXPECT_EQ(copy.at(2), owned.list.at(2));
    MExpressionChildList assigned;
    assigned.assign(owned.list);
    assigned.appendAll(copy);
    EXPECT_EQ(assigned.count(), 6);
    EXPECT_EQ(assigned.at(5), owned.list.at(2));
}

TEST(MExpressionChildListTest, RemovalsReplacementsAndOrder)
{
    OwnedList owned;
    MExpressionChildList& list = owned.list;
    for (int k = 1; k <= 4; ++k)
        list.append(new MExpression(k));
    // Lives on the stack and must not enter the list. It stands for a pointer that is not found
    // and for a replacement at an invalid index.
    MExpression stranger(9);
    EXPECT_EQ(list.removeAt(4), 0);
    EXPECT_EQ(list.removeAt(-1), 0);
    EXPECT_EQ(list.removeValue(&stranger), 0);
    EXPECT_EQ(describeList(list), "1, 2, 3, 4");

    MExpression* second = list.at(1);
    // Removing by value compares addresses and only unlinks the node, so the test deletes it.
    EXPECT_EQ(list.removeValue(second), 1);
    delete second;
    EXPECT_EQ(describeList(list), "1, 3, 4");
    // The other children keep their order: 1, 3, 4 becomes 4, 1, 3. This is a shift, since a swap
    // would give 4, 3, 1.
    list.moveToFront(2);
    EXPECT_EQ(describeList(list), "4, 1, 3");
    list.moveToFront(0);
    list.moveToFront(7);
    EXPECT_EQ(describeList(list), "4, 1, 3");

    // A refused replacement returns null and stores nothing. Otherwise the owner would later
    // delete a stack object.
    EXPECT_EQ(list.replaceAt(3, &stranger), nullptr);
    // The replaced child goes back to the caller, who must delete it, whereas deleteAt both
    // unlinks and frees.
    MExpression* old = list.replaceAt(1, new MExpression(8));
    EXPECT_EQ(describe(*old), "1");
    delete old;
    list.deleteAt(0);
    list.deleteAt(10);
    EXPECT_EQ(describeList(list), "8, 3");
    MExpression* nulled = list.at(0);
    list.setNullAt(0);
    list.compact();
    EXPECT_EQ(describeList(list), "3");
    // The list does not delete a nulled child.
    EXPECT_EQ(describe(*nulled), "8");
    delete nulled;
}

TEST(MExpressionChildListTest, SpliceChildAtTakesTheChildsChildren)
{
    OwnedList owned;
    MExpressionChildList& list = owned.list;
    list.append(new MExpression(1));
    auto* inner = new MExpression(kExpressionSum, new MExpression(var('x')), new MExpression(var('y')));
    inner->appendChild(new MExpression(var('z')));
    list.append(inner);
    list.append(new MExpression(2));
    // The three children take the place of their parent, so the count goes from 3 to 5, and the
    // parent is unlinked but not deleted.
    list.spliceChildAt(1);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(describeList(list), "1, x, y, z, 2");
    // The parent still lists the children that now belong to the outer list. Without clearing,
    // deleting it would free them a second time.
    inner->children().clear();
    delete inner;

    auto* leaf = new MExpression(5);
    list.insertAt(0, leaf);
    // A child without children of its own just disappears from the list, and the caller still has
    // to delete it.
    list.spliceChildAt(0);
    EXPECT_EQ(describeList(list), "1, x, y, z, 2");
    delete leaf;
}

// The literal 1 and x^0 are dropped, but 0^0 has no agreed value and stays. Two factors go while
// the result is 1, so it tells whether anything changed and is not a count.
TEST(MExpressionChildListTest, RemoveUnitFactorsKeepsZeroToTheZero)
{
    OwnedList owned;
    MExpressionChildList& list = owned.list;
    list.append(new MExpression(1));
    list.append(power(var('x'), 0));
    list.append(power(MExpression(0), 0));
    list.append(new MExpression(var('y')));
    EXPECT_EQ(list.removeUnitFactors(), 1);
    EXPECT_EQ(describeList(list), "13(0, 0), y");
    EXPECT_EQ(list.removeUnitFactors(), 0);
}

// A power with exponent 1 gives way to its base in the same position, and x^2 is left alone. The
// second call finds nothing to do and returns 0.
TEST(MExpressionChildListTest, CollapseUnitPowers)
{
    OwnedList owned;
    owned.list.append(power(var('x'), 1));
    owned.list.append(power(var('x'), 2));
    EXPECT_EQ(owned.list.collapseUnitPowers(), 1);
    EXPECT_EQ(describeList(owned.list), "x, 13(x, 2)");
    EXPECT_EQ(owned.list.collapseUnitPowers(), 0);
}

// Ownership of the result depends on the count. An empty list gives a new node 1 for the caller to
// delete, and a single child is returned itself, still owned by the list.
TEST(MExpressionChildListTest, ToProduct)
{
    MExpressionChildList empty;
    MExpression* one = empty.toProduct();
    EXPECT_EQ(describe(*one), "1");
    delete one;

    OwnedList single;
    single.list.append(new MExpression(var('x')));
    EXPECT_EQ(single.list.toProduct(), single.list.at(0));

    OwnedList several;
    several.list.append(new MExpression(2));
    several.list.append(new MExpression(var('x')));
    several.list.append(new MExpression(var('y')));
    MExpression* product = several.list.toProduct();
    EXPECT_EQ(describe(*product), "11(2, x, y)");
    EXPECT_EQ(product->status(), 850);
    EXPECT_EQ(product->getChild(1), several.list.at(1));
    // The new product shares its factors with the list, so they are detached before the node is
    // deleted.
    product->children().clear();
    delete product;
}

// Changing the sign of one factor negates a product. The first child that is a plain term takes
// it, so 3 becomes -3 behind the sine and y is untouched. With no such term, -1 goes in front.
TEST(MExpressionChildListTest, NegateChangesTheFirstTermOrPutsMinusOneFirst)
{
    OwnedList withTerm;
    withTerm.list.append(new MExpression(unary(kExpressionSin, var('x'))));
    withTerm.list.append(new MExpression(3));
    withTerm.list.append(new MExpression(var('y')));
    EXPECT_EQ(withTerm.list.negate(), 1);
    EXPECT_EQ(describeList(withTerm.list), "20(x), -3, y");

    OwnedList without;
    without.list.append(new MExpression(unary(kExpressionSin, var('x'))));
    without.list.append(new MExpression(unary(kExpressionCos, var('x'))));
    EXPECT_EQ(without.list.negate(), 1);
    EXPECT_EQ(describeList(without.list), "-1, 20(x), 21(x)");
    // The added factor is the third child, so the list has left its inline storage and grown from
    // 2 to 6.
    EXPECT_EQ(without.list.capacity(), 6);
}

}  // namespace mexpressionchildlist_test
