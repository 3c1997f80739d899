// Polygons and triangles: building vertex by vertex, the regular polygon,
// access by vertex and side number, the measures, the reflex-vertex test,
// the named marks and labels, the reflection, and the records.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mpolygon.h"
#include "geometry/mtriangle.h"

#include "foundation/mexception.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mpolygon_test {

namespace {

// The square (0, 0), (0, h), (h, h), (h, 0): clockwise, as the builders give.
MPolygon square(double h, const char* name = "Q")
{
    MPolygon polygon{ CString(name) };
    // Vertex 1 is the bottom left corner, 2 the top left, 3 the top right and 4 the bottom right.
    // Side 1 is therefore the left edge, which the side label tests rely on.
    for (const MPoint& p : { MPoint(0, 0), MPoint(0, h), MPoint(h, h), MPoint(h, 0) })
        polygon.addVertex(p);
    return polygon;
}

// A clockwise arrow head: vertex 3 points into the polygon (interior angle
// above 180).
MPolygon dart()
{
    MPolygon polygon{ CString("D") };
    // The inward point (500, 400) is added fourth, so the calls that count vertices from 1 reach
    // it as vertex 4. The shape is symmetric about x = 500, which makes sides 1 and 2 equally
    // long.
    for (const MPoint& p : { MPoint(0, 0), MPoint(500, 1000), MPoint(1000, 0), MPoint(500, 400) })
        polygon.addVertex(p);
    return polygon;
}

// Side i ends where side i + 1 starts, and the last side closes at vertex 1
// (as built; a reflection reverses every side).
void expectClosedChain(const MPolygon& polygon)
{
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const int next = i == polygon.sideCount() ? 1 : i + 1;
        ASSERT_NE(polygon.sideAt(i), nullptr) << i;
        expectNear(polygon.sideAt(i)->endPoint(), polygon.vertex(next), 1e-9, "chain");
    }
}

// Twice the signed area; negative for a clockwise polygon.
double signedArea2(const MPolygon& polygon)
{
    // The shoelace sum over all sides, wrapping from the last vertex to the first. The square of
    // side 100 gives -10000 - 10000 = -20000, twice its area with the sign of a clockwise run.
    double sum = 0;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const MPoint p = polygon.vertex(i);
        const MPoint q = polygon.vertex(i == polygon.sideCount() ? 1 : i + 1);
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

} // namespace

TEST(MPolygonTest, VerticesAddedOneByOneCloseThePolygon)
{
    MPolygon polygon{ CString("P") };
    // A single vertex already makes one side, running from the vertex to itself. The second vertex
    // redirects that side's end and adds a side back, so the polygon is closed after each step.
    polygon.addVertex(MPoint(1, 2));
    ASSERT_EQ(polygon.sideCount(), 1);
    expectNear(polygon.sideAt(1)->startPoint(), MPoint(1, 2), 0, "degenerate side");
    expectNear(polygon.sideAt(1)->endPoint(), MPoint(1, 2), 0, "degenerate side");

    polygon.addVertex(MPoint(5, 2));
    ASSERT_EQ(polygon.sideCount(), 2);
    expectNear(polygon.sideAt(1)->endPoint(), MPoint(5, 2), 0, "side 1 out");
    expectNear(polygon.sideAt(2)->startPoint(), MPoint(5, 2), 0, "side 2 back");
    expectNear(polygon.sideAt(2)->endPoint(), MPoint(1, 2), 0, "side 2 back");

    // Sides go before the marks already there.
    polygon.addElement(new MLabel("m", MPoint(), 0x44, CString("mark")));
    // Sides are found by position, so the new one has to go in at index 2 and push the label to
    // index 3. Appended behind the label, it would leave a mark where side 3 is expected.
    polygon.addVertex(MPoint(3, 0));
    ASSERT_EQ(polygon.sideCount(), 3);
    EXPECT_EQ(polygon.elementCount(), 4);
    EXPECT_NE(dynamic_cast<MLabel*>(polygon.elementAt(3)), nullptr);
    expectClosedChain(polygon);
    EXPECT_EQ(polygon.name(), CString("P"));
    // The polygon's own name is used as given, without "Group". A side is a figure of its own, so
    // "Group" ends the side's name while the segment inside goes without it.
    EXPECT_EQ(polygon.sideAt(3)->name(), CString("P Side 3 Group"));
    EXPECT_EQ(polygon.sideAt(3)->segment()->name(), CString("P Side 3"));
}

