// A problem is a divisor M (never 0 or 1) and a dividend D. With integers
// the drawn D is the quotient instead (never 1) and the dividend is D times
// M, so every answer is an integer. The pair is drawn again while both
// numbers are above 0 when that is avoided (unless all numbers are positive
// anyway, which leaves no other problem), while both are whole with
// fractions, and while the answer has more decimal places than the
// question allows (two, or three in one question of twenty): with decimals
// a quotient that does not come out even becomes the number of its value.
// With the fraction line the dividend is written as the product of 1 and
// the number, which keeps the number whole above the line.
//
// Wrong choices are drawn from the problem's numbers (the divisor over the
// dividend, the negated answer, their product, sum and difference, the
// negated dividend times the divisor, the negated divisor over the
// dividend) or from the range; a candidate with more than three decimal
// places or no value (a division by zero) is refused, and after 100
// attempts for one choice small integers take over.

#include "mdividerationalgenerator.h"

#include "topicsupport/topicexpressions.h"
#include "mdividerationaloptions.h"
#include "topicsupport/mrationaltopics.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mnumber.h"
#include "math/mrandomnumber.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/sizetable.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MDivideRationalGenerator, CObject, 1)

const char* const MDivideRationalGenerator::kDirections = "Find each quotient.";
const char* const MDivideRationalGenerator::kDescription = "Dividing Rational Numbers";

namespace {

constexpr int kSignStyle = 1;
// The answer's decimal places: two, or three with 5 percent.
constexpr int kUsualPlaces = 2;
constexpr int kRarePlaces = 3;
constexpr int kUsualPlacesChance = 95;
// A wrong choice's decimal places at most.
constexpr int kMostChoicePlaces = 3;
// After this many attempts at one wrong choice, small integers serve.
constexpr int kPlainChoiceAttempts = 100;
constexpr int kSmallestChoice = -5;
constexpr int kLargestChoice = 5;

const int kLargestNumbers[] = { 2, 5, 8, 10, 15, 20, 30, 50, 100 };
constexpr int kLargestNumberFallback = 13;

const char* const kTitles[] = { "Dividing Integers", "Dividing Fractions", "Dividing Decimals" };

int thousandths(double v)
{
    return truncToInt(std::trunc(v * 1000));
}

// Whether the value of e (0 when it has none) is a whole number, exactly.
bool hasWholeValue(const MExpression& e)
{
    const double v = topicvalue::orZero(e);
    return v == std::trunc(v);
}

int formatNumberKind(const MDivideRationalFields& o)
{
    return numberFormatToKind(o.m_nNumberFormat);
}

// The number of the expression's value (a whole value is an integer).
MExpression numberOfValue(const MExpression& e)
{
    return MExpression(MNumber(topicvalue::orZero(e)));
}

} // namespace

// --- construction ------------------------------------------------------------------

MDivideRationalGenerator::MDivideRationalGenerator()
    : MDivideRationalGeneratorBase(kDirections, kDescription, &writeOptionTexts)
{
}

MDivideRationalGenerator::~MDivideRationalGenerator() = default;

// The title names the format from the start, so that a stored set and its
// copies (which make the questions) agree on it.
void MDivideRationalGenerator::writeOptionTexts(const MDivideRationalFields& o, MSetTexts& texts)
{
    texts.description = titleOfFormat(o.m_nNumberFormat);
}

// --- queries --------------------------------------------------------------------------

int MDivideRationalGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MDivideRationalGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

int MDivideRationalGenerator::numberKind() const
{
    return formatNumberKind(workingOptions());
}

const char* MDivideRationalGenerator::titleOfFormat(int format)
{
    const bool listed = format == kNumberIntegers || format == kNumberFractions;
    return listed ? kTitles[format] : kTitles[kNumberDecimals];
}

// --- making questions -------------------------------------------------------------------

bool MDivideRationalGenerator::redrawsNumbers(const MDivideRationalFields& o, double d, const MExpression& dividend,
                                              const MExpression& divisor)
{
    // With all numbers positive the avoid rule would refuse every problem but 0 over M.
    const bool avoidAllPositive = o.m_bAvoidAllPositive && !o.m_bAllPositive;
    if (avoidAllPositive && d > 0 && topicvalue::orZero(divisor) > 0)
        return true;
    return formatNumberKind(o) == kRandomFraction && hasWholeValue(divisor) && hasWholeValue(dividend);
}

bool MDivideRationalGenerator::buildQuotient(const MDivideRationalFields& o, const MExpression& dividend, const MExpression& divisor,
                                             int places, MDivisionProblem& out)
{
    MExpression D = dividend;
    if (o.m_nDivisionStyle != kSignStyle) {
        D = topicexpr::taken(MExpression(1).buildProduct(dividend));
        // Written side by side, the unit factor does not show.
        D.setOption(kProductJuxtaposition, true);
    }
    out.dividendValue = topicvalue::orZero(D);
    out.divisorValue = topicvalue::orZero(divisor);
    out.problem = topicexpr::taken(D.buildQuotient(divisor));
    out.answer = topicexpr::simplified(out.problem);
    if (formatNumberKind(o) == kRandomDecimal && out.answer.getKind() == kExpressionQuotient) {
        out.answer = numberOfValue(out.answer);
        out.dividendValue = topicvalue::orZero(out.answer);
    }
    return out.answer.isComplete() && out.answer.getMaxDecimalPlaces() <= places;
}

