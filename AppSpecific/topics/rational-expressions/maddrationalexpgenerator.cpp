// A question: M is the bound of the size index. Monomial denominators use
// a letter pair; the others one letter (the second "variable" is 1).
// Denominators: two monomials (coefficients up to M, at most K = max(M/3, 3)
// letter factors), or by shape: 1 a small monomial and a small monomial
// times a linear factor (or a large monomial and a linear factor); 2 two
// linear factors; 3 one of four products of small or large monomials and
// one or two linear factors. A leading coefficient above 1 comes with the
// chances of the shapes (and "hard factoring" in shape 3). Unlike
// denominators are drawn again while equal; like ones are the product of
// the two. Now and then (10 %, when allowed) one fraction loses its
// denominator. Numerators: a monomial or a linear binomial, drawn again
// while equal to their own denominator. The question is F1 + F2 or
// F1 - F2; the answer its standard form, its denominator factored for
// unlike denominators. Wrong choices: (n1 ± n2)/(d1 ± d2), n1 n2/(d1 d2) or
// the sum itself after a numerator was changed or the second fraction
// turned upside down; a candidate whose denominator is 0, that has no
// value or whose degrees are too large is drawn again, and so, for a
// while, is one that does not look like the answer (its letters, bar,
// brackets and count of numbers). Where a difference's letter cancelled
// and the last place shown wants a wrong choice with the answer's letters,
// the difference with its minus given to the second numerator's first term
// only is offered there once. Every redraw shares one budget; at its
// end the question rejects itself.

#include "maddrationalexpgenerator.h"

#include "maddrationalexpoptions.h"
#include "rationaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MAddRationalExpGenerator, CObject, 1)

const char* const MAddRationalExpGenerator::kDescription = "Adding and Subtracting Rational Expressions";

namespace {

using topicexpr::isOne;

constexpr int kSum = 10;
constexpr int kDifference = 20;
constexpr int kUnlike = 1;
constexpr int kLargestNumeratorDegree = 3;
constexpr int kLargestDenominatorDegree = 2;
constexpr int kLargestMonomialTerms = 3;
const char kDirections[] = "Simplify each expression.";
// How often a linear factor of the third denominator shape leads with a
// coefficient above 1.
constexpr int kShapeThreeLeadChance = 15;
// How often a numerator over monomial denominators is a monomial.
constexpr int kMonomialOverMonomialsChance = 85;
// How often a wrong choice turns the second fraction upside down.
constexpr int kTurnOverChance = 15;

int terms(const MExpression& e)
{
    return e.countTerms();
}

using rational::hasLetter;

// Candidates a question passes over for the answer's letter, bar and
// brackets; for its count of numbers before it asks for about as many, and
// as many again before it asks for none; and for its very letters.
constexpr int kSameShapePasses = 400;
constexpr int kSameLookPasses = 80;
// Few of the error model's candidates lose a letter as the sum did.
constexpr int kSameLettersPasses = 400;
// Candidates the last place shown passes over for the answer's very count
// of numbers, where no wrong choice before it writes as many.
constexpr int kSameCountPasses = 200;

// What a student compares at a glance between the sum and a wrong choice:
// its letters, whether it has a fraction bar and a factor's brackets
// (6x(2x - 1) beside 8x - 1), how many numbers it writes and whether it
// leads with a minus.
struct SumLooks
{
    QString letters;
    bool bar = false;
    bool brackets = false;
    int numbers = 0;
    bool leadingMinus = false;
};

SumLooks sumLooks(const MExpression& e)
{
    const choiceforms::MWrittenLooks written = choiceforms::writtenLooks(MMathObject(e).toText().toQString());
    SumLooks looks;
    looks.letters = e.listVariableLetters(false).toQString();
    looks.bar = choiceforms::printedNumbers(e).hasBar();
    looks.brackets = written.factorBrackets;
    looks.leadingMinus = choiceforms::leadsWithMinus(e);
    looks.numbers = written.numbers;
    return looks;
}

// Beside an answer with letters, a wrong choice is first looked for with
// the answer's letter, bar and brackets and as many numbers, then with
// about as many: a constant or a polynomial among fractions, a sum of
// denominators left unfactored among factored ones, or a product that
// writes more numbers than any sum does, is struck out at a glance, and so
// is a leading minus beside an answer without one (a sum of positive
// monomials is never negative). By the
// last place shown one of them has the answer's very letters (a sum whose
// letter cancelled, 3/(4v²), beside wrong choices that kept both) and one
// writes as many numbers as the answer (-1/x² beside wrong choices of two
// numbers each). A constant answer keeps its slip, and its wrong choices
// too write about as many numbers (1/20 beside sums of five).
class SumLookWatch
{
public:
    SumLookWatch(const MExpression& answer, int lastShown)
        : m_answer(sumLooks(answer))
        , m_watching(hasLetter(answer))
        , m_lastShown(lastShown)
    {
    }

