#pragma once

// The kit's twin rule: no set shows one question twice. Two questions are
// twins when a student reads the same question in both: the same
// instruction and body once the letters are renamed in order of appearance
// (but the topic's kept letters) and the factors of every product, the
// roots, the members of a solution set and the equations of a system are
// put in one order. The answer does not count: a question asked twice is
// asked twice, whatever words its answer happens to be written in (one
// expression answered once "a number minus 7" and once "7 less than n").
//
// The sweep's own check of each set uses this key; in a full sweep
// (OMNARO_FULL_SWEEPS=1, tools/full-sweeps.sh) each preset is held to
// kFullTwinSets sets of kTwinSetSize besides, which sweepTwins makes with
// nothing else checked, so that they cost little more than their making.

#include "topickit.h"

#include "questions/mquestion.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MGenerator;

constexpr int kFullTwinSets = 100;
constexpr int kTwinSetSize = 20;

// The question as a student reads it, without its answer (see above).
QString printedQuestionKey(const MExpQuestion& question, const QString& keptLetters = QString());
// The twins among the questions of one set, by their printed key.
QStringList checkPrintedTwins(const MChoiceRulesAllowance& allowance, const QList<const MExpQuestion*>& questions);

struct MTwinSweep
{
    int sets = 0;
    int questions = 0;
    // The pairs of twins found, over every set.
    int twins = 0;
    QStringList problems;
};

// Sets of kTwinSetSize (no more than the options' set size), one per seed
// from firstSeed on, filled as generation fills them; odd seeds make
// multiple choice, even ones free response.
MTwinSweep sweepTwins(const MTopicKitTopic& topic, const MTopicOptions& options, int sets,
                      unsigned firstSeed = 1);

// Twins by the student's eye in a topic's own regression cases: questions
// keyed by what a student reads (the body with its letters set aside,
// factors or points in one order) must share their signature, so that the
// set's duplicate test refuses the second. A test adds the questions it
// makes and expects some twins, so that it shows the case at all.
class MTwinSignatures
{
public:
    // Expects the question to sign like the first one of its key.
    void add(const QString& key, const MQuestion& question);
    int twins() const { return m_twins; }

private:
    QHash<QString, MQuestionSignature> m_seen;
    int m_twins = 0;
};

// Questions of a new set of the class on the options, made from the seed
// and keyed by the kit's printed question (printedQuestionKey): each must
// sign like the first of its key. The topics are registered first. Returns
// the twins met.
int printedTwinsSignAlike(const char* className, const MTopicOptions& options, unsigned seed, int count,
                          const QString& keptLetters = QString());

// Makes count questions of the set and expects each to be sound and every
// two that are twins by the canonical question of choicerules.h (which
// counts the answer too) to share a signature, so that the set refuses the
// second; the number of twins met.
int expectTwinsShareASignature(MGenerator& set, int count);
