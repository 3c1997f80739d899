// Deep copies by class. Each element is tried against the classes below in
// this order, and the first class it is an instance of makes the copy with
// its own copy constructor; each class comes before its bases, so a class
// that is not listed is copied as the nearest listed base (a square as a
// rectangle). Any other shape becomes a plain shape copy; an element of no
// listed class is left out.
//
// A new figure class that must survive copies as itself gets its row here,
// ahead of its bases.

#include "geometry/mshape.h"

#include "geometry/marc.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolyline.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"

namespace {

using Copier = MGeometryElement* (*)(const MGeometryElement&);

template <typename T>
MGeometryElement* copyAs(const MGeometryElement& element)
{
    const T* typed = dynamic_cast<const T*>(&element);
    return typed ? new T(*typed) : nullptr;
}

const Copier kCopyOrder[] = {
    // The leaves.
    copyAs<MLabel>,
    copyAs<MPointElement>,
    copyAs<MSimpleLineSegment>,
    copyAs<MSimpleArc>,
    copyAs<MSimpleCircle>,
    copyAs<MSimplePolygon>,
    copyAs<MSimpleBezierFigure>,
    copyAs<MSimpleEllipse>,
    copyAs<MSimplePolyLine>,
    // Figures.
    copyAs<MLineSegment>,
    copyAs<MArc>,
    copyAs<MCircle>,
    copyAs<MSpiral>,
    copyAs<MBezierFigure>,
    copyAs<MPolyLine>,
    // Any other shape.
    copyAs<MShape>,
};

} // namespace

MGeometryElement* copyElementByClass(const MGeometryElement& element)
{
    for (Copier copy : kCopyOrder) {
        if (MGeometryElement* made = copy(element))
            return made;
    }
    return nullptr;
}

MShape* copyShapeByClass(const MShape& shape)
{
    return static_cast<MShape*>(copyElementByClass(shape));
}
