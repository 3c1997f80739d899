// The element base: names and tags, sizes and corners from the bounds, the
// description line, the printable side and the element record.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace mgeometryelement_test {

TEST(MGeometryElementTest, NamesAreTrimmedOfBlanksTabsAndLineFeeds)
{
    EXPECT_EQ(MSimpleLineSegment(CString("  AB\t\n")).name(), CString("AB"));
    // A name of blanks alone ends up empty, so it counts as no name.
    EXPECT_EQ(MSimpleLineSegment(CString("   ")).name(), CString());
    MPointElement dot;
    dot.setName(CString("\tVertex A "));
    // The setter trims like the constructor, but the blank inside the name stays.
    EXPECT_EQ(dot.name(), CString("Vertex A"));
    // The second argument set to true makes the comparison ignore case.
    EXPECT_TRUE(dot.hasName(CString("vertex a"), true));
    EXPECT_FALSE(dot.hasName(CString("vertex a"), false));
    EXPECT_TRUE(dot.hasName(CString("Vertex A"), false));
}

TEST(MGeometryElementTest, ManualEditTags)
{
    struct Case
    {
        const char* name;
        const char* tag;
    };
    // The tag is whatever follows the 11 characters of the prefix, so a name needs at least 12 to
    // carry one.
    const Case cases[] = {
        { "ManualEdit=[segment AB]", "[segment AB]" },
        { "manualedit=x", "x" },           // the prefix in any case, one character of tag
        { "ManualEdit=", "" },             // exactly the prefix: no tag
        { "ManualEdit", "" },
        { "Edit=[line AB]", "" },
    };
    for (const Case& c : cases) {
        MShape shape{ CString(c.name) };
        EXPECT_EQ(shape.getManualEdit(), CString(c.tag)) << c.name;
        // An empty expected tag starts with the terminating zero, so the flag must be true just
        // when there is a tag to return.
        EXPECT_EQ(shape.hasManualEdit(), *c.tag != 0) << c.name;
    }
    MShape shape{ CString("kept") };
    // An empty tag leaves the name alone. A real one replaces the whole name, because the tag is
    // kept in the name itself.
    shape.setManualEdit(CString());
    EXPECT_EQ(shape.name(), CString("kept"));
    shape.setManualEdit(CString("[ray CD]"));
    EXPECT_EQ(shape.name(), CString("ManualEdit=[ray CD]"));
}

TEST(MGeometryElementTest, SizeBoundsAndCornersComeFromGetBounds)
{
    MSimpleLineSegment dot(5, 7, 5, 7, CString());
    // Sizes count both end units, so a segment of no length still measures 1 by 1.
    EXPECT_EQ(dot.size(), MIntPoint(1, 1));
    EXPECT_EQ(dot.bounds(), MIntRect(5, 7, 5, 7));

    struct Case
    {
        int corner;
        MPoint start;
    };
    // The segment runs from (100, 50) to (300, 250).
    const Case cases[] = {
        { 1, MPoint(0, 0) }, { 2, MPoint(-200, 0) }, { 3, MPoint(-200, -200) }, { 4, MPoint(0, -200) },
        { 0, MPoint(100, 50) }, { 5, MPoint(100, 50) },
    };
    for (const Case& c : cases) {
        MSimpleLineSegment s(100, 50, 300, 250, CString());
        s.moveCornerToOrigin(c.corner);
        expectNear(s.startPoint(), c.start, 0, "corner");
    }
    // Nothing to bound: zeros.
    MShape empty;
    EXPECT_EQ(empty.bounds(), MIntRect());
    // An empty shape measures 0 by 0, not 1 by 1, so the inclusive count must not be applied to
    // zero bounds.
    EXPECT_EQ(empty.size(), MIntPoint());
}

