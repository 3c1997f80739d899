#pragma once

// Checks of typed text before it reaches the expression parser or a graph
// command, and the bracket structure that the parsers share. All tests are on
// bytes; the brackets are ( ) [ ] { }. Failures are reported through an
// error text; an empty error means success.

#include "foundation/cstring.h"

class CStringArray;

// The index of the bracket that closes the one at index; 0 when the byte is
// not an opening bracket or the group never closes.
int findMatchingBracket(const char* text, int index);
// True when the text opens with '(' that closes at its last byte or never.
bool isWrappedInParentheses(const char* text);
// True when the text opens with the bracket that closes exactly at its last byte.
bool isEnclosedInParentheses(const char* text);
bool isEnclosedInBraces(const char* text);
bool isEnclosedInBrackets(const char* text);
bool hasOnlyExpressionChars(const char* text);
bool isBalancedParentheses(const char* text);

// The square-bracket group after the first match of keyword (ignoring ASCII
// case) that lies outside square brackets, from start on.
bool findKeywordOutsideBrackets(CString text, const CString& keyword, int& first, int& last,
                                int start);
bool findBracketGroup(CString text, int& first, int& last, int start);

// The function name of a call such as "line(1,2,3,4)", or an empty text with
// the error set.
CString checkFunctionCallSyntax(CString text, CString& error);
// Splits "(a, b, c)" into its top-level items.
void parseCommaList(CString text, CStringArray& items, CString& error);

// Evaluating expression text needs the expression engine, which lives in a
// later area and registers its readers here at start-up.
struct MExpressionApproximation
{
    bool parsed = false;    // the text is a valid expression
    bool evaluated = false; // and it has a numeric value
    double value = 0;
    CString textForm;       // the expression's functional text form
};
using MExpressionApproximator = MExpressionApproximation (*)(const CString& text, int option);
// Reads a parenthesised list of numbers; a new array or null with the error set.
using MNumberListParser = double* (*)(const CString& text, int& count, CString& error, int option);
void setExpressionApproximator(MExpressionApproximator approximator);
void setNumberListParser(MNumberListParser parser);

// The arguments of a function call evaluated to numbers: a new array of
// count doubles (delete[] it), or null with the error set.
double* parseFunctionCall(CString text, CString& name, int& count, CString& error, int option);
bool approximateExpressionText(const CString& text, double& value, CString& error, int option);
