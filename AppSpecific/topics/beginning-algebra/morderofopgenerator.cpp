// A question is a candidate drawn again until it suits. Numeric mode: an
// expression of the asked number of operations whose value is neither tiny
// (below 0.1 in size) nor far outside the range (beyond ten times its
// ends), that writes no number larger than three times the range, and whose
// answer needs at most two decimal places (three, now and then). Substitution
// mode: an algebraic expression of at least two of the three letters, with
// the same bounds on its value at the chosen values; the body names the
// value of each letter it holds.
//
// Where a divisor of an algebraic expression can be 0 at the chosen values
// (fractions and decimals), the candidate is refused, as is one whose value
// cannot be worked out.

#include "morderofopgenerator.h"

#include "morderofopoptions.h"
#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/letterfreekey.h"
#include "topicsupport/topicquestions.h"
#include "foundation/carchive.h"

#include "questions/mexpquestion.h"
#include "generators/mgeneratorshell.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MOrderOfOpGenerator, CObject, 1)

const char* const MOrderOfOpGenerator::kDirections = "Evaluate each expression.";
const char* const MOrderOfOpGenerator::kDescription = "Order of Operations";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kTrailingSpace = 800;
constexpr int kFewestOperations = 2;
constexpr int kMostOperationsIndex = 5;
// The answer's decimal places: at most 2, or 3 in 5 % of the questions.
constexpr int kUsualPlaces = 2;
constexpr int kRarePlaces = 3;
constexpr int kUsualPlacesChance = 95;
// The answer's bounds: at least this in size, at most this many times the range's ends.
constexpr double kSmallestAnswer = 0.1;
constexpr int kAnswerRangeFactor = 10;
// No number written in the expression exceeds this many times the range's top.
constexpr int kLargestNumberFactor = 3;
// Bounds of the candidate loops and of one wrong choice.
constexpr int kMaxCandidates = 5000;
constexpr int kMaxChoiceDraws = 200;

const char* const kFormatSuffixes[] = { " with Integers", " with Fractions", " with Decimals" };

bool outsideBounds(double v, int lo, int hi)
{
    return truncToInt(v) > kAnswerRangeFactor * hi || std::fabs(v) < kSmallestAnswer
        || truncToInt(v) < -kAnswerRangeFactor * std::abs(lo);
}

} // namespace

// --- construction ------------------------------------------------------------------

MOrderOfOpGenerator::MOrderOfOpGenerator()
    : MOrderOfOpGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MOrderOfOpGenerator::~MOrderOfOpGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MOrderOfOpBuilder::numberFormat() const
{
    const int value = m_options.m_nNumberFormat;
    return value >= 0 && value <= 2 ? value : 0;
}

int MOrderOfOpBuilder::complexity() const
{
    const int value = m_options.m_nComplexity;
    return value == 1 ? 1 : 0;
}

int MOrderOfOpBuilder::operationCount() const
{
    const int index = m_options.m_nNumOperationsIndex;
    return kFewestOperations + (index >= 0 && index <= kMostOperationsIndex ? index : 0);
}

int MOrderOfOpGenerator::numberFormat() const
{
    return MOrderOfOpBuilder(workingOptions()).numberFormat();
}

int MOrderOfOpGenerator::complexity() const
{
    return MOrderOfOpBuilder(workingOptions()).complexity();
}

int MOrderOfOpGenerator::operationCount() const
{
    return MOrderOfOpBuilder(workingOptions()).operationCount();
}

void MOrderOfOpGenerator::getNumberRange(int& lo, int& hi) const
{
    MOrderOfOpBuilder(workingOptions()).getNumberRange(lo, hi);
}

// --- making questions -------------------------------------------------------------------

