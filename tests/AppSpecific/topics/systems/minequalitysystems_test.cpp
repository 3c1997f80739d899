// "Graphing systems of inequalities": the topic kit on every preset with the
// shading and boundaries of the correct graph read back in graph units, the
// stored form, the graphs' sizes and colours and the trailing space.

#include "presetsweeps.h"
#include "systemstopics.h"

#include "topics/systems/minequalitysystemsgenerator.h"
#include "topics/systems/minequalitysystemsoptions.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <memory>

namespace minequalitysystems_test {

namespace {

using G = MInequalitySystemsGenerator;

// Each question draws five graphs; a smaller sweep keeps the run short.
constexpr int kSweepQuestions = 200;

// Gives null unless the choice holds exactly one object and that object is a graph. The type is
// tested before the static_cast, which checks nothing itself. The pointer is borrowed from the
// question that owns the choice, so it must not outlive that question.
const MGeometryGraph* graphOf(const MMathList& choice)
{
    if (choice.count() != 1 || choice.at(0)->type() != kMathObjectShape)
        return nullptr;
    return dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(choice.at(0)->getObject()));
}

} // namespace

TEST(InequalitySystemsKit, EveryPresetSweepsCleanlyWithItsGraphsReadBack)
{
    const MTopicKitTopic topic = inequalitySystemsTopic();
    for (const MTopicOptions& options : inequalityCases()) {
        const MTopicSweep sweep = sweepTopic(topic, options, sweptQuestions(options, kSweepQuestions));
        // A sweep that ended early could report no problems either, so the number of questions is
        // checked apart from the problems.
        EXPECT_GE(sweep.questions, kSweepQuestions);
        EXPECT_TRUE(sweep.problems.isEmpty()) << options.name.toStdString() << ": " << sweep.problems.size()
                                              << " problems, first: " << sweep.problems.value(0).toStdString();
    }
}

TEST(InequalitySystemsKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = inequalitySystemsTopic();
    for (const MTopicOptions& options : inequalityCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic, 40);
    // Threads run on the presets alone. The extra case that inequalityCases() adds gets the round
    // trip above but not this one.
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 20);
}

TEST(InequalitySystemsGenerator, StoredFormAndFixedTexts)
{
    // The five fields are set outright, so the bytes compared below do not hang on the defaults of
    // the options.
    SetPtr<G> set = newSystemsSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nAnswerRange = 1;
        g.p_nInequalityForm = 0;
        g.p_bProvideGraph = 0;
        g.p_bIncludeSpecialCases = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 1, 0, 0, 0 })
            ar.writeInt32(v);
    });
    // Compared as hex so that a mismatch can be read in the failure message. The order of the
    // integers counts as much as their values.
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getDirections(), "Sketch the solution to each system of inequalities.");
    EXPECT_EQ(set->getDescription(), "Graphing Systems of Inequalities");
    EXPECT_EQ(set->getTrailingSpace(), 2272);
    EXPECT_EQ(set->options()->windowTitle(), "Graphing Systems of Inequalities");
}

