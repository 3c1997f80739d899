// A question: M is the bound of the size index; one random letter v.
// The common denominator: c v^e (monomials; e up to 3 with quadratics), or
// a number now and then, times v or linear factors (two factors 60 %, else
// one), with one more v now and then for quadratics. Each fraction gets a
// budget of degree for its cleared term: part of it goes to the factors
// of the common denominator its own denominator lacks (its multiplier),
// the rest to its numerator (powers of v, linear factors). The three
// cleared terms must differ, their multipliers must not all agree, and
// they share no factor with a letter with each other and the common
// denominator. Fraction i is numerator i times multiplier i over the
// common denominator, simplified. The equation F1 + F2 = F3 (either way
// round, F2 negated 40 %) is solved with its excluded values removed; it
// is used only with at least one solution, the first rational, and no
// fraction among the first two with a denominator above M. Wrong choices:
// the first two solutions A and B (a missing one drawn), one of them
// negated, copied into the other or replaced by a random number (a
// fraction's by a fraction), as a set
// of as many values as the answer; one wrong choice at most holds
// an excluded value (an extraneous solution tests the student, but where
// every wrong choice held one, the answer stood alone without one). The
// signature is the
// equation's text with its letter renamed. Every redraw shares one
// budget; at its end the question rejects itself.

#include "mrationalequationsgenerator.h"

#include "mrationalequationsoptions.h"
#include "rationaltopics.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MRationalEquationsGenerator, CObject, 1)

const char* const MRationalEquationsGenerator::kDescription = "Solving Rational Equations";

namespace {

constexpr int kMonomials = 0;
// How often a common denominator of binomials has a number factor.
constexpr int kNumberFactorChance = 15;
// How often a quadratic's common denominator takes the letter once more.
constexpr int kExtraVariableChance = 14;
// How often a fraction lacking one factor of the common denominator lacks
// the second, and else the third.
constexpr int kSecondFactorChance = 45;
constexpr int kThirdFactorChance = 82;
constexpr int kFractionTries = 10;
const char kDirections[] = "Solve each equation.  Remember to check for extraneous solutions.";
const char kInstruction[] = "Solve: ";

// The budget triples of the three fractions.
const int kLinearBudgets[][3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } };
const int kQuadraticBudgets[][3] = { { 2, 0, 0 }, { 2, 0, 1 }, { 2, 0, 2 }, { 2, 1, 0 }, { 2, 1, 1 }, { 2, 1, 2 },
                                     { 0, 2, 0 }, { 0, 2, 1 }, { 0, 2, 2 }, { 1, 2, 0 }, { 1, 2, 1 }, { 1, 2, 2 },
                                     { 1, 1, 2 }, { 1, 0, 2 }, { 0, 1, 2 }, { 2, 2, 0 }, { 2, 2, 1 }, { 2, 2, 2 } };

MExpression multipliedOutPower(const MExpression& v, int k)
{
    MExpression e(1);
    for (int i = 0; i < k; ++i)
        e.multiplyInPlace(v);
    return e;
}

using rational::degreeOf;

MExpression standard(MExpression e)
{
    e.simplify(kSimplifyStandard);
    return e;
}

int commonDegree(const MExpression& a, const MExpression& b)
{
    std::unique_ptr<MExpression> common(computeCommonFactor(a, b));
    return common ? degreeOf(*common) : 0;
}

// Any quotient node, whatever its count of children.
bool isQuotientKind(const MExpression& e)
{
    return e.kind() == kExpressionQuotient;
}


// One question's equation, drawn from the options: its letter, the common
// denominator's factors and the three fractions.
class EquationDraw : public rational::MSizedDraw<MRationalEquationsFields, rational::sumLargestNumber>
{
public:
    explicit EquationDraw(const MRationalEquationsFields& options)
        : MSizedDraw(options)
    {
    }