bool MDivideRationalGenerator::buildProblem(const MDivideRationalFields& o, MDivisionProblem& out, MExpression& D, MExpression& M)
{
    const int max = largestNumberOfIndex(o.m_nNumberSize);
    const int min = o.m_bAllPositive ? 0 : -max;
    const int kind = formatNumberKind(o);
    const int places = randomMiss(kUsualPlacesChance) ? kRarePlaces : kUsualPlaces;
    MAttemptBudget budget;
    while (budget.spend()) {
        M = randomNumber(min, max, kind, true, 1);
        D = randomNumber(min, max, kind, !o.m_bCanUseZero);
        if (!M.isValid() || !D.isValid())
            return false;
        double d = topicvalue::orZero(D);
        if (kind == kRandomInteger) {
            while (d == 1 && budget.spend()) {
                D = randomNumber(min, max, kind, !o.m_bCanUseZero);
                d = topicvalue::orZero(D);
            }
            if (d == 1)
                return false;
            D = topicexpr::simplified(topicexpr::taken(D.buildProduct(M)));
        }
        if (redrawsNumbers(o, d, D, M))
            continue;
        if (buildQuotient(o, D, M, places, out))
            return true;
    }
    return false;
}

MQuestion* MDivideRationalGenerator::makeQuestion(const MDivideRationalFields& o) const
{
    MRationalQuestionParts parts;
    parts.topicCode = kSignatureCode;
    MDivisionProblem problem;
    MExpression D;
    MExpression M;
    const bool sound = buildProblem(o, problem, D, M);
    const int kind = formatNumberKind(o);
    if (o.m_nDivisionStyle == kSignStyle)
        problem.problem.setOption(kind == kRandomFraction ? kQuotientStackedTerms : kQuotientDivisionSign, false);
    parts.problem = problem.problem;
    parts.answer = problem.answer;
    parts.signature[0] = thousandths(problem.dividendValue);
    parts.signature[1] = thousandths(problem.divisorValue);
    parts.multipleChoice = o.m_bMultipleChoice != 0;
    parts.answersRevealed = answersRevealed != 0;
    parts.allPositive = o.m_bAllPositive != 0;
    parts.instruction = "Find the quotient: ";

    const int max = largestNumberOfIndex(o.m_nNumberSize);
    const int min = o.m_bAllPositive ? 0 : -max;
    const MExpression answer = problem.answer;
    // Quotients seldom have three places (kRarePlaces): wrong choices have
    // them only beside an answer that has, or they would be struck out.
    const int mostPlaces = std::min(kMostChoicePlaces, std::max(kUsualPlaces, answer.getMaxDecimalPlaces()));
    // The attempts at the current position: one more with every refused candidate.
    int lastPosition = 0;
    int attempts = 0;
    parts.candidates = [=](int position) mutable {
        attempts = position == lastPosition ? attempts + 1 : 1;
        lastPosition = position;
        auto overDividend = [&](const MExpression& numerator) {
            MExpression q = topicexpr::simplified(topicexpr::taken(numerator.buildQuotient(D)));
            return kind == kRandomFraction || !q.isComplete() ? q : numberOfValue(q);
        };
        MExpression candidate;
        switch (randomInt(0, 10)) {
        case 0:
            candidate = overDividend(M);
            break;
        case 2:
            candidate = topicexpr::simplified(answer.buildNegation());
            break;
        case 3:
            candidate = topicexpr::simplified(topicexpr::taken(D.buildProduct(M)));
            break;
        case 4:
            candidate = topicexpr::simplified(topicexpr::taken(D.buildSum(M)));
            break;
        case 5:
            D.buildDifference(candidate, M);
            candidate = topicexpr::simplified(candidate);
            break;
        case 6:
            candidate = topicexpr::simplified(topicexpr::taken(D.buildNegation().buildProduct(M)));
            break;
        case 7:
            candidate = overDividend(M.buildNegation());
            break;
        default:
            // Simplified, so that a mixed number reads as the fraction answers do.
            candidate = topicexpr::simplified(randomNumber(min, max, kind, true));
            break;
        }
        if (attempts > kPlainChoiceAttempts)
            candidate = MExpression(randomInt(kSmallestChoice, kLargestChoice, true));
        if (!candidate.isComplete() || candidate.getMaxDecimalPlaces() > mostPlaces)
            return QList<MRationalOffer>{};
        // Among integers a divisor over the dividend (1/4 as 0.25) is struck
        // out at a glance: only whole candidates are offered.
        if (kind == kRandomInteger && !hasWholeValue(candidate))
            return QList<MRationalOffer>{};
        return QList<MRationalOffer>{ { candidate, false } };
    };
    return assembleRationalQuestion(parts, sound);
}

// --- archive --------------------------------------------------------------------------------

void MDivideRationalGenerator::serializeOptions(CArchive& ar)
{
    // "Use all positive numbers" came with version 2.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_nNumberSize, m_nNumberFormat, m_nDivisionStyle, m_bAvoidAllPositive,
                          m_bCanUseZero, MOptionField(m_bAllPositive, 2) });
}
