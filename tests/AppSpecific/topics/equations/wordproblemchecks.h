#pragma once

// What the word-problem topics' tests share: a template's printf directives
// read off ("%s", "%g", "%i"; "%%" is none), so that every template of a
// table can be checked against the kinds of the values it is filled with,
// and the leading number of an answer text ("2.45 hours", "$6.50/lb").

#include <QString>

struct MStorySentence;

// The directives of a template in order, as the letters s, g and i; "?" for
// any other directive.
QString templateDirectives(const char* text);
// Empty when every template of the table has the directives of its fills;
// otherwise the first that differs.
QString checkSentenceTable(const MStorySentence* table, int count);
// The first number of a text (after a "$"), NaN when none.
double leadingNumber(const QString& text);
