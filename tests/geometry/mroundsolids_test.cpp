// Round solids: the cone's base, apex and mirrored sides, its dashed red
// radius and the two ways its radius label goes; the records of the sphere,
// cylinder and cone, and their copies.

#include "geometrytesting.h"

#include "geometry/mbezierfigure.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mroundsolids.h"
#include "geometry/msimpleellipse.h"

#include "math/melementstyle.h"
#include "math/pointgeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mroundsolids_test {

namespace {

// Gives null when the element is not a line segment. In a cone that has been built, element 0 is
// the base, 1 the left side and 2 the right side, so callers pass 1 or 2.
const MLineSegment* side(const MCone& cone, int index)
{
    return dynamic_cast<const MLineSegment*>(cone.elementAt(index));
}

} // namespace

TEST(MConeTest, BaseApexAndMirroredSides)
{
    // Blanks around the name are trimmed before the names of the parts are derived from it.
    EXPECT_EQ(MCone(1600, 400, 65, CString(" C ")).name(), CString("C"));
    const MCone cone(1600, 400, 65, CString("C"));
    ASSERT_EQ(cone.elementCount(), 3);
    const auto* base = dynamic_cast<const MSimpleEllipse*>(cone.elementAt(0));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->name(), CString("C Base"));
    // The full width is twice the radius, 2 x 400.
    EXPECT_NEAR(base->width(), 800, 1e-6);
    // Tilting flattens the circle to about 800 x cos 65 = 338; the extra 20 leaves room for
    // perspective, so the limit is about 358.
    EXPECT_LT(base->height(), 800 * std::cos(65 * M_PI / 180) + 20); // seen at 65 degrees
    // The perspective moves the seen centre a little towards the viewer's axis.
    EXPECT_NEAR(cone.baseCenter().x, 0, 1e-9);
    EXPECT_NEAR(cone.baseCenter().y, 0, 10);
    // Computed here with the cone's height and tilt through the shared projection, so both sides
    // can be compared with a point that was not read from the cone itself.
    const MPoint apex = projectCoordinates(0, 0, 0, 1600, 65, 0);
    EXPECT_NEAR(apex.x, 0, 1e-9);
    EXPECT_GT(apex.y, 1000);

    const MLineSegment* left = side(cone, 1);
    const MLineSegment* right = side(cone, 2);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->name(), CString("C Left Side Group"));
    EXPECT_EQ(right->name(), CString("C Right Side Group"));
    // The left side runs from its foot up to the apex and the right side from the apex down, so
    // the two form one continuous path. Code that needs a foot must take the start of the left
    // side but the end of the right one.
    expectNear(left->endPoint(), apex, 1e-9, "left side to the apex");
    expectNear(right->startPoint(), apex, 1e-9, "right side from the apex");
    EXPECT_GT(right->endPoint().x, 0);
    expectNear(left->startPoint(), MPoint(-right->endPoint().x, right->endPoint().y), 1e-9, "mirrored feet");
    EXPECT_DOUBLE_EQ(cone.rotationX(), 65);
    EXPECT_DOUBLE_EQ(cone.height(), 1600);
    EXPECT_DOUBLE_EQ(cone.radius(), 400);

    // A rotation of 0 does not mean an untilted cone: it asks for a random tilt from 50 to 80
    // degrees. One draw could fall in that range by luck, hence the twenty rounds.
    for (int round = 0; round < 20; ++round) {
        const MCone random(1600, 400, 0, CString("R"));
        EXPECT_GE(random.rotationX(), 50);
        EXPECT_LE(random.rotationX(), 80);
    }
    // A default cone has no parts, and baseCenter then answers with a default point instead of
    // reading a missing ellipse.
    EXPECT_EQ(MCone().elementCount(), 0);
    expectNear(MCone().baseCenter(), MPoint(), 0, "no base");
}

TEST(MConeTest, RadiusIsDashedRed)
{
    MCone cone(1600, 400, 65, CString("C"));
    // An empty name is replaced by one built from the cone's name. It is the segment inside the
    // returned line that carries it, not checked on the line itself.
    const MLineSegment* unnamed = cone.addRadius(CString());
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->segment()->name(), CString("C Radius"));
    expectNear(unnamed->startPoint(), cone.baseCenter(), 1e-9, "from the centre");
    // The radius ends at x = 400, half of the base's width of 800, so it reaches the right-hand
    // edge of the ellipse.
    EXPECT_NEAR(unnamed->endPoint().x, 400, 1e-6);
    EXPECT_EQ(unnamed->segment()->style().lineStyle(), kLineDash);
    // Red is in the low byte of the colour value, so 0x0000FF is red and not blue.
    EXPECT_EQ(unnamed->segment()->style().color(), 0x0000FF);
    EXPECT_EQ(unnamed->segment()->style().alpha(), 255);
    EXPECT_EQ(cone.addRadius(CString("r"))->segment()->name(), CString("r"));
    // Without a base there is no centre to start from, and the result is null, so callers must
    // check it.
    EXPECT_EQ(MCone().addRadius(CString()), nullptr);
}

