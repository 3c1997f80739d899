#pragma once

// Storing and loading a list of owned objects in the list record of the
// archive (a count, then each object with its class tag). A record that
// refers back to an object read before is refused: the list owns each
// element alone. The stored objects must stay alive until the archive is
// done, since the archive knows objects by their address.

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
// what was made for it is given back. Each element must be of the expected
// class (a registered base of T, or null for any) and a T.
template <typename T>
void loadOwnedObjects(CArchive& ar, QList<T*>& out, CRuntimeClass* expected)
{
    const quint32 count = ar.readCount();
    const int firstNewEntry = ar.getMapCount();
    try {
        for (quint32 i = 0; i < count; ++i) {
            // An object read afresh adds an entry to the archive's map; a
            // reference back to one read before does not, and would be owned twice.
            const int before = ar.getMapCount();
            CObject* object = ar.ReadObject(expected);
            if (!object || ar.getMapCount() == before)
                throw MArchiveException(QStringLiteral("A stored list holds a missing or repeated element"));
            T* element = dynamic_cast<T*>(object);
            if (!element) {
                ar.releaseCreatedObject(object, before);
                throw MArchiveException(QStringLiteral("Stored object is not of the expected class"));
            }
            out.append(element);
        }
    } catch (...) {
        for (T* element : out)
            ar.releaseCreatedObject(element, firstNewEntry);
        out.clear();
        throw;
    }
}

template <typename T>
void loadOwnedObjects(CArchive& ar, QList<T*>& out)
{
    loadOwnedObjects(ar, out, T::classRecord());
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
