// Question builders: each draws its numbers, assembles the tree over deep
// copies and simplifies it in the mode the shape needs (600 standard form,
// 603 keeping fraction coefficients, 605 after distributing). After mode 603
// a numeric fraction is pulled out to stand as the coefficient, so that the
// question shows (2/3)x rather than 2x/3.
//
// Redraws are capped at kRandomRedrawCap; a builder whose redraw cannot be
// met returns an invalid expression so that the caller drops the question.

#include "questionbuilders.h"

#include "math/expressionshorthands.h"
#include "math/expressionvalues.h"
#include "math/mexpression.h"
#include "math/mrandomnumber.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace expressionshorthands;

namespace {

// The offset that marks a divisor in the first code of a wrapping.
constexpr int kDivisorCodeOffset = 10000;
// The weight of the numbers in the radicand's signature.
constexpr std::int64_t kSignatureRadicandWeight = 100000;
// How often the linear part of a distributive shape has the lead 1.
constexpr int kUnitLeadChance = 35;
// How often a factor times a linear expression puts the factor first when
// the caller leaves the order to chance.
constexpr int kFactorFirstChance = 65;

// A null slot means the caller does not want the value. Functions with an array parameter named
// report hide this helper and write to their slots directly, so those arrays must exist.
void report(int* slot, int value)
{
    if (slot)
        *slot = value;
}

// An expression that has no numeric value counts as not whole.
bool isWhole(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) && std::floor(v) == v;
}

bool isPlusOrMinusOne(const MExpression& e)
{
    return isOne(e) || e.isEquivalentTo(MExpression(-1));
}

// Standard form with a numeric fraction standing as the coefficient.
MExpression withFractionCoefficients(MExpression e)
{
    e.simplify(kSimplifyStandard);
    e.extractFractionCoefficients(false);
    return e;
}

// The finish of the binomial and trinomial builders.
MExpression finishedCombination(MExpression e, int kind)
{
    if (kind != kRandomFraction)
        return simplified(std::move(e), kSimplifyStandard);
    e.simplify(kSimplifyWithDivision);
    e.extractFractionCoefficients(false);
    e.sortByDegree();
    return e;
}

// The lead of a binomial or trinomial.
MExpression drawLead(int min, int max, int kind, MLeadDraw lead)
{
    // kPrime ignores min and kind, so a fraction question still gets a whole lead; kPositive
    // replaces min by 0.
    switch (lead) {
    case MLeadDraw::kOne:
        return MExpression(1);
    case MLeadDraw::kAnySign:
        return randomNumber(min, max, kind, true);
    case MLeadDraw::kPrime:
        return MExpression(randomPrime(max));
    case MLeadDraw::kPositive:
        break;
    }
    return randomNumber(0, max, kind, true);
}

bool allValid(std::initializer_list<const MExpression*> items)
{
    return std::all_of(items.begin(), items.end(), [](const MExpression* e) { return e->isValid(); });
}

bool allWhole(std::initializer_list<const MExpression*> items)
{
    return std::all_of(items.begin(), items.end(), [](const MExpression* e) { return isWhole(*e); });
}

// 2 + rand() mod (range - 1), or 2 when range <= 2.
int drawFromTwo(int range)
{
    // Range 5 gives 2 to 5. The guard keeps range 1 from asking for a number below 0.
    return range <= 2 ? 2 : 2 + int(randomBelow(range - 1));
}

int clampedToInt(std::int64_t v)
{
    // Callers compute in 64 bits first, so an oversized result stops at the int limit instead of
    // wrapping to the other sign.
    return int(qBound(std::int64_t(INT_MIN), v, std::int64_t(INT_MAX)));
}

} // namespace

// ---- one operation, monomials, binomials, trinomials ---------------------

