#pragma once

// The list of question sets that assignment files carry under
// "GenericList". It comes from a file, so every element is checked to be a
// question set, named once.

#include <QList>

#include <functional>

class CObject;
class MGenerator;
class MSerializeHelper;

// Takes the sets out of a list taken from a keyed list (ownership of the
// list passes in; null is an empty list) and appends them to sets. False
// when the list holds anything else: then sets is unchanged, the list is
// deleted, and giveBack gets its elements, to free what of them the load
// made (the archive knows, and frees each once whatever owns what). Without
// giveBack only the sets are deleted, each once, and anything else is left
// alone (it may belong to one of them).
bool takeStoredSets(CObject* list, QList<MGenerator*>& sets,
                    const std::function<void(const QList<CObject*>&)>& giveBack = nullptr);
// The same for the "GenericList" of a keyed list just loaded: a refused list
// gives back everything its record made, and the keyed list is emptied.
bool takeStoredSetsOf(MSerializeHelper& helper, QList<MGenerator*>& sets);
