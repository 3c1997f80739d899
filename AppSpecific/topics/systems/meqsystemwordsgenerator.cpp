// A word problem is built in three steps: the working state is cleared, the
// complexity used (any: 0..2 at random), two persons of different names and
// the step of the values (1, or for decimals 0.1 with 80 % and else 0.01)
// are drawn; an enabled scenario is drawn and writes the text, the values
// and their forms; the text becomes the body and the values the answer.
//
// makeCoefficients draws the quantities of a system whose elimination
// takes the complexity used: 0 one column equal (adding or subtracting); 1
// one column a multiple of the other (multiply one equation); 2 no column
// whose entries divide one another, no quantity 1 (multiply both). It
// tries 2,000 times for a system with one solution whose quantities stay
// within their ranges; after that the last try stands if it still has one
// solution (a range may be too small for the complexity), else the
// question rejects itself.

#include "meqsystemwordsgenerator.h"

#include "meqsystemchoices.h"
#include "meqsystemwordsoptions.h"

#include "questions/mdocumentcontext.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wordvocabulary.h"
#include "util/wronganswers.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/topicquestions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MEqSystemWordsGenerator, CObject, 1)

namespace {

const int kSizeLimits[] = { 6, 8, 10, 12, 14, 16, 18, 20, 50, 100 };
constexpr int kSizeLimitFallback = 13;
constexpr int kDecimalFormat = 1;
constexpr int kTenthsChance = 80;
constexpr double kTenths = 0.1;
constexpr double kHundredths = 0.01;
constexpr int kFallbackScenario = 3;

constexpr int kCoefficientTries = 2000;
constexpr int kEqualColumnChance = 50;
constexpr int kExchangeEquationsChance = 50;

// The exchanged-values choice: half the problems of the four scenarios of
// two prices or capacities.
constexpr int kExchangedChoiceChance = 50;
constexpr int kFirstExchangedScenario = 3;
constexpr int kLastExchangedScenario = 6;
constexpr int kDigitScenario = 8;
constexpr double kWrongSpread = 0.6;
constexpr double kWrongLower = 0.0;
constexpr double kWrongUpper = 99999.0;
constexpr int kWrongStepsFirstAlone = 4;
constexpr int kWrongSteps = 3;
constexpr int kLowestTwoDigitWrong = 12;
constexpr int kHighestTwoDigitWrong = 98;
constexpr int kChoicesMade = 5;

// The full content width without a document: that of a letter page with
// inch margins.
constexpr int kDefaultContentWidth = 8208;

const char kDescription[] = "Systems of Equations Word Problems";

using topicvalue::approx;

// x is a whole number, rounding noise aside.
bool isApproxWhole(double x)
{
    return approx(x, std::round(x));
}

int contentWidth()
{
    const MDocumentContext* document = currentDocumentContext();
    return document ? document->getFullContentWidth() : kDefaultContentWidth;
}

CString valueText(double value, int money, const CString& unit)
{
    CString text;
    if (money)
        text = formatMoney(value);
    else if (unit.isEmpty())
        text.format("%g", value);
    else
        text.format("%g %s", value, unit.constData());
    return text;
}

// A value of a choice. Whole steps keep the plain form; with tenths or
// hundredths every value is written to the step's places and money always
// with its cents, so that no choice stands out by its form ("$5" or "2.5"
// among "$5.30" and "2.35").
CString choiceValueText(double value, int money, const CString& unit, double step)
{
    if (step >= 1)
        return valueText(value, money, unit);
    CString number;
    if (money || approx(step, kHundredths))
        number.format("%.2f", value);
    else
        number.format("%.1f", value);
    if (money)
        return CString("$") + number;
    if (unit.isEmpty())
        return number;
    return number + " " + unit;
}

// Whether a value of the choice is written with a zero at its last place
// ("13.0 mph", "$4.50"). Whole values, and cents in tens, end so at the
// step's places now and then, and an answer that does among wrong choices
// that all do not (or the other way round) would stand out by it.
bool showsTrailingZero(const MMathList& choice)
{
    static const QRegularExpression kTrailingZero(QStringLiteral("\\.\\d*0(?!\\d)"));
    for (int i = 0; i < choice.count(); ++i) {
        if (kTrailingZero.match(choice.at(i)->toText().toQString()).hasMatch())
            return true;
    }
    return false;
}

} // namespace

