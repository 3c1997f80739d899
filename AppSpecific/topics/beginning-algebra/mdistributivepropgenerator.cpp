// A question is one draw of randomDistributiveExpression in a new variable,
// of the shape the complexity asks for, kept as drawn (products of a factor
// and a binomial unexpanded); its answer distributes and combines like
// terms (mode 603) and writes fractions as coefficients.
//
// Wrong choices: each is either the simplified form of a fresh expression
// of the same options, or the last candidate (offered or refused) plus a
// number or a multiple of the variable, so that it looks like an answer
// with one term slipped. A candidate equal to the answer or to an earlier
// choice is refused and replaced; the attempts are bounded. With decimals,
// a form whose sums left a coefficient a hair off a whole number (it would
// print as "1x") is refused, or rejects the question when it is the answer.

#include "mdistributivepropgenerator.h"

#include "topicsupport/topicexpressions.h"
#include "mdistributivepropoptions.h"
#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/questionbuilders.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"
#include "util/mrandom.h"

#include <QStringList>

#include <cmath>

M_IMPLEMENT_SERIAL(MDistributivePropGenerator, CObject, 1)

const char* const MDistributivePropGenerator::kDirections = "Simplify each expression.";
// The set's title capitalises "The", unlike the dialog's window title.
const char* const MDistributivePropGenerator::kDescription = "Using The Distributive Property";

namespace {

constexpr int kMostComplexity = 3;
// The share of wrong choices drawn as fresh expressions (r of 2 or 3 in 0..3).
constexpr int kFreshChoiceLeast = 2;
// A slipped constant rather than a slipped multiple of the variable.
constexpr int kConstantSlipChance = 75;

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kLargestNumberFallback = 13;

const char kInstruction[] = "Simplify: ";

// A decimal that sums of decimals left a hair off a whole number prints as
// that whole number, and so as "1x" for 1: such a form is not offered.
bool printsWholeDecimal(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().coefficient().isDecimal() && e.term().coefficient().getDecimalPlaces() == 0;
    for (int i = 0; i < e.childCount(); ++i) {
        if (printsWholeDecimal(e.child(i)))
            return true;
    }
    return false;
}

int termCount(const MExpression& e)
{
    return e.kind() == kExpressionSum ? e.childCount() : 1;
}

// The answers are of degree 2 at most.
constexpr int kMostDegree = 2;

// How the coefficient of x to the degree prints: none (0), no number (1 or
// -1), a whole number, a fraction or a decimal of its places.
QString coefficientForm(const MExpression& e, int degree)
{
    MExpression c;
    e.getCoefficientOfDegree(c, degree, false, false);
    double value = 0;
    if (c.getConstantValue(&value) && (value == 0 || std::fabs(value) == 1))
        return value == 0 ? QStringLiteral("none") : QStringLiteral("unit");
    const QString form = choiceforms::printedNumberForm(c);
    return form.isEmpty() ? QStringLiteral("whole") : form;
}

// The form of each of a choice's terms, by degree, and their order: two
// choices of one form print as many numbers, bars and decimal places term by
// term (2x + 3.5 beside 2.5x + 3.5 does not; 5/3 n - 11/6 beside n + 2 does
// not).
QString termsForm(const MMathObject& choice)
{
    const MExpression* e = choice.getType() == kMathObjectExpression
        ? static_cast<const MExpression*>(choice.getObject())
        : nullptr;
    if (!e)
        return choiceforms::printedNumberLook(choice);
    QStringList forms;
    for (int degree = kMostDegree; degree >= 0; --degree)
        forms << coefficientForm(*e, degree);
    // And the order of the terms: -1 + 12x leads with a minus where 12x - 1
    // subtracts.
    if (e->kind() == kExpressionSum) {
        for (int i = 0; i < e->childCount(); ++i)
            forms << QString::number(e->child(i).getDegree(false, false));
    }
    return forms.join(QLatin1Char(' '));
}

} // namespace

// --- construction ------------------------------------------------------------------

MDistributivePropGenerator::MDistributivePropGenerator()
    : MDistributivePropGeneratorBase(kDirections, kDescription)
{
}

MDistributivePropGenerator::~MDistributivePropGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MDistributivePropGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MDistributivePropGenerator::complexity() const
{
    return complexityOf(workingOptions());
}

int MDistributivePropGenerator::complexityOf(const MDistributivePropFields& o)
{
    const int c = o.m_nComplexity;
    return c >= 0 && c <= kMostComplexity ? c : 0;
}

// --- making questions -------------------------------------------------------------------

