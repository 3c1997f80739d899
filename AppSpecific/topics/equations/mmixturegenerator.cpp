// One question: a kind and a scenario are drawn among those allowed (the
// chemistry scenario with twice the weight of each other one), the
// scenario's routine draws the amounts and rates and writes the story. The
// number drawing repeats until the story's values have the required form:
// with integers a mixture of a whole percent (or whole dollars), with
// decimals amounts in tenths and both parts and the mixture in hundredths;
// after 1000 (integers) or 10000 (decimals) attempts the last one stands.
// Draws that break the story (amounts or rates out of range, equal rates,
// equal amounts where they would give the answer away) never end the loop;
// the question's attempt budget caps them.

#include "mmixturegenerator.h"

#include "topicsupport/topicvalues.h"
#include "topicsupport/mequationtopichelpers.h"
#include "mmixtureoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wordvocabulary.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MMixtureGenerator, CObject, 1)

// Empty: the stories ask their own questions.
const char* const MMixtureGenerator::kDirections = "";
const char* const MMixtureGenerator::kDescription = "Mixture Problems";

namespace {

constexpr int kIntegerAttempts = 1000;
constexpr int kDecimalAttempts = 10000;
// The chances of rounding both rates to a step, and of each step.
constexpr int kIntegerStepChance = 80;
constexpr int kIntegerTwoHundredthsChance = 30;
constexpr int kDecimalStepChance = 70;
constexpr int kDecimalTwoHundredthsChance = 40;
constexpr int kFiveHundredthsChance = 60;
constexpr int kEqualTwoAmountsRefusedChance = 80;
constexpr int kEqualAmountRefusedChance = 90;
constexpr double kSmallestTwoAmountTotal = 6;
// Wrong choices move the answer by 5 % to 80 %.
constexpr int kLeastWrongShift = 5;
constexpr int kMostWrongShift = 80;
constexpr int kWrongStepChance = 80;
constexpr int kWrongTwoHundredthsChance = 30;
// Whole shifts of an amount that the wrong choices need to be drawn apart.
constexpr double kLeastWholeShifts = 4;

using topicvalue::approx;

// Whole when cut to its whole part (2.9999999 is not).
bool truncatesWhole(double x)
{
    return approx(double(static_cast<long long>(x)), x);
}

double randomStep(int twoHundredthsChance)
{
    if (randomChance(twoHundredthsChance))
        return 0.02;
    return randomChance(kFiveHundredthsChance) ? 0.05 : 0.1;
}

bool isConcentration(int scenario)
{
    return scenario != MMixtureGenerator::kUnitCost;
}

// Whether a price prints a 0 as its last cent ("$2.40").
bool centsEndInZero(double price)
{
    return std::llround(price * 100) % 10 == 0;
}

} // namespace

// --- construction ------------------------------------------------------------------

MMixtureGenerator::MMixtureGenerator()
    : MMixtureGeneratorBase(kDirections, kDescription)
{
}

MMixtureGenerator::~MMixtureGenerator() = default;

MMixtureFields MMixtureGenerator::effectiveFields(const MMixtureFields& stored)
{
    MMixtureFields f = stored;
    if (f.m_nNumberFormat != 0 && f.m_nNumberFormat != 1)
        f.m_nNumberFormat = 0;
    qint32* const kinds[] = { &f.m_bFindMixConcentration, &f.m_bFindAmount, &f.m_bFindConcentration,
                              &f.m_bFindTwoAmounts };
    qint32* const scenarios[] = { &f.m_bChemistry, &f.m_bMetals, &f.m_bJuices, &f.m_bDirt, &f.m_bMixedNuts,
                                  &f.m_bUnitCost };
    allowAllWhenNone(kinds, 4);
    allowAllWhenNone(scenarios, 6);
    return f;
}

// --- numbers -------------------------------------------------------------------------

