// What a labelled triangle inks: its sides, vertex letters, side lengths, a
// right-angle bracket and a double angle arc, compared with the reference
// picture, plus the points whose ink the geometry fixes.

#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mtriangle.h"

#include <QImage>

#include <gtest/gtest.h>
#include "support/sourcetree.h"

namespace {

const std::string kReference = sourceTreePath("/tests/geometry/references/triangle.png").toStdString();
constexpr int kSize = 192; // 2 inches square at 96 dpi
constexpr int kGreyTolerance = 48;
constexpr double kOutlierShare = 0.01;

// The right triangle of the sides 1500, 2000 and 2500 (right angle at
// vertex 1), moved into the picture: (600, -2400), (600, -400), (2100, -2400).
MTriangle labelledTriangle()
{
    MTriangle t(1500, 2000, 2500, CString("T"));
    t.translate(600, -2400);
    // Sides a pixel and a half wide, so that their middles ink solidly.
    for (int i = 1; i <= 3; ++i)
        t.sideAt(i)->segment()->style().setWidth(22);
    t.addPointLabels(CString("ABC"), CString(), 12, 60);
    t.addSideLengthLabels(1, 500);
    t.addRightAngleMark(1, 1, 0x000000);
    t.addAngleArc(3, 2, 1, 0xFF0000);
    return t;
}

// Ink within a pixel of the page point: thin antialiased lines spread
// over two pixels.
bool inkedNear(const QImage& image, double x, double y)
{
    constexpr double kPixel = 15;
    for (double dx : { -kPixel, 0.0, kPixel }) {
        for (double dy : { -kPixel, 0.0, kPixel }) {
            if (isInked(image, x + dx, y + dy))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(MPolygonPaintingTest, ALabelledTriangleMatchesItsReference)
{
    MTriangle t = labelledTriangle();
    const QImage painted = paintedImage(t, kSize, kSize, MIntPoint()).convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        ASSERT_TRUE(painted.save(QString::fromStdString(kReference)));
        return;
    }
    const QImage reference = QImage(QString::fromStdString(kReference)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), painted.size()) << kReference;
    EXPECT_LE(countDifferentPixels(painted, reference, kGreyTolerance), int(kOutlierShare * kSize * kSize));
    // The three sides at their midpoints; the inside and the outside corner
    // beyond the hypotenuse stay clear.
    EXPECT_TRUE(inkedNear(painted, 600, -1400));
    EXPECT_TRUE(inkedNear(painted, 1350, -1400));
    EXPECT_TRUE(inkedNear(painted, 1350, -2400));
    EXPECT_FALSE(inkedNear(painted, 1100, -1733));
    EXPECT_FALSE(inkedNear(painted, 2000, -700));
}
