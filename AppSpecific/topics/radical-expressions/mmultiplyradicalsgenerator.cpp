// A question: L is the largest number of the size index; the variable is a
// random letter with "Use variables", else 1. A radical on n is c root(n x^k)
// from randomRadicalExpression with n fixed, k from 1 to E (E = 3, or drawn
// from 0 ... 1 for the limit "0 or 1"), c from -L to L other than 0 and 1
// when this radical's coefficient chance holds (0, 40 or 100 percent).
//  - monomial x monomial: a square-free a (b = a, or any b with 20
//    percent), g and f from 1 to L, redrawn while a root would be 1 or
//    (unless a 20 percent loose draw holds) a perfect square; the product of
//    the radicals on a g and b f.
//  - monomial x binomial: square-free t, u, w from 2 to L and v, y from 1 to
//    L / 2 with u v and w y not squares and u other than w; the radical on
//    u t (if square-free, 80 percent) or t times the sum of the radical on u v
//    and the radical on w y (40 percent) or an integer monomial, in random order.
//  - binomial x binomial: square-free r1 other than r2 and any s; (X1 + Y1)
//    (X2 + Y2) with X on r1 and Y integers (60 percent) or radicals on r2 or
//    s; the square of the binomial when both factors agree.
// The answer is the standard form, without absolute values unless asked.
// The signature is the complexity and the factors' texts in any order.
// Every redraw spends one question's budget; at its end the question
// rejects itself, as it does when four distinct wrong choices take too long.

#include "mmultiplyradicalsgenerator.h"

#include "mmultiplyradicalsoptions.h"
#include "radicallooks.h"
#include "radicaltopics.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <utility>

using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MMultiplyRadicalsGenerator, CObject, 1)

const char* const MMultiplyRadicalsGenerator::kDescription = "Multiplying Radical Expressions";

namespace {

const int kLargestNumbers[radicals::kSizeCount] = { 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100 };
constexpr int kQuestionTrailingSpace = 800;
constexpr int kLargestComplexity = kBinomialTimesBinomial;
constexpr int kLargestCoefficientMode = 2;
// The coefficient chances of "never", "sometimes" and "always".
const int kCoefficientPercents[] = { 0, 40, 100 };
// An exponent limit of this or below is drawn from 0 ... 1 per radical.
constexpr int kDrawnLimit = 1;
constexpr int kMonomialLimit = 3;
constexpr int kLooseChance = 20;
constexpr int kOtherRadicandChance = 20;
constexpr int kPlainMonomialChance = 20;
constexpr int kRadicalSecondTermChance = 40;
constexpr int kIntegerBinomialChance = 60;
constexpr int kMonomialFactors = 3;
// Wrong choices drawn at random.
constexpr int kSquareFreeMonomialPercent = 85;
constexpr int kSumPercent = 20;
constexpr int kSumCandidateChance = 55;
constexpr int kOtherProductChance = 50;
// A product's signs are looks of their own: an answer with a minus
// between its terms stood alone among sums.
constexpr bool kSignLooks = true;

bool isSquareFree(int n)
{
    return largestSquareFactor(n) == 1;
}

// A radical's coefficient (1 when it has none).
MExpression coefficientPart(const MExpression& radical)
{
    if (radical.kind() == kExpressionProduct) {
        for (int k = 0; k < radical.childCount(); ++k) {
            if (radical.child(k).kind() != kExpressionRoot)
                return radical.child(k);
        }
    }
    return MExpression(1);
}

// The letter's power under a radical's root (1 when it has none): its
// radicand with the number taken out.
MExpression letterPart(const MExpression& radical)
{
    if (radical.kind() == kExpressionProduct) {
        for (int k = 0; k < radical.childCount(); ++k) {
            if (radical.child(k).kind() == kExpressionRoot)
                return letterPart(radical.child(k));
        }
        return MExpression(1);
    }
    if (radical.kind() != kExpressionRoot || radical.childCount() < 2)
        return MExpression(1);
    MExpression letters(radical.child(1));
    if (letters.kind() != kExpressionTerm)
        return MExpression(1);
    MTerm term = letters.term();
    term.setCoefficient(MNumber(1));
    return MExpression(term);
}

} // namespace

// --- construction ------------------------------------------------------------------

