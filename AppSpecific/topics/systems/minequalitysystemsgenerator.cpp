// A question of "Graphing systems of inequalities":
//  1. makeRandomLinePair with coordinates in [1 - (R - 1), R - 2]: parallel
//     boundaries with 10 % when special cases are on (decided first), one
//     boundary vertical or horizontal with 10 %, otherwise an angle of at
//     least 30 degrees. Each line gets a random relation.
//  2. The body shows both in the chosen form; every graph plots their
//     slope-intercept forms, which describe the same half-planes.
//  3. Choice 0 is a 1.3-inch plane with the system in blue boundaries and
//     grey shading. Each wrong graph changes the system left by the one
//     before: with 65 % one relation (either) is drawn again, else a whole
//     new system; a graph equal to an earlier choice is refused and the
//     same index changes the system further.
//  4. With "Provide a graph": an empty grid as the work shape and the system
//     alone, in red, as the answer shape; without it the question leaves the
//     space of a sketch below itself.

#include "minequalitysystemsgenerator.h"

#include "meqsystemchoices.h"
#include "minequalitysystemsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mrandomlines.h"
#include "math/mverticallist.h"
#include "util/mrandom.h"
#include "topicsupport/topicquestions.h"

#include <algorithm>
#include <array>
#include <vector>

M_IMPLEMENT_SERIAL(MInequalitySystemsGenerator, CObject, 1)

namespace {

const int kRanges[] = { 5, 10 };
constexpr int kParallelChance = 10;
constexpr int kAxisLineChance = 10;
constexpr int kMinimumAngle = 30;
constexpr bool kPointsOnYAxis = true;
constexpr int kRelationRedrawChance = 65;
constexpr int kFirstRelationChance = 50;
constexpr int kChoicesMade = 5;

// Graph sizes in twips: the work grid 2 inches (2.5 from a range of 10),
// the graphs of the choices 1.3 inches.
constexpr double kSmallGrid = 2880;
constexpr double kLargeGrid = 3600;
constexpr int kLargeGridRange = 10;
constexpr double kChoiceGraph = 1872;

constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGrey = 0x323232;
constexpr int kShadingAlpha = 50;
constexpr double kPlotStep = 0.01;

const char kDirections[] = "Sketch the solution to each system of inequalities.";
const char kDescription[] = "Graphing Systems of Inequalities";
const char kInstruction[] = "Graph: ";

// The system a choice graphs, as its two lines and relations: the same
// system always draws the same graph.
using DrawnSystem = std::array<int, 8>;

DrawnSystem drawnSystem(const MLinearInequality& first, const MLinearInequality& second)
{
    return { first.a(), first.b(), first.c(), first.relation(),
             second.a(), second.b(), second.c(), second.relation() };
}

MMathObject systemChoiceGraph(int range, const MLinearInequality& first, const MLinearInequality& second)
{
    MGeometryGraph graph = MInequalitySystemsGenerator::makePlane(range, kChoiceGraph);
    MInequalitySystemsGenerator::plotSystem(graph, first, second, kBlue, kGrey);
    return MMathObject(graph);
}

} // namespace

// --- construction ------------------------------------------------------------------

MInequalitySystemsGenerator::MInequalitySystemsGenerator()
    : MInequalitySystemsGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kSpaceWithoutGraph;
}

MInequalitySystemsGenerator::~MInequalitySystemsGenerator() = default;

int MInequalitySystemsGenerator::answerRange() const
{
    return answerRangeOf(workingOptions().p_nAnswerRange);
}

int MInequalitySystemsGenerator::answerRangeOf(int index)
{
    const int count = int(sizeof(kRanges) / sizeof(kRanges[0]));
    return kRanges[index >= 0 && index < count ? index : 0];
}

// --- making questions -------------------------------------------------------------------

