#pragma once

// A duplicate key of a question's text in which the letters do not count:
// two questions that differ only in their variable's letter are one
// question for a student. Letters are renamed in order of first appearance;
// words of three letters or more ("use", "and") keep theirs.

#include <QString>

class MMathList;

int letterFreeTextKey(const QString& text);
// The key of a body's source text.
int letterFreeBodyKey(const MMathList& body);