MExpression randomOneOperationExpression(const MExpression& x, int range, int kind, int report[2],
                                         bool allowReversedDifference)
{
    // Form 0 adds k, 1 subtracts, 2 multiplies and 3 divides. The form is reported before k is
    // drawn, so slot 0 is filled even when an invalid expression comes back.
    const int form = threadRand() % 4;
    report[0] = form;
    MExpression k = randomNumber(-range, range, kind, true);
    // A factor or divisor of 1 or -1 would leave only x or -x, so forms 2 and 3 draw again; sums
    // and differences can use these values. The test after the loop catches a k that is still
    // unfit at the cap.
    if (form >= 2) {
        int tries = 0;
        while (k.isValid() && isPlusOrMinusOne(k) && ++tries < kRandomRedrawCap)
            k = randomNumber(-range, range, kind, true);
    }
    if (!k.isValid() || (form >= 2 && isPlusOrMinusOne(k)))
        return invalidExpression();
    report[1] = valueTimes1000(k);

    switch (form) {
    case 0:
        return randomChance(chance::kHalf) ? sum(x, k) : sum(k, x);
    case 1:
        // Both orders are reported as form 1, so the report does not tell k - x from x - k.
        if (randomChance(chance::kThreeInTen) && allowReversedDifference)
            return simplified(difference(k, x), kSimplifyStandard);
        return simplified(difference(x, k), kSimplifyStandard);
    case 2:
        return withFractionCoefficients(product(k, x));
    default: {
        // The divisor is shown positive; the report keeps the drawn sign.
        if (report[1] < 0 && !k.isSignedNumericFraction())
            k = simplified(negation(k), kSimplifyStandard);
        // A drawn -3 therefore shows x / 3 while report[1] stays at -3000. A signed fraction keeps
        // its sign and is pulled out as a coefficient instead.
        MExpression e = simplified(MExpression(kExpressionQuotient, x, k), kSimplifyStandard);
        if (k.isSignedNumericFraction())
            e.extractFractionCoefficients(false);
        return e;
    }
    }
}

// Multiplies a drawn coefficient by powers of x and y, either of which may stay out, so the result
// can be a plain number. The coefficient and its report are set only once a fitting k is found; on
// failure both keep what the caller had there.
MExpression randomMonomial(const MExpression& x, const MExpression& y, int* coefficientReport,
                           MExpression& coefficient, int min, int max, int kind, MLeadDraw lead, int maxDegree)
{
    MExpression k(1);
    if (lead != MLeadDraw::kOne) {
        const int lo = lead == MLeadDraw::kAnySign ? min : 0;
        k = randomNumber(lo, max, kind, true, 1);
        int tries = 0;
        // A whole k in a fraction question would show no fraction, so it is drawn again. The lead
        // kOne skips this and keeps 1 for every kind.
        while (kind == kRandomFraction && k.isValid() && isWhole(k) && ++tries < kRandomRedrawCap)
            k = randomNumber(lo, max, kind, true, 1);
        if (!k.isValid() || (kind == kRandomFraction && isWhole(k)))
            return invalidExpression();
    }
    coefficient = k;
    report(coefficientReport, valueTimes1000(k));

    MExpression e(k);
    int degree = 0;
    for (const MExpression* variable : { &x, &y }) {
        // An argument without a variable, such as the number 1, is passed over, since multiplying
        // by it would use up degree without changing the term.
        if (variable->countVariables(false, false) < 1 || !randomChance(chance::kTwoInFive))
            continue;
        // The degree count runs on from x to y. With maxDegree 3, taking x twice leaves room for
        // one y, and maxDegree 0 leaves only the number.
        while (degree < maxDegree) {
            e.multiplyInPlace(*variable);
            ++degree;
            if (!randomChance(chance::kTwoInFive))
                break;
        }
    }
    if (kind != kRandomFraction)
        return simplified(std::move(e), kSimplifyStandard);
    e.simplify(kSimplifyWithDivision);
    e.extractFractionCoefficients(false);
    return e;
}

// Builds a x + b y; the number 1 passed for x or y turns that part into a constant. Unlike
// randomMonomial, it fills a, b and the reports before the final test, so after a failure they
// hold the last draw.
MExpression randomLinearBinomial(const MExpression& x, const MExpression& y, int* aReport, int* bReport,
                                 MExpression& a, MExpression& b, int min, int max, int kind, MLeadDraw lead)
{
    int tries = 0;
    // One fraction among the two is enough: 1/2 and 3 pass, 2 and 3 are drawn again. An invalid
    // draw ends the loop at once and is rejected after the reports.
    do {
        a = drawLead(min, max, kind, lead);
        b = randomNumber(min, max, kind, true);
    } while (kind == kRandomFraction && allValid({ &a, &b }) && allWhole({ &a, &b })
             && ++tries < kRandomRedrawCap);
    report(aReport, valueTimes1000(a));
    report(bReport, valueTimes1000(b));
    if (!allValid({ &a, &b }) || (kind == kRandomFraction && allWhole({ &a, &b })))
        return invalidExpression();
    return finishedCombination(sum(product(a, x), product(b, y)), kind);
}