MMultiplyRadicalsGenerator::MMultiplyRadicalsGenerator()
    : MMultiplyRadicalsGeneratorBase(radicals::kSimplifyDirections, kDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kQuestionTrailingSpace;
}

MMultiplyRadicalsGenerator::~MMultiplyRadicalsGenerator() = default;

int MMultiplyRadicalsGenerator::largestNumber(qint32 numberSize)
{
    return radicals::tableLargestNumber(kLargestNumbers, numberSize);
}

void MMultiplyRadicalsGenerator::writeOptionTexts(const MMultiplyRadicalsFields& o, MSetTexts& texts)
{
    texts.directions = o.useAbsoluteValues != 0 && o.useVariables != 0 ? radicals::kAbsoluteDirections
                                                                       : radicals::kSimplifyDirections;
}

// --- building blocks ----------------------------------------------------------------------

MExpression MMultiplyRadicalsGenerator::radicalOn(const MRadicalProductDraw& d, int n, int limit, int* radicandCode,
                                                  int* coefficientCode)
{
    const MExpression one(1);
    const int exponentLimit = limit <= kDrawnLimit ? randomInt(0, 1) : limit;
    return randomRadicalExpression(d.variable, one, one, radicandCode, coefficientCode,
                                   MRadicalOptions::within(d.largest, exponentLimit)
                                       .squareTimes(n, 1)
                                       .coefficientIf(randomChance(d.coefficientPercent)));
}

MExpression MMultiplyRadicalsGenerator::freeRadical(const MRadicalProductDraw& d, int percent, int limit)
{
    const MExpression one(1);
    const int exponentLimit = limit <= kDrawnLimit ? randomInt(0, 1) : limit;
    return randomRadicalExpression(d.variable, one, one, nullptr, nullptr,
                                   MRadicalOptions::within(d.largest, exponentLimit)
                                       .squareFree(percent)
                                       .coefficientIf(randomChance(d.coefficientPercent)));
}

MExpression MMultiplyRadicalsGenerator::integerMonomial(const MRadicalProductDraw& d, int maxFactors, int* code)
{
    MExpression coefficient;
    return randomMonomial(d.variable, MExpression(1), code, coefficient, 2, d.largest, kRandomInteger,
                          MLeadDraw::kPositive, maxFactors);
}

int MMultiplyRadicalsGenerator::squareFree(int lo, int hi, MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int n = randomInt(lo, hi);
        if (isSquareFree(n))
            return n;
    }
    return 0;
}

// --- the three products ---------------------------------------------------------------------

bool MMultiplyRadicalsGenerator::makeMonomialTimesMonomial(MRadicalProductDraw& d, MExpression& question, qint32 s[6],
                                                           MAttemptBudget& budget)
{
    const int l = d.largest;
    const bool loose = randomChance(kLooseChance);
    int a = 0;
    int b = 0;
    int g = 0;
    int f = 0;
    for (;;) {
        if (!budget.spend() || (a = squareFree(1, l, budget)) == 0)
            return false;
        b = randomChance(kOtherRadicandChance) ? randomInt(1, l) : a;
        do {
            if (!budget.spend())
                return false;
            g = randomInt(1, l);
            f = randomInt(1, l);
        } while ((a == 1 && g == 1) || (b == 1 && f == 1));
        if (loose || (!isPerfectSquare(a * g) && !isPerfectSquare(b * f)))
            break;
    }
    const MExpression first = radicalOn(d, a * g, kMonomialLimit, &s[1], &s[2]);
    const MExpression second = radicalOn(d, b * f, kMonomialLimit, &s[3], &s[4]);
    question = product(first, second);
    if (!first.isValid() || !second.isValid())
        return false;
    // The slips keep the letter as the radicals carry it, its powers
    // multiplied as the answer's are, and the last two the coefficients'
    // product: the numbers' slips beside an answer in x, with no letter and
    // no coefficient, were struck out at a glance.
    const MExpression letters = product(letterPart(first), letterPart(second));
    const MExpression coefficients = product(coefficientPart(first), coefficientPart(second));
    d.work[0] = radicals::squareRoot(product(MExpression(a * g * b * f), letters));
    d.work[1] = product(coefficients, radicals::squareRoot(product(MExpression(a * g + b * f), letters)));
    d.work[2] = product(coefficients, product(MExpression(a * g * b * f), letters));
    for (int w = 0; w < 3; ++w)
        d.work[w].simplify(kSimplifyStandard);
    return true;
}

