// Prisms and pyramids: the 3-D view with its hidden edges dashed grey, the
// choice of the viewing angle, the triangular prism's view, the records of
// every class (the rectangular ones with their version first, the "Ex" ones
// after their base), copies by class, the apex and the scaling of the "Ex"
// pyramids.

#include "geometrytesting.h"
#include "solidsamples.h"

#include "geometry/mlinesegment.h"
#include "geometry/mprism.h"
#include "geometry/mpyramid.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mtriangularprismex.h"

#include "math/melementstyle.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textutilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace msolids_test {

namespace {

// The three colour bytes are equal, so the value reads the same in either byte order.
constexpr int kGrey = 0x646464;
// The version follows the shape record.
constexpr int kAfterShape = 1;

// All of dash, colour and full opacity must match, so an edge that is merely grey or merely dashed
// does not count as hidden.
bool isHiddenStyle(const MGeometryElement& element)
{
    return element.style().lineStyle() == kLineDash && element.style().color() == kGrey
        && element.style().alpha() == 255;
}

// Elements 0 and 1 are the base and the top, so edge i, counted from 1, is element i + 1. The
// result is null if that element is of another class.
const MLineSegment* edge(const MPrism& prism, int i)
{
    return dynamic_cast<const MLineSegment*>(prism.elementAt(i + 1));
}

// The drawn base, already turned and in perspective. The base() of a solid is the flat polygon it
// was built from, and the two must not be mixed up.
const MPolygon* projectedBase(const MShape& solid)
{
    return dynamic_cast<const MPolygon*>(solid.elementAt(0));
}

} // namespace

TEST(MPrismTest, TheViewAboutXHidesTheFarEdges)
{
    MPrism prism{ CString("P") };
    // The rectangle is 300 high and 500 wide, with vertices (0, 0), (0, 300), (500, 300) and (500,
    // 0). The prism is 400 high and seen at 30 degrees about x.
    prism.build(MRectangle(300, 500, CString("B")), 400, 30, 0, CString("N"));
    EXPECT_DOUBLE_EQ(prism.rotationX(), 30);
    EXPECT_DOUBLE_EQ(prism.rotationY(), 0);
    EXPECT_DOUBLE_EQ(prism.height(), 400);
    // The base, the top and one edge for each of the four vertices.
    ASSERT_EQ(prism.elementCount(), 6);
    const MPolygon* base = projectedBase(prism);
    ASSERT_NE(base, nullptr);
    // The faces take the name passed to build, "N", while the edges further down take the prism's
    // own name, "P".
    EXPECT_EQ(base->name(), CString("N Base"));
    EXPECT_EQ(prism.elementAt(1)->name(), CString("N Top"));
    // Vertex 3 is 300 from the x axis, so the turn puts it 300 * sin 30 = 150 further away, and
    // the perspective shrinks its x by 9000 / 9150: 500 becomes 491.8. Vertex 4 lies on the axis
    // and keeps its x.
    EXPECT_NEAR(base->vertex(3).x, 491.8, 0.05);
    EXPECT_NEAR(base->vertex(3).x, 9000.0 * 500 / 9150, 1e-9);
    EXPECT_DOUBLE_EQ(base->vertex(4).x, 500);
    // The stored base is the one given, not the projection.
    expectNear(prism.base().vertex(3), MPoint(500, 300), 0, "stored base");

    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(edge(prism, i), nullptr) << i;
        EXPECT_EQ(edge(prism, i)->name(), formatCString("P Edge %i Group", i)) << i;
        // Vertices 2 and 3 are the far ones, at y = 300. Base sides 1 to 3 each touch one of them
        // and are dashed too; side 4 joins the near vertices 4 and 1 and stays solid.
        const bool hidden = i == 2 || i == 3;
        EXPECT_EQ(isHiddenStyle(*edge(prism, i)), hidden) << "edge " << i;
        // The figure and the segment inside it each have a style of their own, so both have to be
        // set and both are checked.
        EXPECT_EQ(isHiddenStyle(*edge(prism, i)->segment()), hidden) << "edge " << i;
        EXPECT_EQ(prism.isHiddenVertex(i), hidden) << i;
        EXPECT_EQ(isHiddenStyle(*base->sideAt(i)->segment()), i <= 3) << "base side " << i;
    }
    // The edges join the base to the top.
    const auto* top = dynamic_cast<const MPolygon*>(prism.elementAt(1));
    expectNear(edge(prism, 2)->endPoint(), top->vertex(2), 1e-9, "edge to the top");
    EXPECT_FALSE(isHiddenStyle(*top->sideAt(1)->segment()));
    // Vertices are counted from 1 to 4. Numbers outside that range are answered with false.
    EXPECT_FALSE(prism.isHiddenVertex(0));
    EXPECT_FALSE(prism.isHiddenVertex(5));
}

