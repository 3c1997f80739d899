// The keys compare values to a millionth, far finer than the thousandths
// of decimal answers and far coarser than the rounding error of exact ones,
// so two choices share a key exactly when they state the same numbers.

#include "quadraticsolving.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"

#include "math/answerhelpers.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace quadsolve {

namespace {

using namespace topicexpr;

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kLargestNumberFallback = 13;
// Computed keys are masked to at most 0x3fffffff, so this value can match none of them, and it
// differs from kNoValueKey, which marks a set that cannot be read.
constexpr int kEmptyKey = 0x7fff0002;
// At this scale 1/3 becomes 333333 and its rounded form 0.333 becomes 333000, so an exact value
// and its decimal stay apart.
constexpr double kKeyScale = 1e6;

} // namespace

// Goes by how each solution is printed, not by its numeric value, and stops at the first that
// qualifies. The leading space lets the mark be appended to another form text.
QString wholeValuesMark(const MMathObject& choice)
{
    if (choice.type() != kMathObjectSolutionSet || !choice.getObject())
        return QString();
    const MSolutionSet& set = *static_cast<const MSolutionSet*>(choice.getObject());
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        if (!set.solutionAt(i, value))
            continue;
        // Whole means no root, no bar and no decimal places; a missing places entry also reads as
        // 0.
        const choiceforms::MPrintedNumbers numbers = choiceforms::printedNumbers(value);
        if (!numbers.root && !numbers.hasBar() && numbers.places.value(0, 0) == 0)
            return QStringLiteral(" whole");
    }
    return QString();
}



int largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

bool isSquare(qint64 d)
{
    // Leaves before the square root, which would be NaN for a negative number and has no defined
    // rounding to an integer.
    if (d < 0)
        return false;
    // A double cannot hold every 64-bit integer exactly, so the rounded root is only a first
    // guess. The two loops move it to the largest r with r * r <= d: 50 gives 7, and 49 is not 50,
    // so the result is false.
    qint64 r = qint64(std::llround(std::sqrt(double(d))));
    while (r * r > d)
        --r;
    while ((r + 1) * (r + 1) <= d)
        ++r;
    return r * r == d;
}

void setCoefficients(MQuadratic& q, int a, int b, int c)
{
    q.a = a;
    q.b = b;
    q.c = c;
    q.A = MExpression(a);
    q.B = MExpression(b);
    q.C = MExpression(c);
    // The variable must be in q before the call, since the expression is built from it here;
    // setting it later would leave the old one in the expression.
    const MExpression& x = q.variable;
    q.expression = simplified(sum(sum(product(product(q.A, x), x), product(q.B, x)), q.C), kSimplifyStandard);
}

// Tests the evaluated value, so 0 earns no mark and a solution that cannot be evaluated is passed
// over. For {3, -2} the second value gives the mark.
QString negativeValuesMark(const MMathObject& choice)
{
    if (choice.type() != kMathObjectSolutionSet || !choice.getObject())
        return QString();
    const MSolutionSet& set = *static_cast<const MSolutionSet*>(choice.getObject());
    MExpression value;
    double v = 0;
    for (int i = 0; i < set.count(); ++i) {
        if (set.solutionAt(i, value) && value.evaluate(&v) && v < 0)
            return QStringLiteral(" negative");
    }
    return QString();
}

MEquation arrangedEquation(const MExpression& left, const MExpression& variable, const MExpression& a,
                           const MExpression& b, const MExpression& c, int form, int range, bool keepSquareOnLeft)
{
    MExpression l(left);
    MExpression r(0);
    if (form >= kRightSideZero && form <= kLikeTermsOnBothSides) {
        rearrangeQuadraticEquation(l, r, variable, a, b, c, form, range, keepSquareOnLeft);
    } else {
        l.simplify(kSimplifyStandard);
        r.simplify(kSimplifyStandard);
    }
    return MEquation(l, r);
}

MSolutionSet formulaSolutionSet(const MExpression& a, const MExpression& b, const MExpression& c, qint64 d,
                                bool decimals)
{
    MSolutionSet set;
    // Without real roots the formula is not evaluated at all, and makeFormulaQuestion recognises
    // this case by a count of 0.
    if (d < 0)
        return set;
    MExpression plus;
    MExpression minus;
    quadraticFormulaRoots(plus, minus, a, b, c);
    approximateAnswerPair(plus, minus, decimals, decimals, false);
    set.addSolution(plus, 1);
    set.addSolution(minus, 1);
    return set;
}

// The finite check comes before the rounding, because llround has no defined result for NaN or
// infinity. The high and low halves of the scaled value are then folded into 30 bits, which keeps
// the key non-negative and clear of the two reserved keys. For example, 0.5 scales to 500000, has
// a high half of 0 and keeps 500000 as its key.
int valueKey(const MExpression& value)
{
    double v = 0;
    if (!value.evaluate(&v) || !std::isfinite(v))
        return kNoValueKey;
    const qint64 scaled = qint64(std::llround(v * kKeyScale));
    return int((uint(scaled) ^ uint(scaled >> 32) * 40503u) & 0x3fffffff);
}

