#pragma once

// Two scanners of 8-bit text shared by list parsing, the expression parser
// and word wrapping.

#include "foundation/cstring.h"

// The index of the first ',' after position that lies outside square
// brackets, parentheses and double quotes; -1 when there is none.
int findTopLevelComma(const CString& text, int position);
// The index of the first blank or line feed at or after start; the text's
// length when there is none.
int findWordBreak(const CString& text, int start);