// --- construction ------------------------------------------------------------------

MEqSystemWordsGenerator::MEqSystemWordsGenerator()
    : MEqSystemWordsGeneratorBase("", kDescription)
{
}

MEqSystemWordsGenerator::~MEqSystemWordsGenerator() = default;

int MEqSystemWordsGenerator::sizeLimitOfPosition(int position)
{
    return sizeTableEntry(kSizeLimits, position, kSizeLimitFallback);
}

int MEqSystemWordsGenerator::sizeLimit() const
{
    return sizeLimitOfPosition(workingOptions().p_nNumberSize);
}

int MEqSystemWordsProblem::sizeLimit() const
{
    return MEqSystemWordsGenerator::sizeLimitOfPosition(options.p_nNumberSize);
}

bool MEqSystemWordsProblem::scenarioEnabled(int n) const
{
    const MEqSystemWordsFields* o = &options;
    bool any = false;
    for (int i = 1; i <= kScenarioCount; ++i)
        any = any || o->scenarioFlag(i);
    return any ? o->scenarioFlag(n) != 0 : n == kFallbackScenario;
}

// --- shared number routines ----------------------------------------------------------------

double MEqSystemWordsProblem::randomInRange(double lo, double hi) const
{
    return m_dStep * randomInt(roundToInt(lo / m_dStep), roundToInt(hi / m_dStep));
}

double MEqSystemWordsProblem::randomValue(double limit) const
{
    if (limit == 0) {
        const double n = sizeLimit();
        return m_dStep * randomInt(roundToInt(n / (2 * m_dStep)), roundToInt(n / m_dStep));
    }
    return m_dStep * randomInt(roundToInt(limit / (5 * m_dStep)), roundToInt(limit / m_dStep));
}

bool MEqSystemWordsProblem::makeCoefficients(double aMin, double aMax, double bMin, double bMax, double step)
{
    auto draw = [step](double lo, double hi) { return step * randomInt(roundToInt(lo / step), roundToInt(hi / step)); };
    auto within = [](double v, double lo, double hi) { return v >= lo - 1e-9 && v <= hi + 1e-9; };
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    bool oneSolution = false;
    for (int attempt = 0; attempt < kCoefficientTries; ++attempt) {
        a1 = draw(aMin, aMax);
        a2 = draw(aMin, aMax);
        b1 = draw(bMin, bMax);
        b2 = draw(bMin, bMax);
        bool shaped = true;
        switch (m_nComplexityUsed) {
        case kWordsAddOrSubtract:
            if (randomChance(kEqualColumnChance))
                b2 = b1;
            else
                a2 = a1;
            break;
        case kWordsMultiplyOne: {
            // One column a multiple of the other, the other column apart.
            const bool multipleOfB = randomChance(kEqualColumnChance);
            double& base = multipleOfB ? b1 : a1;
            double& multiple = multipleOfB ? b2 : a2;
            double& other = multipleOfB ? a2 : b2;
            const double otherBase = multipleOfB ? a1 : b1;
            const double top = multipleOfB ? bMax : aMax;
            const double otherLo = multipleOfB ? aMin : bMin;
            const double otherHi = multipleOfB ? aMax : bMax;
            shaped = false;
            for (int redraw = 0; !shaped && redraw < kRandomRedrawCap; ++redraw) {
                const int k = randomInt(1, std::max(2, roundToInt(top / base / step)));
                multiple = k * step * base;
                other = draw(otherLo, otherHi);
                shaped = !approx(multiple, base) && !approx(other, otherBase);
            }
            break;
        }
        case kWordsMultiplyBoth: {
            auto divides = [](double p, double q) { return isApproxWhole(p / q) || isApproxWhole(q / p); };
            shaped = false;
            for (int redraw = 0; !shaped && redraw < kRandomRedrawCap; ++redraw) {
                a1 = draw(aMin, aMax);
                a2 = draw(aMin, aMax);
                b1 = draw(bMin, bMax);
                b2 = draw(bMin, bMax);
                shaped = !approx(a1, a2) && !approx(b1, b2) && !approx(a1, 1) && !approx(a2, 1) && !approx(b1, 1)
                    && !approx(b2, 1) && !divides(a1, a2) && !divides(b1, b2);
            }
            break;
        }
        default:
            break;
        }
        oneSolution = !approx(a1 * b2, a2 * b1);
        if (shaped && oneSolution && within(a1, aMin, aMax) && within(a2, aMin, aMax) && within(b1, bMin, bMax)
            && within(b2, bMin, bMax))
            break;
    }
    if (randomChance(kExchangeEquationsChance)) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    m_dA1 = a1;
    m_dB1 = b1;
    m_dA2 = a2;
    m_dB2 = b2;
    m_dC1 = a1 * m_dValue1 + b1 * m_dValue2;
    m_dC2 = a2 * m_dValue1 + b2 * m_dValue2;
    return oneSolution;
}

