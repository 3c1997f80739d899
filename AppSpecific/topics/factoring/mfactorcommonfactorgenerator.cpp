// The builder draws the terms of the remaining polynomial first, then
// divides out whatever common factor they happen to share, so that the
// remaining polynomial has none left, and multiplies by a drawn factor C.
// When every drawn term is negative, C takes the sign, so that the
// remaining polynomial starts positive. Without "could be factored further"
// a sum whose alternative form is a product of non-monomial factors
// (x^2 - 4) is drawn again.
//
// Wrong choices start from C and the terms and apply random changes: part
// M of C's coefficient and letters moves into every term (equal, but not
// completely factored), a term loses a divisor or a letter, or C or a term
// gains a number or a letter. A choice whose factor is 1 or -1 or whose
// terms are alike is drawn again, and the last shown place passes over, for
// a while, a choice that would leave the answer alone in its count of
// numbers or in writing an exponent. Every place passes over, for a while,
// a choice that drops a letter of the polynomial, or that prints fewer
// numbers than an answer with a number in its factor and in every term.

#include "mfactorcommonfactorgenerator.h"

#include "mfactorcommonfactoroptions.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

M_IMPLEMENT_SERIAL(MFactorCommonFactorGenerator, CObject, 1)

namespace {

// What a factoring prints at a glance beside its letters: how many numbers
// and whether it writes an exponent.
struct MPrintedCounts
{
    int numbers = 0;
    bool exponents = false;
};

MPrintedCounts printedCounts(const MMathList& choice)
{
    MPrintedCounts counts;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        if (object && object->type() == kMathObjectExpression) {
            const auto& e = *static_cast<const MExpression*>(object->getObject());
            counts.numbers += choiceforms::printedNumberCount(e);
            counts.exponents = counts.exponents || choiceforms::printsExponent(e);
        }
    }
    return counts;
}

constexpr int kChoicesMade = 5;
constexpr int kSortByPowersOrder = 500;
constexpr int kMultipleChoiceSpace = 400;
constexpr int kNoCommonFactorChance = 10;
constexpr int kNegativeCoefficientChance = 80;
constexpr int kMoreOfAVariableChance = 50;
// How often a wrong choice's factor gives up or gains a part.
constexpr int kMoveChance = 35;
// The order codes of randomOfThree: by degree, by powers, as drawn.
constexpr int kByDegreeChance = 75;
constexpr int kByPowersChance = 20;
constexpr int kAnyCount = 3;
// A product of two non-monomial factors, or of three or more.
constexpr int kProductOfSums = 2;

const char kInstruction[] = "Factor out the common factor: ";
const char kDirections[] = "Factor the common factor out of each expression.";
const char kDescription[] = "GCF Factoring";

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100, 250 };
constexpr int kLargestNumberFallback = 13;

using topicexpr::simplified;
using topicexpr::simplifiedNegation;

// Whether the sum, its monomial factor taken out, still factors: a product
// of sums (x^2 - 4), or a power of one (7n^2(n + 1)^2, which the product
// test alone passes as a monomial times one factor).
bool factorsFurther(const MExpression& sum)
{
    if (sum.classifyProduct() == kProductOfSums)
        return true;
    MExpression rest(sum);
    MExpression leading;
    rest.extractLeadingFactor(leading);
    rest.simplify(kSimplifyAlternative);
    return rest.kind() == kExpressionProduct || rest.kind() == kExpressionPower;
}

bool isUnit(const MExpression& e)
{
    return e.isEquivalentTo(MExpression(1)) || e.isEquivalentTo(MExpression(-1));
}