MExpression makeRandomLinearBinomial(const MExpression& x, const MExpression& y, int min, int max, int kind,
                                     MLeadDraw lead)
{
    int aReport = 0, bReport = 0;
    MExpression a, b;
    return randomLinearBinomial(x, y, &aReport, &bReport, a, b, min, max, kind, lead);
}

// Builds a x^2 + b x y + c y^2, and with the number 1 as y the quadratic a x^2 + b x + c. For
// fractions, one coefficient that is not whole is enough, and a failure leaves the last draw in
// the outputs.
MExpression randomQuadraticTrinomial(const MExpression& x, const MExpression& y, int* aReport,
                                     int* bReport, int* cReport, MExpression& a, MExpression& b,
                                     MExpression& c, int min, int max, int kind, MLeadDraw lead)
{
    int tries = 0;
    do {
        a = drawLead(min, max, kind, lead);
        b = randomNumber(min, max, kind, true);
        c = randomNumber(min, max, kind, true);
    } while (kind == kRandomFraction && allValid({ &a, &b, &c }) && allWhole({ &a, &b, &c })
             && ++tries < kRandomRedrawCap);
    report(aReport, valueTimes1000(a));
    report(bReport, valueTimes1000(b));
    report(cReport, valueTimes1000(c));
    if (!allValid({ &a, &b, &c }) || (kind == kRandomFraction && allWhole({ &a, &b, &c })))
        return invalidExpression();
    const MExpression e
        = sum(sum(product(product(a, x), x), product(product(b, x), y)), product(product(c, y), y));
    return finishedCombination(e, kind);
}

MExpression randomLinearExpression(const MExpression& x, int range, int kind, int* aReport, int* bReport,
                                   int unitPercent)
{
    const bool variableFirst = randomChance(chance::kThreeInFive);
    const bool positiveLead = randomChance(chance::kHalf);
    const bool unitLead = randomChance(unitPercent);
    const MExpression one(1);
    MExpression a, b;
    const MLeadDraw lead = unitLead ? MLeadDraw::kOne : positiveLead ? MLeadDraw::kPositive : MLeadDraw::kAnySign;
    // The lead and the reports go by position, not by variable. With the number first, aReport
    // describes the constant and bReport the coefficient of x, and a unit lead fixes the constant
    // at 1.
    return randomLinearBinomial(variableFirst ? x : one, variableFirst ? one : x, aReport, bReport, a, b,
                                -range, range, kind, lead);
}

// ---- polynomials ---------------------------------------------------------

MExpression randomPolynomial(int degree, int termCount, int* coefficientReports, int reportCount, int min,
                             int max, int kind, bool descending)
{
    // The exponents are distinct values from 0 to degree, so at most degree + 1 terms exist. A
    // negative degree also ends here, before it could size the vector, because any positive term
    // count exceeds degree + 1. No report is written in these cases.
    if (termCount <= 0 || termCount > degree + 1)
        return MExpression(0);
    const auto reportAt = [&](int i, const MExpression& k) {
        if (coefficientReports && i < reportCount)
            coefficientReports[i] = valueTimes1000(k);
    };
    if (degree == 0) {
        const MExpression k = randomNumber(min, max, kind, true);
        reportAt(0, k);
        return k;
    }

    // The exponents below the degree in a forward exchange shuffle.
    std::vector<int> lower(static_cast<size_t>(degree));
    for (int i = 0; i < degree; ++i)
        lower[size_t(i)] = i;
    // Each place swaps with itself or a later one, so the first termCount - 1 entries are a random
    // choice without repeats.
    for (int i = 0; i < degree - 1; ++i)
        std::swap(lower[size_t(i)], lower[size_t(i + threadRand() % (degree - i))]);
    // The degree goes in first, so its power is among the terms whatever the shuffle gives. Degree
    // 4 with three terms might take 4, 2 and 0.
    std::vector<int> exponents{ degree };
    exponents.insert(exponents.end(), lower.begin(), lower.begin() + (termCount - 1));
    if (descending)
        std::sort(exponents.begin(), exponents.end(), std::greater<int>());
    else if (termCount >= 2)
        std::swap(exponents[0], exponents[size_t(threadRand() % termCount)]);

    const MExpression variable = randomVariable();
    MExpression e;
    for (int i = 0; i < termCount; ++i) {
        const MExpression k = randomNumber(min, max, kind, true);
        if (!k.isValid())
            return invalidExpression();
        // Reports follow the order in which terms are built, not their exponents, and those past
        // reportCount are dropped. If a later draw fails, the earlier slots stay written.
        reportAt(i, k);
        const MExpression term = simplified(product(k, power(variable, exponents[size_t(i)])), kSimplifyStandard);
        if (i == 0)
            e = term;
        else
            e.addInPlace(term);
    }
    e.simplify(kSimplifyWithDivision);
    e.extractFractionCoefficients(false);
    return e;
}

