#pragma once

// The two walks that move elements out of a graph's tree, by class at any
// depth or by name, shared by the graph's source files.

#include "geometry/mgeometrygraph.h"

#include <functional>

template <typename T>
void MGeometryGraph::moveLeavesOfClass(MShape& shape, MShape* target)
{
    // Each hit restarts the walk, since the list changed under it; every
    // restart follows the removal of one element, so the walks end.
    std::function<T*(MShape&)> findFirst = [&](MShape& s) -> T* {
        for (int i = 0; i < s.elementCount(); ++i) {
            MGeometryElement* e = s.elementAt(i);
            if (auto* hit = dynamic_cast<T*>(e))
                return hit;
            if (auto* sub = dynamic_cast<MShape*>(e)) {
                if (T* inner = findFirst(*sub))
                    return inner;
            }
        }
        return nullptr;
    };
    while (T* hit = findFirst(shape)) {
        MGeometryElement* taken = shape.detachElement(hit);
        if (!taken)
            break;
        if (target)
            target->addElement(taken);
        else
            delete taken;
    }
}

template <typename T>
void MGeometryGraph::moveNamed(MShape& shape, const CString& text, int caseSensitive, MShape* target)
{
    int i = 0;
    while (i < shape.elementCount()) {
        MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<T*>(e)) {
            const bool match = caseSensitive ? e->name().find(text.constData()) >= 0
                                             : e->name().findNoCase(text.constData()) >= 0;
            if (match) {
                MGeometryElement* taken = shape.takeElementAt(i);
                if (target)
                    target->addElement(taken);
                else
                    delete taken;
                continue;
            }
        }
        if (auto* sub = dynamic_cast<MShape*>(e))
            moveNamed<T>(*sub, text, caseSensitive, target);
        ++i;
    }
}
