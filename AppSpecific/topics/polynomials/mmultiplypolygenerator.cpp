// A question draws the first factor (monomial c x^i y^j, binomial A x + B y
// or trinomial A x^2 + B xy + C y^2, with y the number 1 for one variable)
// and the second (binomial or trinomial), recording their coefficients
// (times 1000) from the front and from the back of six slots. Without
// "difference of two squares", two binomials that are conjugates up to
// sign ((3x + 2)(3x - 2), and (-3x + 2)(3x + 2) = 4 - 9x^2) are drawn
// again. Two equal binomials or trinomials are shown as a square when
// asked. The answer is the product multiplied out with exact coefficients,
// in descending degree.
//
// Wrong choices for two binomials or two trinomials: one product of
// unlike terms left out (the outer or the inner one; leaving every one out
// gave a choice of fewer terms than any answer), or the sign of one
// factor's middle coefficient changed, or the answer of a fresh product
// (whose coefficients the later slips then use); for every other pair of
// kinds, fresh products only. The first wrong choice is looked for in the
// answer's printed form (decimal places, fractions), the last place shown
// passes over, for a while, one that would leave the answer alone in its
// signs or in its counts of terms, numbers and decimal places, and takes
// every second candidate there from the question's own factors with a
// later term's sign slipped (for any pair of kinds: a fresh product seldom
// shares a cancelled term or a fraction's count of numbers); a wrong
// choice that writes the same polynomial as an earlier choice is drawn
// again. The signature keeps two factors of one kind in
// one order. Redraws are capped at
// kRandomRedrawCap; at the cap the question rejects itself.

#include "mmultiplypolygenerator.h"

#include "mmultiplypolyoptions.h"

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

#include <QSet>

#include <algorithm>
#include <cstdlib>

using namespace expressionshorthands;
using namespace polynomialtopic;
using topicexpr::indexOrDefault;

M_IMPLEMENT_SERIAL(MMultiplyPolyGenerator, CObject, 1)

const char* const MMultiplyPolyGenerator::kDirections = "Find each product.";
const char* const MMultiplyPolyGenerator::kDescription = "Multiplying Polynomials";

namespace {

constexpr int kFormatIndexMax = 2;
constexpr int kFractionFormat = 1;
constexpr int kFirstFactorIndexMax = 2;
constexpr int kSecondFactorIndexMax = 1;
// A monomial takes each variable with 40 %, and one more factor of it with 40 % each time.
constexpr int kVariableFactorPercent = 40;
constexpr int kMostVariableFactors = 6;
// The slot of the second factor's first coefficient: a binomial fills 5 and 6, a trinomial 4 to 6.
constexpr int kSecondBinomialSlot = 4;
constexpr int kSecondTrinomialSlot = 3;
const char kInstruction[] = "Multiply: ";

bool sameCoefficients(const MExactCoefficient* a, const MExactCoefficient* b, int count)
{
    for (int i = 0; i < count; ++i) {
        if (a[i].p != b[i].p || a[i].q != b[i].q)
            return false;
    }
    return true;
}

} // namespace

// --- construction ----------------------------------------------------------------------------

MMultiplyPolyGenerator::MMultiplyPolyGenerator()
    : MMultiplyPolyGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MMultiplyPolyGenerator::~MMultiplyPolyGenerator() = default;

bool MMultiplyPolyGenerator::areConjugates(int a1, int b1, int a2, int b2)
{
    return (a1 == a2 && b1 == -b2) || (a1 == -a2 && b1 == b2);
}

// --- the factors -------------------------------------------------------------------------------

std::pair<int, int> MMultiplyPolyGenerator::exponents(const Letters& letters, int i, int j)
{
    return { i, letters.twoVariables ? j : 0 };
}

