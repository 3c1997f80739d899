// A product is drawn factor by factor, never with a factor 1 (nor -1 as the
// first factor, or after a fraction); once a fraction is among the factors,
// a later factor that is no fraction is put in front, so that 3/4 drawn
// before 5 reads 5 times 3/4. It is drawn again when no factor is negative
// (unless all numbers are positive anyway, which leaves no other problem),
// or with fractions when no factor is a fraction.

#include "mmultiplyrationalgenerator.h"

#include "mmultiplyrationaloptions.h"
#include "topicsupport/mrationaltopics.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"
#include "foundation/carchive.h"

#include "questions/mexpquestion.h"
#include "generators/mgeneratorshell.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MMultiplyRationalGenerator, CObject, 1)

const char* const MMultiplyRationalGenerator::kDirections = "Find each product.";
const char* const MMultiplyRationalGenerator::kDescription = "Multiplying Rational Numbers";

namespace {

constexpr int kMaxBuilds = 1000;
constexpr int kMaxFactorDraws = 200;
constexpr int kMostComplexity = 2;
constexpr int kLastPosition = 4;

// The factors of a product: two, and one more per step of complexity (a value
// no control offers reads as the default).
int factorCountOf(const MMultiplyRationalFields& o)
{
    return topicexpr::indexOrDefault(o.m_nComplexity, kMostComplexity, 0) + 2;
}

using topicexpr::simplifiedNegation;

bool isQuotientFactor(const MExpression& e)
{
    return e.getKind() == kExpressionQuotient;
}

} // namespace

// --- construction ------------------------------------------------------------------

MMultiplyRationalGenerator::MMultiplyRationalGenerator()
    : MMultiplyRationalGeneratorBase(kDirections, kDescription)
{
}

MMultiplyRationalGenerator::~MMultiplyRationalGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MMultiplyRationalGenerator::largestNumberOfIndex(int index)
{
    return multiplyRationalLargestNumber(index);
}

int MMultiplyRationalGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

MExpression MMultiplyRationalGenerator::randomFactor(const MMultiplyRationalFields& o)
{
    return drawRationalNumber(largestNumberOfIndex(o.m_nNumberSize), o.m_bAllPositive != 0, o.m_nNumberFormat, !o.m_bCanUseZero, 1);
}

bool MMultiplyRationalGenerator::buildProblem(const MMultiplyRationalFields& o, MExpression& P, int values[4], MExpression& S)
{
    const int n = factorCountOf(o);
    // With all numbers positive the avoid rule would refuse every product.
    const bool avoidAllPositive = o.m_bAvoidAllPositive && !o.m_bAllPositive;
    const MExpression one(1);
    const MExpression minusOne(-1);
    // A factor drawn again while it is 1 (or -1 when asked); false at the bound.
    auto drawFactor = [&](MExpression& t, bool noMinusOne) {
        for (int draw = 0; draw < kMaxFactorDraws; ++draw) {
            t = randomFactor(o);
            if (!t.isEquivalentTo(one) && !(noMinusOne && t.isEquivalentTo(minusOne)))
                return true;
        }
        return false;
    };
    for (int build = 0; build < kMaxBuilds; ++build) {
        for (int i = 0; i < 4; ++i)
            values[i] = 0;
        if (!drawFactor(P, true))
            return false;
        double v = topicvalue::orZero(P);
        values[0] = truncToInt(std::trunc(v * 1000));
        bool allPositive = v >= 0;
        bool quotientSeen = isQuotientFactor(P);
        S = P;
        for (int i = 1; i < n; ++i) {
            MExpression t;
            if (!drawFactor(t, quotientSeen))
                return false;
            const double w = topicvalue::orZero(t);
            values[i] = truncToInt(std::trunc(w * 1000));
            if (w < 0)
                allPositive = false;
            const bool quotient = isQuotientFactor(t);
            if (!quotient && quotientSeen) {
                MExpression* product = t.buildProduct(P);
                P.moveFrom(*product);
                delete product;
            } else {
                P.multiplyInPlace(t);
            }
            quotientSeen = quotientSeen || quotient;
            S.addInPlace(t);
        }
        if ((avoidAllPositive && allPositive) || (o.m_nNumberFormat == kNumberFractions && !quotientSeen))
            continue;
        S.simplify(kSimplifyStandard);
        return true;
    }
    return false;
}

MQuestion* MMultiplyRationalGenerator::makeQuestion(const MMultiplyRationalFields& o) const
{
    MRationalQuestionParts parts;
    parts.topicCode = kSignatureCode;
    int values[4] = {};
    MExpression sum;
    const bool sound = buildProblem(o, parts.problem, values, sum);
    // The factors' values in one order: a product is the same question in
    // any order of its factors (and a later whole factor is moved in front
    // of a fraction anyway, so two draws could print alike).
    std::sort(values, values + 4);
    for (int i = 0; i < 4; ++i)
        parts.signature[i] = values[i];
    parts.problem.simplify(kSimplifyTidyTerms);
    switch (o.m_nMultiplicationStyle) {
    case kMultiplyTimesSign:
        parts.problem.setOption(kProductTimes, false);
        break;
    case kMultiplyDot:
        parts.problem.setOption(kProductDot, false);
        break;
    default:
        parts.problem.setOption(kProductJuxtaposition, false);
        break;
    }
    parts.answer = topicexpr::simplified(parts.problem);
    parts.multipleChoice = o.m_bMultipleChoice != 0;
    parts.answersRevealed = answersRevealed != 0;
    parts.allPositive = o.m_bAllPositive != 0;
    parts.instruction = "Multiply: ";
    const int n = factorCountOf(o);
    const MExpression answer = parts.answer;
    parts.candidates = [&o, answer, sum, n](int position) {
        const int r = randomInt(0, 10);
        if (r <= 2)
            return QList<MRationalOffer>{ { simplifiedNegation(answer), false } };
        if (r == 3) {
            MExpression product = randomFactor(o);
            for (int i = 1; i < n; ++i)
                product.multiplyInPlace(randomFactor(o));
            product = topicexpr::simplified(product);
            if (position < kLastPosition)
                return QList<MRationalOffer>{ { product, true }, { simplifiedNegation(product), false } };
            return QList<MRationalOffer>{ { product, false } };
        }
        if (r <= 5)
            return QList<MRationalOffer>{ { sum, false } };
        MExpression candidate;
        if (randomChance(chance::kHalf)) {
            MExpression* total = answer.buildSum(randomFactor(o));
            candidate.moveFrom(*total);
            delete total;
        } else {
            answer.buildDifference(candidate, randomFactor(o));
        }
        return QList<MRationalOffer>{ { topicexpr::simplified(candidate), false } };
    };
    return assembleRationalQuestion(parts, sound);
}

// --- archive --------------------------------------------------------------------------------

void MMultiplyRationalGenerator::serializeOptions(CArchive& ar)
{
    // "Use all positive numbers" came with version 2.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_nNumberSize, m_nNumberFormat, m_nMultiplicationStyle,
                          m_bAvoidAllPositive, m_bCanUseZero, m_nComplexity, MOptionField(m_bAllPositive, 2) });
}
