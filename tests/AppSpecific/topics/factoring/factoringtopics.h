#pragma once

// The factoring topics as the topic kit sees them: class names, the answer
// rule (the answer, multiplied out, is the body), out-of-range values, and
// the option cases beyond the presets that the checks cover.

#include "topickit.h"
#include "topicchecks.h"

#include "generators/mgenerator.h"

#include <QList>
#include <QString>
#include <QStringList>

class MSympyRun;

class MFactorByGroupingGenerator;
class MFactorCommonFactorGenerator;
class MFactorGenerator;
class MFactorSpecialGenerator;

// The "factored" rule's lines of a topic whose only text choice is "Not factorable".
void writeFactoredLines(MSympyRun& run, const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);

MTopicKitTopic commonFactorTopic();
QList<MTopicOptions> commonFactorCases();

// Why "Not factorable" may stand alone among factorizations: it is the one
// answer in words, and a second worded choice could only say the same.
extern const char* const kNotFactorableReason;
// The first multiple-choice question of count made on the seed whose answer
// gives itself away by its form but is not "Not factorable"; empty when none.
QString giveawayBesideNotFactorable(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed,
                                    int count);

// What a run of questions shows apart in some of the kit's looks
// (choicelooks.h), both formats: the values ("a leading sign yes") that at
// least `least` shown wrong choices take and no answer does, and the
// questions whose answer stands alone in one of the looks, with an example;
// a side of a look that the kit's table of reasons names for the options is
// left out.
struct MLooksApart
{
    QStringList wrongOnly;
    int answerAlone = 0;
    QString example;
};
MLooksApart looksApart(const MTopicKitTopic& topic, const MTopicOptions& options, const QList<int>& looks,
                       unsigned seed, int count, int least);

MTopicKitTopic quadraticFactorTopic();
QList<MTopicOptions> quadraticFactorCases();

MTopicKitTopic specialFactorTopic();
QList<MTopicOptions> specialFactorCases();

MTopicKitTopic groupingFactorTopic();
QList<MTopicOptions> groupingFactorCases();
