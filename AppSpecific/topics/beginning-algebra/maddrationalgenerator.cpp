// A problem is drawn number by number: each further number is added (as the
// product of 1 and the number, so that it keeps its own sign: 5 + (-3)) or
// subtracted, by the operations option. It is drawn again when it would be
// too easy or out of bounds: every number positive and every step adding
// (unless all numbers are positive anyway, which leaves no other problem),
// no fraction after the first number with fractions, or a negative partial
// result or answer while all numbers are positive.

#include "maddrationalgenerator.h"

#include "maddrationaloptions.h"
#include "topicsupport/mrationaltopics.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"
#include "foundation/carchive.h"

#include "questions/mexpquestion.h"
#include "generators/mgeneratorshell.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MAddRationalGenerator, CObject, 1)

const char* const MAddRationalGenerator::kDirections = "Add or subtract...which one?";
const char* const MAddRationalGenerator::kDescription = "Adding and Subtracting Rational Numbers";

namespace {

constexpr int kMaxBuilds = 1000;
constexpr int kMostComplexity = 2;

const int kLargestNumbers[] = { 5, 8, 12, 16, 25, 50, 100, 500, 1000 };
constexpr int kLargestNumberFallback = 13;

struct OperationTexts
{
    const char* directions;
    const char* instruction;
};

const OperationTexts kTexts[] = {
    { "Find each sum.", "Add " },
    { "Find each difference.", "Subtract " },
    { "Evaluate each expression.", "Evaluate " },
};

int truncatedHundredths(double v)
{
    return truncToInt(std::trunc(v * 100));
}

// A value no control offers reads as the default.
int operationsOf(const MAddRationalFields& o)
{
    return o.m_nOperations >= 0 && o.m_nOperations <= 2 ? o.m_nOperations : 2;
}

} // namespace

// --- construction ------------------------------------------------------------------

MAddRationalGenerator::MAddRationalGenerator()
    : MAddRationalGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MAddRationalGenerator::~MAddRationalGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MAddRationalGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MAddRationalGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

MExpression MAddRationalGenerator::randomOperand(const MAddRationalFields& o)
{
    return drawRationalNumber(largestNumberOfIndex(o.m_nNumberSize), o.m_bAllPositive != 0, o.m_nNumberFormat, !o.m_bCanUseZero);
}

bool MAddRationalGenerator::buildProblem(const MAddRationalFields& o, MExpression& E, int s[6])
{
    // A value no control offers reads as the default.
    const int complexity = o.m_nComplexity >= 0 && o.m_nComplexity <= kMostComplexity ? o.m_nComplexity : 0;
    const int operations = operationsOf(o);
    const int n = complexity + 2;
    // With all numbers positive the avoid rule would refuse every addition.
    const bool avoidAllPositive = o.m_bAvoidAllPositive && !o.m_bAllPositive;
    for (int build = 0; build < kMaxBuilds; ++build) {
        for (int i = 0; i < 6; ++i)
            s[i] = 0;
        E = randomOperand(o);
        double v = topicvalue::orZero(E);
        s[0] = truncatedHundredths(v);
        bool allPositiveAdding = v >= 0;
        bool anyNegative = v < 0;
        bool laterWhole = true;
        for (int i = 1; i < n; ++i) {
            const MExpression t = randomOperand(o);
            const double w = topicvalue::orZero(t);
            if (w < 0)
                allPositiveAdding = false;
            if (!topicvalue::isNearlyWhole(w))
                laterWhole = false;
            if (topicvalue::orZero(E) < 0)
                anyNegative = true;
            const bool adds = operations == 0 || (operations == 2 && randomChance(chance::kHalf));
            if (adds) {
                MExpression* product = MExpression(1).buildProduct(t);
                E.addInPlace(*product);
                delete product;
                s[2 * i - 1] = kAddStep;
            } else {
                E.subtractInPlace(t);
                s[2 * i - 1] = kSubtractStep;
                allPositiveAdding = false;
            }
            if (2 * i <= 5)
                s[2 * i] = truncatedHundredths(w);
        }
        v = topicvalue::orZero(E);
        if ((avoidAllPositive && allPositiveAdding) || (o.m_nNumberFormat == kNumberFractions && laterWhole)
            || (o.m_bAllPositive && (v < 0 || anyNegative)))
            continue;
        E.simplify(kSimplifyTidyTerms);
        return true;
    }
    return false;
}

MQuestion* MAddRationalGenerator::makeQuestion(const MAddRationalFields& o) const
{
    MRationalQuestionParts parts;
    parts.topicCode = kSignatureCode;
    const bool sound = buildProblem(o, parts.problem, parts.signature);
    parts.answer = parts.problem;
    parts.answer.simplify(kSimplifyStandard);
    // The unit factors that keep each number's sign are written side by side, so the 1 never shows.
    parts.problem.setOption(kProductJuxtaposition, false);
    if (o.m_bNegInParen) {
        parts.problem.setOption(kNegativeParens, false);
        // The sign factors stay bare: a subtraction's -1 in parentheses
        // would print as "(1)" after the sum's minus sign.
        for (int i = 0; i < parts.problem.childCount(); ++i) {
            if (parts.problem.child(i).getKind() == kExpressionProduct)
                parts.problem.child(i).setOption(kNoNegativeParens, true);
        }
    }
    parts.multipleChoice = o.m_bMultipleChoice != 0;
    parts.answersRevealed = answersRevealed != 0;
    parts.allPositive = o.m_bAllPositive != 0;
    parts.instruction = kTexts[operationsOf(o)].instruction;
    const MExpression answer = parts.answer;
    parts.candidates = [&o, answer](int) {
        const MExpression t = randomOperand(o);
        MExpression candidate;
        if (randomChance(chance::kHalf)) {
            MExpression* sum = answer.buildSum(t);
            candidate.moveFrom(*sum);
            delete sum;
        } else {
            answer.buildDifference(candidate, t);
        }
        candidate.simplify(kSimplifyStandard);
        return QList<MRationalOffer>{ { candidate, false } };
    };
    return assembleRationalQuestion(parts, sound);
}

void MAddRationalGenerator::writeOptionTexts(const MAddRationalFields& o, MSetTexts& texts)
{
    texts.directions = kTexts[operationsOf(o)].directions;
}

// --- archive --------------------------------------------------------------------------------

void MAddRationalGenerator::serializeOptions(CArchive& ar)
{
    // "Use all positive numbers" came with version 2.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_nNumberSize, m_nNumberFormat, m_nOperations, m_bNegInParen, m_nComplexity,
                          m_bAvoidAllPositive, m_bCanUseZero, MOptionField(m_bAllPositive, 2) });
}
