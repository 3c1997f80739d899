// The letters come first (one letter whose first term is squared, or two,
// three or four letters, some raised to powers), then G (a number from 2 to
// N, possibly times powers of V1 and one other letter) and the two groups'
// numbers, each pair coprime so that G is the whole common factor. The
// body is the product multiplied out; under "changing the order is
// required" its terms are written PR, QS, PS, QR, so that the first two
// share no binomial.
//
// "Factor each completely" holds for the key: a group that is a difference
// of two squares (x² - 4, a² - b²) is drawn again, and so is a product
// whose terms combine into fewer than four. Wrong choices equal to the
// answer, or to each other, once multiplied out are dropped; when the 23
// variants run out before choice 4, or a redraw spends the question's
// attempt budget, the question rejects itself.

#include "mfactorbygroupinggenerator.h"

#include "mfactorbygroupingoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "math/mterm.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QSet>

#include <algorithm>

#include <cstdlib>

M_IMPLEMENT_SERIAL(MFactorByGroupingGenerator, CObject, 1)

const char* const MFactorByGroupingGenerator::kDirections = "Factor each completely.";
const char* const MFactorByGroupingGenerator::kDescription = "Factoring by Grouping";

namespace {

using namespace topicexpr;

constexpr int kChoicesMade = 5;
constexpr int kTermCount = 4;
constexpr int kThirdChance = 33;
constexpr int kRaiseTwoChance = 25;
constexpr int kFourthLetterChance = 60;
constexpr int kRaiseThreeChance = 30;
constexpr int kSquareFourChance = 15;
constexpr int kSometimesFactorChance = 40;
constexpr int kFactorLetterChance = 30;
constexpr int kFactorPowerChance = 40;
constexpr int kFactorLetterLimit = 6;
constexpr int kSignatureScale = 1000;
const char kFirstPairPool[] = "mnabpqxybxaxay";
const char kSecondPairPool[] = "uvcdhfwfcfzhzc";
const char kInstruction[] = "Factor: ";

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kLargestNumberFallback = 13;

// The letters an expression prints.
QSet<QChar> lettersOf(const MExpression& e)
{
    QSet<QChar> letters;
    for (const QChar c : e.toText().toQString()) {
        if (c.isLetter())
            letters.insert(c);
    }
    return letters;
}

// What a product prints before its first bracket: the common factor.
QString commonFactorText(const MExpression& e)
{
    const QString text = e.toText().toQString();
    const int open = text.indexOf(QLatin1Char('('));
    return open < 0 ? text : text.left(open).trimmed();
}

// Whether an expression prints a bracket squared, (P + Q)^2.
bool squaresASum(const MExpression& e)
{
    if (e.kind() == kExpressionPower && e.child(0).kind() == kExpressionSum)
        return true;
    for (int k = 0; k < e.childCount(); ++k) {
        if (squaresASum(e.child(k)))
            return true;
    }
    return false;
}

// 1, or a monomial whose every exponent is even.
bool isSquareMonomial(const MExpression& v)
{
    if (isOne(v))
        return true;
    const MExpression e = simplified(v, kSimplifyStandard);
    MTerm root;
    return e.kind() == kExpressionTerm && e.term().getVariableRoot(2, root);
}

// a·v + b·w with b negative, a and -b squares, v and w square monomials.
bool isDifferenceOfSquares(int a, const MExpression& v, int b, const MExpression& w)
{
    return a > 0 && b < 0 && isPerfectSquare(a) && isPerfectSquare(-b) && isSquareMonomial(v) && isSquareMonomial(w);
}

} // namespace

// --- construction ------------------------------------------------------------------

MFactorByGroupingGenerator::MFactorByGroupingGenerator()
    : MFactorByGroupingGeneratorBase(kDirections, kDescription)
{
}

MFactorByGroupingGenerator::~MFactorByGroupingGenerator() = default;

int MFactorByGroupingGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MFactorByGroupingGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().p_nNumberSize);
}

