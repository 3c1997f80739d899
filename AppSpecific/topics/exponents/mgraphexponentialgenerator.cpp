// A question draws a, b, h and k (chooseParameters):
//   a: 1 unless a coefficient option is on; then 1/n (n 2 ... 4, 35 percent)
//      or 2 ... 5, negative as the options say;
//   b: 2 ... trunc(sqrt(20 / |a|)), so that |a| b^2 stays within 20, and
//      1/b for decay;
//   h, k: -2 ... 2 without 0 when the shift options are on, else 0.
// The plane's window is 14 units wide around x = -h and 20 units high on
// the side of the asymptote y = k on which the curve lies.
// Sketch mode shows the equation, optionally with a blank 2.8-inch plane and
// the answer curve as its overlay; the choices are 1.6-inch graphs, all in
// the same colours, so that the look of a graph gives nothing away. Write
// mode shows the graph and offers equations.
// A wrong choice starts from the previous function and exchanges h and k,
// exchanges a and b (where a is a base of the kind the options ask for:
// growth, decay or either), or draws new parameters; after 20 refusals in a row a
// coefficient may appear although no coefficient option is on. A candidate
// that takes, at x = -3 ... 3, the values of a choice already made (another
// form of the same function: 2^(x + 2) is 4 2^x) is refused as well, so
// that no wrong choice is right. In write mode the last equation shown
// passes over, for a while, a candidate without a look of the answer's (a
// leading minus, a fraction for a or b, a minus or a plus between terms,
// its count of numbers) that no wrong choice before it has. The refusals
// are bounded; at the bound the question rejects itself.

#include "mgraphexponentialgenerator.h"

#include "topicsupport/topicexpressions.h"
#include "mgraphexponentialoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"

#include <QList>

#include <array>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MGraphExponentialGenerator, CObject, 1)

namespace {

// Draws spent looking for a first wrong equation of the answer's look.
constexpr int kSameLookEquationDraws = 60;

constexpr int kChoicesMade = 5;
constexpr double kTwipsPerInch = 1440;
// Chances (percent) of the parameter draws.
constexpr int kFractionCoefficientChance = 35;
constexpr int kWidenedCoefficientMiss = 70;
constexpr int kSwapChance = 35;
// a b^2 stays within this.
constexpr double kLargestSquareValue = 20;
// Refusals in a row before the coefficient rule widens.
constexpr int kRefusalsBeforeWidening = 20;
// The plane reaches this far left and right of x = -h, and this high.
constexpr int kHalfWidth = 7;
constexpr int kHeight = 20;
// The points at which two functions are compared.
constexpr int kComparedFrom = -3;
constexpr int kComparedTo = 3;
constexpr int kComparedCount = kComparedTo - kComparedFrom + 1;

struct ModeTexts
{
    const char* instruction;
    const char* directions;
    const char* description;
};

const ModeTexts kSketchTexts = { "Graph: ", "Sketch the graph of each function.", "Graphing Exponential Functions" };
const ModeTexts kWriteTexts = { "Write an equation for: ", "Write an equation for each graph.",
                                "Writing Exponential Equations Given a Graph" };
using topicexpr::taken;
using topicvalue::orZero;

int roundedThousandths(double v)
{
    return int(std::lround(v * 1000));
}

using Values = std::array<double, kComparedCount>;

Values valuesOf(const double p[4])
{
    Values v{};
    for (int i = 0; i < kComparedCount; ++i)
        v[size_t(i)] = p[0] * std::pow(p[1], kComparedFrom + i + p[2]) + p[3];
    return v;
}

bool sameValuesInOrder(const Values& a, const Values& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::fabs(a[i])))
            return false;
    }
    return true;
}

// What a student reads of an equation y = a b^(x + h) + k at a glance,
// from its parameters: a leading minus, a fraction for a, a fraction (in
// parentheses) for b, a minus and a plus between terms (the shift's and the
// constant's signs), and the count of numbers outside the exponent.
constexpr int kEquationLookCount = 6;
using EquationLooks = std::array<int, kEquationLookCount>;