MExpression MDistributivePropGenerator::makeExpression(const MDistributivePropFields& o, const MExpression& variable,
                                                       int signature[6])
{
    return randomDistributiveExpression(variable, complexityOf(o), largestNumberOfIndex(o.m_nNumberSize), signature,
                                        numberFormatToKind(o.m_nNumberFormat),
                                        MFactorOptions()
                                            .variable(o.m_bDistVar != 0)
                                            .negative(o.m_bNeg != 0)
                                            .inFront(o.m_bLeftOnly != 0));
}

MExpression MDistributivePropGenerator::simplifiedForm(const MExpression& e)
{
    MExpression result = e;
    result.simplify(kSimplifyWithDivision);
    result.extractFractionCoefficients(false);
    return result;
}

MQuestion* MDistributivePropGenerator::makeQuestion(const MDistributivePropFields& o) const
{
    const int largest = largestNumberOfIndex(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const MExpression x = randomVariable();
    int signature[6] = {};
    const MExpression problem = makeExpression(o, x, signature);
    const MExpression answer = simplifiedForm(problem);

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(problem) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // Each candidate starts from the last one, offered or refused.
    MExpression candidate = answer;
    const bool slipConstant = !o.m_bDistVar && complexityOf(o) != 0;
    const int answerKey = answer.computeHash();
    bool sound = problem.isValid() && answer.isComplete() && !printsWholeDecimal(answer);
    // The first wrong choice is looked for among candidates of the answer's
    // printed form (whole coefficients, fractions, decimals of its places),
    // so that the answer does not stand alone in its look.
    bool slipped = false;
    const bool answerWhole = choiceforms::printedNumberLook(MMathObject(answer)).isEmpty();
    // An answer that shows no number (x, -k) has its sign slip among the
    // draws of the last place shown: the slips by a number each show one.
    const bool answerShowsNumber = choiceforms::printedLooks(MMathObject(answer)).number;
    const int signSlipPosition = choiceforms::lastShownPosition(*question);
    // An answer without its letter (like terms that cancel) slips by a number,
    // as a student who drops or keeps a constant would.
    const bool answerShowsLetter = choiceforms::printedLooks(MMathObject(answer)).letters;
    int passedOver = 0;
    const choiceforms::MCandidateMaker drawn = [&](int position, int& key) {
        // Half the draws at that place are the sign slip.
        if (position == signSlipPosition && !answerShowsNumber && randomChance(chance::kHalf)) {
            const MExpression signSlip = simplifiedForm(topicexpr::taken(MExpression(-1).buildProduct(answer)));
            key = signSlip.isComplete() ? signSlip.computeHash() : answerKey;
            return MMathObject(signSlip);
        }
        // The first candidate is a slip of the answer itself, which keeps
        // most of its numbers and so its look.
        if (randomInt(0, 3) >= kFreshChoiceLeast && !(position == 1 && !slipped)) {
            int unused[6] = {};
            candidate = makeExpression(o, x, unused);
        } else {
            slipped = true;
            // A term of whole numbers slips by a whole number: a decimal or
            // a fraction slip would stand apart from it (2x + 3.5 beside
            // 2.5x + 3.5).
            const bool slipsLetter = answerShowsLetter && (!slipConstant || !randomChance(kConstantSlipChance));
            const QString termForm = coefficientForm(answer, slipsLetter ? 1 : 0);
            const bool termWhole = answerWhole || termForm == "whole" || termForm == "unit";
            MExpression n = randomNumber(-largest, largest, termWhole ? kRandomInteger : kind, true);
            if (slipsLetter)
                n = topicexpr::taken(n.buildProduct(x));
            candidate.addInPlace(n);
        }
        candidate = simplifiedForm(candidate);
        // A draw that failed is skipped like a repeat of the answer.
        key = candidate.isComplete() && !printsWholeDecimal(candidate) ? candidate.computeHash() : answerKey;
        // A slip that cancels a term whole (6 + 42p less 6) leaves fewer terms
        // than distributing ever gives: it is passed over, for a while.
        if (key != answerKey && passedOver < choiceforms::kSameFormDraws && complexityOf(o) != 0
            && termCount(candidate) < termCount(answer)) {
            ++passedOver;
            key = answerKey;
        }
        return MMathObject(candidate);
    };
    sound = sound
        && offerWrongChoices(*question, answerKey, false,
                             choiceforms::keepAnswerInCrowd(
                                 choiceforms::preferAnswerForm(drawn, answerKey, termsForm(MMathObject(answer)),
                                                               termsForm),
                                 *question, answerKey));
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MDistributivePropGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nNumberFormat, &m_nComplexity,
                               &m_bDistVar,        &m_bLeftOnly,   &m_bNeg };
    serializeOptionInts(ar, kStoredVersion, fields);
}
