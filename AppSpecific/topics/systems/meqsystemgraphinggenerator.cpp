// A question of "Solving by graphing":
//  1. R = 5, 10 or 20 by the answer range.
//  2. makeRandomLinePair draws the two lines through a solution (x0, y0) of
//     non-zero integers in [1 - R, R - 1]: with special cases on, parallel
//     lines with 14 % (forms 0 and 1), or parallel with 7 % and one line
//     twice with 7 % (form 2, where the arrangement hides that the two
//     equations are one line); one line vertical or horizontal in 6 % of the
//     attempts; an angle of at least 30 degrees. A draw that gives up makes
//     the question reject itself.
//  3. Both lines are written in the chosen form and stacked; the answer is
//     the pair, x alone, or the text of the special case.
//  4. The signature holds both lines' stored coefficients, so two systems of
//     the same lines are duplicates whatever form they show.
//  5. With "Provide a graph": empty graph paper as the work shape, and as the
//     answer shape the same plane with both lines, the point (kind 25 only)
//     and the answer text below its lower-left corner, all red.
//  6. Four wrong choices from the solution (or a random seed pair).

#include "meqsystemgraphinggenerator.h"

#include "meqsystemchoices.h"
#include "meqsystemgraphingoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mpoint.h"
#include "math/mrandomlines.h"
#include "topicsupport/topicquestions.h"

M_IMPLEMENT_SERIAL(MEqSystemGraphingGenerator, CObject, 1)

namespace {

const int kRanges[] = { 5, 10, 20 };
constexpr int kFormCount = 3;

// Special-case chances (percent): forms 0 and 1 only ever show parallel lines.
constexpr int kParallelChanceOneForm = 14;
constexpr int kParallelChanceAnyForm = 7;
constexpr int kSameLineChanceAnyForm = 7;
constexpr int kAxisLineChance = 6;
constexpr int kMinimumAngle = 30;
constexpr bool kPointsOnYAxis = true;

// Graph paper: 2 inches square, 2.5 from a range of 10, 3.65 from 20.
constexpr double kSmallGraph = 2880;
constexpr double kMediumGraph = 3600;
constexpr double kLargeGraph = 5256;
constexpr int kMediumGraphRange = 10;
constexpr int kLargeGraphRange = 20;
// The answer text sits a tenth of an inch below the paper's lowest point.
constexpr int kAnswerLabelDrop = 144;
constexpr int kAnchorTopLeft = 9;
constexpr int kRed = 255;
constexpr int kOpaque = 255;
constexpr double kPlotStep = 0.01;

const MSystemTexts kTexts = { MEqSystemGraphingGenerator::kSignatureCode, "Solve each system by graphing.",
                              "Use graphing to find the x-coordinate of the solution to each system.",
                              "Solve by graphing: ", "Find x by graphing: " };
const char* const kDescriptions[] = { "Solving Systems of Equations, Graphing/Standard Form",
                                      "Solving Systems of Equations, Graphing/Slope-Intercept Form",
                                      "Solving Systems of Equations, Graphing/Any Form" };

MEquation inFormOrStandard(const MLinearEquation& line, int form)
{
    switch (form) {
    case 1:
        return line.toSlopeInterceptEquation();
    case 2:
        return line.toScrambledEquation();
    default:
        return line.toStandardEquation();
    }
}

// The integer e holds as an exact integer term (0 where getIntegerExact
// leaves the value alone).
int exactIntegerOrZero(const MExpression& e)
{
    int value = 0;
    e.getIntegerExact(value);
    return value;
}

} // namespace

// --- construction ------------------------------------------------------------------

MEqSystemGraphingGenerator::MEqSystemGraphingGenerator()
    : MEqSystemGraphingGeneratorBase(kTexts.directions, "Solving Systems of Equations by Graphing",
                                     &writeOptionTexts)
{
}

MEqSystemGraphingGenerator::~MEqSystemGraphingGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MEqSystemGraphingGenerator::answerRange() const
{
    return answerRangeOf(workingOptions().p_nAnswerRange);
}

