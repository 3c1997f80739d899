#pragma once

// The programs of the product family, one per course, which share the
// assignment file format. A question set made by another of them is shown
// with that program's abbreviation in front of its title, and named by a
// two-letter code where the online service is told where a set came from.

#include "foundation/cstring.h"

#include <QString>

// The translated abbreviation of the program with that product name
// (compared without regard to case), or "Unknown".
QString siblingProgramAbbreviation(const CString& productName);

// The two-letter code of the program with that product name (compared
// without regard to case), or an empty text when no program has that name.
CString siblingProgramCode(const CString& productName);
