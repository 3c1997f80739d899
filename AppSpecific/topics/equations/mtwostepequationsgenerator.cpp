// makeEquation builds the two sides with makeTwoStepSides (mtwostepbuilders.h):
// L starts as the variable, s is the solution, the type's two steps wrap L
// and follow L's integer value at s; R is L with s put for the letter (for
// decimals its numeric value, redrawn when it shows too many places). The
// equation is L = R or R = L.
//
// makeQuestion solves the equation; a solve that fails or does not give one
// listed value remakes it. The wrong choices are random non-zero numbers of
// the range of the solution, each different from the answer in value.

#include "mtwostepequationsgenerator.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/mtwostepbuilders.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MTwoStepEquationsGenerator, CObject, 1)

const char* const MTwoStepEquationsGenerator::kDirections = "Solve each equation.";
const char* const MTwoStepEquationsGenerator::kDescription = "Solving Two-Step Equations";

namespace {

constexpr int kChoicesMade = 5;

const char kInstruction[] = "Solve: ";
const char* const kTitles[] = { "Solving Two-Step Equations Containing Integers",
                                "Solving Two-Step Equations Containing Fractions",
                                "Solving Two-Step Equations Containing Decimals" };


// The options as the question maker reads them: a value a damaged file put
// out of range reads as the field's default.
struct Effective
{
    int format;
    int side;
    bool negDivisor;
    bool bigDivision;
};

Effective twoStepOptions(const MTwoStepEquationsFields& o)
{
    const MTwoStepEquationsFields d;
    return { optionInRange(o.m_nNumberFormat, 0, 2, d.m_nNumberFormat),
             optionInRange(o.m_nVariableSide, 0, 2, d.m_nVariableSide),
             optionInRange(o.m_bNegDivisor, 0, 1, d.m_bNegDivisor) != 0,
             optionInRange(o.m_bBigDivision, 0, 1, d.m_bBigDivision) != 0 };
}

} // namespace

// --- construction ------------------------------------------------------------------

// The texts follow the questions made: a new set is titled "Solving
// Two-Step Equations", which no options write, and each question made
// writes the title of its kind of number, which the set takes with the
// question it accepts.
MTwoStepEquationsGenerator::MTwoStepEquationsGenerator()
    : MTwoStepEquationsGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MTwoStepEquationsGenerator::~MTwoStepEquationsGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MTwoStepEquationsGenerator::largestNumberOfIndex(int index)
{
    return twoStepLargestNumber(index);
}

int MTwoStepEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MTwoStepEquationsGenerator::makeEquation(const MTwoStepEquationsFields& options, MEquation& equation,
                                              int signature[4])
{
    const Effective o = twoStepOptions(options);
    MTwoStepSideOptions sides;
    sides.top = largestNumberOfIndex(options.m_nNumberSize);
    sides.kind = numberFormatToKind(o.format);
    sides.bigDivision = o.bigDivision;
    sides.negDivisor = o.negDivisor;
    MAttemptBudget budget;
    MExpression left;
    MExpression right;
    if (!makeTwoStepSides(sides, budget, left, right, signature))
        return false;
    if (o.side == 0 || (o.side == 2 && randomChance(chance::kHalf)))
        equation = MEquation(left, right);
    else
        equation = MEquation(right, left);
    return true;
}

MQuestion* MTwoStepEquationsGenerator::makeQuestion(const MTwoStepEquationsFields& options) const
{
    const Effective o = twoStepOptions(options);
    const int top = largestNumberOfIndex(options.m_nNumberSize);
    const int kind = numberFormatToKind(o.format);

    MAttemptBudget budget;
    MEquation equation;
    MSolutionSet answer;
    int signature[4] = {};
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!makeEquation(options, equation, signature))
            break;
        sound = equation.solve(answer, nullptr, 1) && answer.kind() == kSolutionList && answer.count() == 1
            && answerHolds(equation, answer, true);
    }
    if (kind == kRandomDecimal)
        answer.convertToDecimals();
    MExpression solution;
    double solutionValue = 0;
    sound = sound && answer.solutionAt(0, solution) && solution.evaluate(&solutionValue);

    MExpQuestion* question = newTopicQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0);
    // Equal type, solution and step values make a duplicate, whatever the letter, side or term order.
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    question->setInstruction(CString(kInstruction), false);

    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    // The last place a page shows takes no value that would leave the
    // answer alone in its sign or form, for a while.
    choiceforms::MAnswerLookWatch looks(MMathList(MMathObject(answer)), choiceforms::lastShownPosition(*question),
                                        choiceforms::kSameFormDraws, true);
    const auto write = [kind](const MExpression& v) { return singleSolutionObject(v, kind == kRandomDecimal); };
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        while (!placed && budget.spend()) {
            // The answer's form: an integer beside an integer, a decimal to
            // its places, fractions as the solver writes them.
            MExpression w = choiceforms::randomNumberInFormOf(solution, -2 * top, 2 * top, kind);
            w.simplify(kSimplifyStandard);
            MMathObject choice;
            double v = 0;
            if (!admittedWithEitherSign(looks, position, w, write, false, choice) || !w.evaluate(&v)
                || v == solutionValue)
                continue;
            placed = question->setChoiceObject(position, choice, false);
            if (placed)
                looks.placed(choice);
        }
        sound = placed;
    }

    return finishQuestion(question, body, sound);
}

void MTwoStepEquationsGenerator::writeOptionTexts(const MTwoStepEquationsFields& options, MSetTexts& texts)
{
    texts.description = kTitles[twoStepOptions(options).format];
}

// --- archive --------------------------------------------------------------------------------

void MTwoStepEquationsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nNumberFormat,
                               &m_nVariableSide,   &m_bNegDivisor, &m_bBigDivision };
    serializeOptionInts(ar, kStoredVersion, fields, int(sizeof(fields) / sizeof(fields[0])));
}
