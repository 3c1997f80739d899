// A question of "Slope":
//  1. By the kind: a graph of a line through two integer points in [-4, 4]
//     on a plane from -5 to 5 (the points plotted when asked); two integer
//     points in [-20, 20]; or a line through (0, b) and a second point with
//     coordinates in [-5, 5], written in the chosen form, whose own slope,
//     the slope of a parallel line or the slope of a perpendicular line is
//     asked for (a vertical line's perpendicular has slope 0, a horizontal
//     line's an undefined one).
//  2. Lines are special (vertical or horizontal, half each) one time in ten.
//  3. The signature holds the line's reduced coefficients (the two points
//     for a two-point question), so one line written two ways is one
//     question.
//  4. The choices come from the answer alone (fillSlopeChoices): numbers
//     are simplified before they are offered, so a value the question
//     already holds is refused whatever its written form. The first
//     random slope is looked for in the answer's form (whole or fraction).

#include "mslopegenerator.h"

#include "mslopeoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/mequationtopichelpers.h"
#include "linearexpressions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mpointelement.h"
#include "math/expressionvalues.h"
#include "math/mequation.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mrandomlines.h"
#include "util/mrandom.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MSlopeGenerator, CObject, 1)

using namespace topicexpr;

namespace {

constexpr int kChoicesMade = 5;
// One line in ten is vertical or horizontal.
constexpr int kSpecialLineChance = 10;
// Coordinates of the graph's points, of the two given points, and of the
// equation's second point.
constexpr int kGraphPointRange = 4;
constexpr int kTwoPointRange = 20;
constexpr int kEquationPointRange = 5;
// The graph: a plane from -5 to 5, 1.4 inches square, the line and its
// points in blue (0x00BBGGRR), the points a quarter wider than a line.
constexpr int kPlaneRange = 5;
constexpr double kPlaneSide = 1.4 * 1440;
constexpr int kBlue = 0xFF0000;
constexpr int kOpaque = 255;
constexpr double kPointWidening = 1.25;

const char kDescription[] = "Finding Slope";
const char kUndefined[] = "Undefined";

struct KindTexts
{
    const char* instruction;
    const char* directions;
    // By the equation form (the graph's by whether points are drawn).
    const char* descriptions[3];
};

const KindTexts kTexts[] = {
    { "Find the slope: ", "Find the slope of each line.",
      { "Finding the Slope of a Line from a Graph", "Finding the Slope of a Line from a Graph with Points Labeled",
        nullptr } },
    { "Find the slope of the line through the points: ", "Find the slope of the line through each pair of points.",
      { "Finding Slope Given Two Points", nullptr, nullptr } },
    { "Find the slope of the line: ", "Find the slope of each line.",
      { "Finding Slope from Standard Form", "Finding Slope from Slope Intercept Form",
        "Finding Slope from Any Equation" } },
    { "Find the slope of a line parallel to: ", "Find the slope of a line parallel to each given line.",
      { "Finding Slope from Parallel Line in Standard Form", "Finding Slope from Parallel Line in Slope Intercept Form",
        "Finding Slope from Parallel Line as Any Equation" } },
    { "Find the slope of a line perpendicular to: ", "Find the slope of a line perpendicular to each given line.",
      { "Finding Slope from Perpendicular Line in Standard Form",
        "Finding Slope from Perpendicular Line in Slope Intercept Form",
        "Finding Slope from Perpendicular Line as Any Equation" } },
};

enum Kind { kGraph = 0, kTwoPoints = 1, kEquation = 2, kParallel = 3, kPerpendicular = 4 };

MExpression reciprocal(const MExpression& e)
{
    return simplified(quotient(num(1), e));
}

MEquation inFormOrSlopeIntercept(const MLinearEquation& line, int form)
{
    switch (form) {
    case 0:
        return line.toStandardEquation();
    case 2:
        return line.toScrambledEquation();
    default:
        return line.toSlopeInterceptEquation();
    }
}

MMathObject slopeObject(const MExpression& slope)
{
    return slope.isValid() ? MMathObject(slope) : MMathObject(kUndefined);
}

} // namespace

// --- construction ------------------------------------------------------------------

MSlopeGenerator::MSlopeGenerator()
    : MSlopeGeneratorBase(kTexts[kGraph].directions, kDescription, &writeOptionTexts)
{
}

MSlopeGenerator::~MSlopeGenerator() = default;

int MSlopeGenerator::effectiveComplexity(int stored)
{
    // Any value the dialog does not offer gives an equation question.
    return stored >= kGraph && stored <= kPerpendicular ? stored : kEquation;
}

int MSlopeGenerator::effectiveEquationForm(int stored)
{
    return indexOrDefault(stored, 2, 1);
}

// --- texts ----------------------------------------------------------------------------

void MSlopeGenerator::writeOptionTexts(const MSlopeFields& o, MSetTexts& texts)
{
    const int kind = effectiveComplexity(o.m_nComplexity);
    const int form = effectiveEquationForm(o.m_nEquationForm);
    const KindTexts& kindTexts = kTexts[kind];
    texts.directions = kindTexts.directions;
    const int variant = kind == kGraph ? (o.m_bDrawPoints != 0 ? 1 : 0) : kind == kTwoPoints ? 0 : form;
    texts.description = kindTexts.descriptions[variant];
}

