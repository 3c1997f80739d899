#pragma once

// The looks of a choice that its numbers' forms (choicerules.h) do not
// tell, as the topics read them (topicsupport/choiceforms.h): whether it
// shows a number other than an exponent (nnnn beside 9nnnnn), whether it
// has absolute-value bars (-60x²z²√(xy) beside 6|z|√(xy)), whether a
// choice with letters prints a minus sign (x = k + w + v beside
// x = -k + w + v; the sign of a lone number, or of a side that is one as in
// x <= -5, is its value), and how many of
// its terms carry a number (3x + 2y = 6 beside x - 2y = 7, 2x/(9y) beside
// x/(3y)). An answer alone in one of these looks, while most choices share
// another, stands out as plainly as an integer among fractions.

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MMathList;

// The values of each look (in the order above) for each choice; empty
// where the choice holds no math object to read it from (a text, a
// picture), or has no letters for the minus sign.
QList<QStringList> choiceLookValues(const QList<const MMathList*>& choices);

// The names of the looks in which the question's answer stands alone
// among the choices it shows (shownChoiceCount), at least half of them
// sharing another value of each, in the order above; the first of them,
// empty when none.
QStringList answerLoneLooks(const MExpQuestion& question);
QString answerLoneLook(const MExpQuestion& question);
