// Two values a (old) and b (new) are drawn from 1 to the largest quantity,
// each with a tenth added now and then, until their change suits the
// options: at most 100 % unless larger changes are asked for, at least 2 %
// unless smaller ones are, never above 400 %, and never no change at all.
// A change that rounds to 0 % is drawn again too: "0% increase" and "0%
// decrease" would both be right. With units, the new value's text chooses
// the unit (money only for a whole amount) and the old value takes the
// same one.
//
// Every redraw spends the question's attempt budget; at its end the
// question rejects itself.

#include "mpercentchangegenerator.h"

#include "mpercentchangeoptions.h"
#include "percenttext.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QString>

#include <cmath>

M_IMPLEMENT_SERIAL(MPercentChangeGenerator, CObject, 1)

// Two blanks after the first full stop, as the directions always had.
const char* const MPercentChangeGenerator::kDirections =
    "Find each percent change.  State if it is an increase or a decrease.";
const char* const MPercentChangeGenerator::kDescription = "Finding Percent Change";
const char* const MPercentChangeGenerator::kInstruction = "Find the percent change: ";

namespace {

const int kLargestQuantities[] = { 20, 50, 80, 100, 150, 200, 400, 1000, 10000 };
constexpr int kSizeCount = int(sizeof(kLargestQuantities) / sizeof(kLargestQuantities[0]));
constexpr int kLargestFallback = 13;

constexpr int kTenthAddedChance = 5;
constexpr double kSmallChange = 0.02;
constexpr double kLargestChange = 4;
constexpr int kApproxFactor = 4;
// Changes of exactly 100 % and 2 % are allowed; this keeps float noise from refusing them.
constexpr double kBoundSlack = 1e-12;
constexpr int kLastWrongChoice = 15;
constexpr int kRandomRateLimit = 999;

const char kDecreaseSuffix[] = "% decrease";
constexpr double kWholeQuantityPercent = 100;

// A decrease of 100 % or more would take a positive quantity to nothing or
// below it: no student would pick it, so it is never offered.
bool isWholeOrMoreDecrease(const CString& text)
{
    const QString t = QString::fromLatin1(text.constData());
    const QString suffix = QString::fromLatin1(kDecreaseSuffix);
    if (!t.endsWith(suffix))
        return false;
    bool ok = false;
    const double percent = t.left(t.size() - suffix.size()).toDouble(&ok);
    return ok && percent >= kWholeQuantityPercent;
}

double randomValue(int top)
{
    double x = randomInt(1, top);
    if (randomChance(kTenthAddedChance))
        x += randomInt(1, 9) / 10.0;
    return x;
}

} // namespace

// --- construction ------------------------------------------------------------------

MPercentChangeGenerator::MPercentChangeGenerator()
    : MPercentChangeGeneratorBase(kDirections, kDescription)
{
}

MPercentChangeGenerator::~MPercentChangeGenerator() = default;

// --- option values ------------------------------------------------------------------

int MPercentChangeGenerator::largestQuantityOfIndex(int index)
{
    return index >= 0 && index < kSizeCount ? kLargestQuantities[index] : kLargestFallback;
}

int MPercentChangeGenerator::largestQuantity() const
{
    return largestQuantityOfIndex(workingOptions().m_nNumberSize);
}

// --- percent texts ------------------------------------------------------------------

double MPercentChangeGenerator::roundedPercent(const MPercentChangeFields& o, double p)
{
    // Any rounding but the nearest percent rounds to tenths.
    return roundHalfAway(p, o.m_nRounding == 0 ? 0 : 1);
}

CString MPercentChangeGenerator::rateText(const MPercentChangeFields& o, double x, bool increase)
{
    return formatPlainNumber(roundedPercent(o, x * 100)) + CString(increase ? "% increase" : kDecreaseSuffix);
}