int MEqSystemGraphingGenerator::answerRangeOf(int index)
{
    const int count = int(sizeof(kRanges) / sizeof(kRanges[0]));
    return kRanges[index >= 0 && index < count ? index : 0];
}

int MEqSystemGraphingGenerator::equationForm() const
{
    return equationFormOf(workingOptions().p_nEquationForm);
}

int MEqSystemGraphingGenerator::equationFormOf(int stored)
{
    return stored >= 0 && stored < kFormCount ? stored : 0;
}

double MEqSystemGraphingGenerator::graphSizeOfRange(int range)
{
    if (range >= kLargeGraphRange)
        return kLargeGraph;
    if (range >= kMediumGraphRange)
        return kMediumGraph;
    return kSmallGraph;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MEqSystemGraphingGenerator::makeQuestion(const MEqSystemGraphingFields& options) const
{
    const MEqSystemGraphingFields* o = &options;
    const int range = answerRangeOf(o->p_nAnswerRange);
    const int form = equationFormOf(o->p_nEquationForm);

    int parallelChance = 0;
    int sameLineChance = 0;
    if (o->p_bIncludeSpecialCases) {
        parallelChance = form == 2 ? kParallelChanceAnyForm : kParallelChanceOneForm;
        sameLineChance = form == 2 ? kSameLineChanceAnyForm : 0;
    }
    MSystemContent system;
    MOrderedPair solution;
    system.sound = makeRandomLinePair(system.line1, system.line2, system.kind, solution, parallelChance,
                                      sameLineChance, kAxisLineChance, kPointsOnYAxis, range, kMinimumAngle);
    system.x0 = exactIntegerOrZero(solution.first());
    system.y0 = exactIntegerOrZero(solution.second());
    system.shown1 = inFormOrStandard(system.line1, form);
    system.shown2 = inFormOrStandard(system.line2, form);
    system.specialCases = o->p_bIncludeSpecialCases != 0;
    system.linesInEitherOrder = true;

    const bool graphs = o->p_bProvideGraph != 0;
    return makeSystemQuestion(system, kTexts, o->p_bMultipleChoice != 0, o->p_bXOnly != 0, range,
                              answersRevealed != 0, [&](MExpQuestion& question, const MMathObject& answer) {
                                  if (graphs)
                                      addGraphs(question, range, system, answer);
                              });
}

void MEqSystemGraphingGenerator::addGraphs(MExpQuestion& question, int range, const MSystemContent& system,
                                           const MMathObject& answer)
{
    const double side = graphSizeOfRange(range);
    MGeometryGraph graph;
    graph.setRangeAndSize(-range, range, -range, range, side, side);
    graph.buildAxesAndGrid(MAxesOptions());
    question.setWorkShape(graph);
    question.setAlwaysShowWorkShape(1);

    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph.getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
    graph.deleteAllElements();
    graph.plotLinearEquation(&system.line1, kRed, kPlotStep, nullptr);
    graph.plotLinearEquation(&system.line2, kRed, kPlotStep, nullptr);
    if (system.kind == kSystemOneSolution) {
        const MOrderedPair point(MExpression(system.x0), MExpression(system.y0));
        if (MPointElement* dot = graph.plotOrderedPair(&point))
            dot->style().setColor(kRed, kOpaque);
    }
    graph.addElement(new MLabel(answer, MPoint(xMin, yMin - kAnswerLabelDrop), kAnchorTopLeft, CString()));
    graph.setColor(kRed, nullptr, true);
    question.setAnswerShape(graph);
}

// --- options ------------------------------------------------------------------------------

void MEqSystemGraphingGenerator::writeOptionTexts(const MEqSystemGraphingFields& o, MSetTexts& texts)
{
    texts.directions = systemDirections(kTexts, o.p_bXOnly != 0);
    texts.description = kDescriptions[equationFormOf(o.p_nEquationForm)];
}

// --- archive --------------------------------------------------------------------------------

void MEqSystemGraphingGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nAnswerRange, p_bProvideGraph,
                                              p_bIncludeSpecialCases, p_bXOnly, p_nEquationForm });
}