bool MMultiplyRadicalsGenerator::makeMonomialTimesBinomial(MRadicalProductDraw& d, MExpression& question,
                                                           qint32 s[6], MAttemptBudget& budget)
{
    const int l = d.largest;
    const int h = l / 2;
    const int t = squareFree(2, l, budget);
    int u = 0;
    int v = 0;
    int w = 0;
    int y = 0;
    do {
        do {
            u = squareFree(2, l, budget);
            v = squareFree(1, h, budget);
        } while (budget.spend() && isPerfectSquare(u * v));
        do {
            w = squareFree(2, l, budget);
            y = squareFree(1, h, budget);
        } while (budget.spend() && isPerfectSquare(w * y));
    } while (budget.spend() && u == w);
    if (budget.exhausted() || t == 0)
        return false;
    const int n = isSquareFree(u * t) && !randomChance(kPlainMonomialChance) ? u * t : t;
    const MExpression monomial = radicalOn(d, n, kDrawnLimit, &s[1], &s[2]);
    MExpression first = radicalOn(d, u * v, kDrawnLimit, &s[3], &s[4]);
    MExpression second = randomChance(kRadicalSecondTermChance) ? radicalOn(d, w * y, kDrawnLimit, &s[5])
                                                                : integerMonomial(d, kMonomialFactors, &s[5]);
    if (randomChance(chance::kHalf))
        std::swap(first, second);
    question = product(monomial, sum(first, second));
    if (!monomial.isValid() || !first.isValid() || !second.isValid())
        return false;
    // The monomial multiplied into one term only, where that slip looks
    // in every way like the answer: random sums, whose radicals all carry
    // a number and no power of the letter, stood apart from answers with a
    // bare root or the integer monomial's power.
    const bool keepAbsolute = d.options.useAbsoluteValues != 0;
    const radicals::MRadicalLooks answerLooks =
        radicals::radicalLooks(radicals::simplifiedAnswer(question, keepAbsolute));
    const int all = radicals::MRadicalLooks().sharedWith(radicals::MRadicalLooks());
    int placed = 0;
    for (const MExpression& slip : { sum(product(monomial, first), second), sum(first, product(monomial, second)) }) {
        MExpression simplified = radicals::simplifiedAnswer(slip, keepAbsolute);
        if (radicals::radicalLooks(simplified).sharedWith(answerLooks) == all)
            d.work[placed++] = simplified;
    }
    return true;
}

