// The factors are drawn first: constants q and s, leading coefficients p
// and r by the complexity (1, a prime with r = 1, or the two parts of a
// composite), each binomial free of an inner common factor, so that k is
// the whole common factor. The unfactorable branch keeps a = pr and c = qs
// and redraws b until b^2 - 4ac is no square and a, b, c share nothing.

#include "mfactorgenerator.h"

#include "mfactoroptions.h"

#include "topicsupport/choiceforms.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include <climits>
#include <cstdlib>

using topicexpr::num;
using topicexpr::product;
using topicexpr::sum;

M_IMPLEMENT_SERIAL(MFactorGenerator, CObject, 1)

const char* const MFactorGenerator::kNotFactorable = "Not factorable";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kBinomialChance = 20;
constexpr int kSometimesFactorChance = 40;
constexpr int kNegativeChance = 30;
constexpr int kUnfactorableChance = 8;
constexpr int kCompositeAttempts = 9;
constexpr int kWrongKinds = 12;
constexpr int kNamedWrongKinds = 6;

const char kInstruction[] = "Factor completely:  ";
const char kDirections[] = "Factor each completely.";
const char kDescription[] = "Factoring Quadratics";

const int kLargestNumbers[] = { 5, 7, 10, 12, 14, 16, 20, 50 };
constexpr int kLargestNumberFallback = 10;

// gcd with a zero argument counted as 1.
int coprimeGcd(int a, int b)
{
    return a == 0 || b == 0 ? 1 : gcd(a, b);
}

// k(pV1 + qV2)(rV1 + sV2), built as (k times the first factor) times the second.
MExpression factored(int k, int p, int q, int r, int s, const MExpression& v1, const MExpression& v2)
{
    const MExpression first = sum(product(num(p), v1), product(num(q), v2));
    const MExpression second = sum(product(num(r), v1), product(num(s), v2));
    MExpression e = product(product(num(k), first), second);
    e.simplify(kSimplifyAlternative);
    return e;
}

// The signature of k(pV1 + qV2)(rV1 + sV2): the polynomial the student
// sees, kV1² + ... multiplied out, so that (x + 6)(x + 1) and (x + 1)(x + 6)
// are one question, and so are 5(2a − 3b)(4a) and 10(2a − 3b)(2a), which a
// binomial with its inner factor makes alike. The last value tells it from
// the unfactorable branch's signature.
MQuestionSignature factoredSignature(qint32 code, const MFactorGenerator::Factors& f)
{
    return { code, f.k * f.p * f.r, f.k * (f.p * f.s + f.q * f.r), f.k * f.q * f.s, 0, 0, 1 };
}

} // namespace

MFactorGenerator::MFactorGenerator()
    : MFactorGeneratorBase(kDirections, kDescription)
{
    // The set's own defaults; its dialog starts with these two off.
    p_nCommonFactor = 1;
    p_bCanBeBinomial = 1;
    settingsToDialog();
}

MFactorGenerator::~MFactorGenerator() = default;

int MFactorGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MFactorGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().p_nNumberSize);
}

bool MFactorGenerator::drawFactors(const MFactorFields& o, Factors& f)
{
    const int top = largestNumberOfIndex(o.p_nNumberSize);
    for (int start = 0; start < kRandomRedrawCap; ++start) {
        f.q = randomInt(-top, top, true);
        f.s = randomInt(-top, top, true);
        if (o.p_bCanBeBinomial && randomChance(kBinomialChance))
            f.s = 0;
        if (o.p_nComplexity == kLeadingCoefficientOne) {
            f.p = f.r = 1;
        } else if (o.p_nComplexity == kLeadingCoefficientPrime) {
            f.r = 1;
            bool coprime = false;
            for (int draw = 0; !coprime && draw < kRandomRedrawCap; ++draw) {
                f.p = randomPrime(top);
                coprime = coprimeGcd(f.p, f.q) == 1;
            }
            if (!coprime)
                continue;
        } else {
            bool accepted = false;
            for (int attempt = 0; !accepted && attempt < kCompositeAttempts; ++attempt) {
                const int n = randomComposite(top);
                f.r = randomDivisor(n, false);
                f.p = n / f.r;
                accepted = coprimeGcd(f.p, f.q) == 1 && coprimeGcd(f.r, f.s) == 1;
            }
            if (!accepted)
                continue;
        }
        if (f.p == f.r) {
            if (f.q == -f.s && !o.p_bIncludeDiffSquares)
                continue;
            if (f.q == f.s && !o.p_bIncludePerfectSquares)
                continue;
        }
        f.k = 1;
        if (o.p_nCommonFactor == kCommonFactorAlways
            || (o.p_nCommonFactor == kCommonFactorSometimes && randomChance(kSometimesFactorChance)))
            f.k = randomInt(2, top / 2 + 1);
        if (o.p_bLeadCoefNeg && randomChance(kNegativeChance))
            f.k = -f.k;
        return true;
    }
    return false;
}

