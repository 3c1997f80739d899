// A question: L is the largest number of the size index and E = max(4,
// L / 3). A radical on n is c root(n x^k1 y^k2) from randomRadicalExpression
// with n fixed, k from 1 to E and c from 2 to L when this radical's
// coefficient chance holds (0, 50 or 100 percent). A radical monomial is a
// radical on a square-free number (or, with variables, 20 percent, on 1).
// A binomial is two radical monomials that do not combine (20 percent) or a
// radical monomial and an integer monomial, added or subtracted.
//  - monomial over monomial: without "must multiply", root(h^2 g) under
//    root(g) or root(l g) (60 percent), or root(g^2) under root(h^2) or
//    root(x y); with it, root(a p) under root(q a) where the square-free
//    part of a p does not divide q a, so that rationalising needs a factor.
//  - binomial over monomial: over the root of a square (or, with "must
//    multiply", of a non-square up to 4 L).
//  - monomial over binomial, binomial over binomial.
// The answer is the standard form, without absolute values unless asked.
// A quotient whose denominator is 0 (2x^2 - 2 root(x^4), c - c root(1)) is
// drawn again. Wrong choices: the reciprocal of the question (60 percent),
// then the answers (75 percent) or reciprocals of quotients made in the
// question's letters, each the one of a few so drawn that looks most like
// the answer (radicallooks.h). Every redraw spends one question's budget; at its end the
// question rejects itself.

#include "mdivideradicalsgenerator.h"

#include "mdivideradicalsoptions.h"
#include "radicallooks.h"
#include "radicaltopics.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <utility>

using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MDivideRadicalsGenerator, CObject, 1)

const char* const MDivideRadicalsGenerator::kDescription = "Dividing Radical Expressions";

namespace {

const int kLargestNumbers[radicals::kSizeCount] = { 3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100 };
constexpr int kLeastExponentLimit = 4;
constexpr int kExponentDivisor = 3;
constexpr int kLargestComplexity = kBinomialOverBinomial;
constexpr int kLargestCoefficientMode = 2;
const int kCoefficientPercents[] = { 0, 50, 100 };
constexpr int kVariablesOnlyChance = 20;
constexpr int kTwoRadicalsChance = 20;
constexpr int kSwapChance = 15;
constexpr int kPairChanceOfMonomials = 30;
constexpr int kPairChance = 5;
// Monomial over monomial without "must multiply".
constexpr int kDividingChance = 60;
constexpr int kPlainNumeratorChance = 40;
constexpr int kNumeratorTries = 50;
constexpr int kSquareNumeratorChance = 35;
constexpr int kCommonFactorChance = 30;
// Monomial over binomial.
constexpr int kRadicalNumeratorChance = 20;
constexpr int kPositiveNumeratorChance = 80;
constexpr int kNonSquareFactor = 4;
// Wrong choices.
constexpr int kReciprocalChance = 60;
constexpr int kAnswerCandidateChance = 75;
// With variables the last place shown waits for few candidates: each is a
// whole quotient drawn again.
constexpr int kVariablesLookDraws = 30;
// Quotients drawn for each wrong choice, fewer with variables for the same reason.
constexpr int kVariablesQuotientDraws = 30;
// The most numbers a binomial over a monomial prints, simplified: two
// terms of a coefficient and a radicand each, over one number.
constexpr int kMostNumbersOverMonomial = 5;
// A rationalised answer's signs are looks of their own: √5 - √2 stood alone
// among sums.
constexpr bool kSignLooks = true;

bool simplifiesToZero(const MExpression& e)
{
    MExpression simplified(e);
    simplified.simplify(kSimplifyStandard);
    return simplified.isEquivalentTo(MExpression(0));
}

} // namespace

// --- construction ------------------------------------------------------------------

MDivideRadicalsGenerator::MDivideRadicalsGenerator()
    : MDivideRadicalsGeneratorBase(radicals::kSimplifyDirections, kDescription)
{
}

MDivideRadicalsGenerator::~MDivideRadicalsGenerator() = default;

int MDivideRadicalsGenerator::largestNumber(qint32 numberSize)
{
    return radicals::tableLargestNumber(kLargestNumbers, numberSize);
}

int MDivideRadicalsGenerator::exponentLimit(int largest)
{
    return std::max(kLeastExponentLimit, largest / kExponentDivisor);
}

