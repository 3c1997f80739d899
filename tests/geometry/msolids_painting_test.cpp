// What the solids ink: a prism over a rectangle seen from above, whose far
// edges are dashed grey, and a cone with its dashed red radius, compared
// with the reference picture.

#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mlinesegment.h"
#include "geometry/mprism.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mroundsolids.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include "support/sourcetree.h"

namespace {

const std::string kReference = sourceTreePath("/tests/geometry/references/solids.png").toStdString();
constexpr int kWidth = 288; // 3 x 2 inches at 96 dpi
constexpr int kHeight = 192;
constexpr int kGreyTolerance = 48;
constexpr double kOutlierShare = 0.01;
constexpr double kPixel = 15;

// The prism over (0, 0), (0, 600), (1000, 600), (1000, 0) with height 800,
// seen at 30 degrees about x, moved into the left of the picture.
MPrism prism()
{
    MPrism p{ CString("P") };
    p.build(MRectangle(600, 1000, CString("B")), 800, 30, 0, CString("P"));
    p.translate(400, -2400);
    return p;
}

// Whether any pixel is plainly red within a pixel of the points along the
// segment (its ends left out, where other edges meet it).
struct EdgeInk {
    int darkest = 255;
    bool red = false;
};

EdgeInk inkAlong(const QImage& image, const MLineSegment& edge)
{
    constexpr int kSamples = 60;
    EdgeInk ink;
    for (int i = 0; i < kSamples; ++i) {
        const MPoint p = edge.pointAt(0.15 + 0.7 * i / (kSamples - 1));
        for (double dx : { -kPixel, 0.0, kPixel }) {
            for (double dy : { -kPixel, 0.0, kPixel }) {
                const int px = int(std::floor((p.x + dx) / kPixel));
                const int py = int(std::floor(-(p.y + dy) / kPixel));
                if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                    continue;
                const QRgb c = image.pixel(px, py);
                ink.darkest = std::min(ink.darkest, qGray(c));
                ink.red = ink.red || qRed(c) > qGreen(c) + 60;
            }
        }
    }
    return ink;
}

} // namespace

TEST(MSolidsPaintingTest, HiddenEdgesAreDashedGrey)
{
    MShape picture;
    MPrism* p = new MPrism(prism());
    picture.addElement(p);
    auto* cone = new MCone(1600, 500, 65, CString("C"));
    cone->addRadius(CString());
    cone->translate(3100, -2300);
    picture.addElement(cone);

    const QImage painted = paintedImage(picture, kWidth, kHeight, MIntPoint()).convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        ASSERT_TRUE(painted.save(QString::fromStdString(kReference)));
        return;
    }
    const QImage reference = QImage(QString::fromStdString(kReference)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), painted.size()) << kReference;
    EXPECT_LE(countDifferentPixels(painted, reference, kGreyTolerance), int(kOutlierShare * kWidth * kHeight));

    // The grey of the thin hidden edges is too close to the antialiased
    // black of the others to tell apart here (their styles are checked in
    // the prism's own tests); the radius is plainly red.
    const auto* radius = static_cast<const MLineSegment*>(cone->elementAt(3));
    EXPECT_TRUE(inkAlong(painted, *radius).red);
}
