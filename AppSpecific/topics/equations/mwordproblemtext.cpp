/*
 * Turns filled story sentences into what a question shows, and puts the question together.
 * storyBody breaks a finished story into lines and answerText wraps one amount;
 * newWordProblemQuestion then joins body, answer and wrong choices, and marks the body as rejected
 * when the story or a draw failed. Nothing is kept between calls, but the line width follows the
 * current document.
 */
#include "mwordproblemtext.h"

#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mdocumentcontext.h"

namespace {

// A letter page with inch margins: half of 6.5 inches less the column's
// reserve of 0.8 inch, in twips.
constexpr int kDefaultHalfColumnWidth = 4680 - 1152;

} // namespace

const char* const kFillMismatch = "<?>";

int wordProblemWidth()
{
    const MDocumentContext* document = currentDocumentContext();
    return document ? document->getHalfColumnContentWidth() : kDefaultHalfColumnWidth;
}

CString fillSentence(const MStorySentence& sentence, std::initializer_list<MStoryValue> values)
{
    CString out;
    const MStoryValue* next = values.begin();
    for (const char* p = sentence.text; *p; ++p) {
        // A % that ends the template has no directive and is copied as it stands.
        if (*p != '%' || !p[1]) {
            const char one[2] = { *p, 0 };
            out += one;
            continue;
        }
        const char directive = *++p;
        if (directive == '%') {
            out += "%";
            continue;
        }
        if (next == values.end()) {
            out += kFillMismatch;
            continue;
        }
        // The value is used up even when its kind is wrong, so later directives still meet their
        // own values: "%s %g" filled with 5 and 2.5 gives "<?> 2.5".
        const MStoryValue& v = *next++;
        CString piece;
        if ((directive == 's') == v.isNumber || (directive != 's' && directive != 'g' && directive != 'i'))
            piece = kFillMismatch;
        else if (directive == 's')
            piece = v.text;
        else if (directive == 'g')
            piece.format("%g", v.number);
        else
            piece.format("%i", int(v.number));
        out += piece;
    }
    if (next != values.end())
        out += kFillMismatch;
    return out;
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

MExpQuestion* newWordProblemQuestion(bool multipleChoice, bool answersRevealed, qint32 code,
                                     const qint32 signature[6], MMathList& body, const MMathList& answer, bool sound,
                                     int answerKey, const std::function<MMathObject(int& key, bool& drawn)>& next)
{
    MExpQuestion* made = newTopicQuestion(multipleChoice, answersRevealed);
    made->setSignature(code, signature[0], signature[1], signature[2], signature[3], signature[4], signature[5]);
    made->setInstruction(CString(), false);
    made->setChoice(0, answer, true);
    bool drawn = true;
    // The order matters: an unsound story asks for no wrong choices, and drawn is read only after
    // the draws have set it.
    sound = sound
        && offerWrongChoices(*made, answerKey, false, [&](int, int& key) {
               bool ok = true;
               MMathObject candidate = next(key, ok);
               drawn = drawn && ok;
               return candidate;
           })
        && drawn;
    // The mark goes on the body before the question receives it.
    if (!sound)
        markRejected(body);
    made->setQuestion(body);
    made->shuffleChoices(true);
    return made;
}
