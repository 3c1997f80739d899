// "Solving by graphing": the topic kit on every preset and option case, the
// stored form, the special-case shares per form, and the graph paper and
// answer graph read back in graph units.

#include "systemstopics.h"

#include "topics/systems/meqsystemgraphinggenerator.h"
#include "topics/systems/meqsystemgraphingoptions.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplepolyline.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <cmath>
#include <memory>

namespace meqsystemgraphing_test {

namespace {

using G = MEqSystemGraphingGenerator;

// The caller owns the question that makeQuestion() returns, so it is wrapped at once. The cast is
// unchecked and relies on this generator making MExpQuestion objects.
std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

} // namespace

TEST(EqSystemGraphingKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphingTopic();
    for (const MTopicOptions& options : graphingCases())
        expectSweepPasses(topic, options, 1000);
}

// The recomputation of answers has its own test below. Here the round trip covers the full case
// list, while the threaded sets use the presets with 50 questions each.
TEST(EqSystemGraphingKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = graphingTopic();
    for (const MTopicOptions& options : graphingCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(EqSystemGraphingKit, IndependentCheckOfTwoThousandQuestions)
{
    // Each stated answer against Cramer's rule on the shown equations.
    expectTwoThousandAnswersRecomputed(graphingTopic(), graphingCases());
}

TEST(EqSystemGraphingGenerator, StoresVersionOneAndTheSixFieldsInOrder)
{
    SetPtr<G> set = newSystemsSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nAnswerRange = 2;
        g.p_bProvideGraph = 1;
        g.p_bIncludeSpecialCases = 0;
        g.p_bXOnly = 1;
        g.p_nEquationForm = 0;
    });
    // The version comes first, then multiple choice, answer range, graph, special cases, x only
    // and equation form. Special cases come before x only here, while the elimination topic stores
    // those two the other way round, so the lists cannot be copied between the tests.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 2, 1, 0, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    // The set's own texts follow its options, not only the questions made on its copies.
    EXPECT_EQ(set->getDirections(), "Use graphing to find the x-coordinate of the solution to each system.");
    EXPECT_EQ(set->getDescription(), "Solving Systems of Equations, Graphing/Standard Form");
    EXPECT_EQ(set->options()->windowTitle(), "Solving Systems of Equations by Graphing");
}

TEST(EqSystemGraphingGenerator, SpecialCasesComeAsOftenAsTheFormSays)
{
    struct Case
    {
        qint32 form;
        double noSolution;
        double infinite;
    };
    // Forms 0 and 1 have parallel lines as their one special case. Form 2 divides nearly the same
    // total between the two kinds, 0.07 + 0.0651 = 0.1351.
    for (const Case& c : { Case{ 0, 0.14, 0 }, Case{ 1, 0.14, 0 }, Case{ 2, 0.07, 0.0651 } }) {
        SetPtr<G> set = newSystemsSet<G>([&c](G& g) { g.p_nEquationForm = c.form; });
        threadSrand(41 + unsigned(c.form));
        int none = 0;
        int infinite = 0;
        // With 3000 questions the tolerance of 0.02 is 60 questions, so a share of 0.14 accepts
        // 360 to 480 and one of 0.07 accepts 150 to 270.
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const MStatedAnswer stated = statedAnswer(*q, q->getCorrectIndex());
            none += stated.kind == MStatedAnswer::kNoSolution;
            infinite += stated.kind == MStatedAnswer::kInfinite;
        }
        EXPECT_NEAR(double(none) / n, c.noSolution, 0.02) << c.form;
        EXPECT_NEAR(double(infinite) / n, c.infinite, 0.02) << c.form;
        // The tolerance above would let up to 60 coinciding systems through, so their absence is
        // checked exactly.
        if (c.form < 2) {
            EXPECT_EQ(infinite, 0);
        }
    }
}

TEST(EqSystemGraphingGenerator, TextsFollowTheOptions)
{
    SetPtr<G> set = newSystemsSet<G>([](G& g) { g.p_nEquationForm = 2; });
    std::unique_ptr<MExpQuestion> q = make(*set);
    EXPECT_EQ(q->getInstructionText(), "Solve by graphing: ");
    EXPECT_TRUE(q->getShowInstruction());
    EXPECT_EQ(set->getDirections(), "Solve each system by graphing.");
    EXPECT_EQ(set->getDescription(), "Solving Systems of Equations, Graphing/Any Form");
    EXPECT_EQ(q->getSignature()[0], 141);
    // Changes the dialog's options without confirming them. The next question already follows
    // them, while the set's directions stay as they were until dialogToSettings() below.
    set->options()->p_bXOnly = 1;
    set->options()->p_nEquationForm = 0;
    // Assigning to q destroys the first question, so nothing read from it may be kept past this
    // line.
    q = make(*set);
    EXPECT_EQ(q->getInstructionText(), "Find x by graphing: ");
    // Making a question leaves the set's texts alone; they follow the
    // options once the dialog's are confirmed.
    EXPECT_EQ(set->getDirections(), "Solve each system by graphing.");
    // Confirms the dialog's options, after which the directions and the description both follow
    // the new form and the x-only choice.
    set->dialogToSettings();
    EXPECT_EQ(set->getDirections(), "Use graphing to find the x-coordinate of the solution to each system.");
    EXPECT_EQ(set->getDescription(), "Solving Systems of Equations, Graphing/Standard Form");
}