// ---- distributive shapes -------------------------------------------------

MExpression randomFactorTimesLinear(const MExpression& x, int range, int kind, const MFactorOptions& factorOptions,
                                    int* aReport, int* bReport, int* factorReport)
{
    const bool variableFactor = factorOptions.variableFactor;
    const bool negativeFactor = factorOptions.negativeFactor;
    const bool factorFirst = factorOptions.factorFirst;
    const MExpression inner = randomLinearExpression(x, range, kind, aReport, bReport, kUnitLeadChance);
    // This only settles whether x joins the factor; the number is drawn in either case, and
    // factorReport describes the number alone, so 3 and 3x report the same value.
    const bool withVariable = variableFactor && randomChance(chance::kTwoInFive);
    MExpression number;
    if (negativeFactor)
        number = randomNumberWithValue(-range, -1, kind, factorReport);
    else if (!withVariable)
        number = randomNumberWithValue(-range, range, kind, factorReport, true, 1);
    else
        number = randomNumberWithValue(-range, range, kind, factorReport, true);
    if (!inner.isValid() || !number.isValid())
        return invalidExpression();
    // withVariable may be true for a negative factor too, so it is tested again here:
    // negativeFactor wins and the factor stays a plain number.
    const MExpression factor = withFractionCoefficients(withVariable && !negativeFactor ? product(x, number) : number);
    const bool first = factorFirst || randomChance(kFactorFirstChance);
    return simplified(first ? product(factor, inner) : product(inner, factor), kSimplifyTidyTerms);
}

// Half the time the sum is two multiples of x, reported in slots 0 and 1. Otherwise a linear
// expression fills those slots and the second part fills slot 2, or slots 2 and 3 when it is
// linear as well. Slots the chosen shape does not use keep the caller's values. forceNumberPart
// rules out only the sum of two linear expressions, not the two multiples.
MExpression randomTwoPartSum(const MExpression& x, int range, int kind, int report[4], bool forceNumberPart)
{
    MExpression p, q;
    if (randomChance(chance::kHalf)) {
        const MExpression k1 = randomNumberWithValue(-range, range, kind, &report[0], true);
        const MExpression k2 = randomNumberWithValue(-range, range, kind, &report[1], true);
        if (!k1.isValid() || !k2.isValid())
            return invalidExpression();
        p = withFractionCoefficients(product(k1, x));
        q = withFractionCoefficients(product(k2, x));
    } else if (forceNumberPart || randomChance(chance::kHalf)) {
        p = randomLinearExpression(x, range, kind, &report[0], &report[1], kUnitLeadChance);
        q = randomNumberWithValue(-range, range, kind, &report[2], true);
        if (!q.isValid())
            return invalidExpression();
        // Slot 2 was filled with the number alone, so 5 and 5x leave the same report.
        if (randomChance(chance::kHalf))
            q = product(q, x);
        q = withFractionCoefficients(q);
    } else {
        p = randomLinearExpression(x, range, kind, &report[0], &report[1], kUnitLeadChance);
        q = randomLinearExpression(x, range, kind, &report[2], &report[3], kUnitLeadChance);
    }
    if (!p.isValid() || !q.isValid())
        return invalidExpression();
    return simplified(sum(p, q), kSimplifyTidyTerms);
}

