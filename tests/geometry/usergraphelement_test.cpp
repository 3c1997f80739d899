// The user graph list: defaults, copies, stored forms (damaged and newer
// ones refused without a change), and drawing a whole list onto a plane.

#include "../math/mathtesting.h"
#include "support/archivetesting.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/musergraphelement.h"

#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace usergraphelement_test {

namespace {

// The tests lean on these bounds of -10 to 10 on both axes: a circle centred at (2, 1) can be
// drawn, while one centred at (20, 0) is refused as off the graph.
MGeometryGraph plane()
{
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
}

MUserGraphElement element(const char* text, int color = MUserGraphElement::kDefaultColor, double factor = 1.0,
                          const char* name = "")
{
    MUserGraphElement e;
    e.setText(text);
    e.setColor(color);
    e.setWidthFactor(factor);
    e.setName(name);
    return e;
}

// The elements come from new and are not deleted here, because append takes a raw pointer and the
// list is left to free them. RemoveAllLeavesTheElementsToTheirOwner shows how to take a borrowed
// element out again.
MUserGraphElementList list(std::initializer_list<const char*> commands)
{
    MUserGraphElementList l;
    for (const char* command : commands)
        l.append(new MUserGraphElement(element(command)));
    return l;
}

// The reference is not const because one Serialize member works in both directions; loadInto calls
// the same member to read.
QByteArray stored(MUserGraphElement& e)
{
    return storeWith([&](CArchive& ar) { e.Serialize(ar); });
}

QByteArray stored(MUserGraphElementList& l)
{
    return storeWith([&](CArchive& ar) { l.Serialize(ar); });
}

// 0 loaded, 1 future version, 2 another archive failure.
template <typename T>
int loadInto(T& object, const QByteArray& bytes)
{
    // Stays 0 unless a handler below runs. The newer-version handler stands first, since a handler
    // for a base class placed ahead of it would take the exception and turn a 1 into a 2.
    int outcome = 0;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            object.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            outcome = 1;
        } catch (const MException&) {
            outcome = 2;
        }
    });
    return outcome;
}

} // namespace

TEST(UserGraphElementTest, ANewElementHasTheDefaultsAndDrawsNothing)
{
    MUserGraphElement e;
    EXPECT_EQ(e.text(), "");
    EXPECT_EQ(e.color(), 0xAA0000);
    EXPECT_EQ(e.widthFactor(), 1.0);
    EXPECT_EQ(e.name(), "");
    MGeometryGraph graph = plane();
    const int before = graph.elementCount();
    // Starts with text so that the empty string expected below proves the call wrote to it. An
    // element without a command gives no object, but that does not count as an error.
    CString message("stale");
    EXPECT_EQ(graph.drawUserElement(&e, &message), nullptr);
    EXPECT_EQ(message, "");
    EXPECT_EQ(e.errorText(), "");
    EXPECT_FALSE(e.hasDrawnObject());
    EXPECT_EQ(graph.elementCount(), before);
}

TEST(UserGraphElementTest, StoringAndLoadingKeepsTheCommandAndClearsTheOutcome)
{
    // The original is drawn before it is stored, and the target below starts with an error text.
    // The load must therefore bring over no drawing and also wipe the old outcome.
    MUserGraphElement original = element("circle(2, 1, 3)", 0xAA0000, 1.5, "Round");
    MGeometryGraph graph = plane();
    graph.drawUserElement(&original, nullptr);
    ASSERT_TRUE(original.hasDrawnObject());

    MUserGraphElement loaded = element("circle(20, 0, 1)");
    graph.drawUserElement(&loaded, nullptr);
    ASSERT_EQ(loaded.errorText(), "Center is not on graph");
    ASSERT_EQ(loadInto(loaded, stored(original)), 0);
    EXPECT_EQ(loaded.text(), "circle(2, 1, 3)");
    EXPECT_EQ(loaded.color(), 0xAA0000);
    EXPECT_EQ(loaded.widthFactor(), 1.5);
    EXPECT_EQ(loaded.name(), "Round");
    EXPECT_EQ(loaded.errorText(), "");
    EXPECT_FALSE(loaded.hasDrawnObject());

    // The byte layout: version 1, text, colour, factor, name.
    EXPECT_EQ(hexBytes(stored(loaded)), "01 00 00 00 0F 63 69 72 63 6C 65 28 32 2C 20 31 2C 20 33 29 00 00 AA 00 "
                                        "00 00 00 00 00 00 F8 3F 05 52 6F 75 6E 64");
}

