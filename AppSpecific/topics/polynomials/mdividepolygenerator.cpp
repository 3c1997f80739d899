// A monomial division draws the divisor t x^u (t up to the size, a
// composite above 5; a plain number t is multiplied by x^e with 85 %) and
// the coefficients A, B, C related to t, for the dividend
// (A x^2 + B x + C) x^k with k >= 1. A binomial division draws the divisor
// d1 x + d0, the quotient (linear or quadratic) and a remainder, and builds
// the dividend as quotient times divisor plus remainder, drawn again while
// a missing power is asked for and absent, or forbidden and present. Terms
// are in standard order, or shuffled in 35 % of the questions that allow
// it. The answer over a monomial is the engine's term-by-term division;
// over a binomial it is the drawn quotient plus the remainder over the
// divisor, and a wrong choice's dividend, grown by k times the divisor and
// c, has the quotient + k and the remainder + c (c is 0 for the first wrong
// choice of an exact quotient, so that another choice is exact too, and for
// every one where no remainder is asked; k never cancels the quotient's
// number where the answer has one, nor turns its sign, and c never turns
// the remainder's sign; the last place a page shows passes over
// a quotient that would leave the answer alone in its signs). Over
// a monomial a wrong choice divides new coefficients A, B, C by the
// question's own divisor, with its powers, so that its terms have the
// answer's powers; the first is looked for in the answer's printed
// form (fractions, letters below the bar), so that it does not stand out,
// and every second draw for the last place a page shows is the answer with
// each power one too high.
//
// The redraws share one attempt budget per question; at its end, or when a
// wrong choice cannot be placed within kRandomRedrawCap, the question
// rejects itself.

#include "mdividepolygenerator.h"

#include "mdividepolyoptions.h"
#include "mpolynomialtopic.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QRegularExpression>

using namespace expressionshorthands;
using namespace polynomialtopic;

M_IMPLEMENT_SERIAL(MDividePolyGenerator, CObject, 1)

const char* const MDividePolyGenerator::kDirections = "Divide.";
const char* const MDividePolyGenerator::kDescription = "Dividing Polynomials";

namespace {

constexpr int kKindIndexMax = 2;
constexpr int kByMonomial = 0;
constexpr int kQuadratic = 1;
// Division signs: ÷ in the question, stacked fractions in the answers.
constexpr int kDivisionSignOption = 102;
constexpr int kStackedOption = 101;
constexpr int kMissingPowerPercent = 20;
constexpr int kUnitLeadPercent = 75;
constexpr int kSortedPercent = 65;
constexpr int kMonomialPowerPercent = 85;
constexpr int kFurtherPowerPercent = 40;
// Up to this size a monomial divisor's coefficient is any number, above it a composite.
constexpr int kSmallRange = 5;
constexpr int kLargestMonomialExponent = 3;
constexpr int kGrowthFactor = 3;
constexpr int kGrowthNumber = 5;
const char kInstruction[] = "Divide: ";

MExpression unsimplifiedLinear(const MExpression& x, int a, int b)
{
    return sum(product(MExpression(a), x), MExpression(b));
}

// How many numbers the expression's text writes.
int numbersWritten(const MExpression& e)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = number.globalMatch(MMathObject(e).toText().toQString()); it.hasNext();
         it.next())
        ++count;
    return count;
}

// (A x^2 + B x + C) x^k, simplified.
MExpression monomialDividend(const MExpression& x, const int* coefficients, int k)
{
    MExpression dividend = sum(sum(product(MExpression(coefficients[0]), power(x, 2)),
                                   product(MExpression(coefficients[1]), x)),
                               MExpression(coefficients[2]));
    for (int i = 0; i < k; ++i)
        dividend.multiplyInPlace(x);
    dividend.simplify(kSimplifyStandard);
    return dividend;
}

} // namespace

// --- construction ----------------------------------------------------------------------------

MDividePolyGenerator::MDividePolyGenerator()
    : MDividePolyGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MDividePolyGenerator::~MDividePolyGenerator() = default;

MExpression MDividePolyGenerator::quotientOf(const MExpression& dividend, const MExpression& divisor)
{
    MExpression answer(kExpressionQuotient, dividend, divisor);
    answer.simplify(kSimplifyWithDivision);
    answer.sortByDegree();
    answer.setOption(kStackedOption, false);
    return answer;
}

MExpression MDividePolyGenerator::quotientWithRemainder(const std::vector<int>& quotient, int remainder,
                                                       const MExpression& divisor, const MExpression& x)
{
    // Built term by term: the engine leaves a one-term dividend (x^2 over x + 1) undivided.
    MExpression answer;
    bool first = true;
    const int degree = int(quotient.size()) - 1;
    for (int i = 0; i <= degree; ++i) {
        if (quotient[size_t(i)] == 0)
            continue;
        MExpression term = product(MExpression(quotient[size_t(i)]), power(x, degree - i));
        term.simplify(kSimplifyStandard);
        if (first)
            answer = term;
        else
            answer.addInPlace(term);
        first = false;
    }
    if (remainder != 0) {
        const MExpression fraction(kExpressionQuotient, MExpression(remainder), divisor);
        if (first)
            answer = fraction;
        else
            answer.addInPlace(fraction);
    }
    answer.setOption(kStackedOption, false);
    return answer;
}

