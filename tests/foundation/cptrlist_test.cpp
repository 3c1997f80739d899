/*
 * Exercises a linked list of raw pointers, walked and edited through POSITION handles, and a
 * string array addressed by index. The list tests compare contents in order and check that handles
 * survive edits elsewhere in the list. The longest one repeats each edit on a std::list and
 * compares the two at the end.
 */
#include "foundation/cptrlist.h"
#include "foundation/cstringarray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <vector>

namespace cptrlist_test {

namespace {

// Just the addresses matter, as distinct pointers to store; the values are never read.
int g_items[8];

void* item(int i)
{
    return &g_items[i];
}

void fill(CPtrList& list, int n)
{
    for (int i = 0; i < n; ++i)
        list.addTail(item(i));
}

QList<void*> contents(const CPtrList& list)
{
    // getNext returns the element at pos and then advances pos, which becomes null past the tail.
    // An empty list starts at null and gives an empty result.
    QList<void*> out;
    for (POSITION pos = list.getHeadPosition(); pos;)
        out.append(list.getNext(pos));
    return out;
}

} // namespace

TEST(CPtrListTest, FindIndexFromEitherEnd)
{
    CPtrList list;
    fill(list, 5);
    EXPECT_EQ(list.findIndex(4), list.getTailPosition());
    EXPECT_EQ(list.findIndex(0), list.getHeadPosition());
    EXPECT_EQ(list.getAt(list.findIndex(2)), item(2));
    EXPECT_EQ(list.getAt(list.findIndex(3)), item(3));
    // Indices run from 0 to 4 here; one outside that range gives a null position.
    EXPECT_EQ(list.findIndex(5), nullptr);
    EXPECT_EQ(list.findIndex(-1), nullptr);
}

TEST(CPtrListTest, AddingAndRemoving)
{
    CPtrList list;
    list.addTail(item(0));
    CPtrList other;
    other.addTail(item(1));
    other.addTail(item(2));
    // A list added at the head keeps its own order, so 1, 2 before 0 gives 1, 2, 0. The source is
    // left intact and is added again below.
    list.addHead(other);
    EXPECT_EQ(contents(list), (QList<void*>{ item(1), item(2), item(0) }));
    list.addTail(other);
    EXPECT_EQ(list.getCount(), 5);

    EXPECT_EQ(list.removeHead(), item(1));
    EXPECT_EQ(list.removeTail(), item(2));
    // With both ends gone from 1, 2, 0, 1, 2, the list is 2, 0, 1 and mid is its middle element.
    POSITION mid = list.find(item(0));
    ASSERT_NE(mid, nullptr);
    POSITION before = list.insertBefore(mid, item(3));
    POSITION after = list.insertAfter(mid, item(4));
    EXPECT_EQ(contents(list), (QList<void*>{ item(2), item(3), item(0), item(4), item(1) }));
    list.removeAt(mid);
    EXPECT_EQ(list.getAt(before), item(3)); // other positions stay valid
    EXPECT_EQ(list.getAt(after), item(4));
    // The search runs from the given position towards the tail, so item(2), now at the head, is
    // not found.
    EXPECT_EQ(list.find(item(1), after), list.getTailPosition());
    EXPECT_EQ(list.find(item(2), after), nullptr);

    POSITION back = list.getTailPosition();
    // getPrev returns the element at back and then steps towards the head: from 2, 3, 4, 1 it
    // yields item(1) and leaves back on item(4).
    EXPECT_EQ(list.getPrev(back), item(1));
    EXPECT_EQ(list.getAt(back), item(4));

    list.removeAll();
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.getHeadPosition(), nullptr);
    EXPECT_EQ(list.removeHead(), nullptr);
    EXPECT_EQ(list.removeTail(), nullptr);
}

