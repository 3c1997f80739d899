#pragma once

// The printed form of a choice's numbers, by which a student could tell the
// answer from its wrong choices without working the question: whether it
// has a root, a fraction, a mixed number or a quotient with letters, and
// how many decimal places its numbers carry. The numbers are read once
// (printedNumbers); each topic family then compares the forms as finely as
// its own wrong choices can differ: printedNumberForm for most topics,
// printedNumberLook for those whose choices mix decimals of several places,
// printedNumberKinds for the polynomial topics, whose fractions, mixed
// numbers and remainders over a divisor each stand apart. Topics look among
// their own wrong-choice rules for a first wrong choice of the answer's
// form, so that the answer is never the only one of it.

#include <QList>
#include <QString>

#include <functional>

class MExpression;
class MMathList;
class MMathObject;

namespace choiceforms {

// Draws a topic spends looking for a first wrong choice of the answer's form
// before it takes its rules' draws as they come.
constexpr int kSameFormDraws = 100;

// The numbers of an expression as they print: read from its tree (the
// coefficients' kinds and places, its roots and quotients).
struct MPrintedNumbers
{
    bool root = false;
    // A fraction coefficient, or a quotient of two integers.
    bool fraction = false;
    bool mixed = false;
    // A quotient of anything but two integers (letters below the bar).
    bool quotient = false;
    // The places of each decimal, each count once, fewest first (a decimal
    // may show none).
    QList<int> places;

    // Any bar: a fraction, a mixed number or a quotient.
    bool hasBar() const { return fraction || mixed || quotient; }
    void add(const MPrintedNumbers& other);
};

MPrintedNumbers printedNumbers(const MExpression& e);

// "root", "fraction" (any bar) and "decimal N" (the most places of any
// number), joined by blanks; empty for a choice of whole numbers and
// letters only.
QString printedNumberForm(const MExpression& e);
// Whether the expression writes a number as a mixed number (3 1/2), which
// reads otherwise than the fraction 7/2 although the form above is the same.
bool writesMixedNumber(const MExpression& e);
// The form of an expression as above; of a solution set its count and the
// forms any of its values shows; of anything else its kind. A list joins its objects' forms.
QString printedForm(const MMathObject& object);
QString printedForm(const MMathList& list);
// "fraction" (any bar) and "decimal N" for every count of places among the
// numbers (1.4b - 0.84b^2 shows one and two places, and so does 3.7b -
// 0.84b^2), sorted; no roots. An equation reads as its two sides; an object
// of another kind as its kind.
QString printedNumberLook(const MMathObject& choice);
// Each kind apart, sorted: "decimal N" for every count of places (none
// included), "fraction", "mixed", "quotient" and "root".
QString printedNumberKinds(const MExpression& e);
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

// A random number of [low, top], not 0 unless zeroAllowed, written as the
// answer's value is: an integer beside an integer, a decimal of as many
// places beside a decimal, otherwise as the topic's kind draws it. Random
// wrong choices so drawn never leave the answer alone in its form.
MExpression randomNumberInFormOf(const MExpression& answer, int low, int top, int kind, bool zeroAllowed = false);

// Watches one question's wrong choices for one in the answer's printed
// form, for topics whose wrong-choice rules draw their candidates one by
// one: where none of the form came before the last place, that place
// admits only a candidate of the form, for up to kSameFormDraws
// candidates; then the candidates come as the rules draw them. The rules'
// draws and numbers stay; only the last place may pass some over.
class MAnswerFormWatch
{
public:
    explicit MAnswerFormWatch(const QString& answerForm);

    // Whether a candidate of this form may be offered at the position.
    bool admits(int position, const QString& form);
    // A choice of this form took its place.
    void placed(const QString& form);

private:
    QString m_answerForm;
    bool m_formShown = false;
    int m_passedOver = 0;
};

} // namespace choiceforms