MMultiplyPolyGenerator::Factor MMultiplyPolyGenerator::drawFactor(const Settings& s, const Letters& letters, int kind,
                                                                  int* record)
{
    Factor f;
    f.kind = kind;
    const auto term = [&](const MExactCoefficient& c, int i, int j) {
        const std::pair<int, int> e = exponents(letters, i, j);
        return MExactPolynomial::monomial(c, e.first, e.second);
    };
    if (kind == kMonomial) {
        const int lowest = s.leadPositive ? 0 : -s.largest;
        MExpression c;
        bool drawn = false;
        for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
            c = randomNumberWithValue(lowest, s.largest, s.kind, &record[0], true, 1);
            f.coefficients[0] = exactValueOf(c);
            drawn = f.coefficients[0].isValid() && (s.kind != kRandomFraction || f.coefficients[0].q != 1);
        }
        if (!drawn)
            return f;
        int powers[2] = { 0, 0 };
        int factors = 0;
        const MExpression* variables[2] = { &letters.x, &letters.y };
        for (int v = 0; v < 2; ++v) {
            if (variables[v]->countVariables(false, false) < 1 || !randomChance(kVariableFactorPercent))
                continue;
            while (factors < kMostVariableFactors) {
                ++powers[v];
                ++factors;
                if (!randomChance(kVariableFactorPercent))
                    break;
            }
        }
        f.shown = product(c, product(power(letters.x, powers[0]), power(letters.y, powers[1])));
        f.shown.simplify(s.kind == kRandomFraction ? kSimplifyWithDivision : kSimplifyStandard);
        if (s.kind == kRandomFraction)
            f.shown.extractFractionCoefficients(false);
        f.value = term(f.coefficients[0], powers[0], powers[1]);
        return f;
    }
    MExpression a, b, c;
    if (kind == kBinomial) {
        f.shown = randomLinearBinomial(letters.x, letters.y, &record[0], &record[1], a, b, -s.largest, s.largest, s.kind,
                                       s.leadPositive ? MLeadDraw::kPositive : MLeadDraw::kAnySign);
        f.coefficients[0] = exactValueOf(a);
        f.coefficients[1] = exactValueOf(b);
        f.value = term(f.coefficients[0], 1, 0).add(term(f.coefficients[1], 0, 1));
    } else {
        f.shown = randomQuadraticTrinomial(letters.x, letters.y, &record[0], &record[1], &record[2], a, b, c, -s.largest,
                                           s.largest, s.kind,
                                           s.leadPositive ? MLeadDraw::kPositive : MLeadDraw::kAnySign);
        f.coefficients[0] = exactValueOf(a);
        f.coefficients[1] = exactValueOf(b);
        f.coefficients[2] = exactValueOf(c);
        f.value = term(f.coefficients[0], 2, 0).add(term(f.coefficients[1], 1, 1)).add(term(f.coefficients[2], 0, 2));
    }
    if (!f.shown.isValid())
        f.value = MExactPolynomial::monomial(MExactCoefficient{ 0, 0 }, 0, 0);
    return f;
}

MMultiplyPolyGenerator::Product MMultiplyPolyGenerator::makeProduct(const Settings& s, const Letters& letters)
{
    Product p;
    const int secondKind = s.factor2 == 0 ? kBinomial : kTrinomial;
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        std::fill(std::begin(p.record), std::end(p.record), 0);
        p.first = drawFactor(s, letters, s.factor1, &p.record[0]);
        p.second = drawFactor(s, letters, secondKind,
                              &p.record[secondKind == kBinomial ? kSecondBinomialSlot : kSecondTrinomialSlot]);
        if (!p.first.shown.isValid() || !p.second.shown.isValid() || !p.first.value.isValid()
            || !p.second.value.isValid())
            return p;
        const bool binomials = p.first.kind == kBinomial && p.second.kind == kBinomial;
        if (!s.diffOfSquares && binomials && areConjugates(p.record[0], p.record[1], p.record[4], p.record[5]))
            continue;
        const int count = p.first.kind == kTrinomial ? 3 : 2;
        const bool square = s.perfectSquares && p.first.kind == p.second.kind && p.first.kind != kMonomial
            && sameCoefficients(p.first.coefficients, p.second.coefficients, count);
        p.shown = square ? power(p.first.shown, 2) : product(p.first.shown, p.second.shown);
        p.valid = true;
        return p;
    }
    return p;
}

