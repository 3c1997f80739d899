// "Writing an inequality for a graph", the graphing topic started in its
// write mode: made by its own class name, it writes inequalities for graphs,
// keeps its name and a changed mode through storing, and passes the kit's
// sweep as its base does.

#include "inequalitiestopics.h"

#include "topics/inequalities/mgraphinequalitiesgenerator.h"
#include "topics/inequalities/mgraphinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/cobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <memory>

namespace minequalityforgraphgenerator_test {

namespace {

using G = MGraphInequalitiesGenerator;

} // namespace

TEST(InequalityForGraphVariant, WritesInequalitiesForGraphsAndKeepsAStoredKind)
{
    registerAlgebra1Topics();
    MTopicSetPtr made = newTopicSet("MInequalityForGraphGenerator");
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getClassName(), CString("MInequalityForGraphGenerator"));
    EXPECT_EQ(set->m_nComplexity, 1);
    EXPECT_EQ(set->options()->m_nComplexity, 1);
    threadSrand(3);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
    EXPECT_EQ(q->getInstructionText(), "Write an inequality: ");
    EXPECT_EQ(set->getDirections(), "Write an inequality for each graph.");

    set->m_nComplexity = 0;
    set->settingsToDialog();
    SetPtr<G> loaded(dynamic_cast<G*>(loadObject(storeObject(set))));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MInequalityForGraphGenerator"));
    EXPECT_EQ(loaded->m_nComplexity, 0);

    MTopicKitTopic variant = graphInequalitiesTopic();
    variant.className = "MInequalityForGraphGenerator";
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(variant, options, 1000);
}

} // namespace minequalityforgraphgenerator_test