    bool passes(const MMathList& candidate, const QList<MMathList>& placed)
    {
        // The choices placed only grow: each is read once.
        for (int k = m_placed.size(); k < placed.size(); ++k)
            m_placed << looksOf(placed.at(k));
        const SumLooks c = looksOf(candidate);
        if (m_watching && m_shapePassedOver < kSameShapePasses
            && (c.letters.isEmpty() || c.bar != m_answer.bar || c.brackets != m_answer.brackets
                || (c.leadingMinus && !m_answer.leadingMinus))) {
            ++m_shapePassedOver;
            return false;
        }
        const int apart = std::abs(c.numbers - m_answer.numbers);
        if (m_passedOver < 2 * kSameLookPasses && apart > (m_passedOver < kSameLookPasses ? 0 : 1)) {
            ++m_passedOver;
            return false;
        }
        if (placed.size() + 1 != m_lastShown)
            return true;
        if (m_watching && m_lettersPassedOver < kSameLettersPasses && c.letters != m_answer.letters
            && std::none_of(m_placed.begin(), m_placed.end(),
                            [&](const SumLooks& p) { return p.letters == m_answer.letters; })) {
            ++m_lettersPassedOver;
            return false;
        }
        if (m_countPassedOver < kSameCountPasses && c.numbers != m_answer.numbers
            && std::none_of(m_placed.begin(), m_placed.end(),
                            [&](const SumLooks& p) { return p.numbers == m_answer.numbers; })) {
            ++m_countPassedOver;
            return false;
        }
        return true;
    }

    // Whether the last place shown has passed over a candidate for want of
    // the answer's very letters.
    bool wantsLetters() const { return m_lettersPassedOver > 0; }

private:
    static SumLooks looksOf(const MMathList& choice)
    {
        const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
        if (!object || object->type() != kMathObjectExpression)
            return SumLooks();
        return sumLooks(*static_cast<const MExpression*>(object->getObject()));
    }

    SumLooks m_answer;
    QList<SumLooks> m_placed;
    bool m_watching;
    int m_lastShown;
    int m_shapePassedOver = 0;
    int m_passedOver = 0;
    int m_lettersPassedOver = 0;
    int m_countPassedOver = 0;
};

// One question's draw from the options: its letters, fractions and
// operation, which the wrong choices change in place.
class RationalSumDraw : public rational::MSizedDraw<MAddRationalExpFields, rational::sumLargestNumber>
{
public:
    explicit RationalSumDraw(const MAddRationalExpFields& options)
        : MSizedDraw(options)
    {
    }