// --- building blocks ----------------------------------------------------------------------

bool MDivideRadicalsGenerator::coefficientFlag(const MRadicalQuotientDraw& draw)
{
    return randomChance(kCoefficientPercents[draw.options.coefficientMode]);
}

MExpression MDivideRadicalsGenerator::radicalOn(const MRadicalQuotientDraw& draw, int n, int* radicandCode,
                                                int* coefficientCode)
{
    return randomRadicalExpression(draw.var1, draw.var2, draw.var3, radicandCode, coefficientCode,
                                   MRadicalOptions::within(draw.largest, draw.exponentLimit)
                                       .squareTimes(n, 1)
                                       .coefficientIf(coefficientFlag(draw))
                                       .positiveCoefficientIf(true));
}

MExpression MDivideRadicalsGenerator::integerMonomial(const MRadicalQuotientDraw& draw, bool fromZero, int* code)
{
    MExpression coefficient;
    return randomMonomial(draw.var1, draw.var2, code, coefficient, -draw.largest, draw.largest, kRandomInteger,
                          fromZero ? MLeadDraw::kPositive : MLeadDraw::kAnySign, draw.exponentLimit);
}

MExpression MDivideRadicalsGenerator::makeRadicalMonomial(const MRadicalQuotientDraw& draw, int* radicandCode,
                                                          int* coefficientCode)
{
    if (draw.options.useVariables != 0 && randomChance(kVariablesOnlyChance))
        return radicalOn(draw, 1, radicandCode, coefficientCode);
    const int n = randomSquareFree(2, draw.largest);
    return n == 0 ? radicals::noCandidate() : radicalOn(draw, n, radicandCode, coefficientCode);
}

bool MDivideRadicalsGenerator::makeBinomial(const MRadicalQuotientDraw& draw, MExpression& binomial, int* c1,
                                            int* c2, int* c3, MAttemptBudget& budget)
{
    MExpression a;
    MExpression b;
    if (randomChance(kTwoRadicalsChance)) {
        b = makeRadicalMonomial(draw, c1, c2);
        for (;;) {
            if (!budget.spend())
                return false;
            a = makeRadicalMonomial(draw, c3);
            MExpression combined = sum(b, a);
            combined.simplify(kSimplifyStandard);
            if (combined.kind() == kExpressionSum)
                break;
        }
    } else {
        a = makeRadicalMonomial(draw, c1, c2);
        MExpression coefficient;
        b = randomMonomial(draw.var1, draw.var2, c3, coefficient, -draw.largest, draw.largest, kRandomInteger,
                           randomChance(chance::kHalf) ? MLeadDraw::kPositive : MLeadDraw::kAnySign,
                           draw.exponentLimit);
        double value = 0;
        if (randomChance(kSwapChance) && coefficient.evaluate(&value) && value > 0)
            std::swap(a, b);
    }
    binomial = randomChance(chance::kHalf) ? sum(b, a) : difference(b, a);
    return a.isValid() && b.isValid();
}

bool MDivideRadicalsGenerator::makeMonomialOverMonomial(const MRadicalQuotientDraw& draw, MExpression& n,
                                                        MExpression& d, qint32 s[6], MAttemptBudget& budget)
{
    const int l = draw.largest;
    int top = 0;
    int bottom = 0;
    if (draw.options.mustMultiply == 0) {
        while (top == 0) {
            if (!budget.spend())
                return false;
            if (randomChance(kDividingChance)) {
                const int g = randomInt(2, l);
                const int h = randomInt(1, l);
                bottom = h * h * g;
                if (h > 1 && randomChance(kPlainNumeratorChance)) {
                    top = g;
                    continue;
                }
                for (int tries = 0; tries < kNumeratorTries && top == 0; ++tries) {
                    const int factor = randomInt(2, l);
                    if ((h * h) % factor != 0 && !isPerfectSquare(factor * g))
                        top = factor * g;
                }
            } else {
                const int g = randomInt(2, l);
                bottom = g * g;
                if (randomChance(kSquareNumeratorChance)) {
                    int h = g;
                    while (h == g && budget.spend())
                        h = randomInt(2, l);
                    top = h * h;
                } else {
                    int x = 0;
                    int y = 0;
                    do {
                        x = randomInt(1, l);
                        y = randomInt(2, l);
                    } while ((x * y == g * g || x == y) && budget.spend());
                    top = x * y;
                }
            }
        }
    } else {
        const int a = randomChance(kCommonFactorChance) ? randomInt(2, l) : 1;
        int p = 0;
        int q = 0;
        do {
            p = randomInt(2, l);
            q = randomInt(1, l);
        } while ((q * a) % (a * p / largestSquareFactor(a * p)) == 0 && budget.spend());
        bottom = a * p;
        top = q * a;
    }
    if (budget.exhausted())
        return false;
    if (top == 1) {
        n = integerMonomial(draw, randomChance(chance::kHalf), &s[0]);
        s[1] = 0;
    } else {
        n = radicalOn(draw, top, &s[0], &s[1]);
    }
    d = radicalOn(draw, bottom, &s[2], &s[3]);
    return n.isValid() && d.isValid();
}