// --- the division ------------------------------------------------------------------------------

MDividePolyGenerator::Division MDividePolyGenerator::makeDivision(const MDividePolyFields& o, const MExpression& x,
                                                                  MAttemptBudget& budget)
{
    const MDividePolyFields defaults;
    const int m = largestNumberOfSize(o.p_nNumberSize);
    const int kind = topicexpr::indexOrDefault(o.p_nDivisionKind, kKindIndexMax, defaults.p_nDivisionKind);
    const bool missingPower = o.p_bNoMissingPowers == 0 && randomChance(kMissingPowerPercent);
    Division d;
    int* s = d.values;

    if (kind == kByMonomial) {
        const int t = m <= kSmallRange ? randomInt(1, m) : randomComposite(m);
        s[5] = t;
        const int u = randomInt(0, kLargestMonomialExponent);
        d.divisor = product(MExpression(t), power(x, u));
        if (u == 0 && randomChance(kMonomialPowerPercent))
            d.divisor.multiplyInPlace(power(x, randomInt(1, kLargestMonomialExponent)));
        for (int i = 0; i < 3; ++i)
            s[i] = randomRelatedFactor(t, m / 2);
        d.lowestPower = 1;
        while (randomChance(kFurtherPowerPercent) && budget.spend())
            ++d.lowestPower;
        d.dividend = monomialDividend(x, s, d.lowestPower);
        d.divisor.simplify(kSimplifyStandard);
    } else {
        bool accepted = false;
        while (!accepted && budget.spend()) {
            std::fill(std::begin(d.values), std::end(d.values), 0);
            const int d1 = o.p_bLeadCoefOne != 0 ? 1 : randomInt(1, m);
            const int d0 = randomInt(-m, m, true);
            const auto lead = [&] { return randomChance(kUnitLeadPercent) ? 1 : randomInt(1, m); };
            MExpression quotient;
            bool vanishes = false;
            int remainderSlot = 2;
            if (kind == kQuadratic) {
                const int q1 = lead();
                const int q0 = randomInt(-m, m, true);
                s[0] = q1;
                s[1] = q0;
                quotient = unsimplifiedLinear(x, q1, q0);
                d.quotient = { q1, q0 };
                vanishes = q0 * d1 + q1 * d0 == 0;
            } else {
                const int q2 = lead();
                const int q1 = randomInt(-m, m, true);
                const int q0 = randomInt(-m, m, true);
                s[0] = q2;
                s[1] = q1;
                s[2] = q0;
                quotient = sum(product(MExpression(q2), power(x, 2)), unsimplifiedLinear(x, q1, q0));
                d.quotient = { q2, q1, q0 };
                vanishes = q0 * d1 + q1 * d0 == 0 || q1 * d1 + q2 * d0 == 0;
                remainderSlot = 3;
            }
            if (missingPower && !vanishes)
                continue;
            const int r = o.p_bNoRemainder != 0 ? 0 : randomInt(-m, m);
            s[remainderSlot] = r;
            d.remainder = r;
            s[4] = d1;
            s[5] = d0;
            d.divisor = unsimplifiedLinear(x, d1, d0);
            d.divisor.simplify(kSimplifyStandard);
            d.dividend = sum(product(quotient, d.divisor), MExpression(r));
            d.dividend.simplify(kSimplifyStandard);
            accepted = o.p_bNoMissingPowers == 0
                || d.dividend.countTerms() == d.dividend.getDegree(true, true) + 1;
        }
        if (!accepted)
            return d;
    }

    if (o.p_bStandardForm != 0 || randomChance(kSortedPercent)) {
        d.divisor.sortByDegree();
        d.dividend.sortByDegree();
    } else {
        d.divisor.shuffleTerms();
        d.dividend.shuffleTerms();
    }
    d.valid = d.dividend.isValid() && d.divisor.isValid() && !budget.exhausted();
    return d;
}

void MDividePolyGenerator::redrawMonomialDividend(const MDividePolyFields& o, const MExpression& x, Division& d)
{
    const int m = largestNumberOfSize(o.p_nNumberSize);
    int coefficients[3];
    for (int& c : coefficients)
        c = randomRelatedFactor(d.values[5], m / 2);
    d.dividend = monomialDividend(x, coefficients, d.lowestPower);
    d.valid = d.dividend.isValid();
}

// --- making questions ----------------------------------------------------------------------------

