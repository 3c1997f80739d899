// A question of "Graphing linear equations":
//  1. The line: through (p, 0) and (0, q) with p and q non-zero integers in
//     [-5, 5], shown as "x-intercept = p, y-intercept = q"; or a random line
//     through two integer points in [-5, 5] (one in ten vertical or
//     horizontal, the others through an integer point of the y-axis),
//     shown in the chosen form.
//  2. With "Provide a graph": a blank 2-inch plane from -6 to 6 as the work
//     shape and the same plane holding only the red line as the answer
//     shape. Without it, room to draw below the question.
//  3. Choice 0 is the line on a 1.3-inch plane; each wrong choice draws
//     A and B exchanged, C negated and A negated (a quarter each, in this
//     order) and one time in twenty a new random line. A candidate that is
//     the answer's line, or the same graph as an earlier choice, is made
//     again; at the cap the question rejects itself.
//  4. The signature holds how the line was given and its intercepts or
//     coefficients.

#include "mgraphlinegenerator.h"

#include "mgraphlineoptions.h"

#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mrandomlines.h"
#include "util/mrandom.h"

#include <utility>

M_IMPLEMENT_SERIAL(MGraphLineGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
constexpr int kSpecialLineChance = 10;
constexpr int kRange = 5;
// Chances (percent) of the changes that make a wrong line.
constexpr int kChangeChance = 25;
constexpr int kFreshLineChance = 5;
// Planes: -6 to 6; the work plane 2 inches square, a choice 1.3 inches.
constexpr int kPlaneRange = 6;
constexpr double kWorkSide = 2880;
constexpr double kChoiceSide = 1872;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr double kPlotStep = 0.01;
constexpr int kAxisNumbers = 1;

enum Complexity { kIntercepts = 0, kStandard = 1, kSlopeIntercept = 2, kAnyForm = 3 };

const char kDirections[] = "Sketch the graph of each line.";
const char kDescription[] = "Graphing Lines";
const char kInstruction[] = "Graph: ";

MGeometryGraph emptyPlane(double side)
{
    MGeometryGraph plane;
    plane.setRangeAndSize(-kPlaneRange, kPlaneRange, -kPlaneRange, kPlaneRange, side, side);
    plane.buildAxesAndGrid(MAxesOptions());
    return plane;
}

} // namespace

// --- construction ------------------------------------------------------------------

MGraphLineGenerator::MGraphLineGenerator()
    : MGraphLineGeneratorBase(kDirections, kDescription)
{
    m_nSpaceTrailing = kDrawingSpace;
}

MGraphLineGenerator::~MGraphLineGenerator() = default;

MGeometryGraph MGraphLineGenerator::choiceGraph(const MLinearEquation& line)
{
    MGeometryGraph plane = emptyPlane(kChoiceSide);
    plane.plotLinearEquation(&line, kBlue, kPlotStep, nullptr);
    return plane;
}

// --- the line ----------------------------------------------------------------------------

MLinearEquation MGraphLineGenerator::makeLine(MMathList& body, int complexity, int signature[4])
{
    body.clear();
    if (complexity == kIntercepts) {
        const int p = randomInt(-kRange, kRange, true);
        const int q = randomInt(-kRange, kRange, true);
        signature[0] = 1;
        signature[1] = p * 1000;
        signature[2] = q * 1000;
        body.append(MMathObject(MExpression("x")));
        body.append(MMathObject("-intercept = "));
        body.append(MMathObject(MExpression(p)));
        body.append(MMathObject(", "));
        body.append(MMathObject(MExpression("y")));
        body.append(MMathObject("-intercept = "));
        body.append(MMathObject(MExpression(q)));
        return MLinearEquation(MOrderedPair(MExpression(p), MExpression(0)),
                               MOrderedPair(MExpression(0), MExpression(q)));
    }
    const MLinearEquation line = makeRandomLine(kSpecialLineChance, true, kRange);
    signature[0] = 2;
    line.coefficients(signature[1], signature[2], signature[3]);
    switch (complexity) {
    case kSlopeIntercept:
        body.append(MMathObject(line.toSlopeInterceptEquation()));
        break;
    case kAnyForm:
        body.append(MMathObject(line.toScrambledEquation()));
        break;
    default:
        body.append(MMathObject(line.toStandardEquation()));
        break;
    }
    return line;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MGraphLineGenerator::makeQuestion(const MGraphLineFields& o) const
{
    const int complexity = topicexpr::indexOrDefault(o.m_nComplexity, kAnyForm, kStandard);
    int signature[4] = {};
    MMathList body;
    const MLinearEquation line = makeLine(body, complexity, signature);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    question->setInstruction(CString(kInstruction), true);
    if (o.m_bGiveGraph) {
        MGeometryGraph plane = emptyPlane(kWorkSide);
        question->setWorkShape(plane);
        // The overlay holds the line alone, drawn over the blank plane.
        plane.deleteAllElements();
        plane.plotLinearEquation(&line, kRed, kPlotStep, nullptr);
        question->setAnswerShape(plane);
    }
    question->setQuestion(body);
    question->setChoiceObject(0, MMathObject(choiceGraph(line)), true);

    int a = 0, b = 0, c = 0;
    line.coefficients(a, b, c);
    bool sound = true;
    for (int i = 1, attempts = 0; i < kChoicesMade; ++attempts) {
        if (attempts >= kRandomRedrawCap) {
            sound = false;
            break;
        }
        int wa = a, wb = b, wc = c;
        if (randomChance(kChangeChance))
            std::swap(wa, wb);
        if (randomChance(kChangeChance))
            wc = -wc;
        if (randomChance(kChangeChance))
            wa = -wa;
        MLinearEquation wrong{ MExpression(wa), MExpression(wb), MExpression(wc) };
        if (randomChance(kFreshLineChance))
            wrong = makeRandomLine(kSpecialLineChance, true, kRange);
        // A graph of the answer's line would be a second right answer.
        if (wrong.isSameLine(line))
            continue;
        if (question->setChoiceObject(i, MMathObject(choiceGraph(wrong)), false))
            ++i;
    }
    if (!o.m_bGiveGraph)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MGraphLineGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_bGiveGraph, &m_nComplexity };
    serializeOptionInts(ar, kStoredVersion, fields);
}
