#pragma once

// The polynomial topics as the topic kit sees them: class names, the answer
// rules (the answer is the body's value, written as the engine prints a
// polynomial, without a coefficient 1, "+ -" or "-0"; for naming, the name
// of the body's degree and term count), out-of-range values, and the option
// cases beyond the presets that the checks cover.

#include "topickit.h"
#include "topicchecks.h"

class MAddPolynomialGenerator;
class MDividePolyGenerator;
class MMultiplyPolyGenerator;
class MMultiplyPolySpecialGenerator;
class MExpression;

// The only expression of a list (null when it holds anything else).
const MExpression* onlyExpression(const MMathList& list);
// What is wrong with an expression as printed: a coefficient 1, "+ -", "-0".
QString printedFormFault(const MExpression& e);

MTopicKitTopic addPolynomialTopic();
QList<MTopicOptions> addPolynomialCases();

MTopicKitTopic multiplyPolyTopic();
QList<MTopicOptions> multiplyPolyCases();

MTopicKitTopic specialProductTopic();
QList<MTopicOptions> specialProductCases();

MTopicKitTopic dividePolyTopic();
// The cases that ask for no remainder say so in their names.
QList<MTopicOptions> dividePolyCases();

// "Naming polynomials": its answer rule reads the stated name back against
// the engine's degree and term count of the body.
MTopicKitTopic namingTopic();
QList<MTopicOptions> namingCases();
// The text of a list that is one text object (a choice's name); empty otherwise.
QString statedName(const MMathList& list);

// The questions among count (made on the seed, both question types in
// turn) whose answer stands alone, as printed, in one of the looks named
// (choicelooks.h); example receives the last one and its look.
int answersAloneInLooks(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                        const QStringList& looks, QString* example = nullptr);
