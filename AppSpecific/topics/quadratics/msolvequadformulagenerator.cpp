// A quadratic is drawn for its kind of solutions: none (10 % when allowed:
// D < 0), rational (D a square, 0 included, with a from 1 to N/2 and c up
// to N²) or irrational (D positive and no square, c up to 2N). The leading
// coefficient may turn negative and b may be 0 as the options allow.
//
// The answer's roots come from the formula with the shared helper, so the
// wrong choices are formed exactly as the answer is, from changed triples;
// they are keyed by their values, so none states the answer's roots and
// none repeats another. Redraws spend the question's attempt budget; at its
// end the question rejects itself.

#include "msolvequadformulagenerator.h"

#include "msolvequadformulaoptions.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MSolveQuadFormulaGenerator, CObject, 1)

const char* const MSolveQuadFormulaGenerator::kDirections = "Solve each equation with the quadratic formula.";
const char* const MSolveQuadFormulaGenerator::kDescription = "Solving Quadratic Equations with The Quadratic Formula";

namespace {

using namespace topicexpr;
using quadsolve::MQuadratic;

constexpr int kNoSolutionChance = 10;
constexpr int kNegativeLeadChance = 40;
constexpr int kNoLinearChanceRational = 30;
constexpr int kNoLinearChance = 20;
constexpr int kLastWrongRule = 8;
const char kInstruction[] = "Use the quadratic formula: ";

enum class Kind { None, Rational, Irrational };

bool suits(Kind kind, qint64 d)
{
    switch (kind) {
    case Kind::None:
        return d < 0;
    case Kind::Rational:
        return quadsolve::isSquare(d);
    default:
        return d > 0 && !quadsolve::isSquare(d);
    }
}

} // namespace

// --- construction ------------------------------------------------------------------

MSolveQuadFormulaGenerator::MSolveQuadFormulaGenerator()
    : MSolveQuadFormulaGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kSpaceTrailing;
}

MSolveQuadFormulaGenerator::~MSolveQuadFormulaGenerator() = default;

int MSolveQuadFormulaGenerator::largestNumber() const
{
    return quadsolve::largestNumberOfIndex(workingOptions().numberSize);
}

// --- quadratics ------------------------------------------------------------------------

bool MSolveQuadFormulaGenerator::makeRandomQuadratic(const MSolveQuadFormulaFields& o, MQuadratic& q,
                                                     MAttemptBudget& budget)
{
    const int n = quadsolve::largestNumberOfIndex(o.numberSize);
    q.variable = randomVariable();
    Kind kind = Kind::Irrational;
    if (o.includeNoRealSolution && randomChance(kNoSolutionChance))
        kind = Kind::None;
    else if (o.complexity == 0 || (o.complexity == 2 && randomChance(chance::kHalf)))
        kind = Kind::Rational;
    const int noLinearChance = kind == Kind::Rational ? kNoLinearChanceRational : kNoLinearChance;
    int a = 1;
    int b = 0;
    int c = 0;
    do {
        if (!budget.spend())
            return false;
        if (kind == Kind::Rational) {
            a = randomInt(1, n / 2 > 1 ? n / 2 : 1);
            b = randomInt(-n, n, true);
            c = randomInt(-n * n, n * n, true);
        } else {
            a = randomInt(1, n);
            b = randomInt(-n, n, true);
            c = kind == Kind::None ? randomInt(-n, n, true) : randomInt(-2 * n, 2 * n, true);
        }
        if (o.leadingCanBeNegative && randomChance(kNegativeLeadChance))
            a = -a;
        if (o.includeNoLinearTerm && randomChance(noLinearChance))
            b = 0;
    } while (!suits(kind, quadsolve::discriminant(a, b, c)));
    quadsolve::setCoefficients(q, a, b, c);
    return q.expression.isValid();
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSolveQuadFormulaGenerator::makeQuestion(const MSolveQuadFormulaFields& o) const
{
    MAttemptBudget budget;
    MQuadratic q;
    const bool sound = makeRandomQuadratic(o, q, budget);
    const quadsolve::MFormulaQuestion settings = quadsolve::formulaQuestionFor(
        o, q, sound, answersRevealed != 0, kSignatureCode, kInstruction, m_nSpaceTrailing,
        quadsolve::largestNumberOfIndex(o.numberSize));

    // Rules 0 to 5 change the latest triple, which a new quadratic (6 to 8) replaces.
    MQuadratic current = q;
    auto wrongSet = [&](MSolutionSet& set) {
        const qint64 a = current.a;
        const qint64 b = current.b;
        const qint64 c = current.c;
        const MExpression minusB(-current.b);
        const MExpression minusC(-current.c);
        const MExpression one(1);
        const bool decimals = settings.decimals;
        switch (randomInt(0, kLastWrongRule)) {
        case 0:
            set = quadsolve::formulaSolutionSet(current.A, minusB, current.C, b * b - 4 * a * c, decimals);
            return true;
        case 1:
            set = quadsolve::formulaSolutionSet(one, current.B, current.C, b * b - 4 * c, decimals);
            return true;
        case 2:
            set = quadsolve::formulaSolutionSet(one, minusB, current.C, b * b - 4 * c, decimals);
            return true;
        case 3:
            set = quadsolve::formulaSolutionSet(current.A, current.B, minusC, b * b + 4 * a * c, decimals);
            return true;
        case 4:
            set = quadsolve::formulaSolutionSet(current.A, minusB, minusC, b * b + 4 * a * c, decimals);
            return true;
        case 5:
            set = quadsolve::formulaSolutionSet(current.A, current.B, quotient(current.C, MExpression(4)),
                                                b * b - a * c, decimals);
            return true;
        default:
            if (!makeRandomQuadratic(o, current, budget))
                return false;
            set = quadsolve::formulaSolutionSet(current.A, current.B, current.C, current.discriminant(), decimals);
            return true;
        }
    };
    return quadsolve::makeFormulaQuestion(settings, budget, wrongSet);
}

// --- archive --------------------------------------------------------------------------------

void MSolveQuadFormulaGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice,    &numberSize,           &includeNoLinearTerm,
                               &includeNoRealSolution, &quadraticOnLeft,     &irrationalAsDecimals,
                               &complexity,            &equationForm,        &leadingCanBeNegative };
    serializeOptionInts(ar, kStoredVersion, fields);
}