// Whether the choice prints each of the variables.
bool holdsEvery(const MExpression* variables, int count, const MMathList& choice)
{
    for (int v = 0; v < count; ++v) {
        bool held = false;
        for (int i = 0; !held && i < choice.count(); ++i) {
            const MMathObject* object = choice.at(i);
            held = object && object->type() == kMathObjectExpression
                && static_cast<const MExpression*>(object->getObject())->hasVariableOf(variables[v]);
        }
        if (!held)
            return false;
    }
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

MFactorCommonFactorGenerator::MFactorCommonFactorGenerator()
    : MFactorCommonFactorGeneratorBase(kDirections, kDescription)
{
}

MFactorCommonFactorGenerator::~MFactorCommonFactorGenerator() = default;

int MFactorCommonFactorGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MFactorCommonFactorGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().p_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

MExpression MFactorCommonFactorGenerator::randomTerm(const Draft& d, bool positiveOnly)
{
    MExpression term = randomChance(kNegativeCoefficientChance) && !positiveOnly
        ? randomNumber(-d.largest, d.largest, kRandomInteger, true)
        : MExpression(randomInt(1, d.largest));
    for (int v = 0; v < d.variableCount; ++v) {
        for (int n = 0; n < kRandomRedrawCap && randomChance(kMoreOfAVariableChance); ++n)
            term = MExpression(kExpressionProduct, term, d.variables[v]);
    }
    return simplified(term);
}

bool MFactorCommonFactorGenerator::buildQuestion(const MFactorCommonFactorFields& o, Draft& d)
{
    // Damaged counts mean "Any", which keeps within three variables and four terms.
    const int variables = o.p_nNumVariables >= 0 && o.p_nNumVariables < kAnyCount ? o.p_nNumVariables : kAnyCount;
    const int terms = o.p_nNumTerms >= 0 && o.p_nNumTerms < kAnyCount ? o.p_nNumTerms : kAnyCount;
    d.variableCount = variables == kAnyCount ? randomInt(1, kMostVariables) : variables + 1;
    d.termCount = terms == kAnyCount ? randomInt(2, kMostTerms) : terms + 2;
    const bool noCommonFactor = o.p_bAllowNoCommonFactor && randomChance(kNoCommonFactorChance);

    if (d.variableCount == 1)
        d.variables[0] = randomVariable();
    else if (d.variableCount == 2)
        randomVariablePair(d.variables[0], d.variables[1]);
    else
        randomVariableTriple(d.variables[0], d.variables[1], d.variables[2]);

    bool built = false;
    for (int attempt = 0; !built && attempt < kRandomRedrawCap; ++attempt) {
        MExpression sum;
        bool allNegative = true;
        bool drawn = true;
        for (int i = 0; drawn && i < d.termCount; ++i) {
            bool like = true;
            for (int draw = 0; like && draw < kRandomRedrawCap; ++draw) {
                d.terms[i] = randomTerm(d, false);
                like = false;
                for (int j = 0; j < i && !like; ++j)
                    like = areLikeTerms(d.terms[i], d.terms[j]);
            }
            drawn = !like;
            allNegative = allNegative && d.terms[i].isNegative();
            sum = i == 0 ? d.terms[0] : MExpression(kExpressionSum, sum, d.terms[i]);
        }
        if (!drawn)
            continue;
        if (!o.p_bCanFactorFurther && factorsFurther(sum))
            continue;

        MExpression leading;
        sum.extractLeadingFactor(leading);
        if (!leading.isEquivalentTo(MExpression(1))) {
            for (int i = 0; i < d.termCount; ++i) {
                d.terms[i].divideInPlace(leading);
                d.terms[i].simplify(kSimplifyStandard);
            }
        }

        if (noCommonFactor) {
            d.commonFactor = MExpression(1);
        } else {
            bool unit = true;
            for (int draw = 0; unit && draw < kRandomRedrawCap; ++draw) {
                d.commonFactor = randomTerm(d, true);
                unit = d.commonFactor.isEquivalentTo(MExpression(1));
            }
            if (unit)
                continue;
            // The sign goes with the factor; as a term it prints as -3x, never -1 3x.
            if (allNegative)
                d.commonFactor = simplifiedNegation(d.commonFactor);
        }
        if (allNegative) {
            for (int i = 0; i < d.termCount; ++i)
                d.terms[i] = simplifiedNegation(d.terms[i]);
        }

        MExpression product = d.commonFactor;
        for (int i = 0; i < d.termCount; ++i)
            product = MExpression(kExpressionProduct, product, d.terms[i]);
        built = product.countVariables(true, true) == d.variableCount;
    }
    if (!built)
        return false;

    MExpression remaining = d.terms[0];
    for (int i = 1; i < d.termCount; ++i)
        remaining = MExpression(kExpressionSum, remaining, d.terms[i]);
    remaining.simplify(kSimplifyStandard);
    d.termOrder = randomOfThree(kByDegreeChance, kByPowersChance);
    if (d.termOrder == 0)
        remaining.sortByDegree();
    else if (d.termOrder == 1)
        remaining.sortByPowers(kSortByPowersOrder);
    d.body = simplified(MExpression(kExpressionProduct, d.commonFactor, remaining));
    return true;
}

MMathList MFactorCommonFactorGenerator::makeFactoredList(const Draft& d, const MExpression* terms,
                                                         const MExpression& factor)
{
    MExpression sum = terms[0];
    for (int i = 1; i < d.termCount; ++i)
        sum = MExpression(kExpressionSum, sum, terms[i]);
    sum.simplify(kSimplifyStandard);
    if (d.termOrder == 0)
        sum.sortByDegree();
    else if (d.termOrder == 1)
        sum.sortByPowers(kSortByPowersOrder);
    if (factor.isNotEquivalentTo(MExpression(1))) {
        MExpression* product = factor.buildProduct(sum);
        MMathList list{ MMathObject(*product) };
        delete product;
        return list;
    }
    return MMathList{ MMathObject(sum) };
}

bool MFactorCommonFactorGenerator::makeWrongChoice(const Draft& d, MMathList& choice)
{
    auto multiplier = [&d]() {
        return randomInt(1, 4) == 1 ? randomNumber(2, 5, kRandomInteger)
                                    : d.variables[randomInt(0, d.variableCount - 1)];
    };
    for (int start = 0; start < kRandomRedrawCap; ++start) {
        MExpression factor = d.commonFactor;
        MExpression terms[kMostTerms];
        for (int i = 0; i < d.termCount; ++i)
            terms[i] = d.terms[i];

        MExpression moving(1);
        int c = 0;
        if (d.commonFactor.getCoefficientInteger(c))
            moving = MExpression(randomDivisor(c, true));
        for (int v = 0; v < d.variableCount; ++v) {
            if (d.commonFactor.hasVariableOf(d.variables[v]) && randomChance(chance::kHalf))
                moving.multiplyInPlace(d.variables[v]);
        }

        bool changed = false;
        for (int round = 0; !changed && round < kRandomRedrawCap; ++round) {
            if (randomChance(kMoveChance)) {
                factor.divideInPlace(moving);
                changed = true;
            }
            if (randomChance(chance::kHalf)) {
                for (int i = 0; i < d.termCount; ++i)
                    terms[i].multiplyInPlace(moving);
                changed = true;
            }
            if (randomChance(chance::kHalf)) {
                for (int i = 0; i < d.termCount; ++i) {
                    if (!randomChance(chance::kHalf))
                        continue;
                    changed = true;
                    int tc = 0;
                    MExpression term = simplified(terms[i]);
                    if (term.getCoefficientInteger(tc))
                        terms[i].divideInPlace(MExpression(randomDivisor(tc, true)));
                    for (int v = 0; v < d.variableCount; ++v) {
                        if (term.hasVariableOf(d.variables[v]) && randomChance(chance::kHalf))
                            terms[i].divideInPlace(d.variables[v]);
                    }
                }
            }
            if (randomChance(kMoveChance) || simplified(factor).isEquivalentTo(MExpression(1))) {
                factor.multiplyInPlace(multiplier());
                changed = true;
            }
            if (randomChance(chance::kHalf)) {
                for (int i = 0; i < d.termCount; ++i) {
                    if (randomChance(chance::kTwoInFive)) {
                        terms[i].multiplyInPlace(multiplier());
                        changed = true;
                    }
                }
            }
        }

        factor.simplify(kSimplifyStandard);
        bool like = false;
        for (int i = 0; i < d.termCount; ++i) {
            terms[i].simplify(kSimplifyStandard);
            for (int j = 0; j < i && !like; ++j)
                like = areLikeTerms(terms[i], terms[j]);
        }
        if (like || isUnit(factor))
            continue;
        choice = makeFactoredList(d, terms, factor);
        return true;
    }
    return false;
}

MQuestion* MFactorCommonFactorGenerator::makeQuestion(const MFactorCommonFactorFields& o) const
{
    Draft d;
    d.largest = largestNumberOfIndex(o.p_nNumberSize);
    bool sound = buildQuestion(o, d);

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    question->setInstruction(CString(kInstruction), true);

    MMathList body{ MMathObject(d.body) };
    if (sound) {
        question->setSignature(kSignatureCode, body.getHash(), d.commonFactor.computeHash(), 0, 0, 0, 0);
        const MMathList answer = makeFactoredList(d, d.terms, d.commonFactor);
        question->setChoice(0, answer, true);
        // By the last shown place some wrong choice prints as many numbers as
        // the answer, and one writes an exponent where it does (or none where
        // it does not): a candidate that would leave the answer alone in
        // either is passed over there, for a while.
        const MPrintedCounts answerCounts = printedCounts(answer);
        const int lastShown = choiceforms::lastShownPosition(*question);
        bool numbersShared = false;
        bool exponentsShared = false;
        int passedOver = 0;
        // Every answer prints each letter of the polynomial, and where this
        // one prints a number in its factor and in every term (as nearly
        // every answer does when the numbers run large), a wrong choice
        // that prints fewer (x(150x + 200z) for 50x(3x + 4z), 49(ab - 721)
        // for 49(47ab - 103)) stands apart from the answers the options
        // make: such a candidate is passed over, for a while, at every place.
        const bool everyPlaceNumbered = answerCounts.numbers == d.termCount + 1;
        int apartPassedOver = 0;
        for (int i = 1; sound && i < kChoicesMade; ++i) {
            bool placed = false;
            for (int draw = 0; !placed && draw < kRandomRedrawCap; ++draw) {
                MMathList wrong;
                if (!makeWrongChoice(d, wrong))
                    break;
                const MPrintedCounts counts = printedCounts(wrong);
                const bool fewerNumbers = everyPlaceNumbered && counts.numbers < answerCounts.numbers;
                if (apartPassedOver < choiceforms::kSameFormDraws
                    && (fewerNumbers || !holdsEvery(d.variables, d.variableCount, wrong))) {
                    ++apartPassedOver;
                    continue;
                }
                const bool numbers = counts.numbers == answerCounts.numbers;
                const bool exponents = counts.exponents == answerCounts.exponents;
                if (i == lastShown && passedOver < choiceforms::kSameFormDraws
                    && ((!numbersShared && !numbers) || (!exponentsShared && !exponents))) {
                    ++passedOver;
                    continue;
                }
                placed = question->setChoice(i, wrong, false);
                if (placed) {
                    numbersShared = numbersShared || numbers;
                    exponentsShared = exponentsShared || exponents;
                }
            }
            sound = placed;
        }
    }
    question->setTrailingSpace(o.p_bMultipleChoice == 1 ? kMultipleChoiceSpace : m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

void MFactorCommonFactorGenerator::takeFromQuestionMade(const MQuestion&, const MFactorCommonFactorFields& options)
{
    if (options.p_bMultipleChoice == 1)
        m_nSpaceTrailing = kMultipleChoiceSpace;
}

// --- archive --------------------------------------------------------------------------------

void MFactorCommonFactorGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nNumberSize, p_nNumVariables, p_nNumTerms,
                                              p_bCanFactorFurther, p_bAllowNoCommonFactor });
}