bool MMultiplyRadicalsGenerator::makeBinomialTimesBinomial(MRadicalProductDraw& d, MExpression& question, qint32 s[6],
                                                           MAttemptBudget& budget)
{
    const int l = d.largest;
    int r1 = 0;
    int r2 = 0;
    int other = 0;
    do {
        r1 = squareFree(2, l, budget);
        r2 = squareFree(2, l, budget);
        other = randomInt(2, l);
    } while (budget.spend() && r1 == r2);
    if (budget.exhausted() || r1 == 0 || r2 == 0)
        return false;
    MExpression x1;
    MExpression y1;
    MExpression x2;
    MExpression y2;
    if (randomChance(kIntegerBinomialChance)) {
        x1 = radicalOn(d, r1, kDrawnLimit, &s[1], &s[2]);
        y1 = randomNumberWithValue(-l, l, kRandomInteger, &s[3], true);
        x2 = radicalOn(d, r1, kDrawnLimit, &s[4], &s[5]);
        y2 = randomNumber(-l, l, kRandomInteger, true);
    } else {
        x1 = radicalOn(d, r1, kDrawnLimit, &s[1], &s[2]);
        y1 = radicalOn(d, r2, kDrawnLimit, &s[3], &s[4]);
        x2 = radicalOn(d, r1, kDrawnLimit, &s[5]);
        y2 = randomChance(chance::kHalf) ? radicalOn(d, other, kDrawnLimit) : radicalOn(d, r2, kDrawnLimit);
    }
    if (randomChance(chance::kHalf)) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    const MExpression left = sum(x1, y1);
    if (x1.isEquivalentTo(x2) && y1.isEquivalentTo(y2))
        question = power(left, 2);
    else
        question = product(left, sum(x2, y2));
    // The products of the first and of the last terms alone, the middle ones
    // forgotten; where that looks less like the answer than another slip
    // (a whole number beside the answer's roots: like radicals beside whole
    // numbers; two terms beside four), the slip that forgets one middle
    // product, or that turns the sign of one, which keep them.
    const bool keepAbsolute = d.options.useAbsoluteValues != 0;
    const radicals::MRadicalLooks answerLooks =
        radicals::radicalLooks(radicals::simplifiedAnswer(question, keepAbsolute));
    // A square also takes the middle product's sign turned, (a - b)^2 for
    // (a + b)^2, and its slips are first of all those that print as many
    // numbers as the answer: without coefficients the slip that forgets
    // to double, 77 + √670 beside 77 + 2√670, printed two numbers where no
    // answer did.
    const bool squared = question.kind() == kExpressionPower;
    const MExpression minusOne(-1);
    const MExpression slips[] = { sum(product(x1, x2), product(y1, y2)),
                                  sum(sum(product(x1, x2), product(x1, y2)), product(y1, y2)),
                                  sum(sum(product(x1, x2), product(y1, x2)), product(y1, y2)),
                                  sum(sum(sum(product(x1, x2), product(x1, y2)), product(minusOne, product(y1, x2))),
                                      product(y1, y2)),
                                  sum(sum(sum(product(x1, x2), product(minusOne, product(x1, y2))),
                                          product(minusOne, product(y1, x2))),
                                      product(y1, y2)) };
    constexpr int kSquareSlips = 5;
    constexpr int kOtherSlips = 4;
    constexpr int kSameNumbersFirst = 100;
    int mostShared = -1;
    for (int k = 0; k < (squared ? kSquareSlips : kOtherSlips); ++k) {
        const MExpression& slip = slips[k];
        const radicals::MRadicalLooks looks = radicals::radicalLooks(radicals::simplifiedAnswer(slip, keepAbsolute));
        const int shared =
            looks.sharedWith(answerLooks) + (squared && looks.numbers == answerLooks.numbers ? kSameNumbersFirst : 0);
        if (shared > mostShared) {
            mostShared = shared;
            d.work[0] = slip;
            d.work[0].simplify(kSimplifyStandard);
        }
    }
    return x1.isValid() && y1.isValid() && x2.isValid() && y2.isValid();
}

bool MMultiplyRadicalsGenerator::makeProduct(const MMultiplyRadicalsFields& o, MRadicalProductDraw& d,
                                             MExpression& question, MExpression& answer, qint32 s[6],
                                             MAttemptBudget& budget)
{
    d.options = o;
    topicoption::keepInRange(d.options.coefficientMode, 0, kLargestCoefficientMode, 1);
    topicoption::keepInRange(d.options.complexity, 0, kLargestComplexity, 1);
    d.largest = largestNumber(d.options.numberSize);
    d.variable = d.options.useVariables != 0 ? randomVariable() : MExpression(1);
    for (MExpression& work : d.work)
        work = MExpression(0);
    d.coefficientPercent = kCoefficientPercents[d.options.coefficientMode];
    for (int v = 0; v < 6; ++v)
        s[v] = 0;
    s[0] = d.options.complexity;
    bool made = false;
    if (d.options.complexity == kMonomialTimesMonomial)
        made = makeMonomialTimesMonomial(d, question, s, budget);
    else if (d.options.complexity == kMonomialTimesBinomial)
        made = makeMonomialTimesBinomial(d, question, s, budget);
    else
        made = makeBinomialTimesBinomial(d, question, s, budget);
    answer = radicals::simplifiedAnswer(question, d.options.useAbsoluteValues != 0);
    return made && answer.isValid();
}

