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

#include "geometry/m3dgraph.h"
#include "geometry/marc.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mparallelandtransversal.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolygon.h"
#include "geometry/mpolyline.h"
#include "geometry/mprism.h"
#include "geometry/mpyramid.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mroundsolids.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"
#include "geometry/mtriangle.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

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
    copyAs<MGeometryGraph>,
    copyAs<MTriangle>,
    copyAs<MLineSegment>,
    copyAs<MArc>,
    copyAs<MCircle>,
    copyAs<MRectangle>,
    copyAs<MParallelogram>,
    copyAs<MTrapezoid>,
    copyAs<MPolygon>,
    copyAs<MParallelAndTransversal>,
    copyAs<MCone>,
    copyAs<MCylinder>,
    copyAs<MSphere>,
    copyAs<MRectangularPyramid>,
    copyAs<MPyramid>,
    copyAs<MRectangularPrism>,
    copyAs<MPrism>,
    copyAs<MSpiral>,
    copyAs<MBezierFigure>,
    copyAs<M3DGraph>,
    copyAs<MPolyLine>,
    // Any other shape.
    copyAs<MShape>,
};

} // namespace

MGeometryElement* copyElementByClass(const MGeometryElement& element)
{
    // The row that fits depends on the element's own class alone, so each
    // thread remembers it per class: a plain group would otherwise fail
    // thirty casts before its own row at the end.
    thread_local std::unordered_map<std::type_index, Copier> chosen;
    const std::type_index kind(typeid(element));
    const auto found = chosen.find(kind);
    if (found != chosen.end())
        return found->second ? found->second(element) : nullptr;
    for (Copier copy : kCopyOrder) {
        if (MGeometryElement* made = copy(element)) {
            chosen.emplace(kind, copy);
            return made;
        }
    }
    chosen.emplace(kind, nullptr);
    return nullptr;
}

MShape* copyShapeByClass(const MShape& shape)
{
    return static_cast<MShape*>(copyElementByClass(shape));
}

MTriangle* MShape::addTriangleCopy(const MTriangle& triangle)
{
    return static_cast<MTriangle*>(addElement(new MTriangle(triangle)));
}

MRectangle* MShape::addRectangleCopy(const MRectangle& rectangle)
{
    return static_cast<MRectangle*>(addElement(new MRectangle(rectangle)));
}
