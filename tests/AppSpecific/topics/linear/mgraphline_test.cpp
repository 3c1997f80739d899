// "Graphing linear equations": the topic kit on every preset and case
// (every plotted point of the answer, its overlay and no wrong choice on
// the given line), the intercepts' body, the planes and the trailing
// space, the stored record and the presets.

#include "lineartopics.h"

#include "topics/linear/mgraphlinegenerator.h"
#include "topics/linear/mgraphlineoptions.h"

#include "figurereadback.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <memory>

namespace mgraphline_test {

namespace {

using G = MGraphLineGenerator;

// The cast is unchecked, so it holds only while the set makes MExpQuestion objects. The returned
// pointer owns the question, which is freed at the end of each loop pass.
std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

} // namespace

TEST(GraphLineKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphLineTopic();
    // Plotting makes these questions slow: fewer of each case.
    for (const MTopicOptions& options : graphLineCases())
        expectSweepPasses(topic, options, 120);
}

TEST(GraphLineKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = graphLineTopic();
    for (const MTopicOptions& options : graphLineCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic, 40);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 20);
}

TEST(GraphLineGenerator, InterceptsWithoutAGraphLeaveRoomToDraw)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nComplexity = 0;
        g.m_bGiveGraph = 0;
    });
    // Seeded after the set is built and just before the loop, so a failing question comes up again
    // on the next run.
    threadSrand(9);
    for (int i = 0; i < 30; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const MMathList& body = q->bodyList();
        // This must stop the test on a mismatch, because the loop below reads items 0 to 6 by
        // index.
        ASSERT_EQ(body.count(), 7);
        // The body reads "x-intercept = a, y-intercept = b". The two nullptr entries, items 2 and
        // 6, mark the numbers, which vary and so are only checked not to be "0": a line through
        // the origin has both intercepts at one point, and that alone does not fix the line.
        const char* const texts[] = { "x", "-intercept = ", nullptr, ", ", "y", "-intercept = ", nullptr };
        for (int k = 0; k < 7; ++k) {
            if (texts[k])
                EXPECT_EQ(body.at(k)->toText(), texts[k]) << k;
            else
                EXPECT_NE(body.at(k)->toText(), "0");
        }
        EXPECT_EQ(q->getWorkShape(), nullptr);
        EXPECT_EQ(q->getAnswerShape(), nullptr);
        EXPECT_EQ(q->getTrailingSpace(), 2272);
        EXPECT_EQ(q->getInstructionText(), "Graph: ");
        EXPECT_EQ(q->getSignature()[0], 139);
        // Complexity is 0 here but this entry is 1, so it is not the raw option value.
        EXPECT_EQ(q->getSignature()[1], 1);
    }
}

TEST(GraphLineGenerator, WorkPlaneIsBlankAndTheOverlayHoldsTheRedLineOnly)
{
    SetPtr<G> set = newLinearSet<G>();
    threadSrand(13);
    for (int i = 0; i < 20; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const auto* work = dynamic_cast<const MGeometryGraph*>(q->getWorkShape());
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(q->getAnswerShape());
        // A missing shape and a shape of another type both give null from dynamic_cast, and both
        // stop the test before the planes are read.
        ASSERT_TRUE(work && overlay);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        work->getRange(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, -6);
        EXPECT_EQ(yMax, 6);
        EXPECT_EQ(work->width(), 2880);
        EXPECT_TRUE(readPlane(*work).curves.isEmpty()) << "nothing plotted on the work plane";
        const MPlaneReadBack read = readPlane(*overlay);
        EXPECT_FALSE(read.curves.isEmpty());
        // The colour keeps red in its low byte, so 0x0000FF is pure red. Each element is checked,
        // so an axis or grid line of another colour in the overlay would fail here.
        for (int e = 0; e < overlay->elementCount(); ++e)
            EXPECT_EQ(overlay->elementAt(e)->style().color(), 0x0000FF);
        const MGeometryGraph* choice = graphOf(onlyObject(correctChoice(*q)));
        ASSERT_NE(choice, nullptr);
        // Choices use a smaller plane than the work area: 1872 is 65 % of 2880.
        EXPECT_EQ(choice->width(), 1872);
    }
}

TEST(GraphLineGenerator, StoresItsThreeFieldsAndPresetsSetHowTheLineIsGiven)
{
    // The classes must be registered before the lookup by name, which comes ahead of newLinearSet
    // and its own registration.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MGraphLineGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_bGiveGraph = 0;
        g.m_nComplexity = 3;
    });
    EXPECT_EQ(set->getDirections(), "Sketch the graph of each line.");
    EXPECT_EQ(set->getDescription(), "Graphing Lines");
    EXPECT_EQ(set->options()->windowTitle(), "Graphing Lines");
    // The version comes first, then question type 1, graph 0 and complexity 3, as set above. A
    // field added or moved changes these bytes.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 0, 3 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    // The set starts at complexity 3, which is also Hard's value. Running Easy and Medium first
    // moves it to 0 and 2, so the last check shows that Hard sets it.
    MGraphLineOptions* dialog = set->options();
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->m_nComplexity, 0);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->m_nComplexity, 2);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->m_nComplexity, 3);
    // The presets change the complexity alone: the graph switch and the question type still hold
    // the values handed to the dialog when the set was built.
    EXPECT_EQ(dialog->m_bGiveGraph, 0);
    EXPECT_EQ(dialog->m_nQuestionType, 1);
}

}  // namespace mgraphline_test