TEST(MPolygonTest, RegularPolygonIsClockwiseFromTheOrigin)
{
    const MPolygon four(4, 100, CString("R"));
    ASSERT_EQ(four.sideCount(), 4);
    const MPoint expected[] = { MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0) };
    for (int i = 0; i < 4; ++i)
        expectNear(four.vertex(i + 1), expected[i], 1e-9, "square vertex");
    EXPECT_EQ(four.elementCount(), 4); // the scratch polygon is not kept
    const MPolygon six(6, 50, CString("H"));
    // Six sides of 50 make 300, and the area of a regular hexagon is 3 * sqrt(3) / 2 times the
    // side squared. The sign of signedArea2 then confirms the clockwise run, which neither measure
    // shows.
    EXPECT_NEAR(six.perimeter(), 300, 1e-9);
    EXPECT_NEAR(six.area(), 3 * std::sqrt(3.0) / 2 * 2500, 1e-6);
    EXPECT_LT(signedArea2(six), 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(six.angleAt(i), 120, 1e-9) << i;
    EXPECT_EQ(MPolygon(0, 50, CString("none")).sideCount(), 0);
}

TEST(MPolygonTest, AccessOutOfRangeGivesNothing)
{
    MPolygon q = square(100);
    // Sides and vertices are numbered from 1, so for four sides both 0 and 5 are out of range.
    // Such calls return null, false or 0 instead of failing.
    EXPECT_EQ(q.sideAt(0), nullptr);
    EXPECT_EQ(q.sideAt(5), nullptr);
    MPoint out(7, 7);
    EXPECT_FALSE(q.vertexAt(5, out));
    expectNear(q.vertex(0), MPoint(), 0, "vertex 0");
    EXPECT_DOUBLE_EQ(q.angleAt(1), 90);
    EXPECT_DOUBLE_EQ(q.angleAt(0), 0);
    EXPECT_DOUBLE_EQ(q.angleAt(5), 0);
    EXPECT_FALSE(q.isReflexVertex(0));
    const MLabel template_ = textLabel("x");
    EXPECT_EQ(q.labelSide(0, template_, 50, kPlaceChosenAnchor, false), nullptr);
    EXPECT_EQ(q.labelSide(5, template_, 50, kPlaceChosenAnchor, false), nullptr);
    EXPECT_EQ(q.addPointLabel(5, template_, 50, kPlaceCentreToward, false), nullptr);
    EXPECT_EQ(q.addRightAngleMark(0, 1, 0), nullptr);
    q.setVertex(9, MPoint(1, 1));
    // None of the refused calls above may leave a partly built mark behind, and setVertex with
    // number 9 must not add a vertex.
    EXPECT_EQ(q.elementCount(), 4);

    // Marks need three sides.
    MPolygon two{ CString("two") };
    // Two vertices give two sides, out and back, which enclose no angle. Each angle call returns
    // its empty result and adds nothing.
    two.addVertex(MPoint(0, 0));
    two.addVertex(MPoint(100, 0));
    EXPECT_EQ(two.addAngleLabel(1, template_, false, 50, kPlaceInAngle, false), nullptr);
    EXPECT_DOUBLE_EQ(two.addAngleArc(1, 1, 1, 0), 0);
    EXPECT_DOUBLE_EQ(two.angleAt(1), 0);
    EXPECT_EQ(two.elementCount(), 2);
}

TEST(MPolygonTest, MovingAVertexMovesBothItsSides)
{
    MPolygon q = square(100);
    // Vertex 1 is stored twice, as the start of side 1 and as the end of the last side. Moving
    // only one of them would open the polygon at the place where the numbering wraps.
    q.setVertex(1, MPoint(-10, -20));
    expectNear(q.sideAt(1)->startPoint(), MPoint(-10, -20), 0, "side 1 start");
    expectNear(q.sideAt(4)->endPoint(), MPoint(-10, -20), 0, "last side end");
    q.setVertex(3, MPoint(150, 150));
    expectClosedChain(q);
    expectNear(q.vertex(3), MPoint(150, 150), 0, "vertex 3");
}

