// Operations that rearrange the assignment's question sets as wholes:
// scrambling questions and choices, consolidating sets made with the same
// options, grouping by directions, regenerating everything, preparing a
// printed version, and the edit loop of one set.

#include "mdocument.h"
#include "mdocument_helpers.h"

#include "questions/mdocumentlog.h"
#include "questions/mdocumentshell.h"
#include "questions/mquestion.h"

#include "foundation/mlogfile.h"
#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "generators/mreadonlygenerator.h"
#include "generators/mregeneratethreadcontroller.h"
#include "util/bytes.h"
#include "util/mrandom.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>
#include <utility>
#include <vector>

namespace {

const char kCustomQuestionClass[] = "MCustomQuestionGenerator";
// The text MGenerator::edit translates itself.
const char kAddAndContinueText[] = "Add && Continue";

MGenerator* setOf(CObject* object)
{
    return static_cast<MGenerator*>(object);
}

bool isReadOnly(const MGenerator* set)
{
    // The cast also accepts classes derived from MReadOnlyGenerator, where isCustomSet() goes by
    // the class name the set reports.
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

bool isCustomSet(const MGenerator* set)
{
    return set->getClassName() == kCustomQuestionClass;
}

// The list's sets in order.
std::vector<MGenerator*> setsOf(const CObList& list)
{
    // The pointers are copied out so that callers can empty the list and still walk its sets.
    std::vector<MGenerator*> sets;
    sets.reserve(size_t(list.getCount()));
    for (POSITION pos = list.getHeadPosition(); pos;)
        sets.push_back(setOf(list.getNext(pos)));
    return sets;
}

// A set of the same class and options without questions, or null.
MGenerator* emptyCopyOf(MGenerator* set)
{
    try {
        // Both an empty result and an exception end as null, so a caller needs a way to go on
        // without the copy.
        QList<MGenerator*> copies = set->makeWorkerCopies(1);
        return copies.isEmpty() ? nullptr : copies.first();
    } catch (...) {
        logDocument(kLogWarning, "Could not copy the question set \"%s\".",
                    set->getDescription().toQString().toUtf8().constData());
        return nullptr;
    }
}

} // namespace

// --- scrambling -----------------------------------------------------------------------

void MDocument::scrambleChoices()
{
    if (countQuestions() == 0)
        return;
    eachSet(m_sets, [](MGenerator* set) { set->scrambleChoices(); });
}

bool MDocument::scrambleQuestionsBySet()
{
    bool changed = false;
    eachSet(m_sets, [&changed](MGenerator* set) {
        // A set with fewer than two questions has no other order and is passed over.
        if (set->getQuestionCount() > 1 && set->scrambleQuestions())
            changed = true;
    });
    if (changed)
        renumberQuestions();
    return changed;
}

// Works on any list of sets, be it the whole document or one run of sets with equal directions.
// The list is emptied and refilled with the receiving sets, some of them new, and sets can be
// deleted on the way, so pointers to its old sets may not be used afterwards. Numbering is left to
// the callers.
bool MDocument::scrambleQuestionsAcrossSets(CObList& sets)
{
    if (sets.isEmpty())
        return false;
    if (sets.getCount() == 1 && setOf(sets.getAt(sets.getHeadPosition()))->getQuestionCount() == 1)
        return false;

    // Equal sets are merged first, so that neighbouring questions from two of them later count as
    // one run and need no extra copy.
    consolidateSets(sets);

    // Every question with the set it came from; the sets are emptied but keep
    // their questions' ownership in the pairs until they are handed back.
    struct Pair
    {
        MQuestion* question;
        MGenerator* set;
    };
    std::vector<Pair> pairs;
    // Taken only after the merging, which deletes the sets it has emptied.
    const std::vector<MGenerator*> taken = setsOf(sets);
    sets.removeAll();
    for (MGenerator* set : taken) {
        CObList questions;
        set->moveQuestionsTo(questions);
        for (POSITION pos = questions.getHeadPosition(); pos;)
            pairs.push_back({ static_cast<MQuestion*>(questions.getNext(pos)), set });
    }

    const int count = int(pairs.size());
    // Each position takes its question from those not yet fixed. With three questions, position 0
    // draws from 0 to 2 and position 1 from 1 to 2; the last one is left over and needs no draw.
    for (int i = 0; i + 1 < count; ++i) {
        const int j = randomInt(i, count - 1);
        if (j != i)
            std::swap(pairs[size_t(i)], pairs[size_t(j)]);
    }

    // Each run of adjacent questions from one set goes to one receiving set:
    // the set itself for its first run, an empty copy of it for later ones.
    std::vector<std::pair<MGenerator*, CObList*>> runs;
    // Holds the question list of each set's latest run, and so also tells which sets brought any
    // question at all.
    QHash<MGenerator*, CObList*> lastRunOf;
    CObList* target = nullptr;
    const MGenerator* previous = nullptr;
    for (const Pair& pair : pairs) {
        // With questions in the order A A B A, the first run goes to A itself, the next to B and
        // the last to an empty copy of A, which gives three sets in that order.
        if (!target || pair.set != previous) {
            CObList* const earlier = lastRunOf.value(pair.set);
            MGenerator* receiver = earlier ? emptyCopyOf(pair.set) : pair.set;
            if (receiver) {
                target = new CObList;
                runs.emplace_back(receiver, target);
                lastRunOf.insert(pair.set, target);
                sets.addTail(receiver);
            } else {
                // Without a copy the run joins the set's previous run, so no
                // question is lost.
                target = earlier;
            }
        }
        target->addTail(pair.question);
        previous = pair.set;
    }
    // The lists are handed over only when all are complete, because a run without a copy may still
    // be added to an earlier one.
    for (auto& run : runs) {
        run.first->takeQuestionsFrom(*run.second);
        delete run.second;
    }
    // A set that brought no question has no place any more.
    for (MGenerator* set : taken) {
        if (!lastRunOf.contains(set))
            delete set;
    }
    return true;
}

bool MDocument::scrambleQuestionsAll()
{
    const bool changed = scrambleQuestionsAcrossSets(m_sets);
    // The order decides the numbers, so a scramble is followed by renumbering.
    if (changed)
        renumberQuestions();
    return changed;
}

// Cuts the document into runs of neighbouring sets with the same effective directions and
// scrambles each run for itself, so no question moves past a change of directions.
bool MDocument::scrambleQuestionsByDirections()
{
    if (m_sets.isEmpty())
        return false;
    if (m_sets.getCount() == 1 && getSetAt(0)->getQuestionCount() == 1)
        return false;

    const std::vector<MGenerator*> taken = setsOf(m_sets);
    m_sets.removeAll();
    CObList result;
    CObList run;
    CString runDirections;
    for (MGenerator* set : taken) {
        const CString directions = set->getEffectiveDirections();
        // The remembered directions mean something only while the run holds a set, hence the test
        // for an empty run first.
        if (!run.isEmpty() && !(directions == runDirections)) {
            // The result is of no interest here: a run with a single question is refused and
            // simply goes on as it was.
            scrambleQuestionsAcrossSets(run);
            result.addTail(run);
            run.removeAll();
        }
        run.addTail(set);
        runDirections = directions;
    }
    // No change of directions closes the last run, so it is scrambled after the loop.
    scrambleQuestionsAcrossSets(run);
    m_sets.addTail(result);
    m_sets.addTail(run);
    renumberQuestions();
    return true;
}

// --- consolidating and grouping ------------------------------------------------------

bool MDocument::consolidateSets(CObList& sets)
{
    // Maps each fingerprint to the first set that had it. Of the sets A, B and C, where C has the
    // settings of A, the first two remain and A also takes over the questions of C.
    QHash<QByteArray, MGenerator*> byFingerprint;
    bool merged = false;
    for (POSITION pos = sets.getHeadPosition(); pos;) {
        // The position is kept because getNext() moves on before the set is looked at; removing
        // this entry then leaves the walk at the following one.
        const POSITION here = pos;
        MGenerator* set = setOf(sets.getNext(pos));
        // A custom set is only ever equal to itself.
        const QByteArray fingerprint = isCustomSet(set)
            ? QByteArray("custom:") + QByteArray::number(quintptr(set))
            : QByteArray("set:") + set->settingsBytes();
        MGenerator* first = byFingerprint.value(fingerprint);
        if (!first) {
            byFingerprint.insert(fingerprint, set);
            continue;
        }
        // The questions leave the set before it is deleted and go to the first set by way of a
        // local list.
        CObList questions;
        set->moveQuestionsTo(questions);
        first->takeQuestionsFrom(questions);
        sets.removeAt(here);
        delete set;
        merged = true;
    }
    return merged;
}

bool MDocument::consolidateQuestionSets()
{
    const bool merged = consolidateSets(m_sets);
    if (merged)
        renumberQuestions();
    return merged;
}

// Puts each set behind the last one placed with the same effective directions; groups stand in the
// order of their first set. Directions X Y X Z become X X Y Z. Sets within a group keep their
// order.
bool MDocument::regroupByDirections()
{
    const std::vector<MGenerator*> taken = setsOf(m_sets);
    m_sets.removeAll();
    QHash<QString, POSITION> lastPlaced;
    bool changed = false;
    for (MGenerator* set : taken) {
        const QString key = set->getEffectiveDirections().toQString();
        const auto known = lastPlaced.find(key);
        if (known != lastPlaced.end()) {
            // If the group's last set is also the last set placed, this one follows it anyway and
            // nothing has moved.
            if (known.value() != m_sets.getTailPosition())
                changed = true;
            // The group's position moves on to the new set, so that the next one lands behind it
            // and not before it.
            known.value() = m_sets.insertAfter(known.value(), set);
        } else {
            lastPlaced.insert(key, m_sets.addTail(set));
        }
    }
    renumberQuestions();
    return changed;
}

// Groups by the sets' own directions, not by the effective ones that regroupByDirections()
// compares. Each pass takes the first remaining set and all that match it, so the remainder
// shrinks every time and the loop ends.
void MDocument::groupSimilarTopics()
{
    std::vector<MGenerator*> remaining = setsOf(m_sets);
    m_sets.removeAll();
    while (!remaining.empty()) {
        MGenerator* first = remaining.front();
        const CString standard = first->getDirections();
        std::vector<MGenerator*> rest;
        m_sets.addTail(first);
        for (size_t i = 1; i < remaining.size(); ++i) {
            if (remaining[i]->getDirections() == standard)
                m_sets.addTail(remaining[i]);
            else
                rest.push_back(remaining[i]);
        }
        remaining.swap(rest);
    }
}

// --- regenerating and versions ---------------------------------------------------------

bool MDocument::addRegenerationJobs(MRegenerateThreadController& controller, bool* anyQuestions)
{
    bool questions = false;
    bool anyJob = false;
    eachSet(m_sets, [&](MGenerator* set) {
        // Read-only sets are passed over before the count, so the questions reported are only
        // those of sets that can be regenerated.
        if (isReadOnly(set))
            return;
        const int count = set->getQuestionCount();
        questions = questions || count > 0;
        // A set may have questions and still give no job, which is why the two answers are kept
        // apart.
        if (controller.addJob(set, count))
            anyJob = true;
    });
    if (anyQuestions)
        *anyQuestions = questions;
    return anyJob;
}

// The result tells whether there were questions to regenerate, not whether generating them
// succeeded.
bool MDocument::regenerateAll(bool showFailures)
{
    MRegenerateThreadController controller(true);
    bool anyQuestions = false;
    if (addRegenerationJobs(controller, &anyQuestions))
        runGeneration(controller, showFailures);
    return anyQuestions;
}

void MDocument::prepareVersion(int flags)
{
    // Regenerating comes before the scrambling, which then works on the questions the version will
    // hold.
    if (flags & 1)
        regenerateAll(false);
    scrambleVersion(flags);
}

// Each bit switches on one step, from the narrowest to the widest: 2 for choices, 4 within each
// set, 8 within runs of equal directions, 16 across all sets. A value of 10, for instance,
// scrambles choices and then questions by directions.
void MDocument::scrambleVersion(int flags)
{
    if (flags & 2)
        scrambleChoices();
    if (flags & 4)
        scrambleQuestionsBySet();
    if (flags & 8)
        scrambleQuestionsByDirections();
    if (flags & 16)
        scrambleQuestionsAll();
    renumberQuestions();
}

// --- editing a set ---------------------------------------------------------------------

bool MDocument::editGenerator(MGenerator* set)
{
    if (!set || isReadOnly(set))
        return false;

    QString buttonText = trDocument("Edit && Continue");
    int quantity = -1;
    MGenerator* current = set;
    MGenerator* previous = nullptr;
    bool anyAccepted = false;
    for (;;) {
        // Only the first pass edits the set that was passed in; in later passes the current set is
        // a copy that is not in the document's list yet.
        const bool isNew = current != set;
        // Read before the dialog, as the old directions are needed afterwards to find the sets
        // that shared them.
        const CString oldDirections = current->getEffectiveDirections();
        const int result = current->edit(1, 1, quantity, buttonText);
        bool accepted = result == 1 || result == MQueryOptions::kAddAndContinue;
        if (accepted && !isNew) {
            const CString newDirections = current->getEffectiveDirections();
            if (!(newDirections == oldDirections) && current->usesCustomDirections())
                confirmSharedDirections(current, oldDirections, newDirections, false);
        } else if (accepted) {
            // A new set goes right behind the one it was copied from.
            POSITION after = m_sets.find(previous);
            if (after) {
                m_sets.insertAfter(after, current);
            } else {
                documentShell().warn(trDocument("Error 21786"), trDocument("Failed to insert new generator into list."));
                accepted = false;
            }
        }
        if (!accepted) {
            // Until it is inserted, a copy belongs to this loop, which has to delete it. The set
            // passed in stays whatever the result.
            if (isNew)
                delete current;
            // A new set that found no place ends the chain with it.
            break;
        }
        anyAccepted = true;
        if (result != MQueryOptions::kAddAndContinue)
            break;

        // The next pass adds a set of the same options after this one.
        MGenerator* next = nullptr;
        try {
            next = dynamic_cast<MGenerator*>(cloneByArchive(current));
        } catch (...) {
            next = nullptr;
        }
        // A failed copy only ends the chain; the sets accepted so far stay and the result is still
        // true.
        if (!next) {
            logDocument(kLogWarning, "Could not copy the question set to add another after it.");
            break;
        }
        // Only the options of the copied set are wanted, not its questions.
        next->deleteAllQuestions();
        next->setAnswersRevealed(answersRevealed());
        buttonText = QString::fromLatin1(kAddAndContinueText);
        quantity = current->getQuestionCount();
        previous = current;
        current = next;
    }
    return anyAccepted;
}

// Gives the set its new directions and offers the same to the sets directly after it that had the
// old ones. If the sets after it have directions D D E D and D was the old text, the first two
// change and E ends the walk. Answering no still leaves the set's own change, and the result is
// true.
bool MDocument::confirmSharedDirections(MGenerator* set, const CString& oldDirections, const CString& newDirections,
                                        bool confirmed)
{
    if (oldDirections == newDirections)
        return false;
    bool changed = false;
    bool after = false;
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        MGenerator* each = setOf(m_sets.getNext(pos));
        if (!after) {
            if (each == set) {
                set->setCustomDirections(newDirections);
                changed = true;
                after = true;
            }
            continue;
        }
        if (!(each->getEffectiveDirections() == oldDirections))
            break;
        if (!confirmed) {
            const bool yes = documentShell().askYesNo(
                trDocument("Shared Directions"),
                trDocument("Do you also want to change the directions for the question sets after this one that "
                           "have been sharing its directions?"));
            if (!yes)
                break;
            // The question comes up once, at the first sharing set, and the answer holds for the
            // rest.
            confirmed = true;
        }
        each->setCustomDirections(newDirections);
        changed = true;
    }
    return changed;
}