TEST(EqSystemGraphingGenerator, GraphPaperAndTheRedAnswerGraph)
{
    // units is the reach of each axis from the origin, side the length of the square paper in page
    // units.
    struct Case
    {
        qint32 range;
        int units;
        double side;
    };
    // The side grows more slowly than the range: four times the units, from 5 to 20, take less
    // than twice the side, from 2880 to 5256. One graph unit is therefore a different page length
    // on each paper, and positions are converted back before they are compared.
    for (const Case& c : { Case{ 0, 5, 2880 }, Case{ 1, 10, 3600 }, Case{ 2, 20, 5256 } }) {
        SetPtr<G> set = newSystemsSet<G>([&c](G& g) {
            g.p_nAnswerRange = c.range;
            g.p_bProvideGraph = 1;
            g.p_nEquationForm = 2;
        });
        threadSrand(5 + unsigned(c.range));
        int withPoint = 0;
        for (int i = 0; i < 60; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            // dynamic_cast yields null for a missing shape or one of another type, and the ASSERT
            // below stops the test before either pointer is used.
            const auto* paper = dynamic_cast<const MGeometryGraph*>(q->getWorkShape());
            const auto* graph = dynamic_cast<const MGeometryGraph*>(q->getAnswerShape());
            ASSERT_TRUE(paper && graph);
            EXPECT_TRUE(q->getAlwaysShowWorkShape());
            int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
            paper->getRange(xMin, xMax, yMin, yMax);
            EXPECT_EQ(xMin, -c.units);
            EXPECT_EQ(yMax, c.units);
            EXPECT_EQ(paper->width(), c.side);
            EXPECT_EQ(graph->height(), c.side);
            int bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
            // The corner bx0, by0 is where the answer graph's label is expected further down.
            paper->getBounds(0, 0, bx0, bx1, by0, by1, 0);

            MReadLine l1;
            MReadLine l2;
            // Reads both shown equations as a x + b y = c. It must succeed, because the distances
            // below divide by the length of (a, b).
            ASSERT_TRUE(readSystem(*q, l1, l2));
            const MStatedAnswer stated = statedAnswer(*q, q->getCorrectIndex());
            int points = 0;
            int labels = 0;
            int curvePoints = 0;
            // A std::function and not a plain lambda with auto, because the walk calls itself for
            // nested shapes. The counters are captured by reference, so they add up over all
            // levels of nesting.
            std::function<void(const MShape&)> walk = [&](const MShape& shape) {
                for (int e = 0; e < shape.elementCount(); ++e) {
                    const MGeometryElement* element = shape.elementAt(e);
                    EXPECT_EQ(element->style().color(), 255) << "everything is red";
                    // A shape is itself an element, so it is descended into here and its contents
                    // are counted in place of the shape.
                    if (const auto* sub = dynamic_cast<const MShape*>(element)) {
                        walk(*sub);
                    } else if (const auto* dot = dynamic_cast<const MPointElement*>(element)) {
                        ++points;
                        double gx = 0, gy = 0;
                        // The dot is stored in page coordinates and the stated answer in graph
                        // units, so the dot is converted before the two are compared.
                        pageToGraph(*graph, dot->point().x, dot->point().y, gx, gy);
                        EXPECT_NEAR(gx, stated.x, 0.05);
                        EXPECT_NEAR(gy, stated.y, 0.05);
                        EXPECT_EQ(dot->style().alpha(), 255);
                    } else if (const auto* label = dynamic_cast<const MLabel*>(element)) {
                        ++labels;
                        EXPECT_EQ(label->position().x, bx0);
                        EXPECT_EQ(label->position().y, by0 - 144);
                        EXPECT_EQ(label->anchor(), 9);
                    } else if (const auto* curve = dynamic_cast<const MSimplePolyLine*>(element)) {
                        // Every plotted point lies on one of the two lines (arrowheads aside).
                        for (int p = 0; p < curve->rawPointCount(); ++p) {
                            MPoint point;
                            curve->pointAt(p, point);
                            double gx = 0, gy = 0;
                            pageToGraph(*graph, point.x, point.y, gx, gy);
                            // Distance of a point from a line, |a x + b y - c| divided by the
                            // length of (a, b). For x + y = 5 the point (2, 3.05) gives 0.05 /
                            // 1.414, about 0.035, which passes. Without the division, large
                            // coefficients would inflate the error.
                            const double d1 = std::fabs(l1.a * gx + l1.b * gy - l1.c) / std::hypot(l1.a, l1.b);
                            const double d2 = std::fabs(l2.a * gx + l2.b * gy - l2.c) / std::hypot(l2.a, l2.b);
                            EXPECT_LT(std::min(d1, d2), 0.05);
                            ++curvePoints;
                        }
                    }
                }
            };
            walk(*graph);
            // The checks inside the walk run only for elements it meets, so these counts make sure
            // that a label and some curve points were there.
            EXPECT_EQ(labels, 1);
            EXPECT_GT(curvePoints, 0);
            // A single solution is marked by exactly one dot, whose place the walk has already
            // compared with the stated pair.
            if (stated.kind == MStatedAnswer::kPair) {
                ++withPoint;
                EXPECT_EQ(points, 1);
            } else {
                EXPECT_EQ(points, 0) << "no point without one solution";
            }
        }
        // Makes sure that the dot checks really ran: more than 40 of the 60 systems on each paper
        // must have a single solution.
        EXPECT_GT(withPoint, 40);
    }
}

}  // namespace meqsystemgraphing_test
