#pragma once

// Small functions on the program's 8-bit strings and on plain character
// buffers. Character classes and case changes are ASCII only: a byte of 0x80
// or above is never a letter or a digit, and upper-casing changes a to z alone.

#include "foundation/cstring.h"

#include <QChar>
#include <QUrl>

class CStringArray;

bool isAsciiLetter(char c);
// The same test on a UTF-16 character: no letter past 0x7f is an ASCII letter.
bool isAsciiLetter(QChar c);
bool isDigitChar(char c);
bool isAllLetters(const CString& text);
// Buffer edits; the terminator moves with the text. insertCharAt needs room
// for one more byte and ignores a negative index.
void eraseCharAt(char* buffer, int index);
void insertCharAt(char* buffer, char c, int index);

CString formatCString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
bool startsWith(const CString& text, const CString& prefix, bool caseSensitive);
bool beginsWith(CString text, CString prefix, bool caseSensitive);
int findText(CString text, CString part, int start, bool caseSensitive);
CString capitalizeFirst(const CString& text);
// Upper-cases the first byte and every byte after a blank or a hyphen.
void capitalizeWords(CString& text);
// Appends every well-formed e-mail address in the text, keeping what the
// array held; an array still empty afterwards means the text has none.
void findEmailAddresses(const CString& text, CStringArray& addresses);
// "red, green, blue" + "and" gives "red, green, and blue"; a two-item list
// loses its comma: "red and green".
void insertFinalConjunction(CString& list, const CString& word);
int textHash(const CString& text);
// "%.12g" without trailing zeros, with thousands separators. Texts that
// "%.12g" writes with an exponent are shown as it writes them.
CString formatNumber(double value, bool spaceDecimals);
// Colour text of math markup for a 0x00BBGGRR value: "red", "#RGB" or "#RRGGBB".
CString colorName(int colour);
CString trigFunctionName(int code);

// Help topics: 0 home, 1 custom questions, 2 a question's graph, 3 a choice's
// graph, 4 the graph dialog.
constexpr const char* kHelpBaseAddressKey = "Help/BaseAddress";
// The page of a topic under the help site's base address (the setting
// kHelpBaseAddressKey); empty for an unknown topic or a base address that is
// not HTTPS.
QUrl helpPageAddress(int topic, const QUrl& base);

// Empties the list, then appends every well-formed e-mail address in the text.
void extractEmailAddresses(CString text, CStringArray& list);

void swapStrings(CString& a, CString& b);
