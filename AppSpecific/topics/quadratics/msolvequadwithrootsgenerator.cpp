// Every equation is a·X² + c = r with whole a (never 0), c and r. Whether
// it has real solutions is decided first (10 % without, when allowed),
// then whether (r - c)/a is the square of a rational number or a whole
// number t from 2 to N² that is no square. One-step equations are X² = r,
// two-step a·X² = r or X² + c = r, three-step a·X² + c = r (written
// c + a·X² = r when a is negative).
//
// An equation without real solutions always has (r - c)/a < 0: with a
// negative a the three-step r is drawn from c + 1 ... c + 2|a|N. The
// answer is ±√((r - c)/a) simplified, or as decimals to thousandths; wrong
// choices are keyed by their values, so none has the answer's values and
// none repeats another, and the first is looked for in the answer's
// printed form. Redraws spend the question's attempt budget; at
// its end the question rejects itself.

#include "msolvequadwithrootsgenerator.h"

#include "msolvequadwithrootsoptions.h"
#include "quadraticsolving.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/answerhelpers.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QStringList>

#include <cstdlib>

M_IMPLEMENT_SERIAL(MSolveQuadWithRootsGenerator, CObject, 1)

const char* const MSolveQuadWithRootsGenerator::kDirections = "Solve each equation by taking square roots.";
const char* const MSolveQuadWithRootsGenerator::kDescription = "Solving Equations by Taking Square Roots";

namespace {

using namespace topicexpr;

constexpr int kNoSolutionChance = 10;
constexpr int kWholeSolutionChance = 70;
constexpr int kPositiveLeadChance = 85;
constexpr int kWrongRules = 8;
// Candidates a wrong choice spends looking for values without a root.
constexpr int kRationalDraws = 60;
const char kInstruction[] = "Solve by taking square roots: ";


MExpression rootOf(const MExpression& radicand)
{
    MExpression result;
    buildRoot(result, MExpression(2), radicand);
    return result;
}

// v and -v (or v twice, for one value only) into the set, in the answer's
// forms. Fractions stay improper: a mixed-number answer beside proper
// fractions among the choices would tell the forms apart.
void addPair(MSolutionSet& set, const MExpression& v, bool both, bool decimals)
{
    MExpression first(v);
    MExpression second = both ? v.buildNegation() : MExpression(v);
    approximateAnswerPair(first, second, decimals, decimals, false);
    set.addSolution(first, 1);
    set.addSolution(second, 1);
}

// Whether p/q (q not 0) is the square of a rational number: the values
// under a root that come out without one.
bool rationalSquare(qint64 p, qint64 q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (p < 0)
        return false;
    qint64 x = p;
    qint64 y = q;
    while (y != 0) {
        const qint64 t = x % y;
        x = y;
        y = t;
    }
    const qint64 g = x == 0 ? 1 : x;
    return quadsolve::isSquare(p / g) && quadsolve::isSquare(q / g);
}

// The forms its values print in, each once, whole values apart from
// decimals ({2.16} beside {2.449, -2.449}); a set of one value or two
// alike.
QString rootValueForms(const MMathObject& choice)
{
    if (choice.type() != kMathObjectSolutionSet || !choice.getObject())
        return QString();
    const MSolutionSet& set = *static_cast<const MSolutionSet*>(choice.getObject());
    QStringList forms;
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        if (!set.solutionAt(i, value))
            continue;
        const QString form = choiceforms::printedNumberForm(value);
        const QString each = form.isEmpty() ? QStringLiteral("whole") : form;
        if (!forms.contains(each))
            forms << each;
    }
    forms.sort();
    return forms.join(QLatin1Char(';'));
}

// A whole number from 2 to n² that is no square.
bool drawNonSquare(int n, int& t, MAttemptBudget& budget)
{
    do {
        if (!budget.spend())
            return false;
        t = randomInt(2, n * n);
    } while (isPerfectSquare(t));
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

MSolveQuadWithRootsGenerator::MSolveQuadWithRootsGenerator()
    : MSolveQuadWithRootsGeneratorBase(kDirections, kDescription)
{
}

MSolveQuadWithRootsGenerator::~MSolveQuadWithRootsGenerator() = default;

int MSolveQuadWithRootsGenerator::largestNumberOfIndex(int index)
{
    return quadsolve::largestNumberOfIndex(index);
}

int MSolveQuadWithRootsGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().p_nNumberSize);
}