TEST(MPolygonTest, ExtremeVerticesAndLongestSideTakeTheLowestIndexOnTies)
{
    const MPolygon q = square(100);
    // Every extreme of the square is shared by two vertices: 1 and 2 are leftmost, 3 and 4
    // rightmost, 2 and 3 on top, 1 and 4 at the bottom. The lower number wins each time, and side
    // 1 wins among four equal sides.
    EXPECT_EQ(q.leftmostVertex(), 1);
    EXPECT_EQ(q.rightmostVertex(), 3);
    EXPECT_EQ(q.topVertex(), 2);
    EXPECT_EQ(q.bottomVertex(), 1);
    EXPECT_EQ(q.longestSide(), 1);
    const MPolygon d = dart();
    EXPECT_EQ(d.topVertex(), 2);
    EXPECT_EQ(d.rightmostVertex(), 3);
    EXPECT_EQ(d.longestSide(), 1); // sides 1 and 2 tie
    const MPolygon empty;
    // Without vertices the result is 0, which is no valid number since counting starts at 1.
    // Callers can tell it from a real answer.
    EXPECT_EQ(empty.leftmostVertex(), 0);
    EXPECT_EQ(empty.longestSide(), 0);
}

TEST(MPolygonTest, Measures)
{
    const MPolygon empty;
    EXPECT_DOUBLE_EQ(empty.perimeter(), 0);
    EXPECT_DOUBLE_EQ(empty.area(), 0);
    MPolygon two{ CString("two") };
    two.addVertex(MPoint(0, 0));
    two.addVertex(MPoint(30, 40));
    // The side out and the side back both count: 50 + 50 = 100.
    EXPECT_DOUBLE_EQ(two.perimeter(), 100);
    EXPECT_DOUBLE_EQ(two.area(), 0);

    const MPolygon q = square(100);
    EXPECT_DOUBLE_EQ(q.perimeter(), 400);
    EXPECT_DOUBLE_EQ(q.area(), 10000);
    expectNear(q.centroid(), MPoint(50, 50), 1e-12, "centroid");
    // The fan from vertex 1 of the dart counts both its triangles without
    // sign (500000 + 200000), more than the dart's own 300000: the measure
    // is meant for convex polygons.
    EXPECT_NEAR(dart().area(), 700000, 1e-6);
}

TEST(MPolygonTest, ReflexVertexOfAClockwisePolygon)
{
    const MPolygon d = dart();
    EXPECT_FALSE(d.isReflexVertex(1));
    EXPECT_FALSE(d.isReflexVertex(2));
    // Running clockwise, the dart turns right at vertices 1 to 3 and left only at 4, where the
    // interior angle exceeds 180.
    EXPECT_TRUE(d.isReflexVertex(4));
    EXPECT_FALSE(d.isReflexVertex(3));
    const MPolygon q = square(100);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(q.isReflexVertex(i)) << i;
    // A triangle never has one, whichever way it runs.
    MTriangle anticlockwise{ CString("T") };
    // Run anticlockwise, this triangle turns left at every corner, which in a clockwise polygon
    // would mark each one as reflex. The expected answers show that the turn alone must not decide
    // for a triangle.
    anticlockwise.addTriangleVertices(MPoint(0, 0), MPoint(100, 0), MPoint(0, 100));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(anticlockwise.isReflexVertex(i)) << i;
}

