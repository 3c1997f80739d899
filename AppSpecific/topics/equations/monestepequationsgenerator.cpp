// The one-step equation builder draws the operation once, then a constant a
// and a solution b, and writes the variable side L and the number side R so
// that the equation L = R (or R = L) has the solution b:
//   addition        a + x = b + a,  or  x + (1 * a) = b + a
//   subtraction     x - a = b - a,  or  a - x = a - b
//   multiplication  a x = a b
//   division        x / a = b / a
// R is simplified, L is left as written, so that the question shows the
// operation the student undoes. The factor 1 in the second addition form
// keeps a negative constant a factor of its own, so that it reads x + (-4);
// the unit factors of these sides are drawn side by side with the rest, so
// that the 1 itself never shows (x + 4, not x + 1 4).
//
// Every draw that repeats until its numbers suit is bounded; reaching a bound
// makes the question invalid rather than looping on options that cannot be
// met.

#include "monestepequationsgenerator.h"

#include "monestepequationsoptions.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/mgeneratorshell.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "topicsupport/settopicquestiontype.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MOneStepEquationsGenerator, CObject, 1)

const char* const MOneStepEquationsGenerator::kDirections = "Solve each equation.";
const char* const MOneStepEquationsGenerator::kDescription = "Solving One-Step Equations";

namespace {

constexpr int kStandardMode = 600;
constexpr int kChoicesMade = 5;
// A wrong answer from another operation is used only below this many digits.
constexpr int kCandidateDigitLimit = 3;
// Bounds of the redraw loops: a constant other than 1 and -1, a decimal
// product or quotient of few places, a whole build with a non-negative
// number side, one random wrong choice.
constexpr int kMaxConstantDraws = 200;
constexpr int kMaxDecimalDraws = 200;
constexpr int kMaxBuilds = 200;
constexpr int kMaxChoiceDraws = 200;
// Decimal multiplication keeps the places of constant and solution to this many.
constexpr int kMostProductPlaces = 3;
// The share (percent) of integer divisions whose number side is made whole.
constexpr int kWholeQuotientChance = 80;
constexpr int kNumberFirstChance = 50;
constexpr int kReversedSubtractionWithNegativesChance = 15;
constexpr int kReversedSubtractionChance = 40;
constexpr int kVariableLeftChance = 50;

const char kInstruction[] = "Solve: ";

const int kLargestNumbers[] = { 5, 10, 15, 20, 30, 40, 50, 100, 1000 };
constexpr int kLargestNumberFallback = 13;

int valueTimes1000(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v))
        return 0;
    return truncToInt(std::trunc(v * 1000));
}

bool hasNegativeValue(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) && v < 0;
}

MExpression simplified(MExpression e)
{
    e.simplify(kStandardMode, nullptr, 0);
    return e;
}

void negate(MExpression& a, int& aValue)
{
    MExpression* negative = a.buildNegation();
    a = simplified(*negative);
    delete negative;
    aValue = -aValue;
}

// The sides keep their unit factors (1 a, -1 a, -1 x) so that the constant
// stays a number of its own; written side by side, the unit is not shown:
// x + (-4), x - (-2), 10 - x.
void showUnitFactorsBare(MExpression& side)
{
    side.setOption(kProductJuxtaposition, false);
}

// The a of x + (-1 a).
MExpression& subtractedConstant(MExpression& difference)
{
    MExpression& product = difference.child(1);
    return product.childCount() > 1 ? product.child(1) : product;
}

MExpression invalidExpression()
{
    MExpression e;
    e.clear();
    return e;
}

// Fractions are written either as fractions (improper where needed) or as
// mixed numbers; integers read alike in both.
bool writesMixedNumbers(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().coefficient().kind() == kNumberMixed;
    for (int k = 0; k < e.childCount(); ++k) {
        if (writesMixedNumbers(e.child(k)))
            return true;
    }
    return false;
}