    bool makeProblem(MExpression& question, MExpression& answer, int values[6], bool newVariables,
                     MAttemptBudget& budget);
    // The candidate of one wrong-choice attempt; invalid when it does not pass.
    MExpression wrongCandidate(MAttemptBudget& budget);
    // The difference with its minus given to the first term of the second
    // numerator only (x + 6y - x - 5y for (x + 6y) - (x - 5y)), which cancels
    // a letter as the difference does; invalid for a sum, a monomial second
    // numerator or a candidate that does not pass. Read from the problem as
    // drawn, before any wrong choice changes it.
    MExpression firstTermSlip() const;

private:
    MExpression makeLinearFactor(int* leadReport, int* constantReport, bool withLeadingCoefficient) const;
    MExpression makeSmallMonomial(int* report) const;
    MExpression makeLargeMonomial(int* report) const;
    // False when the redraws spent the budget.
    bool makeDenominators(int* s, MAttemptBudget& budget);
    bool makeNumerators(int* s, MAttemptBudget& budget);
    MExpression makeNumerator(const MExpression& otherDenominator, int* report) const;
    void finishSum(MExpression& e) const;
    // The candidate in standard form; invalid when it does not pass.
    MExpression passingCandidate(MExpression candidate) const;

    MExpression variable1{ 1 };
    MExpression variable2{ 1 };
    MExpression denominator1{ 1 };
    MExpression denominator2{ 1 };
    MExpression numerator1{ 1 };
    MExpression numerator2{ 1 };
    int denominatorShape = -1;
    int operationCode = kSum;
};

} // namespace

// --- construction ------------------------------------------------------------------

MAddRationalExpGenerator::MAddRationalExpGenerator()
    : MAddRationalExpGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MAddRationalExpGenerator::~MAddRationalExpGenerator() = default;

int MAddRationalExpGenerator::largestNumber() const
{
    return rational::sumLargestNumber(workingOptions().numberSize);
}

// --- the pieces -------------------------------------------------------------------------

MExpression RationalSumDraw::makeLinearFactor(int* leadReport, int* constantReport, bool withLeadingCoefficient) const
{
    const int m = largestNumber();
    int a = 1;
    if (withLeadingCoefficient)
        a = randomChance(chance::kNineInTen) ? randomPrime(m) : randomInt(1, m, true);
    const int b = randomInt(-m, m, true);
    if (leadReport)
        *leadReport = 1000 * a;
    if (constantReport)
        *constantReport = 1000 * b;
    return topicexpr::simplified(
        topicexpr::sum(topicexpr::product(MExpression(a), variable1), topicexpr::product(MExpression(b), variable2)),
        kSimplifyStandard);
}

MExpression RationalSumDraw::makeSmallMonomial(int* report) const
{
    const int b = std::max(largestNumber() / 2, 2);
    const int k = std::max(b / 3, 3) / 2;
    MExpression coefficient;
    return randomMonomial(variable1, variable2, report, coefficient, 2, b, kRandomInteger, MLeadDraw::kPositive, k);
}

MExpression RationalSumDraw::makeLargeMonomial(int* report) const
{
    const int m = largestNumber();
    MExpression coefficient;
    return randomMonomial(variable1, variable2, report, coefficient, 2, m, kRandomInteger, MLeadDraw::kPositive,
                          std::max(m / 3, 3));
}