TEST(MPolygonTest, MarksAreNamedByVertex)
{
    MTriangle t(300, 400, 500, CString("T"));
    const MLabel letter = textLabel("A");
    // The last argument attaches the label to its vertex, which is then kept as the reference
    // point. The angle label further down passes false and has none.
    const MLabel* point = t.addPointLabel(1, letter, 100, kPlaceCentred, true);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->name(), CString("T Point 1 Label"));
    ASSERT_TRUE(point->hasReferencePoint());
    expectNear(point->referencePoint(), MPoint(0, 0), 0, "attached to vertex 1");
    // Outside the triangle, along the bisector away from its inside.
    EXPECT_LT(point->position().x, 0);
    EXPECT_LT(point->position().y, 0);

    const MLabel* angle = t.addAngleLabel(3, letter, true, 100, kPlaceInAngle, false);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->name(), CString("T Angle 3 Label"));
    EXPECT_FALSE(angle->hasReferencePoint());
    EXPECT_GT(t.addAngleArc(3, 2, 1, 0xFF), 0);
    const MShape* bracket = t.addRightAngleMark(1, 1, 0xFF);
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->name(), CString("T Angle 1 Right Angle Bracket"));
    EXPECT_EQ(t.sideCount(), 3);

    QList<MLabel*> labels;
    t.collectLabels(labels);
    // Only the point label and the angle label are collected. The arcs and the bracket are marks
    // without being labels.
    EXPECT_EQ(labels.size(), 2);
    bool arcsNamed = false;
    // Only the beginning of the name is compared, so this does not depend on what follows "Arc".
    for (int i = 0; i < t.elementCount(); ++i)
        arcsNamed = arcsNamed || t.elementAt(i)->name().startsWith("T Angle 3 Arc");
    EXPECT_TRUE(arcsNamed);
    // Four kinds of mark have been added by now, and sideAt still has to find all three sides in
    // front of them.
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(t.sideAt(i), nullptr) << "sides stay first";
}

TEST(MPolygonTest, ReflexVertexLabelStandsFurtherOut)
{
    MPolygon d = dart();
    const MLabel letter = textLabel("V");
    // At vertex 4 the inside of the dart lies above the point, so outside means a smaller y. By
    // the symmetry about x = 500 the label stays on that line, which lets the test isolate the
    // distance.
    const MLabel* reflex = d.addPointLabel(4, letter, 100, kPlaceCentred, false);
    ASSERT_NE(reflex, nullptr);
    // The vertex points into the dart: its label stands below it, outside.
    EXPECT_LT(reflex->position().y, 400);
    EXPECT_NEAR(reflex->position().x, 500, 1e-9);
    const MLabel* plain = d.addPointLabel(2, letter, 100, kPlaceCentred, false);
    EXPECT_GT(plain->position().y, 1000);
    const double reflexDistance = std::hypot(reflex->position().x - 500, reflex->position().y - 400);
    const double plainDistance = std::hypot(plain->position().x - 500, plain->position().y - 1000);
    // Both labels were asked for at distance 100 with the same text and placement, so the extra 60
    // comes from the vertex being reflex.
    EXPECT_NEAR(reflexDistance - plainDistance, 60, 1);
}

TEST(MPolygonTest, SideLabelsStandOutsideAClockwisePolygon)
{
    MPolygon q = square(1000);
    const MLabel* label = q.labelSide(1, textLabel("a"), 100, kPlaceChosenAnchor, true);
    ASSERT_NE(label, nullptr);
    // Side 1 runs upwards from (0, 0) to (0, 1000). Its left is the negative x side, which lies
    // outside because the polygon is clockwise.
    EXPECT_LT(label->position().x, 0); // side 1 is the left edge
    ASSERT_TRUE(label->hasReferencePoint());
    expectNear(label->referencePoint(), MPoint(0, 500), 1e-9, "side midpoint");
    // The side figure holds its segment and now the label, so the polygon's own element list does
    // not grow.
    EXPECT_EQ(q.sideAt(1)->elementCount(), 2); // held by the side figure

    q.addSideLengthLabels(1, 10);
    QList<MLabel*> labels;
    q.collectLabels(labels);
    // One label from labelSide and four side lengths, all held inside the side figures, so
    // collectLabels has to descend into them. The last is the length of side 4: 1000 * 1 / 10 =
    // 100.
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels.last()->content().at(0)->toText(), CString("100"));
}

TEST(MPolygonTest, VertexLetters)
{
    MTriangle t(300, 400, 500, CString("T"));
    // Letters go to the vertices in order and stop when the string runs out. The second string is
    // appended to each letter, giving "A'" at vertex 1.
    t.addPointLabels(CString("AB"), CString("'"), 12, 80);
    QList<MLabel*> labels;
    t.collectLabels(labels);
    ASSERT_EQ(labels.size(), 2); // no letter for vertex 3
    EXPECT_EQ(labels[0]->name(), CString("T Point 1 Label"));
    EXPECT_EQ(labels[1]->name(), CString("T Point 2 Label"));
    EXPECT_NE(labels[0]->content().at(0)->toText().find("A'"), -1);

    MPolygon single{ CString("S") };
    single.addVertex(MPoint(300, 400));
    single.addPointLabels(CString("P"), CString(), 12, 40);
    // The two elements are the degenerate side and the label. With no angle to stand outside of,
    // the label goes on along the line from the origin: (300, 400) has the direction (0.6, 0.8),
    // and 50 along it adds (30, 40).
    ASSERT_EQ(single.elementCount(), 2);
    const auto* lone = dynamic_cast<MLabel*>(single.elementAt(1));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->name(), CString("S Single Point Label"));
    expectNear(lone->position(), MPoint(330, 440), 1e-9, "beyond the vertex by distance + 10");
    EXPECT_EQ(lone->anchor(), 0x44);
}