    bool makeEquation(MEquation& equation, MSolutionSet& solutions, int values[6], MAttemptBudget& budget);

    MExpression variable{ 1 };
    MExpression lcdFactor1{ 1 };
    MExpression lcdFactor2{ 1 };
    MExpression lcdFactor3{ 1 };
    MExpression lcd{ 1 };
    int lcdCoefficient = 1;
    int lcdShape = 0;
    int lcdFactorDegree1 = 0;
    int lcdFactorDegree2 = 0;
    int lcdFactorDegree3 = 0;
    MExpression numerator1{ 1 };
    MExpression numerator2{ 1 };
    MExpression numerator3{ 1 };
    MExpression multiplier1{ 1 };
    MExpression multiplier2{ 1 };
    MExpression multiplier3{ 1 };

private:
    MExpression linearFactor(int onePercent, int* leadReport, int* constantReport) const;
    void makeCommonDenominator(int* s);
    void makeFraction(int budget, MExpression& numerator, MExpression& multiplier, int* s) const;
    // False when the redraws spent the budget.
    bool makeFractions(int* s, MAttemptBudget& budget);
};

} // namespace

// --- construction ------------------------------------------------------------------

MRationalEquationsGenerator::MRationalEquationsGenerator()
    : MRationalEquationsGeneratorBase(kDirections, kDescription)
{
}

MRationalEquationsGenerator::~MRationalEquationsGenerator() = default;

int MRationalEquationsGenerator::largestNumber() const
{
    return rational::sumLargestNumber(workingOptions().numberSize);
}

// --- the pieces -------------------------------------------------------------------------

MExpression EquationDraw::linearFactor(int onePercent, int* leadReport, int* constantReport) const
{
    const int m = largestNumber();
    const int a = randomChance(onePercent) ? 1 : randomInt(1, m, true);
    const int b = randomInt(-m, m, true);
    if (leadReport)
        *leadReport = 1000 * a;
    if (constantReport)
        *constantReport = 1000 * b;
    return standard(topicexpr::sum(topicexpr::product(MExpression(a), variable), MExpression(b)));
}

void EquationDraw::makeCommonDenominator(int* s)
{
    const int m = largestNumber();
    const bool quadratic = o.requireQuadratic != 0;
    lcdFactor1 = MExpression(1);
    lcdFactor2 = MExpression(1);
    lcdFactor3 = MExpression(1);
    int c = 1;
    if (o.denominatorContent == kMonomials) {
        c = randomInt(1, m, true);
        s[0] = 1000 * c;
        int e = 0;
        if (!quadratic)
            e = randomChance(chance::kTwoInFive) ? 1 : 2;
        else
            e = randomChance(chance::kThreeInFive) ? 2 : (randomChance(chance::kFourInFive) ? 1 : 3);
        lcdFactor1 = topicexpr::product(MExpression(c), multipliedOutPower(variable, e));
        lcdShape = e;
        s[1] = e;
    } else {
        if (randomChance(kNumberFactorChance)) {
            c = randomInt(2, std::max(m / 2, 2), true);
            s[0] = 1000 * c;
            lcdFactor1 = MExpression(c);
        }
        if (randomChance(chance::kThreeInFive)) {
            lcdShape = 2;
            if (randomChance(chance::kThreeInFive)) {
                lcdFactor2 = variable;
                lcdFactor3 = linearFactor(chance::kNineInTen, nullptr, &s[2]);
                s[1] = 1;
            } else {
                lcdFactor2 = linearFactor(chance::kNineInTen, nullptr, &s[1]);
                lcdFactor3 = linearFactor(chance::kNineInTen, nullptr, &s[2]);
            }
        } else {
            lcdShape = 1;
            if (randomChance(chance::kThreeInFive)) {
                lcdFactor2 = linearFactor(chance::kThreeQuarters, &s[0], &s[1]);
            } else {
                const int d = randomInt(1, m, true);
                s[0] = 1000 * d;
                lcdFactor2 = topicexpr::product(MExpression(d), variable);
            }
        }
        if (quadratic && randomChance(kExtraVariableChance)) {
            ++lcdShape;
            lcdFactor1.multiplyInPlace(variable);
        }
    }
    lcdFactor1.simplify(kSimplifyStandard);
    lcdFactor2.simplify(kSimplifyStandard);
    lcdFactor3.simplify(kSimplifyStandard);
    lcdFactorDegree1 = degreeOf(lcdFactor1);
    lcdFactorDegree2 = degreeOf(lcdFactor2);
    lcdFactorDegree3 = degreeOf(lcdFactor3);
    lcdCoefficient = c;
    lcd = standard(topicexpr::product(topicexpr::product(lcdFactor1, lcdFactor2), lcdFactor3));
}