// --- letters and factors ------------------------------------------------------------

bool MFactorByGroupingGenerator::chooseVariables(const MFactorByGroupingFields& o, MExpression v[4],
                                                 MAttemptBudget& budget)
{
    const MFactorByGroupingFields defaults;
    const int complexity = indexOrDefault(o.p_nComplexity, kGroupingOrderToChange, defaults.p_nComplexity);
    const int numVariables = indexOrDefault(o.p_nNumVariables, kGroupingAnyVariableCount, defaults.p_nNumVariables);
    if (complexity == kGroupingOneVariable) {
        v[0] = randomVariable();
        v[1] = MExpression(1);
        v[2] = v[0];
        v[3] = MExpression(1);
        return true;
    }
    int count = 4;
    if (numVariables == kGroupingTwoVariables
        || (numVariables == kGroupingAnyVariableCount && randomChance(kThirdChance)))
        count = 2;
    else if (numVariables == kGroupingThreeVariables
             || (numVariables == kGroupingAnyVariableCount && randomChance(kThirdChance)))
        count = 3;

    if (count == 2) {
        randomVariablePair(v[0], v[2]);
        v[1] = MExpression(1);
        v[3] = MExpression(1);
        while (randomChance(kRaiseTwoChance) && budget.spend())
            v[1].multiplyInPlace(v[2]);
        while (randomChance(kRaiseTwoChance) && budget.spend())
            v[3].multiplyInPlace(v[0]);
    } else if (count == 3) {
        randomVariablePair(v[0], v[2]);
        v[3] = MExpression(1);
        do {
            if (!budget.spend())
                return false;
            v[1] = randomVariable();
        } while (v[1].isEquivalentTo(v[0]) || v[1].isEquivalentTo(v[2]));
        if (randomChance(kFourthLetterChance)) {
            const MExpression base = randomChance(chance::kHalf) ? v[0] : v[1];
            v[3] = base;
            while (randomChance(kRaiseThreeChance) && budget.spend())
                v[3].multiplyInPlace(base);
        }
    } else {
        randomVariablePair(v[0], v[1], kFirstPairPool);
        randomVariablePair(v[2], v[3], kSecondPairPool);
        for (int i = 0; i < 4; ++i) {
            if (randomChance(kSquareFourChance))
                v[i].multiplyInPlace(MExpression(v[i]));
        }
    }
    for (int i = 0; i < 4; ++i)
        v[i].simplify(kSimplifyStandard);
    return !budget.exhausted();
}

bool MFactorByGroupingGenerator::makeFactors(const MFactorByGroupingFields& o, Factors& f, MAttemptBudget& budget)
{
    const MFactorByGroupingFields defaults;
    const int n = largestNumberOfIndex(o.p_nNumberSize);
    const int commonFactor = indexOrDefault(o.p_nCommonFactor, kCommonFactorAlways, defaults.p_nCommonFactor);
    const int complexity = indexOrDefault(o.p_nComplexity, kGroupingOrderToChange, defaults.p_nComplexity);

    f.G = MExpression(1);
    f.first = kSignatureScale;
    if (commonFactor == kCommonFactorAlways
        || (commonFactor == kCommonFactorSometimes && randomChance(kSometimesFactorChance))) {
        MExpression g(1);
        if (randomChance(kFactorLetterChance))
            g = f.V[1];
        else if (randomChance(kFactorLetterChance))
            g = f.V[2];
        else if (randomChance(kFactorLetterChance))
            g = f.V[3];
        const int coefficient = randomInt(2, n);
        f.G = MExpression(coefficient);
        if (o.p_bCommonFactorVariable) {
            int letters = 0;
            if (randomChance(kFactorPowerChance)) {
                do {
                    f.G.multiplyInPlace(f.V[0]);
                } while (++letters < kFactorLetterLimit && randomChance(kFactorPowerChance));
            }
            if (!isOne(g) && letters < kFactorLetterLimit && randomChance(kFactorPowerChance)) {
                do {
                    f.G.multiplyInPlace(g);
                } while (++letters < kFactorLetterLimit && randomChance(kFactorPowerChance));
            }
            f.G.simplify(kSimplifyStandard);
            f.first = coefficient * kSignatureScale;
        }
    }
    if (complexity == kGroupingOneVariable)
        f.V[0] = simplified(product(f.V[0], f.V[0]), kSimplifyStandard);

    do {
        if (!budget.spend())
            return false;
        f.p = randomInt(1, n);
        f.q = o.p_bNoNegative ? randomInt(1, n) : randomInt(-n, n, true);
    } while (gcd(f.p, f.q) != 1);
    do {
        if (!budget.spend())
            return false;
        f.r = randomInt(1, n);
        f.s = randomInt(-n, n, true);
    } while (gcd(f.r, f.s) != 1);
    f.P = product(num(f.p), f.V[0]);
    f.Q = product(num(f.q), f.V[1]);
    f.R = product(num(f.r), f.V[2]);
    f.S = product(num(f.s), f.V[3]);
    return true;
}