TEST(MPolygonTest, AligningASideTurnsItToMinusX)
{
    MTriangle t(300, 400, 500, CString("T"));
    // Side 2 runs from (0, 400) to (300, 0) and is 500 long. Turning the whole triangle about the
    // side's start leaves that point fixed, and a pure rotation keeps the area at 300 * 400 / 2 =
    // 60000.
    t.alignSideHorizontally(2);
    const MLineSegment* side = t.sideAt(2);
    EXPECT_NEAR(side->direction().x, -1, 1e-12);
    EXPECT_NEAR(side->direction().y, 0, 1e-12);
    expectNear(side->startPoint(), MPoint(0, 400), 1e-9, "turned about its start");
    EXPECT_NEAR(t.area(), 60000, 1e-6);
    t.alignSideHorizontally(4); // no such side
    EXPECT_NEAR(t.sideAt(2)->direction().x, -1, 1e-12);
}

TEST(MPolygonTest, ReflectionReversesEverySideSoTheOutsideStaysOnTheLeft)
{
    const MPolygon original = dart();
    MPolygon d = dart();
    // The axis is the y axis, so a point (x, y) goes to (-x, y). Each side keeps its number but
    // swaps its ends, hence a new start is the image of the old end. Consecutive sides then no
    // longer meet end to start, and expectClosedChain cannot be used here.
    d.applyTransform(MSimpleLineSegment(0, 0, 0, 1000, CString()));
    ASSERT_EQ(d.sideCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        const MPoint start = original.sideAt(i)->startPoint();
        const MPoint end = original.sideAt(i)->endPoint();
        expectNear(d.sideAt(i)->startPoint(), MPoint(-end.x, end.y), 1e-9, "reversed start");
        expectNear(d.sideAt(i)->endPoint(), MPoint(-start.x, start.y), 1e-9, "reversed end");
    }

    // The mirrored square lies at x <= 0; its side labels still stand outside.
    MPolygon q = square(1000);
    q.applyTransform(MSimpleLineSegment(0, 0, 0, 1000, CString()));
    EXPECT_DOUBLE_EQ(q.area(), 1000000);
    EXPECT_DOUBLE_EQ(q.angleAt(2), 90);
    const MLabel* label = q.labelSide(1, textLabel("a"), 100, kPlaceChosenAnchor, false);
    ASSERT_NE(label, nullptr);
    // Side 1 still lies on x = 0 but now runs downwards, which puts its left at positive x.
    // Without the swap the label would land inside the mirrored square.
    EXPECT_GT(label->position().x, 0);
}

TEST(MPolygonTest, CopiesAndRecordsKeepTheSides)
{
    MTriangle t(300, 400, 500, CString("T"));
    t.addPointLabels(CString("ABC"), CString(), 12, 80);
    t.addAngleArc(2, 1, 1, 0xFF);
    // Copying a triangle into a plain polygon keeps sides and marks. The side pointers must
    // differ, or changing one figure would change the other.
    const MPolygon copy(t);
    EXPECT_EQ(copy.sideCount(), 3);
    EXPECT_EQ(copy.elementCount(), t.elementCount());
    EXPECT_NE(copy.sideAt(1), t.sideAt(1));

    const std::unique_ptr<MTriangle> back = roundTrip(t);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sideCount(), 3);
    EXPECT_EQ(back->elementCount(), t.elementCount());
    for (int i = 1; i <= 3; ++i)
        expectNear(back->vertex(i), t.vertex(i), 0, "vertex");
    EXPECT_TRUE(back->isEquivalent(t));
    // The loaded triangle has to write the same bytes again, which also covers whatever the
    // comparison by equivalence passes over.
    EXPECT_EQ(storedForm(*back), storedForm(t));
    // Loading into a polygon that held sides replaces them.
    MPolygon filled = square(10);
    // The triangle is first copied to an MPolygon because its own record begins with an additional
    // version, which a polygon's loader does not expect.
    ASSERT_TRUE(loadInto(filled, storedForm(MPolygon(t))));
    EXPECT_EQ(filled.sideCount(), 3);
    EXPECT_EQ(filled.elementCount(), t.elementCount());
}

