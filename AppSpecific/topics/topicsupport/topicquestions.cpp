/*
 * Carries a question from creation to hand-over: a maker takes a new question, fills its choices
 * with the answer at 0, and passes it on with its body. Draws that fail are not reported by a null
 * pointer but by a false flag, which finishQuestion turns into an invalid expression in the body.
 */
#include "topicquestions.h"

#include "choiceforms.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

#include <QSet>

MExpQuestion* newTopicQuestion(bool multipleChoice, bool answersRevealed)
{
    auto* question = new MExpQuestion;
    question->setQuestionType(multipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed);
    return question;
}

void markRejected(MMathList& body)
{
    MExpression invalid;
    invalid.clear();
    body.append(MMathObject(invalid));
}

MQuestion* finishQuestion(MExpQuestion* question, MMathList body, bool sound, MChoiceOrder order)
{
    // The mark must go in before setQuestion, which is handed the body as it then stands.
    if (!sound)
        markRejected(body);
    question->setQuestion(body);
    if (order == MChoiceOrder::kShuffled)
        question->shuffleChoices(true);
    return question;
}

// Choice 0 must already hold the answer, because the look watch is built from it.
bool offerWrongChoices(MExpQuestion& question, int answerKey, bool byHash,
                       const std::function<MMathObject(int position, int& key)>& next, bool signs)
{
    constexpr int kChoicesMade = 5;
    QSet<int> keys{ answerKey };
    // The last place shown passes over a candidate that would leave the answer
    // alone in a look (choiceforms.h), for a while.
    choiceforms::MAnswerLookWatch looks(question.choiceAt(0), choiceforms::lastShownPosition(question),
                                        choiceforms::kSameFormDraws, signs);
    for (int position = 1; position < kChoicesMade; ++position) {
        bool placed = false;
        for (int attempt = 0; !placed && attempt < kRandomRedrawCap; ++attempt) {
            int key = 0;
            const MMathObject candidate = next(position, key);
            if (keys.contains(key) || !looks.admits(position, candidate))
                continue;
            placed = byHash ? question.setChoiceObjectByHash(position, candidate, false)
                            : question.setChoiceObject(position, candidate, false);
            // A key counts as used only once its candidate is placed. With answerKey 12, a
            // candidate keyed 12 is skipped, one keyed 7 can be placed, and a second 7 is then
            // skipped.
            if (placed) {
                keys.insert(key);
                looks.placed(candidate);
            }
        }
        if (!placed)
            return false;
    }
    return true;
}