void EquationDraw::makeFraction(int budget, MExpression& numerator, MExpression& multiplier, int* s) const
{
    const int m = largestNumber();
    quint32 code = 0;
    numerator = MExpression(1);
    multiplier = MExpression(1);
    if (randomChance(chance::kThird)) {
        const int k = randomInt(2, m, true);
        numerator = MExpression(k);
        code = quint32(1000 * k);
    }
    const int k = randomInt(0, std::min(lcdShape, budget));
    budget -= k;
    if (o.denominatorContent == kMonomials) {
        if (randomChance(chance::kTwoInFive) && lcdCoefficient > 1)
            multiplier = topicexpr::product(MExpression(randomDivisor(lcdCoefficient, false)),
                                            multipliedOutPower(variable, k));
        else
            multiplier = multipliedOutPower(variable, k);
    } else {
        if (randomChance(chance::kQuarter) && lcdCoefficient > 1)
            multiplier.multiplyInPlace(MExpression(randomDivisor(lcdCoefficient, false)));
        if (k == 1) {
            if ((randomChance(kSecondFactorChance) && lcdFactorDegree2 == 1) || lcdFactorDegree3 == 0)
                multiplier.multiplyInPlace(lcdFactor2);
            else if ((randomChance(kThirdFactorChance) && lcdFactorDegree3 == 1) || lcdFactorDegree1 == 0)
                multiplier.multiplyInPlace(lcdFactor3);
            else
                multiplier.multiplyInPlace(variable);
        } else if (k == 2) {
            if (lcdFactorDegree1 == 0 || (lcdShape == 3 && randomChance(chance::kThird))) {
                multiplier.multiplyInPlace(lcdFactor2);
                multiplier.multiplyInPlace(lcdFactor3);
            } else if (lcdFactorDegree3 == 0 || (lcdShape == 3 && randomChance(chance::kHalf))) {
                multiplier.multiplyInPlace(variable);
                multiplier.multiplyInPlace(lcdFactor2);
            } else {
                multiplier.multiplyInPlace(variable);
                multiplier.multiplyInPlace(lcdFactor3);
            }
        }
    }
    if (budget >= 1 && randomChance(chance::kTenth)) {
        const int w = randomInt(1, budget);
        numerator.multiplyInPlace(multipliedOutPower(variable, w));
        code = 10 * code + quint32(w);
        budget -= w;
    }
    while (budget >= 1) {
        int b = 0;
        numerator.multiplyInPlace(linearFactor(chance::kNineInTen, nullptr, &b));
        // The code wraps in 32 bits.
        code = 100 * code + quint32(b / 1000);
        --budget;
    }
    *s = qint32(code);
}

