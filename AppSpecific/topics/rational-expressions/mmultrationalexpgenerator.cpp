// A question: n is the bound of the size index; x a random letter. The
// operation is divide for "Divide", half the time for "Either".
//  - all monomials: four monomials (one of them 1 now and then, when a bare
//    polynomial is allowed), drawn again while none has a letter or a
//    fraction would be 1 over 1 of the same;
//  - otherwise one to three random factors (a monomial or x + b), then
//    common monomials and binomials (x + b, or p x + b with a prime p) put
//    into one upper and one lower slot at a time until the complexity's
//    number of slots hold two factors (2, 1 and 3 slots for complexities
//    1, 2 and 3). A common x - k may go in as k - x on one side (20 %).
// The problem is U1/L1 times U2/L2, or U1/L1 divided by L2/U2 (a ÷ sign);
// factored slots stay factored for "already factored", others are
// multiplied out. A problem that shows a fraction of equal parts, a side
// without a letter, or a bare polynomial where none is allowed is drawn
// again. The answer is the reduced U1 U2 / (L1 L2). Wrong choices: the
// reduced products of fresh random factors, beside an answer with a letter
// only those that keep a letter and are fractions just when it is. Every
// redraw shares one budget; at its end the question rejects itself.

#include "mmultrationalexpgenerator.h"

#include "mmultrationalexpoptions.h"
#include "rationaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MMultRationalExpGenerator, CObject, 1)

const char* const MMultRationalExpGenerator::kDescription = "Multiplying and Dividing Rational Expressions";

namespace {

using topicexpr::isOne;
using Slots = MMultRationalExpGenerator::Slots;

constexpr int kOppositePercent = 20;
// The chance (percent) that an unrelated product beside an answer with a
// minus sign takes the factor -1.
constexpr int kNegatedOtherPercent = chance::kHalf;
constexpr int kFull = 2;
const char kDirections[] = "Simplify each expression.";
const char kInstruction[] = "Simplify: ";

bool isFull(const Slots& s, int slot)
{
    return s.count[slot] == kFull;
}

bool isOpen(const Slots& s, int slot)
{
    return s.count[slot] == 0 || (s.count[slot] == 1 && s.factor[slot].isBinomial());
}

int fullSlots(const Slots& s)
{
    int full = 0;
    for (int slot = 0; slot < MMultRationalExpGenerator::kSlotCount; ++slot)
        full += isFull(s, slot) ? 1 : 0;
    return full;
}

using rational::hasLetter;

bool choiceLeadsWithMinus(const MMathList& choice)
{
    const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
    return object && object->type() == kMathObjectExpression
        && choiceforms::leadsWithMinus(*static_cast<const MExpression*>(object->getObject()));
}

// Whether an unrelated product may stand beside an answer with a letter:
// a fraction beside a fraction and a polynomial beside a polynomial, with
// the answer's letter (a bare 7x² among quotients, or a constant 4/5 where
// the answer keeps x, is struck out at a glance). Beside a constant answer,
// which its slip keeps company, any product may.
bool sharesAnswerShape(const MExpression& answer, const MMathList& candidate)
{
    if (!hasLetter(answer))
        return true;
    const MMathObject* object = candidate.count() == 1 ? candidate.at(0) : nullptr;
    if (!object || object->type() != kMathObjectExpression)
        return false;
    const MExpression& e = *static_cast<const MExpression*>(object->getObject());
    return hasLetter(e) && choiceforms::printedNumbers(e).hasBar() == choiceforms::printedNumbers(answer).hasBar();
}

// The first slot of the pair when only it qualifies, the second when the
// first does not, either one when both do.
int pickOf(bool firstQualifies, bool secondQualifies, int first)
{
    if (firstQualifies && secondQualifies)
        return randomChance(chance::kHalf) ? first : first + 1;
    return firstQualifies ? first : first + 1;
}

int targetFullSlots(qint32 complexity)
{
    switch (complexity) {
    case kAlreadyFactored:
        return 2;
    case kSomeToFactor:
        return 1;
    default:
        return 3;
    }
}


constexpr int kU1 = MMultRationalExpGenerator::kU1;
constexpr int kU2 = MMultRationalExpGenerator::kU2;
constexpr int kL1 = MMultRationalExpGenerator::kL1;
constexpr int kL2 = MMultRationalExpGenerator::kL2;

// The pieces of one question's product, drawn from the options.
class ProductDraw : public rational::MSizedDraw<MMultRationalExpFields, rational::productLargestNumber>
{
public:
    explicit ProductDraw(const MMultRationalExpFields& options)
        : MSizedDraw(options)
    {
    }

