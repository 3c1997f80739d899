#pragma once

// The looks of a choice as it is printed, read from its printed text in
// two formats: the text the choice writes of itself (each object's text
// form) and the runs and strokes its layout draws (printedtext.h). Each
// format is read into tokens (numbers, letters, words, signs, relations,
// brackets, fraction bars, radicals, absolute-value bars, exponents), and
// the looks are what a student sees of those tokens at a glance: which
// kinds a choice holds and how many. Nothing is read from the math objects'
// trees, so that a look the printing adds or drops (a trailing zero, a sign
// between terms) is seen as the page shows it.
//
// A cue gives a student the answer, or strikes out a wrong choice, by how
// the choices print: the answer alone in one look among the choices a page
// shows, while at least half of them share another value of it; or a look
// that wrong choices alone take, which the answers of a sweep (nearly)
// never do (choicerules.h counts both). A choice that holds no text (a
// graph, a number line) has no looks.

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MMathList;

enum class MChoiceFormat { kText, kLayout };

// The looks, in the order of choiceLookNames.
enum MChoiceLook {
    kLookDigits,
    kLookLetters,
    kLookEachLetter,
    kLookLeadingSign,
    kLookMinusBetweenTerms,
    kLookPlusBetweenTerms,
    kLookFractionBars,
    kLookRadicals,
    kLookAbsoluteValueBars,
    kLookParentheses,
    kLookExponents,
    kLookDecimalPoint,
    kLookTrailingZeros,
    kLookDecimalPlaces,
    kLookTermCount,
    kLookNumberCount,
    kLookWords,
    kChoiceLookCount
};

QString choiceLookName(int look);
QStringList choiceLookNames();

// One choice's looks in one format: read is false for a choice that holds
// something other than text and math (a picture). A value is empty where
// the choice has no such look (no places without numbers, no terms without
// math); the letters it holds are one string, each letter a look of its own.
struct MChoiceLooks
{
    bool read = false;
    QList<QString> values;
};

MChoiceLooks choiceLooks(const MMathList& choice, MChoiceFormat format);

// The choices a question shows (shownChoiceCount) as read in one format,
// and the answer's place among them.
struct MShownLooks
{
    QList<MChoiceLooks> choices;
    int answer = -1;
};

MShownLooks shownLooks(const MExpQuestion& question, MChoiceFormat format);

// One look as the rule compares it across the choices: a look of
// choiceLookNames, or for the letters one letter ("yes" where the choice
// holds it); values holds each shown choice's value, empty for a choice
// not read or without the look.
struct MComparedLook
{
    int look = 0;
    QString letter;
    QList<QString> values;

    // The look's name, with its letter for the letters each apart ("each letter x").
    QString name() const;
};

// The compared looks of choices read in one format; none where fewer than
// three choices were read (two choices always differ somewhere).
QList<MComparedLook> comparedLooks(const MShownLooks& shown);
// Whether the choice at index stands alone in its value while at least
// half of the choices share another one.
bool standsAlone(const MComparedLook& look, int index);

// The looks in which the question's answer stands alone, in either format:
// its cues of the answer's side. (A wrong choice's side, a look that only
// wrong choices take, shows over a sweep: MGiveawayCount.)
struct MChoiceCue
{
    int look = 0;
    QString letter;
    MChoiceFormat format = MChoiceFormat::kText;
};
QList<MChoiceCue> answerCues(const MExpQuestion& question);

// The names of the looks in which the question's answer stands alone, each once, in look order.
QStringList answerAloneInLooks(const MExpQuestion& question);

// The looks the topics themselves watch while they draw their wrong choices
// (topicsupport/choiceforms.h: a number shown, absolute-value bars, a minus
// sign beside letters, the count of terms that carry a number), read from
// the choices' trees; the regression cases of the mends made for them check
// these. The names of those the answer stands alone in, and the first.
QStringList answerLoneLooks(const MExpQuestion& question);
QString answerLoneLook(const MExpQuestion& question);
