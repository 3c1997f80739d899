// One build: the letters c, d, r, g come from one group of "cdrg", "mnpz",
// "kwvu", the letter to solve for x and its partner y from "xy" or "ab";
// the builder of the number of variables writes the two sides from them
// with combineRandomly; an equation whose left side is a lone number is
// turned round; too few distinct letters reject the build. The answer is
// MEquation::solveForVariable in mode 604, then (without numbers) a sign
// form that keeps numerator and denominator readable, then the checks:
// no number above 32, not 0, not the left side or its negative.
//
// combineRandomly without numbers joins the two operands as they are
// (x + c, c - x, x c, c / x); with numbers each operand gets a factor from
// -4..4 (never 0), and withConstant replaces the second operand by a number
// (-4..4 for a sum or difference, 2..5 or -5..-2 for a product or
// quotient), as in 3x - 4 or -5/(2x).
//
// Wrong choices are the slips of makeWrongChoice; one equivalent to an
// earlier one is drawn again, and each one shown (the first three on a page
// of four choices) keeps the answer's form (a quotient or none): the answer
// is never the only quotient among sums and products, and a quotient's
// slips (signs dropped, turned over) print its bar and terms as it does.
// The last one shown is also drawn again, for a while, where it
// would leave the answer alone in a look (choiceforms.h), the draw after
// each one so passed over a slip of the operation that keeps the signs (a
// quotient turned over or multiplied out, a sum's first term times the
// rest), so that an answer without a minus sign is not the only one among
// slips that each negate a term.
//
// A question signs by its equation as a student reads it, the letters set
// aside: two equations that differ only in their letters, or in the order
// of a sum's terms, are one question, so that a set never holds both. Without
// numbers the forms are then the whole of the variety, and a narrow choice
// of options ends in the possibilities being exhausted. So that "Some" with
// factoring (the Hard preset) fills a set of 20, its forms without numbers
// join x and y by a sum or a difference, and its draw 2 has a family of its
// own: x on both sides (c x + y = g x + d, g (x + y) = c x,
// (x + y)/c = x/g) or, one-sided, g = x + c x y, g = (x + c)/(x + y) and
// g = x/c + x/y, each join again a sum or a difference.
//
// Every build starts from cleared sides. With numbers the draw 2 has no form
// and rejects itself, so that the two factoring families come out equally
// often.

#include "mliteralequationsgenerator.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression_negateterms.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QList>

M_IMPLEMENT_SERIAL(MLiteralEquationsGenerator, CObject, 1)