void MEqSystemWordsProblem::coefficientSignature(int signature[6]) const
{
    signature[0] = roundToInt(m_dB1 * 100 + m_dA1 * 10000);
    signature[1] = roundToInt(m_dB2 * 100 + m_dA2 * 10000);
}

// --- making questions -------------------------------------------------------------------

void MEqSystemWordsProblem::resetProblem()
{
    m_strProblem = CString();
    m_dValue1 = m_dValue2 = 0;
    m_bMoney1 = m_bMoney2 = 0;
    m_strUnit1 = m_strUnit2 = CString();
    m_strLabel1 = m_strLabel2 = CString();
    m_dA1 = m_dB1 = m_dC1 = m_dA2 = m_dB2 = m_dC2 = 0;
    m_nScenario = 0;
    m_nComplexityUsed = 0;
}

bool MEqSystemWordsProblem::buildProblem(MMathList& body, MMathList& answer, int signature[6])
{
    const MEqSystemWordsFields* o = &options;
    resetProblem();
    const int complexity = o->p_nComplexity;
    m_nComplexityUsed = complexity >= kWordsAddOrSubtract && complexity < kWordsAnyComplexity
        ? complexity
        : randomInt(kWordsAddOrSubtract, kWordsMultiplyBoth);
    randomPerson(m_strName1, m_strPronoun1, m_strPossessive1);
    bool sound = false;
    for (int draw = 0; !sound && draw < kRandomRedrawCap; ++draw) {
        randomPerson(m_strName2, m_strPronoun2, m_strPossessive2);
        sound = m_strName2 != m_strName1;
    }
    if (o->p_nNumberFormat == kDecimalFormat)
        m_dStep = randomChance(kTenthsChance) ? kTenths : kHundredths;
    else
        m_dStep = 1;

    int scenario = 0;
    for (int draw = 0; scenario == 0 && draw < kRandomRedrawCap; ++draw) {
        const int drawn = randomInt(1, kScenarioCount);
        if (scenarioEnabled(drawn))
            scenario = drawn;
    }
    m_nScenario = scenario;
    using Builder = bool (MEqSystemWordsProblem::*)(int*);
    static const Builder kBuilders[kScenarioCount] = {
        &MEqSystemWordsProblem::makeSumDifferenceProblem, &MEqSystemWordsProblem::makeCurrentProblem,
        &MEqSystemWordsProblem::makeFundraiserProblem,    &MEqSystemWordsProblem::makeLandscapingProblem,
        &MEqSystemWordsProblem::makeTicketsProblem,       &MEqSystemWordsProblem::makeVansAndBusesProblem,
        &MEqSystemWordsProblem::makeRoundTripProblem,     &MEqSystemWordsProblem::makeDigitReversalProblem,
    };
    sound = sound && scenario != 0 && (this->*kBuilders[scenario - 1])(signature);
    body.parseText(m_strProblem, contentWidth(), nullptr);
    answer = makeAnswerList(m_dValue1, m_dValue2);
    signature[3] = m_nComplexityUsed * 100 + m_nScenario;
    signature[4] = roundToInt(m_dValue1 * 1000);
    signature[5] = roundToInt(m_dValue2 * 1000);
    return sound;
}

