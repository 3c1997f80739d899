#pragma once

// TEMPORARY STAND-IN: thin versions of the shared markup-string routines
// (brace groups, atoms, text markup, the spacing join) that the math object
// types provide in full. Numbers, variables and terms need them now; replace
// this file with the full routines when they land, keeping these names.

#include "foundation/cstring.h"

// "{n}" when n is negative or above 9, else the bare digit.
CString texGroup(long long n);
// In AsciiMath: no "(" or ")"; in TeX: no "{", "}", "\(" or "\)".
bool isMarkupBracketFree(int mode, const CString& text);
// A single TeX token: a letter, a number, a sign with a number, or one
// command with its brace arguments.
bool isTexAtom(const CString& markup);
// A single AsciiMath atom: a number (optionally negative), a letter, a known
// symbol name or one whole "text(...)" group.
bool isAsciiMathAtom(const CString& markup, int = 0, int = 0);
// Text made safe for HTML pages, wrapped as text markup of the mode.
CString textMarkup(int mode, const CString& text);
// The two pieces concatenated, with a blank where they would run together.
CString joinMarkup(int mode, const CString& left, const CString& right);
