// makeEquation calls the side builder of the complexity and writes L = R or
// R = L by the side option (also with the variable on both sides, where the
// dialog greys the side buttons out). makeQuestion remakes an equation whose
// decimals show too many places, whose solve fails, or whose answer has a
// shape the options do not allow (an identity or no solution without the
// option, more than one value).

#include "mmultistepequationsgenerator.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/mmultistepbuilders.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <QHash>

#include <utility>

M_IMPLEMENT_SERIAL(MMultiStepEquationsGenerator, CObject, 1)

const char* const MMultiStepEquationsGenerator::kDirections = "Solve each equation.";
const char* const MMultiStepEquationsGenerator::kDescription = "Solving Multi-Step Equations";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kTwoPlacesShare = 95;

const char kInstruction[] = "Solve: ";
const char* const kTitles[] = { "Solving Multi-Step Equations Containing Integers",
                                "Solving Multi-Step Equations Containing Fractions",
                                "Solving Multi-Step Equations Containing Decimals" };


struct Effective
{
    int format;
    int side;
    int distribute;
    bool bothSides;
    bool identities;
};

Effective multiStepOptions(const MMultiStepEquationsFields& o)
{
    const MMultiStepEquationsFields d;
    return { optionInRange(o.m_nNumberFormat, 0, 2, d.m_nNumberFormat),
             optionInRange(o.m_nVariableSide, 0, 2, d.m_nVariableSide),
             optionInRange(o.m_nDistribute, 0, 2, d.m_nDistribute),
             optionInRange(o.m_bBothSides, 0, 1, d.m_bBothSides) != 0,
             optionInRange(o.m_bIdentityNoSolution, 0, 1, d.m_bIdentityNoSolution) != 0 };
}

bool answerFits(const MSolutionSet& answer, bool identities)
{
    if (answer.kind() == kSolutionList && answer.count() == 1)
        return true;
    return identities && (answer.isEmpty() || answer.kind() == kSolutionAllReals);
}

} // namespace

// --- construction ------------------------------------------------------------------

// The texts follow the questions made: a new set is titled "Solving
// Multi-Step Equations", which no options write, and each question made
// writes the title of its kind of number, which the set takes with the
// question it accepts.
MMultiStepEquationsGenerator::MMultiStepEquationsGenerator()
    : MMultiStepEquationsGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
}

MMultiStepEquationsGenerator::~MMultiStepEquationsGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MMultiStepEquationsGenerator::largestNumberOfIndex(int index)
{
    return multiStepLargestNumber(index);
}

int MMultiStepEquationsGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().m_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MMultiStepEquationsGenerator::makeEquation(const MMultiStepEquationsFields& options, const MExpression& x,
                                                MEquation& equation, int signature[6], MAttemptBudget& budget)
{
    const Effective o = multiStepOptions(options);
    const int n = largestNumberOfIndex(options.m_nNumberSize);
    const int kind = numberFormatToKind(o.format);
    for (int i = 0; i < 6; ++i)
        signature[i] = 0;
    MExpression left;
    MExpression right;
    bool made = false;
    switch (o.distribute) {
    case 0:
        made = makeSidesNoDistribution(x, n, kind, o.bothSides, o.identities, left, right, signature, budget);
        break;
    case 1:
        made = makeSidesDistributeOnce(x, n, kind, o.bothSides, o.identities, left, right, signature, budget);
        break;
    default:
        made = makeSidesDistributeTwice(x, n, kind, o.bothSides, o.identities, left, right, signature, budget);
        break;
    }
    if (!made)
        return false;
    if (o.side == 0 || (o.side == 2 && randomChance(chance::kHalf)))
        equation = MEquation(left, right);
    else
        equation = MEquation(right, left);
    // One equation is one question, whatever draw made it and whatever its
    // letter: two draws wrote "3(3x + 3) = 36" twice, or once in x and once
    // in p. The signature holds the sides' texts, the letter set aside and
    // the sides in one order (the side the variable stands on never told
    // questions apart).
    QString a = left.toText().toQString();
    QString b = right.toText().toQString();
    const QChar letter = QLatin1Char(x.getSingleVariable());
    a.replace(letter, QLatin1Char('x'));
    b.replace(letter, QLatin1Char('x'));
    if (b < a)
        std::swap(a, b);
    for (int i = 0; i < 6; ++i)
        signature[i] = 0;
    signature[0] = qint32(qHash(a));
    signature[1] = qint32(qHash(b));
    return true;
}

