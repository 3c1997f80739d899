#pragma once

// The kit's rule of one seed, one set of bytes: a set filled from a seed
// stores the same bytes however often, and in whatever process, it is
// filled. Anything a question maker reads that is not the seed (an engine
// left running by the sets before, the clock, an address, a hash table's
// order, which Qt seeds afresh in every process) shows as two digests of
// one class and preset.
//
// A digest covers sets of kSeedSetSize filled one after the other on the
// calling thread, from the seed on (one seed a set), as generation fills
// them: kSeedBytesQuestions in all, or kFullSeedBytesQuestions in a full
// sweep (OMNARO_FULL_SWEEPS=1, tools/full-sweeps.sh). The rule compares
// two runs in this process, and the lines of two runs of a digests program
// (the kit's main seeddigestsmain.cpp with seedDigestTopics of the program).

#include "topickit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

constexpr int kSeedSetSize = 20;
constexpr int kSeedBytesQuestions = 20;
constexpr int kFullSeedBytesQuestions = 200;
// The seed the rule's runs share.
constexpr unsigned kSeedBytesSeed = 20260102;

// A class and the options its digests are made on.
struct MSeedDigestTopic
{
    QString className;
    QList<MTopicOptions> options;
};

// The questions a digest covers.
int seedBytesQuestions();
// The stored bytes of the sets of the class on the options, from the seed.
QByteArray seededSetBytes(const char* className, const MTopicOptions& options, unsigned seed, int questions);
// One line "class options digest" for each options of each topic.
QStringList seedDigestLines(const QList<MSeedDigestTopic>& topics, unsigned seed, int questions);
// The lines of a run that another run does not have, by class and options
// ("class options: digest / digest", or "missing").
QStringList seedDigestDifferences(const QStringList& first, const QStringList& second);
// The digest lines of two runs of the topics in this process that differ.
QStringList sameProcessSeedDifferences(const QList<MSeedDigestTopic>& topics, unsigned seed, int questions);
// The digest lines of two runs of the digests program (a file beside this
// program's) that differ; the programs run side by side. A program that
// fails gives a line that says so.
QStringList twoProcessSeedDifferences(const QString& program, unsigned seed, int questions);

// Defined by each digests program: registers its topics and names them.
QList<MSeedDigestTopic> seedDigestTopics();
