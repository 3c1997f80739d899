// The one-step equation builder draws the operation once, then the sides
// of monestepsides.h: a constant a and a solution b, the variable side L and
// the number side R, so that the equation L = R (or R = L) has the solution
// b. R is simplified, L is left as written, so that the question shows the
// operation the student undoes. With only positive numbers the sides are
// drawn again until R is not negative.
//
// Every draw that repeats until its numbers suit is bounded; reaching a bound
// makes the question invalid rather than looping on options that cannot be
// met.

#include "monestepequationsgenerator.h"

#include "monestepequationsoptions.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/monestepsides.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicquestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MOneStepEquationsGenerator, CObject, 1)

const char* const MOneStepEquationsGenerator::kDirections = "Solve each equation.";
const char* const MOneStepEquationsGenerator::kDescription = "Solving One-Step Equations";

namespace {

constexpr int kChoicesMade = 5;
// A wrong answer from another operation is used only below this many digits.
constexpr int kCandidateDigitLimit = 3;
// Bounds of the redraw loops: a whole build with a non-negative number side
// (monestepsides.cpp bounds its own), one random wrong choice.
constexpr int kMaxBuilds = 200;
constexpr int kMaxChoiceDraws = 200;

const char kInstruction[] = "Solve: ";

const int kLargestNumbers[] = { 5, 10, 15, 20, 30, 40, 50, 100, 1000 };
constexpr int kLargestNumberFallback = 13;

bool hasNegativeValue(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) && v < 0;
}

// Fractions are written either as fractions (improper where needed) or as
// mixed numbers; integers read alike in both.
bool answerWritesMixedNumbers(const MSolutionSet& answer)
{
    MExpression value;
    for (int k = 0; k < answer.count(); ++k) {
        if (answer.solutionAt(k, value) && choiceforms::writesMixedNumber(value))
            return true;
    }
    return false;
}

// Every fraction of the value as a mixed number, or every mixed number as a
// fraction; a proper fraction has no mixed form and stays.
void writeFractionsAs(MExpression& e, bool mixed)
{
    if (e.kind() == kExpressionTerm) {
        const MNumber& c = e.term().coefficient();
        if (!c.isFraction())
            return;
        const MNumber written(c.rawNumerator(), c.rawDenominator(), mixed ? 1 : 0, c.isImaginary() ? 1 : 0);
        if (written.kind() != c.kind()) {
            MTerm term(e.term());
            term.setCoefficient(written);
            e.setTerm(term);
        }
        return;
    }
    MExpression asMixed;
    if (mixed && e.toMixedNumber(asMixed)) {
        e = asMixed;
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        writeFractionsAs(e.child(k), mixed);
}

// The form every choice of a question is written in: the answer's, so that
// no choice stands out by its looks.
struct MChoiceForm
{
    bool decimals = false;
    bool fractions = false;
    bool mixed = false;
};

MMathObject singleSolution(MExpression value, const MChoiceForm& form)
{
    if (form.fractions)
        writeFractionsAs(value, form.mixed);
    MSolutionSet set;
    set.addSolution(value);
    if (form.decimals)
        set.convertToDecimals();
    return MMathObject(set);
}

} // namespace

// --- construction ------------------------------------------------------------------

// The texts follow the questions made: a new set is titled "Solving
// One-Step Equations", which no options write, and each question made
// writes the title of its options (the operations and the kind of number),
// which the set takes with the question it accepts.
MOneStepEquationsGenerator::MOneStepEquationsGenerator()
    : MOneStepEquationsGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MOneStepEquationsGenerator::~MOneStepEquationsGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MOneStepEquationsGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MOneStepEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

std::optional<MOneStepEquation> MOneStepEquationsGenerator::makeEquation(const MOneStepEquationsFields& o,
                                                                         const MExpression& x)
{
    const int top = largestNumberOfIndex(o.m_nNumberSize);
    MOneStepSideOptions sides = oneStepSideOptions(o, o.m_bAllPositive ? 0 : -top, top);
    MOneStepEquation made;
    made.operation = sides.operation = randomOneStepOperation(o.m_nComplexity);

    MExpression left;
    MExpression b;
    for (int build = 0;; ++build) {
        if (build >= kMaxBuilds
            || !makeOneStepSides(sides, x, made.constant, b, left, made.numberSide, made.constantValue,
                                 made.solutionValue))
            return std::nullopt;
        if (!o.m_bAllPositive || !hasNegativeValue(made.numberSide))
            break;
    }

    if (o.m_nVariableSide == kOneStepVariableOnLeft
        || (o.m_nVariableSide == kOneStepVariableOnEitherSide && randomChance(chance::kHalf)))
        made.equation = MEquation(left, made.numberSide);
    else
        made.equation = MEquation(made.numberSide, left);
    return made;
}