// --- equations ------------------------------------------------------------------------

bool MSolveQuadWithRootsGenerator::makeEquation(const MSolveQuadWithRootsFields& o, Equation& e,
                                                MAttemptBudget& budget)
{
    const MSolveQuadWithRootsFields defaults;
    const int n = largestNumberOfIndex(o.p_nNumberSize);
    const int complexity = indexOrDefault(o.p_nComplexity, kThreeStepRoots, defaults.p_nComplexity);
    const int answerType = indexOrDefault(o.p_nAnswerType, kEitherAnswers, defaults.p_nAnswerType);
    const bool fractions = o.p_bFractions != 0;
    const bool none = o.p_bNoSolution && randomChance(kNoSolutionChance);
    const bool rational
        = answerType == kRationalAnswers || (answerType == kEitherAnswers && randomChance(chance::kHalf));
    int t = 0;
    if (!none && !rational && !drawNonSquare(n, t, budget))
        return false;

    e.X = randomVariable();
    bool constantFirst = false;
    e.a = 1;
    e.c = 0;
    if (complexity == kOneStepRoots) {
        if (none) {
            e.r = -randomInt(1, n * n);
        } else if (rational) {
            const int k = randomInt(0, n);
            e.r = k * k;
        } else {
            e.r = t;
        }
    } else if (complexity == kTwoStepRoots && randomChance(chance::kHalf)) {
        do {
            if (!budget.spend())
                return false;
            e.a = randomInt(-n, n, true);
        } while (e.a == 1);
        if (none) {
            e.r = -(randomInt(1, n) * randomInt(1, n) * e.a);
        } else if (rational) {
            const bool whole = fractions && randomChance(kWholeSolutionChance);
            if (!whole)
                e.a = e.a * e.a;
            const int k = randomInt(1, n);
            e.r = whole ? e.a * k * k : k * k;
        } else {
            e.r = e.a * t;
        }
    } else if (complexity == kTwoStepRoots) {
        e.c = randomInt(-n, n, true);
        if (none) {
            e.r = randomInt(-2 * n, e.c - 1);
        } else if (rational) {
            const int k = randomInt(0, n);
            e.r = k * k + e.c;
        } else {
            e.r = t + e.c;
        }
    } else {
        if (randomChance(kPositiveLeadChance)) {
            e.a = randomInt(2, n);
        } else {
            e.a = randomInt(-n, -2);
            constantFirst = true;
        }
        e.c = randomInt(-n, n, true);
        if (none) {
            // (r - c)/a < 0 on either sign of a.
            const int reach = 2 * std::abs(e.a) * n;
            e.r = e.a > 0 ? randomInt(-reach, e.c - 1) : randomInt(e.c + 1, e.c + reach);
        } else if (rational) {
            const int k = randomInt(1, n);
            if (fractions && randomChance(kWholeSolutionChance)) {
                e.r = e.a * k * k + e.c;
            } else {
                const int b = randomInt(2, n);
                e.a = b * b;
                e.r = k * k + e.c;
            }
        } else {
            e.r = e.a * t + e.c;
        }
    }

    e.A = MExpression(e.a);
    e.C = MExpression(e.c);
    e.R = MExpression(e.r);
    const MExpression square = product(product(e.A, e.X), e.X);
    e.left = simplified(constantFirst ? sum(e.C, square) : sum(square, e.C), kSimplifyStandard);
    e.right = simplified(e.R, kSimplifyStandard);
    return e.left.isValid() && e.right.isValid();
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSolveQuadWithRootsGenerator::makeQuestion(const MSolveQuadWithRootsFields& o) const
{
    const MSolveQuadWithRootsFields defaults;
    const bool decimals = indexOrDefault(o.p_nIrrationalAs, 1, defaults.p_nIrrationalAs) == 1;
    MAttemptBudget budget;
    Equation e;
    bool sound = makeEquation(o, e, budget);

    MSolutionSet answer;
    if (sound && e.hasRealSolutions())
        addPair(answer, rootOf(quotient(difference(e.R, e.C), e.A)), true, decimals);

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, e.a, e.c, e.r, 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(MEquation(e.left, e.right)) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // Rules 0 to 4 work on the latest equation, which a fresh run (5 to 7) replaces.
    // rational tells whether the candidate's values come without a root.
    auto draw = [&](int& key, bool& rational) -> MMathObject {
        MSolutionSet set;
        const int rule = randomInt(0, kWrongRules - 1);
        const double moved = double(e.r + e.c) / e.a;
        rational = true;
        switch (rule) {
        case 0:
            if (e.hasRealSolutions())
                addPair(set, rootOf(quotient(difference(e.R, e.C), e.A)), false, decimals);
            rational = rationalSquare(qint64(e.r) - e.c, e.a);
            break;
        case 1:
        case 2:
            if (moved >= 0)
                addPair(set, rootOf(quotient(sum(e.R, e.C), e.A)), rule == 1, decimals);
            rational = rationalSquare(qint64(e.r) + e.c, e.a);
            break;
        case 3:
            addPair(set, quotient(difference(e.R, e.C), e.A), true, decimals);
            break;
        case 4:
            addPair(set, quotient(sum(e.R, e.C), e.A), true, decimals);
            break;
        default:
            if (!makeEquation(o, e, budget)) {
                key = quadsolve::solutionSetKey(answer);
                return MMathObject();
            }
            if (e.hasRealSolutions())
                addPair(set, rootOf(quotient(difference(e.R, e.C), e.A)), true, decimals);
            rational = rationalSquare(qint64(e.r) - e.c, e.a);
            break;
        }
        key = quadsolve::solutionSetKey(set);
        return MMathObject(set);
    };
    // Beside rational roots a wrong choice states values without a root
    // where the rules give one within kRationalDraws (a radical, or its
    // decimals to thousandths, stood out among rational answers), and
    // decimals of the answer's places; a draw passed over does not become
    // the latest equation.
    // Beside "No solution" the values are as the options' answers are.
    const int answerType = indexOrDefault(o.p_nAnswerType, kEitherAnswers, defaults.p_nAnswerType);
    const bool answerRational =
        answer.count() > 0 ? rationalSquare(qint64(e.r) - e.c, e.a) : answerType == kRationalAnswers;
    const QString answerForm = rootValueForms(MMathObject(answer));
    auto candidate = [&](int, int& key) -> MMathObject {
        for (int attempt = 0;; ++attempt) {
            const Equation before = e;
            bool rational = true;
            MMathObject set = draw(key, rational);
            if (set.type() != kMathObjectSolutionSet || static_cast<const MSolutionSet*>(set.getObject())->count() == 0
                || attempt + 1 >= kRationalDraws)
                return set;
            // The one value of a root taken without its ± comes as often as
            // the rules draw it: only a first draw may give it.
            const int count = static_cast<const MSolutionSet*>(set.getObject())->count();
            const bool kind = rational || !answerRational;
            if (count == 1 && answer.count() > 1) {
                if (attempt == 0 && kind)
                    return set;
            } else if (kind && (!decimals || answer.count() == 0 || rootValueForms(set) == answerForm)) {
                return set;
            }
            e = before;
            if (!budget.spend())
                return set;
        }
    };
    // The first wrong choice is looked for in the answer's printed form
    // (whole numbers, fractions, roots, decimals to the same places), so that
    // the answer does not stand out among the rules' draws.
    const int answerKey = quadsolve::solutionSetKey(answer);
    const choiceforms::MCandidateMaker inAnswerForm = answer.count() > 0
        ? choiceforms::preferAnswerForm(candidate, answerKey, choiceforms::printedForm(MMathObject(answer)),
                                        [](const MMathObject& choice) { return choiceforms::printedForm(choice); })
        : choiceforms::MCandidateMaker(candidate);
    sound = sound && offerWrongChoices(*question, answerKey, false, inAnswerForm);
    return finishQuestion(question, body, sound && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MSolveQuadWithRootsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_nNumberSize, &p_bMultipleChoice, &p_nAnswerType, &p_nIrrationalAs,
                               &p_bNoSolution, &p_nComplexity,     &p_bFractions };
    serializeOptionInts(ar, kStoredVersion, fields);
}
