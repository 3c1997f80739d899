// Random numbers and variables as expressions. The draw order of every kind
// is fixed, so that a thread seeded alike makes the same questions.

#include "mrandomnumber.h"

#include "math/expressionshorthands.h"
#include "math/expressionvalues.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>
#include <cstdint>

using expressionshorthands::invalidExpression;

namespace {

// The most decimal places a decimal draw can scale to within an int.
constexpr int kMostDecimalPlaces = 9;
// The chance (percent) that a fraction draw gives an integer instead.
constexpr int kProperIntegerChance = 5;
constexpr int kSimpleIntegerChance = 7;
// A decimal of no set places is in tenths with this chance, and otherwise in
// hundredths (rather than thousandths) with the second.
constexpr int kTenthsChance = 85;
constexpr int kHundredthsChance = 66;

// The letter goes in as zero-terminated text, because a bare char could be taken as an int and
// turn 'x' into the number 120.
MExpression letterExpression(char letter)
{
    const char text[2] = { letter, 0 };
    return MExpression(text);
}

bool fitsInt(std::int64_t v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// The quotient g / c in the standard simplified form.
MExpression simplifiedQuotient(int g, int c)
{
    MExpression q(kExpressionQuotient, new MExpression(g), new MExpression(c));
    q.simplify(kSimplifyStandard);
    return q;
}

// The denominator of the fraction kinds, drawn once.
int drawDenominator(int min, int max, int denominator)
{
    // A given denominator of 2 or more is used as it is and takes no draw. The drawn ones are at
    // least 2 as well: with min at 2 or less they lie in 2 ... max (max 5 gives 2 plus 0 ... 3),
    // and a larger min starts the range itself.
    if (denominator > 1)
        return denominator;
    if (min <= 2)
        return max <= 2 ? 2 : 2 + int(randomBelow(max - 1));
    return min >= max ? min : int(min + randomBelow(std::int64_t(max) - min + 1));
}

MExpression randomInteger(int min, int max, bool noZero, int excluded)
{
    for (int i = 0; i < kRandomRedrawCap; ++i) {
        const int v = randomInt(min, max, noZero);
        if (excluded == 0 || v != excluded)
            return MExpression(v);
    }
    return invalidExpression();
}

// Draws an integer v between min x d and max x d and divides it by d at the end: with d = 10, the
// range 1 to 2 gives v in 10 ... 20, and 15 becomes 1.5. Whole values such as 20 / 10 stay
// possible.
MExpression randomDecimal(int min, int max, int excluded, int decimalPlaces)
{
    int d;
    if (decimalPlaces > 0) {
        if (decimalPlaces > kMostDecimalPlaces)
            return invalidExpression();
        d = int(powInt(10, decimalPlaces));
    } else if (randomChance(kTenthsChance)) {
        // Over all draws without set places this comes to 85% tenths, about 10% hundredths (0.15 x
        // 0.66) and about 5% thousandths.
        d = 10;
    } else {
        d = randomChance(kHundredthsChance) ? 100 : 1000;
    }
    const std::int64_t lo = std::int64_t(d) * min;
    const std::int64_t hi = std::int64_t(d) * max;
    // Whether a wide range fits depends on the scale: max 3000000 passes in tenths, but in
    // thousandths it needs 3000000000, beyond an int, and the result is invalid.
    if (!fitsInt(lo) || !fitsInt(hi))
        return invalidExpression();
    for (int i = 0; i < kRandomRedrawCap; ++i) {
        std::int64_t v = lo;
        if (lo < hi) {
            // Zero is never drawn here, whatever noZero says.
            int tries = 0;
            do {
                v = lo + randomBelow(hi - lo + 1);
            } while (v == 0 && ++tries < kRandomRedrawCap);
            if (v == 0)
                return invalidExpression();
        }
        // excluded is a whole number, so it is scaled like v: with excluded 2 and d = 10, a v of
        // 20 is drawn again.
        if (excluded != 0 && v == std::int64_t(excluded) * d)
            continue;
        return MExpression(MTerm(MNumber(double(v) / d)));
    }
    return invalidExpression();
}

// Joins an integer part l and a proper fraction g / c in lowest terms. Past the integer branch
// neither noZero nor excluded needs a test: c is at least 2 and coprime to g, so the value is
// never whole.
MExpression randomProperOrMixed(int min, int max, bool noZero, int excluded, int denominator)
{
    if (randomChance(kProperIntegerChance))
        return randomInteger(min, max, noZero, excluded);
    const int c = drawDenominator(min, max, denominator);
    int g = 1;
    bool coprime = false;
    for (int i = 0; i < kRandomRedrawCap && !coprime; ++i) {
        g = c <= 2 ? 1 : 1 + int(randomBelow(c - 1));
        coprime = gcd(g, c) == 1;
    }
    if (!coprime)
        return invalidExpression();
    int l;
    // One draw in twenty takes its integer part from the range up to 100; the others stay small,
    // so min 1 and max 20 then give 1 ... 10.
    if (threadRand() % 100 >= 95) {
        l = randomInt(min, qMin(max, 100), false);
    } else {
        const int lo = qMax(min, -3);
        l = max > 5 ? randomInt(lo, qMin(max / 2, 100), false) : randomInt(lo, 2, false);
    }
    // The sum below would take the minus sign for l = 0, so the bare fraction is returned here and
    // is positive.
    if (l == 0)
        return simplifiedQuotient(g, c);
    // The fraction part points away from zero like the integer part: l = -2, g = 1, c = 3 give -6
    // - 1 = -7, that is -2 1/3.
    const std::int64_t numerator = std::int64_t(l) * c + (l > 0 ? g : -g);
    if (!fitsInt(numerator))
        return invalidExpression();
    return MExpression(MTerm(MNumber(int(numerator), c, 1, 0)));
}

// Past the integer branch, min and max do not bound the value: they choose the denominator, and a
// negative min allows negative numerators. The numerator goes up to 2c in size, so the fraction
// lies within -2 ... 2.
MExpression randomSimpleFraction(int min, int max, bool noZero, int excluded, int denominator)
{
    if (randomChance(kSimpleIntegerChance))
        return randomInteger(min, max, noZero, excluded);
    const int c = drawDenominator(min, max, denominator);
    const std::int64_t twice = 2 * std::int64_t(c);
    if (!fitsInt(twice))
        return invalidExpression();
    for (int i = 0; i < kRandomRedrawCap; ++i) {
        int g;
        if (min >= 0)
            g = twice <= 1 ? 1 : int(1 + randomBelow(twice));
        else
            g = randomInt(int(-twice), int(twice), noZero);
        // A given denominator asks for the fraction in lowest terms.
        if (denominator > 1 && c != 0 && g != 0 && gcd(qAbs(g), qAbs(c)) != 1)
            continue;
        // Unlike the mixed kind, the numerator can be a multiple of c here: 6 / 3 would simplify
        // to 2 and is drawn again when 2 is excluded.
        if (excluded != 0 && c != 0 && g % c == 0 && g / c == excluded)
            continue;
        return simplifiedQuotient(g, c);
    }
    return invalidExpression();
}

} // namespace

// ---- variables ----------------------------------------------------------

MExpression randomVariable(const char* pool)
{
    return letterExpression(randomLetter(pool));
}

void randomVariablePair(MExpression& first, MExpression& second, const char* pool)
{
    // One call draws the letters together, so the array size has to equal the count passed.
    char letters[2];
    randomLetterGroup(2, pool, letters);
    first = letterExpression(letters[0]);
    second = letterExpression(letters[1]);
}

void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third, const char* pool)
{
    char letters[3];
    randomLetterGroup(3, pool, letters);
    first = letterExpression(letters[0]);
    second = letterExpression(letters[1]);
    third = letterExpression(letters[2]);
}