bool EquationDraw::makeFractions(int* s, MAttemptBudget& budget)
{
    const int* d = o.requireQuadratic != 0 ? kQuadraticBudgets[randomInt(1, 18) - 1]
                                                     : kLinearBudgets[randomInt(1, 5) - 1];
    for (;;) {
        if (!budget.spend())
            return false;
        int count = 0;
        makeFraction(d[0], numerator1, multiplier1, &s[0]);
        const MExpression t1 = standard(topicexpr::product(numerator1, multiplier1));
        MExpression t2;
        do {
            makeFraction(d[1], numerator2, multiplier2, &s[1]);
            t2 = standard(topicexpr::product(numerator2, multiplier2));
        } while (t2.isEquivalentTo(t1) && ++count < kFractionTries);
        MExpression t3;
        bool restart = false;
        do {
            makeFraction(d[2], numerator3, multiplier3, &s[2]);
            t3 = standard(topicexpr::product(numerator3, multiplier3));
            if (++count >= kFractionTries) {
                restart = true;
                break;
            }
        } while (t3.isEquivalentTo(t1) || t3.isEquivalentTo(t2)
                 || (multiplier1.isEquivalentTo(multiplier2) && multiplier2.isEquivalentTo(multiplier3)));
        if (restart)
            continue;
        std::unique_ptr<MExpression> common12(computeCommonFactor(t1, t2));
        if (!common12)
            continue;
        std::unique_ptr<MExpression> common123(computeCommonFactor(*common12, t3));
        if (!common123 || commonDegree(*common123, lcd) > 0)
            continue;
        return true;
    }
}

bool EquationDraw::makeEquation(MEquation& equation, MSolutionSet& solutions, int values[6], MAttemptBudget& budget)
{
    const int m = largestNumber();
    for (;;) {
        if (!budget.spend())
            return false;
        makeCommonDenominator(values);
        if (!makeFractions(values + 3, budget))
            return false;
        MExpression common = topicexpr::product(topicexpr::product(lcdFactor1, lcdFactor2), lcdFactor3);
        common.simplify(kSimplifyAlternative);
        const MExpression* numerators[3] = { &numerator1, &numerator2, &numerator3 };
        const MExpression* multipliers[3] = { &multiplier1, &multiplier2, &multiplier3 };
        MExpression f[3];
        int quotients = 0;
        bool letters = false;
        for (int i = 0; i < 3; ++i) {
            f[i] = standard(topicexpr::quotient(topicexpr::product(*numerators[i], *multipliers[i]), common));
            quotients += isQuotientKind(f[i]) ? 1 : 0;
            letters = letters || f[i].countVariables(false, false) > 0;
        }
        if (quotients < 2 || (o.includeNoDenominator == 0 && quotients < 3) || !letters)
            continue;
        if (randomChance(chance::kTwoInFive)) {
            f[1] = f[1].buildNegation();
        }
        const MExpression sum = topicexpr::sum(f[0], f[1]);
        equation = randomChance(chance::kHalf) ? MEquation(sum, f[2]) : MEquation(f[2], sum);
        solutions = MSolutionSet();
        if (!equation.solve(solutions, nullptr, 1) || solutions.kind() != kSolutionList || solutions.count() < 1)
            continue;
        MExpression first;
        solutions.solutionAt(0, first);
        if (!first.hasNoSpecialConstantsOrRadicals(1))
            continue;
        bool bigDenominator = false;
        for (int i = 0; i < std::min(2, solutions.count()); ++i) {
            MExpression value;
            MExpression denominator;
            double d = 0;
            solutions.solutionAt(i, value);
            if (value.getDenominator(denominator) && denominator.evaluate(&d) && int(d) > m)
                bigDenominator = true;
        }
        if (!bigDenominator)
            return true;
    }
}

// --- making questions -------------------------------------------------------------------