TEST(MPolygonTest, DamagedAndNewerRecordsAreRefused)
{
    const MPolygon q = square(100);
    const QByteArray valid = storedForm(q);
    // The polygon record ends with version 1 and the side count.
    struct Case {
        int fromEnd;
        qint32 value;
        bool future;
    };
    // Four bytes from the end lies the side count: 5 is more than the four stored elements and -1
    // is negative, so both are refused as damaged. Eight bytes from the end lies the version,
    // where 2 is newer than 1 and has to raise the exception for future versions.
    const Case cases[] = { { 4, 5, false }, { 4, -1, false }, { 8, 2, true } };
    for (const Case& c : cases) {
        QByteArray bytes = valid;
        const int at = bytes.size() - c.fromEnd;
        // Writes the value lowest byte first, the order in which the record stores its integers.
        for (int b = 0; b < 4; ++b)
            bytes[at + b] = char((quint32(c.value) >> (8 * b)) & 0xFF);
        MPolygon fresh;
        bool future = false;
        bool refused = false;
        loadWith(bytes, [&](CArchive& ar) {
            try {
                fresh.Serialize(ar);
            } catch (const MLoadingFutureVersionException&) {
                // This handler stands before the general one, so that a newer version is not
                // counted as damage.
                future = true;
            } catch (const MException&) {
                refused = true;
            }
        });
        EXPECT_EQ(future, c.future) << c.fromEnd << " " << c.value;
        EXPECT_EQ(refused, !c.future) << c.fromEnd << " " << c.value;
    }
    // A label where a side should be.
    MPolygon wrong{ CString("W") };
    // The element is added directly, so the polygon has one element and a side count of 0. Setting
    // the lowest byte of that count to 1 makes the record claim that the label is a side.
    wrong.addElement(new MLabel("x", MPoint(), 0x44, CString("x")));
    QByteArray bytes = storedForm(wrong);
    bytes[bytes.size() - 4] = 1;
    MPolygon fresh;
    EXPECT_FALSE(loadInto(fresh, bytes));

    const MTriangle t(3, 4, 5, CString("T"));
    QByteArray triangle = storedForm(t);
    triangle[0] = 2; // the triangle's own version comes first
    MTriangle other;
    bool future = false;
    loadWith(triangle, [&](CArchive& ar) {
        try {
            other.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            future = true;
        }
    });
    EXPECT_TRUE(future);
}

TEST(MTriangleTest, FromThreeSides)
{
    // The first length lies on the x axis and becomes side 3, the second becomes side 1 and the
    // third side 2. The angle at vertex 1 is therefore opposite the third length, and 3, 4, 5 puts
    // the right angle there.
    const MTriangle t(3, 4, 5, CString("T"));
    ASSERT_EQ(t.sideCount(), 3);
    expectNear(t.vertex(1), MPoint(0, 0), 1e-12, "vertex 1");
    expectNear(t.apex(), MPoint(0, 4), 1e-12, "apex");
    expectNear(t.vertex(3), MPoint(3, 0), 1e-12, "vertex 3");
    EXPECT_DOUBLE_EQ(t.side1()->length(), 4);
    EXPECT_DOUBLE_EQ(t.side2()->length(), 5);
    EXPECT_DOUBLE_EQ(t.side3()->length(), 3);
    EXPECT_DOUBLE_EQ(t.area(), 6);
    EXPECT_DOUBLE_EQ(t.perimeter(), 12);
    EXPECT_DOUBLE_EQ(t.angle1(), 90);
    EXPECT_NEAR(t.angle1() + t.angle2() + t.angle3(), 180, 1e-9);
    EXPECT_LT(signedArea2(t), 0);

    // Three different lengths without a right angle show a mix-up in the order of the arguments.
    const MTriangle scalene(7, 5, 6, CString("S"));
    EXPECT_NEAR(scalene.side1()->length(), 5, 1e-12);
    EXPECT_NEAR(scalene.side2()->length(), 6, 1e-12);
    EXPECT_NEAR(scalene.side3()->length(), 7, 1e-12);
}