TEST(MGeometryElementTest, PlacingBesideAnotherElement)
{
    MSimpleLineSegment reference(0, 0, 1000, 400, CString());
    MSimpleLineSegment caption(-50, 1000, 50, 1101, CString());
    // The caption moves by 1000 + 30 + 50 = 1080 in x. Its middle, 1050.5, is cut to 1050 and
    // meets 200, so y moves by -850 and 1000 to 1101 becomes 150 to 251. The rectangle lists the
    // larger y first.
    placeToRightOf(reference, caption, 30);
    // Middles level (integer halves toward zero), 30 to the right.
    EXPECT_EQ(caption.bounds(), MIntRect(1030, 251, 1130, 150));
}

TEST(MGeometryElementTest, DescriptionLine)
{
    MSimpleLineSegment a(0, 0, 10, 10, CString("A"));
    CString expected;
    // Each level of depth adds one " |" in front. The byte count is taken from the stored form, so
    // the expectation follows a change of record size.
    expected.format(" | | A (MSimpleLineSegment)\t [10 x Black x Solid-Round-Miter]   %i bytes\n",
                    int(storedForm(a).size()));
    EXPECT_EQ(a.describe(2), expected);

    MSimpleLineSegment unnamed(0, 0, 10, 10, CString());
    EXPECT_TRUE(unnamed.describe(0).startsWith(" (MSimpleLineSegment)"));

    struct Role
    {
        MElementStyle style;
        const char* tag;
    };
    // The role is worked out from the style alone. The first two rows differ only in line style, 1
    // against 0, so all three style values must match what is listed.
    const Role roles[] = {
        { MElementStyle(0xFF3232, 10, 1), "  - Work Element" },
        { MElementStyle(0xFF3232, 10, 0), "  - Arc Element" },
        { MElementStyle(200, 15, 0), "  - Answer Element" },
        { MElementStyle(0xFA2D2D, 10, 0), "  - Auxiliary Element" },
    };
    for (const Role& r : roles) {
        a.style() = r.style;
        // A find result of 0 or more means the tag occurs somewhere in the line.
        EXPECT_GE(a.describe(0).find(r.tag), 0) << r.tag;
    }
    // A shape's style stands between stars, and its elements follow one level in.
    MShape shape{ CString("S") };
    // The shape takes the new segment, which the test does not delete.
    shape.addElement(new MSimpleLineSegment(0, 0, 1, 1, CString("inner")));
    const CString text = shape.describe(0);
    EXPECT_TRUE(text.startsWith(" S (MShape)\t *10 x Black x Solid-Round-Miter*"));
    EXPECT_GE(text.find("\n | inner (MSimpleLineSegment)"), 0);
}

TEST(MGeometryElementTest, DrawHangsTheElementBelowTheBaseline)
{
    MSimpleLineSegment s(0, 0, 299, 99, CString());
    MIntPoint pen(1000, -1000);
    // The image is declared before the painter, so the painter is destroyed first, as Qt requires
    // of a paint device.
    QImage image = paintedImage(s, 10, 10, MIntPoint()); // any painter will do for measuring
    QPainter painter(&image);
    // With 1 as the last argument the call only measures: the span 0 to 299 gives 300, and the pen
    // stays put. The third number equals the height, so nothing rises above the baseline. With 0
    // the pen moves on by the width, from 1000 to 1300.
    const MTextExtent measured = s.draw(&painter, pen, 1);
    EXPECT_EQ(measured, MTextExtent(300, 100, 100));
    EXPECT_EQ(pen, MIntPoint(1000, -1000));
    s.draw(&painter, pen, 0);
    EXPECT_EQ(pen.x, 1300);
    EXPECT_FALSE(s.canWriteMarkup(0));
    EXPECT_TRUE(s.getMarkup(1).isEmpty());
}

TEST(MGeometryElementTest, ANewerElementRecordIsRefused)
{
    MSimpleLineSegment s(1, 2, 3, 4, CString("AB"));
    // Starting from a valid record leaves the version as the only reason to refuse. The element
    // part comes first in the segment's record, so changing its lowest byte reaches the base check
    // before the segment's own data is read.
    QByteArray bytes = storedForm(s);
    bytes[0] = 2; // the element part's version
    bool refused = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            MSimpleLineSegment newer;
            newer.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

}  // namespace mgeometryelement_test