TEST(CPtrListTest, InsertAtTheEndsMovesHeadAndTail)
{
    CPtrList list;
    POSITION only = list.addTail(item(0));
    POSITION head = list.insertBefore(only, item(1));
    POSITION tail = list.insertAfter(only, item(2));
    EXPECT_EQ(list.getHeadPosition(), head);
    EXPECT_EQ(list.getTailPosition(), tail);
    list.setAt(only, item(5));
    EXPECT_EQ(contents(list), (QList<void*>{ item(1), item(5), item(2) }));
}

// Nodes come from blocks that the list reuses: a long run of additions,
// removals and insertions keeps every position and the order of a plain
// list, and an emptied list starts again from nothing.
TEST(CPtrListTest, LongListsKeepOrderAcrossNodeBlocks)
{
    CPtrList list;
    std::list<std::intptr_t> model;
    std::vector<POSITION> positions;
    // Counting from 1 keeps each stored pointer non-null and unique. Multiples of three go to the
    // head, so the first four values end up as 3, 1, 2, 4.
    for (std::intptr_t i = 1; i <= 3000; ++i) {
        positions.push_back(i % 3 == 0 ? list.addHead(reinterpret_cast<void*>(i)) : list.addTail(reinterpret_cast<void*>(i)));
        if (i % 3 == 0)
            model.push_front(i);
        else
            model.push_back(i);
    }
    // Every other element goes; each freed node is taken again at once.
    for (size_t k = 0; k < positions.size(); k += 2) {
        const auto value = reinterpret_cast<std::intptr_t>(list.getAt(positions[k]));
        // std::list::remove drops every match, which is one element here because the values are
        // unique.
        model.remove(value);
        list.removeAt(positions[k]);
        // Starts above the 3000 original values, so the new ones never collide with them.
        const std::intptr_t added = 100000 + std::intptr_t(k);
        // Odd slots are never removed, so this position is still valid, and k + 1 stays in range
        // because 3000 is even.
        list.insertAfter(positions[k + 1], reinterpret_cast<void*>(added));
        model.insert(std::next(std::find(model.begin(), model.end(), reinterpret_cast<std::intptr_t>(list.getAt(positions[k + 1])))), added);
    }
    ASSERT_EQ(list.getCount(), int(model.size()));
    POSITION pos = list.getHeadPosition();
    for (std::intptr_t expected : model)
        ASSERT_EQ(reinterpret_cast<std::intptr_t>(list.getNext(pos)), expected);
    // A null position shows the list ends where the model does.
    EXPECT_EQ(pos, nullptr);
    while (!list.isEmpty())
        list.removeHead();
    EXPECT_EQ(list.getHeadPosition(), nullptr);
    list.addTail(item(1));
    EXPECT_EQ(list.getAt(list.getHeadPosition()), item(1));
}

TEST(CStringArrayTest, AddAppendRemove)
{
    CStringArray a;
    EXPECT_EQ(a.add("x"), 0);
    EXPECT_EQ(a.add("y"), 1);
    // append returns the index of the first element it added, and appending an array to itself
    // doubles it to x, y, x, y.
    EXPECT_EQ(a.append(a), 2);
    EXPECT_EQ(a.getCount(), 4);
    // Indices outside the array are ignored and leave it unchanged.
    a.removeAt(7);
    a.removeAt(-1);
    EXPECT_EQ(a.getCount(), 4);
    a.removeAt(0);
    EXPECT_EQ(a.getAt(0), "y");
    EXPECT_EQ(a.toQStringList(), (QStringList{ "y", "x", "y" }));
}

TEST(CStringArrayTest, RemoveDuplicatesKeepsFirstOccurrences)
{
    CStringArray a;
    for (const char* s : { "A", "b", "a", "B" })
        a.add(s);
    // Taken before a is reduced, so both modes start from the same four strings.
    CStringArray b;
    b.append(a);
    // False ignores case, so "a" and "B" repeat earlier entries; with true all four differ and
    // stay.
    a.removeDuplicates(false);
    EXPECT_EQ(a.toQStringList(), (QStringList{ "A", "b" }));
    b.removeDuplicates(true);
    EXPECT_EQ(b.getCount(), 4);
}

}  // namespace cptrlist_test