namespace {

// Wrong choices per question, and draws of one before the question gives up.
constexpr int kLiteralWrongChoices = 4;
constexpr int kLiteralWrongRedraws = 50;

constexpr int kSwapChance = 40;
constexpr int kOneSidedChance = 33;
constexpr int kNumberRange = 6;
constexpr int kFactorRange = 4;
// The largest number an answer may show.
constexpr double kLargestAnswerNumber = 32;

const char kLetterPool[] = "cdrgmnpzkwvu";
const char kSolveForPool[] = "xyab";
const char kDirections[] = "Solve each equation for the indicated variable.";
const char kDescription[] = "Solving Literal Equations";
const char kInstruction[] = "Solve each equation for the given variable: ";
const char kForText[] = " , for ";

// a op b, op one of the four operations of the fields.
MExpression joinedBy(int op, const MExpression& a, const MExpression& b)
{
    MExpression result;
    MExpression* built = nullptr;
    switch (op) {
    case MLiteralEquationsGenerator::kSum:
        built = a.buildSum(b);
        break;
    case MLiteralEquationsGenerator::kDifference:
        a.buildDifference(result, b);
        return result;
    case MLiteralEquationsGenerator::kProduct:
        built = a.buildProduct(b);
        break;
    default:
        built = a.buildQuotient(b);
        break;
    }
    result.moveFrom(*built);
    delete built;
    return result;
}

// The product of all the factors, each multiplied in.
MExpression productOfAll(std::initializer_list<MExpression> factors)
{
    MExpression result;
    bool first = true;
    for (const MExpression& f : factors) {
        if (first)
            result = f;
        else
            result.multiplyInPlace(f);
        first = false;
    }
    return result;
}

using topicexpr::difference;
using topicexpr::quotient;
using topicexpr::simplified;
using topicexpr::sum;

// A number k: a non-zero integer from -6 to 6.
MExpression k()
{
    return randomNumber(-kNumberRange, kNumberRange, kRandomInteger, true);
}

bool isSumOrDifference(int op)
{
    return op == MLiteralEquationsGenerator::kSum || op == MLiteralEquationsGenerator::kDifference;
}

// The simplification of a one-sided many-variables right side without
// factoring, by the operations that made its two parts and joined them.
int manyVariablesMode(int op1, int op2, int op3)
{
    using G = MLiteralEquationsGenerator;
    bool split = false;
    if (op1 == G::kQuotient && op2 == G::kQuotient)
        split = op3 == G::kSum || op3 == G::kProduct;
    else if (op1 == G::kQuotient && op2 == G::kProduct)
        split = op3 == G::kDifference;
    else if (op1 == G::kQuotient)
        split = isSumOrDifference(op3);
    else if (op1 == G::kProduct)
        split = op3 == G::kDifference;
    else if (op2 == G::kQuotient)
        split = isSumOrDifference(op3);
    else
        split = op3 == G::kDifference;
    return split ? kSimplifyWithDivision : kSimplifyAlternative;
}

// The value of e with each of the letters set to the value beside it;
// false where it has none.
bool valueWith(const MExpression& e, const char* letters, const double* values, int count, double& out)
{
    MExpression bound = e;
    for (int i = 0; i < count; ++i)
        bound.substituteVariable(letters[i], MExpression(values[i]), 0);
    return bound.evaluate(&out) && std::isfinite(out);
}

// The letters of both expressions, each once.
int lettersOf(const MExpression& a, const MExpression& b, char (&letters)[64])
{
    const MExpression both = sum(a, b);
    int count = 0;
    both.getVariableLetters(count, letters, false, false);
    return std::min(count, 64);
}

// Whether the two expressions agree at a few fixed points of all their
// letters: the engine's equivalence test misses some sign forms, such as
// -y / (-u k + 1) against y / (u k - 1). The points are fixed so that the
// check draws nothing from the question's random sequence.
bool agreeAtPoints(const MExpression& a, const MExpression& b)
{
    static const double kPoints[] = { 1.37, -2.21, 3.73, 0.59, -4.43, 2.87, -0.77, 5.11 };
    constexpr int kPointCount = int(sizeof(kPoints) / sizeof(kPoints[0]));
    char letters[64] = {};
    const int count = lettersOf(a, b, letters);
    int defined = 0;
    for (int shift = 0; shift < 4; ++shift) {
        double values[64] = {};
        for (int i = 0; i < count; ++i)
            values[i] = kPoints[(i + 3 * shift) % kPointCount];
        double va = 0;
        double vb = 0;
        if (!valueWith(a, letters, values, count, va) || !valueWith(b, letters, values, count, vb))
            continue;
        ++defined;
        if (std::fabs(va - vb) > 1e-9 * std::max(1.0, std::max(std::fabs(va), std::fabs(vb))))
            return false;
    }
    return defined > 0;
}

// Few variables without numbers or factoring: every equation is g = x op c,
// and its slips are made of c and g alone.
bool slipsOfTwoLetters(const MLiteralEquationsFields& o, bool noNumbers, bool factoring)
{
    return MLiteralEquationsGenerator::numVariables(o) == kFewVariables && noNumbers && !factoring;
}

// A value to a millionth as a signature value, folded into 32 bits.
qint32 valueCode(qint64 millionths)
{
    return qint32(quint32(millionths) ^ quint32(quint64(millionths) >> 32) * 40503u);
}

// The equation's signature as a student reads it, its letters aside: the
// values of its two sides with the letter solved for at one value and the
// other letters at fixed values in every order, the least pair taken. Two
// equations that differ only in their letters ("c a = d + r" and
// "k a = w + v"), or in the order of a sum or a product, sign alike; the
// sides keep their places, so that g = (x + y)/(c x) and g c x = x + y
// stay two questions. An equation that has no value at any order signs by
// its text with the letters renamed.
void letterFreeSignature(const MEquation& equation, char solveFor, qint32& left, qint32& right)
{
    // Away from small fractions and from each other's sums and negatives,
    // so that no denominator of the builders' forms is 0 and different
    // equations do not meet.
    static const double kSolveForValue = 1.4142;
    static const double kOtherValues[] = { 2.7183, -1.7321, 3.1416, 0.5772, -2.2361, 1.6180, -0.6931 };
    constexpr int kOthers = int(sizeof(kOtherValues) / sizeof(kOtherValues[0]));
    char all[64] = {};
    const int count = lettersOf(equation.left(), equation.right(), all);
    char letters[64] = {};
    int others = 0;
    letters[others] = solveFor;
    for (int i = 0; i < count; ++i) {
        if (all[i] != solveFor && others < kOthers)
            letters[++others] = all[i];
    }
    std::sort(letters + 1, letters + 1 + others);
    bool found = false;
    qint64 best[2] = {};
    int order[kOthers] = {};
    for (int i = 0; i < others; ++i)
        order[i] = i;
    do {
        double values[kOthers + 1] = { kSolveForValue };
        for (int i = 0; i < others; ++i)
            values[1 + i] = kOtherValues[order[i]];
        double l = 0;
        double r = 0;
        if (!valueWith(equation.left(), letters, values, others + 1, l)
            || !valueWith(equation.right(), letters, values, others + 1, r) || std::fabs(l) > 1e12
            || std::fabs(r) > 1e12)
            continue;
        const qint64 pair[2] = { std::llround(l * 1e6), std::llround(r * 1e6) };
        if (!found || std::lexicographical_compare(pair, pair + 2, best, best + 2)) {
            best[0] = pair[0];
            best[1] = pair[1];
            found = true;
        }
    } while (std::next_permutation(order, order + others));
    if (!found) {
        const QString text = MMathObject(equation).toText().toQString();
        left = signaturetext::textCode(signaturetext::withLettersInOrder(text));
        right = 0;
        return;
    }
    left = valueCode(best[0]);
    right = valueCode(best[1]);
}

} // namespace

