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
// earlier one is drawn again, and the last one shown (the third on a page
// of four choices) keeps the answer's form (a quotient or none) when no
// earlier one has it, so that the answer is never the only quotient among
// sums and products. That one is also drawn again, for a while, where it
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
#include <cmath>
#include <utility>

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

MExpression combined(int op, const MExpression& a, const MExpression& b)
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
MExpression productOf(std::initializer_list<MExpression> factors)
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

// --- construction ------------------------------------------------------------------

// Each question sets the texts again; these are a new set's.
MLiteralEquationsGenerator::MLiteralEquationsGenerator()
    : MLiteralEquationsGeneratorBase(kDirections, kDescription)
{
    topicCode = kSignatureCode;
    wrongChoiceSource = kWrongFromHook;
}

MLiteralEquationsGenerator::~MLiteralEquationsGenerator() = default;

int MLiteralEquationsGenerator::numVariables() const
{
    const int n = options()->m_nNumVariables;
    return n >= 0 && n <= 2 ? n : 1;
}

bool MLiteralEquationsGenerator::twoSidedForm() const
{
    return !options()->m_bVarOneSide && !randomChance(kOneSidedChance);
}

// --- the builders ---------------------------------------------------------------------------

void MLiteralEquationsGenerator::combineRandomly(MExpression a, MExpression b, MExpression& result, int& operation,
                                                 bool withConstant, int excludedOperation) const
{
    int op = randomInt(kSum, kQuotient);
    while (op == excludedOperation)
        op = randomInt(kSum, kQuotient);
    if (m_bCurNoNumbers) {
        if (randomChance(kSwapChance))
            std::swap(a, b);
        result = combined(op, a, b);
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
        result = combined(op, a, b);
        result.simplify(op == kSum || op == kDifference ? kSimplifyNormalise : kSimplifyStandard);
    }
    operation = op;
}

bool MLiteralEquationsGenerator::buildFewVariables(bool factoring)
{
    const MExpression& x = m_expSolveFor;
    const MExpression& c = m_expLetters[0];
    const MExpression& g = m_expLetters[3];
    int op = 0;
    if (!factoring) {
        if (m_bCurNoNumbers) {
            m_expLeft = g;
            combineRandomly(x, c, m_expRight, op, false, kNoOperation);
        } else if (twoSidedForm()) {
            m_expLeft = k();
            combineRandomly(x, c, m_expRight, op, false, kNoOperation);
        } else {
            m_expLeft = g;
            combineRandomly(x, c, m_expRight, op, true, kNoOperation);
        }
        return true;
    }
    MExpression t;
    combineRandomly(x, c, t, op, true, kQuotient);
    const bool twoSided = twoSidedForm();
    if (isSumOrDifference(op)) {
        if (twoSided) {
            m_expLeft = t;
            m_expRight = simplified(productOf({ x, g }), kSimplifyStandard);
        } else {
            m_expLeft = g;
            m_expRight = quotient(t, x);
        }
    } else if (twoSided) {
        m_expLeft = t;
        m_expRight = sum(x, g);
    } else {
        m_expLeft = g;
        t.buildDifference(m_expRight, x);
    }
    return true;
}

