// The shape container: the element list and ownership, copies by class,
// recursive styling and recolouring, queries over the tree, comparison leaf
// by leaf, fingerprints, layout on a text line, and its record.

#include "geometrytesting.h"

#include "geometry/marc.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolyline.h"
#include "geometry/mshape.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"

#include <gtest/gtest.h>

namespace mshape_test {

namespace {

// A figure class the copy does not list: copied as its nearest listed base.
class UnlistedSegment : public MLineSegment
{
public:
    UnlistedSegment() : MLineSegment(0, 0, 100, 0, CString("U")) {}
};

MSimpleLineSegment* segment(double x1, double y1, double x2, double y2, const char* name = "")
{
    return new MSimpleLineSegment(x1, y1, x2, y2, CString(name));
}

// Two levels: an outer shape holding a segment and a sub-shape with a label
// and a dot.
MShape nestedShape()
{
    MShape outer{ CString("outer") };
    outer.addElement(segment(0, 0, 100, 0, "base"));
    auto* inner = new MShape(CString("inner"));
    inner->addElement(new MLabel(MMathObject(MExpression("7")), MPoint(50, 50), 0x44, CString("seven")));
    inner->addElement(new MPointElement(10, 10, CString("dot")));
    outer.addElement(inner);
    return outer;
}

} // namespace

TEST(MShapeTest, AnEmptyShapeHasNoBounds)
{
    MShape empty;
    int a, b, c, d;
    EXPECT_FALSE(empty.getBounds(0, 0, a, b, c, d, 0));
    EXPECT_EQ(empty.size(), MIntPoint());
    EXPECT_EQ(empty.layoutMode(), 1);
    MShape onlyEmpty;
    onlyEmpty.addElement(new MSimplePolyLine);
    EXPECT_FALSE(onlyEmpty.getBounds(0, 0, a, b, c, d, 0));
    // Without bounds it is painted at the point itself.
    empty.paintAt(nullptr, MIntPoint(3, 4), 1);
    // Sizing an empty shape leaves it alone instead of dividing by zero.
    onlyEmpty.scaleToWidth(1000);
    onlyEmpty.scaleToHeight(1000);
    onlyEmpty.scaleToArea(1000);
    EXPECT_EQ(onlyEmpty.size(), MIntPoint());
}

TEST(MShapeTest, TheElementListOwnsAndHandsOver)
{
    MShape shape = nestedShape();
    MShape* inner = static_cast<MShape*>(shape.elementAt(1));
    MGeometryElement* dot = inner->elementAt(1);
    EXPECT_EQ(shape.detachElement(&shape), nullptr);
    EXPECT_EQ(shape.detachElement(dot), dot); // found two levels down
    delete dot;
    EXPECT_EQ(inner->elementCount(), 1);
    EXPECT_EQ(shape.elementCount(), 2);

    EXPECT_EQ(shape.detachElementByName(CString("outer"), false), nullptr);
    std::unique_ptr<MGeometryElement> seven(shape.detachElementByName(CString("SEVEN"), true));
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->name(), CString("seven"));

    auto* first = segment(0, 0, 1, 1, "first");
    shape.insertElementAt(0, first);
    EXPECT_EQ(shape.elementAt(0), first);
    auto* last = segment(0, 0, 1, 1, "last");
    shape.insertElementAt(shape.elementCount(), last);
    EXPECT_EQ(shape.elementAt(shape.elementCount() - 1), last);
    EXPECT_EQ(shape.elementAt(-1), nullptr);
    EXPECT_EQ(shape.takeElementAt(99), nullptr);
    EXPECT_EQ(shape.deleteElement(first), 1);
    MSimpleLineSegment stranger;
    EXPECT_EQ(shape.deleteElement(&stranger), 0);

    MShape other;
    other.takeElementsFrom(shape);
    EXPECT_EQ(shape.elementCount(), 0);
    EXPECT_EQ(other.elementCount(), 3);
}

TEST(MShapeTest, ElementsNamedWithATextMoveWholeAndInOrder)
{
    // A table's answer cells: named anywhere in the tree, one of them a shape
    // whose own named children go with it.
    MShape shape(CString("Table"));
    shape.addElement(segment(0, 0, 1, 1, "Answer 1"));
    auto* row = new MShape(CString("Row"));
    auto* cell = new MShape(CString("Answer"));
    cell->addElement(segment(0, 0, 2, 2, "Answer inside"));
    row->addElement(segment(0, 0, 3, 3, "prompt"));
    row->addElement(cell);
    row->addElement(segment(0, 0, 4, 4, "answer"));
    shape.addElement(row);
    MShape answers;
    EXPECT_EQ(shape.moveElementsNamed(CString("Answer"), answers), 2);
    ASSERT_EQ(answers.elementCount(), 2);
    EXPECT_EQ(answers.elementAt(0)->name(), CString("Answer 1"));
    EXPECT_EQ(answers.elementAt(1), cell);
    EXPECT_EQ(cell->elementCount(), 1);
    EXPECT_EQ(shape.elementCount(), 1);
    EXPECT_EQ(row->elementCount(), 2) << "the lower-case name stays";
    EXPECT_EQ(shape.moveElementsNamed(CString("Answer"), answers), 0);
    EXPECT_EQ(shape.moveElementsNamed(CString(), answers), 0);
}

