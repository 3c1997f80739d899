// Four terms are made first: T1 holds the variable (alone, as a multiple of
// it, or as a linear binomial), T2 is a given number or a second binomial,
// T3 and T4 are given numbers, T4 unlike T3 and T2. They are placed as
// X1/X2 = X3/X4 and shuffled by three independent draws (exchange the
// ratios, turn both over, exchange X2 and X3), which keeps two binomials
// either in one ratio or in like places, so that the equation stays
// linear. With negatives allowed, a one-term X1 or X3 may be negated. A
// proportion whose solution set lists no value (no solution, every number)
// is made again. Decimal answers are the solution rounded to hundredths.
// The duplicate signature keys the printed proportion with its letter set
// aside.
//
// Every redraw shares one attempt budget per question; at its end the
// question rejects itself.

#include "mproportionsgenerator.h"

#include "mproportionsoptions.h"

#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/letterfreekey.h"
#include "topicsupport/mrationaltopics.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MProportionsGenerator, CObject, 1)

const char* const MProportionsGenerator::kDirections = "Solve each proportion.";
const char* const MProportionsGenerator::kDescription = "Solving Proportions";

namespace {

constexpr int kScaledVariableChance = 5;
constexpr int kUnitLeadChance = 60;
constexpr int kNegateTermChance = 30;
constexpr int kIntegerWrongChance = 30;
constexpr int kNegateWrongChance = 40;
// Decimal answers are rounded to this fraction (hundredths).
constexpr int kAnswerDenominator = 100;
// Half of that unit, and a little more for the doubles: a decimal so near
// the exact solution is one of its roundings.
constexpr double kHalfHundredth = 0.5 / kAnswerDenominator + 1e-9;
const char kInstruction[] = "Solve: ";

int largestNumberOf(const MProportionsFields& o)
{
    return multiplyRationalLargestNumber(o.m_nNumberSize);
}

int numberKindOf(const MProportionsFields& o)
{
    return o.m_nNumberFormat == 1 ? kRandomDecimal : kRandomInteger;
}

// The mode that keeps decimal numbers as decimals.
int simplifyModeFor(const MProportionsFields& o)
{
    return numberKindOf(o) == kRandomDecimal ? kSimplifyWithDivision : kSimplifyStandard;
}

void writeFractionAs(MExpression& e, bool mixed)
{
    if (e.kind() != kExpressionTerm)
        return;
    const MNumber& c = e.term().coefficient();
    if (!c.isFraction())
        return;
    const MNumber written(c.rawNumerator(), c.rawDenominator(), mixed ? 1 : 0, 0);
    if (written.kind() != c.kind()) {
        MTerm term(e.term());
        term.setCoefficient(written);
        e.setTerm(term);
    }
}

} // namespace

// --- construction ------------------------------------------------------------------

MProportionsGenerator::MProportionsGenerator()
    : MProportionsGeneratorBase(kDirections, kDescription)
{
}

MProportionsGenerator::~MProportionsGenerator() = default;

// --- option values ------------------------------------------------------------------

int MProportionsGenerator::largestNumber() const
{
    return largestNumberOf(workingOptions());
}

// --- the terms ------------------------------------------------------------------------

// A number of the kind in [1, L], neither 0 nor 1.
bool MProportionsGenerator::givenNumber(const MProportionsFields& o, MExpression& number, qint32& valueTimes1000)
{
    int value = 0;
    number = randomNumberWithValue(1, largestNumberOf(o), numberKindOf(o), &value, true, 1);
    valueTimes1000 = value;
    return number.isValid();
}

bool MProportionsGenerator::binomial(const MProportionsFields& o, const MExpression& x, MExpression& out, qint32& coefficient,
                                     qint32& constant)
{
    const int top = largestNumberOf(o);
    const int lead = o.m_bCoefNotOne && !randomChance(kUnitLeadChance) ? randomPrime(top) : 1;
    int value = 0;
    const MExpression b = randomNumberWithValue(-top, top, numberKindOf(o), &value, true);
    if (!b.isValid())
        return false;
    const MExpression ax = lead == 1 ? x : MExpression(kExpressionProduct, MExpression(lead), x);
    out = topicexpr::simplified(MExpression(kExpressionSum, ax, b), simplifyModeFor(o));
    coefficient = lead * 1000;
    constant = value;
    return true;
}

