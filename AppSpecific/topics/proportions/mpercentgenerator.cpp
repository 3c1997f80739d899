// A problem draws its numbers by kind:
//  - find the percent: a part and a whole (drawn again while the percent
//    would be 1 % or less without such percents, or above 800 %), the
//    percent part x 100 / whole rounded to tenths above 2, else hundredths;
//  - find the part: a random percent and a whole, the part rounded as
//    roundPercentAnswer rounds with the problem's unit (drawn again while
//    that rounds the part to 0);
//  - find the whole: a random percent and a part, likewise.
// The unit is chosen once, by the first quantity written, and kept for every
// quantity of the problem and its wrong choices. Numbers print through
// formatPlainNumber, so that large wholes never take an exponent.
//
// Every redraw spends the question's attempt budget; at its end the
// question rejects itself.

#include "mpercentgenerator.h"

#include "mpercentoptions.h"
#include "percenttext.h"

#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MPercentGenerator, CObject, 1)

const char* const MPercentGenerator::kDirections = "Solve each problem.";
const char* const MPercentGenerator::kDescription = "Percents";

namespace {

const int kLargestQuantities[] = { 20, 50, 80, 160, 200, 500, 800, 1000, 10000 };
constexpr int kSizeCount = int(sizeof(kLargestQuantities) / sizeof(kLargestQuantities[0]));
constexpr int kLargestFallback = 13;

constexpr int kAbove100Chance = 20;
constexpr int kWholeAbove100Chance = 30;
constexpr int kBelow1Chance = 15;
constexpr int kTenthsBelow1Chance = 30;
// Percents above this are written to tenths, the others to hundredths.
constexpr double kTenthsAbove = 2;
constexpr int kTenthAddedChance = 10;
constexpr int kQuantityTenthChance = 18;
constexpr int kExchangeAbove100Chance = 70;
constexpr int kNewProblemChance = 10;
// Find-the-percent problems stay at or below 800 %.
constexpr double kLargestRatio = 8;
constexpr int kNoUnit = -1;

double randomTenth()
{
    return randomInt(1, 9) / 10.0;
}

CString percentText(double percent)
{
    return formatPlainNumber(percent) + CString("%");
}

CString filledPattern(const char* pattern, const CString& a, const CString& b)
{
    CString s;
    s.format(pattern, a.constData(), b.constData());
    return s;
}

} // namespace

// --- construction ------------------------------------------------------------------

MPercentGenerator::MPercentGenerator()
    : MPercentGeneratorBase(kDirections, kDescription)
{
}

MPercentGenerator::~MPercentGenerator() = default;

// --- option values ------------------------------------------------------------------

int MPercentGenerator::largestQuantityOfIndex(int index)
{
    return index >= 0 && index < kSizeCount ? kLargestQuantities[index] : kLargestFallback;
}

int MPercentGenerator::largestQuantity() const
{
    return largestQuantityOfIndex(workingOptions().m_nNumberSize);
}

// --- random numbers -------------------------------------------------------------------

double MPercentGenerator::randomPercent(const MPercentFields& o)
{
    if (o.m_bAbove100 && randomChance(kAbove100Chance))
        return randomChance(kWholeAbove100Chance) ? randomInt(101, 200) : 10 * randomInt(11, 40);
    if (o.m_bBelow1 && randomChance(kBelow1Chance))
        return randomChance(kTenthsBelow1Chance) ? randomInt(1, 9) / 10.0 : randomInt(1, 99) / 100.0;
    double percent = randomInt(1, 99);
    if (randomChance(kTenthAddedChance))
        percent += randomTenth();
    return percent;
}

CString MPercentGenerator::quantityText(const MPercentFields& o, double x, int& unit)
{
    return o.m_bUseUnits ? formatQuantityWithUnit(x, unit) : formatPlainNumber(x);
}

double MPercentGenerator::randomQuantity(const MPercentFields& o, CString& text, int& unit)
{
    double x = randomInt(1, largestQuantityOfIndex(o.m_nNumberSize));
    if (randomChance(kQuantityTenthChance))
        x += randomTenth();
    text = quantityText(o, x, unit);
    return x;
}

bool MPercentGenerator::randomPartAndWhole(const MPercentFields& o, Problem& p, CString& partText, CString& wholeText,
                                           MAttemptBudget& budget)
{
    while (budget.spend()) {
        p.part = randomQuantity(o, partText, p.unit);
        p.whole = randomQuantity(o, wholeText, p.unit);
        if (p.whole < p.part && (!o.m_bAbove100 || randomChance(kExchangeAbove100Chance))) {
            std::swap(p.part, p.whole);
            std::swap(partText, wholeText);
        }
        if ((!o.m_bBelow1 && p.part * 100 <= p.whole) || p.part / p.whole > kLargestRatio)
            continue;
        return true;
    }
    return false;
}

// --- problems -------------------------------------------------------------------------