bool MInequalitySystemsGenerator::makeSystem(const MInequalitySystemsFields& options, MMathList& body,
                                             MLinearInequality& first, MLinearInequality& second, int signature[6])
{
    const MInequalitySystemsFields* o = &options;
    const int range = answerRangeOf(o->p_nAnswerRange);
    MLinearEquation line1;
    MLinearEquation line2;
    MOrderedPair point;
    int kind = kLinePairNone;
    const bool drawn = makeRandomLinePair(line1, line2, kind, point, o->p_bIncludeSpecialCases ? kParallelChance : 0,
                                          0, kAxisLineChance, kPointsOnYAxis, range - 1, kMinimumAngle);
    first = MLinearInequality(line1, randomInequalitySign());
    second = MLinearInequality(line2, randomInequalitySign());
    MVerticalList rows;
    if (o->p_nInequalityForm == kSlopeInterceptInequalityForm) {
        rows.appendObject(MMathObject(first.toSlopeInterceptInequality()));
        rows.appendObject(MMathObject(second.toSlopeInterceptInequality()));
    } else {
        rows.appendObject(MMathObject(first.toStandardInequality()));
        rows.appendObject(MMathObject(second.toStandardInequality()));
    }
    body.append(MMathObject(rows));
    signature[0] = line1.a();
    signature[1] = line1.b();
    signature[2] = line1.c();
    signature[3] = first.relation();
    signature[4] = line2.a();
    signature[5] = line2.b();
    return drawn;
}

MGeometryGraph MInequalitySystemsGenerator::makePlane(int range, double side)
{
    // Every plane of a range and size is the same: each thread builds it
    // once and hands out copies.
    struct Plane
    {
        int range;
        double side;
        MGeometryGraph graph;
    };
    thread_local std::vector<Plane> built;
    for (const Plane& plane : built) {
        if (plane.range == range && plane.side == side)
            return plane.graph;
    }
    MGeometryGraph graph;
    graph.setRangeAndSize(-range, range, -range, range, side, side);
    graph.buildAxesAndGrid(MAxesOptions());
    built.push_back(Plane{ range, side, graph });
    return graph;
}

void MInequalitySystemsGenerator::plotSystem(MGeometryGraph& graph, const MLinearInequality& first,
                                             const MLinearInequality& second, int boundaryColour,
                                             int shadingColour)
{
    const MInequality pair[] = { first.toSlopeInterceptInequality(), second.toSlopeInterceptInequality() };
    graph.plotInequalitySystem(pair, 2, boundaryColour, boundaryColour, shadingColour, kShadingAlpha,
                               MCurveOptions().step(kPlotStep), 0);
}

MQuestion* MInequalitySystemsGenerator::makeQuestion(const MInequalitySystemsFields& options) const
{
    const MInequalitySystemsFields* o = &options;
    const int range = answerRangeOf(o->p_nAnswerRange);
    MMathList body;
    MLinearInequality first;
    MLinearInequality second;
    int signature[6] = {};
    bool sound = makeSystem(options, body, first, second, signature);

    MExpQuestion* question = newTopicQuestion(o->p_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);

    if (sound && o->p_bProvideGraph) {
        MGeometryGraph grid = makePlane(range, range >= kLargeGridRange ? kLargeGrid : kSmallGrid);
        question->setWorkShape(grid);
        grid.deleteAllElements();
        plotSystem(grid, first, second, kRed, kRed);
        question->setAnswerShape(grid);
    }
    question->setChoiceObject(0, systemChoiceGraph(range, first, second), true);
    // A system already on a choice would draw that choice again: it is
    // refused before its graph is drawn.
    std::vector<DrawnSystem> drawn{ drawnSystem(first, second) };

    // The wrong graphs change a scratch system; the body stays as made.
    MMathList scratchBody;
    int scratchSignature[6] = {};
    for (int index = 1; sound && index < kChoicesMade; ++index) {
        bool placed = false;
        for (int attempt = 0; sound && !placed && attempt < kRandomRedrawCap; ++attempt) {
            if (randomChance(kRelationRedrawChance)) {
                MLinearInequality& changed = randomChance(kFirstRelationChance) ? first : second;
                changed.setRelation(randomInequalitySign());
            } else {
                sound = makeSystem(options, scratchBody, first, second, scratchSignature);
                scratchBody.clear();
            }
            if (!sound || std::find(drawn.begin(), drawn.end(), drawnSystem(first, second)) != drawn.end())
                continue;
            placed = question->setChoiceObject(index, systemChoiceGraph(range, first, second), false);
            if (placed)
                drawn.push_back(drawnSystem(first, second));
        }
        sound = sound && placed;
    }

    if (!o->p_bProvideGraph)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MInequalitySystemsGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nAnswerRange, p_nInequalityForm, p_bProvideGraph,
                                              p_bIncludeSpecialCases });
}