// Type 0 or below gives a two-part sum, 1 a factor times a linear expression, 2 that product plus
// one more term, and anything else a sum of two products. Each product takes three slots in the
// order a, b, factor; type 2 puts its extra term in slot 3.
MExpression randomDistributiveExpression(const MExpression& x, int type, int range, int report[6], int kind,
                                         const MFactorOptions& factor)
{
    if (type <= 0)
        return randomTwoPartSum(x, range, kind, report, false);
    const auto factorTimesLinear = [&](int firstSlot) {
        return randomFactorTimesLinear(x, range, kind, factor, &report[firstSlot], &report[firstSlot + 1],
                                       &report[firstSlot + 2]);
    };
    if (type == 1)
        return factorTimesLinear(0);
    if (type == 2) {
        const MExpression e = factorTimesLinear(0);
        MExpression g = randomNumberWithValue(-range, range, kind, &report[3], true);
        if (!e.isValid() || !g.isValid())
            return invalidExpression();
        // A degree other than 1 comes from an x in the factor. The extra term is then g x^2 or g
        // x, so it meets a like term once the product is multiplied out; for degree 1 it is g or g
        // x.
        if (e.getDegree(false, false) != 1)
            g = randomChance(chance::kHalf) ? product(g, product(x, x)) : product(g, x);
        else if (randomChance(chance::kHalf))
            g = product(g, x);
        g = withFractionCoefficients(g);
        return simplified(randomChance(chance::kHalf) ? sum(e, g) : sum(g, e), kSimplifyTidyTerms);
    }
    // The second product is drawn first but uses slots 3 to 5, so slots 0 to 2 describe the
    // product written first. Swapping the two calls would change what a given random sequence
    // produces.
    const MExpression e1 = factorTimesLinear(3);
    const MExpression e2 = factorTimesLinear(0);
    if (!e1.isValid() || !e2.isValid())
        return invalidExpression();
    return simplified(sum(e2, e1), kSimplifyTidyTerms);
}

// ---- radicals ------------------------------------------------------------

MExpression randomRadicalExpression(const MExpression& u, const MExpression& v, const MExpression& w,
                                    int* signature, int* coefficientReport, const MRadicalOptions& radical)
{
    const int range = radical.range;
    const int maxExponent = radical.maxExponent;
    const int square = radical.square;
    const int cofactor = radical.cofactor;
    std::int64_t radicandNumber = 0;
    int exponentReports[3] = { 0, 0, 0 };
    // With range 4 or less the three factors come from 2, 3 and 4, and every such product has a
    // square factor. Range 5 is the first to allow one without, 2 * 3 * 5 = 30.
    if (square == 0 && range > 4 && randomChance(radical.squareFreePercent)) {
        // Three factors until their product is square-free (and fits an int).
        bool found = false;
        for (int i = 0; i < kRandomRedrawCap && !found; ++i) {
            radicandNumber = 1;
            for (int f = 0; f < 3; ++f)
                radicandNumber *= drawFromTwo(range);
            // The size test comes first because the product is cast to int for the square check.
            found = radicandNumber <= INT_MAX && largestSquareFactor(int(radicandNumber)) == 1;
        }
        if (!found)
            return invalidExpression();
        if (maxExponent != 0) {
            // Exponents of 0 or 1 keep the variables free of squares too; the other branch draws
            // from 1 to maxExponent.
            for (int& r : exponentReports)
                randomNumberWithValue(0, 1, kRandomInteger, &r);
        }
    } else {
        // A zero square or cofactor means that it is drawn. With t = 3 and cofactor 2 the radicand
        // is 9 * 2 = 18, which has a square to take out.
        std::int64_t s = square;
        if (s == 0) {
            const std::int64_t t = drawFromTwo(range);
            s = t * t;
        }
        radicandNumber = s * (cofactor != 0 ? cofactor : drawFromTwo(range));
        if (radicandNumber < INT_MIN || radicandNumber > INT_MAX)
            return invalidExpression();
        if (maxExponent != 0) {
            for (int& r : exponentReports)
                randomNumberWithValue(1, maxExponent, kRandomInteger, &r);
        }
    }

    MExpression radicand(static_cast<int>(radicandNumber));
    const MExpression* bases[3] = { &u, &v, &w };
    for (int i = 0; i < 3; ++i) {
        // The reports hold the drawn value times 1000, so the division gives back the exponent.
        const int exponent = exponentReports[i] / 1000;
        if (exponent != 0)
            radicand.multiplyInPlace(power(*bases[i], exponent));
    }
    radicand.simplify(kSimplifyStandard);
    MExpression result;
    buildRoot(result, MExpression(2), radicand);

    // A base that is the number 1 leaves no trace in the question, so its exponent must not enter
    // the signature, or equal questions would look different. For radicand 18, u squared and v =
    // 1, the signature is 1800000 + 101 * 2000 = 2002000.
    const int uReport = isOne(u) ? 0 : exponentReports[0];
    const int vReport = isOne(v) ? 0 : exponentReports[1];
    // Intended: without a coefficient the report is 1, not 1000.
    int coefficientValue = 1;
    if (radical.withCoefficient) {
        const MExpression k = radical.positiveCoefficient
            ? randomNumberWithValue(2, range, kRandomInteger, &coefficientValue, true, 1)
            : randomNumberWithValue(-range, range, kRandomInteger, &coefficientValue, true, 1);
        if (!k.isValid())
            return invalidExpression();
        result = product(k, result);
    }
    // Wraps in 32 bits, so that large radicands still tell questions apart.
    report(signature, int(std::uint32_t(kSignatureRadicandWeight) * std::uint32_t(radicandNumber)
                          + 101u * std::uint32_t(uReport) + 10u * std::uint32_t(vReport)));
    report(coefficientReport, coefficientValue);
    return result;
}

