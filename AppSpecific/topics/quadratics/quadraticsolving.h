#pragma once

// What the quadratic-equation topics share: the size-of-numbers table, a
// quadratic a·X² + b·X + c drawn as ints and expressions, its discriminant
// in 64-bit integers, the equation moved into one of the four arrangements,
// the solution set of the quadratic formula (exact or to thousandths), and
// the integer keys by which wrong choices are told from the answer by
// value.

#include "math/mexpression.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class MAttemptBudget;
class MEquation;
class MMathObject;
class MQuestion;
class MSolutionSet;

namespace quadsolve {

// 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
// 8 -> 100; any other position -> 13.
int largestNumberOfIndex(int index);

inline qint64 discriminant(qint64 a, qint64 b, qint64 c)
{
    return b * b - 4 * a * c;
}

// Whether d is the square of a whole number (0 included).
bool isSquare(qint64 d);

struct MQuadratic
{
    MExpression variable;
    // a·X·X + b·X + c in the standard simplified form.
    MExpression expression;
    int a = 1;
    int b = 0;
    int c = 0;
    MExpression A;
    MExpression B;
    MExpression C;
    qint64 discriminant() const { return quadsolve::discriminant(a, b, c); }
};

// Sets the ints, their expressions and the expression in the variable q holds.
void setCoefficients(MQuadratic& q, int a, int b, int c);

// left = 0 in arrangement form (MQuadraticArrangement); a code outside its
// values only simplifies both sides. keepSquareOnLeft keeps an X² term on the left.
MEquation arrangedEquation(const MExpression& left, const MExpression& variable, const MExpression& a,
                           const MExpression& b, const MExpression& c, int form, int range,
                           bool keepSquareOnLeft);

// The two roots of the formula as the answers give them: simplified (improper
// fractions, so that no mixed number sits beside proper fractions among the
// choices), or every value rounded to thousandths with decimals; the empty
// set when d < 0 and one value when d = 0. d is b² - 4ac of a, b, c.
MSolutionSet formulaSolutionSet(const MExpression& a, const MExpression& b, const MExpression& c, qint64 d,
                                bool decimals);

// The value of an expression as a key (to a millionth); kNoValueKey when it has none.
int valueKey(const MExpression& value);
// The sorted values of a set as one key; the empty set has a key of its own.
int solutionSetKey(const MSolutionSet& set);
constexpr int kNoValueKey = 0x7fff0001;

// " whole" where a set states a whole number among its values, which
// reads apart from its decimals; empty otherwise.
QString wholeValuesMark(const MMathObject& choice);
// " negative" where a set states a value below 0; empty otherwise.
QString negativeValuesMark(const MMathObject& choice);

// A wrong choice beside a double root, in its one-value form: the first of
// set's values that is not the answer's, alone; false when set has none.
// A set of one value or none is kept as it is.
bool oneValueBesideDoubleRoot(MSolutionSet& set, const MSolutionSet& answer);

// A question of the formula topics: a quadratic's equation as the body and
// its formula solution set as the answer.
struct MFormulaQuestion
{
    const MQuadratic* quadratic = nullptr;
    // The draw of the quadratic succeeded.
    bool sound = true;
    bool multipleChoice = false;
    bool answersRevealed = false;
    bool decimals = false;
    qint32 signatureCode = 0;
    const char* instruction = "";
    qint32 trailingSpace = 0;
    // Form, range and the X² term's place for arrangedEquation.
    int form = 0;
    int range = 0;
    bool keepSquareOnLeft = true;
    // The first wrong choice is looked for with whole values apart from
    // decimals too ({24.923, -30} beside {6.143, -5.333}).
    bool wholeValuesApart = false;
    // ... and sets with a negative value apart from those without ({6, 4}
    // beside sets that each hold a negative root).
    bool negativeValuesApart = false;
};

// The question settings from the options both formula topics have (the
// multiple-choice flag, decimals, the arrangement and the X² term's place).
template <class Options>
MFormulaQuestion formulaQuestionFor(const Options& o, const MQuadratic& q, bool sound, bool answersRevealed,
                                    qint32 signatureCode, const char* instruction, qint32 trailingSpace,
                                    int range)
{
    MFormulaQuestion settings;
    settings.quadratic = &q;
    settings.sound = sound;
    settings.multipleChoice = o.useMultipleChoice != 0;
    settings.answersRevealed = answersRevealed;
    settings.decimals = o.irrationalAsDecimals == 1;
    settings.signatureCode = signatureCode;
    settings.instruction = instruction;
    settings.trailingSpace = trailingSpace;
    settings.form = o.equationForm;
    settings.range = range;
    settings.keepSquareOnLeft = o.quadraticOnLeft != 0;
    return settings;
}

// The question, its wrong choices 1 to 4 from wrongSet (false when its redraw
// spent the budget), told from the answer and each other by their values,
// and shuffled; it rejects itself when a draw failed or the budget is spent.
MQuestion* makeFormulaQuestion(const MFormulaQuestion& settings, const MAttemptBudget& budget,
                               const std::function<bool(MSolutionSet&)>& wrongSet);

} // namespace quadsolve
