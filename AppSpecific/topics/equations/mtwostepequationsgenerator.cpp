// makeEquation draws the type once, then builds: L starts as the variable,
// s is the solution, the type's two steps wrap L and follow L's integer
// value at s; R is L with s put for the letter (for decimals its numeric
// value, redrawn when it shows too many places). A step that fails (an
// integer division of a running value that is 1, -1 or a prime) starts the
// build again from the variable. The equation is L = R or R = L.
//
// makeQuestion solves the equation; a solve that fails or does not give one
// listed value remakes it. The wrong choices are random non-zero numbers of
// the range of the solution, each different from the answer in value.

#include "mtwostepequationsgenerator.h"

#include "mequationtopichelpers.h"
#include "mtwostepbuilders.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

M_IMPLEMENT_SERIAL(MTwoStepEquationsGenerator, CObject, 1)

const char* const MTwoStepEquationsGenerator::kDirections = "Solve each equation.";
const char* const MTwoStepEquationsGenerator::kDescription = "Solving Two-Step Equations";

namespace {

constexpr int kStandardMode = 600;
constexpr int kNormaliseMode = 605;
constexpr int kChoicesMade = 5;
// Decimal number sides show at most 2 places, or 3 in this share (percent) of the questions.
constexpr int kTwoPlacesShare = 95;
constexpr int kVariableLeftChance = 50;

enum ProblemType { kFactorThenTerm = 1, kTermThenFactor = 2, kDivisorThenTerm = 3, kTermThenDivisor = 4 };

const char kInstruction[] = "Solve: ";
const char* const kTitles[] = { "Solving Two-Step Equations Containing Integers",
                                "Solving Two-Step Equations Containing Fractions",
                                "Solving Two-Step Equations Containing Decimals" };

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 40, 100 };
constexpr int kLargestNumberFallback = 13;

// The options as the question maker reads them: a value a damaged file put
// out of range reads as the field's default.
struct Effective
{
    int format;
    int side;
    bool negDivisor;
    bool bigDivision;
};

Effective effectiveOptions(const MTwoStepEquationsFields& o)
{
    const MTwoStepEquationsFields d;
    return { optionInRange(o.m_nNumberFormat, 0, 2, d.m_nNumberFormat),
             optionInRange(o.m_nVariableSide, 0, 2, d.m_nVariableSide),
             optionInRange(o.m_bNegDivisor, 0, 1, d.m_bNegDivisor) != 0,
             optionInRange(o.m_bBigDivision, 0, 1, d.m_bBigDivision) != 0 };
}

} // namespace

// --- construction ------------------------------------------------------------------

MTwoStepEquationsGenerator::MTwoStepEquationsGenerator()
    : MEquationTopicGenerator(kDirections, kDescription)
{
}

MTwoStepEquationsGenerator::~MTwoStepEquationsGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MTwoStepEquationsGenerator::largestNumberOfIndex(int index)
{
    const int count = int(sizeof(kLargestNumbers) / sizeof(kLargestNumbers[0]));
    return index >= 0 && index < count ? kLargestNumbers[index] : kLargestNumberFallback;
}

int MTwoStepEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(options()->m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MTwoStepEquationsGenerator::makeEquation(MEquation& equation, int signature[4]) const
{
    const Effective o = effectiveOptions(*options());
    const int top = largestNumber();
    const int kind = numberFormatToKind(o.format);
    for (int i = 0; i < 4; ++i)
        signature[i] = 0;

    const char letter = randomLetter(nullptr);
    const char letterText[2] = { letter, 0 };
    int type = 0;
    if (kind == kRandomFraction)
        type = randomInt(kFactorThenTerm, kTermThenFactor);
    else
        type = randomInt(kFactorThenTerm, o.bigDivision ? kTermThenDivisor : kDivisorThenTerm);
    signature[0] = type;
    const int maxPlaces = randomMiss(kTwoPlacesShare) ? 3 : 2;

    MAttemptBudget budget;
    MExpression left;
    MExpression right;
    for (;;) {
        if (!budget.spend())
            return false;
        left = MExpression(letterText);
        const MExpression s = randomNumberWithValue(-2 * top, 2 * top, kind, &signature[1]);
        if (!s.isValid())
            continue;
        int value = signature[1] / 1000;
        bool built = false;
        switch (type) {
        case kFactorThenTerm:
            built = multiplyByRandomFactor(left, top, kind, value, signature[2])
                && addRandomTerm(left, top, kind, value, signature[3]);
            break;
        case kTermThenFactor:
            built = addRandomTerm(left, top, kind, value, signature[2])
                && multiplyByRandomFactor(left, top, kind, value, signature[3]);
            break;
        case kDivisorThenTerm:
            built = divideByRandomDivisor(left, top, kind, o.negDivisor, value, signature[2])
                && addRandomTerm(left, top, kind, value, signature[3]);
            break;
        default:
            built = addRandomTerm(left, top, kind, value, signature[2])
                && divideByRandomDivisor(left, top, kind, o.negDivisor, value, signature[3]);
            break;
        }
        if (!built)
            continue;
        left.simplify(kNormaliseMode);
        right = left;
        right.substituteVariable(letter, s, 0);
        if (kind == kRandomDecimal) {
            double v = 0;
            if (!right.evaluate(&v))
                continue;
            right = MExpression(v);
            if (right.getMaxDecimalPlaces() > maxPlaces)
                continue;
        } else {
            right.simplify(kStandardMode);
        }
        if (right.isValid() && right.isComplete())
            break;
    }

    if (o.side == 0 || (o.side == 2 && randomChance(kVariableLeftChance)))
        equation = MEquation(left, right);
    else
        equation = MEquation(right, left);
    return true;
}

MQuestion* MTwoStepEquationsGenerator::makeQuestion()
{
    const MTwoStepEquationsOptions* dialog = options();
    const Effective o = effectiveOptions(*dialog);
    const int top = largestNumber();
    const int kind = numberFormatToKind(o.format);

    MAttemptBudget budget;
    MEquation equation;
    MSolutionSet answer;
    int signature[4] = {};
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!makeEquation(equation, signature))
            break;
        sound = equation.solve(answer, nullptr, 1) && answer.kind() == kSolutionList && answer.count() == 1
            && answerHolds(equation, answer, true);
    }
    if (kind == kRandomDecimal)
        answer.convertToDecimals();
    MExpression solution;
    double solutionValue = 0;
    sound = sound && answer.solutionAt(0, solution) && solution.evaluate(&solutionValue);

    auto* question = new MExpQuestion;
    question->setQuestionType(dialog->m_bMultipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed != 0);
    // Equal type, solution and step values make a duplicate, whatever the letter, side or term order.
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    question->setInstruction(CString(kInstruction), false);
    description = kTitles[o.format];

    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        while (!placed && budget.spend()) {
            MExpression w = randomNumber(-2 * top, 2 * top, kind, true);
            // The answer's form: fractions as the solver writes them.
            w.simplify(kStandardMode);
            double v = 0;
            if (!w.evaluate(&v) || v == solutionValue)
                continue;
            placed = question->setChoiceObject(position, singleSolutionObject(w, kind == kRandomDecimal), false);
        }
        sound = placed;
    }

    if (!sound)
        body.append(MMathObject(invalidExpression()));
    question->setQuestion(body);
    question->shuffleChoices(true);
    return question;
}

// --- archive --------------------------------------------------------------------------------

void MTwoStepEquationsGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nNumberFormat,
                               &m_nVariableSide,   &m_bNegDivisor, &m_bBigDivision };
    serializeOptionInts(ar, kStoredVersion, fields, int(sizeof(fields) / sizeof(fields[0])));
    if (!ar.isStoring())
        settingsToDialog();
}