MQuestion* MOrderOfOpGenerator::makeQuestion(const MOrderOfOpFields& o) const
{
    MOrderOfOpBuilder build(o);
    const int format = build.numberFormat();
    const int mode = build.complexity();
    const int n = build.operationCount();
    int lo = 0;
    int hi = 0;
    build.getNumberRange(lo, hi);
    const int places = randomMiss(kUsualPlacesChance) ? kRarePlaces : kUsualPlaces;

    // The answer as shown: a quotient of decimals becomes the decimal itself.
    auto finishAnswer = [&](MExpression& answer, double value) {
        answer.setOption(kNoNegativeParens, false);
        if (format == kNumberDecimals && answer.getKind() == kExpressionQuotient)
            answer = MExpression(MNumber(value));
    };

    MExpression E;
    MExpression A;
    double v = 0;
    int sixth = 0;
    MMathList body;
    bool sound = false;
    if (mode == 0) {
        for (int candidate = 0; !sound && candidate < kMaxCandidates; ++candidate) {
            build.resetBuildFailed();
            E = build.buildExpression(n, MOrderOfOpBuilder::kAnyValue, false, false);
            double largest = 0;
            if (build.buildFailed() || !E.evaluate(&v) || !std::isfinite(v) || outsideBounds(v, lo, hi)
                || !E.getConstantValue(&largest) || largest > kLargestNumberFactor * hi
                || E.getMaxDecimalPlaces() > places)
                continue;
            build.applyDisplayOptions(E);
            A = E;
            A.simplify(kSimplifyAlternative);
            finishAnswer(A, v);
            sound = A.isValid() && A.isComplete() && A.getMaxDecimalPlaces() <= places;
        }
        body.append(MMathObject(E));
        sixth = truncToInt(v);
    } else {
        MExpression X, x0, Y, y0, Z, z0;
        build.chooseVariables(X, x0, Y, y0, Z, z0);
        for (int candidate = 0; !sound && candidate < kMaxCandidates; ++candidate) {
            build.resetBuildFailed();
            E = build.buildAlgebraicExpression(n, X, x0, Y, y0, Z, z0, false, false);
            if (build.buildFailed() || E.countVariables(true, true) < 2
                || !MOrderOfOpBuilder::evaluateWithValues(E, X, x0, Y, y0, Z, z0, v) || !std::isfinite(v)
                || outsideBounds(v, lo, hi))
                continue;
            E.simplify(kSimplifyTidyProducts);
            if (E.countVariables(true, true) < 2)
                continue;
            build.applyDisplayOptions(E);
            A = E;
            const MExpression* letters[] = { &X, &Y, &Z };
            const MExpression* values[] = { &x0, &y0, &z0 };
            for (int i = 0; i < 3; ++i)
                A.substituteVariable(letters[i]->toText().getAt(0), *values[i], 0);
            A.simplify(kSimplifyStandard);
            finishAnswer(A, v);
            sound = A.isValid() && A.isComplete() && A.getMaxDecimalPlaces() <= places;
        }
        body.append(MMathObject(E));
        body.append(MMathObject("; use "));
        int remaining = E.countVariables(true, true);
        const MExpression* letters[] = { &X, &Y, &Z };
        const MExpression* values[] = { &x0, &y0, &z0 };
        for (int i = 0; i < 3; ++i) {
            if (!E.hasVariable(letters[i]->toText().getAt(0)))
                continue;
            body.append(MMathObject(MEquation(*letters[i], *values[i])));
            if (i == 2)
                continue;
            --remaining;
            if (remaining == 1)
                body.append(MMathObject(", and "));
            else if (remaining > 1)
                body.append(MMathObject(", "));
        }
        // The body with its letters named in order of appearance: two
        // questions that differ only in their letters are one question.
        sixth = letterFreeBodyKey(body);
    }

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    double answerValue = 0;
    if (!A.evaluate(&answerValue))
        sound = false;
    question->setSignature(kSignatureCode, truncToInt(answerValue), E.getKind(), E.getFirstNonTermKind(),
                           E.getFirstNonTermChildKind(), sixth, 0);
    question->setInstruction(CString(mode == 0 ? "Evaluate: " : "Evaluate using the values given: "), true);
    question->setChoiceObject(0, MMathObject(A), true);

    // The first wrong choice is looked for in the answer's look (whole, a
    // fraction, a decimal of its places), so that the answer does not stand
    // alone in it; a whole answer slips by a whole number for it.
    const QString answerLook = choiceforms::printedNumberLook(MMathObject(A));
    // Wrong choices have no more places than answers have (two, or the
    // answer's three), and the last one shown keeps the answer among choices
    // of its sign and places, for a while.
    const int mostPlaces = std::max(kUsualPlaces, A.getMaxDecimalPlaces());
    const int lastShown = choiceforms::lastShownPosition(*question);
    int crowdDraws = 0;
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0, lookDraws = 0; !placed && draw < kMaxChoiceDraws; ++draw) {
            const bool sameLook = position == 1 && lookDraws < choiceforms::kSameFormDraws;
            MExpression R = build.randomOperand(0);
            if (sameLook && answerLook.isEmpty()) {
                int lo = 0;
                int hi = 0;
                build.getNumberRange(lo, hi);
                R = randomNumber(lo, hi, kRandomInteger, true);
            }
            MExpression W;
            if (randomChance(chance::kHalf))
                W = MExpression(kExpressionSum, A, R);
            else
                A.buildDifference(W, R);
            W.simplify(kSimplifyStandard);
            double w = 0;
            if (!W.isValid() || !W.evaluate(&w) || (o.m_bAvoidNegatives && w < 0)
                || W.getMaxDecimalPlaces() > mostPlaces)
                continue;
            if (position == lastShown && crowdDraws < choiceforms::kSameFormDraws
                && choiceforms::leavesAnswerAlone(*question, MMathObject(W), choiceforms::printedNumberLook)) {
                ++crowdDraws;
                continue;
            }
            if (sameLook && choiceforms::printedNumberLook(MMathObject(W)) != answerLook) {
                ++lookDraws;
                --draw;
                continue;
            }
            placed = question->setChoiceObject(position, MMathObject(W), false);
        }
        sound = placed;
    }

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

void MOrderOfOpGenerator::writeOptionTexts(const MOrderOfOpFields& o, MSetTexts& texts)
{
    const MOrderOfOpBuilder read(o);
    const int mode = read.complexity();
    texts.description = mode == 0 ? "Order of Operations" : "Evaluating Expressions";
    texts.description += kFormatSuffixes[read.numberFormat()];
    texts.directions = mode == 0 ? "Evaluate each expression." : "Evaluate each using the values given.";
}

// --- archive --------------------------------------------------------------------------------

void MOrderOfOpGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice,  &m_nNumberFormat,  &m_nMultiplicationStyle, &m_nDivisionStyle,
                               &m_bAvoidNegatives,  &m_bUseAbsoluteValue, &m_nComplexity,      &m_nNumOperationsIndex,
                               &m_nNumberSize,      &m_bParenthesizeNegatives };
    constexpr int fieldCount = int(sizeof(fields) / sizeof(fields[0]));
    static_assert(fieldCount == 10, "the stored record holds ten fields");
    serializeOptionInts(ar, kStoredVersion, fields, fieldCount);
}
