#pragma once

// The list of question sets that assignment files carry under
// "GenericList". It comes from a file, so every element is checked to be a
// question set, named once.

#include <QList>

class CObject;
class MGenerator;

// Takes the sets out of a list taken from a keyed list (ownership of the
// list passes in; null is an empty list) and appends them to sets. False
// when the list holds anything else: then its sets are deleted, each once,
// anything else in it is left alone (it may belong to one of them), and sets
// is unchanged.
bool takeStoredSets(CObject* list, QList<MGenerator*>& sets);