// The working values of one build; every build draws its letters and
// clears its sides first.
struct MLiteralEquationsGenerator::Build : MRestartTopicState
{
    bool noNumbers = true;
    bool factoring = false;
    MExpression left;
    MExpression right;
    MExpression solveFor;
    MExpression partner;
    // c, d, r, g in this order.
    MExpression letters[4];
    MExpression variable;
    MExpression solution;
    MEquation equation;
    // The wrong choices made for the question being built.
    QList<MExpression> wrongMade;

    Operands operands() const { return noNumbers ? kLettersAsTheyAre : kWithNumbers; }
};

// --- construction ------------------------------------------------------------------

// The texts never change with the options or the questions.
MLiteralEquationsGenerator::MLiteralEquationsGenerator()
    : MLiteralEquationsGeneratorBase(kDirections, kDescription)
{
    topicCode = kSignatureCode;
    wrongChoiceSource = kWrongFromHook;
}

MLiteralEquationsGenerator::~MLiteralEquationsGenerator() = default;

int MLiteralEquationsGenerator::numVariables(const MLiteralEquationsFields& o)
{
    const int n = o.m_nNumVariables;
    return n >= kFewVariables && n <= kManyVariables ? n : kSomeVariables;
}

const MEquation& MLiteralEquationsGenerator::equation(MRestartBuild& build)
{
    return build.topicState<Build>().equation;
}

const MExpression& MLiteralEquationsGenerator::solveFor(MRestartBuild& build)
{
    return build.topicState<Build>().solveFor;
}

bool MLiteralEquationsGenerator::twoSidedForm(const MLiteralEquationsFields& o)
{
    return !o.m_bVarOneSide && !randomChance(kOneSidedChance);
}

// --- the builders ---------------------------------------------------------------------------

void MLiteralEquationsGenerator::combineRandomly(MExpression a, MExpression b, MExpression& result, int& operation,
                                                 bool withConstant, int excludedOperation, Operands operands)
{
    int op = randomInt(kSum, kQuotient);
    while (op == excludedOperation)
        op = randomInt(kSum, kQuotient);
    if (operands == kLettersAsTheyAre) {
        if (randomChance(kSwapChance))
            std::swap(a, b);
        result = joinedBy(op, a, b);
        if (op == kProduct || op == kQuotient)
            result.simplify(kSimplifyStandard);
        if (result.classifyProduct() != 0)
            result.simplifyNodeAlternative(nullptr);
    } else {
        a.multiplyInPlace(MExpression(randomInt(-kFactorRange, kFactorRange, true)));
        b.multiplyInPlace(MExpression(randomInt(-kFactorRange, kFactorRange, true)));
        a.simplify(kSimplifyNormalise);
        b.simplify(kSimplifyNormalise);
        const bool swapped = randomChance(kSwapChance);
        if (swapped)
            std::swap(a, b);
        if (withConstant) {
            int number = 0;
            if (op == kSum || op == kDifference)
                number = randomInt(-kFactorRange, kFactorRange, true);
            else
                number = randomChance(chance::kHalf) ? randomInt(2, 5) : randomInt(-5, -2);
            // The operand that came in second.
            (swapped ? a : b) = MExpression(number);
        }
        result = joinedBy(op, a, b);
        result.simplify(op == kSum || op == kDifference ? kSimplifyNormalise : kSimplifyStandard);
    }
    operation = op;
}

