// Labels: where the anchor bits put the content, anchors chosen from a
// direction, transforms of the points, turned labels, bounds, the stored
// versions; and dots.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"

#include "math/mfancytext.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace mlabel_test {

// Places labels at known points and checks the anchor, position, bounds and stored bytes that
// result. Several tests depend on call order: setDirection chooses an anchor and leaves an offset
// that later transforms turn, while setAnchor fixes the anchor and clears that offset. The
// position, the reference point and the centre point are separate state, and the transform tests
// show which of them move together. The final test covers dots, whose size does not follow
// scaling.
TEST(MLabelTest, AnchorBitsPlaceTheBaseline)
{
    const MTextExtent e(300, 200, 50); // ascent 150
    struct Case
    {
        int anchor;
        MPoint origin;
    };
    // With y growing upwards, 0x02 puts the right edge on the point (1000 - 300 = 700), 0x08 the
    // top (1000 - 150 = 850) and 0x20 the bottom (1000 + 50 = 1050). 0x44 centres both ways: x is
    // 1000 - 150 = 850, and a baseline at 950 makes the content reach from 900 to 1100.
    const Case cases[] = {
        { 0, MPoint(1000, 1000) },     { 0x01, MPoint(1000, 1000) }, { 0x44, MPoint(850, 950) },
        { 0x02, MPoint(700, 1000) },   { 0x08, MPoint(1000, 850) },  { 0x20, MPoint(1000, 1050) },
        { 0x0A, MPoint(700, 850) },    { 0x24, MPoint(850, 1050) },
    };
    for (const Case& c : cases) {
        MLabel label(MPoint(1000, 1000), c.anchor, CString());
        expectNear(label.textOrigin(e), c.origin, 0, "anchor");
    }
    // Anchor 128 centres on the centre point instead.
    MLabel centred(MPoint(1000, 1000), 0x80, CString());
    centred.placeCenterToward(0); // an empty label's centre stays on its point
    expectNear(centred.textOrigin(e), MPoint(850, 950), 0, "anchor 128");
}

TEST(MLabelTest, ACentredLabelIsCentredOnItsPosition)
{
    const MLabel label = textLabel("Wy", MPoint(5000, -3000), 0x44);
    const MIntRect b = label.bounds();
    // The sum of two opposite edges is twice the centre, which avoids halving; the tolerance of 2
    // leaves each edge one unit of rounding.
    EXPECT_LE(std::abs((b.left + b.right) - 2 * 5000), 2);
    EXPECT_LE(std::abs((b.top + b.bottom) - 2 * -3000), 2);
    // A box of no width on the point would pass the two checks above.
    EXPECT_GT(b.right - b.left, 0);
}

TEST(MLabelTest, DirectionsChooseTheAnchor)
{
    struct Case
    {
        MVector direction;
        int anchor;
    };
    // The label lies on the side the direction points to. (1, 0) gives 0x41, the left edge on the
    // point and centred in height; (-1, -1) gives 0x0A, the top right corner on the point.
    const Case cases[] = {
        { MVector(1, 0), 0x41 },  { MVector(0, 1), 0x24 },   { MVector(-1, -1), 0x0A }, { MVector(-1, 0), 0x42 },
        { MVector(0, -1), 0x0C }, { MVector(1, 1), 0x21 },   { MVector(1, -1), 0x09 },  { MVector(-1, 1), 0x22 },
    };
    for (const Case& c : cases) {
        MLabel label = textLabel("MMMM"); // wider than it is tall
        label.setDirection(c.direction);
        EXPECT_EQ(label.anchor(), c.anchor) << c.direction.x << "," << c.direction.y;
    }
    // An empty label chooses as a square would.
    MLabel empty(MPoint(), 0, CString());
    empty.setDirection(MVector(1, 0));
    EXPECT_EQ(empty.anchor(), 0x41);
}

TEST(MLabelTest, OffsetsFollowTransformsUntilTheAnchorIsSet)
{
    MLabel label = textLabel("MMMM");
    label.setDirection(MVector(1, 0));
    label.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(label.anchor(), 0x24); // the direction turned upwards
    // Setting the anchor by hand drops the offset, so the next rotation has no direction from
    // which to choose a new anchor.
    label.setAnchor(0x41);
    EXPECT_EQ(label.offset().length(), 0);
    label.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(label.anchor(), 0x41);

    MLabel mirrored = textLabel("MMMM", MPoint(100, 100));
    mirrored.setDirection(MVector(1, 0));
    // The segment serves as the mirror line. The direction (1, 0) becomes (-1, 0), for which 0x42
    // is chosen.
    mirrored.applyTransform(MSimpleLineSegment(0, 0, 0, 1, CString())); // the y axis
    expectNear(mirrored.position(), MPoint(-100, 100), 1e-9, "reflected");
    EXPECT_EQ(mirrored.anchor(), 0x42);
}

TEST(MLabelTest, ReflectingWithoutAnOffsetKeepsTheCentrePoint)
{
    MLabel label = textLabel("A", MPoint(100, 50), 0x80);
    label.placeCenterToward(0);
    const MPoint centre = label.centerPoint();
    label.setReferencePoint(MPoint(100, 0));
    label.applyTransform(MSimpleLineSegment(0, 0, 0, 1, CString()));
    // The centre point must stay exactly where it was, although the position and the reference
    // point both go from x 100 to -100.
    expectNear(label.centerPoint(), centre, 0, "centre point");
    expectNear(label.position(), MPoint(-100, 50), 1e-9, "position");
    expectNear(label.referencePoint(), MPoint(-100, 0), 1e-9, "reference point");
}

