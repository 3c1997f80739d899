// Question pictures: the ink search (exact bounds of known ink, margins that
// grow, the cap on growing), the simplified SVG's size and view box, the
// gzip file and its hash, and the upload of pictures by hash.

#include "exporttesting.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "questions/morrelimage.h"
#include "util/gzipmember.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace morrelimage_test {

namespace {

class ImageTest : public ExportTest
{
};

MIntRect ink(MPrintable& printable, int margin)
{
    return MOrrelImage::measureInkBounds(printable, margin, margin, margin, margin);
}

} // namespace

TEST_F(ImageTest, MarginsGrowUntilEighteenLinesAreBlank)
{
    struct Case
    {
        int margin, blank, next;
    } cases[] = { { 20, 12, 40 }, { 10, 0, 28 }, { 10, 9, 28 }, { 18, 17, 36 }, { 17, 17, 35 },
                  { 20, 18, 20 }, { 10, 18, 10 }, { 40, 17, 80 } };
    for (const Case& c : cases)
        EXPECT_EQ(MOrrelImage::nextInkMargin(c.margin, c.blank), c.next) << c.margin << " " << c.blank;
}

TEST_F(ImageTest, InkBoundsFollowTheInkBeyondAndInsideTheBox)
{
    struct Case
    {
        int x0, x1, above, below;
        int paints;
    } cases[] = {
        { 0, 40, 10, 3, 1 },    // the box itself
        { 3, 30, 6, 1, 1 },     // inside the box
        { -8, 40, 10, 3, 2 },   // 8 pixels to the left: 12 blank columns, so the margin grows
        { 0, 55, 16, 3, 2 },    // right and top overhangs
        { -30, 70, 40, 33, 3 }, // beyond the first margins on every side: grows twice
    };
    for (const Case& c : cases) {
        MInkBox box(40, 10, 3);
        box.setInk(c.x0, c.x1, c.above, c.below);
        EXPECT_EQ(ink(box, 20), MIntRect(c.x0, -c.above, c.x1, c.below)) << c.x0 << " " << c.x1;
        EXPECT_EQ(box.paints, c.paints) << c.x0 << " " << c.x1;
    }

    // Nothing painted: the box.
    MInkBox empty(40, 10, 3);
    empty.setPaintsNothing();
    EXPECT_EQ(ink(empty, 20), MIntRect(0, -10, 40, 3));
}

TEST_F(ImageTest, InkToEveryEdgeStopsGrowing)
{
    // Ink far beyond any margin: every side keeps growing until the cap,
    // then the last measurement stands (20 doubles to 2560; 5120 would pass
    // 4096 pixels).
    MInkBox box(4, 2, 1);
    box.setInk(-100000, 100000, 100000, 100000);
    const MIntRect bounds = ink(box, 20);
    EXPECT_EQ(box.paints, 8);
    EXPECT_EQ(bounds, MIntRect(-2560, -2562, 2564, 2561));

    // From 1 the eight growths come first: 19, 38, ... 2432.
    MInkBox small(4, 2, 1);
    small.setInk(-100000, 100000, 100000, 100000);
    ink(small, 1);
    EXPECT_EQ(small.paints, 9);
}

TEST_F(ImageTest, TheSimplifierGetsTheInkWithItsPadding)
{
    MInkBox box(40, 10, 3);
    box.setInk(-5, 47, 12, 3);
    const MIntRect bounds = ink(box, 20);
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(MOrrelImage::renderPrintableSvg(box)));
    const QDomElement root = svg.documentElement();
    EXPECT_EQ(root.attribute("width").toInt(), bounds.right - bounds.left + 6);
    EXPECT_EQ(root.attribute("height").toInt(), bounds.bottom - bounds.top + 4);
    EXPECT_EQ(root.attribute("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                             .arg(bounds.left - 2)
                                             .arg(bounds.top - 2)
                                             .arg(bounds.right - bounds.left + 6)
                                             .arg(bounds.bottom - bounds.top + 4));
}

TEST_F(ImageTest, APictureIsAGzipFileNamedByItsSignature)
{
    MMathObject expression(MExpression("3x^2+1"));
    MOrrelImage picture(expression);
    const QByteArray gzip = picture.gzipBytes();
    EXPECT_EQ(gzip.left(10).toHex(' ').toUpper(), QByteArray("1F 8B 08 00 00 00 00 00 00 0B"));
    QByteArray svg;
    CString error;
    ASSERT_TRUE(gzipUncompress(gzip, svg, error)) << error.constData();
    EXPECT_EQ(svg, picture.svgBytes());
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(40).constData();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(svg));
    EXPECT_EQ(picture.hash(), expectedSignature(gzip));
    EXPECT_EQ(picture.hash().size(), 32);

    // Drawn again: the same bytes and name.
    MOrrelImage again(expression);
    EXPECT_EQ(again.gzipBytes(), gzip);
    EXPECT_EQ(again.hash(), picture.hash());
    MInkBox box(40, 10, 3);
    EXPECT_NE(MOrrelImage(box).hash(), picture.hash());
}

class ImageUploadTest : public ServiceTest
{
};

TEST_F(ImageUploadTest, TheUploadSendsEachPicturesGzipBytesUnderItsName)
{
    configureSigning();
    installOrrelImageHashing();
    MOrrelInterface client;
    MInkBox first(10, 4, 1), second(20, 4, 1);
    MOrrelImage one(first), two(second);
    QMap<QByteArray, MOrrelImage*> pictures{ { one.hash(), &one }, { two.hash(), &two } };
    scriptJson("/assignment_/uploadimages", {});
    QSignalSpy uploaded(&client, &MOrrelInterface::doneUploadImages);
    client.uploadImages(pictures);
    ASSERT_TRUE(waitFor(uploaded));
    ASSERT_EQ(m_server.requests().size(), 1);
    const QByteArray form = m_server.requests().first().body;
    for (const MOrrelImage* picture : { &one, &two }) {
        const QByteArray disposition = "Content-Disposition: form-data; name=\"math-image\"; filename=\""
            + MOrrelInterface::toBase64Url(picture->hash()).toLatin1() + '"';
        EXPECT_TRUE(form.contains(disposition));
        EXPECT_TRUE(form.contains(picture->gzipBytes()));
    }
}

}  // namespace morrelimage_test
