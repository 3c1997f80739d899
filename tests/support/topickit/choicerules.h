#pragma once

// The kit's rules on what a student sees of a multiple-choice set, beyond
// right and wrong answers:
//
//  - giveaways: the answer is the only choice of its printed form (an
//    integer among fractions, a decimal with other places, a root among
//    root-free numbers, a text among pairs, a compound among simple
//    inequalities, a unit or an amount of money written otherwise), or the
//    only one of its look (choicelooks.h: a number shown, absolute-value
//    bars, a minus sign, the count of terms that carry a number), among the
//    choices a page shows (four of the five made unless the teacher asks
//    otherwise). One question in a while may be so; the sweep fails a topic
//    where more than kGiveawayShare of its questions' choices are, unless
//    the topic states why it cannot be otherwise (for every kind, or for one
//    look).
//  - equivalent choices: two choices that stand for the same thing, compared
//    by value with every letter set to the same fixed numbers.
//  - absurd choices: a decrease of 100 % or more, a polynomial of 0 terms.
//  - twins: two questions of one set that are the same question for a
//    student: the same instruction, body and answer once the order of
//    factors, roots and the equations of a system and the letters used are
//    set aside.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MExpQuestion;
class MMathList;

// What a topic is allowed to break, and why. Empty: nothing.
struct MChoiceRulesAllowance
{
    // Why the answer may be the only choice of its printed form more often
    // than kGiveawayShare: the reason its wrong-choice step leaves no other
    // sound choice. The sweep shows it with the measured share.
    QString giveawayReason;
    // Letters that keep their names when twins are looked for: x and y where
    // they name the axes of the plane (y = 3 and x = 3 are two lines).
    QString keptLetters;
    // Why the answer may stand alone in one look of choicelooks.h (by the
    // look's name) more often than kGiveawayShare, the other looks and the
    // printed form still held to it.
    QHash<QString, QString> lookReasons;
    // For a topic that rounds its answers: the exact value the question's
    // answer stands for (false where it has none). A wrong choice that
    // rounds it too, as at a tie rounded the other way, names the answer's
    // value (choicevalues.h).
    std::function<bool(const MExpQuestion&, double&)> exactValue;
};

// The share of multiple-choice questions whose answer may give itself away.
constexpr double kGiveawayShare = 0.02;

// Whether a choice holds something: a choice never made holds nothing or an
// empty object.
bool madeChoice(const MMathList& list);
// The choices a page shows, which are the ones a giveaway is judged among:
// the first getNumChoicesShown of those made (the answer is among them; a
// page of four leaves the fifth out), or all made where the answer lies
// beyond them.
int shownChoiceCount(const MExpQuestion& question);
// The printed form of a choice: what a student sees of it without working
// it out. Two choices of one form are alike to the eye.
QString printedForm(const MMathList& choice);
// Whether the question's answer is the only choice of its printed form
// while at least half of the choices shown share another one, so that it
// stands out.
bool answerGivesItselfAway(const MExpQuestion& question);
// Whether two choices stand for the same thing: the same kinds of objects,
// relations and texts, and the same values with the letters at fixed points.
bool equivalentChoices(const MMathList& a, const MMathList& b);
// Why a choice is absurd, or empty.
QString absurdChoice(const MMathList& choice);
// The question as a student meets it, with the letters renamed in order of
// appearance (but keptLetters) and factors, roots and equations of a system
// put in one order; a value labelled by the text before it ("x-intercept =
// 5") keeps its label.
QString canonicalQuestion(const MExpQuestion& question, const QString& keptLetters = QString());

// The equivalent and absurd choices of one question.
QStringList checkChoiceRules(const MChoiceRulesAllowance& allowance, const MExpQuestion& question);
// The twins among the questions of one set.
QStringList checkTwins(const MChoiceRulesAllowance& allowance, const QList<const MExpQuestion*>& questions);

// The giveaways of a sweep: counted over every question that made its
// choices, in either format (a free-response question's choices are drawn
// by the same rules and show when the set turns to multiple choice). A
// giveaway is the answer alone in its printed form or in one of the looks
// of choicelooks.h.
struct MGiveawayCount
{
    int withChoices = 0;
    int giveaways = 0;
    // The giveaways by what gives them away ("printed form" or looks'
    // names, joined by " and ").
    QHash<QString, int> byKind;
    QStringList examples;

    void count(const MExpQuestion& question);
    // The giveaways that no reason of the allowance covers.
    int unexcused(const MChoiceRulesAllowance& allowance) const;
};
// The sweep's problem when the share is above kGiveawayShare and the topic
// gives no reason; a stated reason or a not-yet-mended allowance is printed
// with the share instead.
QStringList checkGiveaways(const MChoiceRulesAllowance& allowance, const MGiveawayCount& count);
// Prints a topic's stated giveaway reason with the sweep's measured share,
// so that the test's output shows it.
void showChoiceRuleAllowance(const MChoiceRulesAllowance& allowance, const MGiveawayCount& count,
                             const QString& preset);

class MGenerator;
// The faults of count questions that set makes on a fixed seed, for a
// topic's regression cases: each answer alone in its printed form, and each
// pair that is one question for a student (canonicalQuestion) under two
// signatures, which a set would let through as twins.
QStringList choiceFormAndTwinFaults(MGenerator& set, unsigned seed, int count);