MExactPolynomial MMultiplyPolyGenerator::slip(const Product& p, const Letters& letters, int which)
{
    const MExactCoefficient* a = p.first.coefficients;
    const MExactCoefficient* b = p.second.coefficients;
    const bool trinomials = p.first.kind == kTrinomial;
    const auto term = [&](const MExactCoefficient& c, int i, int j) {
        const std::pair<int, int> e = exponents(letters, i, j);
        return MExactPolynomial::monomial(c, e.first, e.second);
    };
    if (which == 0) {
        // A product of unlike terms left out (the outer or the inner one):
        // a step skipped that keeps the product's terms, where leaving out
        // every such product would leave a choice of fewer terms than any
        // answer of its kind has.
        const int width = trinomials ? 3 : 2;
        int i = 0;
        int j = 0;
        while (i == j) {
            i = randomInt(0, width - 1);
            j = randomInt(0, width - 1);
        }
        // A factor's term k is x^(width - 1 - k) y^k.
        return p.first.value.times(p.second.value)
            .add(term(exactNegation(exactProduct(a[i], b[j])), 2 * (width - 1) - i - j, i + j));
    }
    // The middle coefficient's sign changed in the first (1) or the second (2) factor.
    const auto factor = [&](const MExactCoefficient* c, bool changed) {
        const MExactCoefficient middle = changed ? exactNegation(c[1]) : c[1];
        if (!trinomials)
            return term(c[0], 1, 0).add(term(middle, 0, 1));
        return term(c[0], 2, 0).add(term(middle, 1, 1)).add(term(c[2], 0, 2));
    };
    return factor(a, which == 1).times(factor(b, which == 2));
}

MExactPolynomial MMultiplyPolyGenerator::signSlip(const Product& p, const Letters& letters, int factor, int term)
{
    const auto changed = [&](const Factor& f, bool slipped) {
        if (!slipped)
            return f.value;
        if (f.kind == kMonomial)
            return MExactPolynomial().add(f.value, -1);
        const int width = f.kind == kTrinomial ? 3 : 2;
        MExactPolynomial value;
        for (int k = 0; k < width; ++k) {
            // A factor's term k is x^(width - 1 - k) y^k.
            const std::pair<int, int> e = exponents(letters, width - 1 - k, k);
            value.add(MExactPolynomial::monomial(k == term ? exactNegation(f.coefficients[k]) : f.coefficients[k],
                                                 e.first, e.second));
        }
        return value;
    };
    return changed(p.first, factor == 0).times(changed(p.second, factor == 1));
}

// --- making questions ----------------------------------------------------------------------------

MMultiplyPolyGenerator::Settings MMultiplyPolyGenerator::readSettings(const MMultiplyPolyFields& o)
{
    const MMultiplyPolyFields defaults;
    Settings s;
    s.largest = largestNumberOfSize(o.p_nNumberSize);
    s.kind = numberFormatToKind(indexOrDefault(o.p_nNumberFormat, kFormatIndexMax, defaults.p_nNumberFormat));
    s.twoVariables = o.p_bTwoVariables != 0;
    s.diffOfSquares = o.p_bDiffOfSquares != 0;
    s.perfectSquares = o.p_bPerfectSquares != 0;
    s.factor1 = indexOrDefault(o.p_nFactor1, kFirstFactorIndexMax, defaults.p_nFactor1);
    s.factor2 = indexOrDefault(o.p_nFactor2, kSecondFactorIndexMax, defaults.p_nFactor2);
    s.leadPositive = o.p_bLeadCoefPositive != 0;
    return s;
}