MExpression makeRandomRadicalExpression(int* signature, int* coefficientReport, const MRadicalOptions& radical)
{
    const MExpression one(1);
    // With 1 for all three bases only the number stays under the root, and the signature depends
    // on the radicand alone.
    return randomRadicalExpression(one, one, one, signature, coefficientReport, radical);
}

// ---- equations -----------------------------------------------------------

void rearrangeQuadraticEquation(MExpression& left, MExpression& right, const MExpression& x,
                                const MExpression& a, const MExpression& b, const MExpression& c, int type,
                                int range, bool keepSquareTerm)
{
    // Whatever right held is dropped, so left must carry the whole equation set equal to zero.
    // Every later change goes to both sides alike, which keeps the solutions.
    right = MExpression(0);
    const auto addToBoth = [&](const MExpression& term) {
        left.addInPlace(term);
        right.addInPlace(term);
    };
    const auto subtractFromBoth = [&](const MExpression& term) {
        left.subtractInPlace(term);
        right.subtractInPlace(term);
    };

    if (type == kNumberOnBothSides) {
        MExpression k = randomNumber(-range, range, kRandomInteger, true, -1);
        int tries = 0;
        while (k.isValid() && isOne(k) && ++tries < kRandomRedrawCap)
            k = randomNumber(-range, range, kRandomInteger, true, -1);
        // If no fitting number turns up, the equation stays as it was; no failure is signalled to
        // the caller.
        if (k.isValid() && !isOne(k))
            addToBoth(k);
    } else if (type == kTermsMovedAcross || type == kLikeTermsOnBothSides) {
        int labels[3] = { 1, 2, 3 };
        shuffleInts(labels, 3);
        bool moved = false;
        // A pass may move several terms or none, so passes repeat until at least one has moved or
        // the cap is reached.
        for (int pass = 0; pass < kRandomRedrawCap && !moved; ++pass) {
            for (const int label : labels) {
                if (!randomChance(chance::kHalf))
                    continue;
                if (type == kTermsMovedAcross) {
                    if (label == 1 && keepSquareTerm)
                        continue;
                    // Here label 1 is the square term and 3 the constant; for the like-terms type
                    // below it is the other way round. Moving label 2 in 2x^2 + 3x - 5 = 0 gives
                    // 2x^2 - 5 = -3x.
                    subtractFromBoth(label == 1 ? product(product(a, x), x) : label == 2 ? product(b, x) : c);
                    moved = true;
                    continue;
                }
                MExpression k = randomNumber(-range, range, kRandomInteger, true);
                if (!k.isValid())
                    continue;
                // Sometimes the added term cancels the term of its degree.
                if (randomChance(chance::kThreeInTen))
                    k = negation(label == 3 ? a : label == 2 ? b : c);
                // A k equal to -a can come from the cancelling step or from the draw itself, so
                // the test follows both. Adding it would wipe the square term from the left side.
                if (label == 3 && keepSquareTerm && k.isEquivalentTo(negation(a)))
                    continue;
                addToBoth(label == 3 ? product(product(k, x), x) : label == 2 ? product(k, x) : k);
                moved = true;
            }
        }
    } else {
        return;
    }
    left.simplify(kSimplifyStandard);
    right.simplify(kSimplifyStandard);
}