bool MMixtureGenerator::Story::drawNumbers(double minAmount, double maxAmount, double minRate, double maxRate,
                                    double fixedRate2)
{
    const bool decimals = m_current.m_nNumberFormat == 1;
    const bool cost = m_nScenario == kUnitCost;
    const double amountScale = decimals ? 10 : 1;
    const double rateScale = decimals || !cost ? 100 : 1;
    const int lo = int(minAmount * amountScale);
    const int hi = int(maxAmount * amountScale);
    const int rateLo = int(minRate * rateScale);
    const int rateHi = int(maxRate * rateScale);
    const int attemptLimit = decimals ? kDecimalAttempts : kIntegerAttempts;
    m_bNumbersWhole = false;
    for (int attempts = 1;; ++attempts) {
        m_dAmount1 = randomInt(lo, hi) / amountScale;
        m_dAmount2 = randomInt(lo, hi) / amountScale;
        m_dRate1 = randomInt(rateLo, rateHi) / rateScale;
        m_dRate2 = randomInt(rateLo, rateHi) / rateScale;
        if ((decimals || !cost) && randomChance(decimals ? kDecimalStepChance : kIntegerStepChance)) {
            const double step = randomStep(decimals ? kDecimalTwoHundredthsChance : kIntegerTwoHundredthsChance);
            m_dRate1 = roundToMultiple(m_dRate1, step);
            m_dRate2 = roundToMultiple(m_dRate2, step);
        }
        if (fixedRate2 >= 0)
            m_dRate2 = fixedRate2;
        m_dPart1 = m_dRate1 * m_dAmount1;
        m_dPart2 = m_dRate2 * m_dAmount2;
        m_dTotalAmount = m_dAmount1 + m_dAmount2;
        m_dMixRate = (m_dPart1 + m_dPart2) / m_dTotalAmount;

        bool refused = m_dAmount1 < minAmount || m_dAmount1 > maxAmount || m_dAmount2 < minAmount
            || m_dAmount2 > maxAmount || m_dRate1 < minRate || m_dRate1 > maxRate
            || (fixedRate2 < 0 && (m_dRate2 < minRate || m_dRate2 > maxRate)) || approx(m_dRate1, m_dRate2);
        const bool equalAmounts = approx(m_dAmount1, m_dAmount2);
        if (m_nProblemKind == 0 || m_nProblemKind == 2)
            refused = refused || equalAmounts;
        else if (m_nProblemKind == 3)
            refused = randomChance(kEqualTwoAmountsRefusedChance) && equalAmounts ? true : refused;
        else
            refused = randomChance(kEqualAmountRefusedChance) && equalAmounts ? true : refused;
        if (m_nProblemKind == 3 && !decimals && m_dTotalAmount < kSmallestTwoAmountTotal)
            refused = true;
        if (refused) {
            if (!m_budget->spend())
                return false;
            continue;
        }
        if (decimals)
            m_bNumbersWhole = truncatesWhole(m_dPart1 * 100) && truncatesWhole(m_dPart2 * 100)
                && truncatesWhole(m_dMixRate * 100);
        else
            m_bNumbersWhole = truncatesWhole(cost ? m_dMixRate : m_dMixRate * 100);
        // After the limit the last numbers stand, not whole.
        if (m_bNumbersWhole || attempts >= attemptLimit)
            return true;
    }
}