bool RationalSumDraw::makeDenominators(int* s, MAttemptBudget& budget)
{
    const bool hard = o.hardFactoring != 0;
    denominator1 = MExpression(1);
    denominator2 = MExpression(1);
    denominatorShape = -1;
    do {
        if (!budget.spend())
            return false;
        if (o.denominatorKind == kMonomialDenominators) {
            denominatorShape = 0;
            do {
                if (!budget.spend())
                    return false;
                denominator1 = makeLargeMonomial(&s[0]);
                denominator2 = makeLargeMonomial(&s[1]);
            } while (!hasLetter(denominator1) && !hasLetter(denominator2));
        } else {
            if (o.denominatorKind == kTwoFactorDenominators)
                denominatorShape = randomChance(chance::kThreeInFive) ? 1 : 2;
            else
                denominatorShape = randomChance(chance::kTwoInFive) ? 2 : 3;
            if (denominatorShape == 1) {
                if (randomChance(chance::kHalf)) {
                    denominator1 = makeSmallMonomial(&s[0]);
                    denominator2 = makeSmallMonomial(&s[1]);
                } else {
                    denominator1 = makeLargeMonomial(&s[0]);
                }
                denominator2.multiplyInPlace(makeLinearFactor(&s[2], &s[3], randomChance(chance::kTwoInFive)));
            } else if (denominatorShape == 2) {
                denominator1 = makeLinearFactor(&s[0], &s[1], randomChance(chance::kQuarter));
                denominator2 = makeLinearFactor(&s[2], &s[3], randomChance(chance::kQuarter));
            } else {
                switch (randomInt(1, 4)) {
                case 1:
                    denominator1 = makeSmallMonomial(&s[0]);
                    denominator1.multiplyInPlace(makeLinearFactor(nullptr, &s[1], randomChance(kShapeThreeLeadChance)));
                    denominator2 = makeSmallMonomial(&s[2]);
                    denominator2.multiplyInPlace(makeLinearFactor(nullptr, &s[3], randomChance(kShapeThreeLeadChance)));
                    break;
                case 2:
                    denominator1 = makeLinearFactor(&s[0], &s[1], hard);
                    denominator1.multiplyInPlace(
                        makeLinearFactor(nullptr, &s[2], hard && randomChance(kShapeThreeLeadChance)));
                    denominator2 = makeLargeMonomial(&s[3]);
                    break;
                case 3:
                    denominator1 = makeSmallMonomial(&s[0]);
                    denominator1.multiplyInPlace(makeLinearFactor(nullptr, &s[1], hard));
                    denominator1.multiplyInPlace(
                        makeLinearFactor(nullptr, &s[2], hard && randomChance(kShapeThreeLeadChance)));
                    denominator2 = makeSmallMonomial(&s[3]);
                    break;
                default:
                    denominator1 = makeLinearFactor(nullptr, &s[0], randomChance(kShapeThreeLeadChance));
                    denominator2 = makeLargeMonomial(&s[1]);
                    denominator2.multiplyInPlace(makeLinearFactor(&s[2], &s[3], randomChance(kShapeThreeLeadChance)));
                    break;
                }
            }
        }
    } while ((o.complexity == kUnlike && denominator1.isEquivalentTo(denominator2)) || isOne(denominator1)
             || isOne(denominator2));
    if (o.includeNoDenominator != 0 && randomChance(chance::kTenth)) {
        denominator1.multiplyInPlace(denominator2);
        denominator2 = MExpression(1);
    }
    if (randomChance(chance::kHalf))
        swapExpressions(denominator1, denominator2);
    if (o.complexity != kUnlike) {
        denominator1.multiplyInPlace(denominator2);
        denominator2 = denominator1;
    }
    const int mode = o.alreadyFactored != 0 ? kSimplifyAlternative : kSimplifyStandard;
    denominator1.simplify(mode);
    denominator2.simplify(mode);
    return denominator1.isValid() && denominator2.isValid();
}

MExpression RationalSumDraw::makeNumerator(const MExpression& otherDenominator, int* report) const
{
    const int m = largestNumber();
    const bool monomial = (o.complexity == kUnlike || randomChance(chance::kFifth))
        && (terms(otherDenominator) > 2 || (terms(otherDenominator) > 1 && randomChance(chance::kNineInTen))
            || (o.denominatorKind == kMonomialDenominators && randomChance(kMonomialOverMonomialsChance))
            || randomChance(chance::kHalf));
    if (monomial) {
        MExpression coefficient;
        return randomMonomial(variable1, variable2, report, coefficient, 2, m, kRandomInteger, MLeadDraw::kPositive, 1);
    }
    const int a = randomChance(chance::kThreeQuarters) ? 1 : randomInt(1, m, true);
    const int b = randomInt(-m, m, true);
    *report = 1000 * b;
    return topicexpr::simplified(
        topicexpr::sum(topicexpr::product(MExpression(a), variable1), topicexpr::product(MExpression(b), variable2)),
        kSimplifyStandard);
}