bool MLiteralEquationsGenerator::buildFewVariables(Build& work, const MLiteralEquationsFields& o)
{
    const bool factoring = work.factoring;
    const MExpression& x = work.solveFor;
    const MExpression& c = work.letters[0];
    const MExpression& g = work.letters[3];
    int op = 0;
    if (!factoring) {
        if (work.noNumbers) {
            work.left = g;
            combineRandomly(x, c, work.right, op, false, kNoOperation, work.operands());
        } else if (twoSidedForm(o)) {
            work.left = k();
            combineRandomly(x, c, work.right, op, false, kNoOperation, work.operands());
        } else {
            work.left = g;
            combineRandomly(x, c, work.right, op, true, kNoOperation, work.operands());
        }
        return true;
    }
    MExpression t;
    combineRandomly(x, c, t, op, true, kQuotient, work.operands());
    const bool twoSided = twoSidedForm(o);
    if (isSumOrDifference(op)) {
        if (twoSided) {
            work.left = t;
            work.right = simplified(productOfAll({ x, g }), kSimplifyStandard);
        } else {
            work.left = g;
            work.right = quotient(t, x);
        }
    } else if (twoSided) {
        work.left = t;
        work.right = sum(x, g);
    } else {
        work.left = g;
        t.buildDifference(work.right, x);
    }
    return true;
}

bool MLiteralEquationsGenerator::buildSomeVariables(Build& work, const MLiteralEquationsFields& o)
{
    const bool factoring = work.factoring;
    const MExpression& x = work.solveFor;
    MExpression& y = work.partner;
    MExpression& c = work.letters[0];
    const MExpression& d = work.letters[1];
    const MExpression& r = work.letters[2];
    MExpression& g = work.letters[3];
    const bool numbers = !work.noNumbers;
    int op = 0;
    if (!factoring) {
        if (twoSidedForm(o)) {
            combineRandomly(x, c, work.left, op, numbers, kNoOperation, work.operands());
            combineRandomly(d, r, work.right, op, false, kNoOperation, work.operands());
        } else {
            work.left = g;
            MExpression t;
            combineRandomly(x, c, t, op, numbers, kNoOperation, work.operands());
            combineRandomly(t, y, work.right, op, false, kNoOperation, work.operands());
            work.right.simplify(kSimplifySmallest);
        }
        return true;
    }
    // Without numbers a join of two parts is a sum or a difference; with
    // numbers, whose signs vary the forms, always a sum.
    const auto join = [numbers](const MExpression& a, const MExpression& b) {
        return numbers || !randomChance(chance::kHalf) ? sum(a, b) : difference(a, b);
    };
    const int s = randomInt(1, 3);
    if (s == 3) {
        if (twoSidedForm(o)) {
            if (randomChance(chance::kThreeInTen)) {
                work.left = numbers ? productOfAll({ g, c, x, k() }) : productOfAll({ g, c, x });
                work.right = numbers ? sum(productOfAll({ k(), x }), k()) : join(x, y);
            } else if (randomChance(chance::kHalf)) {
                work.left = numbers ? productOfAll({ g, x, k() }) : productOfAll({ g, x });
                work.right = numbers ? quotient(sum(productOfAll({ k(), x }), productOfAll({ k(), y })), k())
                                     : quotient(join(x, y), c);
            } else {
                work.left = numbers ? productOfAll({ g, k() }) : productOfAll({ g, c });
                work.right = numbers ? quotient(sum(productOfAll({ k(), x }), k()), productOfAll({ k(), x }))
                                     : quotient(join(x, y), x);
            }
        } else {
            work.left = g;
            work.right = numbers ? quotient(sum(productOfAll({ k(), x }), k()), productOfAll({ k(), c, x }))
                                 : quotient(join(x, y), productOfAll({ c, x }));
        }
    } else if (s == 1) {
        // c and y become c x and y x for the rest of the build.
        c = simplified(numbers ? productOfAll({ c, x, k() }) : productOfAll({ c, x }), kSimplifySmallest);
        y = simplified(numbers ? productOfAll({ y, x, k() }) : productOfAll({ y, x }), kSimplifySmallest);
        if (!twoSidedForm(o)) {
            work.left = g;
            work.right = join(c, y);
        } else if (!numbers) {
            work.left = join(g, c);
            work.right = y;
        } else {
            g = k();
            work.left = randomChance(chance::kThreeInFive) ? sum(g, c) : sum(y, c);
            work.right = randomChance(chance::kThreeInFive) ? y : g;
        }
    } else if (numbers) {
        // The draw 2 has no form with numbers.
        return false;
    } else if (twoSidedForm(o)) {
        const int form = randomInt(1, 3);
        if (form == 1) {
            work.left = join(productOfAll({ c, x }), y);
            work.right = sum(productOfAll({ g, x }), d);
        } else if (form == 2) {
            work.left = productOfAll({ g, join(x, y) });
            work.right = productOfAll({ c, x });
        } else {
            work.left = quotient(join(x, y), c);
            work.right = quotient(x, g);
        }
    } else {
        work.left = g;
        const int form = randomInt(1, 3);
        if (form == 1)
            work.right = join(x, productOfAll({ c, x, y }));
        else if (form == 2)
            work.right = quotient(join(x, c), join(x, y));
        else
            work.right = join(quotient(x, c), quotient(x, y));
    }
    work.left.simplify(kSimplifySmallest);
    work.right.simplify(kSimplifyStandard);
    return true;
}

