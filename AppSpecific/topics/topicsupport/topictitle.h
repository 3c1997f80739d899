#pragma once

// A set's title made of the items its options ask for: the start, then the
// texts of the items that apply, joined by ", ".

#include "foundation/cstring.h"

#include <initializer_list>
#include <utility>

CString joinedTitle(const char* start, std::initializer_list<std::pair<bool, const char*>> items);
