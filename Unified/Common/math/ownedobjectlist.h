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
#include <type_traits>
#include <typeinfo>

template <typename T>
void storeOwnedObjects(CArchive& ar, const QList<T*>& list)
{
    ar.writeCount(quint32(list.size()));
    for (T* element : list)
        ar.WriteObject(element);
}

// The copy that an owning list takes of an element stored as a reference back
// to an object read before. Only an object of exactly the class T is copied
// (a copy through T of a derived object would lose its own part); lists of
// several element classes refuse such a reference, as no writer of theirs
// stores one.
template <typename T>
T* copyOfReferencedElement(CArchive& ar, CObject* object)
{
    if constexpr (std::is_abstract_v<T>) {
        (void)ar;
        (void)object;
        throw MArchiveException(QStringLiteral("A stored list holds a repeated element"));
    } else {
        if (typeid(*object) != typeid(T))
            throw MArchiveException(QStringLiteral("A stored list holds a repeated element"));
        if (!ar.isObjectComplete(object))
            throw MArchiveException(QStringLiteral("A stored list holds an element that contains the list"));
        ar.noteReferenceCopied(object);
        return new T(*static_cast<T*>(object));
    }
}

// What a list does with an element stored as a reference back: take a copy,
// or refuse it where no writer of that list stores one.
enum class ReferencedElements { kCopy, kRefuse };

// Loads into out (which the caller gives empty); on failure out is empty and
// what was made for it is given back. Each element must be of the expected
// class (a registered base of T, or null for any) and a T.
template <typename T>
void loadOwnedObjects(CArchive& ar, QList<T*>& out, CRuntimeClass* expected,
                      ReferencedElements references = ReferencedElements::kCopy)
{
    const quint32 count = ar.readCount();
    try {
        for (quint32 i = 0; i < count; ++i) {
            // An object read afresh adds an entry to the archive's map; a
            // reference back to one read before does not.
            const int before = ar.getMapCount();
            CObject* object = ar.ReadObject(expected);
            if (!object)
                throw MArchiveException(QStringLiteral("A stored list holds a missing element"));
            T* element = dynamic_cast<T*>(object);
            if (ar.getMapCount() == before) {
                if (references == ReferencedElements::kRefuse)
                    throw MArchiveException(QStringLiteral("A stored list holds a repeated element"));
                element = copyOfReferencedElement<T>(ar, object);
            } else if (!element) {
                ar.releaseCreatedObject(object, before);
                throw MArchiveException(QStringLiteral("Stored object is not of the expected class"));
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
