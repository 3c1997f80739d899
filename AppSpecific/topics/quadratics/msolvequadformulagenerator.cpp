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

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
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

// How a set of formula roots prints: none, one value, two rational values,
// or radicals alone or beside the -b/2a term.
enum class RootsKind { None, Double, Rational, Radical, RadicalSum };

// Candidates a wrong choice spends looking for roots of the answer's kind.
constexpr int kSameKindDraws = 100;

RootsKind rootsKind(qint64 d, int b)
{
    if (d < 0)
        return RootsKind::None;
    if (d == 0)
        return RootsKind::Double;
    if (quadsolve::isSquare(d))
        return RootsKind::Rational;
    return b == 0 ? RootsKind::Radical : RootsKind::RadicalSum;
}

// Beside a double root a wrong choice states one value, so rational roots
// print as its like; beside "No solution" the wrong choices state two roots
// of the kinds the options ask for, as the other answers do.
bool sameKind(RootsKind answer, RootsKind wrong, int complexity)
{
    if (answer == RootsKind::None) {
        const bool rational = wrong == RootsKind::Rational;
        return wrong != RootsKind::Double && (complexity == kBothKinds || rational == (complexity == kRationalOnly));
    }
    if (answer == RootsKind::Double)
        return wrong == RootsKind::Double || wrong == RootsKind::Rational;
    return wrong == answer;
}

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

// The one value a wrong choice states beside a double root prints as the
// root does: of its sign and its numbers' form.
bool sameLookBesideDoubleRoot(const MSolutionSet& set, const MSolutionSet& answer)
{
    MSolutionSet single = set;
    MExpression value;
    MExpression root;
    double v = 0;
    double r = 0;
    if (!quadsolve::oneValueBesideDoubleRoot(single, answer) || !single.solutionAt(0, value)
        || !answer.solutionAt(0, root) || !value.evaluate(&v) || !root.evaluate(&r))
        return false;
    return (v < 0) == (r < 0)
        && choiceforms::printedFormOfEachValue(MMathObject(single))
        == choiceforms::printedFormOfEachValue(MMathObject(answer));
}

// Whether every value of the set prints as a whole number.
bool allValuesWhole(const MSolutionSet& set)
{
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        if (!set.solutionAt(i, value))
            return false;
        const choiceforms::MPrintedNumbers numbers = choiceforms::printedNumbers(value);
        if (numbers.root || numbers.hasBar() || (!numbers.places.isEmpty() && numbers.places.last() > 0))
            return false;
    }
    return true;
}

// The form of each value of a set, whole values apart from decimals.
QString valuesForm(const MMathObject& set)
{
    return choiceforms::printedFormOfEachValue(set) + quadsolve::wholeValuesMark(set);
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
    else if (o.complexity == kRationalOnly || (o.complexity == kBothKinds && randomChance(chance::kHalf)))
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
    quadsolve::MFormulaQuestion settings = quadsolve::formulaQuestionFor(
        o, q, sound, answersRevealed != 0, kSignatureCode, kInstruction, m_nSpaceTrailing,
        quadsolve::largestNumberOfIndex(o.numberSize));

    settings.wholeValuesApart = true;

    // Rules 0 to 5 change the latest triple, which a new quadratic (6 to 8) replaces.
    MQuadratic current = q;
    const RootsKind answerKind = rootsKind(q.discriminant(), q.b);
    const MSolutionSet answer =
        quadsolve::formulaSolutionSet(q.A, q.B, q.C, q.discriminant(), settings.decimals);
    const QString answerForm = valuesForm(MMathObject(answer));
    // At the smallest sizes the rational draws lead with 1 (or -1), so every
    // rational answer is whole: beside "No solution" a rational wrong set
    // of halves ({0.5}, {-1.5, -0.5}) would be a form only wrong choices
    // take, and is drawn again for a while.
    const bool rationalAnswersWhole = quadsolve::largestNumberOfIndex(o.numberSize) / 2 <= 1;
    auto drawSet = [&](MSolutionSet& set, qint64& d, int& b) {
        const qint64 a = current.a;
        const qint64 c = current.c;
        b = current.b;
        const MExpression minusB(-current.b);
        const MExpression minusC(-current.c);
        const MExpression one(1);
        const bool decimals = settings.decimals;
        switch (randomInt(0, kLastWrongRule)) {
        case 0:
            d = qint64(b) * b - 4 * a * c;
            set = quadsolve::formulaSolutionSet(current.A, minusB, current.C, d, decimals);
            return true;
        case 1:
            d = qint64(b) * b - 4 * c;
            set = quadsolve::formulaSolutionSet(one, current.B, current.C, d, decimals);
            return true;
        case 2:
            d = qint64(b) * b - 4 * c;
            set = quadsolve::formulaSolutionSet(one, minusB, current.C, d, decimals);
            return true;
        case 3:
            d = qint64(b) * b + 4 * a * c;
            set = quadsolve::formulaSolutionSet(current.A, current.B, minusC, d, decimals);
            return true;
        case 4:
            d = qint64(b) * b + 4 * a * c;
            set = quadsolve::formulaSolutionSet(current.A, minusB, minusC, d, decimals);
            return true;
        case 5:
            d = qint64(b) * b - a * c;
            set = quadsolve::formulaSolutionSet(current.A, current.B, quotient(current.C, MExpression(4)), d,
                                                decimals);
            return true;
        default:
            if (!makeRandomQuadratic(o, current, budget))
                return false;
            b = current.b;
            d = current.discriminant();
            set = quadsolve::formulaSolutionSet(current.A, current.B, current.C, d, decimals);
            return true;
        }
    };
    // A wrong choice states roots of the answer's kind where the rules give
    // one within kSameKindDraws: rational roots beside rational ones, a
    // radical with or without the -b term beside its like, each value of
    // the same form (whole, over a bar, decimals of as many places). "No
    // solution" stays a wrong choice as drawn. A draw passed over does not
    // become the latest triple.
    auto wrongSet = [&](MSolutionSet& set) {
        for (int draw = 0;; ++draw) {
            const MQuadratic before = current;
            qint64 d = 0;
            int b = 0;
            if (!drawSet(set, d, b))
                return false;
            if (d < 0 || draw + 1 >= kSameKindDraws)
                return true;
            const RootsKind wrongKind = rootsKind(d, b);
            const bool halves = answerKind == RootsKind::None && rationalAnswersWhole
                && (wrongKind == RootsKind::Rational || wrongKind == RootsKind::Double) && !allValuesWhole(set);
            if (!halves && sameKind(answerKind, wrongKind, o.complexity)
                && (answerKind != RootsKind::Double || sameLookBesideDoubleRoot(set, answer))
                && (answerKind == RootsKind::None || answerKind == RootsKind::Double
                    || valuesForm(MMathObject(set)) == answerForm))
                return true;
            current = before;
            if (!budget.spend())
                return false;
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
