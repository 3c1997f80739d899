#pragma once

// MMathSet: a small set of distinct math objects in insertion order, with the
// set operations that collect distinct answers and distractors and merge the
// end points of piecewise functions. Distinctness is MMathObject::isEqual
// (same type and equal held objects). The set owns its elements. It is
// registered but stores nothing: a set is never part of an archive's content.

#include "foundation/cobject.h"
#include "foundation/cptrlist.h"

class MMathObject;

class MMathSet : public CObject
{
    M_DECLARE_SERIAL(MMathSet)
public:
    MMathSet();
    MMathSet(const MMathSet&) = delete;
    MMathSet& operator=(const MMathSet&) = delete;
    ~MMathSet() override;

    void deleteAll();
    int count() const { return m_elements.getCount(); }
    // The element (still the set's), or null for an index out of range.
    MMathObject* at(int index) const;
    bool contains(const MMathObject& object) const;
    // Appends a copy unless an equal element is present: 1 when added, else 0.
    int add(const MMathObject& object);
    // Removes the first element equal to the object and hands it to the
    // caller; null when there is none.
    MMathObject* take(const MMathObject& object);
    // take, then delete: 1 when one was removed, else 0.
    int remove(const MMathObject& object);
    // Removes (and deletes) the first element equal to each of the other's.
    MMathSet& subtract(const MMathSet& other);
    // Appends a copy of each of the other's elements that is not present yet.
    MMathSet& unite(const MMathSet& other);
    // A new set (the caller's) of the elements of the smaller set (a when the
    // counts are equal), in its order, that have an equal element in the other.
    static MMathSet* intersect(const MMathSet& a, const MMathSet& b);

private:
    POSITION findEqual(const MMathObject& object) const;

    CObList m_elements;
};
