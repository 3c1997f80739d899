/*
 * Tests whether a candidate would leave choice 0 standing out among the choices a page shows, and
 * wraps a candidate maker with that test. Both public tests reduce the candidate to its looks and
 * its form, which are then compared with those of the choices already placed. The wrapper turns a
 * refusal into a repeat of the answer by changing the key alone.
 */
#include "answercrowd.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <memory>

namespace choiceforms {

namespace {

// Whether the answer's value is its own while at least half of the values
// are one other.
bool aloneAmong(const QList<QString>& values)
{
    // For the values a, b, b, c the first counts 1 and the largest group 2, and 2 * 2 >= 4 gives
    // true. With four different values the largest is 1 and the result is false. The list must not
    // be empty, as first() needs an element.
    QHash<QString, int> counts;
    for (const QString& v : values)
        ++counts[v];
    int largest = 0;
    for (int n : counts)
        largest = std::max(largest, n);
    return counts.value(values.first()) == 1 && 2 * largest >= values.size();
}

bool answerAloneWith(const MExpQuestion& question, const MPrintedLooks& candidateLooks, const QString& candidateForm,
                     const MChoiceForm& form)
{
    const int lastShown = lastShownPosition(question);
    QList<MPrintedLooks> looks;
    QList<QString> numberLooks;
    QList<QString> letters;
    // Reads the answer at 0 and the wrong choices before the last shown place, which must be set
    // by now; the candidate stands in for that place.
    for (int i = 0; i < lastShown; ++i) {
        const MMathList& shown = question.choiceAt(i);
        looks << printedLooks(shown);
        numberLooks << (shown.count() > 0 ? form(*shown.at(0)) : QString());
    }
    looks << candidateLooks;
    numberLooks << candidateForm;
    for (const MPrintedLooks& l : looks)
        letters << (l.letters ? QStringLiteral("yes") : QStringLiteral("no"));
    return loneLookOfAnswer(looks, 0, 0, true) >= 0 || aloneAmong(numberLooks) || aloneAmong(letters);
}

} // namespace

bool leavesAnswerAlone(const MExpQuestion& question, const MMathObject& candidate, const MChoiceForm& form)
{
    return answerAloneWith(question, printedLooks(candidate), form(candidate), form);
}

bool leavesAnswerAlone(const MExpQuestion& question, const MMathList& candidate, const MChoiceForm& form)
{
    return answerAloneWith(question, printedLooks(candidate), candidate.count() > 0 ? form(*candidate.at(0)) : QString(),
                           form);
}

MCandidateMaker keepAnswerInCrowd(const MCandidateMaker& next, const MExpQuestion& question, int answerKey,
                                  const MChoiceForm& form, int draws)
{
    // Shared, so that copies of the returned function count against one limit.
    auto passedOver = std::make_shared<int>(0);
    const int lastShown = lastShownPosition(question);
    // The question is held by reference and must outlive the returned function; its choices are
    // read at each call, so later placements are seen.
    return [next, &question, answerKey, form, draws, passedOver, lastShown](int position, int& key) {
        MMathObject candidate = next(position, key);
        if (position == lastShown && key != answerKey && *passedOver < draws
            && leavesAnswerAlone(question, candidate, form)) {
            ++*passedOver;
            key = answerKey;
        }
        return candidate;
    };
}

} // namespace choiceforms
