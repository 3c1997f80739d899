/*
 * Appends the applying texts in list order: with y switched off among x, y, z, the start is
 * followed by "x, z".
 */
#include "topictitle.h"

CString joinedTitle(const char* start, std::initializer_list<std::pair<bool, const char*>> items)
{
    CString title = start;
    bool first = true;
    for (const auto& item : items) {
        if (!item.first)
            continue;
        if (!first)
            title += ", ";
        title += item.second;
        first = false;
    }
    return title;
}
