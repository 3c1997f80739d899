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

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;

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
