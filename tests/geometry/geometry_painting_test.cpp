// What figures ink: a figure of every stroked element compared with its
// reference picture, and labels painted where their bounds say.

#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include <QImage>

#include <gtest/gtest.h>
#include "support/sourcetree.h"


namespace {

const std::string kReference = sourceTreePath("/tests/geometry/references/figure.png").toStdString();
constexpr int kWidth = 192; // 2 x 1.5 inches at 96 dpi
constexpr int kHeight = 144;
// Pixels may differ by this much in a channel (antialiasing), and this share
// of them by more.
constexpr int kGreyTolerance = 48;
constexpr double kOutlierShare = 0.01;

// Page units, y up, inside a 2880 x 2160 picture whose top-left corner is
// the origin.
MShape referenceFigure()
{
    // The shape is returned by value while its elements are created with new and handed over by
    // addElement, so nothing is deleted here.
    MShape figure;
    auto* axis = new MLineSegment(200, -1900, 2600, -1900, CString("axis"));
    axis->segment()->style().setWidth(20);
    axis->addArrows(1, true);
    figure.addElement(axis);
    auto* circle = new MSimpleCircle(700, -900, 450, CString());
    circle->style().setWidth(30);
    circle->style().setColor(0xFF0000, 255);
    figure.addElement(circle);
    auto* triangle = new MSimplePolygon(1, CString());
    for (const MPoint& p : { MPoint(1500, -1500), MPoint(2100, -1500), MPoint(1800, -1000) })
        triangle->addPoint(p);
    triangle->style().setColor(0x00AA00, 255);
    figure.addElement(triangle);
    auto* arc = new MSimpleArc(MPoint(2200, -600), 400, 0, 180);
    arc->style().setWidth(40);
    figure.addElement(arc);
    auto* ellipse = new MSimpleEllipse(MPoint(1300, -500), 400, 700, CString());
    ellipse->style().setWidth(20);
    // Turned about the very point it was created at, so the ellipse tilts without moving elsewhere
    // in the picture.
    ellipse->rotate(MPoint(1300, -500), 30);
    figure.addElement(ellipse);
    auto* dashes = new MSimplePolyLine(CString());
    for (const MPoint& p : { MPoint(200, -200), MPoint(600, -400), MPoint(200, -1600) })
        dashes->addPoint(p);
    dashes->style().setWidth(20);
    dashes->style().setPenStyle(1);
    figure.addElement(dashes);
    auto* curve = new MSimpleBezierFigure(CString());
    curve->appendSegment(MPoint(1500, -1700), MPoint(1800, -1200), MPoint(2300, -2100), MPoint(2700, -1300));
    curve->style().setWidth(20);
    curve->style().setColor(0x0000FF, 255);
    figure.addElement(curve);
    figure.addElement(new MPointElement(700, -900, CString()));
    return figure;
}

} // namespace

TEST(GeometryPaintingTest, AFigureOfEveryStrokedElementMatchesItsReference)
{
    MShape figure = referenceFigure();
    // Both pictures are brought to RGB32 before the comparison, because paintedImage works in a
    // premultiplied format and a PNG may load in another.
    const QImage painted = paintedImage(figure, kWidth, kHeight, MIntPoint()).convertToFormat(QImage::Format_RGB32);
    // With the variable set to any value, the picture is saved as the new reference and the test
    // ends without comparing anything.
    if (qEnvironmentVariableIsSet("OMNARO_WRITE_REFERENCES")) {
        ASSERT_TRUE(painted.save(QString::fromStdString(kReference)));
        return;
    }
    const QImage reference = QImage(QString::fromStdString(kReference)).convertToFormat(QImage::Format_RGB32);
    // A missing or unreadable file gives a null image of size 0 x 0, so it stops here with the
    // path in the message.
    ASSERT_EQ(reference.size(), painted.size()) << kReference;
    const int outliers = countDifferentPixels(painted, reference, kGreyTolerance);
    // The allowance is 0.01 x 192 x 144, cut down to 276 pixels.
    EXPECT_LE(outliers, int(kOutlierShare * kWidth * kHeight));
    // Exact geometry where it is fixed: the filled triangle's inside, the
    // circle's ring and its centre dot, the open middle of the circle.
    EXPECT_TRUE(isInked(painted, 1800, -1300));
    // The ring is probed at its rightmost point, one radius of 450 from the centre. The last
    // probe, 200 from the centre, lies well inside the ring's inner edge at 435. The colours count
    // as ink because isInked goes by grey: the triangle's 0x00AA00 gives 170 x 16 / 32 = 85, below
    // 128.
    EXPECT_TRUE(isInked(painted, 700 + 450, -900));
    EXPECT_TRUE(isInked(painted, 700, -900));
    EXPECT_FALSE(isInked(painted, 700 + 200, -900));
}

TEST(GeometryPaintingTest, LabelsInkInsideTheirBounds)
{
    for (int rotation : { 0, 90 }) {
        MLabel label = textLabel("Hg", MPoint(1200, -1000), 0x44);
        label.setRotation(rotation);
        // 160 pixels are 2400 page units, which leaves room around the label at (1200, -1000) for
        // stray ink to be seen on each side.
        const QImage image = paintedImage(label, 160, 160, MIntPoint());
        const MIntRect b = label.bounds();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 128)
                    continue;
                // Goes from pixels back to page units, with y turned up again: pixel (80, 66) is
                // the point (1200, -990).
                const int tx = x * 15;
                const int ty = -y * 15;
                // Top is the larger y, as the page's y runs up. The bounds are widened by 15, one
                // pixel, on each side, since a pixel is judged by its corner and may straddle the
                // edge.
                if (tx >= b.left - 15 && tx <= b.right + 15 && ty <= b.top + 15 && ty >= b.bottom - 15)
                    ++inside;
                else
                    ++outside;
            }
        }
        // Without this a label that painted nothing would pass, having no ink outside either.
        EXPECT_GT(inside, 20) << rotation;
        EXPECT_EQ(outside, 0) << rotation;
    }
}