TEST(MPrismTest, TheViewingAngle)
{
    MPrism both{ CString("P") };
    // When both angles are given, the one about y wins and the one about x is set to 0, so a prism
    // is turned about a single axis.
    both.build(MRectangle(300, 500, CString("B")), 400, 30, -40, CString());
    EXPECT_DOUBLE_EQ(both.rotationX(), 0);
    EXPECT_DOUBLE_EQ(both.rotationY(), -40);
    // Seen along y the far side runs from the bottom vertex to the top one.
    EXPECT_EQ(projectedBase(both)->sideCount(), 4);

    bool sawX = false;
    bool sawY = false;
    // With both angles 0, build picks the axis and the angle at random. The loop runs until both
    // axes have turned up, and the limit of 200 keeps it from running forever if one never does.
    for (int round = 0; round < 200 && !(sawX && sawY); ++round) {
        MPrism random{ CString("R") };
        random.build(MRectangle(300, 500, CString("B")), 400, 0, 0, CString());
        if (random.rotationY() == 0) {
            sawX = true;
            EXPECT_GE(random.rotationX(), 20);
            EXPECT_LE(random.rotationX(), 65);
        } else {
            sawY = true;
            EXPECT_DOUBLE_EQ(random.rotationX(), 0);
            EXPECT_GE(random.rotationY(), -50);
            EXPECT_LE(random.rotationY(), -20);
            // The whole prism is then tilted by 8 degrees: vertex 1 of the
            // projected base, at the origin, stays; the projected vertex 4
            // on the x axis is turned off it.
            const MPoint v4 = projectedBase(random)->vertex(4);
            // Before the tilt vertex 4 has y = 0, and the perspective scales x and y alike, so y /
            // x is the tangent of the tilt alone, whatever angle was picked.
            EXPECT_NEAR(v4.y / v4.x, std::tan(8 * M_PI / 180), 1e-9);
        }
    }
    EXPECT_TRUE(sawX);
    EXPECT_TRUE(sawY);
}