TEST(MLabelTest, ScalingKeepsTheOffsetFromTheReferencePoint)
{
    MLabel label = textLabel("A", MPoint(110, 120));
    label.scale(2);
    expectNear(label.position(), MPoint(220, 240), 1e-9, "without a reference point");
    // The position (220, 240) is now (20, 40) away from the reference point. Halving moves the
    // reference point to (100, 100) and keeps that distance at full size, hence (120, 140).
    label.setReferencePoint(MPoint(200, 200));
    label.scale(0.5);
    expectNear(label.referencePoint(), MPoint(100, 100), 1e-9, "reference point");
    expectNear(label.position(), MPoint(120, 140), 1e-9, "moves with it");
}

TEST(MLabelTest, ATurnedLabelExchangesItsWidthAndHeight)
{
    MLabel label = textLabel("Long text", MPoint(1000, 1000));
    const MIntPoint upright = label.size();
    label.setRotation(90);
    const MIntPoint turned = label.size();
    EXPECT_NEAR(turned.x, upright.y, 2);
    EXPECT_NEAR(turned.y, upright.x, 2);
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The tiny image is enough because only the returned size is checked, not the pixels.
    EXPECT_EQ(label.paint(&painter, MIntPoint(), 1), MIntPoint(std::abs(label.bounds().right - label.bounds().left),
                                                               std::abs(label.bounds().top - label.bounds().bottom)));
}

TEST(MLabelTest, StoredVersionsAndOlderRecords)
{
    MLabel label = textLabel("A", MPoint(10, 20), 0x24);
    label.setReferencePoint(MPoint(3, 4));
    const QByteArray plain = storedForm(label);
    // The element part (version, empty name, style) is 25 bytes; the label's
    // version follows.
    ASSERT_GT(plain.size(), 29);
    // The version written depends on the content: 2 for an upright label, 3 once it has a
    // rotation.
    EXPECT_EQ(plain[25], char(2));
    label.setRotation(30);
    const QByteArray turned = storedForm(label);
    EXPECT_EQ(turned[25], char(3));
    const std::unique_ptr<MLabel> back = reloaded<MLabel>(turned);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rotation(), 30);
    EXPECT_TRUE(back->isEqual(label));
    EXPECT_TRUE(back->hasReferencePoint());
    EXPECT_EQ(storedForm(*back), turned);

    // Version 1 ends after the offset: no reference point, no rotation.
    QByteArray older = plain.left(plain.size() - 24);
    // Cutting the bytes is not enough; the version must say 1 too, so that the loader does not
    // expect the missing fields.
    older[25] = 1;
    const std::unique_ptr<MLabel> old = reloaded<MLabel>(older);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->hasReferencePoint());
    EXPECT_EQ(old->rotation(), 0);
    EXPECT_EQ(old->anchor(), 0x24);
}

TEST(MLabelTest, ContentColourReachesEveryKindOfObject)
{
    MMathList content;
    content.append(MMathObject(MFancyText(CString("t"), 0, 12, CString("Arial"), 0)));
    MVerticalList rows;
    rows.appendList(MMathList(MMathObject("row")));
    content.append(MMathObject(rows));
    content.append(MMathObject("plain"));
    MLabel label(content, MPoint(), 0x44, CString());
    label.setContentColor(0x0000FF);
    // The casts rely on the order of the appends above: fancy text at 0, the vertical list at 1,
    // plain text at 2.
    EXPECT_EQ(static_cast<MFancyText*>(label.content().at(0)->getObject())->color(), 0x0000FF);
    const auto* list = static_cast<MVerticalList*>(label.content().at(1)->getObject());
    EXPECT_EQ(list->row(0)->at(0)->color(), 0x0000FF);
    EXPECT_EQ(label.content().at(2)->color(), 0x0000FF);
}

TEST(MLabelTest, EmptyLabelsHaveNoBounds)
{
    MLabel empty(MPoint(5, 5), 0x44, CString());
    int a, b, c, d;
    // An empty label is reported through the return value, so the four uninitialised results are
    // not read.
    EXPECT_FALSE(empty.getBounds(0, 0, a, b, c, d, 0));
    EXPECT_EQ(empty.size(), MIntPoint());
    EXPECT_NE(textLabel("A").fingerprint(), textLabel("B").fingerprint());
}

TEST(MPointElementTest, DotsKeepTheirDiameter)
{
    MPointElement dot(100, 100, CString());
    EXPECT_EQ(dot.style().width(), 72);
    EXPECT_EQ(dot.bounds(), MIntRect(65, 135, 135, 65));
    // Both edges count: from 65 to 135 is 135 - 65 + 1 = 71.
    EXPECT_EQ(dot.size(), MIntPoint(71, 71));
    dot.scale(2);
    expectNear(dot.point(), MPoint(200, 200), 0, "moved");
    EXPECT_EQ(dot.size(), MIntPoint(71, 71));
    const QImage image = paintedImage(dot, 40, 40, MIntPoint(0, -500));
    EXPECT_TRUE(isInked(image, 200, -300));
    // This point is 60 from the centre. A dot that had doubled with the scaling would have a
    // radius of about 70 and cover it.
    EXPECT_FALSE(isInked(image, 260, -300));
}

}  // namespace mlabel_test
