// Every equation is built backwards from integer solutions, so that its
// answer is known before the solver is asked. R is the number range and a
// step expression E (wrapWithRandomOperation) is linear with E(s) = T.
//  - single radical: T = d² (d from 0 to R); √E = d, or l + √E = d + l, or
//    l·√E = d·l; s always checks, as √(d²) = d.
//  - radical = radical: √A = √B with A(s) = B(s) = T > 0 and A, B not
//    equivalent, so s is the only solution and it checks.
//  - radical = variable: √((r1 + r2)x - r1 r2) = x squares to
//    (x - r1)(x - r2) = 0; a root checks exactly when it is not negative.
//  - radical = binomial: √(t x - r1 r2 + k²) = x + k with k = (t - S)/2 and
//    S = r1 + r2 squares to the same; a root r checks exactly when r + k is
//    not negative.
// The single radical and radical = radical are also solved by the solver,
// whose answer must agree. Wrong choices: the two values are negated,
// copied into each other or replaced by a number of the replaced value's
// sign, and offered as one value where the equation has one root, else
// mostly as both;
// sets are keyed by their values, so none has the answer's values (an order
// or a repeated root does not hide it) and none repeats another; where the
// answer holds one value the first wrong choice holds one too. The record
// keeps two roots in one order, so that one equation never signs twice.
// Every redraw is bounded; at the bound the question rejects itself.

#include "mradicalequationgenerator.h"

#include "mradicalequationoptions.h"
#include "radicaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MRadicalEquationGenerator, CObject, 1)

const char* const MRadicalEquationGenerator::kDirections =
    "Solve each equation.  Remember to check for extraneous solutions.";
const char* const MRadicalEquationGenerator::kDescription = "Solving Radical Equations";
const char* const MRadicalEquationGenerator::kInstruction = "Solve: ";

namespace {

const int kRanges[radicals::kSizeCount] = { 3, 5, 8, 10, 12, 14, 20, 50, 100, 200, 300 };
constexpr int kLargestComplexity = 3;

// A single radical not always isolated: alone on its side, else a number added (else a factor).
constexpr int kAloneChance = 30;
constexpr int kAddedNumberChance = 65;
// Roots: one step, the second root -(r1 + 1) (else 0); two steps, both negative.
constexpr int kNegativeSecondRootChance = 65;
constexpr int kBothNegativeChance = 10;
// Radical = binomial: an answer without solutions allowed, t negative, the
// radicand written with its constant first for a negative t.
constexpr int kNoSolutionAllowedChance = 40;
constexpr int kNegativeTChance = 40;
constexpr int kConstantFirstChance = 90;
constexpr int kFormCount = 4;
constexpr int kLeadingMinusKChance = 75;
constexpr int kLeadingMinusXChance = 60;
// The largest positive guess at least, where no solution is negative: four
// wrong values besides the answer's.
constexpr int kFewestGuesses = 6;

// The key of the empty set among the sets' keys.
constexpr int kEmptyKey = 0x7fff0003;

// An integer in [-r, r] other than -1, 0 and 1 (r is at least 3).
int drawNonUnitFactor(int r)
{
    const int magnitude = randomInt(2, r);
    return randomChance(chance::kHalf) ? magnitude : -magnitude;
}

// a + b for a number b, written a - |b| when b is negative.
MExpression plusNumber(const MExpression& a, int b)
{
    return b < 0 ? difference(a, MExpression(-b)) : sum(a, MExpression(b));
}

// The integer value of an expression; false when it has none.
bool integerValue(const MExpression& e, qint64& value)
{
    double v = 0;
    if (!e.evaluate(&v) || !std::isfinite(v) || std::fabs(v) > 1e15 || std::fabs(v - std::round(v)) > 1e-9)
        return false;
    value = qint64(std::llround(v));
    return true;
}

// The integer values of a set; those without one are left out.
QVector<qint64> integerValuesOf(const MSolutionSet& set)
{
    QVector<qint64> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        qint64 v = 0;
        if (set.solutionAt(i, value) && integerValue(value, v))
            values << v;
    }
    return values;
}

// The distinct values of a set, sorted, as one key; false when one has no
// integer value.
bool integerSetKey(const MSolutionSet& set, int& key)
{
    if (set.count() == 0) {
        key = kEmptyKey;
        return true;
    }
    QVector<qint64> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        qint64 v = 0;
        if (!set.solutionAt(i, value) || !integerValue(value, v))
            return false;
        values << v;
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    quint32 hash = 0;
    for (qint64 v : values)
        hash = hash * 1000003u + quint32(v) + quint32(quint64(v) >> 32);
    key = int(hash & 0x3fffffff);
    return true;
}

