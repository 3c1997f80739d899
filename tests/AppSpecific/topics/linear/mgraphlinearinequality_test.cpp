// "Graphing linear inequalities": the topic kit on every preset and case
// (the answer's and the overlay's shading on the solution side only, the
// boundary dashed exactly for < and >, no wrong choice showing the same
// half-plane), the planes, the texts and the stored record.

#include "lineartopics.h"

#include "topics/linear/mgraphlinearinequalitygenerator.h"
#include "topics/linear/mgraphlinearinequalityoptions.h"

#include "figurereadback.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mlinearequation.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <memory>

namespace mgraphlinearinequality_test {

namespace {

using G = MGraphLinearInequalityGenerator;

// Ownership passes to the caller. The static_cast checks nothing at run time, so the set must
// really make MExpQuestion objects.
std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

} // namespace

TEST(GraphLinearInequalityKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphLinearInequalityTopic();
    // Plotting and shading make these questions slow: fewer of each case.
    for (const MTopicOptions& options : graphLinearInequalityCases())
        expectSweepPasses(topic, options, 100);
}

TEST(GraphLinearInequalityKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = graphLinearInequalityTopic();
    for (const MTopicOptions& options : graphLinearInequalityCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic, 30);
    expectThreadedSet(topic, topicPresets().first(), 20);
}

// Multiplying an inequality by a negative number turns its relation round, so two half-planes can
// match with different coefficients and codes. The cases here pair 40 with 50 and 60 with 70.
TEST(GraphLinearInequalityGenerator, SameHalfPlaneMirrorsTheRelationWithTheCoefficients)
{
    const MLinearInequality p(MLinearEquation(1, -2, 3, 0), 40);
    // (1, -2, 3) times -2 is (-2, 4, -6), and the code turns from 40 to 50: the same half-plane.
    // With the code left at 40, the next line expects the other side.
    EXPECT_TRUE(G::sameHalfPlane(p, MLinearInequality(MLinearEquation(-2, 4, -6, 0), 50)));
    EXPECT_FALSE(G::sameHalfPlane(p, MLinearInequality(MLinearEquation(-2, 4, -6, 0), 40)));
    // The line is the same but the code is from the other pair; below, the code is the same but
    // the constant is 4 instead of 3, a parallel line. Either difference is enough to tell them
    // apart.
    EXPECT_FALSE(G::sameHalfPlane(p, MLinearInequality(MLinearEquation(1, -2, 3, 0), 60)));
    EXPECT_FALSE(G::sameHalfPlane(p, MLinearInequality(MLinearEquation(1, -2, 4, 0), 40)));
    // With no x term the scale has to come from the other coefficients: (0, 1, 2) times -3 is (0,
    // -3, -6), and 70 turns to 60. A ratio of the x coefficients would be 0 / 0.
    const MLinearInequality horizontal(MLinearEquation(0, 1, 2, 0), 70);
    EXPECT_TRUE(G::sameHalfPlane(horizontal, MLinearInequality(MLinearEquation(0, -3, -6, 0), 60)));
}

TEST(GraphLinearInequalityGenerator, PlanesTextsAndRecord)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) { g.m_nInequalityForm = 0; });
    EXPECT_EQ(set->getDirections(), "Sketch the graph of each linear inequality.");
    EXPECT_EQ(set->getDescription(), "Graphing Linear Inequalities Using Standard Form");
    EXPECT_EQ(set->options()->windowTitle(), "Graphing Linear Inequalities");
    threadSrand(19);
    for (int i = 0; i < 10; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const auto* work = dynamic_cast<const MGeometryGraph*>(q->getWorkShape());
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(q->getAnswerShape());
        ASSERT_TRUE(work && overlay);
        EXPECT_EQ(work->width(), 2880);
        // The shading belongs to the overlay alone; on the work plane it would give the answer
        // away.
        EXPECT_TRUE(readPlane(*work).shading.isEmpty());
        EXPECT_FALSE(readPlane(*overlay).shading.isEmpty());
        EXPECT_EQ(q->getInstructionText(), "Graph: ");
        const auto& s = q->getSignature();
        EXPECT_EQ(s[0], 144);
        // Entry 4 holds the relation, in the same four codes that sameHalfPlane compares.
        EXPECT_TRUE(s[4] == 40 || s[4] == 50 || s[4] == 60 || s[4] == 70);
    }
    // Only the dialog's field changes, with no dialogToSettings call, and the next question
    // already lacks its planes: making a question reads the dialog's options.
    set->options()->m_bProvideGraph = 0;
    const std::unique_ptr<MExpQuestion> bare = make(*set);
    EXPECT_EQ(bare->getWorkShape(), nullptr);
    EXPECT_EQ(bare->getAnswerShape(), nullptr);
    EXPECT_EQ(bare->getTrailingSpace(), 2272);

    SetPtr<G> stored = newLinearSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nInequalityForm = 0;
        g.m_bProvideGraph = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 0, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(stored->getOptionsFingerprint()), hexBytes(expected));
    MGraphLinearInequalityOptions* dialog = stored->options();
    // The graph switch is 0 at this point, so the 1 expected below shows that Hard turns it on.
    // The form was 0 already and is seen to change only with Medium, while question type 1
    // outlasts both presets.
    dialog->setHardOptions();
    EXPECT_EQ(dialog->m_nInequalityForm, 0);
    EXPECT_EQ(dialog->m_bProvideGraph, 1);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->m_nInequalityForm, 1);
    EXPECT_EQ(dialog->m_nQuestionType, 1);
}

}  // namespace mgraphlinearinequality_test
