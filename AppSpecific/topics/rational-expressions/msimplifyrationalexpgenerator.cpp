// A question: n is the bound of the size index; x a random letter.
//  - monomials (complexity 0): N and D are monomials times a common monomial
//    G (with x in it); without a common factor (the unsimplifiable case,
//    8 % when allowed) two monomials are drawn and cancelled until neither
//    is 1;
//  - one side factorable: G (a monomial, or x + b) times a monomial, a
//    binomial or 1 on each side;
//  - both sides: G (a monomial 25 %, else x + b) times a binomial factor
//    on each side; irreducible draws multiply two unrelated binomials and
//    cancel what they share;
//  - more than two factors: both sides, then one or two extra factors.
// The opposite rule turns a common x - k on one side into k - x (20 %).
// N and D are shown multiplied out, sorted with a positive lead. The answer
// is the quotient in lowest terms and/or the zeros of the shown
// denominator. Wrong choices: the answers of new expressions, or of the
// current one upside down; for monomials asking excluded values only,
// {k} with k from 1 to 10. With the reduced form alone asked, where the
// last place shown passes a candidate over for its looks, the question
// itself upside down is offered there once (it writes the answer's numbers
// and brackets). Every redraw shares
// one budget; at its end the question rejects itself.

#include "msimplifyrationalexpgenerator.h"

#include "msimplifyrationalexpoptions.h"
#include "rationaltopics.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MSimplifyRationalExpGenerator, CObject, 1)

const char* const MSimplifyRationalExpGenerator::kDescription = "Simplifying Rational Expressions";

namespace {

using topicexpr::isOne;

constexpr int kUnsimplifiablePercent = 8;
constexpr int kOppositePercent = 20;
constexpr int kWrongValueLimit = 10;
// How often a monomial quotient whose two sides have one degree takes the
// letter once more on one side.
constexpr int kSameDegreeChance = 85;

const char kInstruction[] = "Simplify: ";
const char kSeparator[] = " ;  ";
const char kNoExcludedValues[] = "No excluded values.";
const char* const kDirections[] = { "Simplify each expression.", "State the excluded values for each.",
                                    "Simplify each and state the excluded values." };

using rational::degreeOf;

void multiplyBy(MExpression& target, const MExpression& factor)
{
    target.multiplyInPlace(factor);
}

void multiplyByMinusOne(MExpression& target)
{
    target.multiplyInPlace(MExpression(-1));
}

void pickSides(MExpression& n, MExpression& d, const MExpression& first, const MExpression& second)
{
    if (randomChance(chance::kHalf)) {
        n = first;
        d = second;
    } else {
        n = second;
        d = first;
    }
}

void intoStandardOrder(MExpression& e)
{
    e.simplify(kSimplifyStandard);
    e.sortWithPositiveLead();
}

// The pieces of one question, drawn from the options.
class SimplifyDraw : public rational::MSizedDraw<MSimplifyRationalExpFields, rational::productLargestNumber>
{
public:
    explicit SimplifyDraw(const MSimplifyRationalExpFields& options)
        : MSizedDraw(options)
    {
    }

    // Each fills N and D; false when a redraw loop spent the budget.
    bool makeMonomialQuotient(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget) const;
    bool makeOneSideFactorable(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget) const;
    bool makeBothSidesFactorable(const MExpression& x, MExpression& n, MExpression& d, bool irreducible,
                                 MAttemptBudget& budget) const;
    bool makeMoreThanTwoFactors(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget) const;
    MExpression randomFactor(const MExpression& x, bool allowMonomial) const;
    void addExtraFactor(const MExpression& x, MExpression& target) const;
    bool makeRationalExpression(const MExpression& x, MExpression& quotient, int signature[6],
                                MAttemptBudget& budget) const;
    // False when the excluded values could not be found.
    bool makeAnswer(MMathList& answer, const MExpression& quotient) const;

    MExpression positiveMonomial(const MExpression& x, int maxFactors) const;
    MExpression signedMonomial(const MExpression& x, int maxFactors) const;
    // x + b; *constant receives b.
    MExpression unitBinomial(const MExpression& x, int* constant = nullptr) const;
    MExpression primeBinomial(const MExpression& x) const;
    MExpression anyBinomial(const MExpression& x) const;
    bool unsimplifiableCase() const;
    // The opposite rule on the side that gets -1 when it applies.
    bool oppositeApplies(int commonConstant) const;
};

} // namespace

// --- construction ------------------------------------------------------------------

