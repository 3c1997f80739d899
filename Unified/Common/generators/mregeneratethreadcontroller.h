#pragma once

// The controller that fills the document's question sets (a new set,
// changed options, regeneration, scaling): each set's new questions replace
// its old ones. The workers' accepted questions gather in a collecting set
// of the same class per target (an empty worker copy, so acceptance numbers
// them and refuses duplicates exactly as the set itself would); the targets
// change only in commit, on the GUI thread, so nothing lays out a
// half-changed document while the progress dialog processes events.
//
// In commit a set that got at least one new question gives up its old ones
// (kept until the controller goes); its new questions are scrambled and,
// with keepLayout, take the old questions' spacing and types position by
// position. A set whose every new question was refused keeps its old ones:
// a failed regeneration never empties a set.

#include "mgeneratorthreadcontroller.h"

#include <QHash>

class CObList;

class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MRegenerateThreadController(bool keepLayout);
    // Deletes the old questions and the collecting sets with what is left in them.
    ~MRegenerateThreadController() override;

    // Also makes the set's collecting set.
    bool addJob(MGenerator* set, int count) override;
    void commit() override;

    bool keepsLayout() const { return keepLayout; }
    // The set's questions before commit replaced them, or null.
    const CObList* oldQuestionsOf(MGenerator* set) const;

protected:
    bool acceptQuestion(MGenerator* set, MQuestion* question) override;

private:
    const bool keepLayout;
    // Owned lists of the sets' previous questions, filled by commit.
    QHash<MGenerator*, CObList*> oldQuestions;
    // Target -> its collecting set, owned.
    QHash<MGenerator*, MGenerator*> collectors;
    // The targets in the order their jobs were added.
    QList<MGenerator*> targets;
};