    void makeRandomFactors(const MExpression& x, Slots& held) const;
    MExpression buildProblem(bool divide, Slots& held) const;
    // False when the redraws spent the budget.
    bool makeProductProblem(const MExpression& x, MExpression& problem, Slots& held, int signature[6],
                            MAttemptBudget& budget) const;

private:
    void addCommonMonomial(const MExpression& x, Slots& held) const;
    void addCommonBinomial(const MExpression& x, Slots& held) const;
    bool makeMonomialFactors(bool divide, const MExpression& x, Slots& held, MAttemptBudget& budget) const;
    MExpression monomial(const MExpression& x, int maxFactors) const;
    MExpression randomPiece(const MExpression& x) const;
};

} // namespace

MMultRationalExpGenerator::Slots::Slots()
{
    for (MExpression& f : factor)
        f = MExpression(1);
}

// --- construction ------------------------------------------------------------------

MMultRationalExpGenerator::MMultRationalExpGenerator()
    : MMultRationalExpGeneratorBase(kDirections, kDescription)
{
}

MMultRationalExpGenerator::~MMultRationalExpGenerator() = default;

int MMultRationalExpGenerator::largestNumber() const
{
    return rational::productLargestNumber(workingOptions().numberSize);
}

// --- the pieces -------------------------------------------------------------------------

MExpression ProductDraw::monomial(const MExpression& x, int maxFactors) const
{
    MExpression coefficient;
    return randomMonomial(x, MExpression(1), nullptr, coefficient, 2, largestNumber(), kRandomInteger,
                          MLeadDraw::kPositive, maxFactors);
}

MExpression ProductDraw::randomPiece(const MExpression& x) const
{
    if (randomChance(chance::kHalf) || o.complexity == kAllMonomials)
        return monomial(x, 2);
    const int n = largestNumber();
    return makeRandomLinearBinomial(x, MExpression(1), -n, n, kRandomInteger, MLeadDraw::kOne);
}

void ProductDraw::makeRandomFactors(const MExpression& x, Slots& held) const
{
    auto place = [&](int slot) {
        held.factor[slot].multiplyInPlace(randomPiece(x));
        ++held.count[slot];
    };
    place(randomInt(1, 2) - 1);
    if (randomChance(chance::kSevenInTen))
        place(randomInt(3, 4) - 1);
    if (randomChance(o.complexity == kMostToFactor ? chance::kSevenInTen : chance::kFifth))
        place(randomInt(1, 4) - 1);
}

void ProductDraw::addCommonMonomial(const MExpression& x, Slots& held) const
{
    const int upper = pickOf(isOpen(held, kU1), !isOpen(held, kU1) || isOpen(held, kU2), kU1);
    const int lower = pickOf(isOpen(held, kL1), !isOpen(held, kL1) || isOpen(held, kL2), kL1);
    const MExpression g = monomial(x, 2);
    for (int slot : { upper, lower }) {
        held.factor[slot].multiplyInPlace(g);
        ++held.count[slot];
    }
}

void ProductDraw::addCommonBinomial(const MExpression& x, Slots& held) const
{
    const int upper = pickOf(!isFull(held, kU1), isFull(held, kU1) || !isFull(held, kU2), kU1);
    const int lower = pickOf(!isFull(held, kL1), isFull(held, kL1) || !isFull(held, kL2), kL1);
    const MExpression& a = held.factor[upper];
    const MExpression& b = held.factor[lower];
    const bool prime = o.hardFactoring != 0
        || (!isOne(a) && !isOne(b) && a.isMonomial() && b.isMonomial());
    const int n = largestNumber();
    int leadReport = 0;
    int constantReport = 0;
    MExpression lead;
    MExpression constant;
    const MExpression g = randomLinearBinomial(x, MExpression(1), &leadReport, &constantReport, lead, constant, -n, n,
                                               kRandomInteger, prime ? MLeadDraw::kPrime : MLeadDraw::kOne);
    int negated = -1;
    if (o.includeOppositeFactors != 0 && constantReport < 0 && randomChance(kOppositePercent))
        negated = randomChance(chance::kHalf) ? upper : lower;
    for (int slot : { upper, lower }) {
        if (slot == negated) {
            MExpression opposite(g);
            opposite.multiplyInPlace(MExpression(-1));
            held.factor[slot].multiplyInPlace(opposite);
            held.factor[slot].simplify(kSimplifyStandard);
            held.factor[slot].sortWithPositiveLead();
        } else {
            held.factor[slot].multiplyInPlace(g);
        }
        ++held.count[slot];
    }
}