// One unreadable value makes the whole set unreadable, so a partial set never gets a key. The
// folding differs from valueKey's, so a set's key should be compared only with other set keys,
// even when the set holds one value.
int solutionSetKey(const MSolutionSet& set)
{
    if (set.count() == 0)
        return kEmptyKey;
    QVector<qint64> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        double v = 0;
        if (!set.solutionAt(i, value) || !value.evaluate(&v) || !std::isfinite(v))
            return kNoValueKey;
        values << qint64(std::llround(v * kKeyScale));
    }
    // Sorting makes the order of the roots irrelevant: {3, 2} and {2, 3} both give 2000000,
    // 3000000, which fold to 2849207360 in 32 bits and to 701723712 after the mask.
    std::sort(values.begin(), values.end());
    uint key = 0;
    for (qint64 v : values)
        key = key * 1000003u + uint(v) + uint(v >> 32);
    return int(key & 0x3fffffff);
}

// Beside the answer {2}, the set {2, 5} becomes {5}. A lone value equal to the answer also returns
// true, so the caller still has to compare keys.
bool oneValueBesideDoubleRoot(MSolutionSet& set, const MSolutionSet& answer)
{
    if (set.count() <= 1)
        return true;
    MExpression root;
    const int rootKey = answer.solutionAt(0, root) ? valueKey(root) : kNoValueKey;
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        if (set.solutionAt(i, value) && valueKey(value) != rootKey) {
            MSolutionSet single;
            single.addSolution(value, 1);
            set = single;
            return true;
        }
    }
    return false;
}

// Builds the equation and the answer from one quadratic, which must not be null, then draws wrong
// choices through a chain of candidate makers. Failures along the way do not return early; they
// are gathered into the flag given to finishQuestion.
MQuestion* makeFormulaQuestion(const MFormulaQuestion& settings, const MAttemptBudget& budget,
                               const std::function<bool(MSolutionSet&)>& wrongSet)
{
    const MQuadratic& q = *settings.quadratic;
    const MEquation equation =
        arrangedEquation(q.expression, q.variable, q.A, q.B, q.C, settings.form, settings.range, settings.keepSquareOnLeft);
    const MSolutionSet answer = formulaSolutionSet(q.A, q.B, q.C, q.discriminant(), settings.decimals);

    MExpQuestion* question = newTopicQuestion(settings.multipleChoice, settings.answersRevealed);
    question->setSignature(settings.signatureCode, q.a, q.b, q.c, 0, 0, 0);
    question->setInstruction(CString(settings.instruction), true);
    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // The first wrong choice is looked for among the rules' draws in the
    // answer's printed form, value by value (rational roots among irrational
    // ones, a double root among pairs, {0.5, -0.333} among thousandths).
    // "No solution" has no second of its form: there the wrong choices state
    // values as they come, and beside pairs the rules offer it often.
    const int answerKey = solutionSetKey(answer);
    bool drawn = true;
    const choiceforms::MCandidateMaker drawnSet = [&](int, int& key) -> MMathObject {
        MSolutionSet set;
        if (!wrongSet(set)) {
            drawn = false;
            // Handing back the answer's own key marks this draw as a duplicate of the answer,
            // while drawn stays false and rejects the question at the end.
            key = answerKey;
            return MMathObject();
        }
        // A double root is one value: its wrong choices state one value too.
        if (answer.count() == 1 && !oneValueBesideDoubleRoot(set, answer)) {
            key = answerKey;
            return MMathObject();
        }
        key = solutionSetKey(set);
        return MMathObject(set);
    };
    const bool wholeApart = settings.wholeValuesApart;
    const bool negativeApart = settings.negativeValuesApart;
    // The marks extend the printed form, so with both flags on {24.923, -30} ends in " whole
    // negative" and differs in form from {6.143, -5.333}, which ends in " negative".
    const choiceforms::MChoiceForm form = [wholeApart, negativeApart](const MMathObject& choice) {
        return choiceforms::printedFormOfEachValue(choice) + (wholeApart ? wholeValuesMark(choice) : QString())
            + (negativeApart ? negativeValuesMark(choice) : QString());
    };
    const choiceforms::MCandidateMaker candidate = answer.count() > 0
        ? choiceforms::preferAnswerForm(drawnSet, answerKey, form(MMathObject(answer)), form)
        : drawnSet;
    const bool offered = offerWrongChoices(*question, answerKey, false, candidate);
    question->setTrailingSpace(settings.trailingSpace);
    return finishQuestion(question, body, settings.sound && offered && drawn && !budget.exhausted());
}

} // namespace quadsolve