bool answerWritesMixedNumbers(const MSolutionSet& answer)
{
    MExpression value;
    for (int k = 0; k < answer.count(); ++k) {
        if (answer.solutionAt(k, value) && writesMixedNumbers(value))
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

MOneStepEquationsGenerator::MOneStepEquationsGenerator()
{
    auto* dialog = new MOneStepEquationsOptions(generatorDialogParent());
    dialog->m_pGenerator = this;
    optionsDialog = dialog;
    directions = kDirections;
    description = kDescription;
    settingsToDialog();
}

MOneStepEquationsGenerator::~MOneStepEquationsGenerator()
{
    if (optionsDialog) {
        // A refresh still queued in the dialog must not reach this set.
        optionsDialog->m_pGenerator = nullptr;
        optionsDialog->deleteLater();
    }
}

// --- queries --------------------------------------------------------------------------

MOneStepEquationsOptions* MOneStepEquationsGenerator::options() const
{
    return static_cast<MOneStepEquationsOptions*>(optionsDialog.data());
}

int MOneStepEquationsGenerator::largestNumberOfIndex(int index)
{
    const int count = int(sizeof(kLargestNumbers) / sizeof(kLargestNumbers[0]));
    return index >= 0 && index < count ? kLargestNumbers[index] : kLargestNumberFallback;
}

int MOneStepEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(options()->m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MOneStepEquationsGenerator::makeEquation(const MExpression& x, MEquation& equation, MExpression& a,
                                              MExpression& r, int& op, int& aValue, int& solutionValue) const
{
    const MOneStepEquationsOptions* o = options();
    const int top = largestNumber();
    const int low = o->m_bAllPositive ? 0 : -top;
    const int kind = numberFormatToKind(o->m_nNumberFormat);

    switch (o->m_nComplexity) {
    case 0:
        op = randomInt(kAddition, kSubtraction);
        break;
    case 1:
        op = randomInt(kMultiplication, kDivision);
        break;
    case 2:
        op = randomInt(kAddition, kDivision);
        break;
    default:
        op = kAddition;
        break;
    }

    MExpression left;
    for (int build = 0;; ++build) {
        if (build >= kMaxBuilds)
            return false;
        // A product or quotient by 1 or -1 is no operation to undo.
        bool unit = true;
        for (int draw = 0; unit && draw < kMaxConstantDraws; ++draw) {
            a = randomNumber(low, top, kind, true);
            unit = (op == kMultiplication || op == kDivision)
                && (a.isEquivalentTo(MExpression(1)) || a.isEquivalentTo(MExpression(-1)));
        }
        if (unit)
            return false;
        aValue = valueTimes1000(a);
        MExpression b = randomNumber(low, top, kind);

        switch (op) {
        case kAddition:
            if (randomChance(kNumberFirstChance) && (aValue > 0 || o->m_bNegPlusVar)) {
                left = MExpression(kExpressionSum, a, x);
            } else {
                if (aValue < 0 && !o->m_bAddNeg)
                    negate(a, aValue);
                left = MExpression(kExpressionSum, x, MExpression(kExpressionProduct, MExpression(1), a));
                showUnitFactorsBare(left);
                if (o->m_bNegInParen)
                    left.setOption(kNegativeParens, false);
            }
            r = MExpression(kExpressionSum, b, a);
            break;
        case kSubtraction:
            if ((o->m_bSubNeg && randomChance(kReversedSubtractionWithNegativesChance))
                || (o->m_bSubVar && randomChance(kReversedSubtractionChance))) {
                a.buildDifference(left, x);
                showUnitFactorsBare(left);
                a.buildDifference(r, b);
            } else {
                if (aValue < 0 && !o->m_bSubNeg)
                    negate(a, aValue);
                x.buildDifference(left, a);
                showUnitFactorsBare(left);
                // On the constant alone: parentheses on the -1 factor would show it.
                if (o->m_bNegInParen)
                    subtractedConstant(left).setOption(kNegativeParens, false);
                b.buildDifference(r, a);
            }
            break;
        case kMultiplication:
            if (kind == kRandomDecimal) {
                bool fits = false;
                for (int draw = 0;; ++draw) {
                    fits = a.getMaxDecimalPlaces() + b.getMaxDecimalPlaces() <= kMostProductPlaces
                        && !a.equalsInteger(-1);
                    if (fits || draw >= kMaxDecimalDraws)
                        break;
                    a = randomNumberWithValue(low, top, kRandomDecimal, &aValue, true, 1);
                    b = randomNumber(low, top, kRandomDecimal);
                }
                if (!fits)
                    return false;
            }
            left = simplified(MExpression(kExpressionProduct, a, x));
            left.extractFractionCoefficients(false);
            r = MExpression(kExpressionProduct, a, b);
            break;
        default: {
            // The divisor is positive unless it is a negative fraction.
            if (aValue < 0 && !a.isSignedNumericFraction())
                negate(a, aValue);
            if (kind == kRandomDecimal) {
                // One-place numbers whose product is the solution, never both whole.
                MExpression q;
                int qValue = 0;
                bool fits = false;
                for (int draw = 0; !fits && draw < kMaxDecimalDraws; ++draw) {
                    q = randomNumberWithValue(low, top, kRandomDecimal, &qValue, true, 1, 0, 1);
                    a = randomNumberWithValue(0, top, kRandomDecimal, &aValue, true, 1, 0, 1);
                    fits = !(qValue % 1000 == 0 && aValue % 1000 == 0) && qValue != -1000;
                }
                if (!fits)
                    return false;
                b = simplified(MExpression(kExpressionProduct, a, q));
            }
            left = simplified(MExpression(kExpressionQuotient, x, a));
            if (a.isSignedNumericFraction())
                left.extractFractionCoefficients(false);
            if (randomChance(kWholeQuotientChance) && kind == kRandomInteger) {
                // The number side comes out as the whole number k s.
                const int k = randomInt(2, top);
                const int s = randomInt(-1, 1, true);
                b = MExpression(k * s * (aValue / 1000));
            }
            r = MExpression(kExpressionQuotient, b, a);
            break;
        }
        }

        solutionValue = valueTimes1000(b);
        r.simplify(kStandardMode, nullptr, 0);
        if (!o->m_bAllPositive || !hasNegativeValue(r))
            break;
    }

    if (o->m_nVariableSide == 0 || (o->m_nVariableSide == 2 && randomChance(kVariableLeftChance)))
        equation = MEquation(left, r);
    else
        equation = MEquation(r, left);
    return true;
}

MQuestion* MOneStepEquationsGenerator::makeQuestion()
{
    const MOneStepEquationsOptions* o = options();
    const int top = largestNumber();
    const int low = o->m_bAllPositive ? 0 : -top;
    const int kind = numberFormatToKind(o->m_nNumberFormat);

    const MExpression x = randomVariable();
    MEquation equation;
    MExpression a;
    MExpression r;
    int op = kAddition;
    int aValue = 0;
    int solutionValue = 0;
    bool sound = makeEquation(x, equation, a, r, op, aValue, solutionValue);
    MSolutionSet answer;
    // An equation whose one solution cannot be stated is no question.
    if (!equation.solve(answer, nullptr, 1) || answer.kind() != kSolutionList || answer.count() != 1)
        sound = false;
    if (kind == kRandomDecimal)
        answer.convertToDecimals();

    auto* question = new MExpQuestion;
    question->setQuestionType(o->m_bMultipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed != 0);
    // Equal operation, constant and solution make a duplicate, whatever the letter or the side.
    question->setSignature(kSignatureCode, op, aValue, solutionValue, 0, 0, 0);
    // The text only; whether it prints is the question's own flag.
    question->setInstruction(CString(kInstruction), false);
    writeDescription(o->m_nComplexity, o->m_nNumberFormat);

    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    MChoiceForm form;
    form.decimals = kind == kRandomDecimal;
    form.fractions = kind == kRandomFraction;
    form.mixed = form.fractions && answerWritesMixedNumbers(answer);

    // First the slips: the other operations applied to the number side and the constant.
    int position = 1;
    MExpression difference;
    r.buildDifference(difference, a);
    MExpression candidates[] = { MExpression(kExpressionSum, r, a), difference, MExpression(kExpressionQuotient, r, a),
                                 MExpression(kExpressionProduct, a, r) };
    for (MExpression& candidate : candidates) {
        if (position >= kChoicesMade)
            break;
        candidate.simplify(kStandardMode, nullptr, 0);
        if (!candidate.isValid() || !candidate.isComplete() || (o->m_bAllPositive && hasNegativeValue(candidate))
            || candidate.getMaxDigits() >= kCandidateDigitLimit)
            continue;
        // Written as the answer is: a decimal answer and a fraction of the
        // same value would otherwise pass as two choices, and a mixed number
        // beside an improper fraction would give the answer away.
        if (question->setChoiceObject(position, singleSolution(candidate, form), false))
            ++position;
    }
    // Then random numbers.
    for (; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxChoiceDraws; ++draw)
            placed = question->setChoiceObject(position, singleSolution(randomNumber(low, top, kind, true), form),
                                               false);
        sound = placed;
    }

    if (!sound)
        body.append(MMathObject(invalidExpression()));
    question->setQuestion(body);
    question->shuffleChoices(true);
    return question;
}

void MOneStepEquationsGenerator::writeDescription(int complexity, int numberFormat)
{
    // Any other complexity makes additions.
    switch (complexity) {
    case 1:
        description = "Solving One-Step Equations By Multiplying/Dividing";
        break;
    case 2:
        description = "Solving One-Step Equations Containing";
        break;
    default:
        description = "Solving One-Step Equations By Adding/Subtracting";
        break;
    }
    switch (numberFormat) {
    case 0:
        description += " Integers";
        break;
    case 1:
        description += " Fractions";
        break;
    case 2:
        description += " Decimals";
        break;
    default:
        break;
    }
}

// --- options ------------------------------------------------------------------------------

void MOneStepEquationsGenerator::settingsToDialog()
{
    static_cast<MOneStepEquationsFields&>(*options()) = *this;
}

void MOneStepEquationsGenerator::dialogToSettings()
{
    static_cast<MOneStepEquationsFields&>(*this) = *options();
}

void MOneStepEquationsGenerator::setQuestionType(int code)
{
    setTopicQuestionType(*this, code, m_bMultipleChoice);
}

// --- archive --------------------------------------------------------------------------------

void MOneStepEquationsGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nNumberFormat, &m_nVariableSide,
                               &m_nComplexity,     &m_bSubVar,     &m_bNegPlusVar,   &m_bSubNeg,
                               &m_bAddNeg,         &m_bNegInParen, &m_bAllPositive };
    const int fieldCount = int(sizeof(fields) / sizeof(fields[0]));
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        for (qint32* field : fields)
            ar.writeInt32(*field);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    // Read into a copy, so that a short record changes nothing.
    qint32 loaded[fieldCount];
    for (int i = 0; i < fieldCount - 1; ++i)
        ar.readInt32(loaded[i]);
    // "Use only positive numbers" came with version 2.
    if (version == 1)
        loaded[fieldCount - 1] = 0;
    else
        ar.readInt32(loaded[fieldCount - 1]);
    for (int i = 0; i < fieldCount; ++i)
        *fields[i] = loaded[i];
    settingsToDialog();
}
