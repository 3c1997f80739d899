/*
 * Stores and reloads objects for the drawing tests, and paints elements into images that can be
 * probed by page point. loadInto turns an MException into false, and the object may then be partly
 * loaded. paintedImage and isInked belong together: both put the page origin at the top-left
 * corner with y running up, at 15 units to the pixel.
 */
#include "geometrytesting.h"

#include "geometry/mlabel.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mmathobject.h"
#include "util/twipspainter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kTwipsPerPixel = 15;

} // namespace

QByteArray storedForm(const CObject& object)
{
    return MGeometryElement::toByteArray(&object);
}

bool loadInto(CObject& object, const QByteArray& bytes)
{
    bool loaded = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            object.Serialize(ar);
            loaded = true;
        } catch (const MException&) {
        }
    });
    return loaded;
}

MLabel textLabel(const char* text, const MPoint& at, int anchor)
{
    return MLabel(MMathObject(text), at, anchor, CString());
}

void expectNear(const MPoint& actual, const MPoint& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

void expectNear(const MVector& actual, const MVector& expected, double tolerance, const char* what)
{
    expectNear(MPoint(actual), MPoint(expected), tolerance, what);
}

QImage paintedImage(MGeometryElement& element, int width, int height, const MIntPoint& origin)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        element.paint(&painter, origin, 0);
    }
    return image;
}

bool isInked(const QImage& image, double x, double y)
{
    // Rounds down, so x = -1 gives -1 and is rejected, where a plain cast would give pixel 0. With
    // y = -900 the row is 60.
    const int px = int(std::floor(x / kTwipsPerPixel));
    const int py = int(std::floor(-y / kTwipsPerPixel));
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return false;
    return qGray(image.pixel(px, py)) < 128;
}