EquationLooks equationLooks(const double p[4])
{
    const bool coefficient = p[0] != 1;
    const bool fraction = std::fabs(p[0]) < 1;
    const bool decay = p[1] < 1;
    const int numbers = (coefficient ? (fraction ? 2 : 1) : 0) + (decay ? 2 : 1) + (p[3] != 0 ? 1 : 0);
    return { p[0] < 0, fraction, decay, p[2] < 0 || p[3] < 0, p[2] > 0 || p[3] > 0, numbers };
}

} // namespace

// --- construction ------------------------------------------------------------------

MGraphExponentialGenerator::MGraphExponentialGenerator()
    : MGraphExponentialGeneratorBase(kSketchTexts.directions, kSketchTexts.description, &writeOptionTexts)
{
}

MGraphExponentialGenerator::~MGraphExponentialGenerator() = default;

MGraphExponentialFields MGraphExponentialGenerator::effectiveFields(const MGraphExponentialFields& stored)
{
    const MGraphExponentialFields defaults;
    MGraphExponentialFields f = stored;
    if (f.m_nGrowthDecay < kGrowthOnly || f.m_nGrowthDecay > kGrowthOrDecay)
        f.m_nGrowthDecay = defaults.m_nGrowthDecay;
    if (f.m_nNotation != 0 && f.m_nNotation != 1)
        f.m_nNotation = defaults.m_nNotation;
    if (f.m_nComplexity != 0 && f.m_nComplexity != 1)
        f.m_nComplexity = defaults.m_nComplexity;
    return f;
}

// --- the function ---------------------------------------------------------------------

void MGraphExponentialGenerator::chooseParameters(const MGraphExponentialFields& o, Curve& c, bool widen)
{
    c.coefficient = MExpression(1);
    c.horzShift = MExpression(0);
    c.vertShift = MExpression(0);
    if (o.m_bPositiveCoefs || o.m_bNegativeCoefs || (widen && !randomChance(kWidenedCoefficientMiss))) {
        if (randomChance(kFractionCoefficientChance))
            c.coefficient = taken(MExpression(1).buildQuotient(MExpression(randomInt(2, 4))));
        else
            c.coefficient = MExpression(randomInt(2, 5));
    }
    if ((o.m_bNegativeCoefs && !o.m_bPositiveCoefs) || (o.m_bNegativeCoefs && randomChance(chance::kHalf)))
        c.coefficient.multiplyInPlace(MExpression(-1));
    c.coefficient.simplify(kSimplifyStandard);
    const double size = std::fabs(orZero(c.coefficient));
    c.baseValue = MExpression(randomInt(2, int(std::trunc(std::sqrt(kLargestSquareValue / size)))));
    if (o.m_nGrowthDecay == kDecayOnly || (o.m_nGrowthDecay == kGrowthOrDecay && randomChance(chance::kHalf)))
        c.baseValue = taken(MExpression(1).buildQuotient(c.baseValue));
    if (o.m_bShiftHorz)
        c.horzShift = MExpression(randomInt(-2, 2, true));
    if (o.m_bShiftVert)
        c.vertShift = MExpression(randomInt(-2, 2, true));
}

void MGraphExponentialGenerator::parameterValues(const Curve& c, double values[4])
{
    values[0] = orZero(c.coefficient);
    values[1] = orZero(c.baseValue);
    values[2] = orZero(c.horzShift);
    values[3] = orZero(c.vertShift);
}

MExpression MGraphExponentialGenerator::buildFunction(const MExpression& a0, const MExpression& b0,
                                                      const MExpression& h0, const MExpression& k0)
{
    MExpression a = a0;
    MExpression b = b0;
    MExpression h = h0;
    MExpression k = k0;
    for (MExpression* part : { &a, &b, &h, &k })
        part->simplify(kSimplifyStandard);
    const MExpression x("x");
    const MExpression exponent = orZero(h) == 0 ? x : taken(x.buildSum(h));
    MExpression f = taken(b.buildPower(exponent));
    if (orZero(a) != 1)
        f = taken(a.buildProduct(f));
    if (orZero(k) != 0)
        f = taken(f.buildSum(k));
    return f;
}

