#pragma once

// Keeps a question's answer among others of its look at the last place a
// page shows (choiceforms::lastShownPosition): a candidate for that place
// that would leave the answer alone among the shown choices in a look (its
// signs too: a positive answer among three negative wrong choices; showing
// no letter at all, 0 beside 4x, 11x and 9x; the places of its numbers,
// 2x + 3.5 beside -0.2x + 3.5 and 2.5x + 3.5) is passed over, for a while.

#include "choiceforms.h"

class MExpQuestion;
class MMathList;
class MMathObject;

namespace choiceforms {

// Whether the candidate at the last shown place would leave the answer
// (choice 0) alone among the choices shown in one of those looks; the
// places of the numbers are read by form (printedNumberLook unless the
// topic's choices are texts with a form of their own).
bool leavesAnswerAlone(const MExpQuestion& question, const MMathObject& candidate, const MChoiceForm& form);
// The same for a choice of several objects (an inequality and its number
// line): its looks are those of the list, its form that of its first object.
bool leavesAnswerAlone(const MExpQuestion& question, const MMathList& candidate,
                       const MChoiceForm& form = printedNumberLook);

// next, except that up to draws candidates for the last shown place that
// leavesAnswerAlone refuses are given with answerKey, which the wrong-choice
// loop skips as a repeat of the answer.
MCandidateMaker keepAnswerInCrowd(const MCandidateMaker& next, const MExpQuestion& question, int answerKey,
                                  const MChoiceForm& form = printedNumberLook, int draws = kSameFormDraws);

} // namespace choiceforms