bool ProductDraw::makeMonomialFactors(bool divide, const MExpression& x, Slots& held, MAttemptBudget& budget) const
{
    do {
        if (!budget.spend())
            return false;
        for (MExpression& f : held.factor)
            f = monomial(x, 5);
        if (o.includeNoDenominator != 0 && randomChance(chance::kFifth)) {
            if (randomChance(chance::kHalf))
                held.factor[kL1] = MExpression(1);
            else
                held.factor[divide ? kU2 : kL2] = MExpression(1);
        }
    } while ((!hasLetter(held.factor[kU1]) && !hasLetter(held.factor[kU2]) && !hasLetter(held.factor[kL1])
              && !hasLetter(held.factor[kL2]))
             || held.factor[kU1].isEquivalentTo(held.factor[kL1])
             || held.factor[kU2].isEquivalentTo(held.factor[kL2]));
    return true;
}

MExpression ProductDraw::buildProblem(bool divide, Slots& held) const
{
    for (MExpression& f : held.factor) {
        if (o.complexity == kAlreadyFactored) {
            f.simplify(kSimplifyAlternative);
        } else {
            f.simplify(kSimplifyStandard);
            f.sortWithPositiveLead();
        }
    }
    const MExpression& u1 = held.factor[kU1];
    const MExpression& u2 = held.factor[kU2];
    const MExpression& l1 = held.factor[kL1];
    const MExpression& l2 = held.factor[kL2];
    const MExpression first = isOne(l1) ? u1 : topicexpr::quotient(u1, l1);
    if (!divide)
        return topicexpr::product(first, isOne(l2) ? u2 : topicexpr::quotient(u2, l2));
    MExpression problem = topicexpr::quotient(first, isOne(u2) ? l2 : topicexpr::quotient(l2, u2));
    problem.setOption(rational::kDivisionSign, true);
    return problem;
}