void MGraphExponentialGenerator::graphRange(double a, double h0, double k0, int& xMin, int& xMax, int& yMin,
                                            int& yMax)
{
    const int h = int(std::lround(h0));
    const int k = int(std::lround(k0));
    xMin = -kHalfWidth - h;
    xMax = kHalfWidth - h;
    if (a >= 0) {
        yMin = k >= 0 ? 0 : k;
        yMax = yMin + kHeight;
    } else {
        yMax = k <= 0 ? 0 : k;
        yMin = yMax - kHeight;
    }
}

MGeometryGraph MGraphExponentialGenerator::plane(const Curve& c, double size, int curveColour, int secondColour,
                                                bool axes)
{
    double p[4];
    parameterValues(c, p);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graphRange(p[0], p[2], p[3], xMin, xMax, yMin, yMax);
    MGeometryGraph graph;
    graph.setRangeAndSize(xMin, xMax, yMin, yMax, size, size);
    if (axes)
        graph.buildAxesAndGrid(MAxesOptions());
    if (curveColour >= 0) {
        const MExpression f = buildFunction(c.coefficient, c.baseValue, c.horzShift, c.vertShift);
        graph.plotFunction(&f, curveColour, secondColour, MCurveOptions());
    }
    return graph;
}

MExpression MGraphExponentialGenerator::functionEquationSide(const MGraphExponentialFields& o)
{
    if (o.m_nNotation == 0)
        return MExpression("y");
    MExpression evaluation;
    buildEvaluation(evaluation, MExpression("f"), MExpression("x"));
    return evaluation;
}

// Whether b suits the growth and decay option: a coefficient 1/2 taken for
// the base of a growth-only set would give the only decays on the page,
// struck out at a glance (and printed in parentheses no answer has).
bool MGraphExponentialGenerator::baseSuitsOptions(const MGraphExponentialFields& o, double b)
{
    switch (o.m_nGrowthDecay) {
    case kGrowthOnly:
        return b > 1;
    case kDecayOnly:
        return b < 1;
    default:
        return true;
    }
}

