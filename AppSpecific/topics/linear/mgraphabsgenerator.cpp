// A question of "Graphing absolute value equations":
//  1. The shifts: one axis (k or h, half each) or both, as the option
//     says; each a non-zero integer in [-4, 4], a non-integer quarter
//     between -15/4 and 15/4, or such a decimal (never between 0 and 1).
//  2. y = |x + h| + k, or its negative in front of the bars as the form
//     option says; k is left out when it is 0.
//  3. With "Provide a graph": a blank 2-inch plane from -6 to 6 as the work
//     shape and the same plane holding only the red curve as the answer
//     shape. Without it, room to draw below the question.
//  4. Choice 0 is the curve on a 1.3-inch plane; each wrong choice starts
//     from the previous k and h: k negated, h negated, the two exchanged
//     (half each), and the other sign in front of the bars one time in
//     five. One whose curve is the answer's, or the same graph as an
//     earlier choice, is drawn again; at the cap the question rejects
//     itself.

#include "mgraphabsgenerator.h"

#include "linearplanes.h"
#include "mgraphabsoptions.h"

#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QSet>
#include <QString>

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MGraphAbsGenerator, CObject, 1)

using namespace topicexpr;

namespace {

constexpr int kChoicesMade = 5;
constexpr int kVersionFactor = 1000;
constexpr int kOtherFormChance = 20;
// Shifts: integers in [-4, 4]; quarters from a whole part in [-4, 3].
constexpr int kShiftLimit = 4;
constexpr int kQuarterBase = 3;
constexpr int kQuartersMax = 3;
constexpr int kPlaneRange = 6;
constexpr double kWorkSide = 2880;
constexpr double kChoiceSide = 1872;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr double kPlotStep = 0.01;
constexpr int kAxisNumbers = 1;

const char kDirections[] = "Graph each equation.";
const char kDescription[] = "Graphing Absolute Value Equations";
const char kInstruction[] = "Graph: ";

// f in the given colour, its marks blue, at the fine plotting step.
void plotInColour(MGeometryGraph& graph, const MExpression& f, int colour)
{
    graph.plotFunction(&f, colour, kBlue, MCurveOptions().step(kPlotStep));
}

MGeometryGraph curveChoiceGraph(const MExpression& f)
{
    MGeometryGraph graph = linearplane::squarePlane(kPlaneRange, kChoiceSide);
    plotInColour(graph, f, kBlue);
    return graph;
}

} // namespace

// --- construction ------------------------------------------------------------------

MGraphAbsGenerator::MGraphAbsGenerator()
    : MGraphAbsGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kDrawingSpace;
}

MGraphAbsGenerator::~MGraphAbsGenerator() = default;

MExpression MGraphAbsGenerator::absFunction(bool negative, const MExpression& h, const MExpression& k)
{
    MExpression bars;
    MExpression::buildAbsoluteValue(bars, sum(MExpression("x"), h));
    MExpression f = negative ? product(num(-1), bars) : bars;
    return sum(f, k);
}

// --- the equation ---------------------------------------------------------------------

