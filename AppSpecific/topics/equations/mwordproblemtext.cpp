#include "mwordproblemtext.h"

#include "document/mdocument.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mdocumentcontext.h"

namespace {

// A letter page with inch margins: half of 6.5 inches less the column's
// reserve of 0.8 inch, in twips.
constexpr int kDefaultHalfColumnWidth = 4680 - 1152;

} // namespace

int wordProblemWidth()
{
    const auto* document = dynamic_cast<const MDocument*>(currentDocumentContext());
    return document ? document->getHalfColumnContentWidth() : kDefaultHalfColumnWidth;
}

MMathList storyBody(const CString& story)
{
    MMathList body;
    body.parseText(story, wordProblemWidth(), nullptr);
    return body;
}

MMathObject answerText(const CString& text)
{
    return MMathObject(text);
}
