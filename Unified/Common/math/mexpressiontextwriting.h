#pragma once

// What the source text and display text writers share: the call names of
// the function kinds, the words of a one-sided limit, and joining children.

#include "math/mexpression.h"

// The name written before "(" for a function kind ("sin", "asec", "abs",
// "int", ...); null for the other kinds.
const char* expressionFunctionName(int kind);
// " from the left" or " from the right" for a limit with a fourth child
// equivalent to -1 or 1; empty otherwise.
const char* limitSideText(const MExpression& limit);

// A string grows to exactly what each append needs, so a long text written
// piece by piece would be copied once per piece: the writers take room
// ahead, doubling it.
inline void reserveTextAhead(CString& out)
{
    constexpr int kSlack = 256;
    if (out.getCapacity() - out.getLength() < kSlack)
        out.reserve(int(qMin<qint64>(CString::kMaxLength, 2 * qint64(out.getLength()) + kSlack)));
}

// The non-null children written by write(child, out), joined by separator.
template <typename Write>
void appendChildTexts(CString& out, const MExpression& e, const char* separator, Write write)
{
    bool first = true;
    for (int k = 0; k < e.childCount(); ++k) {
        const MExpression* c = e.getChild(k);
        if (!c)
            continue;
        reserveTextAhead(out);
        if (!first)
            out += separator;
        first = false;
        write(*c, out);
    }
}