bool MLiteralEquationsGenerator::buildManyVariables(Build& work, const MLiteralEquationsFields& o)
{
    const bool factoring = work.factoring;
    const MExpression& x = work.solveFor;
    MExpression& y = work.partner;
    const MExpression& c = work.letters[0];
    const MExpression& d = work.letters[1];
    const MExpression& r = work.letters[2];
    const MExpression& g = work.letters[3];
    const bool numbers = !work.noNumbers;
    const int excluded = factoring ? kQuotient : kNoOperation;
    MExpression p;
    MExpression q;
    int op1 = 0;
    int op2 = 0;
    int op3 = 0;
    combineRandomly(x, c, p, op1, numbers, excluded, work.operands());
    combineRandomly(d, r, q, op2, factoring && numbers, excluded, work.operands());
    if (twoSidedForm(o)) {
        if (!numbers) {
            work.left = p;
        } else if (randomChance(chance::kHalf)) {
            work.left
                = makeRandomLinearBinomial(x, c, -kNumberRange, kNumberRange, kRandomInteger, MLeadDraw::kPositive);
            work.left.simplify(kSimplifyStandard);
        } else {
            int report[2] = {};
            work.left = randomOneOperationExpression(x, kNumberRange, kRandomInteger, report, true);
        }
        if (!factoring) {
            combineRandomly(q, y, work.right, op3, false, kNoOperation, work.operands());
            if (numbers)
                work.right.simplify(kSimplifySmallest);
        } else {
            y = simplified(productOfAll({ y, x }), kSimplifySmallest);
            if (isSumOrDifference(op1) && !isSumOrDifference(op2))
                combineRandomly(q, y, work.right, op3, false, kQuotient, work.operands());
            else
                work.right = sum(q, y);
        }
        return true;
    }
    work.left = g;
    if (!factoring) {
        combineRandomly(p, q, work.right, op3, false, kNoOperation, work.operands());
        work.right.simplify(manyVariablesMode(op1, op2, op3));
        return true;
    }
    auto term = [numbers](const MExpression& letter) { return numbers ? productOfAll({ k(), letter }) : letter; };
    if (randomChance(chance::kHalf)) {
        if (randomChance(chance::kSevenInTen)) {
            work.right = sum(productOfAll({ sum(term(c), term(d)), x }), term(r));
            work.right.simplify(kSimplifyAlternative);
        } else {
            work.right = productOfAll({ sum(sum(term(c), term(d)), term(r)), x });
            work.right.simplify(kSimplifyWithDivision);
        }
    } else {
        const MExpression top = sum(numbers ? productOfAll({ k(), x, c }) : productOfAll({ x, c }), term(r));
        const MExpression bottom = numbers ? productOfAll({ k(), x, d }) : productOfAll({ x, d });
        work.right = quotient(top, bottom);
        work.right.simplify(kSimplifyAlternative);
    }
    return true;
}

// --- one question ------------------------------------------------------------------------------