MExpression MGraphAbsGenerator::randomShift(int format, int& out)
{
    MExpression shift(0);
    switch (format) {
    case kGraphAbsIntegers:
        return randomNumberWithValue(-kShiftLimit, kShiftLimit, kRandomInteger, &out, true);
    case kGraphAbsFractions:
        shift = simplified(sum(num(randomInt(-kShiftLimit, kQuarterBase)),
                               product(MExpression("1/4"), num(randomInt(1, kQuartersMax)))));
        break;
    case kGraphAbsDecimals:
        shift = simplified(sum(num(randomInt(-kShiftLimit, kQuarterBase, true)),
                               product(MExpression(0.25), num(randomInt(1, kQuartersMax)))));
        break;
    default:
        break;
    }
    out = int(std::trunc(topicvalue::orZero(shift) * 1000));
    return shift;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MGraphAbsGenerator::makeQuestion(const MGraphAbsFields& o) const
{
    // A stored format outside the dialog's would give no shift at all.
    const int format = indexOrDefault(o.m_nNumberFormat, kGraphAbsDecimals, kGraphAbsIntegers);
    int s[6] = {};
    MExpression k(0);
    MExpression h(0);
    const bool oneAxis = o.m_nShiftAxes == kShiftAlongOneAxis
        || (o.m_nShiftAxes == kShiftAlongOneOrBoth && randomChance(chance::kHalf));
    if (oneAxis) {
        if (randomChance(chance::kHalf))
            k = randomShift(format, s[2]);
        else
            h = randomShift(format, s[1]);
    } else {
        k = randomShift(format, s[2]);
        h = randomShift(format, s[1]);
    }
    const MExpression inside = simplified(sum(MExpression("x"), h), kSimplifyWithDivision);
    const bool negative
        = !(o.m_nAbsShape == kGraphAbsUpward || (o.m_nAbsShape == kGraphAbsEitherWay && randomChance(chance::kHalf)));
    s[0] = negative ? 2 : 1;
    MExpression right;
    MExpression::buildAbsoluteValue(right, inside);
    if (negative)
        right = product(num(-1), right);
    if (!k.isEquivalentTo(MExpression(0)))
        right = sum(right, k);
    const MEquation equation(MExpression("y"), right);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    question->setInstruction(CString(kInstruction), true);
    if (o.m_bProvideGraph == 1) {
        MGeometryGraph work = linearplane::squarePlane(kPlaneRange, kWorkSide);
        question->setWorkShape(work);
        // The overlay holds the curve alone, drawn over the blank plane.
        work.deleteAllElements();
        plotInColour(work, right, kRed);
        question->setAnswerShape(work);
    }
    MMathList body{ MMathObject(equation) };
    question->setChoiceObject(0, MMathObject(curveChoiceGraph(right)), true);

    // The curves offered so far, by form and shifts, so that a repeat is
    // refused before it is plotted; the answer's own curve is among them.
    QSet<QString> offered{ QString::asprintf("%d %.6f %.6f", negative, topicvalue::orZero(h), topicvalue::orZero(k)) };
    bool sound = true;
    for (int i = 1, attempts = 0; i < kChoicesMade; ++attempts) {
        if (attempts >= kRandomRedrawCap) {
            sound = false;
            break;
        }
        if (randomChance(chance::kHalf))
            k = simplified(product(num(-1), k));
        if (randomChance(chance::kHalf))
            h = simplified(product(num(-1), h));
        if (randomChance(chance::kHalf))
            std::swap(k, h);
        const bool wrongNegative = randomChance(kOtherFormChance) ? !negative : negative;
        // The answer's own curve would be a second right answer.
        const QString key = QString::asprintf("%d %.6f %.6f", wrongNegative, topicvalue::orZero(h), topicvalue::orZero(k));
        if (offered.contains(key))
            continue;
        if (question->setChoiceObject(i, MMathObject(curveChoiceGraph(absFunction(wrongNegative, h, k))), false)) {
            offered.insert(key);
            ++i;
        }
    }
    if (o.m_bProvideGraph == 0)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MGraphAbsGenerator::serializeOptions(CArchive& ar)
{
    // The record's version int carries the question type too: version ×
    // kVersionFactor + type. A version above ours is refused before any field is read.
    if (ar.isStoring()) {
        serializeOptionInts(ar, kStoredVersion * kVersionFactor + m_nQuestionType,
                            { m_nNumberFormat, m_nAbsShape, m_nShiftAxes, m_bProvideGraph });
        return;
    }
    qint32 loaded[4] = {};
    const qint32 packed = serializeOptionInts(ar, (kStoredVersion + 1) * kVersionFactor - 1,
                                              { loaded[0], loaded[1], loaded[2], loaded[3] });
    // Versions 1 and 2 with either question type are all that was ever stored.
    if (packed != 1000 && packed != 1001 && packed != 2000 && packed != 2001)
        throw MArchiveException(QStringLiteral("A stored absolute-value graphing set of form %1").arg(packed));
    m_nQuestionType = packed % kVersionFactor;
    m_nNumberFormat = loaded[0];
    m_nAbsShape = loaded[1];
    m_nShiftAxes = loaded[2];
    m_bProvideGraph = loaded[3];
}