MQuestion* MFactorGenerator::makeQuestion(const MFactorFields& o) const
{
    const int top = largestNumberOfIndex(o.p_nNumberSize);
    Factors f;
    bool sound = drawFactors(o, f);

    MExpression v1;
    MExpression v2(1);
    if (o.p_bTwoVariables)
        randomVariablePair(v1, v2);
    else
        v1 = randomVariable();

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);

    MExpression body;
    bool answerInWords = false;
    if (sound && o.p_bCanBeUnfactorable && randomChance(kUnfactorableChance) && f.s != 0) {
        const int a = f.p * f.r;
        const int c = f.q * f.s;
        int b = f.q;
        bool fits = false;
        for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
            const long long discriminant = 1LL * b * b - 4LL * a * c;
            fits = !(discriminant >= 0 && discriminant <= INT_MAX && isPerfectSquare(int(discriminant)))
                && gcd(gcd(a, b), c) == 1;
            if (fits)
                break;
            b = randomInt(-2 * top, 2 * top, true);
        }
        sound = fits;
        if (f.k == -1)
            f.k = 1;
        const MExpression square = product(v1, v1);
        body = sum(sum(product(num(f.k * a), square), product(product(num(f.k * b), v1), v2)),
                   product(num(f.k * c), product(v2, v2)));
        MExpression answer = product(
            num(f.k), sum(sum(product(num(a), square), product(product(num(b), v1), v2)), product(num(c), product(v2, v2))));
        body.simplify(kSimplifyStandard);
        answer.simplify(kSimplifyAlternative);
        question->setSignature(kSignatureCode, a, b, c, 0, f.k, 0);
        answerInWords = f.k == 1;
        if (answerInWords)
            question->setChoiceObject(0, MMathObject(kNotFactorable), true);
        else
            question->setChoiceObject(0, MMathObject(answer), true);
    } else {
        const MExpression answer = factored(f.k, f.p, f.q, f.r, f.s, v1, v2);
        body = answer;
        body.simplify(kSimplifyStandard);
        question->setSignature(factoredSignature(kSignatureCode, f));
        question->setChoiceObject(0, MMathObject(answer), true);
    }

    bool used[kNamedWrongKinds] = {};
    // The last place shown passes over, for a while, a candidate that would leave
    // the answer alone in a look (choiceforms.h), the one product without a
    // minus sign among sign slips, or the one without a plus, (x - 3)(x - 5)
    // beside slips that each change a constant's sign.
    choiceforms::MAnswerLookWatch looks(question->choiceAt(0), choiceforms::lastShownPosition(*question),
                                        choiceforms::kSameFormDraws, true);
    // Where no question of these options is keyed "Not factorable" (every
    // trinomial factors, or every answer keeps its common factor), the text
    // as a wrong choice would be struck out unread.
    const bool notFactorableKeyed = o.p_bCanBeUnfactorable != 0 && o.p_nCommonFactor != kCommonFactorAlways;
    // "Not factorable" prints neither a plus nor a minus: by the last shown
    // place a wrong choice without a plus, (3x - 2)(x - 5), and one without a
    // minus, (3x + 2)(x + 5), the constants' signs slipped alike.
    const int lastShown = choiceforms::lastShownPosition(*question);
    bool shownWithoutPlus = false;
    bool shownWithoutMinus = false;
    for (int i = 1, draw = 0; sound && i < kChoicesMade; ++draw) {
        if (draw >= kRandomRedrawCap) {
            sound = false;
            break;
        }
        const int missing = (shownWithoutPlus ? 0 : 1) + (shownWithoutMinus ? 0 : 1);
        if (answerInWords && missing > 0 && i <= lastShown && missing > lastShown - i) {
            const int sign = shownWithoutPlus ? 1 : -1;
            const MMathObject alike(factored(f.k, f.p, sign * std::abs(f.q), f.r, sign * std::abs(f.s), v1, v2));
            if (question->setChoiceObject(i, alike, false)) {
                looks.placed(alike);
                (shownWithoutPlus ? shownWithoutMinus : shownWithoutPlus) = true;
                ++i;
            }
            continue;
        }
        const int n = threadRand() % kWrongKinds;
        if (n < kNamedWrongKinds && used[n])
            continue;
        if (n < kNamedWrongKinds)
            used[n] = true;
        MMathObject candidate;
        switch (n) {
        case 0:
            candidate = MMathObject(factored(f.k, f.p, -f.q, f.r, -f.s, v1, v2));
            break;
        case 1:
            candidate = MMathObject(factored(f.k, f.p, -f.q, f.r, f.s, v1, v2));
            break;
        case 2:
            candidate = MMathObject(factored(f.k, f.p, f.q, f.r, -f.s, v1, v2));
            break;
        case 3:
            candidate = MMathObject(factored(f.k, f.r, f.q, f.p, -f.s, v1, v2));
            break;
        case 4:
            candidate = MMathObject(factored(1, f.r, f.q, f.p, f.s, v1, v2));
            break;
        case 5:
            candidate = MMathObject(factored(f.k * f.p * f.r, 1, f.q, 1, -f.s, v1, v2));
            break;
        case 6:
            if (!notFactorableKeyed)
                continue;
            candidate = MMathObject(kNotFactorable);
            break;
        default: {
            Factors g;
            if (!drawFactors(o, g))
                continue;
            candidate = MMathObject(factored(g.k, g.p, g.q, g.r, g.s, v1, v2));
            break;
        }
        }
        if (!looks.admits(i, candidate))
            continue;
        if (question->setChoiceObject(i, candidate, false)) {
            looks.placed(candidate);
            const choiceforms::MPrintedLooks signs = choiceforms::printedLooks(candidate);
            shownWithoutPlus = shownWithoutPlus || (signs.read && !signs.plusBetweenTerms);
            shownWithoutMinus = shownWithoutMinus || (signs.read && !signs.minusBetweenTerms && !signs.leadingMinus);
            ++i;
        }
    }

    question->setInstruction(CString(kInstruction), true);
    return finishQuestion(question, MMathList{ MMathObject(body) }, sound);
}

void MFactorGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nNumberSize, p_nCommonFactor,
                                              p_bIncludeDiffSquares, p_bIncludePerfectSquares, p_bLeadCoefNeg,
                                              p_nComplexity, p_bCanBeBinomial, p_bTwoVariables,
                                              p_bCanBeUnfactorable });
}