bool MPercentGenerator::makePercentProblem(const MPercentFields& o, Problem& p, MAttemptBudget& budget)
{
    if (p.kind < 0) {
        const int complexity = o.m_nComplexity;
        // "Any", and values no dialog makes, draw the kind.
        p.kind = complexity >= kFindPercent && complexity <= kFindWhole ? complexity : randomInt(0, 2);
    }
    // Without units nothing is chosen, and the rounding goes as with no unit.
    CString partText;
    CString wholeText;
    switch (p.kind) {
    case kFindPercent:
        if (!randomPartAndWhole(o, p, partText, wholeText, budget))
            return false;
        p.percent = p.part * 100 / p.whole;
        roundPercentAnswer(p.percent, kNoUnit);
        p.question = randomChance(chance::kHalf) ? filledPattern("%s is what percent of %s?", partText, wholeText)
                                               : filledPattern("What percent of %s is %s?", wholeText, partText);
        p.answer = percentText(p.percent);
        break;
    case kFindPart:
        // A part that rounds to 0 ("0.2% of 1 is what?") asks for nothing
        // the answer can show: drawn again.
        do {
            if (!budget.spend())
                return false;
            p.percent = randomPercent(o);
            p.whole = randomQuantity(o, wholeText, p.unit);
            p.part = p.percent * p.whole / 100;
            roundPercentAnswer(p.part, p.unit);
        } while (p.part == 0);
        p.question = randomChance(chance::kHalf) ? filledPattern("What is %s of %s?", percentText(p.percent), wholeText)
                                               : filledPattern("%s of %s is what?", percentText(p.percent), wholeText);
        p.answer = quantityText(o, p.part, p.unit);
        break;
    default:
        p.kind = kFindWhole;
        p.percent = randomPercent(o);
        p.part = randomQuantity(o, partText, p.unit);
        p.whole = p.part * 100 / p.percent;
        roundPercentAnswer(p.whole, p.unit);
        p.question = randomChance(chance::kHalf) ? filledPattern("%s of what is %s?", percentText(p.percent), partText)
                                               : filledPattern("%s is %s of what?", partText, percentText(p.percent));
        p.answer = quantityText(o, p.whole, p.unit);
        break;
    }
    return true;
}

CString MPercentGenerator::wrongAnswerText(const MPercentFields& o, const Problem& n, int unit)
{
    double x = 0;
    switch (n.kind) {
    case kFindPercent: {
        const int r = randomInt(0, 5);
        x = r <= 3 ? n.whole * 100 / n.part : (r == 4 ? n.part / n.whole : n.whole / n.part);
        roundPercentAnswer(x, kNoUnit);
        // A small wrong percent is rounded to tenths as the answer is: its
        // hundredths ("1.68%") would be struck out beside answers of tenths.
        if (std::fabs(n.percent) > kTenthsAbove && std::fabs(x) <= kTenthsAbove && roundHalfAway(x, 1) != 0)
            x = roundHalfAway(x, 1);
        return percentText(x);
    }
    case kFindPart: {
        const int r = randomInt(0, 3);
        x = r <= 2 ? n.whole * 100 / n.percent : n.percent * n.whole;
        // A part of hundredths (0.11 for 0.6% of 18) is also missed by the
        // decimal point moved one place too far, which keeps its hundredths.
        if (r == 3 && std::fabs(n.part) <= kTenthsAbove && randomChance(chance::kHalf))
            x = n.percent * n.whole / 1000;
        break;
    }
    default:
        x = randomInt(0, 3) <= 2 ? n.percent * n.part / 100 : n.percent * n.part;
        break;
    }
    roundPercentAnswer(x, unit);
    return quantityText(o, x, unit);
}

// --- making questions -------------------------------------------------------------------

MQuestion* MPercentGenerator::makeQuestion(const MPercentFields& o) const
{
    MAttemptBudget budget;
    Problem problem;
    bool sound = makePercentProblem(o, problem, budget);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, problem.kind, truncToInt(problem.part * 1000),
                           truncToInt(problem.whole * 1000), 0, 0, 0);
    question->setInstruction(CString(), false);
    MMathList body{ MMathObject(problem.question) };
    question->setChoiceObject(0, MMathObject(problem.answer), true);
    if (sound) {
        // Texts of one formatter and one unit are equal exactly when their values are.
        // The first wrong choice is looked for among those of the answer's
        // places and unit ("52%" beside another whole percent), so that the
        // answer does not stand alone in its look.
        const int answerKey = percentChoiceKey(problem.answer);
        const choiceforms::MCandidateMaker drawn = [&](int, int& key) {
            Problem numbers = problem;
            if (randomChance(kNewProblemChance)) {
                Problem other;
                other.kind = problem.kind;
                other.unit = problem.unit;
                if (makePercentProblem(o, other, budget))
                    numbers = other;
            }
            const CString text = wrongAnswerText(o, numbers, problem.unit);
            key = percentChoiceKey(text);
            return MMathObject(text);
        };
        // The last shown place keeps the answer among choices of its places.
        sound = offerWrongChoices(
            *question, answerKey, false,
            choiceforms::keepAnswerInCrowd(choiceforms::preferAnswerForm(drawn, answerKey,
                                                                         percentChoiceForm(MMathObject(problem.answer)),
                                                                         percentChoiceForm),
                                           *question, answerKey, percentChoiceForm));
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MPercentGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize,
                               &m_nComplexity,   &m_bAbove100, &m_bBelow1, &m_bUseUnits };
    serializeOptionInts(ar, kStoredVersion, fields);
}
