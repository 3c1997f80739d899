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

class MExpQuestion;
class MExpression;
class MMathList;
class MMathObject;

namespace choiceforms {

// Draws a topic spends looking for a first wrong choice of the answer's form
// before it takes its rules' draws as they come.
constexpr int kSameFormDraws = 100;

// The last of the wrong choices (positions 1 to 4) that the question shows:
// a question makes five choices and shows as many as the document asks (four
// unless the teacher asks otherwise), the answer and the wrong choices
// placed first, so a wrong choice of the answer's form or look is wanted by
// this place, not the last one made, which a page of four hides.
int lastShownPosition(const MExpQuestion& question);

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
// A text's form: its words as they read, but for the plural, with each
// number by its decimal places ("#.1% increase" beside "#% decrease", "1
// hour" beside "2 hours"); a text without numbers is just "text".
QString printedTextForm(const QString& text);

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
// one: where none of the form came before the last shown place
// (lastShownPosition), that place admits only a candidate of the form, for
// up to kSameFormDraws candidates; then the candidates come as the rules
// draw them. The rules' draws and numbers stay; only that place may pass
// some over.
class MAnswerFormWatch
{
public:
    MAnswerFormWatch(const QString& answerForm, int lastShown);

    // Whether a candidate of this form may be offered at the position.
    bool admits(int position, const QString& form);
    // A choice of this form took its place.
    void placed(const QString& form);
    // Whether a choice of the form took its place.
    bool formShown() const { return m_formShown; }

private:
    QString m_answerForm;
    int m_lastShown;
    bool m_formShown = false;
    int m_passedOver = 0;
};

// --- looks (choiceforms_looks.cpp) --------------------------------------------------------

// What a student sees of a choice at a glance beyond its numbers' forms:
// whether it shows a number other than an exponent (nnnn beside 9nnnnn),
// whether it has absolute-value bars (-60x²z²√(xy) beside 6|z|√(xy)),
// whether a choice with letters prints a minus sign (x = k + w + v beside
// x = -k + w + v, w - 19 beside w + 19; the sign of a lone number, or of a
// side that is one as in x <= -5, is its value, not its look),
// and how many of its terms carry a number (3x + 2y = 6 beside x - 2y = 7;
// a side's terms are its summands, or a fraction's numerator and
// denominator). Read from the math objects' expressions (relations' sides,
// sets' values, pairs' parts); a choice of none (a text, a picture) has no
// looks.
struct MPrintedLooks
{
    bool read = false;
    bool letters = false;
    bool number = false;
    bool bars = false;
    bool minus = false;
    int numberedTerms = 0;
    // The signs as they print, a look of their own each (x = -m + n + p
    // leads with a minus but subtracts nothing): a minus that starts a side,
    // a numerator or a denominator; a minus and a plus between two terms of
    // a sum. Compared only where a topic asks (MAnswerLookWatch).
    bool leadingMinus = false;
    bool minusBetweenTerms = false;
    bool plusBetweenTerms = false;
};

MPrintedLooks printedLooks(const MMathList& choice);
MPrintedLooks printedLooks(const MMathObject& choice);
// Whether an expression prints a leading minus (the signs' look above).
bool leadsWithMinus(const MExpression& e);
// The bracketed sums a product prints, a square counted as its two
// factors: two for (x + 3)(x - 3) and 5(x - 3)^2, three for a factoring
// that went further, (x - 2)(x + 2)(x^2 + 4).
int printedSumFactors(const MExpression& e);
// The numbers an expression prints, an exponent and a root's index aside
// and a coefficient 1 or -1 before a letter hidden (as the -1 factor of a
// negated product): three for 5a(5a + 1), two for -x(3x + 4).
int printedNumberCount(const MExpression& e);
// Whether an expression writes an exponent (a letter's power, a power of a
// bracket).
bool printsExponent(const MExpression& e);
// What a choice's text form shows (MMathObject::toText, as the writer
// writes it: x ^ 2 or xx a power, 2 * (p - 3) a factor in brackets, the
// parts of a list joined by ';'), for topics that watch the written text
// beside the trees' looks: whether it writes a power, brackets around a
// factor of a product (the brackets around a whole numerator or denominator
// are the bar's), a minus leading anything (a choice, a bracket, a part or a
// value) and how many numbers.
struct MWrittenLooks
{
    bool power = false;
    bool factorBrackets = false;
    bool leadingMinus = false;
    int numbers = 0;
};

MWrittenLooks writtenLooks(const QString& text);
// The signs between the terms of one written expression outside every
// bracket, as the page counts its terms: a quotient is one term, whatever
// its parts hold ((a + b) / 2 has none).
int writtenSignsBetweenTerms(const QString& expression);
// The looks, in the order above; the signs' after kLookCount.
enum MPrintedLook {
    kLookNumber,
    kLookBars,
    kLookMinus,
    kLookNumberedTerms,
    kLookCount,
    kLookLeadingMinus = kLookCount,
    kLookMinusBetweenTerms,
    kLookPlusBetweenTerms,
    kLookWithSignsCount
};
// The looks' names, in that order, and one choice's values of them; a value
// is empty where the choice has no such look (the minus sign is a look of
// letters only).
QString printedLookName(int look);
QList<QString> printedLookNames();
QList<QString> printedLookValues(const MPrintedLooks& looks);
// The first look (its place among the names, from firstLook on) in which
// the choice at answer stands alone while at least half of the choices
// share another value of it, a giveaway as plain as an integer among
// fractions; -1 when none. A choice without the look shares no value of it.
// With signs, the signs' looks are compared too.
int loneLookOfAnswer(const QList<MPrintedLooks>& choices, int answer, int firstLook = 0, bool signs = false);

// Watches one question's wrong choices for an answer alone in a look or in
// its printed form (an expression's number kinds each apart, as
// printedNumberKinds reads them; anything else's printedForm), for topics
// whose rules draw their candidates one by one: at the last shown place
// (lastShownPosition) a candidate that would leave the answer so alone
// among the choices shown is passed over, for up to draws candidates
// (kSameFormDraws unless the topic's candidates seldom can match); then the
// candidates come as the rules draw them. The rules' draws stay; only that
// place may pass some over.
class MAnswerLookWatch
{
public:
    // With signs, a leading minus and the signs between terms are looks of
    // their own (for topics whose slips negate terms).
    MAnswerLookWatch(const MMathList& answer, int lastShown, int draws = kSameFormDraws, bool signs = false);

    // Whether the candidate may take the position (1 to 4).
    bool admits(int position, const MMathList& candidate);
    bool admits(int position, const MMathObject& candidate);
    // A choice took its place.
    void placed(const MMathList& choice);
    void placed(const MMathObject& choice);

private:
    QList<MPrintedLooks> m_choices;
    QList<QString> m_forms;
    int m_lastShown;
    int m_draws;
    bool m_signs;
    int m_passedOver = 0;
};

} // namespace choiceforms
