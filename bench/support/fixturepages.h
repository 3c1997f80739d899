#pragma once

// An assignment of the tests' fixture topic grown to a number of pages, in
// sets of ten questions unless told otherwise, on Letter paper; the benches
// of the page view and the main window edit it.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "util/mrandom.h"

inline void fillFixturePages(MDocument& document, int pages, int questionsPerSet = 10)
{
    document.reset();
    document.setPaperSizeCode(2);
    threadSrand(31);
    for (int i = 0; i < 10 * pages && document.countPages(MAnswerSheet::None) < pages; ++i) {
        document.appendSet(makeFixtureSet(questionsPerSet));
        document.renumberQuestions();
    }
}