TEST(MTriangleTest, SidesThatCannotMeetFallBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In the first three rows a different length is too long each time. In { 2, 1, 1 } the sides
    // just reach each other and enclose nothing, which falls back as well. NaN makes every
    // ordering comparison false, so a check that only looked for a side that is too long would let
    // it through.
    const double lengths[][3] = { { 1, 1, 5 }, { 5, 1, 1 }, { 1, 5, 1 }, { 2, 1, 1 }, { nan, 1, 1 }, { 0, 0, 0 } };
    for (const auto& s : lengths) {
        const MTriangle t(s[0], s[1], s[2], CString("F"));
        ASSERT_EQ(t.sideCount(), 3) << s[0] << " " << s[1] << " " << s[2];
        expectNear(t.vertex(1), MPoint(0, 0), 0, "fallback 1");
        expectNear(t.vertex(2), MPoint(0, 100), 0, "fallback 2");
        expectNear(t.vertex(3), MPoint(100, 0), 0, "fallback 3");
    }
}

TEST(MTriangleTest, FromTwoSidesAndTheAngle)
{
    // The first side lies on the x axis up to (1000, 0); the second, 500 long, leaves the origin
    // at 60 degrees: 500 * cos 60 = 250 and 500 * sin 60, about 433.
    const MTriangle t(kSideAngleSide, 1000, 60, 500, CString("T"));
    expectNear(t.apex(), MPoint(250, 500 * std::sqrt(3.0) / 2), 1e-9, "apex");
    expectNear(t.vertex(3), MPoint(1000, 0), 0, "vertex 3");
    EXPECT_NEAR(t.angle1(), 60, 1e-9);
    EXPECT_NEAR(t.area(), 0.5 * 1000 * 500 * std::sin(M_PI / 3), 1e-6);
    // The area needs exactly three sides.
    MTriangle four(t);
    four.addVertex(MPoint(500, -100));
    EXPECT_DOUBLE_EQ(four.area(), 0);
}

TEST(MTriangleTest, AltitudeFootAlongTheOppositeSide)
{
    // The right triangle (0, 0), (0, 4), (3, 0).
    const MTriangle right(3, 4, 5, CString("R"));
    // The ratio runs from 0 at the start of the opposite side to 1 at its end. Side 2 goes from
    // (0, 4) by (3, -4), and vertex 1 lies (0, -4) from that start: the dot product 16 over the
    // squared length 25.
    EXPECT_NEAR(right.altitudeFootRatio(1), 16.0 / 25, 1e-12); // on side 2 (apex to (3, 0))
    EXPECT_NEAR(right.altitudeFootRatio(2), 1, 1e-12);         // at the end of side 3, the right angle
    EXPECT_NEAR(right.altitudeFootRatio(3), 0, 1e-12);         // at the start of side 1, the right angle
    // Obtuse at vertex 1: (0, 0), (-100, 100), (300, 0).
    MTriangle obtuse{ CString("O") };
    // The ratio is not held between 0 and 1. Side 3 runs from x = 300 to 0 and the foot is at
    // -100, so 400 / 300; for vertex 3 the value is -30000 / 20000 = -1.5.
    obtuse.addTriangleVertices(MPoint(0, 0), MPoint(-100, 100), MPoint(300, 0));
    // The foot from vertex 2 lies on side 3's line ((300, 0) to (0, 0)) at
    // x = -100: beyond its end.
    EXPECT_NEAR(obtuse.altitudeFootRatio(2), 400.0 / 300, 1e-12);
    // The foot from vertex 3 on side 1 (origin to (-100, 100)) lies before its start.
    EXPECT_LT(obtuse.altitudeFootRatio(3), 0);
    // A vertex number out of range gives 0, the same value as a foot at the very start of a side,
    // so the result alone does not show the refusal.
    EXPECT_DOUBLE_EQ(obtuse.altitudeFootRatio(0), 0);
    EXPECT_DOUBLE_EQ(obtuse.altitudeFootRatio(4), 0);
}

}  // namespace mpolygon_test
