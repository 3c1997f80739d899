#pragma once

// One job of a thread controller: the question set that receives new
// questions, how many it needs, the counters of what happened to the
// questions handed out for it, and the private worker copies of the set on
// which the workers make them. The controller's mutex guards every field.

#include "questions/mquestion.h"

#include <QHash>
#include <QtGlobal>

#include <optional>

class MGenerator;

struct MGenerationJob
{
    MGenerationJob(MGenerator* set, int count) : target(set), wanted(count) {}
    // Deletes the worker copies.
    ~MGenerationJob();
    MGenerationJob(const MGenerationJob&) = delete;
    MGenerationJob& operator=(const MGenerationJob&) = delete;

    // Questions still to hand out: none once the job is written off.
    int remaining() const { return exhausted ? 0 : wanted - accepted - pending; }
    // A copy that no worker uses, or null.
    MGenerator* freeCopy() const;

    // Not owned.
    MGenerator* target;
    int wanted;
    // Handed out and not yet returned.
    int pending = 0;
    int accepted = 0;
    int rejected = 0;
    // Places given up while the job is written off.
    int writtenOff = 0;
    bool exhausted = false;
    // Milliseconds on the controller's clock of the last acceptance, or of the
    // first hand-out while nothing was accepted; 0 until the clock starts.
    qint64 lastAcceptTime = 0;
    // Worker copy -> in use; owned.
    QHash<MGenerator*, bool> copies;
    // The set's texts that the last accepted question asked for, if any.
    std::optional<MSetTexts> texts;
};