MQuestion* MMultiStepEquationsGenerator::makeQuestion(const MMultiStepEquationsFields& options) const
{
    const Effective o = multiStepOptions(options);
    const int n = largestNumberOfIndex(options.m_nNumberSize);
    const int kind = numberFormatToKind(o.format);
    const bool decimals = kind == kRandomDecimal;

    const MExpression x = randomVariable();
    const int maxPlaces = randomMiss(kTwoPlacesShare) ? 3 : 2;
    MAttemptBudget budget;
    MEquation equation;
    MSolutionSet answer;
    int signature[6] = {};
    bool sound = false;
    while (!sound && budget.spend()) {
        if (!makeEquation(options, x, equation, signature, budget))
            break;
        if (decimals && equation.getMaxDecimalPlaces() > maxPlaces)
            continue;
        if (!equation.solve(answer, nullptr, 1) || !answerFits(answer, o.identities) || !answerHolds(equation, answer, true))
            continue;
        if (decimals) {
            answer.convertToDecimals();
            if (answer.getMaxDecimalPlaces() > maxPlaces)
                continue;
        }
        sound = true;
    }

    MExpQuestion* question = newTopicQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), false);

    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(answer), true);
    MExpression solution;
    double solutionValue = 0;
    const bool answerHasValue = answer.kind() == kSolutionList && answer.solutionAt(0, solution)
        && solution.evaluate(&solutionValue);

    // Beside a special answer the other special set stands, so that the
    // answer is not the only one of its kind; beside a value neither does:
    // a special set offered more often than it is an answer is a choice a
    // student strikes out without solving a thing.
    const bool allRealsAnswer = answer.kind() == kSolutionAllReals;
    const bool noSolutionAnswer = answer.kind() == kSolutionList && answer.count() == 0;
    int k = 1;
    if (allRealsAnswer && question->setChoiceObject(k, MMathObject(MSolutionSet()), false))
        k = 2;
    if (noSolutionAnswer) {
        MSolutionSet all;
        all.setKind(kSolutionAllReals);
        if (question->setChoiceObject(k, MMathObject(all), false))
            ++k;
    }
    // The last place a page shows takes no value that would leave the
    // answer alone in its sign or form, for a while.
    choiceforms::MAnswerLookWatch looks(MMathList(MMathObject(answer)), choiceforms::lastShownPosition(*question),
                                        choiceforms::kSameFormDraws, true);
    for (int i = 1; i < k; ++i)
        looks.placed(question->choiceAt(i));
    const auto write = [decimals](const MExpression& v) { return singleSolutionObject(v, decimals); };
    const bool answerHasBar = answerHasValue && choiceforms::printedNumbers(solution).hasBar();
    for (; sound && k < kChoicesMade; ++k) {
        bool placed = false;
        for (int draw = 0; !placed && budget.spend(); ++draw) {
            // The answer's form: an integer beside an integer, a decimal to
            // its places, fractions as the solver writes them.
            MExpression w = answerHasValue ? choiceforms::randomNumberInFormOf(solution, -2 * n, 2 * n, kind)
                                           : randomNumber(-2 * n, 2 * n, kind);
            w.simplify(kSimplifyStandard);
            // A fraction drawn may come out whole: beside a fraction answer
            // it is drawn again, for a while.
            if (answerHasBar && !choiceforms::printedNumbers(w).hasBar() && draw < choiceforms::kSameFormDraws)
                continue;
            MMathObject choice;
            double v = 0;
            if (!admittedWithEitherSign(looks, k, w, write, false, choice) || !w.evaluate(&v)
                || (answerHasValue && v == solutionValue))
                continue;
            placed = question->setChoiceObject(k, choice, false);
            if (placed)
                looks.placed(choice);
        }
        sound = placed;
    }

    return finishQuestion(question, body, sound);
}

void MMultiStepEquationsGenerator::writeOptionTexts(const MMultiStepEquationsFields& options, MSetTexts& texts)
{
    texts.description = kTitles[multiStepOptions(options).format];
}

// --- archive --------------------------------------------------------------------------------

void MMultiStepEquationsGenerator::serializeOptions(CArchive& ar)
{
    // The number format came last to the record.
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize,          &m_nVariableSide, &m_nDistribute,
                               &m_bBothSides,      &m_bIdentityNoSolution, &m_nNumberFormat };
    serializeOptionInts(ar, kStoredVersion, fields, int(sizeof(fields) / sizeof(fields[0])));
}