MQuestion* MDividePolyGenerator::makeQuestion(const MDividePolyFields& o) const
{
    const int kind = topicexpr::indexOrDefault(o.p_nDivisionKind, kKindIndexMax, MDividePolyFields().p_nDivisionKind);
    MAttemptBudget budget;
    const MExpression x = randomVariable();
    Division d = makeDivision(o, x, budget);

    MExpression shown(kExpressionQuotient, d.dividend, d.divisor);
    shown.setOption(kDivisionSignOption, false);
    const auto answerOf = [&](const Division& division) {
        return kind == kByMonomial ? quotientOf(division.dividend, division.divisor)
                                   : quotientWithRemainder(division.quotient, division.remainder, division.divisor, x);
    };
    const MExpression answer = answerOf(d);
    bool sound = d.valid && answer.isValid();

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    const int* s = d.values;
    question->setSignature(kSignatureCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(shown) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // An exact quotient must not be the only choice without a remainder: the
    // first wrong one then grows by the divisor's multiple alone.
    bool exactWrongChoice = kind != kByMonomial && d.remainder == 0;
    // Over a monomial, every second draw for the last place a page shows is
    // the answer with each power one too high (the divisor's power taken
    // once too few), a slip that keeps the answer's numbers and terms: new
    // divisions seldom give a quotient of letters alone (nnn + nn + n).
    const int lastShown = choiceforms::lastShownPosition(*question);
    int lastShownDraws = 0;
    const int answerConstant = kind == kByMonomial || d.quotient.empty() ? 0 : d.quotient.back();
    const int answerNumbers = numbersWritten(answer);
    const int answerRemainder = kind == kByMonomial ? 0 : d.remainder;
    const auto wrongChoice = [&](int position) {
        if (kind == kByMonomial && position == lastShown && lastShownDraws++ % 2 == 1) {
            MExpression raised = product(answer, x);
            raised.simplify(kSimplifyStandard);
            return raised;
        }
        if (kind == kByMonomial) {
            // Other coefficients over the question's own divisor and powers:
            // a new division's quotient had other powers and numbers than
            // the answer (3p + 4 + 1/(2p) among quotients with squares).
            // Coefficients are drawn again, for a while, until the quotient
            // writes as many numbers as the answer (2 + 1/(2b) + 2/(3b²)
            // has five, 4b³ + b²/8 + 4b three).
            Division next = d;
            MExpression quotient;
            for (int draw = 0; draw < choiceforms::kSameFormDraws; ++draw) {
                redrawMonomialDividend(o, x, next);
                if (!next.valid || !budget.spend())
                    return topicexpr::invalidExpression();
                quotient = answerOf(next);
                if (numbersWritten(quotient) == answerNumbers)
                    break;
            }
            return quotient;
        } else {
            // The dividend grows by k times the divisor and a number; the
            // changes add up. A k that would cancel the quotient's number,
            // which the answer has, is drawn again: x + 11/(x + 2) would be
            // the only choice with a number fewer.
            // So is one that would turn the number's sign, and a c that would
            // turn the remainder's: (3x + 1) + 3/(x + 3) stood without a minus
            // among quotients that had one.
            const auto sameSign = [](int a, int b) { return (a > 0) == (b > 0); };
            int k = randomInt(-kGrowthFactor, kGrowthFactor, true);
            for (int draw = 0; answerConstant != 0
                 && (d.quotient.back() + k == 0 || !sameSign(d.quotient.back() + k, answerConstant))
                 && draw < kRandomRedrawCap;
                 ++draw)
                k = randomInt(-kGrowthFactor, kGrowthFactor, true);
            int c = randomInt(-kGrowthNumber, kGrowthNumber, true);
            for (int draw = 0; answerRemainder != 0
                 && (d.remainder + c == 0 || !sameSign(d.remainder + c, answerRemainder))
                 && draw < kRandomRedrawCap;
                 ++draw)
                c = randomInt(-kGrowthNumber, kGrowthNumber, true);
            if (exactWrongChoice)
                c = 0;
            // A set that asks for no remainder keeps its wrong choices exact:
            // a remainder there is struck out at a glance.
            exactWrongChoice = o.p_bNoRemainder != 0;
            d.dividend = sum(d.dividend, sum(product(MExpression(k), d.divisor), MExpression(c)));
            d.dividend.simplify(kSimplifyStandard);
            d.quotient.back() += k;
            d.remainder += c;
        }
        if (!d.valid)
            return topicexpr::invalidExpression();
        return answerOf(d);
    };
    // Over a monomial each wrong choice is a new division, whose quotient may
    // have fractions where the answer has none (or the reverse): the first
    // one is looked for in the answer's printed form.
    if (kind == kByMonomial)
        sound = sound && fillWrongChoicesInAnswerForm(*question, answer, wrongChoice);
    else
        sound = sound && fillWrongChoices(*question, wrongChoice, kWatchSigns);
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive ---------------------------------------------------------------------------------------

void MDividePolyGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nDivisionKind, &p_bLeadCoefOne, &p_bNoMissingPowers,
                               &p_bStandardForm,   &p_bNoRemainder,  &p_nNumberSize };
    serializeOptionInts(ar, kStoredVersion, fields);
}
