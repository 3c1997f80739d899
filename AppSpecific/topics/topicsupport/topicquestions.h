#pragma once

// What the topic generators share when they make and store a question set:
//  - a new question of math objects with the type, the number of choices
//    shown and the answers-revealed flag that every topic gives it;
//  - the mark that makes a question reject itself, so that generation drops
//    it and makes another (a redraw loop that reached its cap);
//  - the topic's settings record (generators/moptionrecord.h), which every
//    topic stores its options in.

#include "generators/moptionrecord.h"

#include <QtGlobal>

#include <functional>

class MExpQuestion;
class MMathList;
class MMathObject;
class MQuestion;

MExpQuestion* newTopicQuestion(bool multipleChoice, bool answersRevealed);
void markRejected(MMathList& body);

// Whether finishQuestion shuffles the choices (once, as made) or leaves
// them in the order the maker placed them.
enum class MChoiceOrder { kShuffled, kAsPlaced };

// The end that every question maker shares: a question whose draws did not
// come out (sound false) rejects itself, the body goes in, the choices are
// shuffled. Returns the question.
MQuestion* finishQuestion(MExpQuestion* question, MMathList body, bool sound = true,
                          MChoiceOrder order = MChoiceOrder::kShuffled);

// Fills the wrong choices 1 to 4 with the candidates next(position, key)
// makes, each with an integer key of its value: a candidate whose key the
// answer (answerKey) or an earlier choice has is skipped, so that no wrong
// choice is right and no two agree; one the question refuses is replaced.
// byHash offers through setChoiceObjectByHash. With signs, the last shown
// place also watches the signs as they print (choiceforms.h). False when a
// choice's attempts reached kRandomRedrawCap.
bool offerWrongChoices(MExpQuestion& question, int answerKey, bool byHash,
                       const std::function<MMathObject(int position, int& key)>& next, bool signs = false);