TEST(MConeTest, RadiusLabelOnTheRadiusOrAtTheEndOfALeader)
{
    // A radius of 1500 leaves plenty of room for the one-letter label, so it goes on the line
    // itself. The cone grows only from three elements to four, and the radius then holds two: its
    // segment and the label.
    MCone wide(1600, 1500, 30, CString("W"));
    const MLabel* inside = wide.labelRadius(textLabel("r"));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(wide.elementCount(), 4); // the radius holds the label
    EXPECT_EQ(static_cast<MShape*>(wide.elementAt(3))->elementCount(), 2);

    // With a radius of 100 the longer text does not go on the line. The cone ends up with five
    // elements: base, two sides, the radius at index 3 and the leader at index 4.
    MCone narrow(1600, 100, 80, CString("N"));
    const MLabel* outside = narrow.labelRadius(textLabel("radius 1"));
    ASSERT_NE(outside, nullptr);
    ASSERT_EQ(narrow.elementCount(), 5);
    const auto* leader = dynamic_cast<const MBezierFigure*>(narrow.elementAt(4));
    ASSERT_NE(leader, nullptr);
    // The leader starts just below the middle of the (horizontal) radius
    // and curves down and to the right to the label.
    const auto* radius = static_cast<const MLineSegment*>(narrow.elementAt(3));
    const MPoint middle = radius->pointAt(0.5);
    EXPECT_NEAR(radius->direction().y, 0, 1e-2);
    EXPECT_LT(outside->position().y, middle.y - 150);
    EXPECT_GT(outside->position().x, middle.x + 50);
    EXPECT_TRUE(leader->containsPolygon()); // the arrowhead
    QList<MLabel*> held;
    leader->collectLabels(held);
    // The label belongs to the leader, not to the cone directly, and must be the very object
    // labelRadius returned. The count is asserted first because held[0] needs an entry.
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0], outside);

    MCone labelled(1600, 400, 65, CString("L"));
    const MLabel* slant = labelled.labelSlantHeight(textLabel("s"));
    ASSERT_NE(slant, nullptr);
    // The left side runs upwards from its foot, so 0.4 is a point somewhat below its middle. A
    // smaller x than that point's means the label lies outside the cone.
    EXPECT_LT(slant->position().x, side(labelled, 1)->pointAt(0.4).x); // outside, to the left
}

TEST(MRoundSolidsTest, RecordsKeepTheirDoublesAndRefuseNewerVersions)
{
    using Maker = std::function<MShape*()>;
    const Maker makers[] = {
        [] {
            auto* s = new MSphere(CString("S"));
            s->addElement(new MSimpleEllipse(MPoint(0, 0), 100, 100, CString("outline")));
            // 0.1 has no exact binary form and -1e300 is far beyond the range of a float, so a
            // detour through single precision anywhere in the record would change them. The
            // cylinder's 1.0 / 3 below does the same job.
            s->values().setValue(1, 0.1);
            s->values().setValue(2, -1e300);
            return s;
        },
        [] {
            auto* c = new MCylinder(CString("Y"));
            c->addElement(new MLineSegment(0, 0, 0, 100, CString("side")));
            c->measures().height = 1.0 / 3;
            c->measures().radius = 250.5;
            c->measures().rotationX = 61;
            return c;
        },
        [] {
            auto* c = new MCone(1600, 400, 65.25, CString("C"));
            c->labelRadius(textLabel("r"));
            return c;
        },
    };
    for (const Maker& make : makers) {
        const std::unique_ptr<MShape> original(make());
        const char* what = original->getRuntimeClass()->className().constData();
        const QByteArray tagged = storeObject(original.get());
        const std::unique_ptr<CObject> back(loadObject(tagged));
        ASSERT_TRUE(back) << what;
        EXPECT_EQ(back->getRuntimeClass(), original->getRuntimeClass());
        EXPECT_EQ(storeObject(back.get()), tagged) << what;
        EXPECT_TRUE(static_cast<MShape*>(back.get())->isEquivalent(*original)) << what;

        QByteArray bytes = storedForm(*original);
        // Copying into a plain MShape keeps just the shared shape part, so the length of its
        // record is the offset where the class's own part begins. Here the base comes first, the
        // reverse of the quadrilaterals, whose own versions lead.
        const int at = storedForm(MShape(*original)).size();
        // Confirms that the computed offset really holds version 1 before it is raised to 2;
        // otherwise the refusal could come from some other damaged field.
        ASSERT_EQ(bytes[at], char(1)) << what;
        bytes[at] = 2;
        EXPECT_TRUE(refusesAsFutureVersion(*original, bytes)) << what;
    }

    const MCone cone(1600, 400, 65.25, CString("C"));
    const std::unique_ptr<MCone> back = roundTrip(cone);
    ASSERT_TRUE(back);
    // 65.25 is exact in binary, and the stored tilt is a double, so plain equality is right here.
    EXPECT_EQ(back->rotationX(), 65.25);
    EXPECT_EQ(back->elementCount(), 3);
}

TEST(MRoundSolidsTest, CopiesKeepTheClassAndTheDoubles)
{
    MShape holder{ CString("H") };
    auto* sphere = new MSphere(CString("S"));
    sphere->values().setValue(2, 7.5);
    holder.addElement(sphere);
    auto* cylinder = new MCylinder(CString("Y"));
    cylinder->measures().radius = 3;
    holder.addElement(cylinder);
    holder.addElement(new MCone(1600, 400, 65, CString("C")));
    MShape copy;
    copy.copyElementsFrom(holder);
    ASSERT_EQ(copy.elementCount(), 3);
    // Copies keep the order of the originals, so each index is cast to the class added at that
    // place. A copy that had fallen back to a base class would give null and stop the test at the
    // assertion.
    const auto* s = dynamic_cast<const MSphere*>(copy.elementAt(0));
    const auto* y = dynamic_cast<const MCylinder*>(copy.elementAt(1));
    const auto* c = dynamic_cast<const MCone*>(copy.elementAt(2));
    ASSERT_TRUE(s && y && c);
    EXPECT_EQ(s->values().value(2), 7.5);
    EXPECT_EQ(y->measures().radius, 3);
    EXPECT_EQ(c->rotationX(), 65);
    // Base and both sides are copied once; a copy that also rebuilt its parts from the measures
    // would have more than three.
    EXPECT_EQ(c->elementCount(), 3);
}

}  // namespace mroundsolids_test
