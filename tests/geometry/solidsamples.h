#pragma once

// Sample solids of the drawing tests: a prism of a class built over a
// rectangle, and a pyramid of a class as a file holds it (there is no
// pyramid builder): its base, the drawn base and an edge up to the apex.

#include "geometry/mlinesegment.h"
#include "geometry/mquadrilaterals.h"

template <typename T>
T* builtPrism(double angle1 = 30, double angle2 = 0)
{
    auto* p = new T();
    p->build(MRectangle(300, 500, CString("b")), 400, angle1, angle2, CString("n"));
    return p;
}

template <typename T>
T* storedPyramid()
{
    auto* p = new T();
    p->base().assign(MRectangle(100, 200, CString("b")));
    p->addElement(new MPolygon(p->base()));
    p->addElement(new MLineSegment(0, 0, 100, 250, CString("e")));
    p->setHeight(250.125);
    p->setParameter(-0.1);
    return p;
}
