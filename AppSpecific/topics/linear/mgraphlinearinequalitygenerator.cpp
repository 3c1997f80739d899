// A question of "Graphing linear inequalities":
//  1. A random inequality whose boundary runs through two integer points in
//     [-5, 5], the first on the y-axis (one in ten horizontal or vertical
//     instead), with one of the four relations; shown in the chosen form.
//  2. With "Provide a graph": a blank 2-inch plane from -6 to 6 as the work
//     shape and the same plane holding only the red half-plane as the
//     answer shape. Without it, room to draw below the question.
//  3. Choice 0 is the half-plane on a 1.3-inch plane (blue boundary, grey
//     shading); each wrong choice exchanges A and B, negates C and negates A
//     (a quarter each), keeps the relation three times in four, and one time
//     in twenty is a new random inequality. One with the answer's half-plane,
//     or the same graph as an earlier choice, is made again; at the cap the
//     question rejects itself.
//  Every plane plots the slope-intercept form, whatever form the body shows.

#include "mgraphlinearinequalitygenerator.h"

#include "linearplanes.h"
#include "mgraphlinearinequalityoptions.h"

#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/minequality.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomlines.h"
#include "util/mrandom.h"

#include <utility>

M_IMPLEMENT_SERIAL(MGraphLinearInequalityGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
constexpr int kSpecialLineChance = 10;
constexpr int kRange = 5;
constexpr int kChangeChance = 25;
constexpr int kSameRelationChance = 75;
constexpr int kFreshChance = 5;
constexpr int kPlaneRange = 6;
constexpr double kWorkSide = 2880;
constexpr double kChoiceSide = 1872;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGrey = 0x323232;
constexpr int kShadingAlpha = 50;
constexpr double kPlotStep = 0.01;
constexpr int kAxisNumbers = 1;

const char kDirections[] = "Sketch the graph of each linear inequality.";
const char* const kDescriptions[] = { "Graphing Linear Inequalities Using Standard Form",
                                      "Graphing Linear Inequalities Using Slope-Intercept Form" };
const char kInstruction[] = "Graph: ";

void plotHalfPlane(MGeometryGraph& graph, const MLinearInequality& inequality, int boundary, int shading)
{
    const MInequality shown = inequality.toSlopeInterceptInequality();
    graph.plotInequality(&shown, boundary, boundary, shading, kShadingAlpha, MCurveOptions().step(kPlotStep));
}

MGeometryGraph halfPlaneChoiceGraph(const MLinearInequality& inequality)
{
    MGeometryGraph graph = linearplane::squarePlane(kPlaneRange, kChoiceSide);
    plotHalfPlane(graph, inequality, kBlue, kGrey);
    return graph;
}

} // namespace

// --- construction ------------------------------------------------------------------

MGraphLinearInequalityGenerator::MGraphLinearInequalityGenerator()
    : MGraphLinearInequalityGeneratorBase(kDirections, kDescriptions[1], &writeOptionTexts)
{
    m_nSpaceTrailing = kDrawingSpace;
}

MGraphLinearInequalityGenerator::~MGraphLinearInequalityGenerator() = default;

void MGraphLinearInequalityGenerator::writeOptionTexts(const MGraphLinearInequalityFields& o, MSetTexts& texts)
{
    texts.description = kDescriptions[topicexpr::indexOrDefault(o.m_nInequalityForm, 1, 1)];
}

bool MGraphLinearInequalityGenerator::sameHalfPlane(const MLinearInequality& p, const MLinearInequality& q)
{
    if (!p.isSameLine(q))
        return false;
    // The factor between the two lines' coefficients: a negative one mirrors the relation.
    const qint64 pa = p.a() != 0 ? p.a() : p.b();
    const qint64 qa = p.a() != 0 ? q.a() : q.b();
    const bool mirrored = (pa < 0) != (qa < 0);
    return (mirrored ? mirrorRelationCode(q.relation()) : q.relation()) == p.relation();
}

// --- making questions -------------------------------------------------------------------

MQuestion* MGraphLinearInequalityGenerator::makeQuestion(const MGraphLinearInequalityFields& o) const
{
    const int form = topicexpr::indexOrDefault(o.m_nInequalityForm, 1, 1);
    const MLinearInequality correct = makeRandomLinearInequality(kSpecialLineChance, true, kRange);
    MMathList body;
    body.append(MMathObject(form == 0 ? correct.toStandardInequality() : correct.toSlopeInterceptInequality()));

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    if (o.m_bProvideGraph) {
        MGeometryGraph work = linearplane::squarePlane(kPlaneRange, kWorkSide);
        question->setWorkShape(work);
        // The overlay holds the half-plane alone, drawn over the blank plane.
        work.deleteAllElements();
        plotHalfPlane(work, correct, kRed, kRed);
        question->setAnswerShape(work);
    }
    question->setSignature(kSignatureCode, correct.a(), correct.b(), correct.c(), correct.relation(), 0, 0);
    question->setInstruction(CString(kInstruction), true);
    question->setChoiceObject(0, MMathObject(halfPlaneChoiceGraph(correct)), true);

    bool sound = true;
    for (int i = 1, attempts = 0; i < kChoicesMade; ++attempts) {
        if (attempts >= kRandomRedrawCap) {
            sound = false;
            break;
        }
        int a = correct.a(), b = correct.b(), c = correct.c();
        if (randomChance(kChangeChance))
            std::swap(a, b);
        if (randomChance(kChangeChance))
            c = -c;
        if (randomChance(kChangeChance))
            a = -a;
        const int relation = randomChance(kSameRelationChance) ? correct.relation() : randomInequalitySign();
        MLinearInequality wrong(MLinearEquation(MExpression(a), MExpression(b), MExpression(c)), relation);
        if (randomChance(kFreshChance))
            wrong = makeRandomLinearInequality(kSpecialLineChance, true, kRange);
        // A graph of the answer's half-plane would be a second right answer.
        if (sameHalfPlane(correct, wrong))
            continue;
        if (question->setChoiceObject(i, MMathObject(halfPlaneChoiceGraph(wrong)), false))
            ++i;
    }
    if (!o.m_bProvideGraph)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MGraphLinearInequalityGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nInequalityForm, &m_bProvideGraph };
    serializeOptionInts(ar, kStoredVersion, fields);
}