void randomVariableQuadruple(MExpression& first, MExpression& second, MExpression& third,
                             MExpression& fourth, const char* pool)
{
    char letters[4];
    randomLetterGroup(4, pool, letters);
    first = letterExpression(letters[0]);
    second = letterExpression(letters[1]);
    third = letterExpression(letters[2]);
    fourth = letterExpression(letters[3]);
}

// ---- numbers --------------------------------------------------------------

MExpression randomNumber(int min, int max, int kind, bool noZero, int excluded, const MNumberForm& form)
{
    const int denominator = form.denominator;
    const int decimalPlaces = form.decimalPlaces;
    // This toss comes before the fraction's own draws, so kRandomFraction uses up the generator
    // differently from naming one of the two kinds.
    if (kind == kRandomFraction)
        kind = randomChance(chance::kHalf) ? kRandomProperOrMixed : kRandomSimpleFraction;
    switch (kind) {
    case kRandomInteger:
        return randomInteger(min, max, noZero, excluded);
    case kRandomDecimal:
        return randomDecimal(min, max, excluded, decimalPlaces);
    case kRandomProperOrMixed:
        return randomProperOrMixed(min, max, noZero, excluded, denominator);
    case kRandomSimpleFraction:
        return randomSimpleFraction(min, max, noZero, excluded, denominator);
    default:
        return MExpression(-99);
    }
}

void makeRandomNumber(MExpression& out, int min, int max, int kind, bool noZero, int excluded,
                      const MNumberForm& form)
{
    out = randomNumber(min, max, kind, noZero, excluded, form);
}

MExpression randomNumberWithValue(int min, int max, int kind, int* valueTimes1000Out, bool noZero,
                                  int excluded, const MNumberForm& form)
{
    MExpression e = randomNumber(min, max, kind, noZero, excluded, form);
    if (valueTimes1000Out)
        *valueTimes1000Out = valueTimes1000(e);
    return e;
}

void makeRandomNumberWithValue(MExpression& out, int min, int max, int kind, int* valueTimes1000Out,
                               bool noZero, int excluded, const MNumberForm& form)
{
    out = randomNumberWithValue(min, max, kind, valueTimes1000Out, noZero, excluded, form);
}