void MLiteralEquationsGenerator::buildQuestionContent(MRestartBuild& build, bool) const
{
    const MLiteralEquationsFields& o = workingOptions();
    Build& work = build.topicState<Build>();
    work.wrongMade.clear();
    work.noNumbers = o.m_bNoNumbers;
    work.factoring = o.m_nComplexity == 1;
    work.left = MExpression();
    work.right = MExpression();
    randomVariableQuadruple(work.letters[0], work.letters[1], work.letters[2], work.letters[3], kLetterPool);
    randomVariablePair(work.solveFor, work.partner, kSolveForPool);

    const int variables = numVariables(o);
    bool built = false;
    if (variables == kFewVariables)
        built = buildFewVariables(work, o);
    else if (variables == kSomeVariables)
        built = buildSomeVariables(work, o);
    else
        built = buildManyVariables(work, o);
    if (!built) {
        build.rejected = true;
        return;
    }

    work.equation = MEquation(work.left, work.right);
    // A lone number stands on the right.
    if (!work.left.hasVariables(false))
        work.equation = MEquation(work.right, work.left);
    const int fewest = variables == kFewVariables ? 2 : variables == kSomeVariables ? 3 : 4;
    if (work.equation.countVariables(true, true) < fewest) {
        build.rejected = true;
        return;
    }

    MMathList line{ MMathObject(work.equation) };
    build.questionText.appendLine(line);
    build.questionText.append(MMathObject(kForText));
    build.questionText.append(MMathObject(work.solveFor));

    MMathList solved = makeAnswer(work, o, build.rejected);
    if (build.rejected)
        return;
    build.answer.takeFrom(solved);

    // One equation in other letters is one question for a student.
    std::array<qint32, 6>& values = build.signatureValues;
    letterFreeSignature(work.equation, work.solveFor.getSingleVariable(), values[0], values[1]);
    for (int i = 2; i < 6; ++i)
        values[i] = 0;
}

void MLiteralEquationsGenerator::negateBoth(MExpression& numerator, MExpression& denominator)
{
    numerator.multiplyInPlace(MExpression(-1));
    numerator.simplify(kSimplifySmallest);
    denominator.multiplyInPlace(MExpression(-1));
    denominator.simplify(kSimplifySmallest);
}

MMathList MLiteralEquationsGenerator::makeAnswer(Build& work, const MLiteralEquationsFields& o, bool& rejected)
{
    const char letter = work.solveFor.getSingleVariable();
    MEquation solved;
    if (!letter || !work.equation.solveForVariable(letter, solved, kSimplifySmallest)) {
        rejected = true;
        return MMathList();
    }
    const char letterText[2] = { letter, 0 };
    work.variable = MExpression(letterText);
    MExpression s = solved.rightSide();
    const MExpression& left = work.left;
    const MExpression& right = work.right;

    MExpression n;
    MExpression d;
    if (work.noNumbers && s.getNumerator(n) && s.getDenominator(d)) {
        const int count = right.countTermsWithVariable(letter);
        const int leftSize = left.measureSize();
        const int complexity = o.m_nComplexity;
        int flips = 0;
        if (numVariables(o) == kManyVariables) {
            if (complexity == 0 && leftSize == 1 && right.measureSize() > 7 && right.kind() == kExpressionProduct
                && right.containsKind(kExpressionSum) && right.childCount() >= 2) {
                MExpression first;
                MExpression second;
                right.copyChild(first, 0);
                right.copyChild(second, 1);
                const MExpression& chosen = first.countTermsWithVariable(letter) > 0 ? first : second;
                MExpression with;
                MExpression without;
                if (chosen.splitByVariable(letter, with, without) && with.isNegative())
                    ++flips;
            }
            if (complexity == 1 && leftSize == 2 && right.kind() == kExpressionSum && right.measureSize() > 3)
                ++flips;
            if ((complexity == 1 && leftSize == 5 && right.kind() == kExpressionSum)
                || (complexity == 0 && leftSize == 5 && right.kind() == kExpressionQuotient)) {
                MExpression with;
                MExpression without;
                if (left.splitByVariable(letter, with, without) && with.isEquivalentTo(MExpression(0)))
                    ++flips;
            }
            if ((leftSize == 1 && !right.containsKind(kExpressionQuotient))
                || (complexity == 1 && count == 1 && !left.containsKind(kExpressionProduct)))
                ++flips;
        }
        for (int i = 0; i < flips; ++i)
            negateBoth(n, d);
        if (n.isNegative() || d.isNegative())
            negateBoth(n, d);
        if (n.classifyProduct() != 0)
            n.simplifyNodeAlternative(nullptr);
        if (d.classifyProduct() != 0)
            d.simplifyNodeAlternative(nullptr);
        if (n.isNegative())
            n.sortByDegree();
        d.sortByDegree();
        s = quotient(n, d);
    } else if (s.classifyProduct() != 0) {
        s.simplifyNodeAlternative(nullptr);
    }

    double largest = 0;
    if (s.getConstantValue(&largest) && largest > kLargestAnswerNumber)
        rejected = true;
    MExpression negativeLeft = left;
    negativeLeft.multiplyInPlace(MExpression(-1));
    if (work.variable.isEquivalentTo(MExpression(0)) || s.isEquivalentTo(MExpression(0)) || s.isEquivalentTo(left)
        || s.isEquivalentTo(negativeLeft))
        rejected = true;
    s.sortByDegree();
    work.solution = s;
    return MMathList(MMathObject(MEquation(work.variable, s)));
}