MQuestion* MMultiplyPolyGenerator::makeQuestion(const MMultiplyPolyFields& o) const
{
    const Settings s = readSettings(o);
    Letters letters;
    letters.twoVariables = s.twoVariables;
    if (s.twoVariables)
        randomVariablePair(letters.x, letters.y);
    else
        letters.x = randomVariable();

    Product p = makeProduct(s, letters);
    const MExpression answer = p.valid ? p.first.value.times(p.second.value).toExpression(letters.x, letters.y, s.kind)
                                       : MExpression();
    bool sound = p.valid && answer.isValid();

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    const int* v = p.record;
    // Two factors of one kind in one order: (2x + 3)(4x - 4) and
    // (4n - 4)(2n + 3) are one question for a student (the letter is not
    // recorded either).
    const bool sameKinds = p.first.kind == p.second.kind && p.first.kind != kMonomial;
    const int second = p.first.kind == kTrinomial ? kSecondTrinomialSlot : kSecondBinomialSlot;
    const int width = p.first.kind == kTrinomial ? 3 : 2;
    const bool swapFactors
        = sameKinds && std::lexicographical_compare(v + second, v + second + width, v, v + width);
    int signature[6];
    std::copy(std::begin(p.record), std::end(p.record), signature);
    if (swapFactors)
        std::swap_ranges(signature, signature + width, signature + second);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(p.shown) };
    question->setChoiceObject(0, MMathObject(answer), true);

    const bool slips = sameKinds;
    // The question's own factors, which the fresh products below replace
    // for the slips that follow.
    const Product asked = p;
    const int lastShown = choiceforms::lastShownPosition(*question);
    int lastPlaceDraws = 0;
    const auto draw = [&](int position) {
        // Where the choices before the last place shown would leave the
        // answer alone in a look (its counts of terms, numbers and places;
        // the watch passes such candidates over), every second candidate
        // there is a sign slipped in a later term of one of the question's
        // own factors: it keeps those counts unless the slip cancels a term
        // or undoes one the answer cancelled, and it keeps the leading
        // term, whose sign the answers share.
        if (position == lastShown && lastPlaceDraws++ % 2 == 1) {
            const int factor = asked.first.kind == kMonomial ? 1 : randomInt(0, 1);
            const Factor& f = factor == 0 ? asked.first : asked.second;
            const int width = f.kind == kTrinomial ? 3 : 2;
            return signSlip(asked, letters, factor, randomInt(1, width - 1)).toExpression(letters.x, letters.y, s.kind);
        }
        const int r = randomInt(0, 4);
        if (slips && r < 4)
            return slip(p, letters, r <= 1 ? 0 : r - 1).toExpression(letters.x, letters.y, s.kind);
        // A fresh product; its coefficients serve the slips that follow.
        Product fresh = makeProduct(s, letters);
        if (!fresh.valid)
            return topicexpr::invalidExpression();
        p.first = fresh.first;
        p.second = fresh.second;
        return fresh.first.value.times(fresh.second.value).toExpression(letters.x, letters.y, s.kind);
    };
    // The exact coefficients write one polynomial one way, so a repeated
    // text is a repeated choice; the question's own comparison can miss it
    // where large fractions lose their value.
    QSet<QString> offered{ answer.toText().toQString() };
    sound = sound && fillWrongChoicesInAnswerForm(*question, answer, [&](int position) {
        for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
            const MExpression candidate = draw(position);
            if (!candidate.isValid())
                return candidate;
            if (!offered.contains(candidate.toText().toQString())) {
                offered.insert(candidate.toText().toQString());
                return candidate;
            }
        }
        return topicexpr::invalidExpression();
    }, kWatchSigns | kWatchCounts);
    if (indexOrDefault(o.p_nNumberFormat, kFormatIndexMax, 0) == kFractionFormat)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive ---------------------------------------------------------------------------------------

void MMultiplyPolyGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nNumberSize,     &p_nNumberFormat,
                               &p_bTwoVariables,   &p_bDiffOfSquares,  &p_bPerfectSquares,
                               &p_nFactor1,        &p_nFactor2,        &p_bLeadCoefPositive };
    serializeOptionInts(ar, kStoredVersion, fields);
}
