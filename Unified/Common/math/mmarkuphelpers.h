#pragma once

// The string routines every markup writer shares: escaping user text for
// markup embedded in HTML, text items and names, relation symbols, the
// "atom" tests that decide whether a piece must be grouped before it is used
// as an argument, and the join that puts a blank between two pieces only
// where they would otherwise run together (a TeX command swallowing the next
// letter, AsciiMath digits or a keyword spelled across the seam).
//
// Mode 0 is TeX, mode 1 AsciiMath. Letters and digits are ASCII only.

#include "foundation/cstring.h"

#include <QStringList>

// The AsciiMath symbol names, shortest first, filled by
// buildAsciiMathKeywordList during start-up.
extern QStringList asciiMathKeywords;
void buildAsciiMathKeywordList();

// "&", "<", ">" as entities, backticks as apostrophes, "\(" and "\)" broken
// by an empty HTML comment, runs of blanks kept with "&nbsp;".
CString escapeMarkup(const CString& text);
// A text made safe as one value inside a style attribute (a font family):
// quotes, "<", ">", ";", "&", backslashes, braces and control characters are
// dropped, so the value can neither end the attribute, the quoted CSS name
// or the declaration, nor bring in an entity that decodes to one of those.
CString styleValueMarkup(const CString& text);
// A number as markup styles write it: "0.5" as ".5", "-0.5" as "-.5".
CString withoutLeadingZero(const CString& number);
// The text as a text item: "text(...)" or "\text{...}". Characters that would
// end the item early or start a command are written outside it.
CString textMarkup(int mode, const CString& text);
// A variable or point name; empty when the mode cannot write it.
CString nameMarkup(int mode, const CString& name);
// The symbol of a relation code 40, 50, 60, 70 or 100; empty for others.
CString relationMarkup(int mode, int code);
// 0 to 9 bare, any other value (taken as unsigned) in braces.
CString texIntegerArgument(long long n);
inline CString texGroup(long long n)
{
    return texIntegerArgument(n);
}
bool isMarkupBracketFree(int mode, const CString& text);
bool isPlainNumber(const CString& text, bool allowMinus);
int findTopLevelChar(const CString& text, char c);
bool isTexAtom(const CString& markup);
CString groupTexArgument(const CString& markup);
bool isAsciiMathFunctionAtom(const CString& markup);
bool isAsciiMathAtom(const CString& markup, int allowSubscript = 0, int allowPower = 0);

CString joinMarkup(int mode, const CString& left, const CString& right);
CString joinMarkup3(int mode, const CString& a, const CString& b, const CString& c);
CString joinMarkup4(int mode, const CString& a, const CString& b, const CString& c, const CString& d);
CString joinMarkup5(int mode, const CString& a, const CString& b, const CString& c, const CString& d,
                    const CString& e);
CString joinMarkup6(int mode, const CString& a, const CString& b, const CString& c, const CString& d,
                    const CString& e, const CString& f);