void MLiteralEquationsGenerator::setQuestionTexts(MRestartBuild& build) const
{
    if (MExpQuestion* question = build.question())
        question->setInstruction(CString(kInstruction), false);
}

MExpression MLiteralEquationsGenerator::drawWrongSolution(const Build& work, const MLiteralEquationsFields& o,
                                                           bool answersForm)
{
    // answersForm: the last wrong choice shown, when no earlier one has the
    // answer's form (a quotient or none), takes a slip that keeps that form.
    const bool quotientAnswer = work.solution.containsKind(kExpressionQuotient);
    MExpression w;
    if (slipsOfTwoLetters(o, work.noNumbers, work.factoring)) {
        // Every equation is g = x op c: the slips are built from c and g alone.
        const MExpression& c = work.letters[0];
        const MExpression& g = work.letters[3];
        switch (randomInt(1, 4)) {
        case 1:
            w = quotient(c, g);
            break;
        case 2:
            w = quotient(g, c);
            break;
        case 3:
            w = productOfAll({ c, g });
            break;
        default:
            w = sum(g, c);
            break;
        }
        // The answers of these equations are g - c, g + c, -g + c, g c, g/c
        // and c/g: a shown slip negates only a sum's terms, since a negative
        // product or quotient, never an answer, would mark a wrong choice by
        // its leading minus; and the sum takes each of its four sign patterns
        // alike, so that the last place shown soon finds the one its answer
        // needs beside it.
        if (!answersForm)
            negateRandomTerms(w, chance::kSevenInTen);
        else if (w.getKind() == kExpressionSum)
            negateRandomTerms(w, chance::kHalf);
    } else {
        w = work.solution;
        MExpression n;
        MExpression d;
        const bool split = w.getNumerator(n) && w.getDenominator(d);
        if (split && answersForm && quotientAnswer && !n.hasVariables(false)) {
            // Turned over, a quotient of a lone number (1/(u + 2)) would be
            // no quotient at all: the slip keeps the fraction and slips the
            // signs of its denominator.
            MExpression slipped = d;
            negateRandomTerms(slipped, chance::kHalf);
            slipped.simplify(kSimplifySmallest);
            if (slipped.isEquivalentTo(d)) {
                slipped = d;
                slipped.multiplyInPlace(MExpression(-1));
            }
            w = quotient(n, slipped);
        } else if (split && answersForm && quotientAnswer) {
            // A shown slip of a quotient stays one: its signs slipped and,
            // two times in five, turned over. Multiplied out or added, it
            // loses the fraction bar every answer of the options shows and
            // gains terms, brackets and powers no answer has.
            negateRandomTerms(randomChance(chance::kHalf) ? d : n, chance::kHalf);
            w = randomChance(chance::kTwoInFive) ? quotient(d, n) : quotient(n, d);
        } else if (split && randomChance(chance::kSevenInTen)) {
            negateRandomTerms(randomChance(chance::kHalf) ? d : n, chance::kHalf);
            if (randomChance(chance::kTwoInFive))
                w = quotient(d, n);
            else if (randomChance(chance::kHalf))
                w = productOfAll({ n, d });
            else
                w = sum(n, d);
        } else {
            negateRandomTerms(w, chance::kHalf);
            if (randomChance(chance::kTwoInFive))
                w.shuffleTerms();
        }
    }
    w.simplify(kSimplifySmallest);
    // A shown slip of an answer written as a product, k (v + w), is written
    // as one too, as the answer is: multiplied out it would be the only kind
    // without brackets.
    if (answersForm && work.solution.getKind() == kExpressionProduct && w.classifyProduct() != 0)
        w.simplifyNodeAlternative(nullptr);
    // So is a numerator or a denominator the answer writes as a product,
    // m (n - p)/z.
    MExpression answerPart[2];
    MExpression part[2];
    if (answersForm && work.solution.getNumerator(answerPart[0]) && work.solution.getDenominator(answerPart[1])
        && w.getNumerator(part[0]) && w.getDenominator(part[1])) {
        bool rewritten = false;
        for (int k = 0; k < 2; ++k) {
            if (answerPart[k].getKind() == kExpressionProduct && part[k].classifyProduct() != 0) {
                part[k].simplifyNodeAlternative(nullptr);
                rewritten = true;
            }
        }
        if (rewritten)
            w = quotient(part[0], part[1]);
    }
    return w;
}