// The solver's answer is exactly the one value s.
bool solvedAs(const MEquation& equation, MSolutionSet& answer, int s)
{
    answer.clear();
    if (!equation.solve(answer, nullptr, 1) || answer.count() != 1)
        return false;
    MExpression value;
    qint64 v = 0;
    if (!answer.solutionAt(0, value) || !integerValue(value, v) || v != s)
        return false;
    // The solver may leave the value as a quotient of powers; the answer
    // prints the integer it is, as its wrong choices do.
    answer.clear();
    answer.addSolution(MExpression(s), 1);
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

MRadicalEquationGenerator::MRadicalEquationGenerator()
    : MRadicalEquationGeneratorBase(kDirections, kDescription)
{
}

MRadicalEquationGenerator::~MRadicalEquationGenerator() = default;

int MRadicalEquationGenerator::numberRange(qint32 numberSize)
{
    return radicals::tableLargestNumber(kRanges, numberSize);
}

// --- the equations ---------------------------------------------------------------------

void MRadicalEquationGenerator::drawRoots(const MRadicalEquationDraw& draw, int& r1, int& r2)
{
    const int r = draw.range;
    if (draw.stepCount <= 1) {
        r1 = randomInt(1, r);
        r2 = randomChance(kNegativeSecondRootChance) ? -(r1 + 1) : 0;
    } else if (randomChance(kBothNegativeChance)) {
        r1 = randomInt(-r, -1);
        r2 = randomInt(-r, -1);
    } else {
        r1 = randomInt(1, r);
        r2 = randomChance(chance::kHalf) ? randomInt(1, r) : randomInt(-r, r, true);
    }
}

bool MRadicalEquationGenerator::buildSingleRadical(MRadicalEquationDraw& draw, MExpression& left, MExpression& right,
                                                   qint32 record[6])
{
    const int r = draw.range;
    const int d = randomInt(0, r, randomChance(chance::kHalf));
    int target = d * d;
    int range = r;
    int steps = draw.stepCount;
    int s = 0;
    int codeA = 0;
    int codeB = 0;
    MExpression e = wrapWithRandomOperation(&target, draw.variable, &range, &steps, &s, &codeA, &codeB, false);
    if (!e.isValid())
        return false;
    e = topicexpr::simplified(e, kSimplifyStandard);
    const MExpression root = radicals::squareRoot(e);
    int l = 0;
    if (draw.options.alwaysIsolated == 1 || randomChance(kAloneChance)) {
        left = root;
        right = MExpression(d);
    } else if (randomChance(kAddedNumberChance)) {
        l = randomInt(-r, r, true);
        if (randomChance(chance::kHalf))
            left = sum(MExpression(l), root);
        else
            left = plusNumber(root, l);
        right = MExpression(d + l);
    } else {
        l = drawNonUnitFactor(r);
        left = product(MExpression(l), root);
        right = MExpression(d * l);
    }
    record[0] = codeA;
    record[1] = codeB;
    record[2] = d;
    record[3] = s;
    record[4] = l;
    draw.firstValue = MExpression(s);
    draw.secondValue = MExpression(s);
    return true;
}

bool MRadicalEquationGenerator::buildRadicalEqualsRadical(MRadicalEquationDraw& draw, MExpression& left,
                                                          MExpression& right, MSolutionSet& answer, qint32 record[6],
                                                          MAttemptBudget& budget)
{
    int target = randomInt(1, draw.range);
    int range = draw.range;
    int steps = draw.stepCount;
    int twoSteps = 2;
    int s = 0;
    int codes[4] = { 0, 0, 0, 0 };
    MExpression a;
    MExpression b;
    do {
        if (!budget.spend())
            return false;
        a = wrapWithRandomOperation(&target, draw.variable, &range, &steps, &s, &codes[0], &codes[1], false);
        b = wrapWithRandomOperation(&target, draw.variable, &range, &twoSteps, &s, &codes[2], &codes[3], true);
        if (!a.isValid() || !b.isValid())
            return false;
        a = topicexpr::simplified(a, kSimplifyStandard);
        b = topicexpr::simplified(b, kSimplifyStandard);
    } while (a.isEquivalentTo(b));
    left = radicals::squareRoot(a);
    right = radicals::squareRoot(b);
    if (!solvedAs(MEquation(left, right), answer, s))
        return false;
    for (int i = 0; i < 4; ++i)
        record[i] = codes[i];
    record[4] = 0;
    draw.firstValue = MExpression(s);
    draw.secondValue = MExpression(s);
    return true;
}

bool MRadicalEquationGenerator::buildRadicalEqualsVariable(MRadicalEquationDraw& draw, MExpression& left,
                                                           MExpression& right, MSolutionSet& answer,
                                                           qint32 record[6])
{
    if (draw.stepCount == 0)
        draw.stepCount = 1;
    int r1 = 0;
    int r2 = 0;
    drawRoots(draw, r1, r2);
    const MExpression& x = draw.variable;
    // -((x - r1)(x - r2) - x·x) = (r1 + r2)x - r1 r2.
    const MExpression squared = product(plusNumber(x, -r1), plusNumber(x, -r2));
    const MExpression radicand =
        topicexpr::simplified(negation(difference(squared, product(x, x))), kSimplifyStandard);
    left = radicals::squareRoot(radicand);
    right = x;
    answer.clear();
    if (r2 >= 0)
        answer.addSolution(MExpression(r2), 1);
    if (r1 >= 0)
        answer.addSolution(MExpression(r1), 1);
    draw.firstValue = MExpression(r1);
    draw.secondValue = MExpression(r2);
    // The radicand is symmetric in the two roots: they sign in one order.
    record[0] = std::min(r1, r2);
    record[1] = std::max(r1, r2);
    record[2] = record[3] = record[4] = 0;
    return true;
}

bool MRadicalEquationGenerator::buildRadicalEqualsBinomial(MRadicalEquationDraw& draw, MExpression& left,
                                                           MExpression& right, MSolutionSet& answer,
                                                           qint32 record[6], MAttemptBudget& budget)
{
    draw.stepCount = 2;
    const int r = draw.range;
    const bool noSolutionAllowed = randomChance(kNoSolutionAllowedChance);
    const MExpression& x = draw.variable;
    int r1 = 0;
    int r2 = 0;
    int t = 0;
    int k = 0;
    do {
        if (!budget.spend())
            return false;
        drawRoots(draw, r1, r2);
        const int s = r1 + r2;
        do {
            if (!budget.spend())
                return false;
            t = s % 2 == 0 ? 2 * randomInt(1, std::max(1, r / 3)) : 2 * randomInt(0, r / 3) + 1;
            if (randomChance(kNegativeTChance))
                t = -t;
        } while (t == s);
        k = (t - s) / 2;
        const MExpression tx = product(MExpression(t), x);
        const int product12 = r1 * r2;
        const MExpression linear = t < 0 && randomChance(kConstantFirstChance) ? sum(MExpression(-product12), tx)
                                                                                 : plusNumber(tx, -product12);
        const MExpression radicand = topicexpr::simplified(sum(linear, MExpression(k * k)), kSimplifyStandard);
        const MExpression root = radicals::squareRoot(radicand);
        const int form = draw.options.alwaysIsolated == 1 ? 1 : randomInt(1, kFormCount);
        if (form <= 2) {
            left = root;
            right = plusNumber(x, k);
        } else if (form == 3) {
            left = randomChance(kLeadingMinusKChance) ? sum(MExpression(-k), root) : plusNumber(root, -k);
            right = x;
        } else {
            left = randomChance(kLeadingMinusXChance) ? sum(negation(x), root) : difference(root, x);
            right = MExpression(k);
        }
    } while (!noSolutionAllowed && r1 + k < 0 && r2 + k < 0);
    answer.clear();
    if (r2 + k >= 0)
        answer.addSolution(MExpression(r2), 1);
    if (r1 + k >= 0)
        answer.addSolution(MExpression(r1), 1);
    draw.firstValue = MExpression(r1);
    draw.secondValue = MExpression(r2);
    record[0] = std::min(r1, r2);
    record[1] = std::max(r1, r2);
    record[2] = t;
    record[3] = record[4] = 0;
    return true;
}

bool MRadicalEquationGenerator::buildEquation(MRadicalEquationDraw& draw, MEquation& equation,
                                              MSolutionSet& answer, qint32 record[6], MAttemptBudget& budget)
{
    draw.variable = randomVariable();
    draw.stepCount = draw.options.moreSteps == 0 ? randomInt(0, 1) : randomInt(1, 2);
    MExpression left;
    MExpression right;
    bool built = false;
    switch (draw.options.complexity) {
    case kRadicalRadical:
        built = buildRadicalEqualsRadical(draw, left, right, answer, record, budget);
        break;
    case kRadicalVariable:
        built = buildRadicalEqualsVariable(draw, left, right, answer, record);
        break;
    case kRadicalBinomial:
        built = buildRadicalEqualsBinomial(draw, left, right, answer, record, budget);
        break;
    default:
        built = buildSingleRadical(draw, left, right, record);
        break;
    }
    if (!built)
        return false;
    if (randomChance(chance::kHalf))
        std::swap(left, right);
    equation = MEquation(left, right);
    // Radical = variable draws its roots by the step count but writes the
    // same equation for either: the count would sign one equation twice.
    record[5] = draw.options.complexity == kRadicalVariable ? 0 : draw.stepCount;
    if (draw.options.complexity == kSingleRadical) {
        qint64 s = 0;
        return integerValue(draw.firstValue, s) && solvedAs(equation, answer, int(s));
    }
    return true;
}

// --- making questions -------------------------------------------------------------------

MRadicalEquationDraw MRadicalEquationGenerator::drawFor(const MRadicalEquationFields& o)
{
    const MRadicalEquationFields defaults;
    MRadicalEquationDraw draw;
    draw.options = o;
    topicoption::keepInRange(draw.options.moreSteps, 0, 1, defaults.moreSteps);
    topicoption::keepInRange(draw.options.complexity, 0, kLargestComplexity, defaults.complexity);
    draw.range = numberRange(draw.options.numberSize);
    return draw;
}

MQuestion* MRadicalEquationGenerator::makeQuestion(const MRadicalEquationFields& o) const
{
    MRadicalEquationDraw draw = drawFor(o);

    MAttemptBudget budget;
    MEquation equation;
    MSolutionSet answer;
    qint32 record[6] = { 0, 0, 0, 0, 0, 0 };
    bool sound = buildEquation(draw, equation, answer, record, budget);

    MExpQuestion* question = newTopicQuestion(draw.options.useMultipleChoice == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, record[0], record[1], record[2], record[3], record[4], record[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);

    const bool bothValues = draw.options.complexity == kRadicalVariable || draw.options.complexity == kRadicalBinomial;
    // Where no solution is negative, a negative wrong value would be struck
    // out unread, unless it is a root of the squared equation (the extraneous
    // root a student keeps who does not check): other negative values are
    // passed over, for a while (a small range may hold too few other values).
    int answerKey = 0;
    int passedOver = 0;
    const QVector<qint64> answerValues = integerValuesOf(answer);
    const bool answerNonNegative
        = std::none_of(answerValues.begin(), answerValues.end(), [](qint64 v) { return v < 0; });
    QVector<qint64> squaredRoots;
    if (bothValues) {
        qint64 root = 0;
        for (const MExpression* value : { &draw.firstValue, &draw.secondValue }) {
            if (integerValue(*value, root))
                squaredRoots << root;
        }
    }
    const auto struckOut = [&](const MSolutionSet& set) {
        if (!answerNonNegative || passedOver >= choiceforms::kSameFormDraws)
            return false;
        const QVector<qint64> values = integerValuesOf(set);
        const bool apart = std::any_of(values.begin(), values.end(),
                                       [&](qint64 v) { return v < 0 && !squaredRoots.contains(v); });
        passedOver += apart ? 1 : 0;
        return apart;
    };
    auto candidate = [&](int position, int& key) -> MMathObject {
        const bool onFirst = randomChance(chance::kHalf);
        MExpression& changed = onFirst ? draw.firstValue : draw.secondValue;
        switch (randomInt(1, 4)) {
        case 1:
            changed = negation(changed);
            break;
        case 2:
            changed = onFirst ? draw.secondValue : draw.firstValue;
            break;
        default: {
            // A guess keeps the sign of the value it replaces, and is positive
            // where no solution is negative (a guess is no sign slip), then
            // from a range that holds enough other values.
            qint64 replaced = 0;
            const int largest = answerNonNegative ? std::max(draw.range, kFewestGuesses) : draw.range;
            const int magnitude = randomInt(1, largest);
            const bool negative = !answerNonNegative && integerValue(changed, replaced) && replaced < 0;
            changed = MExpression(negative ? -magnitude : magnitude);
            break;
        }
        }
        draw.firstValue.simplify(kSimplifyStandard);
        draw.secondValue.simplify(kSimplifyStandard);
        MSolutionSet set;
        // Where the answer keeps one value, the first wrong choice keeps one
        // too, so that one value alone among pairs does not give it away. An
        // equation with one root has no second value to offer: its wrong
        // choices keep one value each.
        const bool oneLikeTheAnswer = position == 1 && answer.count() == 1;
        if (!oneLikeTheAnswer && bothValues) {
            set.addSolution(draw.firstValue, 1);
            set.addSolution(draw.secondValue, 1);
        } else {
            set.addSolution(randomChance(chance::kHalf) ? draw.firstValue : draw.secondValue, 1);
        }
        if (!integerSetKey(set, key))
            key = kEmptyKey;
        // The answer's key is refused: the set is passed over.
        if (struckOut(set))
            key = answerKey;
        return MMathObject(set);
    };
    // The signs are looks of their own: a positive answer among negated values.
    sound = sound && integerSetKey(answer, answerKey)
        && offerWrongChoices(*question, answerKey, false, candidate, true);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MRadicalEquationGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize, &moreSteps, &complexity, &alwaysIsolated };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13); a value no other control offers means the default.
    const MRadicalEquationFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(moreSteps, 0, 1, defaults.moreSteps);
    topicoption::keepInRange(complexity, 0, kLargestComplexity, defaults.complexity);
    topicoption::keepInRange(alwaysIsolated, 0, 1, defaults.alwaysIsolated);
}
