#pragma once

// Lines of the statistics topics' questions and answers that hold only text.

#include "foundation/cstring.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

namespace statisticstext {

inline MMathList textLine(const CString& text)
{
    return MMathList(MMathObject(text));
}

} // namespace statisticstext