TEST(InequalitySystemsGenerator, ChoicesAreGreyPlanesAndTheWorkGridFollowsTheRange)
{
    // One setting of the options with the width expected of its work grid. A grid of 0 stands for
    // no grid and is never compared, since that branch expects null shapes.
    struct Case
    {
        qint32 range;
        qint32 provideGraph;
        double grid;
    };
    for (const Case& c : { Case{ 0, 1, 2880 }, Case{ 1, 1, 3600 }, Case{ 0, 0, 0 } }) {
        SetPtr<G> set = newSystemsSet<G>([&c](G& g) {
            g.p_nAnswerRange = c.range;
            g.p_bProvideGraph = c.provideGraph;
            g.p_bMultipleChoice = 1;
        });
        // The seed is fixed for each case so that a failure repeats. The first and third cases
        // share both seed 9 and the range, and differ only in whether a graph is provided.
        threadSrand(9 + unsigned(c.range));
        for (int i = 0; i < 10; ++i) {
            // makeQuestion() hands over ownership, and the static_cast relies on this generator
            // making expression questions.
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
            ASSERT_FALSE(q->isRejected());
            EXPECT_EQ(q->getInstructionText(), "Graph: ");
            EXPECT_EQ(q->getSignature()[0], 145);
            // A provided grid takes the place of most of the blank space: 480 is left beside it,
            // against 2272 when the student has to draw one.
            EXPECT_EQ(q->getTrailingSpace(), c.provideGraph ? 480 : 2272);
            const MGeometryGraph* correct = graphOf(q->choiceAt(q->getCorrectIndex()));
            ASSERT_NE(correct, nullptr);
            EXPECT_EQ(correct->width(), 1872);
            EXPECT_EQ(correct->height(), 1872);
            const MShape* system = findShapeNamed(*correct, "System of Inequalities");
            ASSERT_NE(system, nullptr);
            const MShape* shading = findShapeNamed(*system, "Shading");
            ASSERT_NE(shading, nullptr);
            // Nothing is asked about the number of elements, because two half planes need not
            // overlap. The colour 0x323232 is 50 in each channel, a dark grey, which the low alpha
            // lightens.
            for (int e = 0; e < shading->elementCount(); ++e) {
                EXPECT_EQ(shading->elementAt(e)->style().color(), 0x323232);
                EXPECT_EQ(shading->elementAt(e)->style().alpha(), 50);
            }
            for (int k = 0; k < 5; ++k)
                EXPECT_NE(graphOf(q->choiceAt(k)), nullptr) << k;
            if (c.provideGraph) {
                const auto* grid = dynamic_cast<const MGeometryGraph*>(q->getWorkShape());
                const auto* answer = dynamic_cast<const MGeometryGraph*>(q->getAnswerShape());
                ASSERT_TRUE(grid && answer);
                EXPECT_EQ(grid->width(), c.grid);
                EXPECT_EQ(answer->width(), c.grid);
                // The answer holds the plotted system only.
                ASSERT_EQ(answer->elementCount(), 1);
                EXPECT_EQ(answer->elementAt(0)->name(), "System of Inequalities");
            } else {
                EXPECT_EQ(q->getWorkShape(), nullptr);
                EXPECT_EQ(q->getAnswerShape(), nullptr);
            }
        }
    }
}

// The slots read here hold a, c and the relation of the first inequality, then a and b of the
// second. The constant and relation of the second are compared with none of them.
TEST(InequalitySystemsGenerator, SignatureLeavesOutTheSecondConstantAndRelation)
{
    SetPtr<G> set = newSystemsSet<G>();
    threadSrand(21);
    // Counts systems with parallel boundaries by a1 * b2 == a2 * b1. Nothing is divided, so
    // vertical lines with b = 0 count too: 1, 2 and 2, 4 give 4 on both sides. The products are
    // taken in 64 bits so that they cannot overflow.
    int parallel = 0;
    for (int i = 0; i < 400; ++i) {
        MMathList body;
        MLinearInequality first;
        MLinearInequality second;
        int signature[6] = {};
        ASSERT_TRUE(G::makeSystem(*set->options(), body, first, second, signature));
        EXPECT_EQ(signature[0], first.a());
        EXPECT_EQ(signature[2], first.c());
        EXPECT_EQ(signature[3], first.relation());
        EXPECT_EQ(signature[4], second.a());
        EXPECT_EQ(signature[5], second.b());
        // Within R - 2 = 3 for a range of 5.
        parallel += qint64(first.a()) * second.b() == qint64(second.a()) * first.b();
    }
    // Allows 20 to 60 parallel systems out of 400. At a true share of 0.10 the standard deviation
    // is about 0.015, so the margin is a little over three of them.
    EXPECT_NEAR(parallel / 400.0, 0.10, 0.05);
}

}  // namespace minequalitysystems_test