bool MFactorByGroupingGenerator::sameProduct(const MExpression& a, const MExpression& b)
{
    // Two points at which each letter takes a value of its own.
    constexpr double kStarts[] = { 1.37, 2.11 };
    constexpr double kSteps[] = { 0.173, 0.291 };
    for (int k = 0; k < 2; ++k) {
        double x = 0;
        double y = 0;
        if (!topicvalue::valueWithLetters(a, kStarts[k], kSteps[k], x)
            || !topicvalue::valueWithLetters(b, kStarts[k], kSteps[k], y) || !topicvalue::approx(x, y))
            return false;
    }
    return true;
}

MExpression MFactorByGroupingGenerator::variant(int index, const Factors& f)
{
    const MExpression& G = f.G;
    const MExpression& P = f.P;
    const MExpression& Q = f.Q;
    const MExpression& R = f.R;
    const MExpression& S = f.S;
    auto three = [](const MExpression& g, const MExpression& a, const MExpression& b) {
        return product(product(g, a), b);
    };
    switch (index) {
    case 0: return product(sum(P, Q), sum(R, S));
    case 1: return three(G, difference(P, Q), sum(R, S));
    case 2: return three(G, sum(P, Q), difference(R, S));
    case 3: return product(difference(P, Q), sum(R, S));
    case 4: return product(sum(P, Q), difference(R, S));
    case 5: return three(G, sum(R, Q), sum(P, S));
    case 6: return three(G, sum(R, Q), difference(P, S));
    case 7: return three(G, sum(P, S), sum(R, Q));
    case 8: return three(G, sum(P, S), difference(R, Q));
    case 9: return product(sum(R, Q), sum(P, S));
    case 10: return product(sum(R, Q), difference(P, S));
    case 11: return product(sum(P, S), sum(R, Q));
    case 12: return product(sum(P, S), difference(R, Q));
    case 13: return three(G, sum(P, Q), sum(R, Q));
    case 14: return three(G, sum(P, Q), sum(P, S));
    case 15: return three(G, sum(P, Q), difference(R, Q));
    case 16: return three(G, sum(P, Q), difference(P, S));
    case 17: return three(G, difference(P, Q), sum(R, Q));
    case 18: return three(G, difference(P, Q), sum(P, S));
    case 19: return three(G, difference(P, Q), difference(R, Q));
    case 20: return three(G, difference(P, Q), difference(P, S));
    case 21: return three(G, difference(P, Q), difference(R, S));
    default: return product(difference(P, Q), difference(R, S));
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MFactorByGroupingGenerator::makeQuestion(const MFactorByGroupingFields& o) const
{
    const MFactorByGroupingFields defaults;
    const int complexity = indexOrDefault(o.p_nComplexity, kGroupingOrderToChange, defaults.p_nComplexity);
    MAttemptBudget budget;
    Factors f;
    MExpression answer;
    MExpression body;
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!chooseVariables(o, f.V, budget) || !makeFactors(o, f, budget))
            break;
        if (isDifferenceOfSquares(f.p, f.V[0], f.q, f.V[1]) || isDifferenceOfSquares(f.r, f.V[2], f.s, f.V[3]))
            continue;
        answer = simplified(product(product(f.G, sum(f.P, f.Q)), sum(f.R, f.S)), kSimplifyAlternative);
        const MExpression expanded = simplified(answer, kSimplifyStandard);
        if (complexity == kGroupingOrderToChange) {
            const MExpression terms = sum(sum(sum(product(f.P, f.R), product(f.Q, f.S)), product(f.P, f.S)),
                                          product(f.Q, f.R));
            body = simplified(product(f.G, terms), kSimplifyStandard);
        } else {
            body = expanded;
        }
        // Like terms that combine leave nothing to group.
        sound = expanded.kind() == kExpressionSum && expanded.childCount() == kTermCount;
    }

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, f.first, f.p, f.q, f.r, f.s, 0);
    question->setInstruction(CString(kInstruction), true);
    question->setChoiceObject(0, MMathObject(answer), true);

    // The variants in a random order, each tried once; one equal to the
    // answer or to an earlier choice once multiplied out is dropped.
    int order[kVariantCount];
    for (int i = 0; i < kVariantCount; ++i)
        order[i] = i;
    for (int i = 0; i < kVariantCount - 1; ++i)
        std::swap(order[i], order[randomInt(i, kVariantCount - 1)]);
    // The last place shown passes over a variant that would leave the answer
    // alone in a look (choiceforms.h), the one product without a minus
    // sign, or without a plus; the first so passed over takes it when no
    // other variant is left.
    int position = 1;
    choiceforms::MAnswerLookWatch looks(question->choiceAt(0), choiceforms::lastShownPosition(*question),
                                        choiceforms::kSameFormDraws, true);
    QList<MExpression> passedOver;
    // A variant that stands apart from the answers comes only when the
    // others run out: one that drops a letter ((P + Q)(P + S) without R's),
    // whose terms combine into fewer factors or that factors further, whose
    // common factor is not the answer's (a factor 2 its slip let out, or G
    // left off where every answer has one), that leads with a minus the
    // answer does not show, or that
    // adds nothing where every answer adds (no negative first constant).
    const QSet<QChar> answerLetters = lettersOf(answer);
    const int answerSums = choiceforms::printedSumFactors(answer);
    const bool answerLeads = choiceforms::leadsWithMinus(answer);
    const QString answerFactor = commonFactorText(answer);
    const bool everyAnswerAdds = o.p_bNoNegative != 0;
    const bool factorKept = answerFactor.isEmpty() || o.p_nCommonFactor == kCommonFactorAlways;
    // A square, (P + Q)^2, prints a number fewer than the answer's two
    // factors, which are never alike.
    const bool answerSquares = squaresASum(answer);
    const auto standsApart = [&](const MExpression& w) {
        return lettersOf(w) != answerLetters || choiceforms::printedSumFactors(w) != answerSums
            || (factorKept && commonFactorText(w) != answerFactor)
            || (!answerLeads && choiceforms::leadsWithMinus(w))
            || (everyAnswerAdds && !choiceforms::printedLooks(MMathObject(w)).plusBetweenTerms)
            || squaresASum(w) != answerSquares;
    };
    // By the last shown place a wrong choice prints as many numbers as the
    // answer (8(2u + 5v)(7v + 8) beside products without their factor 8).
    const int lastShown = choiceforms::lastShownPosition(*question);
    const int answerNumbers = choiceforms::printedNumberCount(answer);
    bool numbersShared = false;
    const auto countAdmits = [&](int at, const MExpression& w) {
        return numbersShared || at != lastShown || choiceforms::printedNumberCount(w) == answerNumbers;
    };
    QList<MExpression> offered{ answer };
    const auto sameValueAsOffered = [&](const MExpression& w) {
        return std::any_of(offered.begin(), offered.end(),
                           [&](const MExpression& o) { return sameProduct(o, w); });
    };
    const auto place = [&](const MExpression& w) {
        if (!question->setChoiceObject(position, MMathObject(w), false))
            return;
        offered << w;
        looks.placed(MMathObject(w));
        numbersShared = numbersShared || choiceforms::printedNumberCount(w) == answerNumbers;
        ++position;
    };
    QList<MExpression> apartOver;
    for (int i = kVariantCount - 1; sound && i >= 0 && position < kChoicesMade; --i) {
        const MExpression w = simplified(variant(order[i], f), kSimplifyAlternative);
        if (sameValueAsOffered(w))
            continue;
        if (standsApart(w)) {
            apartOver << w;
            continue;
        }
        if (!countAdmits(position, w) || !looks.admits(position, MMathObject(w))) {
            passedOver << w;
            continue;
        }
        place(w);
    }
    // Then the slips that keep every sign: the leading coefficients, or the
    // constants, exchanged between the factors, or a factor's two numbers
    // exchanged within it (coprime, so no common factor comes of it), or the
    // first terms' letters exchanged between the factors (the powers grouped
    // the wrong way: (4b - 3)(6b^2 - 1) for (4b^2 - 3)(6b - 1)), or a
    // group's binomial taken as it stands, its sign not factored out
    // ((8x - 7y)(8 - 5y) from 8x(5y - 8) - 7y(5y - 8)); a factor so negated
    // that leads with a minus stands apart and is passed over.
    const auto three = [](const MExpression& g, const MExpression& a, const MExpression& b) {
        return product(product(g, a), b);
    };
    const MExpression keptSigns[] = {
        three(f.G, sum(product(num(f.r), f.V[0]), f.Q), sum(product(num(f.p), f.V[2]), f.S)),
        three(f.G, sum(f.P, product(num(f.s), f.V[1])), sum(f.R, product(num(f.q), f.V[3]))),
        three(f.G, sum(product(num(f.q), f.V[0]), product(num(f.p), f.V[1])), sum(f.R, f.S)),
        three(f.G, sum(f.P, f.Q), sum(product(num(f.s), f.V[2]), product(num(f.r), f.V[3]))),
        three(f.G, sum(product(num(f.p), f.V[2]), f.Q), sum(product(num(f.r), f.V[0]), f.S)),
        three(f.G, sum(f.P, f.Q), sum(product(num(-f.s), f.V[3]), product(num(-f.r), f.V[2]))),
        three(f.G, sum(product(num(-f.q), f.V[1]), product(num(-f.p), f.V[0])), sum(f.R, f.S)),
    };
    for (const MExpression& slip : keptSigns) {
        if (!sound || position >= kChoicesMade)
            break;
        const MExpression w = simplified(slip, kSimplifyAlternative);
        if (sameValueAsOffered(w) || standsApart(w) || !countAdmits(position, w)
            || !looks.admits(position, MMathObject(w)))
            continue;
        place(w);
    }
    // Two passed over may be one product in two orders.
    passedOver << apartOver;
    for (int k = 0; sound && position < kChoicesMade && k < passedOver.size(); ++k) {
        if (!sameValueAsOffered(passedOver.at(k)))
            place(passedOver.at(k));
    }

    return finishQuestion(question, MMathList{ MMathObject(body) }, sound && position >= kChoicesMade);
}

// --- archive --------------------------------------------------------------------------------

void MFactorByGroupingGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nNumberSize,  &p_nCommonFactor, &p_bCommonFactorVariable,
                               &p_nNumVariables,   &p_nComplexity, &p_bNoNegative };
    serializeOptionInts(ar, kStoredVersion, fields);
}