MExpression MLiteralEquationsGenerator::drawOperationSlip(const Build& work, bool answersForm)
{
    MExpression n;
    MExpression d;
    if (work.solution.getKind() == kExpressionQuotient && work.solution.getNumerator(n)
        && work.solution.getDenominator(d)) {
        // A lone number over the rest turned over is no quotient (1/(u + 2)
        // to u + 2): the slip that keeps the answer's form doubles it.
        if (answersForm && !n.hasVariables(false))
            return simplified(quotient(sum(n, n), d), kSimplifySmallest);
        return simplified(answersForm || randomChance(chance::kHalf) ? quotient(d, n) : productOfAll({ n, d }),
                          kSimplifySmallest);
    }
    if (work.solution.getKind() == kExpressionSum && work.solution.childCount() >= 2) {
        MExpression rest = work.solution.child(1);
        for (int k = 2; k < work.solution.childCount(); ++k)
            rest = sum(rest, work.solution.child(k));
        // Shown, the product is multiplied out, a sum as the answer is:
        // its brackets would be the only ones among the choices.
        return simplified(productOfAll({ work.solution.child(0), rest }),
                          answersForm ? kSimplifyWithDivision : kSimplifySmallest);
    }
    return MExpression();
}

MMathList* MLiteralEquationsGenerator::makeWrongChoice(MRestartBuild& build) const
{
    const MLiteralEquationsFields& o = workingOptions();
    Build& work = build.topicState<Build>();
    // The last wrong choice the question shows (a page of four shows
    // three), and the place this one takes, after the slips made so far.
    const MExpQuestion& question = *build.question();
    const int lastShown = std::min(choiceforms::lastShownPosition(question), kLiteralWrongChoices);
    const int position = int(work.wrongMade.size()) + 1;
    const bool lastPlace = position == lastShown;
    // Every place shown keeps the answer's form (a quotient or none); a
    // place the page hides takes any slip.
    const bool answersForm = position <= lastShown;
    // The last place shown waits, for a while, for a slip that leaves the
    // answer alone in no look (choiceforms.h), a leading minus and the signs
    // between terms each a look of their own: beside slips that each negate
    // a term, an answer without a subtraction (x = -m + n + p) would stand
    // out; after each slip so passed over comes one of the operation that
    // keeps the signs.
    const auto asChoice = [&work](const MExpression& right) { return MMathObject(MEquation(work.variable, right)); };
    choiceforms::MAnswerLookWatch looks(MMathList(asChoice(work.solution)), lastShown, choiceforms::kSameFormDraws,
                                        true);
    for (const MExpression& made : work.wrongMade)
        looks.placed(asChoice(made));
    MExpression w;
    // A slip equivalent to an earlier one (x = -k/(w - v) beside
    // x = k/(-w + v)) would be the same choice twice: drawn again.
    bool passedOver = false;
    for (int attempt = 0;; ++attempt) {
        const bool keepSigns = std::exchange(passedOver, false);
        w = keepSigns ? drawOperationSlip(work, answersForm) : drawWrongSolution(work, o, answersForm);
        if (keepSigns && (!w.isValid() || w.isEquivalentTo(work.solution) || agreeAtPoints(w, work.solution)))
            continue;
        // A shown slip without a letter (x = 0 where the terms cancel) is no
        // solving for the letter at all: drawn again.
        bool repeated = answersForm && !w.hasVariables(false) && work.solution.hasVariables(false);
        for (const MExpression& made : work.wrongMade)
            repeated = repeated || w.isEquivalentTo(made) || agreeAtPoints(w, made);
        // A shown slip of a sum keeps its count of terms (signs slipped,
        // terms reordered): one that combined into a fraction or lost a
        // term would be the only one of its count.
        const bool termsKept = !answersForm || work.solution.getKind() != kExpressionSum
            || (w.getKind() == kExpressionSum && w.childCount() == work.solution.childCount());
        if (!repeated && !termsKept && attempt + 1 < kLiteralWrongRedraws)
            continue;
        if (!repeated) {
            if (!lastPlace || looks.admits(lastShown, asChoice(w)))
                break;
            passedOver = !keepSigns && !slipsOfTwoLetters(o, work.noNumbers, work.factoring);
        }
        if (attempt + 1 >= kLiteralWrongRedraws) {
            build.rejected = build.rejected || repeated;
            break;
        }
    }
    // A slip that gives the answer back drops the whole question.
    if (w.isEquivalentTo(work.solution) || agreeAtPoints(w, work.solution))
        build.rejected = true;
    work.wrongMade.append(w);
    return new MMathList(MMathObject(MEquation(work.variable, w)));
}

// --- archive ------------------------------------------------------------------------------------

void MLiteralEquationsGenerator::serializeOptions(CArchive& ar)
{
    // The two flags are stored as one-byte bools.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_bNoNumbers, m_bVarOneSide, m_nNumVariables, m_nComplexity });
}