TEST(MPrismTest, TriangularPrismView)
{
    // The arguments are the three sides, the height and the name. The triangle has a right angle,
    // since 700 * 700 + 1680 * 1680 = 1820 * 1820.
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, CString("T"));
    EXPECT_EQ(prism.name(), CString("T"));
    ASSERT_EQ(prism.elementCount(), 5);
    EXPECT_EQ(prism.elementAt(0)->name(), CString("Base"));
    EXPECT_EQ(prism.elementAt(1)->name(), CString("Top"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(edge(prism, i)->segment()->name(), formatCString("T Edge %i", i)) << i;
    // The angle is chosen at random here too, but from 45 to 75 degrees instead of the 20 to 65 of
    // build.
    EXPECT_GE(prism.rotationX(), 45);
    EXPECT_LE(prism.rotationX(), 75);
    EXPECT_DOUBLE_EQ(prism.rotationY(), 0);
    // The stored base is the turned right triangle: sides 1680, 1820, 700.
    ASSERT_EQ(prism.base().sideCount(), 3);
    // The perimeter (4200) and the area (588000) do not depend on how the triangle was turned, so
    // they check the stored base without knowing its position.
    EXPECT_NEAR(prism.base().perimeter(), 700 + 1680 + 1820, 1e-6);
    EXPECT_NEAR(prism.base().area(), 700 * 1680 / 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(prism.sideA(), 700);
    EXPECT_DOUBLE_EQ(prism.prismHeight(), 1400);

    // The default constructor draws nothing: it sets the name but leaves the element list empty.
    const MTriangularPrismEx empty;
    EXPECT_EQ(empty.name(), CString("Ex"));
    EXPECT_EQ(empty.elementCount(), 0);
}

TEST(MPrismTest, ReflectingAnExPrismReversesItsEdges)
{
    MTriangularPrismEx prism(700, 1680, 1820, 1400, CString("T"));
    // Must be taken before the mirroring, which changes the edge in place.
    const MPoint start = edge(prism, 1)->startPoint();
    // The mirror is the y axis, so x changes its sign. The edges also swap their ends, which is
    // why the old start is looked for at the new end.
    prism.applyTransform(MSimpleLineSegment(0, 0, 0, 1000, CString()));
    expectNear(edge(prism, 1)->endPoint(), MPoint(-start.x, start.y), 1e-9, "reversed edge");
}

TEST(MSolidsTest, RecordsKeepEveryStoredByteAndRefuseNewerVersions)
{
    using Maker = std::function<MShape*()>;
    struct Case {
        const char* what;
        Maker make;
        int versionAt; // where the class's own version is: 0 first, kAfterShape, -n n bytes from the end
    };
    // Negative offsets depend on how many bytes the class writes from its version to the end of
    // the record. A field added there shifts the offset of that class.
    const Case cases[] = {
        { "MPrism", [] {
              auto* p = new MPrism(CString("P"));
              p->build(MRectangle(300, 500, CString("B")), 400.3, 31.7, 0, CString("N"));
              return p;
          }, kAfterShape },
        { "MRectangularPrism", [] {
              auto* p = new MRectangularPrism();
              p->build(MRectangle(300, 500, CString("B")), 400, 0, -33.3, CString("N"));
              return p;
          }, 0 },
        { "MTriangularPrismEx", [] { return new MTriangularPrismEx(700, 1680, 1820, 1400.5, CString("T")); }, -36 },
        { "MRectangularPrismEx", [] {
              auto* p = new MRectangularPrismEx(CString("R"));
              p->build(MRectangle(300, 500, CString("B")), 400, 30, 0, CString("N"));
              // Values such as 0.1 and -1e300 do not survive a detour through a float, so the byte
              // comparison below shows that full doubles are stored.
              p->values().setValue(1, 0.1);
              p->values().setValue(3, -1e300);
              return p;
          }, -28 },
        { "MPolygonPrismEx", [] {
              auto* p = new MPolygonPrismEx(CString("H"));
              p->build(MPolygon(6, 100, CString("B")), 400, 30, 0, CString("N"));
              p->setCount(6);
              p->values().setValue(2, 1.0 / 3);
              return p;
          }, -24 },
        { "MPyramid", [] { return storedPyramid<MPyramid>(); }, kAfterShape },
        { "MRectangularPyramid", [] { return storedPyramid<MRectangularPyramid>(); }, 0 },
        { "MTriangularPyramidEx", [] {
              auto* p = storedPyramid<MTriangularPyramidEx>();
              p->values().setValue(4, 2.0 / 7);
              return p;
          }, -36 },
        { "MRectangularPyramidEx", [] {
              auto* p = storedPyramid<MRectangularPyramidEx>();
              p->values().setValue(2, 1e-300);
              // A negative number shows that the sign of the flag is kept as well.
              p->setFlag(-7);
              return p;
          }, -32 },
        { "MPolygonPyramidEx", [] {
              auto* p = storedPyramid<MPolygonPyramidEx>();
              p->setCount(5);
              p->values().setValue(1, 0.7);
              p->setFlag(1);
              return p;
          }, -28 },
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MShape> original(c.make());
        EXPECT_EQ(original->getRuntimeClass()->className(), CString(c.what));
        // This form names the class, so loading can create the right object from the bytes alone.
        // Storing that object again must give the same bytes, which covers each stored field
        // without naming it.
        const QByteArray tagged = storeObject(original.get());
        const std::unique_ptr<CObject> back(loadObject(tagged));
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->getRuntimeClass()->className(), CString(c.what));
        EXPECT_EQ(storeObject(back.get()), tagged) << c.what;

        QByteArray bytes = storedForm(*original);
        // Turns versionAt into an index: -28 in a record of 500 bytes gives 472. Both 0 and the
        // marker kAfterShape give 0 here, and the marker is then replaced below.
        int at = c.versionAt < 0 ? bytes.size() + c.versionAt : 0;
        // Copying into a plain MShape drops what the solid adds. The length of that shorter record
        // is where the solid's own part begins, and so where its version is.
        if (c.versionAt == kAfterShape)
            at = storedForm(MShape(*original)).size();
        // Makes sure the offset really hits a version of 1. With a wrong offset the next line
        // would change some other byte and the refusal check would test nothing useful.
        ASSERT_EQ(bytes[at], char(1)) << c.what;
        bytes[at] = 2;
        EXPECT_TRUE(refusesAsFutureVersion(*original, bytes)) << c.what;
    }
}

TEST(MSolidsTest, PyramidsKeepTheirDoublesAndScaleTheirHeight)
{
    const std::unique_ptr<MPyramid> stored(storedPyramid<MPyramid>());
    const std::unique_ptr<MPyramid> back = roundTrip(*stored);
    ASSERT_TRUE(back);
    // Compared without a tolerance, because the doubles must come back bit for bit. 250.125 would
    // also survive as a float; -0.1 would not.
    EXPECT_EQ(back->height(), 250.125);
    EXPECT_EQ(back->parameter(), -0.1);
    expectNear(back->apex(), MPoint(100, 250), 0, "apex");
    EXPECT_EQ(back->base().sideCount(), 4);
    // A pyramid that was never built has no apex to return and answers with the origin.
    expectNear(MPyramid().apex(), MPoint(), 0, "no apex");

    std::unique_ptr<MTriangularPyramidEx> ex(storedPyramid<MTriangularPyramidEx>());
    ex->values().setValue(1, 10);
    ex->values().setValue(4, 3);
    // Doubles the height (250.125 to 500.25), the stored values (10 to 20, 3 to 6) and the
    // drawing. The parameter and the stored base keep their size, so after scaling the base no
    // longer matches what is drawn.
    ex->scale(2);
    EXPECT_DOUBLE_EQ(ex->height(), 500.25);
    EXPECT_DOUBLE_EQ(ex->values().value(1), 20);
    EXPECT_DOUBLE_EQ(ex->values().value(4), 6);
    EXPECT_DOUBLE_EQ(ex->parameter(), -0.1);
    expectNear(ex->apex(), MPoint(200, 500), 1e-9, "the drawing scales");
    expectNear(ex->base().vertex(3), MPoint(200, 100), 0, "the stored base does not");

    // This class scales its height but not its values, so value 1 stays 10. A plain MPyramid below
    // does not even scale its stored height.
    std::unique_ptr<MRectangularPyramidEx> rectangular(storedPyramid<MRectangularPyramidEx>());
    rectangular->values().setValue(1, 10);
    rectangular->scale(2);
    EXPECT_DOUBLE_EQ(rectangular->height(), 500.25);
    EXPECT_DOUBLE_EQ(rectangular->values().value(1), 10);
    std::unique_ptr<MPyramid> plain(storedPyramid<MPyramid>());
    plain->scale(2);
    EXPECT_DOUBLE_EQ(plain->height(), 250.125);
}

TEST(MSolidsTest, CopiesByClass)
{
    MShape holder{ CString("H") };
    auto* prism = new MRectangularPrismEx(CString("R"));
    prism->build(MRectangle(300, 500, CString("B")), 400, 30, 0, CString("N"));
    holder.addElement(prism);
    auto* rectangular = new MRectangularPrism();
    rectangular->build(MRectangle(300, 500, CString("B")), 400, 30, 0, CString("N"));
    holder.addElement(rectangular);
    holder.addElement(new MTriangularPrismEx(700, 1680, 1820, 1400, CString("T")));
    holder.addElement(storedPyramid<MTriangularPyramidEx>());
    holder.addElement(storedPyramid<MRectangularPyramid>());
    holder.addElement(storedPyramid<MPyramid>());
    // In the order of adding. The "Ex" solids come out as plain MPrism or MPyramid, even the
    // rectangular one, while MRectangularPrism and MRectangularPyramid keep their class.
    const char* expected[] = { "MPrism", "MRectangularPrism", "MPrism", "MPyramid", "MRectangularPyramid",
                               "MPyramid" };
    MShape copy;
    copy.copyElementsFrom(holder);
    ASSERT_EQ(copy.elementCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(copy.elementAt(i)->getRuntimeClass()->className(), CString(expected[i])) << i;
        EXPECT_TRUE(static_cast<MShape*>(copy.elementAt(i))->isEquivalent(*static_cast<MShape*>(holder.elementAt(i))))
            << i;
    }
    // Equivalence compares what is drawn, so the angle, the stored base and the height need checks
    // of their own. They are kept even where the copy has a simpler class than its source.
    const auto* copiedPrism = static_cast<const MPrism*>(copy.elementAt(0));
    EXPECT_DOUBLE_EQ(copiedPrism->rotationX(), 30);
    EXPECT_EQ(copiedPrism->base().sideCount(), 4);
    EXPECT_EQ(static_cast<const MPyramid*>(copy.elementAt(3))->height(), 250.125);
}

}  // namespace msolids_test