bool RationalSumDraw::makeNumerators(int* s, MAttemptBudget& budget)
{
    do {
        if (!budget.spend())
            return false;
        numerator1 = makeNumerator(denominator2, &s[0]);
    } while (numerator1.isEquivalentTo(denominator1));
    do {
        if (!budget.spend())
            return false;
        numerator2 = makeNumerator(denominator1, &s[1]);
    } while (numerator2.isEquivalentTo(denominator2));
    return numerator1.isValid() && numerator2.isValid();
}

void RationalSumDraw::finishSum(MExpression& e) const
{
    e.simplify(kSimplifyStandard);
    if (o.complexity == kUnlike)
        e.normalizeDenominator();
}

bool RationalSumDraw::makeProblem(MExpression& question, MExpression& answer, int values[6], bool newVariables,
                                  MAttemptBudget& budget)
{
    if (newVariables) {
        if (o.denominatorKind == kMonomialDenominators) {
            randomVariablePair(variable1, variable2);
        } else {
            variable1 = randomVariable();
            variable2 = MExpression(1);
        }
    }
    if (!makeDenominators(values, budget) || !makeNumerators(values + 4, budget))
        return false;
    const MExpression f1 = isOne(denominator1) ? numerator1 : topicexpr::quotient(numerator1, denominator1);
    const MExpression f2 = isOne(denominator2) ? numerator2 : topicexpr::quotient(numerator2, denominator2);
    const bool add = o.operation == kRationalAddition
        || (o.operation != kRationalSubtraction && randomChance(chance::kHalf));
    operationCode = add ? kSum : kDifference;
    question = add ? topicexpr::sum(f1, f2) : topicexpr::difference(f1, f2);
    answer = question;
    finishSum(answer);
    return question.isValid() && answer.isValid();
}

MExpression RationalSumDraw::wrongCandidate(MAttemptBudget& budget)
{
    if (randomChance(chance::kTenth)) {
        MExpression question;
        MExpression answer;
        int unused[6] = {};
        if (!makeProblem(question, answer, unused, false, budget))
            return rational::noExpression();
    }
    if (randomChance(kTurnOverChance))
        swapExpressions(denominator2, numerator2);
    if (randomChance(chance::kThreeInFive)) {
        if (randomChance(chance::kThird))
            numerator1 = topicexpr::sum(numerator1, MExpression(1));
        else if (randomChance(chance::kHalf))
            numerator2 = topicexpr::difference(numerator2, variable1);
        else
            numerator1 = topicexpr::sum(numerator1, variable1);
    }
    const bool add = operationCode == kSum;
    MExpression candidate;
    const int w = randomInt(0, 4);
    if (w == 0) {
        const MExpression top = add ? topicexpr::sum(numerator1, numerator2) : topicexpr::difference(numerator1, numerator2);
        const MExpression bottom
            = add ? topicexpr::sum(denominator1, denominator2) : topicexpr::difference(denominator1, denominator2);
        // Like denominators subtracted leave 0 below the bar: no candidate.
        if (bottom.isEquivalentTo(MExpression(0)))
            return rational::noExpression();
        candidate = topicexpr::quotient(top, bottom);
    } else if (w == 1) {
        candidate = topicexpr::quotient(topicexpr::product(numerator1, numerator2),
                                        topicexpr::product(denominator1, denominator2));
    } else {
        const MExpression f1 = topicexpr::quotient(numerator1, denominator1);
        const MExpression f2 = topicexpr::quotient(numerator2, denominator2);
        candidate = add ? topicexpr::sum(f1, f2) : topicexpr::difference(f1, f2);
    }
    return passingCandidate(candidate);
}

