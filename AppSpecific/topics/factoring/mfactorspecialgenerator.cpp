// The factor builder draws the two factors' numbers first: a difference of
// two squares (A·X^k + v)(A·X^k - v) or a perfect square (A·X^k + v)^2, the
// letters possibly put last, with A and v coprime (so the common factor
// comes from M alone) and, for quadratic or cubic terms, redrawn while a
// factor would factor further (both numbers squares, or both cubes). M is
// a number from 2 to N, sometimes times a letter. The question's body is
// the product multiplied out; the answer keeps it as a product.
//
// A sum of two squares is never keyed "Not factorable" when it factors:
// with quadratic terms A²X⁴ + B²Y⁴ is redrawn while 2AB is a square (the
// sum is then a difference of squares in disguise). Wrong choices whose
// product equals the body are skipped, and every redraw spends the
// question's attempt budget; at its end the question rejects itself.
//
// The wrong choices keep the answer's looks: "Not factorable" is offered
// only where the options can make it the answer (else a student strikes it
// out unread), a factor whose x term's sign slipped is written with its
// positive term first, a minus leads no wrong choice where none leads the
// answer, the squared numbers keep their signs, the slips keep the common
// factor where every answer has one, a slip that factors further is passed
// over, and the last shown place watches the signs between terms.

#include "mfactorspecialgenerator.h"

#include "mfactorspecialoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MFactorSpecialGenerator, CObject, 1)

const char* const MFactorSpecialGenerator::kDirections = "Factor each completely.";
const char* const MFactorSpecialGenerator::kDescription = "Factoring Special Cases";
const char* const MFactorSpecialGenerator::kNotFactorable = "Not factorable";

namespace {

using namespace topicexpr;

constexpr int kDifferenceChance = 50;
constexpr int kVariableLastChance = 15;
constexpr int kSometimesFactorChance = 40;
constexpr int kFactorVariableChance = 40;
constexpr int kFactorVariableAgainChance = 30;
constexpr int kSecondBaseChance = 50;
constexpr int kUnfactorableChance = 7;
constexpr int kWrongRules = 17;
// The squares a sum of squares is taken for, drawn where its looks need them.
constexpr int kSquareOfSum = -1;
constexpr int kSquareOfDifference = -2;
constexpr int kDoubleFactorChance = 50;
constexpr int kDoubleFactorChanceOften = 60;
// The key of the text choice among the products' hashes.
constexpr int kNotFactorableKey = 0x7fff0001;

const char kInstruction[] = "Factor: ";
const int kLargestNumbers[] = { 5, 7, 10, 12, 14, 16, 20, 50 };
constexpr int kLargestNumberFallback = 10;

// base^k, or 1 for the base 1.
MExpression powerNodeOf(const MExpression& base, int k)
{
    if (isOne(base))
        return MExpression(1);
    if (k == 1)
        return base;
    return MExpression(kExpressionPower, base, MExpression(k));
}

// (a·X^k + b·Y^k)(c·X^k + d·Y^k).
MExpression pairOf(int a, int b, int c, int d, const MExpression& xk, const MExpression& yk)
{
    return product(sum(product(num(a), xk), product(num(b), yk)), sum(product(num(c), xk), product(num(d), yk)));
}

// Equal products have equal keys, whatever their form.
int productKey(const MExpression& e)
{
    return simplified(e, kSimplifyStandard).computeHash();
}

// n·|n|: a number squared, its sign kept.
int signedSquare(int n)
{
    return n * std::abs(n);
}

// a·X^k + b·Y^k, its positive term first when only the second is positive:
// -2x + 3 prints as 3 - 2x.
MExpression positiveFirst(int a, int b, const MExpression& xk, const MExpression& yk)
{
    if (a < 0 && b > 0)
        return sum(product(num(b), yk), product(num(a), xk));
    return sum(product(num(a), xk), product(num(b), yk));
}


// n·n/2 for an even n, n itself otherwise.
int halvedSquare(int n)
{
    return n % 2 == 0 ? n * n / 2 : n;
}

struct Options
{
    int commonFactor;
    bool commonFactorVariable;
    bool twoVariables;
    bool unfactorable;
    bool variableLast;
    int complexity;
    int k;
    bool coefficientNot1;
};

Options specialOptionsOf(const MFactorSpecialFields& o)
{
    const MFactorSpecialFields defaults;
    return { indexOrDefault(o.p_nCommonFactor, kCommonFactorAlways, defaults.p_nCommonFactor),
             o.p_bCommonFactorVariable != 0,
             o.p_bTwoVariables != 0,
             o.p_bUnfactorable != 0,
             o.p_bVariableLast != 0,
             indexOrDefault(o.p_nComplexity, kBothSpecialCases, defaults.p_nComplexity),
             indexOrDefault(o.p_nFactorDegree, 2, defaults.p_nFactorDegree) + 1,
             o.p_bCoefficientNot1 != 0 };
}

} // namespace