CString MPercentChangeGenerator::changeText(const MPercentChangeFields& o, double a, double b)
{
    return formatPlainNumber(roundedPercent(o, std::fabs(b - a) * 100 / a))
        + CString(b > a ? "% increase" : kDecreaseSuffix);
}

// --- problems -------------------------------------------------------------------------

bool MPercentChangeGenerator::pairSuits(const MPercentChangeFields& o, double a, double b)
{
    const double change = std::fabs(b - a) / a;
    if (!o.m_bAbove100 && change > 1 + kBoundSlack)
        return false;
    if (!o.m_bBelow2 && change < kSmallChange - kBoundSlack)
        return false;
    // A decrease that rounds to 100 % would read as the quantity gone.
    const double percent = roundedPercent(o, change * 100);
    if (b < a && percent >= kWholeQuantityPercent)
        return false;
    return change <= kLargestChange && !isApproxEqual(a, b, kApproxFactor) && percent > 0;
}

bool MPercentChangeGenerator::makeChangeProblem(const MPercentChangeFields& o, Problem& p, MAttemptBudget& budget)
{
    const int top = largestQuantityOfIndex(o.m_nNumberSize);
    bool drawn = false;
    while (!drawn && budget.spend()) {
        p.from = randomValue(top);
        p.to = randomValue(top);
        drawn = pairSuits(o, p.from, p.to);
    }
    if (!drawn)
        return false;
    p.answer = changeText(o, p.from, p.to);
    CString fromText;
    CString toText;
    if (o.m_bUseUnits) {
        int unit = -1;
        toText = formatQuantityWithUnit(p.to, unit);
        fromText = formatQuantityWithUnit(p.from, unit);
    } else {
        toText = formatPlainNumber(p.to);
        fromText = formatPlainNumber(p.from);
    }
    p.question.format("From %s to %s", fromText.constData(), toText.constData());
    return true;
}

CString MPercentChangeGenerator::wrongChoiceText(const MPercentChangeFields& o, const Problem& p, int r)
{
    const double a = p.from;
    const double b = p.to;
    const double difference = std::fabs(b - a);
    switch (r) {
    case 0:
    case 1:
        return changeText(o, b, a);
    case 2:
        return changeText(o, a, 2 * a - b);
    case 3:
    case 4:
        return changeText(o, b, 2 * b - a);
    case 5:
    case 6:
        return rateText(o, difference / 100, b < a);
    case 7:
    case 8:
    case 11:
        return rateText(o, difference / 100, b > a);
    case 9:
        return rateText(o, randomInt(1, kRandomRateLimit) / 1000.0, randomInt(0, 1) == 1);
    case 12:
    case 13:
        return rateText(o, difference / b + 1, b > a);
    default:
        return rateText(o, b / a, b > a);
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MPercentChangeGenerator::makeQuestion(const MPercentChangeFields& o) const
{
    MAttemptBudget budget;
    Problem problem;
    bool sound = makeChangeProblem(o, problem, budget);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, truncToInt(problem.from * 1000), truncToInt(problem.to * 1000), 0, 0, 0,
                           0);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(problem.question) };
    question->setChoiceObject(0, MMathObject(problem.answer), true);
    if (sound) {
        // One formatter writes every text: equal texts are equal answers.
        sound = offerWrongChoices(*question, percentChoiceKey(problem.answer), false, [&](int, int& key) {
            const CString text = wrongChoiceText(o, problem, randomInt(0, kLastWrongChoice));
            // Skipped like the answer itself, so another rule is drawn.
            key = isWholeOrMoreDecrease(text) ? percentChoiceKey(problem.answer) : percentChoiceKey(text);
            return MMathObject(text);
        });
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MPercentChangeGenerator::serializeOptions(CArchive& ar)
{
    // The rounding is stored last, out of field order.
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize, &m_bAbove100,
                               &m_bBelow2,       &m_bUseUnits,   &m_nRounding };
    serializeOptionInts(ar, kStoredVersion, fields);
}