MExpression RationalSumDraw::firstTermSlip() const
{
    if (operationCode != kDifference || numerator2.getKind() != kExpressionSum || numerator2.childCount() < 2)
        return rational::noExpression();
    // n2 = a + r read as a - r: 2a - n2.
    MExpression slipped = topicexpr::difference(topicexpr::product(MExpression(2), numerator2.child(0)), numerator2);
    slipped.simplify(kSimplifyStandard);
    const MExpression f1 = isOne(denominator1) ? numerator1 : topicexpr::quotient(numerator1, denominator1);
    const MExpression f2 = isOne(denominator2) ? slipped : topicexpr::quotient(slipped, denominator2);
    return passingCandidate(topicexpr::difference(f1, f2));
}

MExpression RationalSumDraw::passingCandidate(MExpression candidate) const
{
    finishSum(candidate);
    // No quotient after simplifying: the whole candidate over 1.
    MExpression n(candidate);
    MExpression d(1);
    if (candidate.getNumerator(n))
        candidate.getDenominator(d);
    const bool small = o.denominatorKind == kMonomialDenominators && terms(n) <= kLargestMonomialTerms
        && terms(d) <= kLargestMonomialTerms;
    const bool fits = small
        || (n.getDegree(false, false) <= kLargestNumeratorDegree && d.getDegree(false, false) <= kLargestDenominatorDegree);
    if (!fits || !candidate.isValid() || d.isEquivalentTo(MExpression(0)) || !rational::hasSampledValue(candidate))
        return rational::noExpression();
    return candidate;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MAddRationalExpGenerator::makeQuestion(const MAddRationalExpFields& o) const
{
    RationalSumDraw draw(o);
    MAttemptBudget budget;
    int values[6] = {};
    MExpression problem;
    MExpression answer;
    const bool made = draw.makeProblem(problem, answer, values, true, budget);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    // The sum signs by its text, its letters set aside and its products'
    // factors in one order: the drawn values of two draws can print one
    // sum (in other letters, or a factor's parts swapped).
    question->setSignature(kSignatureCode,
                           signaturetext::textCode(signaturetext::withLettersInOrder(
                               signaturetext::withFactorsInOrder(problem))),
                           0, 0, 0, 0, 0);
    question->setInstruction(CString(""), false);
    MMathList body{ MMathObject(problem) };
    question->setChoiceObject(0, MMathObject(answer), true);
    const MMathList answerList{ MMathObject(answer) };
    SumLookWatch looks(answer, choiceforms::lastShownPosition(*question));
    // Offered once the last place shown wants the answer's letters.
    MExpression slip = made ? draw.firstTermSlip() : rational::noExpression();
    const bool sound = made
        && rational::offerWrongLists(
            *question, answerList,
            [&](MMathList& candidate) {
                if (slip.isValid() && looks.wantsLetters()) {
                    candidate.append(MMathObject(slip));
                    slip = rational::noExpression();
                    return true;
                }
                const MExpression e = draw.wrongCandidate(budget);
                if (!e.isValid())
                    return false;
                candidate.append(MMathObject(e));
                return true;
            },
            [&](const MMathList& candidate, const QList<MMathList>& placed) { return looks.passes(candidate, placed); });
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MAddRationalExpGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize,      &operation,  &hardFactoring,
                               &includeNoDenominator, &alreadyFactored, &complexity, &denominatorKind };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (M = 13); values no other control offers mean the default.
    const MAddRationalExpFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(operation, 0, kRationalAdditionOrSubtraction, defaults.operation);
    topicoption::keepInRange(hardFactoring, 0, 1, defaults.hardFactoring);
    topicoption::keepInRange(includeNoDenominator, 0, 1, defaults.includeNoDenominator);
    topicoption::keepInRange(alreadyFactored, 0, 1, defaults.alreadyFactored);
    topicoption::keepInRange(complexity, 0, kUnlike, defaults.complexity);
    topicoption::keepInRange(denominatorKind, kMonomialDenominators, kTwoOrThreeFactorDenominators,
                             defaults.denominatorKind);
}
