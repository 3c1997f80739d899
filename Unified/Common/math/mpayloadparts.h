#pragma once

// Small services shared by the integral and evaluation-bar payloads: the
// variable a part is taken with respect to, the bracketed parts of their
// phrase forms, their bound and value lists, and the copies and hashes of
// their parts that may be absent.

#include "foundation/cstring.h"

class MEquation;
class MExpression;
class MMathList;

namespace payloadparts {

// A term (coefficient 1, exponent 1, subscript kept) of the expression's
// first variable that is neither e nor pi; the default letter when it has none.
MExpression variableTerm(const MExpression& e, char defaultLetter = 'x');

// Whether the expression has exactly one variable (e and pi not counted)
// and that variable, as a term, is equivalent to the given one.
bool isOnlyVariable(const MExpression& e, const MExpression& variable);

// The source text of a copy (the writer rewrites fraction terms in place).
CString sourceText(const MExpression& e, bool bracket);

// The text inside the square brackets that follow the key word at bracket
// depth 0; false when the key word or its brackets are missing.
bool keywordPart(const CString& text, const char* keyword, CString& part);

// Removes the blanks at both ends and one pair of enclosing square brackets.
CString stripPhraseBrackets(const char* text);

// A new list read from the text of a bound or value by the list text
// notation, as one span unless the text is notation already, then
// simplified.
MMathList* readValueList(const CString& text, int simplifyMode);
// A new list holding one expression object made from a copy.
MMathList* listOf(const MExpression& e);
MMathList* copyOf(const MMathList* list);
// A copy of an expression part; null for none.
MExpression* copyPart(const MExpression* e);
// The hash of a part, 0 for none.
quint32 hashOf(const MExpression* e);
quint32 hashOf(const MMathList* list);
// The markup of a copy of the list at the default font size; empty for none.
CString listMarkup(const MMathList* list, int mode);
// The equation of a list that holds exactly one, or null.
MEquation* singleEquation(const MMathList* list);

} // namespace payloadparts
