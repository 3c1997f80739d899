#pragma once

// What the word-problem topics' tests share: a template's printf directives
// read off ("%s", "%g", "%i"; "%%" is none), so that every template of a
// table can be checked against the kinds of the values it is filled with,
// and the leading number of an answer text ("2.45 hours", "$6.50/lb").
// Also the walk over one set's questions that the story checks take.

#include "topickit.h"

#include <QString>

#include <functional>

struct MStorySentence;

// The directives of a template in order, as the letters s, g and i; "?" for
// any other directive.
QString templateDirectives(const char* text);
// Empty when every template of the table has the directives of its fills;
// otherwise the first that differs.
QString checkSentenceTable(const MStorySentence* table, int count);
// The first number of a text (after a "$"), NaN when none.
double leadingNumber(const QString& text);

// Questions made one at a time on a new multiple-choice set of the class
// with the options, from the seed on, each visited with the set (whose
// working state it was made from); a rejected question fails the test.
void forEachWordProblem(const char* className, const MTopicOptions& options, int count, unsigned seed,
                        const std::function<void(const MGenerator&, const MExpQuestion&)>& visit);