bool MDivideRadicalsGenerator::makeQuotient(const MDivideRadicalsFields& o, MExpression& n, MExpression& d,
                                            MExpression& question, MExpression& answer, qint32 s[6],
                                            bool withVariables, MAttemptBudget& budget, MQuotientLetters* drawn,
                                            const MQuotientLetters* given)
{
    MRadicalQuotientDraw draw;
    draw.options = o;
    topicoption::keepInRange(draw.options.complexity, 0, kLargestComplexity, 2);
    topicoption::keepInRange(draw.options.coefficientMode, 0, kLargestCoefficientMode, 1);
    draw.largest = largestNumber(draw.options.numberSize);
    draw.exponentLimit = exponentLimit(draw.largest);
    for (;;) {
        if (!budget.spend())
            return false;
        for (int v = 0; v < 6; ++v)
            s[v] = 0;
        draw.var1 = MExpression(1);
        draw.var2 = MExpression(1);
        draw.var3 = MExpression(1);
        if (draw.options.useVariables != 0 && given) {
            draw.var1 = given->var1;
            draw.var2 = given->var2;
        } else if (draw.options.useVariables != 0 && withVariables) {
            const int pairChance =
                draw.options.complexity == kMonomialOverMonomial ? kPairChanceOfMonomials : kPairChance;
            if (randomChance(pairChance))
                randomVariablePair(draw.var1, draw.var2);
            else
                draw.var1 = randomVariable();
        }
        if (drawn) {
            drawn->var1 = draw.var1;
            drawn->var2 = draw.var2;
        }
        bool made = false;
        switch (draw.options.complexity) {
        case kMonomialOverMonomial:
            made = makeMonomialOverMonomial(draw, n, d, s, budget);
            break;
        case kBinomialOverMonomial: {
            made = makeBinomial(draw, n, &s[0], &s[1], &s[2], budget);
            int radicand = 0;
            if (draw.options.mustMultiply != 0) {
                do
                    radicand = randomInt(2, kNonSquareFactor * draw.largest);
                while (isPerfectSquare(radicand) && budget.spend());
            } else {
                const int k = randomInt(2, draw.largest);
                radicand = k * k;
            }
            d = radicalOn(draw, radicand, &s[3], &s[4]);
            break;
        }
        case kMonomialOverBinomial:
            if (randomChance(kRadicalNumeratorChance)) {
                const int radicand = randomSquareFree(2, draw.largest);
                n = randomRadicalExpression(draw.var1, draw.var2, draw.var3, &s[0], &s[1],
                                            MRadicalOptions::within(draw.largest, draw.exponentLimit)
                                                .squareTimes(radicand, 1)
                                                .positiveCoefficientIf(randomChance(chance::kHalf))
                                                .coefficientIf(coefficientFlag(draw)));
            } else {
                n = integerMonomial(draw, randomChance(kPositiveNumeratorChance), &s[0]);
            }
            made = makeBinomial(draw, d, &s[2], &s[3], &s[4], budget);
            break;
        default:
            made = makeBinomial(draw, n, &s[0], &s[1], &s[2], budget)
                && makeBinomial(draw, d, &s[3], &s[4], &s[5], budget);
            break;
        }
        if (budget.exhausted())
            return false;
        if (!made || !n.isValid() || !d.isValid() || simplifiesToZero(d))
            continue;
        question = topicexpr::quotient(n, d);
        answer = radicals::simplifiedAnswer(question, draw.options.useAbsoluteValues != 0);
        if (answer.isValid())
            return true;
    }
}