// --- the kinds ------------------------------------------------------------------------

bool MSlopeGenerator::makeFromGraph(MExpQuestion& question, int signature[6], bool drawPoints)
{
    MOrderedPair p;
    MOrderedPair q;
    const MLinearEquation line = makeRandomLineThroughPoints(p, q, kSpecialLineChance, false, kGraphPointRange);
    std::unique_ptr<MGeometryGraph> graph(line.makeGraph(kPlaneSide, kPlaneSide, kBlue, -kPlaneRange, kPlaneRange,
                                                         -kPlaneRange, kPlaneRange,
                                                         MAxesOptions().withoutNumberLabels(), CString()));
    if (drawPoints) {
        for (const MOrderedPair* point : { &p, &q }) {
            if (MPointElement* dot = graph->plotOrderedPair(point))
                dot->style().setColor(kBlue, kOpaque).scaleWidth(kPointWidening);
        }
    }
    line.coefficients(signature[0], signature[1], signature[2]);
    question.setQuestion(MMathList(MMathObject(*graph)));
    return fillSlopeChoices(question, line.slope());
}

bool MSlopeGenerator::makeFromTwoPoints(MExpQuestion& question, int signature[6])
{
    MOrderedPair p;
    MOrderedPair q;
    const MLinearEquation line = makeRandomLineThroughPoints(p, q, kSpecialLineChance, false, kTwoPointRange);
    MMathList body;
    body.append(MMathObject(p));
    body.append(MMathObject(", "));
    body.append(MMathObject(q));
    question.setQuestion(body);
    signature[0] = valueTimes1000(p.first());
    signature[1] = valueTimes1000(p.second());
    signature[2] = valueTimes1000(q.first());
    signature[3] = valueTimes1000(q.second());
    return fillSlopeChoices(question, line.slope());
}

bool MSlopeGenerator::makeFromEquation(MExpQuestion& question, int signature[6], int kind, int form)
{
    const MLinearEquation line = makeRandomLine(kSpecialLineChance, true, kEquationPointRange);
    MExpression m = line.slope();
    if (kind == kPerpendicular)
        m = m.isValid() ? simplified(quotient(num(-1), m)) : MExpression(0);
    line.coefficients(signature[0], signature[1], signature[2]);
    question.setQuestion(MMathList(MMathObject(inFormOrSlopeIntercept(line, form))));
    return fillSlopeChoices(question, m);
}

bool MSlopeGenerator::fillSlopeChoices(MExpQuestion& question, const MExpression& answer)
{
    question.setChoiceObject(0, slopeObject(answer), true);
    int i = 1;
    auto offer = [&](const MMathObject& candidate) {
        if (i < kChoicesMade && question.setChoiceObject(i, candidate, false))
            ++i;
    };
    if (answer.isValid()) {
        offer(MMathObject(linearexpr::negatedSimplified(answer)));
        const MExpression r = reciprocal(answer);
        if (r.isValid()) {
            offer(MMathObject(r));
            offer(MMathObject(linearexpr::negatedSimplified(r)));
        } else {
            offer(MMathObject(kUndefined));
        }
    } else {
        offer(MMathObject(MExpression(0)));
    }
    // The first random slope is looked for in the answer's form (whole or a
    // fraction): a slope of 0 beside "Undefined" and fractions alone was the
    // only whole number.
    int answerWhole = 0;
    const bool wholeAnswer = answer.isValid() && answer.getInteger(answerWhole);
    bool formSought = answer.isValid();
    for (int attempt = 0; i < kChoicesMade; ++attempt) {
        if (attempt >= kRandomRedrawCap)
            return false;
        const MExpression s = makeRandomSlope(0);
        int whole = 0;
        if (formSought && attempt < choiceforms::kSameFormDraws && s.getInteger(whole) != wholeAnswer)
            continue;
        formSought = false;
        offer(MMathObject(s));
        offer(MMathObject(linearexpr::negatedSimplified(s)));
    }
    return true;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MSlopeGenerator::makeQuestion(const MSlopeFields& o) const
{
    const int kind = effectiveComplexity(o.m_nComplexity);
    const int form = effectiveEquationForm(o.m_nEquationForm);
    int signature[6] = {};
    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setInstruction(CString(kTexts[kind].instruction), true);
    bool sound = false;
    switch (kind) {
    case kGraph:
        sound = makeFromGraph(*question, signature, o.m_bDrawPoints != 0);
        break;
    case kTwoPoints:
        sound = makeFromTwoPoints(*question, signature);
        break;
    default:
        sound = makeFromEquation(*question, signature, kind, form);
        break;
    }
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    return finishQuestion(question, question->getQuestion(), sound);
}

// --- archive --------------------------------------------------------------------------------

void MSlopeGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nEquationForm, &m_bDrawPoints, &m_nComplexity };
    serializeOptionInts(ar, kStoredVersion, fields);
}
