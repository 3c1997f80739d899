// The product builder raises each base to a random power unless the
// factors are always linear (one more factor of it with 30 % each time),
// then draws the coefficients P of X and Q of Y as a linear binomial does,
// trading the bases (and their coefficients) with 20 % when the variable
// may go last, until the first coefficient is positive or one as asked
// (the bases stay traded between passes, so (1 + 3x)(1 - 3x) comes out).
// Conjugates pair P X + Q Y with P X - Q Y; a perfect square squares
// P X + Q Y. The answer is the product multiplied out with exact
// coefficients.
//
// Wrong choices: first the middle term left out, P P2 X^2 + Q Q2 Y^2 (for
// conjugates, where that is the answer, the sum of squares P^2 X^2 + Q^2
// Y^2), then the sign of the second factor's second term changed; after
// these, drawn slips and fresh products on the question's bases, which a
// fresh product does not raise again. Where the wrong choices before the
// last place shown share none of some look of the answer (its signs, its
// counts of terms, numbers and decimal places), that place takes once the
// slip of the question's own product that keeps them: a square's middle
// term not doubled, or a conjugate product's second term doubled instead
// of squared; then, for a square, the square of the difference, which
// keeps every count where halving the middle term does not (9xy to 9/2
// xy), and the watch of the counts passes over the rest for a while.
// Redraws are capped at
// kRandomRedrawCap; at the cap the question rejects itself. The signature
// keeps the two factors in one order, so that a product and its mirror are
// one question.

#include "mmultiplypolyspecialgenerator.h"

#include "mmultiplypolyspecialoptions.h"

#include "topicsupport/choiceforms.h"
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

using namespace expressionshorthands;
using namespace polynomialtopic;
using topicexpr::indexOrDefault;

M_IMPLEMENT_SERIAL(MMultiplyPolySpecialGenerator, CObject, 1)

const char* const MMultiplyPolySpecialGenerator::kDirections = "Find each product.";
const char* const MMultiplyPolySpecialGenerator::kDescription = "Special Products of Polynomials";

namespace {

constexpr int kFormatIndexMax = 2;
constexpr int kComplexityIndexMax = 2;
constexpr int kHigherPowerPercent = 30;
constexpr int kVariableLastPercent = 20;
constexpr int kConjugatePercent = 50;
constexpr int kUnitLead = 1000;
const char kInstruction[] = "Multiply: ";

// A choice's looks with its signs each a look of its own.
QList<QString> signedLooks(const choiceforms::MPrintedLooks& looks)
{
    const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    return choiceforms::printedLookValues(looks)
        << yesNo(looks.leadingMinus) << yesNo(looks.minusBetweenTerms) << yesNo(looks.plusBetweenTerms);
}

// The looks above and the counts a student sees (printedPolynomialCounts).
QList<QString> watchedLooks(const MMathList& choice)
{
    QList<QString> looks = signedLooks(choiceforms::printedLooks(choice));
    const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
    if (object && object->type() == kMathObjectExpression)
        looks << printedPolynomialCounts(*static_cast<const MExpression*>(object->getObject()));
    return looks;
}

// Whether some look of the answer, its signs and counts included, is shared
// by none of the wrong choices placed before the last place shown: a
// candidate of another look there would leave the answer alone in it.
bool answerAloneAmongShown(const MExpQuestion& question, int lastShown)
{
    const QList<QString> answer = watchedLooks(question.choiceAt(0));
    for (int look = 0; look < answer.size(); ++look) {
        bool shared = answer.at(look).isEmpty();
        for (int i = 1; i < lastShown && !shared; ++i)
            shared = watchedLooks(question.choiceAt(i)).value(look) == answer.at(look);
        if (!shared)
            return true;
    }
    return false;
}

} // namespace

// --- construction ----------------------------------------------------------------------------

MMultiplyPolySpecialGenerator::MMultiplyPolySpecialGenerator()
    : MMultiplyPolySpecialGeneratorBase(kDirections, kDescription)
{
}

MMultiplyPolySpecialGenerator::~MMultiplyPolySpecialGenerator() = default;

// --- the product -------------------------------------------------------------------------------

MExactPolynomial MMultiplyPolySpecialGenerator::squares(const MExactCoefficient& a, const MExactCoefficient& b,
                                                         const Base& x, const Base& y)
{
    return MExactPolynomial::monomial(a, 2 * x.exponents.first, 2 * x.exponents.second)
        .add(MExactPolynomial::monomial(b, 2 * y.exponents.first, 2 * y.exponents.second));
}

MExactPolynomial MMultiplyPolySpecialGenerator::binomialProduct(const MExactCoefficient& a, const MExactCoefficient& b,
                                                                 const MExactCoefficient& c, const MExactCoefficient& d,
                                                                 const Base& x, const Base& y)
{
    const auto binomial = [&](const MExactCoefficient& first, const MExactCoefficient& second) {
        return MExactPolynomial::monomial(first, x.exponents.first, x.exponents.second)
            .add(MExactPolynomial::monomial(second, y.exponents.first, y.exponents.second));
    };
    return binomial(a, b).times(binomial(c, d));
}

