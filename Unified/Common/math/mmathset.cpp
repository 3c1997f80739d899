/*
 * Keeps heap copies of math objects in a pointer list and searches that list for an equal element
 * before it adds another. The equality searches all go through findEqual, a linear walk, so
 * uniting or subtracting two sets costs up to the product of their sizes. An element leaves either
 * through take, which passes its ownership to the caller, or through remove and deleteAll, which
 * delete it.
 */
#include "mmathset.h"

#include "math/mmathobject.h"

M_IMPLEMENT_SERIAL(MMathSet, CObject, 1)

MMathSet::MMathSet() = default;

MMathSet::~MMathSet()
{
    deleteAll();
}

void MMathSet::deleteAll()
{
    // The list holds bare pointers, so the objects are deleted here and their leftover entries
    // dropped afterwards.
    for (POSITION pos = m_elements.getHeadPosition(); pos;)
        delete static_cast<MMathObject*>(m_elements.getNext(pos));
    m_elements.removeAll();
}

MMathObject* MMathSet::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return static_cast<MMathObject*>(m_elements.getAt(m_elements.findIndex(index)));
}

POSITION MMathSet::findEqual(const MMathObject& object) const
{
    for (POSITION pos = m_elements.getHeadPosition(); pos; m_elements.getNext(pos)) {
        if (static_cast<const MMathObject*>(m_elements.getAt(pos))->isEqual(object))
            return pos;
    }
    return nullptr;
}

bool MMathSet::contains(const MMathObject& object) const
{
    return findEqual(object) != nullptr;
}

int MMathSet::add(const MMathObject& object)
{
    if (contains(object))
        return 0;
    m_elements.addTail(new MMathObject(object));
    return 1;
}

MMathObject* MMathSet::take(const MMathObject& object)
{
    const POSITION pos = findEqual(object);
    if (!pos)
        return nullptr;
    auto* element = static_cast<MMathObject*>(m_elements.getAt(pos));
    m_elements.removeAt(pos);
    return element;
}

int MMathSet::remove(const MMathObject& object)
{
    MMathObject* element = take(object);
    // Deleting null does nothing, so a miss needs no branch of its own.
    delete element;
    return element ? 1 : 0;
}

MMathSet& MMathSet::subtract(const MMathSet& other)
{
    // A set minus itself: the other's elements vanish as they are matched.
    if (&other == this) {
        deleteAll();
        return *this;
    }
    for (POSITION pos = other.m_elements.getHeadPosition(); pos;)
        remove(*static_cast<const MMathObject*>(other.m_elements.getNext(pos)));
    return *this;
}

MMathSet& MMathSet::unite(const MMathSet& other)
{
    if (&other == this)
        return *this;
    for (POSITION pos = other.m_elements.getHeadPosition(); pos;)
        add(*static_cast<const MMathObject*>(other.m_elements.getNext(pos)));
    return *this;
}

MMathSet* MMathSet::intersect(const MMathSet& a, const MMathSet& b)
{
    const MMathSet& smaller = b.count() < a.count() ? b : a;
    // Chosen by address, not by count, so that equal counts still pair a as smaller with b as
    // larger.
    const MMathSet& larger = &smaller == &a ? b : a;
    auto* result = new MMathSet;
    for (int k = 0; k < smaller.count(); ++k) {
        const MMathObject* element = smaller.at(k);
        if (larger.contains(*element))
            result->add(*element);
    }
    return result;
}