bool MMixtureGenerator::Story::makeWrongValues(double& x1, double& x2) const
{
    const double total = m_dAnswer1 + m_dAnswer2;
    const bool decimals = m_current.m_nNumberFormat == 1;
    const bool amounts = m_nProblemKind == 1 || m_nProblemKind == 3;
    // A whole answer among tenths would give itself away: beside a whole
    // answer the wrong amounts are drawn as for integers.
    const bool whole = !decimals || approx(m_dAnswer1, roundToInt(m_dAnswer1));
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        const int g = randomInt(kLeastWrongShift, kMostWrongShift);
        const int s = randomInt(-1, 1, true);
        x1 = (s * g / 100.0 + 1) * m_dAnswer1;
        if (amounts) {
            if (whole) {
                x1 = roundToInt(x1);
                if (x1 <= 0)
                    x1 = randomInt(1, 4);
                if (m_dAnswer1 <= 2)
                    x1 = randomInt(1, 6);
            } else if (m_nProblemKind == 3 && approx(m_dAnswer2, roundToInt(m_dAnswer2))
                       && m_dAnswer1 * kMostWrongShift / 50.0 >= kLeastWholeShifts) {
                // The answer's second amount is whole ("7.5 gal., 6.0 gal."):
                // the first keeps the answer's tenths, so that the second is
                // whole too and the answer's 0 is not the only one (where
                // the shifts reach enough whole numbers to fill the choices).
                const double tenths = m_dAnswer1 - std::floor(m_dAnswer1);
                x1 = std::round(x1 - tenths) + tenths;
                if (x1 <= 0)
                    x1 = tenths > 0 ? tenths : 1;
            } else {
                x1 = roundToFraction(x1, 10);
                // A whole amount written to its tenths ("6.0 mg") beside an
                // answer that has tenths: moved by a tenth. (Of two amounts
                // the second is the total less the first.)
                if (m_nProblemKind != 3 && approx(x1, roundToInt(x1)))
                    x1 += randomInt(-1, 1, true) / 10.0;
                if (x1 <= 0)
                    x1 = randomInt(1, 30) / 10.0;
            }
        } else {
            const double step = randomChance(kWrongStepChance) ? randomStep(kWrongTwoHundredthsChance) : 0.01;
            x1 = roundToMultiple(x1, step);
            if (x1 <= 0)
                x1 = randomInt(2, 10) / 100.0;
            if (isConcentration(m_nScenario) && x1 >= 1)
                x1 = randomInt(80, 95) / 100.0;
            // A price prints its cents: beside "$6.00/lb" or "$2.40/kg" the
            // wrong prices end in a 0 too (to the dime), and beside "$2.45"
            // none does (moved by a cent), so that no price stands alone
            // by its last 0.
            if (!isConcentration(m_nScenario)) {
                if (centsEndInZero(m_dAnswer1))
                    x1 = std::max(roundToMultiple(x1, 0.1), 0.1);
                else if (centsEndInZero(x1))
                    x1 = x1 > 0.05 ? x1 + randomInt(-1, 1, true) / 100.0 : x1 + 0.01;
            }
        }
        if (!(m_nProblemKind == 3 && whole && x1 >= total && total > 5))
            break;
        if (draw + 1 == kRandomRedrawCap)
            return false;
    }
    x2 = total - x1;
    if (x2 <= 0 && m_nProblemKind == 3) {
        x1 = randomInt(5, 10 * roundToInt(total) - 5) / 10.0;
        x2 = total - x1;
    }
    return true;
}

CString MMixtureGenerator::Story::formatAnswer(double x1, double x2) const
{
    CString s;
    const bool cost = m_nScenario == kUnitCost;
    // With decimals, where the answer's amounts have tenths every choice's
    // amounts are written with their tenths: a whole "6 gal." among "2.7
    // gal." would give itself away.
    const bool tenths = m_current.m_nNumberFormat == 1
        && (!truncatesWhole(m_dAnswer1) || (m_nProblemKind == 3 && !truncatesWhole(m_dAnswer2)));
    switch (m_nProblemKind) {
    case 0:
    case 2:
        // Money always with its cents: a whole "$2/kg" among "$2.40/kg"
        // would give itself away.
        if (cost)
            s.format("$%.2f/%s", x1, m_strUnit.constData());
        else
            s.format("%g%%", x1 * 100);
        break;
    case 1:
        if (tenths)
            s.format("%.1f %s", x1, m_strUnit.constData());
        else
            s.format("%g %s", x1, m_strUnit.constData());
        if (cost && !approx(x1, 1))
            s += "s";
        break;
    default:
        if (tenths)
            s.format("%.1f %s, %.1f %s", x1, m_strUnit.constData(), x2, m_strLabel2.constData());
        else
            s.format("%g %s, %g %s", x1, m_strUnit.constData(), x2, m_strLabel2.constData());
        break;
    }
    return s;
}

// --- one question ----------------------------------------------------------------------