bool MLiteralEquationsGenerator::buildSomeVariables(bool factoring)
{
    const MExpression& x = m_expSolveFor;
    MExpression& y = m_expPartner;
    MExpression& c = m_expLetters[0];
    const MExpression& d = m_expLetters[1];
    const MExpression& r = m_expLetters[2];
    MExpression& g = m_expLetters[3];
    const bool numbers = !m_bCurNoNumbers;
    int op = 0;
    if (!factoring) {
        if (twoSidedForm()) {
            combineRandomly(x, c, m_expLeft, op, numbers, kNoOperation);
            combineRandomly(d, r, m_expRight, op, false, kNoOperation);
        } else {
            m_expLeft = g;
            MExpression t;
            combineRandomly(x, c, t, op, numbers, kNoOperation);
            combineRandomly(t, y, m_expRight, op, false, kNoOperation);
            m_expRight.simplify(kSimplifySmallest);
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
        if (twoSidedForm()) {
            if (randomChance(chance::kThreeInTen)) {
                m_expLeft = numbers ? productOf({ g, c, x, k() }) : productOf({ g, c, x });
                m_expRight = numbers ? sum(productOf({ k(), x }), k()) : join(x, y);
            } else if (randomChance(chance::kHalf)) {
                m_expLeft = numbers ? productOf({ g, x, k() }) : productOf({ g, x });
                m_expRight = numbers ? quotient(sum(productOf({ k(), x }), productOf({ k(), y })), k())
                                     : quotient(join(x, y), c);
            } else {
                m_expLeft = numbers ? productOf({ g, k() }) : productOf({ g, c });
                m_expRight = numbers ? quotient(sum(productOf({ k(), x }), k()), productOf({ k(), x }))
                                     : quotient(join(x, y), x);
            }
        } else {
            m_expLeft = g;
            m_expRight = numbers ? quotient(sum(productOf({ k(), x }), k()), productOf({ k(), c, x }))
                                 : quotient(join(x, y), productOf({ c, x }));
        }
    } else if (s == 1) {
        // c and y become c x and y x for the rest of the build.
        c = simplified(numbers ? productOf({ c, x, k() }) : productOf({ c, x }), kSimplifySmallest);
        y = simplified(numbers ? productOf({ y, x, k() }) : productOf({ y, x }), kSimplifySmallest);
        if (!twoSidedForm()) {
            m_expLeft = g;
            m_expRight = join(c, y);
        } else if (!numbers) {
            m_expLeft = join(g, c);
            m_expRight = y;
        } else {
            g = k();
            m_expLeft = randomChance(chance::kThreeInFive) ? sum(g, c) : sum(y, c);
            m_expRight = randomChance(chance::kThreeInFive) ? y : g;
        }
    } else if (numbers) {
        // The draw 2 has no form with numbers.
        return false;
    } else if (twoSidedForm()) {
        const int form = randomInt(1, 3);
        if (form == 1) {
            m_expLeft = join(productOf({ c, x }), y);
            m_expRight = sum(productOf({ g, x }), d);
        } else if (form == 2) {
            m_expLeft = productOf({ g, join(x, y) });
            m_expRight = productOf({ c, x });
        } else {
            m_expLeft = quotient(join(x, y), c);
            m_expRight = quotient(x, g);
        }
    } else {
        m_expLeft = g;
        const int form = randomInt(1, 3);
        if (form == 1)
            m_expRight = join(x, productOf({ c, x, y }));
        else if (form == 2)
            m_expRight = quotient(join(x, c), join(x, y));
        else
            m_expRight = join(quotient(x, c), quotient(x, y));
    }
    m_expLeft.simplify(kSimplifySmallest);
    m_expRight.simplify(kSimplifyStandard);
    return true;
}

bool MLiteralEquationsGenerator::buildManyVariables(bool factoring)
{
    const MExpression& x = m_expSolveFor;
    MExpression& y = m_expPartner;
    const MExpression& c = m_expLetters[0];
    const MExpression& d = m_expLetters[1];
    const MExpression& r = m_expLetters[2];
    const MExpression& g = m_expLetters[3];
    const bool numbers = !m_bCurNoNumbers;
    const int excluded = factoring ? kQuotient : kNoOperation;
    MExpression p;
    MExpression q;
    int op1 = 0;
    int op2 = 0;
    int op3 = 0;
    combineRandomly(x, c, p, op1, numbers, excluded);
    combineRandomly(d, r, q, op2, factoring && numbers, excluded);
    if (twoSidedForm()) {
        if (!numbers) {
            m_expLeft = p;
        } else if (randomChance(chance::kHalf)) {
            m_expLeft
                = makeRandomLinearBinomial(x, c, -kNumberRange, kNumberRange, kRandomInteger, MLeadDraw::kPositive);
            m_expLeft.simplify(kSimplifyStandard);
        } else {
            int report[2] = {};
            m_expLeft = randomOneOperationExpression(x, kNumberRange, kRandomInteger, report, true);
        }
        if (!factoring) {
            combineRandomly(q, y, m_expRight, op3, false, kNoOperation);
            if (numbers)
                m_expRight.simplify(kSimplifySmallest);
        } else {
            y = simplified(productOf({ y, x }), kSimplifySmallest);
            if (isSumOrDifference(op1) && !isSumOrDifference(op2))
                combineRandomly(q, y, m_expRight, op3, false, kQuotient);
            else
                m_expRight = sum(q, y);
        }
        return true;
    }
    m_expLeft = g;
    if (!factoring) {
        combineRandomly(p, q, m_expRight, op3, false, kNoOperation);
        m_expRight.simplify(manyVariablesMode(op1, op2, op3));
        return true;
    }
    auto term = [numbers](const MExpression& letter) { return numbers ? productOf({ k(), letter }) : letter; };
    if (randomChance(chance::kHalf)) {
        if (randomChance(chance::kSevenInTen)) {
            m_expRight = sum(productOf({ sum(term(c), term(d)), x }), term(r));
            m_expRight.simplify(kSimplifyAlternative);
        } else {
            m_expRight = productOf({ sum(sum(term(c), term(d)), term(r)), x });
            m_expRight.simplify(kSimplifyWithDivision);
        }
    } else {
        const MExpression top = sum(numbers ? productOf({ k(), x, c }) : productOf({ x, c }), term(r));
        const MExpression bottom = numbers ? productOf({ k(), x, d }) : productOf({ x, d });
        m_expRight = quotient(top, bottom);
        m_expRight.simplify(kSimplifyAlternative);
    }
    return true;
}

// --- one question ------------------------------------------------------------------------------

void MLiteralEquationsGenerator::buildQuestionContent(bool)
{
    const MLiteralEquationsOptions* o = options();
    m_wrongMade.clear();
    m_bCurNoNumbers = o->m_bNoNumbers;
    m_bCurFactoring = o->m_nComplexity == 1;
    m_expLeft = MExpression();
    m_expRight = MExpression();
    randomVariableQuadruple(m_expLetters[0], m_expLetters[1], m_expLetters[2], m_expLetters[3], kLetterPool);
    randomVariablePair(m_expSolveFor, m_expPartner, kSolveForPool);

    const int variables = numVariables();
    bool built = false;
    if (variables == 0)
        built = buildFewVariables(m_bCurFactoring);
    else if (variables == 1)
        built = buildSomeVariables(m_bCurFactoring);
    else
        built = buildManyVariables(m_bCurFactoring);
    if (!built) {
        questionRejected = true;
        return;
    }

    m_eqQuestion = MEquation(m_expLeft, m_expRight);
    // A lone number stands on the right.
    if (!m_expLeft.hasVariables(false))
        m_eqQuestion = MEquation(m_expRight, m_expLeft);
    const int fewest = variables == 0 ? 2 : variables == 1 ? 3 : 4;
    if (m_eqQuestion.countVariables(true, true) < fewest) {
        questionRejected = true;
        return;
    }

    MMathList line{ MMathObject(m_eqQuestion) };
    questionText.appendLine(line);
    questionText.append(MMathObject(kForText));
    questionText.append(MMathObject(m_expSolveFor));

    MMathList solved = makeAnswer();
    if (questionRejected)
        return;
    answer.takeFrom(solved);

    // One equation in other letters is one question for a student.
    letterFreeSignature(m_eqQuestion, m_expSolveFor.getSingleVariable(), signatureValues[0], signatureValues[1]);
    for (int i = 2; i < 6; ++i)
        signatureValues[i] = 0;
}

void MLiteralEquationsGenerator::negateBoth(MExpression& numerator, MExpression& denominator)
{
    numerator.multiplyInPlace(MExpression(-1));
    numerator.simplify(kSimplifySmallest);
    denominator.multiplyInPlace(MExpression(-1));
    denominator.simplify(kSimplifySmallest);
}

MMathList MLiteralEquationsGenerator::makeAnswer()
{
    const char letter = m_expSolveFor.getSingleVariable();
    MEquation solved;
    if (!letter || !m_eqQuestion.solveForVariable(letter, solved, kSimplifySmallest)) {
        questionRejected = true;
        return MMathList();
    }
    const char letterText[2] = { letter, 0 };
    m_expVariable = MExpression(letterText);
    MExpression s = solved.rightSide();
    const MExpression& left = m_expLeft;
    const MExpression& right = m_expRight;

    MExpression n;
    MExpression d;
    if (m_bCurNoNumbers && s.getNumerator(n) && s.getDenominator(d)) {
        const int count = right.countTermsWithVariable(letter);
        const int leftSize = left.measureSize();
        const int complexity = options()->m_nComplexity;
        int flips = 0;
        if (numVariables() == 2) {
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
        questionRejected = true;
    MExpression negativeLeft = left;
    negativeLeft.multiplyInPlace(MExpression(-1));
    if (m_expVariable.isEquivalentTo(MExpression(0)) || s.isEquivalentTo(MExpression(0)) || s.isEquivalentTo(left)
        || s.isEquivalentTo(negativeLeft))
        questionRejected = true;
    s.sortByDegree();
    m_expSolution = s;
    return MMathList(MMathObject(MEquation(m_expVariable, s)));
}

void MLiteralEquationsGenerator::setQuestionTexts()
{
    directions = kDirections;
    description = kDescription;
    if (currentQuestion)
        currentQuestion->setInstruction(CString(kInstruction), false);
}

MExpression MLiteralEquationsGenerator::drawWrongSolution(bool answersForm) const
{
    // answersForm: the last wrong choice shown, when no earlier one has the
    // answer's form (a quotient or none), takes a slip that keeps that form.
    const bool quotientAnswer = m_expSolution.containsKind(kExpressionQuotient);
    MExpression w;
    if (numVariables() == 0 && m_bCurNoNumbers && !m_bCurFactoring) {
        // Every equation is g = x op c: the slips are built from c and g alone.
        const MExpression& c = m_expLetters[0];
        const MExpression& g = m_expLetters[3];
        const int slip = !answersForm ? randomInt(1, 4) : quotientAnswer ? randomInt(1, 2) : randomInt(3, 4);
        switch (slip) {
        case 1:
            w = quotient(c, g);
            break;
        case 2:
            w = quotient(g, c);
            break;
        case 3:
            w = productOf({ c, g });
            break;
        default:
            w = sum(g, c);
            break;
        }
        negateRandomTerms(w, chance::kSevenInTen);
    } else {
        w = m_expSolution;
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
        } else if (split && (answersForm ? quotientAnswer : randomChance(chance::kSevenInTen))) {
            negateRandomTerms(randomChance(chance::kHalf) ? d : n, chance::kHalf);
            if (answersForm || randomChance(chance::kTwoInFive))
                w = quotient(d, n);
            else if (randomChance(chance::kHalf))
                w = productOf({ n, d });
            else
                w = sum(n, d);
        } else {
            negateRandomTerms(w, chance::kHalf);
            if (randomChance(chance::kTwoInFive))
                w.shuffleTerms();
        }
    }
    w.simplify(kSimplifySmallest);
    return w;
}

MExpression MLiteralEquationsGenerator::drawOperationSlip(bool answersForm) const
{
    MExpression n;
    MExpression d;
    if (m_expSolution.getKind() == kExpressionQuotient && m_expSolution.getNumerator(n)
        && m_expSolution.getDenominator(d)) {
        // A lone number over the rest turned over is no quotient (1/(u + 2)
        // to u + 2): the slip that keeps the answer's form doubles it.
        if (answersForm && !n.hasVariables(false))
            return simplified(quotient(sum(n, n), d), kSimplifySmallest);
        return simplified(answersForm || randomChance(chance::kHalf) ? quotient(d, n) : productOf({ n, d }), kSimplifySmallest);
    }
    if (m_expSolution.getKind() == kExpressionSum && m_expSolution.childCount() >= 2) {
        MExpression rest = m_expSolution.child(1);
        for (int k = 2; k < m_expSolution.childCount(); ++k)
            rest = sum(rest, m_expSolution.child(k));
        return simplified(productOf({ m_expSolution.child(0), rest }), kSimplifySmallest);
    }
    return MExpression();
}

MMathList* MLiteralEquationsGenerator::makeWrongChoice()
{
    const bool quotientAnswer = m_expSolution.containsKind(kExpressionQuotient);
    bool formShared = false;
    for (const MExpression& made : m_wrongMade)
        formShared = formShared || made.containsKind(kExpressionQuotient) == quotientAnswer;
    // The last wrong choice the question shows (a page of four shows
    // three), and the place this one takes, after the slips made so far.
    const MExpQuestion& question = *questionBeingBuilt();
    const int lastShown = std::min(choiceforms::lastShownPosition(question), kLiteralWrongChoices);
    const int position = int(m_wrongMade.size()) + 1;
    const bool lastPlace = position == lastShown;
    const bool answersForm = !formShared && lastPlace;
    // The last place shown waits, for a while, for a slip that leaves the
    // answer alone in no look (choiceforms.h): beside slips that each negate
    // a term, an answer without a minus sign would stand out; after each
    // slip so passed over comes one of the operation that keeps the signs.
    const auto asChoice = [this](const MExpression& right) { return MMathObject(MEquation(m_expVariable, right)); };
    choiceforms::MAnswerLookWatch looks(MMathList(asChoice(m_expSolution)), lastShown);
    for (const MExpression& made : m_wrongMade)
        looks.placed(asChoice(made));
    MExpression w;
    // A slip equivalent to an earlier one (x = -k/(w - v) beside
    // x = k/(-w + v)) would be the same choice twice: drawn again.
    bool passedOver = false;
    for (int attempt = 0;; ++attempt) {
        const bool keepSigns = std::exchange(passedOver, false);
        w = keepSigns ? drawOperationSlip(answersForm) : drawWrongSolution(answersForm);
        if (keepSigns && (!w.isValid() || w.isEquivalentTo(m_expSolution) || agreeAtPoints(w, m_expSolution)))
            continue;
        bool repeated = false;
        for (const MExpression& made : m_wrongMade)
            repeated = repeated || w.isEquivalentTo(made) || agreeAtPoints(w, made);
        if (!repeated) {
            if (!lastPlace || looks.admits(lastShown, asChoice(w)))
                break;
            passedOver = !keepSigns;
        }
        if (attempt + 1 >= kLiteralWrongRedraws) {
            questionRejected = questionRejected || repeated;
            break;
        }
    }
    // A slip that gives the answer back drops the whole question.
    if (w.isEquivalentTo(m_expSolution) || agreeAtPoints(w, m_expSolution))
        questionRejected = true;
    m_wrongMade.append(w);
    return new MMathList(MMathObject(MEquation(m_expVariable, w)));
}

// --- archive ------------------------------------------------------------------------------------

void MLiteralEquationsGenerator::serializeOptions(CArchive& ar)
{
    // The two flags are stored as one-byte bools.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_bNoNumbers, m_bVarOneSide, m_nNumVariables, m_nComplexity });
}
