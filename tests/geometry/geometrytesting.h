#pragma once

// Helpers of the drawing tests: stored forms, reloads by class, text labels
// and images in page units.

#include "geometry/mgeometryelement.h"

#include "foundation/cobject.h"
#include "math/mpoint.h"

#include <QByteArray>
#include <QImage>

#include <memory>

class MLabel;
class MShape;

// The bytes the object's Serialize writes.
QByteArray storedForm(const CObject& object);
// A new object of the class, loaded from the bytes with its own Serialize;
// the bytes must be consumed whole.
template <typename T>
std::unique_ptr<T> reloaded(const QByteArray& bytes);
// Stores, reloads as the same class and returns the copy.
template <typename T>
std::unique_ptr<T> roundTrip(const T& object)
{
    return reloaded<T>(storedForm(object));
}
// Loads the bytes into the object in place; false when an exception came.
bool loadInto(CObject& object, const QByteArray& bytes);

// A label of plain text in the default 12-point font.
MLabel textLabel(const char* text, const MPoint& at = MPoint(), int anchor = 0x44);

// Expects two points to agree within the tolerance.
void expectNear(const MPoint& actual, const MPoint& expected, double tolerance, const char* what = "");
void expectNear(const MVector& actual, const MVector& expected, double tolerance, const char* what = "");

// The element's image on a white canvas of the size in pixels (96 dpi),
// painted with the origin at the top-left corner (so y is negative inside).
QImage paintedImage(MGeometryElement& element, int width, int height, const MIntPoint& origin);
// Whether the pixel at the page point (twips, y up, relative to the
// painting origin at the top-left corner) is darker than mid grey.
bool isInked(const QImage& image, double x, double y);

#include "geometrytesting_impl.h"
