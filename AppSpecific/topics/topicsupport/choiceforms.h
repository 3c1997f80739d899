#pragma once

// The printed form of a choice's numbers, by which a student could tell the
// answer from its wrong choices without working the question: whether it
// has a root, a fraction, and how many decimal places its numbers carry.
// Topics look among their own wrong-choice rules for a first wrong choice
// of the answer's form, so that the answer is never the only one of it.

#include <QString>

#include <functional>

class MExpression;
class MMathList;
class MMathObject;

namespace choiceforms {

// Draws a topic spends looking for a first wrong choice of the answer's form
// before it takes its rules' draws as they come.
constexpr int kSameFormDraws = 100;

// "root", "fraction" and "decimal N" (the most places of any number), joined
// by blanks; empty for a choice of whole numbers and letters only.
QString printedNumberForm(const MExpression& e);
// The form of an expression as above; of a solution set its count and the
// forms any of its values shows; of anything else its kind. A list joins its objects' forms.
QString printedForm(const MMathObject& object);
QString printedForm(const MMathList& list);
// As printedForm, except that a solution set reads as its count and the
// form of each of its values, each form once: {0.5, -0.333} shows a tenth
// and thousandths, which {0.716, -2.516} does not, though both have three
// places at most.
QString printedFormOfEachValue(const MMathObject& object);

// A wrong-choice maker as offerWrongChoices takes it (a candidate and the
// integer key of its value for a position).
using MCandidateMaker = std::function<MMathObject(int position, int& key)>;
using MChoiceForm = std::function<QString(const MMathObject&)>;

// next, except that for position 1 it draws up to kSameFormDraws candidates
// and gives the first whose form is answerForm and whose key is not
// answerKey (else the last); the candidates passed over are given first for
// the later positions, so that no rule loses its turn.
MCandidateMaker preferAnswerForm(const MCandidateMaker& next, int answerKey, const QString& answerForm,
                                 const MChoiceForm& form);

// A random number of [low, top], not 0, written as the answer's value is:
// an integer beside an integer, a decimal of as many places beside a
// decimal, otherwise as the topic's kind draws it. Random wrong choices so
// drawn never leave the answer alone in its form.
MExpression randomNumberInFormOf(const MExpression& answer, int low, int top, int kind);

} // namespace choiceforms
