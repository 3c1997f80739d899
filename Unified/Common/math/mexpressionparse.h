#pragma once

// The free readers built on the expression text constructor: the function
// name tests of the grammar and the readers of parenthesised lists of
// expressions and numbers (graph commands, function-call syntax checks).

#include "foundation/cstring.h"

class MExpression;

// One of the 37 function names of the grammar, without regard to case.
bool isFunctionName(const char* name);
// The length of the longest of those names.
int longestFunctionNameLength();
// The text starts with such a name directly followed by "(".
bool startsWithFunctionCall(const char* text);

// "(a, b, ...)" read as expressions, each given the display option code: a
// new array of count expressions (delete[] it), or null with the error set
// ("Function parameter required", "Invalid expression '%s'").
MExpression* parseExpressionList(const CString& text, int& count, CString& error, int option);
// The values of count expressions: a new array (delete[] it), or null with
// the error "Could not approximate %s" naming the first that has none.
double* approximateExpressionList(const MExpression* expressions, int count, CString& error);
// The two above in turn; the array of doubles belongs to the caller.
double* parseNumberList(const CString& text, int& count, CString& error, int option);

// Hands the number-list reader and the expression approximator to the syntax
// checks of util, which cannot call the math area themselves. Part of the
// static set-up.
void registerExpressionReaders();
