#pragma once

// A question set that collects wrong-answer candidates while it builds a
// question and places them as choices afterwards: in order, in random order,
// or each with a chance. The restartable generators and a data-representation
// family of topics build on it.

#include "mgenerator.h"

class MExpQuestion;
class MMathObject;

class MDeferredChoicesGenerator : public MGenerator
{
public:
    // How fillChoicesFromDeferred walks the candidates.
    enum DeferredMode {
        kDeferredInOrder = 1,
        kDeferredShuffled = 2,
        kDeferredInOrderByChance = 3,
        kDeferredShuffledByChance = 4
    };

    MDeferredChoicesGenerator() = default;
    // Deletes every candidate.
    ~MDeferredChoicesGenerator() override;

    // Appends a new list holding a copy of the object.
    void addDeferredChoice(const MMathObject& object);
    void clearDeferredChoices();
    int deferredChoiceCount() const { return deferredChoices.getCount(); }

    // Offers the candidates as the wrong choices at index, index + 1, ...
    // (never beyond position 4); each one the question takes advances index.
    // Modes 0 and 1 try every candidate in order, 2 in random order, 3 and 4
    // the same with the given percent chance for each.
    void fillChoicesFromDeferred(int& index, MExpQuestion* question, int mode, int chance);

protected:
    // Owned MMathList candidates.
    CObList deferredChoices;
};