MMathList MEqSystemWordsProblem::makeAnswerList(double first, double second) const
{
    CString text = choiceValueText(first, m_bMoney1, m_strUnit1, m_dStep);
    if (!options.p_bXOnly && m_nScenario != kDigitScenario) {
        if (!m_strLabel1.isEmpty())
            text = m_strLabel1 + " " + text;
        CString secondText = choiceValueText(second, m_bMoney2, m_strUnit2, m_dStep);
        if (!m_strLabel2.isEmpty())
            secondText = m_strLabel2 + " " + secondText;
        const bool bare = m_strUnit1.isEmpty() && m_strUnit2.isEmpty() && m_strLabel1.isEmpty()
            && m_strLabel2.isEmpty();
        text += bare ? " and " : ", ";
        text += secondText;
    }
    MMathList list;
    list.append(MMathObject(text));
    return list;
}

MQuestion* MEqSystemWordsGenerator::makeQuestion(const MEqSystemWordsFields& options) const
{
    const MEqSystemWordsFields* o = &options;
    MEqSystemWordsProblem problem(options);
    MMathList body;
    MMathList answer;
    int signature[6] = {};
    bool sound = problem.buildProblem(body, answer, signature);

    MExpQuestion* question = newTopicQuestion(o->p_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(), false);
    question->setChoice(0, answer, true);

    // At the last place shown, a candidate that would leave the answer the
    // only choice shown with (or without) a trailing zero is passed over, for
    // a bounded number of draws.
    const int lastShown = choiceforms::lastShownPosition(*question);
    const bool answerZero = showsTrailingZero(answer);
    bool zeroShared = false;
    int passedOver = 0;
    int index = 1;
    const MMathList exchanged = problem.makeAnswerList(problem.m_dValue2, problem.m_dValue1);
    if (problem.m_nScenario >= kFirstExchangedScenario && problem.m_nScenario <= kLastExchangedScenario
        && randomChance(kExchangedChoiceChance) && question->setChoice(1, exchanged, false)) {
        index = 2;
        zeroShared = showsTrailingZero(exchanged) == answerZero;
    }
    const int firstSteps = o->p_bXOnly ? kWrongStepsFirstAlone : kWrongSteps;
    for (int attempt = 0; sound && index < kChoicesMade && attempt < kRandomRedrawCap; ++attempt) {
        bool exhausted = false;
        bool secondExhausted = false;
        double w1 = randomWrongAnswer(problem.m_dValue1, problem.m_dStep, kWrongSpread, kWrongLower, kWrongUpper,
                                      false, 0.0, firstSteps, &exhausted);
        const double w2 = randomWrongAnswer(problem.m_dValue2, problem.m_dStep, kWrongSpread, kWrongLower,
                                            kWrongUpper, false, 0.0, kWrongSteps, &secondExhausted);
        // The second value counts only where the answer shows it.
        if (exhausted || (secondExhausted && !o->p_bXOnly && problem.m_nScenario != kDigitScenario))
            break;
        if (problem.m_nScenario == kDigitScenario && (w1 < kLowestTwoDigitWrong || w1 > kHighestTwoDigitWrong))
            w1 = randomInt(kLowestTwoDigitWrong, kHighestTwoDigitWrong);
        if (problem.m_strUnit1 == problem.m_strUnit2 && approx(w1, problem.m_dValue2) && approx(w2, problem.m_dValue1))
            continue;
        const MMathList choice = problem.makeAnswerList(w1, w2);
        const bool sharesZero = showsTrailingZero(choice) == answerZero;
        if (index == lastShown && !zeroShared && !sharesZero && passedOver < choiceforms::kSameFormDraws) {
            ++passedOver;
            continue;
        }
        if (question->setChoice(index, choice, false)) {
            zeroShared = zeroShared || (sharesZero && index <= lastShown);
            ++index;
        }
    }
    sound = sound && index == kChoicesMade;

    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MEqSystemWordsGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nNumberSize, p_nNumberFormat, p_nComplexity,
                                              p_bXOnly, p_bScenario1, p_bScenario2, p_bScenario3, p_bScenario4,
                                              p_bScenario5, p_bScenario6, p_bScenario7, p_bScenario8 });
}
