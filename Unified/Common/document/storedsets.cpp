/*
 * Moves question sets out of a loaded list into the caller's list, all or none. Every element is
 * checked first, and sets grows only when the whole list has passed; otherwise the elements are
 * given back or the sets found are deleted.
 */
#include "storedsets.h"

#include "foundation/carchive.h"
#include "foundation/cptrlist.h"
#include "generators/mgenerator.h"
#include "questions/mserializehelper.h"

#include <QSet>

#include <memory>

bool takeStoredSets(CObject* object, QList<MGenerator*>& sets,
                    const std::function<void(const QList<CObject*>&)>& giveBack)
{
    std::unique_ptr<CObject> owner(object);
    auto* list = dynamic_cast<CObList*>(object);
    if (!object)
        return true;
    if (!list)
        return false;
    QList<MGenerator*> found;
    QList<CObject*> elements;
    QSet<const CObject*> seen;
    bool sound = true;
    for (POSITION pos = list->getHeadPosition(); pos;) {
        CObject* element = list->getNext(pos);
        // An element may be the list itself, which the owner deletes, so it must stay out of both
        // collections.
        auto* set = element != list ? dynamic_cast<MGenerator*>(element) : nullptr;
        sound = sound && set && !seen.contains(element);
        if (set && !seen.contains(element))
            found.append(set);
        if (element != list)
            elements.append(element);
        seen.insert(element);
    }
    // The list is emptied before it can be deleted, because its elements now go to the caller or
    // to giveBack.
    list->removeAll();
    if (!sound) {
        owner.reset();
        if (giveBack)
            giveBack(elements);
        else
            qDeleteAll(found);
        return false;
    }
    sets.append(found);
    return true;
}

bool takeStoredSetsOf(MSerializeHelper& helper, QList<MGenerator*>& sets)
{
    // Noted before the list is taken out, for use if it is refused.
    const QList<CObject*> made = helper.objectsLoadedWith("GenericList");
    CObject* list = helper.getObject("GenericList", true, CObList::classRecord());
    return takeStoredSets(list, sets, [&](const QList<CObject*>&) {
        // The list itself is deleted already.
        QList<CObject*> rest = made;
        rest.removeAll(list);
        helper.deleteAll();
        CArchive::releaseLoadedObjects(rest);
    });
}