TEST(UserGraphElementTest, DamagedOrNewerStoredFormsChangeNothing)
{
    MUserGraphElement source = element("line(0, 0, 1, 1)", 0x123456, 0.65, "L");
    const QByteArray valid = stored(source);
    QByteArray newer = valid;
    // Byte 0 is the low byte of the version, so this turns version 1 into 2 and leaves the rest
    // valid.
    newer[0] = 2;
    struct Damage
    {
        QByteArray bytes;
        int outcome;
    };
    // Cutting two bytes removes the name, its length byte and the L, so the load fails after text,
    // colour and factor were readable. Serialize must not assign any field before all are read.
    // Three bytes do not even complete the four-byte version.
    const Damage kDamage[] = { { newer, 1 }, { valid.left(valid.size() - 2), 2 }, { valid.left(3), 2 } };
    for (const Damage& d : kDamage) {
        // All four values differ from those in the source, so a field overwritten by a partial
        // load shows up.
        MUserGraphElement target = element("xx", 7, 2, "Kept");
        EXPECT_EQ(loadInto(target, d.bytes), d.outcome);
        EXPECT_EQ(target.text(), "xx");
        EXPECT_EQ(target.color(), 7);
        EXPECT_EQ(target.widthFactor(), 2);
        EXPECT_EQ(target.name(), "Kept");
    }
}

TEST(UserGraphElementListTest, StoredListsLoadInPlaceOfWhatWasThere)
{
    MUserGraphElementList source = list({ "circle(2, 1, 3)", "xx - 2" });
    source.elementAt(1)->setColor(0x00FF00);
    // Longer than the source, so appending to the old elements or leaving a surplus one behind
    // would give a count other than 2.
    MUserGraphElementList target = list({ "a", "b", "c" });
    ASSERT_EQ(loadInto(target, stored(source)), 0);
    ASSERT_EQ(target.count(), 2);
    EXPECT_EQ(target.elementAt(0)->text(), "circle(2, 1, 3)");
    EXPECT_EQ(target.elementAt(1)->color(), 0x00FF00);

    MUserGraphElementList empty;
    ASSERT_EQ(loadInto(target, stored(empty)), 0);
    EXPECT_EQ(target.count(), 0);
}

TEST(UserGraphElementListTest, DamagedOrNewerListsChangeNothing)
{
    MUserGraphElementList source = list({ "circle(2, 1, 3)", "xx - 2" });
    const QByteArray valid = stored(source);
    QByteArray newer = valid;
    newer[0] = 2;
    // A count far beyond what the bytes can hold is refused before anything
    // is made.
    QByteArray huge = valid;
    // Bytes 4 to 7 hold the count, low byte first, after the four-byte version. These four make it
    // 0x7FFFFFFF, the largest positive 32-bit value.
    huge[4] = char(0xFF);
    huge[5] = char(0xFF);
    huge[6] = char(0xFF);
    huge[7] = char(0x7F);
    QByteArray oneMore = valid;
    // The count says 3 but the bytes hold two elements, so the data runs out after two good ones
    // were read. The old contents must survive until the whole list has loaded.
    oneMore[4] = 3;
    struct Damage
    {
        QByteArray bytes;
        int outcome;
    };
    const Damage kDamage[] = { { newer, 1 }, { huge, 2 }, { oneMore, 2 }, { valid.left(valid.size() - 1), 2 } };
    for (const Damage& d : kDamage) {
        MUserGraphElementList target = list({ "kept" });
        EXPECT_EQ(loadInto(target, d.bytes), d.outcome);
        ASSERT_EQ(target.count(), 1);
        EXPECT_EQ(target.elementAt(0)->text(), "kept");
    }
    // A negative count loads as an empty list.
    QByteArray negative = valid.left(8);
    // Only version and count are left, and four FF bytes read as -1. Unlike the damaged forms
    // above this load succeeds, so it does replace the old element.
    negative[4] = char(0xFF);
    negative[5] = char(0xFF);
    negative[6] = char(0xFF);
    negative[7] = char(0xFF);
    MUserGraphElementList target = list({ "gone" });
    EXPECT_EQ(loadInto(target, negative), 0);
    EXPECT_EQ(target.count(), 0);
}