MQuestion* MDivideRadicalsGenerator::makeQuestion(const MDivideRadicalsFields& o) const
{
    MAttemptBudget budget;
    MExpression n;
    MExpression d;
    MExpression q;
    MExpression answer;
    qint32 s[6] = { 0, 0, 0, 0, 0, 0 };
    MQuotientLetters letters;
    const bool made = makeQuotient(o, n, d, q, answer, s, true, budget, &letters);
    const bool keepAbsolute = o.useAbsoluteValues != 0;

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    question->setInstruction(CString(radicals::kSimplifyInstruction), true);
    MMathList body{ MMathObject(q) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // The reciprocal first (without absolute values unless they are kept:
    // no choice may hold one then), then quotients in the question's
    // letters: quotients of numbers alone beside an answer in x were struck
    // out at a glance.
    // Each of the other quotients is, of a few drawn, the one that looks most
    // like the answer: quotients printing more or fewer numbers, or no
    // exponent beside an answer with one, stood apart.
    // Quotients printing more or fewer numbers than the answer come last
    // (but over a binomial numerator and denominator, whose choices print
    // many numbers, where the answer alone without an exponent stood out
    // then), and over a monomial none prints more numbers than an answer
    // can: the reciprocal of two radicals over one, rationalised, prints
    // six, which only wrong choices took.
    const radicals::MLookWeights weights =
        o.complexity == kBinomialOverBinomial ? radicals::kEveryLookAlike : radicals::kNumbersFirst;
    bool reciprocalNext = randomChance(kReciprocalChance);
    const radicals::MRadicalLooks answerLooks = radicals::radicalLooks(answer);
    const auto offered = [&](MExpression candidate) {
        if (o.complexity == kBinomialOverMonomial
            && radicals::radicalLooks(candidate).numbers > kMostNumbersOverMonomial)
            return radicals::noCandidate();
        return candidate;
    };
    int offers = 0;
    const int lookDraws = o.useVariables != 0 ? kVariablesQuotientDraws : radicals::kLookDraws;
    const bool sound = made && radicals::offerWrongRadicals(*question, answer, [&]() {
        if (std::exchange(reciprocalNext, false))
            return simplifiesToZero(n) ? radicals::noCandidate()
                             : offered(radicals::simplifiedAnswer(topicexpr::quotient(d, n), keepAbsolute));
        return radicals::closestInLooks(answerLooks, [&]() {
            MExpression top;
            MExpression bottom;
            MExpression other;
            MExpression otherAnswer;
            qint32 unused[6];
            if (!makeQuotient(o, top, bottom, other, otherAnswer, unused, false, budget, nullptr, &letters))
                return radicals::noCandidate();
            if (randomChance(kAnswerCandidateChance))
                return offered(otherAnswer);
            return simplifiesToZero(top) ? radicals::noCandidate()
                               : offered(radicals::simplifiedAnswer(topicexpr::quotient(bottom, top), keepAbsolute));
        }, offers++ < radicals::kLookedOffers ? lookDraws : 1, weights);
    }, o.useVariables != 0 ? kVariablesLookDraws : choiceforms::kSameFormDraws, kSignLooks);
    return finishQuestion(question, body, sound && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MDivideRadicalsGenerator::serializeOptions(CArchive& ar)
{
    // A first-version record ends before "must multiply".
    serializeOptionInts(ar, kStoredVersion,
                        { useMultipleChoice, numberSize, useVariables, useAbsoluteValues, complexity, coefficientMode,
                          MOptionField(mustMultiply, 2) });
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13); a value no other control offers means the default.
    const MDivideRadicalsFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(useVariables, 0, 1, defaults.useVariables);
    topicoption::keepInRange(useAbsoluteValues, 0, 1, defaults.useAbsoluteValues);
    topicoption::keepInRange(complexity, 0, kLargestComplexity, defaults.complexity);
    topicoption::keepInRange(coefficientMode, 0, kLargestCoefficientMode, defaults.coefficientMode);
    topicoption::keepInRange(mustMultiply, 0, 1, defaults.mustMultiply);
}
