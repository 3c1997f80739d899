#pragma once

// The topics of the chapter "Proportions and Percents" as the topic kit sees
// them: each one's class name, its answer rule, its out-of-range values and
// the option cases beyond the presets that its checks cover; and the exact
// re-computation of the two percent topics from their sentences.

#include "topickit.h"
#include "topicchecks.h"
#include "topicclasssets.h"

#include "topics/algebra1topics.h"

#include <QList>
#include <QString>

MTopicKitTopic proportionsTopic();
MTopicKitTopic percentTopic();
MTopicKitTopic percentChangeTopic();

// The presets, then the option cases of each topic.
QList<MTopicOptions> proportionsCases();
QList<MTopicOptions> percentCases();
QList<MTopicOptions> percentChangeCases();

// What is wrong with a percent question, worked out again from its sentence
// in exact decimals; rounding is the percent-of-change rounding (0 nearest
// percent, 1 nearest tenth, -1 either).
QString percentProblem(const MExpQuestion& question);
QString percentChangeProblem(const MExpQuestion& question, int rounding);
