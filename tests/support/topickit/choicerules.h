#pragma once

// The kit's rules on what a student sees of a multiple-choice set, beyond
// right and wrong answers:
//
//  - cues: a choice alone in one of the looks its printed text shows
//    (choicelooks.h: digits, letters, signs, bars, radicals, brackets,
//    exponents, decimal places, trailing zeros, the counts of terms and
//    numbers, words), among the choices a page shows (four of the five made
//    unless the teacher asks otherwise), the answer giving itself away or a
//    wrong choice struck out. One question in a while may show one; the
//    sweep fails a topic where more than kGiveawayShare of its questions
//    show one in a look, unless the kit's table of reasons
//    (choicecuereasons.h) names why for the topic and that look.
//  - equivalent choices: two choices that stand for the same thing, compared
//    by value with every letter set to the same fixed numbers.
//  - absurd choices: a decrease of 100 % or more, a polynomial of 0 terms.
//  - twins: two questions of one set that are the same question for a
//    student: the same instruction, body and answer once the order of
//    factors, roots and the equations of a system and the letters used are
//    set aside.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class MExpQuestion;
class MMathList;

// What a topic is allowed to break, and why. Empty: nothing.
struct MChoiceRulesAllowance
{
    // Letters that keep their names when twins are looked for: x and y where
    // they name the axes of the plane (y = 3 and x = 3 are two lines).
    QString keptLetters;
    // For the kit's own fixtures: why a choice may stand alone in one look
    // of choicelooks.h (by the look's name) more often than kGiveawayShare.
    // The topics name theirs in the kit's table (choicecuereasons.h).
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

// The cues of a sweep: counted over every question that made its choices,
// in either question type (a free-response question's choices are drawn by
// the same rules and show when the set turns to multiple choice), in both
// formats the choices print in. A question has a cue in a look when its
// answer stands alone in the look (choicelooks.h), or when a wrong choice it
// shows takes a value of the look that wrong choices alone take: one the
// sweep's answers take at most a kStrikeOutFactor-th as often as its wrong
// choices do, where at least kStrikeOutExpected answers would take it at
// equal odds.
struct MGiveawayCount
{
    int withChoices = 0;
    // Questions with a cue in any look.
    int giveaways = 0;
    // Questions with a cue, by look's name; of them, those where the answer
    // stands alone, where a wrong choice can be struck out, and where only
    // one format (the text, the layout) shows the cue.
    QHash<QString, int> byKind;
    QHash<QString, int> answerAlone;
    QHash<QString, int> wrongAlone;
    QHash<QString, int> textOnly;
    QHash<QString, int> layoutOnly;
    // A few questions of each look's cues, for the failure message.
    QHash<QString, QStringList> examples;

    void count(const MExpQuestion& question);
    // Tallies the counts above from the questions counted so far: the looks
    // that wrong choices alone take show only over all of them.
    void finish();
    // The share of the questions with choices that show a cue in the look.
    double share(const QString& look) const;

private:
    struct Question
    {
        QString shown;
        // "format\tlook" of each look the answer stands alone in.
        QSet<QString> answerCues;
        // "format\tcompared look\tvalue" of each value some shown wrong choice takes.
        QSet<QString> wrongValues;
    };
    QList<Question> m_questions;
    // By "format\tcompared look\tvalue": answers, and shown wrong choices, that take it.
    QHash<QString, int> m_answersTaking;
    QHash<QString, int> m_wrongTaking;
    // By "format\tcompared look": answers, and shown wrong choices, with a value of it.
    QHash<QString, int> m_answersRead;
    QHash<QString, int> m_wrongRead;
};

constexpr int kStrikeOutFactor = 4;
constexpr double kStrikeOutExpected = 5;

// The sweep's problems: each look whose cues pass kGiveawayShare (at least
// two questions) while neither the kit's table of reasons for the topic's
// class and options nor the allowance names why. A reason is printed with
// the share instead.
QStringList checkGiveaways(const char* className, const QString& options, const MChoiceRulesAllowance& allowance,
                           const MGiveawayCount& count);
// Prints the looks the table or the allowance excuses, with the sweep's
// measured share, so that the test's output shows them.
void showChoiceRuleAllowance(const char* className, const MChoiceRulesAllowance& allowance,
                             const MGiveawayCount& count, const QString& options);

class MGenerator;
// The faults of count questions that set makes on a fixed seed, for a
// topic's regression cases: each answer alone in its printed form, and each
// pair that is one question for a student (canonicalQuestion) under two
// signatures, which a set would let through as twins.
QStringList choiceFormAndTwinFaults(MGenerator& set, unsigned seed, int count);