void MGraphExponentialGenerator::makeWrongChoice(const MGraphExponentialFields& o, Curve& c, MMathList& list,
                                                 bool widen)
{
    const bool shifts = o.m_bShiftHorz || o.m_bShiftVert;
    const double a = orZero(c.coefficient);
    if (shifts && randomChance(kSwapChance))
        swapExpressions(c.horzShift, c.vertShift);
    else if (randomChance(kSwapChance) && a > 0 && a != 1 && baseSuitsOptions(o, a))
        swapExpressions(c.coefficient, c.baseValue);
    else
        chooseParameters(o, c, widen);
    if (o.m_nComplexity == 0) {
        list.append(MMathObject(plane(c, kSmallGraphSize * kTwipsPerInch, kChoiceCurveColour, kSecondColour, true)));
    } else {
        const MExpression f = buildFunction(c.coefficient, c.baseValue, c.horzShift, c.vertShift);
        list.append(MMathObject(MEquation(functionEquationSide(o), f)));
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MGraphExponentialGenerator::makeQuestion(const MGraphExponentialFields& fields) const
{
    const MGraphExponentialFields o = effectiveFields(fields);
    const bool sketch = o.m_nComplexity == 0;
    const ModeTexts& texts = sketch ? kSketchTexts : kWriteTexts;

    Curve c;
    chooseParameters(o, c, false);
    double p[4];
    parameterValues(c, p);
    const MExpression f = buildFunction(c.coefficient, c.baseValue, c.horzShift, c.vertShift);
    const MEquation equation(functionEquationSide(o), f);

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, roundedThousandths(p[0]), roundedThousandths(p[1]), roundedThousandths(p[2]), roundedThousandths(p[3]), 0,
                           o.m_nComplexity);
    question->setInstruction(CString(texts.instruction), true);

    const double large = kLargeGraphSize * kTwipsPerInch;
    MMathList body;
    if (sketch) {
        body.append(MMathObject(equation));
        if (o.m_bProvideGraph) {
            question->setWorkShape(plane(c, large, -1, 0, true));
            // The overlay holds only the curve and its asymptote, drawn over the work plane.
            question->setAnswerShape(plane(c, large, kAnswerCurveColour, kSecondColour, false));
        }
        question->setChoiceObject(
            0, MMathObject(plane(c, kSmallGraphSize * kTwipsPerInch, kChoiceCurveColour, kSecondColour, true)), true);
    } else {
        body.append(MMathObject(plane(c, large, kChoiceCurveColour, kSecondColour, true)));
        question->setChoice(0, MMathList(MMathObject(equation)), true);
    }

    QList<Values> made{ valuesOf(p) };
    bool sound = true;
    int refusals = 0;
    // The first wrong equation is looked for in the answer's look (a
    // fraction beside a fraction), so that the answer does not stand alone
    // in it; the graphs of sketch mode all look alike.
    const QString answerLook = sketch ? QString() : choiceforms::printedNumberLook(MMathObject(equation));
    int lookDraws = 0;
    // The equations' looks come from independent draws (a's sign, growth
    // or decay, the shifts' signs), so the answer often stood alone in one:
    // the only negative a, the only decay, the only minus. The last place
    // shown passes over, for a while, an equation without a look of the
    // answer's that no wrong choice before it has.
    const int lastShown = choiceforms::lastShownPosition(*question);
    const EquationLooks answerLooks = equationLooks(p);
    std::array<bool, kEquationLookCount> lookShared{};
    int lookPassedOver = 0;
    for (int position = 1; sound && position < kChoicesMade;) {
        MMathList choice;
        makeWrongChoice(o, c, choice, refusals > kRefusalsBeforeWidening);
        double w[4];
        parameterValues(c, w);
        const Values values = valuesOf(w);
        bool repeated = false;
        for (const Values& earlier : made)
            repeated = repeated || sameValuesInOrder(earlier, values);
        if (!sketch && position == 1 && lookDraws < kSameLookEquationDraws && choice.count() == 1
            && choiceforms::printedNumberLook(*choice.at(0)) != answerLook) {
            ++lookDraws;
            continue;
        }
        const EquationLooks looks = equationLooks(w);
        bool missing = false;
        for (int i = 0; i < kEquationLookCount; ++i)
            missing = missing || (!lookShared[size_t(i)] && looks[size_t(i)] != answerLooks[size_t(i)]);
        if (!sketch && position == lastShown && missing && lookPassedOver < choiceforms::kSameFormDraws) {
            ++lookPassedOver;
            continue;
        }
        if (!repeated && question->setChoice(position, choice, false)) {
            for (int i = 0; i < kEquationLookCount; ++i)
                lookShared[size_t(i)] = lookShared[size_t(i)] || looks[size_t(i)] == answerLooks[size_t(i)];
            made << values;
            ++position;
            refusals = 0;
        } else if (++refusals >= kRandomRedrawCap) {
            sound = false;
        }
    }

    if (sketch && !o.m_bProvideGraph)
        question->setTrailingSpace(kSketchSpace);
    return finishQuestion(question, body, sound);
}

void MGraphExponentialGenerator::takeFromQuestionMade(const MQuestion&, const MGraphExponentialFields& options)
{
    const MGraphExponentialFields o = effectiveFields(options);
    m_nSpaceTrailing = o.m_nComplexity == 0 && !o.m_bProvideGraph ? kSketchSpace : kPlainSpace;
}

void MGraphExponentialGenerator::writeOptionTexts(const MGraphExponentialFields& o, MSetTexts& texts)
{
    const ModeTexts& mode = effectiveFields(o).m_nComplexity == 0 ? kSketchTexts : kWriteTexts;
    texts.directions = mode.directions;
    texts.description = mode.description;
}

// --- archive --------------------------------------------------------------------------------

void MGraphExponentialGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nGrowthDecay,   &m_nNotation,
                               &m_nComplexity,     &m_bProvideGraph,  &m_bPositiveCoefs,
                               &m_bNegativeCoefs,  &m_bShiftHorz,     &m_bShiftVert };
    serializeOptionInts(ar, kStoredVersion, fields);
}
