// b is even (2k, k from ±1 ... ±21) when no fractions are wanted, so b/2 is
// whole and the answer a square from 1 to 441; otherwise it is odd (2k + 1,
// k from ±1 ... ±10, never 1) in three questions of four, and a fraction or
// mixed number up to 21 (never 0, 2 or another even whole number) in the
// fourth. The linear term brings its fraction out as the coefficient.
//
// Wrong choices are keyed by their values, so none is the answer (b/2 = 1
// for b = 2, a new b' = -b) and none repeats another; the first is looked
// for in the answer's printed form (whole or fraction). Beside a fraction
// answer the square b·b, which would be whole, is halved instead.

#include "mcompletesquaregenerator.h"

#include "mcompletesquareoptions.h"
#include "quadraticsolving.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MCompleteSquareGenerator, CObject, 1)

const char* const MCompleteSquareGenerator::kDirections = "Find the value of c that completes the square.";
const char* const MCompleteSquareGenerator::kDescription = "Completing the Square";

namespace {

using namespace topicexpr;

constexpr int kFractionChance = 25;
constexpr int kLargestHalf = 21;
constexpr int kLargestOddHalf = 10;
constexpr int kLastWrongRule = 7;
const char kVariablePool[] = "xxxxxyznmpar";
const char kInstruction[] = "Complete the square: ";

bool isEvenWhole(const MExpression& b)
{
    double v = 0;
    return b.evaluate(&v) && v == std::floor(v) && std::fmod(v, 2.0) == 0;
}

// (b·b)/4.
MExpression squaredHalf(const MExpression& b)
{
    return simplified(quotient(product(b, b), MExpression(4)), kSimplifyStandard);
}

} // namespace

// --- construction ------------------------------------------------------------------

MCompleteSquareGenerator::MCompleteSquareGenerator()
    : MCompleteSquareGeneratorBase(kDirections, kDescription)
{
}

MCompleteSquareGenerator::~MCompleteSquareGenerator() = default;

// --- trinomials -------------------------------------------------------------------------

bool MCompleteSquareGenerator::makeTrinomial(const MCompleteSquareFields& o, MExpression& trinomial, int& bTimes1000,
                                             MExpression& b)
{
    const int complexity = o.complexity;
    const MExpression x = randomVariable(kVariablePool);
    if (complexity == kCompleteSquareNoFractions
        || (complexity == kCompleteSquareEither && randomChance(chance::kHalf))) {
        b = MExpression(2 * randomInt(-kLargestHalf, kLargestHalf, true));
    } else if (randomChance(kFractionChance)) {
        int tries = 0;
        do {
            if (++tries > kRandomRedrawCap)
                return false;
            b = randomNumber(-kLargestHalf, kLargestHalf, kRandomFraction, true, 2);
        } while (b.isValid() && isEvenWhole(b));
    } else {
        b = MExpression(2 * randomInt(-kLargestOddHalf, kLargestOddHalf, true) + 1);
    }
    double value = 0;
    if (!b.isValid() || !b.evaluate(&value))
        return false;
    bTimes1000 = int(value * 1000);
    MExpression linear = simplified(product(b, x), kSimplifyStandard);
    linear.extractFractionCoefficients(true);
    const MExpression square = simplified(product(x, x), kSimplifyStandard);
    trinomial = sum(sum(square, linear), MExpression("c"));
    return true;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MCompleteSquareGenerator::makeQuestion(const MCompleteSquareFields& o) const
{
    MExpression trinomial;
    MExpression b;
    int bTimes1000 = 0;
    const bool sound = makeTrinomial(o, trinomial, bTimes1000, b);
    const MExpression answer = squaredHalf(b);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, bTimes1000, 0, 0, 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(trinomial) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // b' of a new trinomial (rules 4 to 7) takes b's place for the later choices.
    MExpression current = b;
    bool drawn = true;
    const bool answerHasBar = choiceforms::printedNumbers(answer).hasBar();
    auto candidate = [&](int, int& key) -> MMathObject {
        MExpression wrong;
        switch (randomInt(0, kLastWrongRule)) {
        case 0:
        case 1:
            wrong = simplified(quotient(current, MExpression(2)), kSimplifyStandard);
            break;
        case 2:
            wrong = simplified(product(current, current), kSimplifyStandard);
            // Beside a fraction answer b² (9 for b = 3, answer 9/4) was the one
            // whole number a set of fractions showed, and only a wrong choice
            // ever did: there the student halves the square instead of
            // squaring the half, (b·b)/2.
            if (answerHasBar && !choiceforms::printedNumbers(wrong).hasBar())
                wrong = simplified(quotient(product(current, current), MExpression(2)), kSimplifyStandard);
            break;
        case 3:
            wrong = simplified(quotient(product(MExpression(-1), product(current, current)), MExpression(4)),
                               kSimplifyStandard);
            break;
        default: {
            MExpression other;
            int otherTimes1000 = 0;
            if (!makeTrinomial(o, other, otherTimes1000, current))
                drawn = false;
            wrong = squaredHalf(current);
            break;
        }
        }
        key = quadsolve::valueKey(wrong);
        return MMathObject(wrong);
    };
    // A whole answer among fractions (or a fraction among whole numbers) gave
    // itself away: the first wrong choice is looked for in the answer's form.
    const auto formOf = [](const MMathObject& choice) {
        return choice.type() == kMathObjectExpression
            ? choiceforms::printedNumberForm(*static_cast<const MExpression*>(choice.getObject()))
            : QString();
    };
    const int answerKey = quadsolve::valueKey(answer);
    const bool offered = offerWrongChoices(
        *question, answerKey, false,
        choiceforms::preferAnswerForm(candidate, answerKey, choiceforms::printedNumberForm(answer), formOf));
    return finishQuestion(question, body, sound && offered && drawn);
}

// --- archive --------------------------------------------------------------------------------

void MCompleteSquareGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &complexity };
    serializeOptionInts(ar, kStoredVersion, fields);
}
