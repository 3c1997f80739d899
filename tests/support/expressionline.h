#pragma once

// A line of a label followed by an expression read from its text, for the
// sample pictures of the tests.

#include "math/mmathlist.h"
#include "math/mmathobject.h"

inline MMathList expressionLine(const char* label, const char* text)
{
    MMathList list{ MMathObject(label) };
    MMathObject math;
    math.setFromText(CString(text));
    list.append(math);
    return list;
}
