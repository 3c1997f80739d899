#pragma once

// Shared helpers of the math tests.

#include "foundation/cstring.h"

#include <ostream>

// Lets failing expectations show the text of a CString.
inline void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << s.constData() << '"';
}

#include "math/mvariablelist.h"

#include <initializer_list>

// A variable list with these entries appended in order (not normalised).
inline MVariableList list(std::initializer_list<MVariable> entries)
{
    MVariableList l;
    for (const MVariable& v : entries)
        l.append(v);
    return l;
}