MMultiplyPolySpecialGenerator::Product MMultiplyPolySpecialGenerator::makeProduct(const MMultiplyPolySpecialFields& o,
                                                                                Base& x, Base& y, bool raiseBases)
{
    const MMultiplyPolySpecialFields defaults;
    const int largest = largestNumberOfSize(o.p_nNumberSize);
    const int kind
        = numberFormatToKind(indexOrDefault(o.p_nNumberFormat, kFormatIndexMax, defaults.p_nNumberFormat));
    const int complexity = indexOrDefault(o.p_nComplexity, kComplexityIndexMax, defaults.p_nComplexity);
    const bool leadPositive = o.p_bLeadCoefPositive != 0;
    const bool leadOne = o.p_bLeadCoefOne != 0;

    Product k;
    if (o.p_bAlwaysLinear == 0 && raiseBases) {
        for (Base* base : { &x, &y }) {
            const Base start = *base;
            for (int raise = 0; raise < kRandomRedrawCap && randomChance(kHigherPowerPercent); ++raise) {
                base->shown.multiplyInPlace(start.shown);
                base->exponents.first += start.exponents.first;
                base->exponents.second += start.exponents.second;
            }
            base->shown.simplify(kSimplifyStandard);
        }
    }

    MExpression P, Q;
    bool drawn = false;
    for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
        const MExpression unused = randomLinearBinomial(x.shown, y.shown, &k.p, &k.q, P, Q, -largest, largest,
                                                        kind,
                                                        leadOne            ? MLeadDraw::kOne
                                                            : leadPositive ? MLeadDraw::kPositive
                                                                           : MLeadDraw::kAnySign);
        if (!unused.isValid())
            return k;
        if (o.p_bVariableLast != 0 && randomChance(kVariableLastPercent)) {
            std::swap(x, y);
            std::swap(k.p, k.q);
            std::swap(P, Q);
        }
        drawn = !(leadPositive && k.p < 0) && !(leadOne && k.p != kUnitLead);
    }
    if (!drawn)
        return k;
    k.P = exactValueOf(P);
    k.Q = exactValueOf(Q);
    k.P2 = k.P;
    k.p2 = k.p;
    const MExpression first = finished(sum(product(P, x.shown), product(Q, y.shown)), kSimplifyWithDivision, false);
    const bool conjugates = complexity == kConjugatesOnly
        || (complexity == kConjugatesOrSquares && randomChance(kConjugatePercent));
    if (conjugates) {
        k.q2 = -k.q;
        k.Q2 = exactNegation(k.Q);
        const MExpression second
            = finished(sum(product(P, x.shown), product(negation(Q), y.shown)), kSimplifyWithDivision, false);
        k.shown = product(first, second);
    } else {
        k.q2 = k.q;
        k.Q2 = k.Q;
        k.square = true;
        k.shown = power(first, 2);
    }
    k.shown.extractFractionCoefficients(false);
    k.valid = k.P.isValid() && k.Q.isValid() && k.Q2.isValid();
    return k;
}

// --- making questions ----------------------------------------------------------------------------

