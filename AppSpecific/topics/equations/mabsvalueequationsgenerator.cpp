// makeEquation draws the left side L = O(|I|) (randomAbsoluteValueExpression)
// with its vertex c, then the case. One solution: R = O(0), the value at the
// vertex. Two solutions: R = L(a) for a random a (or a small whole number
// where L(a) would seldom be whole), not the vertex value. No solution: a
// number on the side of the vertex value that L never reaches. Up to 99
// right sides are tried for one left side; then the left side is drawn
// again.
//
// makeQuestion remakes an equation whose solve fails or whose answer does
// not have the case's number of solutions, and, for decimals, one that
// shows too many places.
//
// Wrong choices are the solution sets of the equation with its bars dropped
// or of other equations of the same options; beside an answer of two values
// (or none) one value is taken with a second that a sign slipped in the
// second equation gives (x = 3 or 11 for |x + 4| = 7). Other equations of the special cases give
// "No solution." among the wrong choices about as often as it is an answer.
// The last place shown waits for a choice that leaves the answer alone
// neither in its printed form (a whole pair among fractions, one value among
// pairs) nor in its signs. A wrong set of more decimal places than the
// answer's, or one value not written as the answer's one value is, is drawn
// again for a while: only wrong choices would show them.

#include "mabsvalueequationsgenerator.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionvalues.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MAbsValueEquationsGenerator, CObject, 1)

const char* const MAbsValueEquationsGenerator::kDirections = "Solve each equation.";
const char* const MAbsValueEquationsGenerator::kDescription = "Solving Absolute Value Equations";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kTwoPlacesShare = 95;
constexpr int kSpecialCaseChance = 20;
constexpr int kOneSolutionChance = 33;
// Right sides tried for one left side.
constexpr int kRightSideTries = 99;
constexpr double kApproxFactor = 4;

const char kInstruction[] = "Solve: ";

const int kLargestNumbers[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 60 };
constexpr int kLargestNumberFallback = 13;

struct Effective
{
    int format;
    int opsInside;
    int opsOutside;
    bool specialCases;
    bool subVar;
    bool bigDiv;
};

Effective absValueOptions(const MAbsValueEquationsFields& o)
{
    const MAbsValueEquationsFields d;
    return { optionInRange(o.m_nNumberFormat, 0, 2, d.m_nNumberFormat),
             optionInRange(o.m_nOpsInside, 0, 2, d.m_nOpsInside),
             optionInRange(o.m_nOpsOutside, 0, 2, d.m_nOpsOutside),
             optionInRange(o.m_bSpecialCases, 0, 1, d.m_bSpecialCases) != 0,
             optionInRange(o.m_bSubVar, 0, 1, d.m_bSubVar) != 0,
             optionInRange(o.m_bBigDiv, 0, 1, d.m_bBigDiv) != 0 };
}

using topicexpr::simplifiedAt;

int solutionCountOf(int builtCase)
{
    return builtCase == MAbsValueEquationsGenerator::kTwoSolutions ? 2
        : builtCase == MAbsValueEquationsGenerator::kOneSolution   ? 1
                                                                    : 0;
}

// Decimals: the set in decimals, false when it shows more than places.
bool decimalsFit(MSolutionSet& set, bool decimals, int places)
{
    if (!decimals)
        return true;
    set.convertToDecimals();
    return set.getMaxDecimalPlaces() <= places;
}

// How many numbers a set prints: a fraction's numerator and denominator are
// two, a whole number or a decimal one.
int numbersShown(const MSolutionSet& set)
{
    int numbers = 0;
    MExpression value;
    for (int k = 0; k < set.count(); ++k) {
        if (set.solutionAt(k, value))
            numbers += choiceforms::printedNumbers(value).hasBar() ? 2 : 1;
    }
    return numbers;
}

// What the watch of choiceforms.h does not read of a set: the count of
// numbers it prints, and the form of each of its values (a whole value
// beside a decimal, which the forms of any of its values do not tell).
QStringList setLooks(const MSolutionSet& set)
{
    return { QString::number(numbersShown(set)), choiceforms::printedFormOfEachValue(MMathObject(set)) };
}