TEST(UserGraphElementListTest, CopiesAssignmentAndCounts)
{
    MUserGraphElementList a = list({ "x", "y", "z" });
    MUserGraphElement* first = a.elementAt(0);
    // Assigning a list to itself must neither empty it nor rebuild it: the same element pointer is
    // still there afterwards.
    a.assign(a);
    ASSERT_EQ(a.count(), 3);
    EXPECT_EQ(a.elementAt(0), first);

    MUserGraphElementList b;
    b.assign(a);
    ASSERT_EQ(b.count(), 3);
    for (int k = 0; k < 3; ++k) {
        // The copy is deep, with equal text in separate elements, so each list can change or free
        // its own.
        EXPECT_NE(b.elementAt(k), a.elementAt(k));
        EXPECT_EQ(b.elementAt(k)->text(), a.elementAt(k)->text());
    }
    EXPECT_EQ(a.elementAt(-1), nullptr);
    EXPECT_EQ(a.elementAt(3), nullptr);

    // ensureCount only adds: three elements stay three when two are asked for, and an empty list
    // is filled up with default elements.
    a.ensureCount(2);
    EXPECT_EQ(a.count(), 3);
    MUserGraphElementList c;
    c.ensureCount(2);
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.elementAt(1)->color(), 0xAA0000);

    b.setColor(0x0000FF);
    b.setWidthFactor(0.65);
    b.setCommandText("(1, 1)");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.elementAt(k)->color(), 0x0000FF);
        EXPECT_EQ(b.elementAt(k)->widthFactor(), 0.65);
        EXPECT_EQ(b.elementAt(k)->text(), "(1, 1)");
    }
}

TEST(UserGraphElementListTest, RemoveAllLeavesTheElementsToTheirOwner)
{
    auto owned = std::make_unique<MUserGraphElement>(element("circle(1, 1, 1)"));
    {
        MUserGraphElementList borrowing;
        borrowing.append(owned.get());
        // The list must let go of the pointer before it goes out of scope. If it still held the
        // element and freed it, the read below would touch freed memory and the unique_ptr would
        // free it a second time.
        borrowing.removeAll();
        EXPECT_EQ(borrowing.count(), 0);
    }
    EXPECT_EQ(owned->text(), "circle(1, 1, 1)");
}

TEST(UserGraphElementListTest, DrawAllCountsTheDrawingsThatReturnAnObject)
{
    MUserGraphElementList l = list({ "circle(2, 1, 3)", "function(x^2, x > 0)", "(50, 50)", "circle(0, 0, 0)" });
    MGeometryGraph graph = plane();
    // Four commands give a count of 1, since only the first circle returns an object. The next two
    // return none without an error, and the last fails on its radius of 0.
    EXPECT_EQ(l.drawAll(&graph), 1);
    const MUserGraphElement* circle = l.elementAt(0);
    ASSERT_TRUE(circle->hasDrawnObject());
    ASSERT_NE(circle->drawnObject(graph), nullptr);
    EXPECT_EQ(circle->drawnObject(graph)->name(), graph.name());
    EXPECT_EQ(circle->errorText(), "");
    for (int k : { 1, 2 }) {
        EXPECT_FALSE(l.elementAt(k)->hasDrawnObject()) << k;
        EXPECT_EQ(l.elementAt(k)->errorText(), "") << k;
    }
    EXPECT_EQ(l.elementAt(3)->errorText(), "Radius must be positive");

    // The link is an index into the graph handed in, so a graph that never
    // held the drawing gives nothing back.
    MGeometryGraph other(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
    // Emptied so that the index kept in the circle cannot happen to match an element this graph
    // holds itself.
    other.deleteAllElements();
    EXPECT_EQ(circle->drawnObject(other), nullptr);
    EXPECT_EQ(l.drawAll(nullptr), 0);
}

}  // namespace usergraphelement_test
