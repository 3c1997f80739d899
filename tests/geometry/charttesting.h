#pragma once

// Helpers of the chart tests: elements found by name at any depth, and the
// chart elements of one class.

#include "geometry/mshape.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

#include <QList>

// The first element of the name at any depth (depth first), or null.
inline MGeometryElement* findNamed(const MShape& shape, const char* name)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (e->name() == CString(name))
            return e;
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (MGeometryElement* found = findNamed(*sub, name))
                return found;
        }
    }
    return nullptr;
}

template <typename T>
T* findNamedAs(const MShape& shape, const char* name)
{
    return dynamic_cast<T*>(findNamed(shape, name));
}

// Every leaf of the class at any depth, in list order.
template <typename T>
QList<T*> leavesOf(const MShape& shape)
{
    QList<T*> out;
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (auto* t = dynamic_cast<T*>(e))
            out.append(t);
        else if (auto* sub = dynamic_cast<MShape*>(e))
            out.append(leavesOf<T>(*sub));
    }
    return out;
}

// Charts stand on their own text line, their top above y = 0 and their
// labels left of x = 0: pictures of them paint 20 pixels right of and 30
// below the image's corner.
const MIntPoint kChartOrigin(300, -450);