// Whether the first choice is alone in a look while at least half of the
// choices share another value of it.
bool firstAloneInALook(const QList<QStringList>& choices)
{
    for (int look = 0; look < choices.first().size(); ++look) {
        QHash<QString, int> tally;
        for (const QStringList& c : choices)
            ++tally[c.at(look)];
        int largest = 0;
        for (int n : tally)
            largest = std::max(largest, n);
        if (tally.value(choices.first().at(look)) == 1 && 2 * largest >= choices.size())
            return true;
    }
    return false;
}

// The one value v of the bars dropped as the pair a student writes who
// solves the second equation with a sign slipped: v beside the opposite of
// the answer's other value (x = 3 or 11 for |x + 4| = 7, whose answer is
// -11 or 3). False where v is neither of the answer's values (a value of
// another equation, a vertex) or the pair would hold one value twice.
bool widenToPair(MSolutionSet& set, const MSolutionSet& answer)
{
    MExpression value;
    if (!set.solutionAt(0, value))
        return false;
    MExpression other;
    MExpression first;
    MExpression second;
    if (answer.count() != 2 || !answer.solutionAt(0, first) || !answer.solutionAt(1, second)
        || !(value.isEquivalentTo(first) || value.isEquivalentTo(second)))
        return false;
    other = value.isEquivalentTo(first) ? second : first;
    MExpression slipped = other.buildNegation();
    slipped.simplify(kSimplifyStandard);
    double v = 0;
    double w = 0;
    if (!value.evaluate(&v) || !slipped.evaluate(&w) || slipped.isEquivalentTo(value))
        return false;
    // Written as the solver writes a pair: the smaller value first.
    MSolutionSet pair;
    pair.addSolution(v < w ? value : slipped);
    pair.addSolution(v < w ? slipped : value);
    set = pair;
    return true;
}

} // namespace

MAbsValueEquationsGenerator::MAbsValueEquationsGenerator()
    : MAbsValueEquationsGeneratorBase(kDirections, kDescription)
{
}

MAbsValueEquationsGenerator::~MAbsValueEquationsGenerator() = default;

int MAbsValueEquationsGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MAbsValueEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

bool MAbsValueEquationsGenerator::makeEquation(const MAbsValueEquationsFields& options, const MExpression& x,
                                               MEquation& equation, MEquation& wrongEquation, int signature[6],
                                               int& builtCase, MAttemptBudget& budget)
{
    const Effective o = absValueOptions(options);
    const int h = largestNumberOfIndex(options.m_nNumberSize);
    const int kind = numberFormatToKind(o.format);
    const bool integers = kind == kRandomInteger;
    const char letter = x.getSingleVariable();

    builtCase = kTwoSolutions;
    if (o.specialCases && randomChance(kSpecialCaseChance))
        builtCase = randomChance(kOneSolutionChance) ? kOneSolution : kNoSolution;

    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            signature[i] = 0;
        MExpression left;
        MExpression vertex;
        MExpression inside;
        MExpression outer;
        char placeholder = 0;
        bool rising = false;
        if (!randomAbsoluteValueExpression(left, vertex, inside, outer, placeholder, rising, x, h, kind, o.opsInside,
                                           o.opsOutside, signature, o.subVar, o.bigDiv))
            continue;
        const MExpression atVertex = simplifiedAt(outer, placeholder, MExpression(0));
        const double v = topicvalue::orNan(atVertex);
        if (!std::isfinite(v))
            continue;
        // A quotient leaves few whole values: the number side is then drawn directly.
        const bool directDraw = integers
            && ((inside.kind() == kExpressionQuotient && o.opsOutside == 0) || outer.kind() == kExpressionQuotient);

        MExpression right;
        bool found = false;
        if (builtCase == kOneSolution) {
            right = atVertex;
            found = true;
        }
        for (int attempt = 0; !found && attempt < kRightSideTries && budget.spend(); ++attempt) {
            if (builtCase == kTwoSolutions) {
                if (directDraw)
                    right = randomNumber(1, h / 2, kind, true);
                else
                    right = simplifiedAt(left, letter, randomNumber(-h, h, kind));
            } else if (directDraw) {
                right = randomNumber(-(h / 2), h / 2, kind, true);
            } else {
                // The side with the bars dropped, at a value a little beyond the range.
                MExpression barsDropped = outer;
                barsDropped.substituteVariable(placeholder, inside, 0);
                right = simplifiedAt(barsDropped, letter, randomNumber(-h - 2, h + 2, kind));
            }
            const double r = topicvalue::orNan(right);
            if (!right.isValid() || !right.isComplete() || !std::isfinite(r) || (integers && !right.isExactInteger()))
                continue;
            if (builtCase == kTwoSolutions)
                found = !isApproxEqual(r, v, kApproxFactor) && std::abs(truncToInt(r)) <= h * (h + 2);
            else
                found = (rising ? r <= v : r >= v) && !isApproxEqual(r, v, kApproxFactor)
                    && std::abs(truncToInt(r)) <= h * h;
        }
        if (!found)
            continue;
        signature[4] = valueTimes1000(right);
        equation = MEquation(left, right);
        MExpression barsDropped = outer;
        barsDropped.substituteVariable(placeholder, inside, 0);
        wrongEquation = MEquation(barsDropped, right);
        return true;
    }
    return false;
}

