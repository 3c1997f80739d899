#pragma once

// The math spans of a typed custom-question text, found as the text notation
// finds them: every outermost span from an unescaped "[" to its matching
// "]", and an unclosed span running to the end. The editor names the spans
// that the notation could not read under its sample, so that nothing typed
// silently turns into something else.

#include "foundation/cstring.h"

#include <QStringList>

#include <functional>

// Scans the text for math spans, starting at the bracket depth given (an
// unclosed span of an earlier block carries on from position 0): reports
// each outermost span that closes, and an unclosed one as running to the
// end, by its start and length. Returns the depth at the end (never below 0).
// An escaped "\[" opens nothing; "]" is not escapable.
int scanMathSpans(const QString& text, int depth, const std::function<void(int start, int length)>& span);
// The outermost spans, brackets included, in order.
QStringList mathSpansOf(const CString& text);
// The spans whose math cannot be read, as typed.
QStringList unreadableMathSpans(const CString& text);
