/*
 * Keeps owned copies of candidate objects in deferredChoices until fillChoicesFromDeferred offers
 * them to a question; filling deletes none, so the candidates last until clearDeferredChoices or
 * the destructor.
 */
#include "mdeferredchoicesgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    clearDeferredChoices();
}

void MDeferredChoicesGenerator::addDeferredChoice(const MMathObject& object)
{
    deferredChoices.addTail(new MMathList(object));
}

void MDeferredChoicesGenerator::clearDeferredChoices()
{
    while (!deferredChoices.isEmpty())
        delete static_cast<MMathList*>(deferredChoices.removeHead());
}

void MDeferredChoicesGenerator::fillChoicesFromDeferred(int& index, MExpQuestion* question, int mode, int chance)
{
    if (!question || index >= MQuestion::kMaxChoices)
        return;
    // The shuffle reorders deferredChoices itself, so a later in-order pass walks the shuffled
    // order.
    if (mode == kDeferredShuffled || mode == kDeferredShuffledByChance)
        shufflePtrList(deferredChoices);
    const bool byChance = mode == kDeferredInOrderByChance || mode == kDeferredShuffledByChance;
    for (POSITION pos = deferredChoices.getHeadPosition(); pos && index < MQuestion::kMaxChoices;) {
        const auto* candidate = static_cast<const MMathList*>(deferredChoices.getNext(pos));
        if (byChance && !randomChance(chance))
            continue;
        // A refused candidate leaves index alone, so the next one is offered for the same
        // position.
        if (question->setChoice(index, *candidate, false))
            ++index;
    }
}