MQuestion* MAbsValueEquationsGenerator::makeQuestion(const MAbsValueEquationsFields& options) const
{
    const Effective o = absValueOptions(options);
    const int largest = largestNumberOfIndex(options.m_nNumberSize);
    const bool decimals = numberFormatToKind(o.format) == kRandomDecimal;

    const MExpression x = randomVariable();
    const int places = randomMiss(kTwoPlacesShare) ? 3 : 2;
    MAttemptBudget budget;
    MEquation equation;
    MEquation wrongEquation;
    MSolutionSet answer;
    int signature[6] = {};
    int builtCase = kTwoSolutions;
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!makeEquation(options, x, equation, wrongEquation, signature, builtCase, budget))
            break;
        if (decimals && equation.getMaxDecimalPlaces() > places)
            continue;
        // A solve that fails, or a count of solutions other than the case's, remakes it.
        if (!equation.solve(answer, nullptr, 1) || answer.kind() != kSolutionList
            || answer.count() != solutionCountOf(builtCase) || !answerHolds(equation, answer, false))
            continue;
        sound = decimalsFit(answer, decimals, places);
    }

    MExpQuestion* question = newTopicQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0);
    // Two equations that differ only in their letter (|x/5| = 2 and
    // |b/5| = 2) are one question for a student: the letter is set aside in
    // the drawn values' place, which held it through their hashes.
    QString text = equation.toText().toQString();
    text.replace(QLatin1Char(x.getSingleVariable()), QLatin1Char('x'));
    question->setSignature(kSignatureCode, qint32(qHash(text)), signature[4], builtCase, 0, 0, 0);
    question->setInstruction(CString(kInstruction), false);

    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    // The last place a page shows takes no choice that would leave the
    // answer alone in its printed form or a look, its signs among them
    // ({3, 5} among sets that each hold a negative value), for a while.
    const int lastShown = choiceforms::lastShownPosition(*question);
    choiceforms::MAnswerLookWatch looks(MMathList(MMathObject(answer)), lastShown, choiceforms::kSameFormDraws, true);
    // A one-value answer ({0} for |n| = 0) seldom has another equation's
    // solutions of its form: where none came by the last place a page
    // shows, that place offers first one value written as the answer is.
    MExpression answerValue;
    const bool oneValue = answer.count() == 1 && answer.solutionAt(0, answerValue);
    bool oneValueShown = false;
    // The looks of a set the watch does not read (setLooks) are watched
    // here, at the same place: two fractions beside a fraction and a whole
    // number, a whole value beside decimals.
    QList<QStringList> numberCounts{ setLooks(answer) };
    int countsPassedOver = 0;
    const auto countAdmitted = [&](int position, const MSolutionSet& set) {
        if (position != lastShown || answer.isEmpty() || countsPassedOver >= choiceforms::kSameFormDraws)
            return true;
        QList<QStringList> counts = numberCounts;
        counts << setLooks(set);
        if (!firstAloneInALook(counts))
            return true;
        ++countsPassedOver;
        return false;
    };
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        // Beside the one value of the vertex, the first wrong choice is its
        // opposite, the slip of a sign in solving for the vertex (x = -1/2
        // for |-6x + 3| = 0).
        if (position == 1 && oneValue && !answerValue.equalsInteger(0)) {
            MExpression opposite = answerValue.buildNegation();
            opposite.simplify(kSimplifyStandard);
            MSolutionSet slipped;
            slipped.addSolution(opposite);
            if (decimalsFit(slipped, decimals, places)) {
                const MMathObject choice(slipped);
                placed = question->setChoiceObject(position, choice, false);
                if (placed) {
                    looks.placed(choice);
                    numberCounts << setLooks(slipped);
                    oneValueShown = true;
                }
            }
        }
        for (int draw = 0;
             !placed && position == lastShown && oneValue && !oneValueShown && draw < choiceforms::kSameFormDraws;
             ++draw) {
            MSolutionSet one;
            one.addSolution(choiceforms::randomNumberInFormOf(answerValue, -largest, largest,
                                                              decimals ? kRandomDecimal : kRandomInteger, true));
            const MMathObject choice(one);
            placed = countAdmitted(position, one) && looks.admits(position, choice)
                && question->setChoiceObject(position, choice, false);
            if (placed) {
                looks.placed(choice);
                numberCounts << setLooks(one);
            }
        }
        for (int draw = 0; !placed && budget.spend(); ++draw) {
            MSolutionSet wrong;
            if (randomInt(0, 2) != 0) {
                // Another equation of the same options; its bar-less form serves later draws.
                MEquation other;
                int otherSignature[6] = {};
                int otherCase = kTwoSolutions;
                if (!makeEquation(options, x, other, wrongEquation, otherSignature, otherCase, budget))
                    break;
                if (!other.solve(wrong, nullptr, 1))
                    continue;
            } else if (!wrongEquation.solve(wrong, nullptr, 1)) {
                continue;
            }
            // Beside an answer of two values or none, one value alone would
            // be struck out by its count: it is read as the pair a student
            // writes who slips a sign in the second equation, or drawn again
            // (for a while: |x| = 2 has no such pair, and few other
            // equations where the numbers are small).
            if (answer.count() != 1 && wrong.kind() == kSolutionList && wrong.count() == 1
                && !widenToPair(wrong, answer) && draw < choiceforms::kSameFormDraws)
                continue;
            if (!decimalsFit(wrong, decimals, randomMiss(kTwoPlacesShare) ? 3 : 2))
                continue;
            // The equation with its bars dropped solves to more places than
            // the answers do ({-0.25} beside {-1.5, 1.5}), and another
            // equation's vertex to a whole number beside a fraction vertex
            // ({4} beside {10/7}): such a set, which only wrong choices
            // would show, is drawn again, for a while.
            if (draw < choiceforms::kSameFormDraws && !answer.isEmpty()
                && ((decimals && wrong.getMaxDecimalPlaces() > answer.getMaxDecimalPlaces())
                    || (oneValue && wrong.kind() == kSolutionList && wrong.count() == 1
                        && setLooks(wrong) != setLooks(answer))))
                continue;
            const MMathObject choice(wrong);
            if (!countAdmitted(position, wrong) || !looks.admits(position, choice))
                continue;
            placed = question->setChoiceObject(position, choice, false);
            if (placed) {
                looks.placed(choice);
                numberCounts << setLooks(wrong);
                oneValueShown = oneValueShown || wrong.count() == 1;
            }
        }
        sound = placed;
    }

    return finishQuestion(question, body, sound);
}

void MAbsValueEquationsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize,   &m_nNumberFormat, &m_nOpsInside,
                               &m_nOpsOutside,     &m_bSpecialCases, &m_bSubVar,       &m_bBigDiv };
    serializeOptionInts(ar, kStoredVersion, fields, int(sizeof(fields) / sizeof(fields[0])));
}