MSimplifyRationalExpGenerator::MSimplifyRationalExpGenerator()
    : MSimplifyRationalExpGeneratorBase(kDirections[kSimplifyAndExcluded], kDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MSimplifyRationalExpGenerator::~MSimplifyRationalExpGenerator() = default;

int MSimplifyRationalExpGenerator::largestNumber() const
{
    return rational::productLargestNumber(workingOptions().numberSize);
}

void MSimplifyRationalExpGenerator::writeOptionTexts(const MSimplifyRationalExpFields& o, MSetTexts& texts)
{
    const qint32 kind = o.directionsKind;
    texts.directions = kDirections[kind >= kSimplifyOnly && kind <= kSimplifyAndExcluded ? kind : kSimplifyAndExcluded];
}

// --- the pieces ----------------------------------------------------------------------

MExpression SimplifyDraw::positiveMonomial(const MExpression& x, int maxFactors) const
{
    MExpression coefficient;
    return randomMonomial(x, MExpression(1), nullptr, coefficient, 2, largestNumber(), kRandomInteger,
                          MLeadDraw::kPositive, maxFactors);
}

MExpression SimplifyDraw::signedMonomial(const MExpression& x, int maxFactors) const
{
    const int n = largestNumber();
    MExpression coefficient;
    return randomMonomial(x, MExpression(1), nullptr, coefficient, -n, n, kRandomInteger, MLeadDraw::kAnySign,
                          maxFactors);
}

MExpression SimplifyDraw::unitBinomial(const MExpression& x, int* constant) const
{
    const int n = largestNumber();
    int aReport = 0;
    int bReport = 0;
    MExpression a;
    MExpression b;
    const MExpression e = randomLinearBinomial(x, MExpression(1), &aReport, &bReport, a, b, -n, n, kRandomInteger,
                                               MLeadDraw::kOne);
    if (constant)
        *constant = bReport / 1000;
    return e;
}

MExpression SimplifyDraw::primeBinomial(const MExpression& x) const
{
    const int n = largestNumber();
    return makeRandomLinearBinomial(x, MExpression(1), -n, n, kRandomInteger, MLeadDraw::kPrime);
}

MExpression SimplifyDraw::anyBinomial(const MExpression& x) const
{
    const int n = largestNumber();
    return makeRandomLinearBinomial(x, MExpression(1), -n, n, kRandomInteger, MLeadDraw::kPositive);
}

bool SimplifyDraw::unsimplifiableCase() const
{
    return o.includeUnsimplifiable != 0 && randomChance(kUnsimplifiablePercent);
}

bool SimplifyDraw::oppositeApplies(int commonConstant) const
{
    return commonConstant < 0 && o.includeOppositeFactors != 0 && randomChance(kOppositePercent);
}

// --- the builders ---------------------------------------------------------------------

bool SimplifyDraw::makeMonomialQuotient(const MExpression& x, MExpression& n, MExpression& d,
                                                         MAttemptBudget& budget) const
{
    if (unsimplifiableCase()) {
        do {
            if (!budget.spend())
                return false;
            n = positiveMonomial(x, 6);
            d = positiveMonomial(x, 6);
            MExpression::cancelCommonFactor(n, d);
        } while (isOne(n) || isOne(d));
        if (degreeOf(n) == 0 && degreeOf(d) == 0)
            multiplyBy(randomChance(chance::kHalf) ? n : d, x);
        return true;
    }
    n = randomChance(chance::kSevenInTen) ? positiveMonomial(x, 4) : signedMonomial(x, 4);
    d = positiveMonomial(x, 4);
    MExpression g = positiveMonomial(x, 3);
    multiplyBy(g, x);
    multiplyBy(n, g);
    multiplyBy(d, g);
    if (randomChance(kSameDegreeChance) && degreeOf(n) == degreeOf(d))
        multiplyBy(randomChance(chance::kHalf) ? n : d, x);
    return true;
}

bool SimplifyDraw::makeOneSideFactorable(const MExpression& x, MExpression& n, MExpression& d,
                                                          MAttemptBudget& budget) const
{
    if (unsimplifiableCase()) {
        do {
            if (!budget.spend())
                return false;
            MExpression p = anyBinomial(x);
            multiplyBy(p, positiveMonomial(x, 6));
            pickSides(n, d, p, positiveMonomial(x, 6));
            MExpression::cancelCommonFactor(n, d);
        } while (isOne(d));
        if (degreeOf(n) == 0 && degreeOf(d) == 0)
            multiplyBy(randomChance(chance::kHalf) ? n : d, x);
        return true;
    }
    if (randomChance(chance::kHalf)) {
        const MExpression g = positiveMonomial(x, 1);
        const MExpression m = positiveMonomial(x, 2);
        pickSides(n, d, m, primeBinomial(x));
        multiplyBy(n, g);
        multiplyBy(d, g);
        return true;
    }
    int b = 0;
    const MExpression g = unitBinomial(x, &b);
    MExpression other;
    if (randomChance(chance::kHalf))
        other = positiveMonomial(x, 1);
    else
        other = o.hardFactoring != 0 ? primeBinomial(x) : unitBinomial(x);
    const bool numeratorAlone = randomChance(chance::kHalf);
    n = numeratorAlone ? MExpression(1) : other;
    d = numeratorAlone ? other : MExpression(1);
    multiplyBy(n, g);
    multiplyBy(d, g);
    if (oppositeApplies(b))
        multiplyByMinusOne(numeratorAlone ? n : d);
    return true;
}

bool SimplifyDraw::makeBothSidesFactorable(const MExpression& x, MExpression& n, MExpression& d,
                                                            bool irreducible, MAttemptBudget& budget) const
{
    if (irreducible || unsimplifiableCase()) {
        do {
            if (!budget.spend())
                return false;
            MExpression p = unitBinomial(x);
            multiplyBy(p, o.hardFactoring != 0 ? anyBinomial(x) : unitBinomial(x));
            MExpression q = unitBinomial(x);
            multiplyBy(q, positiveMonomial(x, 2));
            pickSides(n, d, p, q);
            MExpression::cancelCommonFactor(n, d);
        } while (degreeOf(d) < 1 || degreeOf(n) < 1);
        return true;
    }
    const bool monomialCommon = randomChance(chance::kQuarter);
    int b = 0;
    const MExpression g = monomialCommon ? positiveMonomial(x, 1) : unitBinomial(x, &b);
    n = randomFactor(x, !monomialCommon);
    d = randomFactor(x, !monomialCommon);
    multiplyBy(n, g);
    multiplyBy(d, g);
    if (!monomialCommon && oppositeApplies(b))
        multiplyByMinusOne(randomChance(chance::kHalf) ? n : d);
    return true;
}

MExpression SimplifyDraw::randomFactor(const MExpression& x, bool allowMonomial) const
{
    const bool binomial = randomChance(chance::kThreeQuarters);
    if (!binomial && allowMonomial)
        return positiveMonomial(x, 2);
    if (binomial && allowMonomial && o.hardFactoring == 0)
        return unitBinomial(x);
    return primeBinomial(x);
}

void SimplifyDraw::addExtraFactor(const MExpression& x, MExpression& target) const
{
    if (target.isTrinomial()) {
        multiplyBy(target, MExpression(randomInt(1, 3, false)));
        if (randomChance(chance::kThreeInFive))
            multiplyBy(target, x);
        return;
    }
    MExpression factor = topicexpr::sum(x, MExpression(randomInt(-2, 2, true)));
    factor.simplify(kSimplifyStandard);
    multiplyBy(target, factor);
}

bool SimplifyDraw::makeMoreThanTwoFactors(const MExpression& x, MExpression& n, MExpression& d,
                                                           MAttemptBudget& budget) const
{
    if (unsimplifiableCase()) {
        if (!makeBothSidesFactorable(x, n, d, true, budget))
            return false;
        while (degreeOf(n) + degreeOf(d) < 3) {
            if (!budget.spend())
                return false;
            if (randomChance(chance::kHalf)) {
                if (degreeOf(n) < 2)
                    addExtraFactor(x, n);
            } else if (degreeOf(d) < 2) {
                addExtraFactor(x, d);
            }
            MExpression::cancelCommonFactor(n, d);
        }
        return true;
    }
    if (!makeBothSidesFactorable(x, n, d, false, budget))
        return false;
    n.simplify(kSimplifyStandard);
    d.simplify(kSimplifyStandard);
    if (randomChance(chance::kThreeInFive)) {
        addExtraFactor(x, randomChance(chance::kHalf) ? n : d);
    } else {
        addExtraFactor(x, n);
        addExtraFactor(x, d);
    }
    return true;
}

bool SimplifyDraw::makeRationalExpression(const MExpression& x, MExpression& quotient,
                                                           int signature[6], MAttemptBudget& budget) const
{
    MExpression n;
    MExpression d;
    // An opposite factor multiplied out with another factor can leave the
    // denominator leading negative in either order ("-a² + 4a - 3"): such a
    // quotient is drawn again.
    for (;;) {
        bool made = false;
        switch (o.complexity) {
        case kMonomialQuotient:
            made = makeMonomialQuotient(x, n, d, budget);
            break;
        case kOneSideFactorable:
            made = makeOneSideFactorable(x, n, d, budget);
            break;
        case kBothSidesFactorable:
            made = makeBothSidesFactorable(x, n, d, false, budget);
            break;
        default:
            made = makeMoreThanTwoFactors(x, n, d, budget);
            break;
        }
        if (!made || !n.isValid() || !d.isValid())
            return false;
        intoStandardOrder(n);
        intoStandardOrder(d);
        if (!rational::leadsNegative(d))
            break;
        if (!budget.spend())
            return false;
    }
    quotient = topicexpr::quotient(n, d);
    rational::coefficientSignature(n, d, signature);
    return true;
}

bool SimplifyDraw::makeAnswer(MMathList& answer, const MExpression& quotient) const
{
    answer.clear();
    const qint32 kind = o.directionsKind;
    if (kind != kExcludedOnly) {
        MExpression reduced(quotient);
        reduced.simplify(kSimplifyAlternative);
        answer.append(MMathObject(reduced));
    }
    if (kind == kSimplifyOnly)
        return true;
    MExpression denominator;
    if (!quotient.getDenominator(denominator))
        return false;
    MSolutionSet zeros;
    const bool solved = MEquation(denominator, MExpression(0)).solve(zeros, nullptr, 1);
    // A denominator without a variable has no zero, and the solver reports it as unsolvable.
    const bool constant = denominator.countVariables(false, false) == 0;
    if (!solved && !constant)
        return false;
    if (kind == kSimplifyAndExcluded)
        answer.append(MMathObject(kSeparator));
    if (solved && zeros.count() > 0)
        answer.append(MMathObject(zeros));
    else
        answer.append(MMathObject(kNoExcludedValues));
    return true;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSimplifyRationalExpGenerator::makeQuestion(const MSimplifyRationalExpFields& o) const
{
    const SimplifyDraw draw(o);
    MAttemptBudget budget;
    const MExpression x = randomVariable();
    MExpression quotient;
    int signature[6] = {};
    MMathList answer;
    bool sound = draw.makeRationalExpression(x, quotient, signature, budget) && draw.makeAnswer(answer, quotient);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(quotient) };
    if (sound)
        question->setChoice(0, answer, true);

    const MExpression reducedAnswer = sound && o.directionsKind == kSimplifyAndExcluded ? *static_cast<const MExpression*>(answer.at(0)->getObject()) : MExpression();
    const bool valueSets = o.complexity == kMonomialQuotient && o.directionsKind == kExcludedOnly;
    // With the reduced form alone asked, the question turned upside down
    // writes the answer's numbers and brackets: the spare of the last place
    // shown. (Its excluded values are the numerator's zeros, no look of the
    // answer's.)
    MMathList spare;
    MExpression top;
    MExpression bottom;
    if (sound && o.directionsKind == kSimplifyOnly && quotient.getNumerator(top) && quotient.getDenominator(bottom)
        && !draw.makeAnswer(spare, topicexpr::quotient(bottom, top)))
        spare.clear();
    sound = sound && rational::offerWrongLists(*question, answer, [&](MMathList& candidate) {
        if (valueSets) {
            MSolutionSet set;
            // A monomial's excluded value is 0, which has no sign: a negative
            // wrong value would be struck out by its minus alone.
            set.addSolution(MExpression(randomInt(1, kWrongValueLimit)));
            candidate.append(MMathObject(set));
            return true;
        }
        int unused[6] = {};
        if (randomInt(0, 2, false) == 0) {
            MExpression n;
            MExpression d;
            if (!quotient.getNumerator(n) || !quotient.getDenominator(d))
                return false;
            quotient = topicexpr::quotient(d, n);
        } else if (!draw.makeRationalExpression(x, quotient, unused, budget)) {
            return false;
        }
        if (!draw.makeAnswer(candidate, quotient))
            return false;
        // Half right is no wrong choice either: with both parts asked, the
        // reduced form must differ from the answer's.
        return o.directionsKind != kSimplifyAndExcluded || !rational::sameValue(*static_cast<const MExpression*>(candidate.at(0)->getObject()), reducedAnswer);
    }, nullptr, spare);
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MSimplifyRationalExpGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,   &directionsKind, &includeOppositeFactors,
                               &includeUnsimplifiable, &hardFactoring, &complexity };
    rational::serializeSevenOptions(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (n = 13) and a complexity above the
    // last keeps "more than two factors"; other values no control offers
    // mean the default.
    const MSimplifyRationalExpFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(directionsKind, kSimplifyOnly, kSimplifyAndExcluded, defaults.directionsKind);
    topicoption::keepInRange(includeOppositeFactors, 0, 1, defaults.includeOppositeFactors);
    topicoption::keepInRange(includeUnsimplifiable, 0, 1, defaults.includeUnsimplifiable);
    topicoption::keepInRange(hardFactoring, 0, 1, defaults.hardFactoring);
    if (complexity < 0)
        complexity = defaults.complexity;
}