MExpression MMultiplyRadicalsGenerator::wrongCandidate(const MRadicalProductDraw& d, MAttemptBudget& budget)
{
    MExpression candidate;
    if (d.options.complexity == kMonomialTimesMonomial) {
        candidate = freeRadical(d, kSquareFreeMonomialPercent, kMonomialLimit);
    } else if (d.options.complexity == kMonomialTimesBinomial && randomChance(kOtherProductChance)) {
        // Another product of the question's kind, worked: random sums hold
        // neither a bare root nor the integer monomial's powers, which the
        // answers of small numbers often show.
        MRadicalProductDraw other = d;
        MExpression otherProduct;
        qint32 unused[6] = { 0, 0, 0, 0, 0, 0 };
        MAttemptBudget own;
        if (!makeMonomialTimesBinomial(other, otherProduct, unused, own))
            return radicals::noCandidate();
        candidate = otherProduct;
    } else if (d.options.complexity == kMonomialTimesBinomial || randomChance(kSumCandidateChance)) {
        const MExpression second = randomChance(chance::kHalf) ? freeRadical(d, kSumPercent, kMonomialLimit)
                                                               : integerMonomial(d, 1);
        candidate = sum(freeRadical(d, kSumPercent, kMonomialLimit), second);
    } else {
        const int u = squareFree(2, d.largest, budget);
        const int v = squareFree(2, d.largest, budget);
        const int w = randomInt(2, d.largest);
        if (u == 0 || v == 0)
            return radicals::noCandidate();
        candidate = product(sum(radicalOn(d, u, kDrawnLimit), radicalOn(d, v, kDrawnLimit)),
                            sum(radicalOn(d, u, kDrawnLimit), radicalOn(d, w, kDrawnLimit)));
    }
    return radicals::simplifiedAnswer(candidate, d.options.useAbsoluteValues != 0);
}

MQuestion* MMultiplyRadicalsGenerator::makeQuestion(const MMultiplyRadicalsFields& o) const
{
    MRadicalProductDraw d;
    MAttemptBudget budget;
    MExpression product;
    MExpression answer;
    qint32 s[6] = { 0, 0, 0, 0, 0, 0 };
    const bool made = makeProduct(o, d, product, answer, s, budget);

    MExpQuestion* question = newTopicQuestion(d.options.useMultipleChoice != 0, answersRevealed != 0);
    // The product signs by its factors' printed texts in any order: the drawn
    // codes miss parts of the factors and keep them in draw order, so that
    // (4√(3b²))(5√(3b)) and (5√(3b))(4√(3b²)) were two questions. The one
    // letter is renamed in each factor alike.
    QStringList factors;
    if (product.kind() == kExpressionProduct) {
        for (int k = 0; k < product.childCount(); ++k)
            factors << signaturetext::withLettersInOrder(product.child(k).toText().toQString());
    } else {
        factors << signaturetext::withLettersInOrder(product.toText().toQString());
    }
    question->setSignature(kSignatureCode, s[0], signaturetext::unorderedCode(factors), 0, 0, 0, 0);
    question->setInstruction(CString(radicals::kSimplifyInstruction), true);
    MMathList body{ MMathObject(product) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // The work expressions first, up to the first that is 0; then random
    // ones, each the one of a few draws that looks most like the answer: sums
    // that had collapsed into one term or lost their roots stood apart from
    // two-term answers.
    int nextWork = 0;
    int offers = 0;
    const radicals::MRadicalLooks answerLooks = radicals::radicalLooks(answer);
    // An answer whose letter went (its power drawn as 0) among random
    // radicals that all show it stood apart: those are drawn without it.
    MRadicalProductDraw candidates = d;
    if (answerLooks.letters.isEmpty())
        candidates.variable = MExpression(1);
    const bool sound = made && radicals::offerWrongRadicals(*question, answer, [&]() {
        if (nextWork < kWorkCount && !d.work[nextWork].isEquivalentTo(MExpression(0)))
            return radicals::simplifiedAnswer(d.work[nextWork++], d.options.useAbsoluteValues != 0);
        nextWork = kWorkCount;
        return radicals::closestInLooks(answerLooks, [&]() { return wrongCandidate(candidates, budget); },
                                        offers++ < radicals::kLookedOffers ? radicals::kLookDraws : 1);
    }, choiceforms::kSameFormDraws, kSignLooks);
    question->setTrailingSpace(kQuestionTrailingSpace);
    return finishQuestion(question, body, sound && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MMultiplyRadicalsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize,        &coefficientMode,
                               &useVariables,      &useAbsoluteValues, &complexity };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13); a value no other control offers means the default.
    const MMultiplyRadicalsFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(coefficientMode, 0, kLargestCoefficientMode, defaults.coefficientMode);
    topicoption::keepInRange(useVariables, 0, 1, defaults.useVariables);
    topicoption::keepInRange(useAbsoluteValues, 0, 1, defaults.useAbsoluteValues);
    topicoption::keepInRange(complexity, 0, kLargestComplexity, defaults.complexity);
}
