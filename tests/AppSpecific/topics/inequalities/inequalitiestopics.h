#pragma once

// The topics of the chapter "Inequalities" as the topic kit sees them: each
// one's class name, its answer rule and the option cases beyond the presets
// that its checks cover; and the readers the rules share: the set of numbers
// an inequality describes, worked out here from the inequality's values
// (not by the engine's solver), and the set a number-line picture shows,
// read back from its drawing elements.

#include "figurereadback.h"
#include "sympyline.h"
#include "topickit.h"
#include "topicchecks.h"

#include <QList>
#include <QString>

#include <string>

class MExpQuestion;
class MGenerator;
class MInequality;
class MMathList;
class MShape;

// A set of real numbers as disjoint intervals; infinite ends are unbounded.
using MNumberSet = QList<MNumberLineInterval>;

// The set of a linear inequality in one letter, from its sides' values at
// two points; false when it is not linear in one letter (or the letter
// cancels).
bool linearInequalitySet(const MInequality& inequality, MNumberSet& set);
// The same, and where the letter cancels all real numbers or the empty set.
bool inequalitySet(const MInequality& inequality, MNumberSet& set);
// The set of outside operations on |inside| compared with a number, the
// inside linear: the sides' difference is linear on either side of the
// inside's zero.
bool absoluteValueInequalitySet(const MInequality& inequality, MNumberSet& set);
bool sameNumberSet(const MNumberSet& a, const MNumberSet& b);
QString describeSet(const MNumberSet& set);
// The set each part of a choice states: every inequality and every
// number-line picture (text parts are skipped); false when a part cannot be
// read.
bool choiceParts(const MMathList& choice, QList<MNumberSet>& parts);

// The set as SymPy input: an Interval, a Union of them, EmptySet or Reals,
// with each end written as the exact rational it stands for.
std::string numberSetToSympy(const MNumberSet& set);
// A one-sided set as the inequality of the letter that describes it
// (x < 3); "?" for any other set.
std::string rayToSympy(const MNumberSet& set, char letter);
// An inequality as SymPy input: (left) < (right).
std::string inequalityToSympy(const MInequality& inequality);
// Each choice's parts as SymPy input, joined by " ; " (rule inequality-parts).
std::string choicePartsToSympy(const MMathList& choice);

// The line of rule inequality-parts for a question whose body is one
// inequality: its letter and the inequality as SymPy's input.
MSympyLine givenInequalityLine(const QString& caseName, const MExpQuestion& question);
// The same for a compound body: both parts as inequality= and the connector as join=.
MSympyLine givenCompoundLine(const QString& caseName, const MExpQuestion& question);

MTopicKitTopic graphInequalitiesTopic();
// The presets, then the topic's option cases.
QList<MTopicOptions> graphInequalitiesCases();

MTopicKitTopic oneStepInequalitiesTopic();
QList<MTopicOptions> oneStepInequalitiesCases();

MTopicKitTopic twoStepInequalitiesTopic();
QList<MTopicOptions> twoStepInequalitiesCases();

MTopicKitTopic multiStepInequalitiesTopic();
QList<MTopicOptions> multiStepInequalitiesCases();

MTopicKitTopic absValueInequalitiesTopic();
QList<MTopicOptions> absValueInequalitiesCases();

MTopicKitTopic compoundInequalitiesTopic();
QList<MTopicOptions> compoundInequalitiesCases();