bool ProductDraw::makeProductProblem(const MExpression& x, MExpression& problem, Slots& held, int signature[6],
                                     MAttemptBudget& budget) const
{
    const bool bare = o.includeNoDenominator != 0;
    for (;;) {
        if (!budget.spend())
            return false;
        held = Slots();
        const bool divide = o.operation == kDivideRationalExps
            || (o.operation == kMultiplyOrDivide && randomChance(chance::kHalf));
        int target = 0;
        if (o.complexity == kAllMonomials) {
            if (!makeMonomialFactors(divide, x, held, budget))
                return false;
        } else {
            makeRandomFactors(x, held);
            target = targetFullSlots(o.complexity);
            bool monomialAllowed = false;
            bool binomialAllowed = false;
            do {
                monomialAllowed = (isOpen(held, kU1) || isOpen(held, kU2)) && (isOpen(held, kL1) || isOpen(held, kL2));
                binomialAllowed = !(isFull(held, kU1) && isFull(held, kU2)) && !(isFull(held, kL1) && isFull(held, kL2));
                if (monomialAllowed && (!binomialAllowed || randomChance(chance::kThreeInTen)))
                    addCommonMonomial(x, held);
                else
                    addCommonBinomial(x, held);
                monomialAllowed = (isOpen(held, kU1) || isOpen(held, kU2)) && (isOpen(held, kL1) || isOpen(held, kL2));
                binomialAllowed = !(isFull(held, kU1) && isFull(held, kU2)) && !(isFull(held, kL1) && isFull(held, kL2));
            } while (fullSlots(held) < target && (monomialAllowed || binomialAllowed));
        }
        const MExpression& u1 = held.factor[kU1];
        const MExpression& u2 = held.factor[kU2];
        const MExpression& l1 = held.factor[kL1];
        const MExpression& l2 = held.factor[kL2];
        const bool rejected = u1.isEquivalentTo(l1) || u2.isEquivalentTo(l2) || (!hasLetter(u1) && !hasLetter(l1))
            || (!hasLetter(u2) && !hasLetter(l2)) || (isOne(l1) && isOne(u2)) || (isOne(u1) && isOne(l2))
            || (!bare && (isOne(l1) || (!divide && isOne(l2)) || (divide && isOne(u2))))
            || fullSlots(held) < target;
        if (rejected)
            continue;
        problem = buildProblem(divide, held);
        // An opposite factor multiplied out with another factor can leave a
        // denominator leading negative in either order ("-a² + 4a - 3"):
        // such a problem is drawn again.
        if (rational::leadsNegative(held.factor[kL1]) || rational::leadsNegative(held.factor[divide ? kU2 : kL2]))
            continue;
        rational::coefficientSignature(held.factor[kU1], held.factor[kL1], signature);
        return problem.isValid();
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MMultRationalExpGenerator::makeQuestion(const MMultRationalExpFields& o) const
{
    const ProductDraw draw(o);
    MAttemptBudget budget;
    const MExpression x = randomVariable();
    MExpression problem;
    Slots held;
    int signature[6] = {};
    const bool made = draw.makeProductProblem(x, problem, held, signature, budget);
    MExpression answer(problem);
    answer.simplify(kSimplifyAlternative);
    answer.setOption(rational::kStackedFraction, false);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(problem) };
    question->setChoiceObject(0, MMathObject(answer), true);
    const MMathList answerList{ MMathObject(answer) };
    // Beside an answer that prints a minus sign, half of the unrelated
    // products take the factor -1 as well, so that the answer is not the one
    // choice with a minus sign; a negative constant's slip is positive, so
    // there a product is negated too.
    const bool answerLeadsMinus = choiceforms::leadsWithMinus(answer);
    const bool answerMinus = choiceforms::printedLooks(answerList).minus || answerLeadsMinus;
    // All monomials make no negative product: a constant answer's wrong
    // choice is the fraction turned over, never its sign.
    const bool monomials = o.complexity == kAllMonomials;
    bool turnedWaits = monomials && !hasLetter(answer);
    const int lastShown = choiceforms::lastShownPosition(*question);
    const bool sound = made && answer.isValid()
        && rational::offerWrongLists(
            *question, answerList,
            [&](MMathList& candidate) {
                MExpression e;
                if (turnedWaits) {
                    turnedWaits = false;
                    e = MExpression(kExpressionQuotient, MExpression(1), answer);
                } else {
                    Slots wrong;
                    draw.makeRandomFactors(x, wrong);
                    e = draw.buildProblem(false, wrong);
                    if (answerMinus && randomChance(kNegatedOtherPercent))
                        e = MExpression(kExpressionProduct, MExpression(-1), e);
                }
                e.simplify(kSimplifyAlternative);
                e.setOption(rational::kStackedFraction, false);
                candidate.append(MMathObject(e));
                return e.isValid();
            },
            [&](const MMathList& candidate, const QList<MMathList>& placed) {
                if (!sharesAnswerShape(answer, candidate))
                    return false;
                const bool leads = choiceLeadsWithMinus(candidate);
                if (monomials && leads)
                    return false;
                // By the last place shown some wrong choice leads with the
                // answer's minus.
                if (!answerLeadsMinus || placed.size() + 1 != lastShown || leads)
                    return true;
                return std::any_of(placed.begin(), placed.end(), choiceLeadsWithMinus);
            },
            MMathList(), rational::MLoneTermReading::kFromSecondCharacter);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MMultRationalExpGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,           &operation, &hardFactoring,
                               &includeOppositeFactors, &includeNoDenominator, &complexity };
    rational::serializeSevenOptions(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (n = 13); values no other control offers mean the default.
    const MMultRationalExpFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(operation, kMultiplyRationalExps, kMultiplyOrDivide, defaults.operation);
    topicoption::keepInRange(hardFactoring, 0, 1, defaults.hardFactoring);
    topicoption::keepInRange(includeOppositeFactors, 0, 1, defaults.includeOppositeFactors);
    topicoption::keepInRange(includeNoDenominator, 0, 1, defaults.includeNoDenominator);
    topicoption::keepInRange(complexity, kAllMonomials, kMostToFactor, defaults.complexity);
}
