#pragma once

// Shared helpers of the math tests.

#include "foundation/cstring.h"

#include <ostream>

// Lets failing expectations show the text of a CString.
inline void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << s.constData() << '"';
}