namespace {

// Whether the value is not whole (a fraction as the sets print it).
bool isFraction(const MExpression& value)
{
    double v = 0;
    return value.evaluate(&v) && std::isfinite(v) && v != std::floor(v);
}

// Whether a choice's set holds a value that makes a denominator 0.
bool holdsAnExcludedValue(const MMathList& choice, const MSolutionSet& excluded)
{
    if (choice.count() != 1 || !choice.at(0) || choice.at(0)->type() != kMathObjectSolutionSet)
        return false;
    const auto* set = static_cast<const MSolutionSet*>(choice.at(0)->getObject());
    for (int i = 0; i < set->count(); ++i) {
        MExpression value;
        if (!set->solutionAt(i, value))
            continue;
        for (int k = 0; k < excluded.count(); ++k) {
            MExpression bad;
            if (excluded.solutionAt(k, bad) && value.isEquivalentTo(bad))
                return true;
        }
    }
    return false;
}

} // namespace

MQuestion* MRationalEquationsGenerator::makeQuestion(const MRationalEquationsFields& o) const
{
    const int m = rational::sumLargestNumber(o.numberSize);
    MAttemptBudget budget;
    int values[6] = {};
    EquationDraw draw(o);
    draw.variable = randomVariable();
    MEquation equation;
    MSolutionSet answer;
    const bool made = draw.makeEquation(equation, answer, values, budget);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    // The equation signs by its text, its letter set aside: the drawn values
    // simplify, so that two draws can write one equation, and they hold no letter.
    const QString equationText = MMathObject(equation).toText().toQString();
    question->setSignature(kSignatureCode, signaturetext::textCode(signaturetext::withLettersInOrder(equationText)),
                           0, 0, 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // A fraction's stand-in is a fraction: where the answers are fractions
    // (large numbers), a whole wrong value was struck out by its one number.
    const auto drawnLike = [m](const MExpression& value) {
        return isFraction(value) || randomChance(chance::kThreeInTen) ? randomNumber(-m, m, kRandomFraction)
                                                                      : MExpression(randomInt(-m, m));
    };
    MExpression a;
    MExpression b;
    if (!answer.solutionAt(0, a))
        a = MExpression(randomInt(-m, m));
    if (!answer.solutionAt(1, b))
        b = isFraction(a) ? randomNumber(-m, m, kRandomFraction) : MExpression(randomInt(-m, m));
    const int answerValues = answer.count();
    const MMathList answerList{ MMathObject(answer) };
    const MSolutionSet excluded = equation.findExcludedValues();
    const bool sound = made && rational::offerWrongLists(*question, answerList, [&](MMathList& candidate) {
        MExpression& changed = randomChance(chance::kHalf) ? a : b;
        switch (randomInt(1, 4)) {
        case 1: {
            changed = changed.buildNegation();
            break;
        }
        case 2:
            if (&changed == &a)
                a = b;
            else
                b = a;
            break;
        default:
            changed = drawnLike(changed);
            break;
        }
        a.simplify(kSimplifyStandard);
        b.simplify(kSimplifyStandard);
        MSolutionSet set;
        // A wrong set holds as many values as the answer: a linear equation
        // has one root, and a quadratic's answer of one value (the other
        // root extraneous, or too large) is most often the only such answer
        // of its options, so two values beside it were struck out at a glance.
        if (answerValues == 1) {
            set.addSolution(randomChance(chance::kHalf) ? a : b);
        } else {
            set.addSolution(a);
            set.addSolution(b);
        }
        candidate.append(MMathObject(set));
        return a.isValid() && b.isValid();
    }, [&excluded](const MMathList& candidate, const QList<MMathList>& placed) {
        return !holdsAnExcludedValue(candidate, excluded)
            || std::none_of(placed.begin(), placed.end(),
                            [&excluded](const MMathList& wrong) { return holdsAnExcludedValue(wrong, excluded); });
    });
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MRationalEquationsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize, &requireQuadratic, &denominatorContent,
                               &includeNoDenominator };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (M = 13); values no other control offers mean the default.
    const MRationalEquationsFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(requireQuadratic, 0, 1, defaults.requireQuadratic);
    topicoption::keepInRange(denominatorContent, 0, 1, defaults.denominatorContent);
    topicoption::keepInRange(includeNoDenominator, 0, 1, defaults.includeNoDenominator);
}