MQuestion* MMultiplyPolySpecialGenerator::makeQuestion(const MMultiplyPolySpecialFields& o) const
{
    const int kind = numberFormatToKind(indexOrDefault(o.p_nNumberFormat, kFormatIndexMax, 0));
    MExpression first(1), second(1);
    Base x{ MExpression(1), { 1, 0 } };
    Base y{ MExpression(1), { 0, 0 } };
    if (o.p_bTwoVariables != 0) {
        randomVariablePair(first, second);
        y.exponents = { 0, 1 };
    } else {
        first = randomVariable();
    }
    x.shown = first;
    y.shown = second;

    Product k = makeProduct(o, x, y);
    const MExpression answer
        = k.valid ? binomialProduct(k.P, k.Q, k.P2, k.Q2, x, y).toExpression(first, second, kind) : MExpression();
    bool sound = k.valid && answer.isValid();

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    // The factors in one order: (x + 4)(x - 4) and (m - 4)(m + 4) are one
    // question for a student (the letter is not recorded either).
    const bool swapFactors = k.p2 < k.p || (k.p2 == k.p && k.q2 < k.q);
    question->setSignature(kSignatureCode, swapFactors ? k.p2 : k.p, swapFactors ? k.q2 : k.q,
                           swapFactors ? k.p : k.p2, swapFactors ? k.q : k.q2, x.shown.getDegree(true, true),
                           y.shown.getDegree(true, true));
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(k.shown) };
    question->setChoiceObject(0, MMathObject(answer), true);

    int fixed = 0;
    const int lastShown = choiceforms::lastShownPosition(*question);
    // The question's own product and bases, which the fresh products below
    // replace (and may trade) for the slips that follow.
    const Product asked = k;
    const Base askedX = x;
    const Base askedY = y;
    // The slip that keeps the answer's signs and terms: for a square the
    // middle term not doubled, P^2 X^2 + P Q X Y + Q^2 Y^2; for conjugates
    // the second term doubled instead of squared, P P2 X^2 - 2|Q| Y^2 (or,
    // where that is the answer, the first term's coefficient doubled).
    const auto lookKeepingSlip = [&] {
        if (asked.square) {
            return MExactPolynomial::monomial(exactProduct(asked.P, asked.P), 2 * askedX.exponents.first,
                                              2 * askedX.exponents.second)
                .add(MExactPolynomial::monomial(exactProduct(asked.P, asked.Q),
                                                askedX.exponents.first + askedY.exponents.first,
                                                askedX.exponents.second + askedY.exponents.second))
                .add(MExactPolynomial::monomial(exactProduct(asked.Q, asked.Q), 2 * askedY.exponents.first,
                                                2 * askedY.exponents.second));
        }
        const auto size = [](const MExactCoefficient& c) { return c.p < 0 ? exactNegation(c) : c; };
        const MExactCoefficient first = exactProduct(asked.P, asked.P2);
        const MExactCoefficient doubledQ = exactProduct({ 2, 1 }, size(asked.Q));
        // 2 x 2 is 2 squared: the first term doubled instead, keeping its sign.
        const MExactCoefficient squaredQ = exactProduct(asked.Q, asked.Q);
        if (squaredQ.p * doubledQ.q == doubledQ.p * squaredQ.q) {
            const MExactCoefficient doubledP = exactProduct({ 2, 1 }, size(asked.P));
            return squares(first.p < 0 ? exactNegation(doubledP) : doubledP, exactProduct(asked.Q, asked.Q2),
                           askedX, askedY);
        }
        return squares(first, exactNegation(doubledQ), askedX, askedY);
    };
    // A square's slip that keeps its counts of terms, numbers and places
    // where the one above does not (a middle term 9xy halved to 9/2 xy):
    // the square of the difference, (P X - Q Y)^2, taken for the square of
    // the sum.
    const auto countKeepingSlip = [&] {
        return binomialProduct(asked.P, exactNegation(asked.Q), asked.P2, exactNegation(asked.Q2), askedX, askedY);
    };
    const int lookKeepingSlips = asked.square ? 2 : 1;
    int lookKeepingOffered = 0;
    sound = sound && fillWrongChoices(*question, [&](int position) {
        // The last place shown takes those slips, in turn, when the choices
        // before it would leave the answer alone in its signs or its counts:
        // a difference of squares among sums, a trinomial among binomials,
        // three numbers among choices of two.
        if (position == lastShown && lookKeepingOffered < lookKeepingSlips
            && answerAloneAmongShown(*question, lastShown)) {
            const MExactPolynomial slip = lookKeepingOffered++ == 0 ? lookKeepingSlip() : countKeepingSlip();
            return slip.toExpression(first, second, kind);
        }
        const int r = fixed < 2 ? (fixed++ == 0 ? 0 : 1) : randomInt(0, 9);
        MExactPolynomial w;
        if (r == 0) {
            // The middle term left out; a difference of squares, which has
            // none, gets a sum of squares instead (its sign slipped), so that
            // a two-term answer has a two-term slip beside it.
            w = squares(exactProduct(k.P, k.P2), exactProduct(k.Q, k.square ? k.Q2 : k.Q), x, y);
        } else if (r <= 3) {
            w = binomialProduct(k.P, k.Q, k.P2, exactNegation(k.Q2), x, y);
        } else if (r <= 6) {
            w = binomialProduct(k.P, exactNegation(k.Q), k.P2, k.Q2, x, y);
        } else if (r == 7 && k.square) {
            // The second term squared without its base squared: P X + Q^2 Y^2.
            w = MExactPolynomial::monomial(k.P, x.exponents.first, x.exponents.second)
                    .add(MExactPolynomial::monomial(exactProduct(k.Q, k.Q), 2 * y.exponents.first,
                                                    2 * y.exponents.second));
        } else {
            // A fresh product on the question's bases, not raised again (each
            // raise would stack on the last: x^72 after a few draws); later
            // slips use its values.
            k = makeProduct(o, x, y, false);
            if (!k.valid)
                return topicexpr::invalidExpression();
            w = binomialProduct(k.P, k.Q, k.P2, k.Q2, x, y);
        }
        return w.toExpression(first, second, kind);
    }, kWatchCounts);
    return finishQuestion(question, body, sound);
}

// --- archive ---------------------------------------------------------------------------------------

void MMultiplyPolySpecialGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nNumberSize, &p_nNumberFormat,
                               &p_bTwoVariables,   &p_bLeadCoefPositive, &p_bLeadCoefOne,
                               &p_nComplexity,     &p_bAlwaysLinear,     &p_bVariableLast };
    serializeOptionInts(ar, kStoredVersion, fields);
}
