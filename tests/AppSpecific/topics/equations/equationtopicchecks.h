#pragma once

// The answer rule of the equation topics whose answer is a solution set,
// checked by re-computation: every listed solution, put for the variable,
// makes both sides equal; "all real numbers" holds at a spread of random
// points; "No solution." leaves L - R a non-zero constant (checked at those
// points too). Also the helpers their tests share: a case that sets fields
// of the set, the body's equation and the answer set.

#include "topickit.h"
#include "AppSpecific/topics/topicsets.h"

#include <QByteArray>

#include <initializer_list>

class MEquation;
class MExpQuestion;
class MSolutionSet;

// Empty when the question's correct choice answers its body.
QString checkSolutionSetAnswer(const MExpQuestion& question);

// The equation of the body (null when the body holds none) and the answer set.
const MEquation* bodyEquation(const MExpQuestion& question);
const MSolutionSet* answerSet(const MExpQuestion& question);
// The letter of the equation's one variable (0 when it has not one).
char equationLetter(const MEquation& equation);

// A case that sets fields of a set of the topic T and hands them to its dialog.
template <typename T>
MTopicOptions topicCase(const char* name, const std::function<void(T&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<T&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

// The kit's checks over a list of cases: the sweep of each, the stored
// options of each, and sets on worker threads for each preset.
void expectCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int questions);
void expectCasesRoundTrip(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);
// The kit's out-of-range load where questions may reject themselves.
void expectOutOfRangeLoadsAllowingRejections(const MTopicKitTopic& topic);
void expectPresetsThreaded(const MTopicKitTopic& topic, int count);

// The bytes a set stores after the record of its MGenerator part.
QByteArray topicRecord(MGenerator& set);
// Int32 values as stored.
QByteArray storedInts(std::initializer_list<qint32> values);
