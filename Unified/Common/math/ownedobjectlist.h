#pragma once

// Storing and loading a list of owned objects in the list record of the
// archive (a count, then each object with its class tag). The list owns each
// element alone, so an element stored as a reference back to an object read
// before (a writer stores one when it meets an object it has written
// already) is loaded as a copy of that object. A reference to an object
// whose own record is still being read (a cycle), or a missing element, is
// refused: no writer of owned elements produces one. The stored objects
// must stay alive until the archive is done, since the archive knows
// objects by their address.

#include "foundation/carchive.h"
#include "foundation/mexception.h"

#include <QList>

#include <algorithm>

template <typename T>
void storeOwnedObjects(CArchive& ar, const QList<T*>& list)
{
    ar.writeCount(quint32(list.size()));
    for (T* element : list)
        ar.WriteObject(element);
}

// Loads into out (which the caller gives empty); on failure out is empty and
// what was made for it is given back.
template <typename T>
void loadOwnedObjects(CArchive& ar, QList<T*>& out)
{
    const quint32 count = ar.readCount();
    try {
        for (quint32 i = 0; i < count; ++i) {
            // An object read afresh adds an entry to the archive's map; a
            // reference back to one read before does not.
            const int before = ar.getMapCount();
            CObject* object = ar.ReadObject(T::classRecord());
            if (!object)
                throw MArchiveException(QStringLiteral("A stored list holds a missing element"));
            T* element = static_cast<T*>(object);
            if (ar.getMapCount() == before) {
                if (!ar.isObjectComplete(object))
                    throw MArchiveException(QStringLiteral("A stored list holds an element that contains the list"));
                ar.noteReferenceCopied(object);
                element = new T(*element);
            }
            out.append(element);
        }
    } catch (...) {
        // Every element, read afresh or copied, belongs to this list alone.
        qDeleteAll(out);
        out.clear();
        throw;
    }
}

// The largest value of the elements' getMaxConstantValue; false for no
// elements or as soon as one has no value.
template <typename T>
bool maxConstantValueOf(const QList<T*>& list, double& out)
{
    if (list.isEmpty())
        return false;
    double best = 0;
    for (int i = 0; i < list.size(); ++i) {
        double v = 0;
        if (!list.at(i)->getMaxConstantValue(v))
            return false;
        best = i == 0 ? v : std::max(best, v);
    }
    out = best;
    return true;
}
