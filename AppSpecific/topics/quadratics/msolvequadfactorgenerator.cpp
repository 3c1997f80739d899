// A question multiplies two primitive linear factors a·X + b (gcd(a, b) = 1,
// b never 0 except for the lone factor X) and a common factor k. Their
// leading coefficients are 1, a whole number up to N or a prime up to N as
// the complexity asks; without "no linear term" problems, a difference of
// two squares (a1 = a2, b1 = -b2) is drawn again. The product is kept
// factored (complexity 0) or multiplied out, then moved into the chosen
// arrangement.
//
// Wrong choices are keyed by their values, so none states the answer's
// roots and none repeats another. Redraws spend the question's attempt
// budget; at its end the question rejects itself.

#include "msolvequadfactorgenerator.h"

#include "msolvequadfactoroptions.h"
#include "quadraticsolving.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

M_IMPLEMENT_SERIAL(MSolveQuadFactorGenerator, CObject, 1)

const char* const MSolveQuadFactorGenerator::kDirections = "Solve each equation by factoring.";
const char* const MSolveQuadFactorGenerator::kDescription = "Solving Quadratic Equations By Factoring";

namespace {

using namespace topicexpr;

constexpr int kReportScale = 1000;
// The lone factor X, by complexity 1, 0 and 2.
constexpr int kLoneFactorChanceUnitLead = 15;
constexpr int kLoneFactorChanceFactored = 10;
constexpr int kLoneFactorChanceOtherLead = 8;
// A second factored lead other than 1.
constexpr int kSecondLeadChance = 44;
// "Sometimes" a common factor.
constexpr int kCommonFactorChance = 40;
constexpr int kLastComplexity = kLeadOtherThanOne;
constexpr int kLastWrongRule = 12;
const char kInstruction[] = "Solve by factoring: ";

enum class Lead { One, Positive, Prime };

// a·X + b by randomLinearBinomial; b from [-N, N] without 0.
void drawLinearFactor(const MExpression& x, int n, Lead lead, int& a, int& b, MExpression& A, MExpression& B)
{
    int aReport = 0;
    int bReport = 0;
    randomLinearBinomial(x, MExpression(1), &aReport, &bReport, A, B, -n, n, kRandomInteger,
                         lead == Lead::One     ? MLeadDraw::kOne
                             : lead == Lead::Prime ? MLeadDraw::kPrime
                                                   : MLeadDraw::kPositive);
    a = aReport / kReportScale;
    b = bReport / kReportScale;
}

void loneVariable(int& a, int& b, MExpression& A, MExpression& B)
{
    a = 1;
    b = 0;
    A = MExpression(1);
    B = MExpression(0);
}

bool primitive(int a, int b)
{
    return gcd(a * kReportScale, b * kReportScale) <= kReportScale;
}

MExpression simplifiedLinear(const MExpression& x, const MExpression& a, const MExpression& b)
{
    return simplified(sum(product(a, x), b), kSimplifyStandard);
}

// -b/a (or b/a with flipped), simplified.
MExpression root(int a, int b, bool flipped)
{
    return simplified(quotient(MExpression(flipped ? b : -b), MExpression(a)), kSimplifyStandard);
}

// How many of a set's values are written over a bar, as " bars N".
QString fractionCount(const MMathObject& choice)
{
    if (choice.type() != kMathObjectSolutionSet || !choice.getObject())
        return QString();
    const MSolutionSet& set = *static_cast<const MSolutionSet*>(choice.getObject());
    int bars = 0;
    MExpression value;
    for (int i = 0; i < set.count(); ++i)
        bars += set.solutionAt(i, value) && choiceforms::printedNumbers(value).hasBar() ? 1 : 0;
    return QStringLiteral(" bars %1").arg(bars);
}

} // namespace

// --- construction ------------------------------------------------------------------

MSolveQuadFactorGenerator::MSolveQuadFactorGenerator()
    : MSolveQuadFactorGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kSpaceTrailing;
}