bool MProportionsGenerator::makeProportionTerms(const MProportionsFields& o, MExpression t[4], qint32 p[6], const MExpression& x,
                                                MAttemptBudget& budget)
{
    const int complexity = o.m_nComplexity;
    const int mode = simplifyModeFor(o);
    if (complexity == kOneBinomial || complexity == kTwoBinomials) {
        if (!binomial(o, x, t[0], p[0], p[1]))
            return false;
    } else if (randomChance(kScaledVariableChance)) {
        MExpression n;
        if (!givenNumber(o, n, p[0]))
            return false;
        t[0] = topicexpr::simplified(MExpression(kExpressionProduct, n, x), mode);
    } else {
        t[0] = x;
        // The bare variable is recorded as 1, not as 1 x 1000.
        p[0] = 1;
    }
    if (complexity == kMonomialAndBinomial || complexity == kTwoBinomials) {
        if (!binomial(o, x, t[1], p[2], p[3]))
            return false;
    } else if (!givenNumber(o, t[1], p[3])) {
        return false;
    }
    if (!givenNumber(o, t[2], p[4]))
        return false;
    do {
        if (!budget.spend() || !givenNumber(o, t[3], p[5]))
            return false;
    } while (t[3].isEquivalentTo(t[2]) || t[3].isEquivalentTo(t[1]));
    return true;
}