bool MMixtureGenerator::Story::build(const MMixtureFields& options, MMathList& body, MMathList& answer,
                                     qint32 signature[6])
{
    m_current = effectiveFields(options);
    MAttemptBudget budget;
    m_budget = &budget;
    m_strQuestion = CString();
    m_strUnit = CString();
    m_strLabel2 = CString();
    m_dAnswer1 = m_dAnswer2 = 0;
    m_nProblemKind = m_nScenario = 0;
    randomPerson(m_strName, m_strHeShe, m_strHisHer);

    const qint32 kinds[] = { m_current.m_bFindMixConcentration, m_current.m_bFindAmount,
                             m_current.m_bFindConcentration, m_current.m_bFindTwoAmounts };
    int kind = -1;
    while (kind < 0 && budget.spend()) {
        const int drawn = randomInt(0, 3);
        if (kinds[drawn])
            kind = drawn;
    }
    // Of the draws 0 to 6, 0 is also the chemistry scenario and 6 the unit cost one.
    const qint32 scenarios[] = { m_current.m_bChemistry, m_current.m_bMetals, m_current.m_bJuices,
                                 m_current.m_bDirt, m_current.m_bMixedNuts };
    int scenario = 0;
    while (kind >= 0 && scenario == 0 && budget.spend()) {
        const int r = randomInt(0, 6);
        const int drawn = r == 0 ? kChemistry : r == 6 ? kUnitCost : r;
        if (drawn == kUnitCost ? m_current.m_bUnitCost : scenarios[drawn - 1])
            scenario = drawn;
    }
    if (kind < 0 || scenario == 0) {
        m_budget = nullptr;
        return false;
    }
    m_nProblemKind = kind;
    m_nScenario = scenario;
    bool made = false;
    switch (scenario) {
    case kChemistry:
        made = makeSolutionProblem();
        break;
    case kMetals:
        made = makeAlloyProblem();
        break;
    case kJuices:
        made = makePunchProblem();
        break;
    case kDirt:
        made = makeSoilProblem();
        break;
    case kMixedNuts:
        made = makeNutProblem();
        break;
    default:
        made = makeCostProblem();
        break;
    }
    m_budget = nullptr;
    body = storyBody(m_strQuestion);
    answer.append(answerText(formatAnswer(m_dAnswer1, m_dAnswer2)));
    signature[0] = m_nProblemKind * 100 + m_nScenario;
    signature[1] = roundToInt(m_dAmount2 * 1000) + roundToInt(m_dAmount1 * 100000);
    signature[2] = roundToInt(m_dRate2 * 1000) + roundToInt(m_dRate1 * 100000);
    signature[3] = roundToInt(m_dMixRate * 1000) + roundToInt(m_dTotalAmount * 100000);
    signature[4] = 0;
    signature[5] = 0;
    return made;
}

MQuestion* MMixtureGenerator::makeQuestion(const MMixtureFields& options) const
{
    Story story;
    return makeQuestion(options, story);
}

MQuestion* MMixtureGenerator::makeQuestionTold(Story& story) const
{
    return makeQuestion(workingOptions(), story);
}

MQuestion* MMixtureGenerator::makeQuestion(const MMixtureFields& options, Story& story) const
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {};
    const bool sound = story.build(options, body, answer, signature);
    // Amounts are in tenths at most, rates and prices in hundredths: the key
    // tells the values apart.
    const auto key = [](double value) { return roundToInt(value * 10000); };
    return newWordProblemQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0, kSignatureCode, signature,
                                  body, answer, sound, key(story.m_dAnswer1), [&](int& k, bool& drawn) {
                                      double x1 = 0;
                                      double x2 = 0;
                                      drawn = story.makeWrongValues(x1, x2);
                                      k = key(x1);
                                      return answerText(story.formatAnswer(x1, x2));
                                  });
}

// --- archive --------------------------------------------------------------------------------

void MMixtureGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberFormat,
                               &m_bFindAmount, &m_bFindMixConcentration, &m_bFindConcentration,
                               &m_bFindTwoAmounts, &m_bAllowPure, &m_bChemistry, &m_bMetals, &m_bJuices,
                               &m_bDirt, &m_bMixedNuts, &m_bUnitCost };
    serializeOptionInts(ar, kStoredVersion, fields);
}