MSolveQuadFactorGenerator::~MSolveQuadFactorGenerator() = default;

int MSolveQuadFactorGenerator::largestNumber() const
{
    return quadsolve::largestNumberOfIndex(workingOptions().numberSize);
}

// --- factors ----------------------------------------------------------------------------

bool MSolveQuadFactorGenerator::makeFactoredQuadratic(const MSolveQuadFactorFields& o, Factors& f,
                                                      const MExpression& x, MAttemptBudget& budget)
{
    const int n = quadsolve::largestNumberOfIndex(o.numberSize);
    const bool noLinearTerm = o.includeNoLinearTerm != 0;
    bool accepted = false;
    while (!accepted) {
        if (!budget.spend())
            return false;
        switch (o.complexity) {
        case kLeftSideFactored:
            drawLinearFactor(x, n, randomChance(chance::kHalf) ? Lead::Positive : Lead::One, f.a1, f.b1, f.A1, f.B1);
            if (noLinearTerm && randomChance(kLoneFactorChanceFactored))
                loneVariable(f.a2, f.b2, f.A2, f.B2);
            else
                drawLinearFactor(x, n, randomChance(kSecondLeadChance) ? Lead::Positive : Lead::One, f.a2, f.b2, f.A2,
                                 f.B2);
            break;
        case kLeadOtherThanOne:
            if (randomChance(chance::kHalf)) {
                drawLinearFactor(x, n, Lead::Prime, f.a1, f.b1, f.A1, f.B1);
                drawLinearFactor(x, n, Lead::One, f.a2, f.b2, f.A2, f.B2);
            } else if (randomChance(chance::kHalf)) {
                drawLinearFactor(x, n, Lead::Prime, f.a1, f.b1, f.A1, f.B1);
                drawLinearFactor(x, n, Lead::Prime, f.a2, f.b2, f.A2, f.B2);
            } else {
                do {
                    if (!budget.spend())
                        return false;
                    drawLinearFactor(x, n, Lead::Positive, f.a1, f.b1, f.A1, f.B1);
                } while (f.a1 == 1);
                drawLinearFactor(x, n, Lead::One, f.a2, f.b2, f.A2, f.B2);
            }
            if (noLinearTerm && randomChance(kLoneFactorChanceOtherLead))
                loneVariable(f.a2, f.b2, f.A2, f.B2);
            break;
        default:
            drawLinearFactor(x, n, Lead::One, f.a1, f.b1, f.A1, f.B1);
            if (noLinearTerm && randomChance(kLoneFactorChanceUnitLead))
                loneVariable(f.a2, f.b2, f.A2, f.B2);
            else
                drawLinearFactor(x, n, Lead::One, f.a2, f.b2, f.A2, f.B2);
            break;
        }
        const bool squaresDifference = !noLinearTerm && f.a1 == f.a2 && f.b1 == -f.b2;
        accepted = f.a1 != 0 && f.a2 != 0 && primitive(f.a1, f.b1) && primitive(f.a2, f.b2) && !squaresDifference;
    }
    const int mode = o.commonFactorMode;
    f.k = mode == kQuadCommonFactorAlways || (mode == kQuadCommonFactorSometimes && randomChance(kCommonFactorChance))
        ? randomInt(2, n)
        : 1;
    f.K = MExpression(f.k);
    f.product = simplified(product(product(f.K, simplifiedLinear(x, f.A1, f.B1)), simplifiedLinear(x, f.A2, f.B2)),
                           o.complexity == kLeftSideFactored ? kSimplifyAlternative : kSimplifyStandard);
    return f.product.isValid();
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSolveQuadFactorGenerator::makeQuestion(const MSolveQuadFactorFields& o) const
{
    const int n = quadsolve::largestNumberOfIndex(o.numberSize);
    MAttemptBudget budget;
    const MExpression x = randomVariable();
    Factors f;
    const bool sound = makeFactoredQuadratic(o, f, x, budget);

    const int a = f.k * f.a1 * f.a2;
    const int b = f.k * (f.a1 * f.b2 + f.b1 * f.a2);
    const int c = f.k * f.b1 * f.b2;
    const MEquation equation = quadsolve::arrangedEquation(f.product, x, MExpression(a), MExpression(b),
                                                           MExpression(c), o.equationForm, n,
                                                           o.quadraticOnLeft != 0);
    MSolutionSet answer;
    answer.addSolution(root(f.a1, f.b1, false), 1);
    answer.addSolution(root(f.a2, f.b2, false), 1);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    // The factors in a fixed order: (x + 3)(x - 2) and (x - 2)(x + 3) are one question.
    const bool swapFactors = f.a2 < f.a1 || (f.a2 == f.a1 && f.b2 < f.b1);
    const int firstA = swapFactors ? f.a2 : f.a1;
    const int firstB = swapFactors ? f.b2 : f.b1;
    const int secondA = swapFactors ? f.a1 : f.a2;
    const int secondB = swapFactors ? f.b1 : f.b2;
    question->setSignature(kSignatureCode, firstA * kReportScale, firstB * kReportScale, secondA * kReportScale,
                           secondB * kReportScale, f.k, 0);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);

    const bool doubleRoot = answer.count() == 1;
    bool drawn = true;
    const choiceforms::MCandidateMaker candidate = [&](int, int& key) -> MMathObject {
        const int rule = randomInt(0, kLastWrongRule);
        Factors fresh;
        if (rule != 2 && !makeFactoredQuadratic(o, fresh, x, budget)) {
            drawn = false;
            key = quadsolve::solutionSetKey(answer);
            return MMathObject();
        }
        MSolutionSet set;
        switch (rule) {
        case 2:
            set.addSolution(root(f.a1, f.b1, true), 1);
            set.addSolution(root(f.a2, f.b2, true), 1);
            break;
        case 3:
        case 4:
            set.addSolution(root(f.a1, f.b1, rule == 4), 1);
            set.addSolution(root(fresh.a2, fresh.b2, false), 1);
            break;
        case 5:
        case 6:
            set.addSolution(root(fresh.a1, fresh.b1, false), 1);
            set.addSolution(root(f.a2, f.b2, rule == 6), 1);
            break;
        default:
            set.addSolution(root(fresh.a1, fresh.b1, false), 1);
            set.addSolution(root(fresh.a2, fresh.b2, false), 1);
            break;
        }
        // A double root is a one-value set: its wrong choices keep that form.
        if (doubleRoot && !quadsolve::oneValueBesideDoubleRoot(set, answer)) {
            key = quadsolve::solutionSetKey(answer);
            return MMathObject();
        }
        key = quadsolve::solutionSetKey(set);
        return MMathObject(set);
    };
    // The first wrong choice is looked for in the answer's printed form
    // (whole roots among fractions, or fractions among whole roots) and with
    // a negative root where the answer has one, or none where it has none
    // ({1, 8} stood alone among sets that each hold a negative), and as many
    // roots over a bar ({5/2, 5/3} among sets with one fraction).
    const int answerKey = quadsolve::solutionSetKey(answer);
    const auto form = [](const MMathObject& choice) {
        return choiceforms::printedForm(choice) + quadsolve::negativeValuesMark(choice) + fractionCount(choice);
    };
    const bool offered = offerWrongChoices(
        *question, answerKey, false, choiceforms::preferAnswerForm(candidate, answerKey, form(MMathObject(answer)), form));
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound && offered && drawn && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MSolveQuadFactorGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &commonFactorMode, &includeNoLinearTerm, &quadraticOnLeft,
                               &complexity,        &equationForm,     &numberSize };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (!ar.isStoring()) {
        // A complexity outside its group would draw nothing.
        complexity = indexOrDefault(complexity, kLastComplexity, MSolveQuadFactorFields().complexity);
    }
}