bool MProportionsGenerator::makeProportion(const MProportionsFields& o, Proportion& out, MAttemptBudget& budget)
{
    while (budget.spend()) {
        qint32* p = out.parameters;
        for (int i = 0; i < 6; ++i)
            p[i] = 0;
        MExpression t[4];
        if (!makeProportionTerms(o, t, p, randomVariable(), budget))
            return false;
        MExpression& x1 = t[0];
        MExpression& x2 = t[1];
        MExpression& x3 = t[2];
        MExpression& x4 = t[3];
        if (randomChance(chance::kHalf)) {
            std::swap(x1, x3);
            std::swap(x2, x4);
        }
        if (randomChance(chance::kHalf)) {
            std::swap(x1, x2);
            std::swap(x3, x4);
        }
        if (randomChance(chance::kHalf))
            std::swap(x2, x3);
        if (o.m_bAllowNegative) {
            const int mode = simplifyModeFor(o);
            if (randomChance(kNegateTermChance) && x1.countTerms() == 1) {
                x1 = topicexpr::simplified(MExpression(kExpressionProduct, MExpression(-1), x1), mode);
                p[0] = -p[0];
            }
            if (randomChance(kNegateTermChance) && x3.countTerms() == 1) {
                x3 = topicexpr::simplified(MExpression(kExpressionProduct, MExpression(-1), x3), mode);
                p[5] = -p[5];
            }
        }
        out.equation = MEquation(MExpression(kExpressionQuotient, x1, x2), MExpression(kExpressionQuotient, x3, x4));
        MSolutionSet solutions;
        MExpression first;
        if (!out.equation.solve(solutions, nullptr, 1) || solutions.kind() != kSolutionList || solutions.count() < 1
            || !solutions.solutionAt(0, first) || !first.evaluate(&out.value))
            continue;
        out.answer.clear();
        out.exact = out.value;
        if (o.m_nAnswerFormat == 1 || o.m_nNumberFormat == 1) {
            out.value = roundToFraction(out.value, kAnswerDenominator);
            out.answer.addSolution(MExpression(out.value));
            out.answer.convertToDecimals();
        } else {
            out.answer.addSolution(first);
        }
        return true;
    }
    return false;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MProportionsGenerator::makeQuestion(const MProportionsFields& o) const
{
    MAttemptBudget budget;
    Proportion made;
    bool sound = makeProportion(o, made, budget);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    const qint32* p = made.parameters;
    MMathList body{ MMathObject(made.equation) };
    // The proportion as printed, its letter aside: the drawn terms alone
    // leave out where the shuffle put them, so one equation could come
    // twice from two draws, and again in another letter. The first value
    // still tells how the variable stands in its term.
    question->setSignature(kSignatureCode, p[0], letterFreeBodyKey(body), 0, 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);
    question->setChoiceObject(0, MMathObject(made.answer), true);

    // A stored record with decimal numbers but fraction answers still
    // answers in decimals, so its wrong choices are decimals too.
    const bool decimals = o.m_nAnswerFormat == 1 || o.m_nNumberFormat == 1;
    MExpression answerValue;
    made.answer.solutionAt(0, answerValue);
    const bool mixed = !decimals && choiceforms::writesMixedNumber(answerValue);
    const int top = largestNumberOf(o);
    const int lo = made.value < 0 ? -top : 1;
    const int hi = made.value < 0 ? -1 : top;
    const bool negate = o.m_nComplexity > 0 || o.m_bAllowNegative;
    const auto key = [](double value) { return roundToInt(value * 1000); };
    if (sound) {
        // The first wrong choice is looked for among numbers of the answer's
        // form (an integer, a fraction, a decimal of its places), so that the
        // answer does not stand alone in its look.
        int answerPlaces = 0;
        if (decimals) {
            const long long hundredths = std::llround(std::fabs(made.value) * kAnswerDenominator);
            answerPlaces = hundredths % 10 != 0 ? 2 : (hundredths % 100 != 0 ? 1 : 0);
        }
        // Beside a whole answer a random decimal has hundredths, as answers
        // rounded to them do: thousandths would be struck out at a glance.
        const int placesScale = answerPlaces == 1 ? 10 : 100;
        const choiceforms::MCandidateMaker drawn = [&](int, int& k) {
            // Proportions of decimal numbers are seldom solved by a whole
            // number: whole wrong choices would be struck out beside them.
            const bool whole = randomChance(kIntegerWrongChance) && o.m_nNumberFormat != 1;
            const int kind = whole ? kRandomInteger : (decimals ? kRandomDecimal : kRandomFraction);
            // A random decimal has the answer's places: one of other places
            // would stand apart from it.
            MExpression n = kind == kRandomDecimal
                ? MExpression(randomInt(lo * placesScale + 1, hi * placesScale - 1) / double(placesScale))
                : randomNumber(lo, hi, kind);
            if (negate && randomChance(kNegateWrongChance))
                n = topicexpr::simplified(MExpression(kExpressionProduct, MExpression(-1), n), kSimplifyWithDivision);
            writeFractionAs(n, mixed);
            double value = 0;
            // An invalid draw has no value and matches the answer's key, so it
            // is skipped; so is a decimal that rounds the exact solution as the
            // answer does (2.62 beside 2.63 for 2.625, the tie rounded the
            // other way).
            const bool valued = n.isValid() && n.evaluate(&value);
            const bool roundsTheSolution = decimals && valued && std::fabs(value - made.exact) <= kHalfHundredth;
            k = valued && !roundsTheSolution ? key(value) : key(made.value);
            MSolutionSet set;
            set.addSolution(n);
            if (decimals)
                set.convertToDecimals();
            return MMathObject(set);
        };
        const int answerKey = key(made.value);
        // The last shown place keeps the answer among choices of its sign.
        sound = offerWrongChoices(
            *question, answerKey, false,
            choiceforms::keepAnswerInCrowd(choiceforms::preferAnswerForm(drawn, answerKey,
                                                                         choiceforms::printedForm(MMathObject(made.answer)),
                                                                         [](const MMathObject& choice) {
                                                                             return choiceforms::printedForm(choice);
                                                                         }),
                                           *question, answerKey));
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MProportionsGenerator::serializeOptions(CArchive& ar)
{
    // Negatives are stored before the complexity, unlike the field order.
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize,    &m_nNumberFormat, &m_nAnswerFormat,
                               &m_bAllowNegative, &m_nComplexity, &m_bCoefNotOne };
    serializeOptionInts(ar, kStoredVersion, fields);
}