// Works backwards: target is the value the wrapped expression must have, and innerValue receives
// what inner must then equal, so it can serve as the target of a further wrapping. codeA is the
// factor, or the divisor plus 10000, and codeB the added constant. With two steps and
// keepInnerValue set, innerValue is read as input instead.
MExpression wrapWithRandomOperation(int* target, const MExpression& inner, int* range, int* steps,
                                    int* innerValue, int* codeA, int* codeB, bool keepInnerValue)
{
    const int t = *target;
    const int r = *range;
    switch (*steps) {
    case 0:
        *innerValue = t;
        *codeA = 1;
        *codeB = 0;
        return inner;
    case 1: {
        if (randomChance(chance::kHalf)) {
            // For target 7 and g = 3, inner must be 4.
            const int g = randomInt(-r, r, true);
            *innerValue = clampedToInt(std::int64_t(t) - g);
            *codeA = 1;
            *codeB = g;
            return sum(inner, MExpression(g));
        }
        *codeB = 0;
        if (std::abs(std::int64_t(t)) >= 2 && randomChance(chance::kHalf)) {
            // The factor has to divide t so that inner stays whole: target 12 with f = 4 needs
            // inner 3.
            const int f = randomDivisor(t, false);
            *innerValue = t / f;
            *codeA = f;
            return product(MExpression(f), inner);
        }
        // For target 5 and h = 3, inner must be 15, and codeA is 10003, which tells dividing by 3
        // from multiplying by 3.
        const int h = drawFromTwo(r);
        *innerValue = clampedToInt(std::int64_t(h) * t);
        *codeA = h + kDivisorCodeOffset;
        return MExpression(kExpressionQuotient, inner, MExpression(h));
    }
    case 2: {
        if (!keepInnerValue)
            *innerValue = randomInt(-r, r, randomChance(chance::kHalf));
        const int iv = *innerValue;
        // Starting within one of the truncated quotient keeps the constant small: target 17 with
        // inner 5 tries 2, 3 or 4. An inner value of 0 cannot divide, so the factor is then drawn
        // from the range.
        int f = iv != 0 ? clampedToInt((threadRand() % 3 - 1) + std::int64_t(t) / iv) : randomInt(-r, r, true);
        const auto unfit = [&](int candidate) {
            // Factor 0 would lose inner, 1 would leave a plain sum, and an exact product would
            // leave the constant 0. When iv and t are both 0, every factor gives that constant, so
            // it is accepted there.
            return candidate == 0 || candidate == 1
                || (std::int64_t(candidate) * iv == t && !(iv == 0 && t == 0));
        };
        // Redrawn from -2 ... 3; a 0 is drawn again like any other unfit value.
        for (int tries = 0; unfit(f) && tries < kRandomRedrawCap; ++tries)
            f = threadRand() % 6 - 2;
        if (unfit(f))
            return invalidExpression();
        // Target 17, inner 5 and f = 3 give 17 - 15 = 2, so 3 * 5 + 2 returns to 17.
        const int constant = clampedToInt(std::int64_t(t) - std::int64_t(f) * iv);
        *codeA = f;
        *codeB = constant;
        const MExpression scaled = product(MExpression(f), inner);
        // A negative factor puts the constant first: target 1, inner 5 and f = -2 give 11 + (-2) *
        // 5.
        return f < 0 ? sum(MExpression(constant), scaled) : sum(scaled, MExpression(constant));
    }
    default:
        // Any other step count leaves innerValue and both codes unwritten.
        return inner;
    }
}