// --- construction ------------------------------------------------------------------

MFactorSpecialGenerator::MFactorSpecialGenerator()
    : MFactorSpecialGeneratorBase(kDirections, kDescription)
{
}

MFactorSpecialGenerator::~MFactorSpecialGenerator() = default;

int MFactorSpecialGenerator::maxNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MFactorSpecialGenerator::maxNumber() const
{
    return maxNumberOfIndex(workingOptions().p_nNumberSize);
}

// --- the factor builder -------------------------------------------------------------

bool MFactorSpecialGenerator::makeFactors(const MFactorSpecialFields& fields, Factors& f, MAttemptBudget& budget)
{
    const Options o = specialOptionsOf(fields);
    const int n = maxNumberOfIndex(fields.p_nNumberSize);
    f.X = MExpression(1);
    f.Y = MExpression(1);
    if (o.twoVariables)
        randomVariablePair(f.X, f.Y);
    else
        f.X = randomVariable();

    bool coprime = false;
    while (!coprime) {
        if (!budget.spend())
            return false;
        const bool difference = o.complexity == kDifferencesOfSquares
            || (o.complexity == kBothSpecialCases && randomChance(kDifferenceChance));
        bool again = true;
        while (again) {
            if (!budget.spend())
                return false;
            const int v = difference ? randomInt(1, n) : randomInt(-n, n, true);
            f.A = f.C = 1;
            f.B = v;
            f.D = difference ? -v : v;
            if (o.coefficientNot1)
                f.A = f.C = randomInt(1, n);
            if (o.variableLast && randomChance(kVariableLastChance)) {
                std::swap(f.X, f.Y);
                std::swap(f.A, f.B);
                f.C = f.A;
                f.D = difference ? -f.B : f.B;
            }
            const int a = std::abs(f.A);
            const int b = std::abs(f.B);
            if (o.k == 2) {
                const bool squares = isPerfectSquare(a) && isPerfectSquare(b);
                // (A·X² + B)² with A and B of one sign factors no further.
                again = difference ? squares : squares && (f.A < 0) != (f.B < 0);
            } else if (o.k == 3) {
                again = isPerfectPower(a, 3) && isPerfectPower(b, 3);
            } else {
                again = false;
            }
        }
        coprime = gcd(f.A, f.B) == 1;
    }

    f.m = 1;
    f.M = MExpression(1);
    if (o.commonFactor == kCommonFactorAlways
        || (o.commonFactor == kCommonFactorSometimes && randomChance(kSometimesFactorChance))) {
        f.m = randomInt(2, n);
        f.M = MExpression(f.m);
        if (o.commonFactorVariable && randomChance(kFactorVariableChance)) {
            do {
                const bool second = randomChance(kSecondBaseChance) && !isOne(f.Y);
                const MExpression& base = second || isOne(f.X) ? f.Y : f.X;
                f.M.multiplyInPlace(base);
            } while (randomChance(kFactorVariableAgainChance));
        }
    }
    f.M.simplify(kSimplifyStandard);
    return true;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MFactorSpecialGenerator::makeQuestion(const MFactorSpecialFields& fields) const
{
    const Options o = specialOptionsOf(fields);
    MAttemptBudget budget;
    Factors f;
    bool sound = false;
    const bool unfactorable = (o.complexity == kDifferencesOfSquares || o.complexity == kBothSpecialCases)
        && o.unfactorable && randomChance(kUnfactorableChance);
    if (unfactorable) {
        // A difference's numbers, squared and added; with quadratic terms
        // A²X⁴ + B²Y⁴ factors when 2AB is a square, so such a draw is redrawn.
        while (!sound && budget.spend()) {
            if (!makeFactors(fields, f, budget))
                break;
            const long long twiceAB = 2LL * f.A * f.B;
            sound = f.difference()
                && !(o.k == 2 && twiceAB > 0 && twiceAB <= kRandomMax && isPerfectSquare(int(twiceAB)));
        }
    } else {
        sound = makeFactors(fields, f, budget);
    }

    const MExpression xk = powerNodeOf(f.X, o.k);
    const MExpression yk = powerNodeOf(f.Y, o.k);
    MExpression body;
    MMathObject answer;
    bool answerLeadsWithMinus = false;
    if (unfactorable) {
        const MExpression sumOfSquares = sum(product(num(f.A * f.A), product(xk, xk)),
                                             product(num(f.B * f.B), product(yk, yk)));
        const MExpression s = simplified(product(f.M, sumOfSquares), kSimplifyAlternative);
        body = simplified(s, kSimplifyStandard);
        if (s.kind() == kExpressionProduct)
            answer = MMathObject(s);
        else
            answer = MMathObject(CString(kNotFactorable));
    } else {
        const MExpression factored = simplified(product(f.M, pairOf(f.A, f.B, f.C, f.D, xk, yk)), kSimplifyAlternative);
        body = simplified(factored, kSimplifyStandard);
        answer = MMathObject(factored);
        answerLeadsWithMinus = choiceforms::leadsWithMinus(factored);
    }

    MExpQuestion* question = newTopicQuestion(fields.p_bMultipleChoice != 0, answersRevealed != 0);
    // The polynomial as printed, its letters set aside: a square drawn with
    // its variable last, (6 - k)^2, prints the polynomial of (b - 6)^2, and
    // a common factor's variable is in it too.
    const qint32 printed = signaturetext::textCode(signaturetext::withLettersInOrder(body.toText().toQString()));
    question->setSignature(kSignatureCode, printed, 0, 0, 0, 0, unfactorable ? 1 : 0);
    question->setInstruction(CString(kInstruction), true);
    question->setChoiceObject(0, answer, true);

    // Where no question of these options is keyed "Not factorable", the text
    // as a wrong choice would be struck out unread.
    const bool notFactorableKeyed = o.unfactorable && o.complexity != kPerfectSquareBinomials
        && o.commonFactor != kCommonFactorAlways;
    // Where every answer has a common factor, a choice without one stands
    // apart by its numbers alone: the slips keep it.
    const bool everyAnswerFactored = o.commonFactor == kCommonFactorAlways;
    // The squared numbers keep their signs beside linear factors, (x - 9)^2
    // for (x - 3)^2 and (x + 9)(x - 9) for (x + 3)(x - 3); a quadratic or
    // cubic term's would factor further.
    const bool signedSquares = o.k == 1;
    const auto squared = [signedSquares](int n) { return signedSquares ? signedSquare(n) : n * n; };
    // A sum of squares has no minus sign, and "Not factorable" no plus
    // either: by the last shown place a wrong choice without a minus, the sum
    // taken for the square of a sum, and for the text one without a plus,
    // the square of a difference.
    const bool answerInWords = answer.type() == kMathObjectText;
    const int lastShown = choiceforms::lastShownPosition(*question);
    int madeFor = 0;
    bool madeWithoutMinus = false;
    bool madeWithoutPlus = false;
    bool shownWithoutMinus = !unfactorable;
    bool shownWithoutPlus = !answerInWords;

    // Each candidate is keyed by its product: one equal to the body would
    // also be right, and is skipped.
    const int bodyKey = body.computeHash();
    auto candidate = [&](int position, int& key) -> MMathObject {
        // A later position means the last candidate took its place.
        if (position > madeFor && madeFor > 0) {
            shownWithoutMinus = shownWithoutMinus || madeWithoutMinus;
            shownWithoutPlus = shownWithoutPlus || madeWithoutPlus;
        }
        madeFor = position;
        madeWithoutMinus = false;
        madeWithoutPlus = false;
        const int missing = (shownWithoutMinus ? 0 : 1) + (shownWithoutPlus ? 0 : 1);
        int rule = 0;
        if (missing > 0 && position <= lastShown && missing > lastShown - position)
            rule = shownWithoutMinus ? kSquareOfDifference : kSquareOfSum;
        else
            rule = randomInt(0, kWrongRules - 1);
        MExpression w;
        switch (rule) {
        case kSquareOfSum:
            w = product(f.M, pairOf(f.A, std::abs(f.B), f.C, std::abs(f.D), xk, yk));
            break;
        case kSquareOfDifference:
            w = product(f.M, pairOf(f.A, -std::abs(f.B), f.C, -std::abs(f.D), xk, yk));
            break;
        case 0:
            w = product(f.M, product(positiveFirst(-f.A, f.B, xk, yk), positiveFirst(f.C, f.D, xk, yk)));
            if (randomChance(kDoubleFactorChance))
                w = product(f.M, w);
            break;
        case 1:
        case 2:
        case 3:
            w = product(f.M, pairOf(f.A, -f.B, f.C, f.D, xk, yk));
            if (randomChance(kDoubleFactorChanceOften))
                w = product(f.M, w);
            break;
        case 4:
        case 5:
            w = pairOf(f.A, -f.B, f.C, f.D, xk, yk);
            if (everyAnswerFactored)
                w = product(f.M, w);
            break;
        case 6:
            if (notFactorableKeyed) {
                key = kNotFactorableKey;
                madeWithoutMinus = true;
                madeWithoutPlus = true;
                return MMathObject(CString(kNotFactorable));
            }
            // fall through
        case 7:
            if (unfactorable) {
                w = product(f.M, pairOf(f.A, f.B, f.C, f.D, xk, yk));
                break;
            }
            // fall through
        case 8:
            w = product(f.M,
                        pairOf(squared(f.A), squared(f.B), squared(f.C), squared(f.D), xk, yk));
            break;
        case 9:
            w = product(f.M, pairOf(f.A, squared(f.B), f.C, squared(f.D), xk, yk));
            break;
        case 10:
            if (f.B == -f.D && (f.A % 2 == 0 || f.B % 2 == 0)) {
                w = pairOf(halvedSquare(f.A), halvedSquare(f.B), halvedSquare(f.C), halvedSquare(f.D), xk, yk);
                if (everyAnswerFactored)
                    w = product(f.M, w);
                break;
            }
            // fall through
        default: {
            Factors fresh;
            if (!makeFactors(fields, fresh, budget)) {
                key = bodyKey;
                return MMathObject();
            }
            w = product(f.M, pairOf(fresh.A, fresh.B, fresh.C, fresh.D, xk, yk));
            break;
        }
        }
        w.simplify(kSimplifyAlternative);
        // A minus no answer of the question shows, or a third factor no
        // answer has: passed over.
        const bool apart = (!answerLeadsWithMinus && choiceforms::leadsWithMinus(w)) || choiceforms::printedSumFactors(w) > 2;
        key = apart ? bodyKey : productKey(w);
        const choiceforms::MPrintedLooks signs = choiceforms::printedLooks(MMathObject(w));
        madeWithoutMinus = !signs.minusBetweenTerms && !signs.leadingMinus;
        madeWithoutPlus = !signs.plusBetweenTerms;
        return MMathObject(w);
    };

    sound = sound && offerWrongChoices(*question, bodyKey, false, candidate, true) && !budget.exhausted();
    return finishQuestion(question, MMathList{ MMathObject(body) }, sound);
}

// --- archive --------------------------------------------------------------------------------

void MFactorSpecialGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nCommonFactor, &p_bCommonFactorVariable, &p_bTwoVariables,
                               &p_bUnfactorable,   &p_bVariableLast, &p_nComplexity,           &p_nFactorDegree,
                               &p_bCoefficientNot1, &p_nNumberSize };
    serializeOptionInts(ar, kStoredVersion, fields);
}