TEST(MShapeTest, CopiesKeepEachFigureItsClass)
{
    MShape shape;
    shape.addElement(new MLineSegment(0, 0, 10, 10, CString("L")));
    shape.addElement(new MArc(MPoint(), 100, 0, 90, false, CString("A")));
    shape.addElement(new MCircle(0, 0, 50, CString("C")));
    shape.addElement(new MSpiral(0, 360, 100, 200, CString("S")));
    shape.addElement(new MBezierFigure(CString("B")));
    shape.addElement(new MPolyLine(CString("P")));
    shape.addElement(new UnlistedSegment);
    auto* plain = new MShape(CString("plain"));
    plain->setLayoutMode(3);
    shape.addElement(plain);
    const MShape copy(shape);
    const char* classes[] = { "MLineSegment", "MArc", "MCircle", "MSpiral", "MBezierFigure", "MPolyLine",
                              "MLineSegment", "MShape" };
    ASSERT_EQ(copy.elementCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(copy.elementAt(i)->getRuntimeClass()->className(), CString(classes[i])) << i;
    EXPECT_EQ(static_cast<MShape*>(copy.elementAt(7))->layoutMode(), 3);
    // Each copied figure refers to its own element 0.
    const auto* line = static_cast<const MLineSegment*>(copy.elementAt(0));
    EXPECT_EQ(line->segment(), line->elementAt(0));
    EXPECT_NE(line->segment(), static_cast<const MLineSegment*>(shape.elementAt(0))->segment());
    EXPECT_TRUE(copy.isEquivalent(shape));
}

TEST(MShapeTest, SetColorSparesTheExcludedColourButNotTheShapes)
{
    MShape shape;
    shape.addElement(segment(0, 0, 1, 1))->style().setColor(0xFFFEFE, 255);
    shape.addElement(segment(0, 0, 2, 2))->style().setColor(0x00FF00, 100);
    auto* inner = new MShape;
    inner->style().setColor(0xFFFEFE, 255);
    inner->addElement(segment(0, 0, 3, 3))->style().setColor(0xFFFEFE, 255);
    inner->addElement(new MLabel(MMathObject("x"), MPoint(), 0x44, CString()));
    shape.addElement(inner);
    const int excluded = 0xFFFEFE;
    shape.setColor(0x0000F0, &excluded, true);
    EXPECT_EQ(shape.style().color(), 0x0000F0);
    EXPECT_EQ(shape.elementAt(0)->style().color(), 0xFFFEFE);
    EXPECT_EQ(shape.elementAt(1)->style().color(), 0x0000F0);
    EXPECT_EQ(shape.elementAt(1)->style().alpha(), 100); // kept
    EXPECT_EQ(inner->style().color(), 0x0000F0);          // the sub-shape's own style changes anyway
    EXPECT_EQ(inner->style().alpha(), 255);
    EXPECT_EQ(inner->elementAt(0)->style().color(), 0xFFFEFE);
    EXPECT_EQ(static_cast<MLabel*>(inner->elementAt(1))->content().at(0)->color(), 0x0000F0);

    shape.setColor(0xAA0000, nullptr, false);
    EXPECT_EQ(shape.elementAt(0)->style().color(), 0xAA0000);
    EXPECT_EQ(shape.elementAt(1)->style().alpha(), 255);
}

TEST(MShapeTest, StylesAndWidthsReachEveryLeaf)
{
    MShape shape = nestedShape();
    shape.scaleLineWidths(1.0);
    EXPECT_EQ(shape.elementAt(0)->style().width(), 10);
    shape.scaleLineWidths(2.0);
    EXPECT_EQ(shape.elementAt(0)->style().width(), 20);
    auto* inner = static_cast<MShape*>(shape.elementAt(1));
    EXPECT_EQ(inner->style().width(), 10); // sub-shapes keep their own
    EXPECT_EQ(inner->elementAt(1)->style().width(), 144);

    shape.setStyle(MElementStyle(0x00AA00, 7, 1));
    EXPECT_TRUE(inner->elementAt(1)->style().isEqual(MElementStyle(0x00AA00, 7, 1)));
    EXPECT_TRUE(inner->style().isEqual(MElementStyle(0x00AA00, 7, 1)));
}

TEST(MShapeTest, QueriesLookThroughSubShapes)
{
    MShape shape = nestedShape();
    EXPECT_EQ(shape.leafElementCount(), 3);
    EXPECT_TRUE(shape.containsLineSegment());
    EXPECT_FALSE(shape.containsArc());
    EXPECT_TRUE(shape.hasStrokeElements());
    MShape labelsOnly;
    labelsOnly.addElement(new MLabel(MMathObject("x"), MPoint(), 0x44, CString()));
    labelsOnly.addElement(new MPointElement);
    EXPECT_FALSE(labelsOnly.hasStrokeElements());

    QList<MLabel*> labels;
    shape.collectLabels(labels);
    EXPECT_EQ(labels.size(), 1);
    double largest = 0;
    EXPECT_TRUE(shape.getMaxConstantValue(largest));
    EXPECT_EQ(largest, 7);
    EXPECT_FALSE(MShape().getMaxConstantValue(largest));
    EXPECT_FALSE(shape.hasInvalidLabel());
    EXPECT_FALSE(shape.labelsContainNodeKind(30));
}

TEST(MShapeTest, EquivalenceMatchesLeavesBothWays)
{
    MShape a;
    a.addElement(segment(0, 0, 100, 0));
    a.addElement(segment(0, 0, 0, 100));
    MShape b;
    b.addElement(segment(0, 100, 0, 0)); // other order, reversed ends
    auto* inner = new MShape;
    inner->addElement(segment(100, 0, 0, 0));
    b.addElement(inner);
    EXPECT_TRUE(a.isEquivalent(b));
    EXPECT_TRUE(b.isEquivalent(a));
    EXPECT_EQ(a.fingerprint(), b.fingerprint());
    b.addElement(segment(0, 0, 100, 0)); // an extra copy
    EXPECT_FALSE(a.isEquivalent(b));
    EXPECT_TRUE(a.differsFrom(b));

    // A leaf matches only its own kind.
    MShape circle;
    circle.addElement(new MSimpleCircle(0, 0, 100, CString()));
    MShape arc;
    arc.addElement(new MSimpleArc(MPoint(), 100, 0, 360));
    EXPECT_FALSE(circle.isEquivalent(arc));
}

TEST(MShapeTest, RemovingWhatAnotherShapeHolds)
{
    MShape graph;
    graph.addElement(segment(0, 0, 100, 0));
    graph.addElement(segment(0, 0, 0, 100));
    auto* inner = new MShape;
    inner->addElement(segment(0, 100, 0, 0));
    graph.addElement(inner);
    MShape drawn;
    drawn.addElement(segment(0, 0, 0, 100));
    EXPECT_TRUE(graph.removeElementsOf(drawn));
    EXPECT_EQ(graph.leafElementCount(), 1); // both copies at any depth
    drawn.addElement(segment(5, 5, 6, 6));
    EXPECT_FALSE(graph.removeElementsOf(drawn));
    EXPECT_TRUE(graph.removeElementsOf(graph)); // removes everything, safely
    EXPECT_EQ(graph.leafElementCount(), 0);
}

TEST(MShapeTest, LayoutModesPlaceTheShapeOnTheLine)
{
    struct Case
    {
        int mode;
        double yLow;
        double yHigh;
        MTextExtent extent;
    };
    // The segment's round-capped pen, 10 wide, paints 5 past its ends, and
    // its edges may lie a twip past the whole-twip bounds: the extent holds
    // 6 twips of room on every side of the bounds.
    const Case cases[] = {
        { 1, -100, 200, MTextExtent(513, 313, 307) },
        { 2, -100, 200, MTextExtent(513, 313, 6) },
        { 3, -100, 200, MTextExtent(513, 313, 106) },
        { 3, 50, 200, MTextExtent(513, 212, 6) },     // entirely above y = 0
        { 3, -300, -20, MTextExtent(513, 312, 306) }, // entirely below
        { 7, -100, 200, MTextExtent(513, 313, 307) }, // any other mode hangs
    };
    for (const Case& c : cases) {
        MShape shape;
        shape.addElement(segment(0, c.yLow, 500, c.yHigh));
        shape.setLayoutMode(c.mode);
        MIntPoint pen(1000, -1000);
        EXPECT_EQ(shape.layoutShape(nullptr, pen, true), c.extent) << c.mode << " " << c.yLow;
        EXPECT_EQ(pen, MIntPoint(1000, -1000));
    }
}

TEST(MShapeTest, AlignedShapesStoreTheirLayoutModeAndOldRecordsHang)
{
    MShape shape;
    shape.addElement(segment(100, 100, 400, 300));
    shape.alignToTextLine(240);
    EXPECT_EQ(shape.layoutMode(), 3);
    EXPECT_EQ(shape.bounds().left, 0);
    EXPECT_GT(shape.bounds().top, 100); // the top level with the top of 12-point text
    const std::unique_ptr<MShape> back = roundTrip(shape);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->layoutMode(), 3);
    EXPECT_TRUE(back->isEquivalent(shape));

    // Version 1 has no layout mode: the record ends after the list.
    QByteArray old = storedForm(shape);
    old.chop(4);
    old[25] = 1; // after the element part (empty name)
    const std::unique_ptr<MShape> older = reloaded<MShape>(old);
    ASSERT_TRUE(older);
    EXPECT_EQ(older->layoutMode(), 1);
    EXPECT_EQ(older->elementCount(), 1);

    // Loading appends to what the shape holds.
    MShape holder;
    holder.addElement(segment(0, 0, 1, 1));
    ASSERT_TRUE(loadInto(holder, storedForm(shape)));
    EXPECT_EQ(holder.elementCount(), 2);
}

}  // namespace mshape_test