MQuestion* MOneStepEquationsGenerator::makeQuestion(const MOneStepEquationsFields& o) const
{
    const int top = largestNumberOfIndex(o.m_nNumberSize);
    const int low = o.m_bAllPositive ? 0 : -top;
    const int kind = numberFormatToKind(o.m_nNumberFormat);

    const MExpression x = randomVariable();
    const std::optional<MOneStepEquation> made = makeEquation(o, x);
    bool sound = made.has_value();
    const MOneStepEquation built = made.value_or(MOneStepEquation());
    const MExpression& a = built.constant;
    const MExpression& r = built.numberSide;
    MSolutionSet answer;
    // An equation whose one solution cannot be stated is no question.
    if (!built.equation.solve(answer, nullptr, 1) || answer.kind() != kSolutionList || answer.count() != 1)
        sound = false;
    if (kind == kRandomDecimal)
        answer.convertToDecimals();

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    // Equal operation, constant and solution make a duplicate, whatever the letter or the side.
    question->setSignature(kSignatureCode, built.operation, built.constantValue, built.solutionValue, 0, 0, 0);
    // The text only; whether it prints is the question's own flag.
    question->setInstruction(CString(kInstruction), false);

    MMathList body{ MMathObject(built.equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    MChoiceForm form;
    form.decimals = kind == kRandomDecimal;
    form.fractions = kind == kRandomFraction;
    form.mixed = form.fractions && answerWritesMixedNumbers(answer);

    // Random numbers are written as the answer is (an integer beside an
    // integer, to its places beside a decimal), so that it never stands
    // alone in its form. The last place a page shows takes no choice that
    // would leave the answer alone in its printed form or a look, its sign
    // among them (22 among -13, -15 and -7): a slip that would is moved on
    // one place, and a random number drawn until one suits (for a while)
    // takes its place.
    const int lastShown = choiceforms::lastShownPosition(*question);
    choiceforms::MAnswerLookWatch looks(MMathList(MMathObject(answer)), lastShown, choiceforms::kSameFormDraws, true);
    MExpression answerValue;
    const bool answerHasValue = answer.solutionAt(0, answerValue);
    const bool answerHasBar = answerHasValue && choiceforms::printedNumbers(answerValue).hasBar();
    const auto placeRandomNumber = [&](int position) {
        for (int draw = 0; draw < kMaxChoiceDraws; ++draw) {
            MExpression w = answerHasValue ? choiceforms::randomNumberInFormOf(answerValue, low, top, kind)
                                           : randomNumber(low, top, kind, true);
            MMathObject choice;
            if (!admittedWithEitherSign(
                    looks, position, w, [&form](const MExpression& v) { return singleSolution(v, form); },
                    o.m_bAllPositive != 0, choice))
                continue;
            if (question->setChoiceObject(position, choice, false)) {
                looks.placed(choice);
                return true;
            }
        }
        return false;
    };
    // First the slips: the other operations applied to the number side and
    // the constant.
    int position = 1;
    MExpression difference;
    r.buildDifference(difference, a);
    MExpression candidates[] = { MExpression(kExpressionSum, r, a), difference, MExpression(kExpressionQuotient, r, a),
                                 MExpression(kExpressionProduct, a, r) };
    for (MExpression& candidate : candidates) {
        if (!sound || position >= kChoicesMade)
            break;
        candidate.simplify(kSimplifyStandard);
        if (!candidate.isValid() || !candidate.isComplete() || (o.m_bAllPositive && hasNegativeValue(candidate))
            || candidate.getMaxDigits() >= kCandidateDigitLimit)
            continue;
        // A quotient that does not come out whole beside a whole answer is
        // struck out by its bar alone, by a student who cannot solve it.
        if (!answerHasBar && choiceforms::printedNumbers(candidate).hasBar())
            continue;
        // Written as the answer is: a decimal answer and a fraction of the
        // same value would otherwise pass as two choices, and a mixed number
        // beside an improper fraction would give the answer away.
        const MMathObject slip = singleSolution(candidate, form);
        if (answerHasValue && !looks.admits(position, slip)) {
            sound = placeRandomNumber(position);
            ++position;
            if (!sound || position >= kChoicesMade)
                break;
        }
        if (question->setChoiceObject(position, slip, false)) {
            looks.placed(slip);
            ++position;
        }
    }
    // Then random numbers.
    for (; sound && position < kChoicesMade; ++position)
        sound = placeRandomNumber(position);

    return finishQuestion(question, body, sound);
}

void MOneStepEquationsGenerator::writeOptionTexts(const MOneStepEquationsFields& o, MSetTexts& texts)
{
    // Any other complexity makes additions.
    switch (o.m_nComplexity) {
    case kOneStepMultiplyOrDivide:
        texts.description = "Solving One-Step Equations By Multiplying/Dividing";
        break;
    case kOneStepAnyOperation:
        texts.description = "Solving One-Step Equations Containing";
        break;
    default:
        texts.description = "Solving One-Step Equations By Adding/Subtracting";
        break;
    }
    switch (o.m_nNumberFormat) {
    case kOneStepIntegers:
        texts.description += " Integers";
        break;
    case kOneStepFractions:
        texts.description += " Fractions";
        break;
    case kOneStepDecimals:
        texts.description += " Decimals";
        break;
    default:
        break;
    }
}

// --- archive --------------------------------------------------------------------------------

void MOneStepEquationsGenerator::serializeOptions(CArchive& ar)
{
    // "Use only positive numbers" came with version 2; the unnumbered first
    // records hold it too.
    serializeOptionInts(ar, kStoredVersion,
                        { m_bMultipleChoice, m_nNumberSize, m_nNumberFormat, m_nVariableSide, m_nComplexity, m_bSubVar,
                          m_bNegPlusVar, m_bSubNeg, m_bAddNeg, m_bNegInParen,
                          MOptionField::lackedOnlyBy(m_bAllPositive, 1) });
}
