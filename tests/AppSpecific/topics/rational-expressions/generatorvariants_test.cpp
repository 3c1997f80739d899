// The topic variants that start another topic with one choice made
// (dividing and powers in scientific notation, writing an inequality for a
// graph, graphing quadratic inequalities): each is made by its own class
// name with its base's texts and the preset in set and dialog, keeps its
// name and a changed choice through storing, and passes the kit as its
// base does. (Dividing rational expressions is tested with its base.)

#include "topickit.h"

#include "topics/algebra1topics.h"
#include "topics/exponents/mdividescinotgenerator.h"
#include "topics/exponents/mscinotoperationsoptions.h"
#include "topics/exponents/mscinotpowersgenerator.h"
#include "topics/inequalities/mgraphinequalitiesoptions.h"
#include "topics/inequalities/minequalityforgraphgenerator.h"
#include "topics/quadratics/mgraphquadraticgenerator.h"

#include "questions/mexpquestion.h"
#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <memory>

// The base topics as their chapters' kits describe them.
MTopicKitTopic sciNotOperationsTopic();
MTopicKitTopic graphInequalitiesTopic();

namespace generatorvariants_test {

namespace {

// Makes a set from its class name alone, by way of the runtime class record, and hands it over as
// a V. Registration comes first because the lookup can only find classes that are registered. The
// result is empty when no record is found or when the object made is not a V, so callers assert on
// it before using it.
template <class V>
SetPtr<V> madeByName(const char* className)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass(className);
    EXPECT_NE(record, nullptr) << className;
    // EXPECT_NE records a failure but lets the function run on, so this return keeps the null
    // record from being dereferenced below.
    if (!record)
        return SetPtr<V>();
    SetPtr<V> made(dynamic_cast<V*>(record->CreateObject()));
    EXPECT_TRUE(made) << className;
    if (made) {
        EXPECT_EQ(made->getClassName(), CString(className));
    }
    return made;
}

// Takes a set through bytes and back, giving a second object to compare with the first. The
// dynamic_cast yields null when what comes back is not a V.
template <class V>
SetPtr<V> storedAndLoaded(const V& set)
{
    const QByteArray bytes = storeObject(&set);
    return SetPtr<V>(dynamic_cast<V*>(loadObject(bytes)));
}

// The topic is taken by value, so only the copy gets the variant's class name; its other fields
// stay as the base topic describes them.
MTopicKitTopic renamed(MTopicKitTopic topic, const char* className)
{
    topic.className = className;
    return topic;
}

} // namespace

TEST(SciNotVariants, AreMadeByNameWithTheirOperationInSetAndDialog)
{
    struct Row
    {
        const char* name;
        qint32 operation;
    };
    // Both variants share one generator type and differ here only in class name and preset
    // operation, 1 or 2.
    for (const Row& row : { Row{ "MDivideSciNotGenerator", 1 }, Row{ "MSciNotPowersGenerator", 2 } }) {
        SetPtr<MSciNotOperationsGenerator> made = madeByName<MSciNotOperationsGenerator>(row.name);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->m_nOperation, row.operation);
        EXPECT_EQ(made->options()->m_nOperation, row.operation);
        EXPECT_EQ(made->getDirections(), "Simplify.  Write each answer in scientific notation.");
        EXPECT_EQ(made->getDescription(), "Operations in Scientific Notation");

        // The value 3 is neither row's preset, so a loaded set that fell back to its preset 1 or 2
        // would fail the checks below. It is passed to the dialog before storing because the
        // loaded options are checked as well.
        made->m_nOperation = 3;
        made->settingsToDialog();
        SetPtr<MSciNotOperationsGenerator> loaded = storedAndLoaded(*made);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getClassName(), CString(row.name));
        EXPECT_EQ(loaded->m_nOperation, 3);
        EXPECT_EQ(loaded->options()->m_nOperation, 3);

        for (const MTopicOptions& options : topicPresets())
            expectSweepPasses(renamed(sciNotOperationsTopic(), row.name), options, 1000);
    }
}

TEST(InequalityForGraphVariant, WritesInequalitiesForGraphsAndKeepsAStoredKind)
{
    SetPtr<MGraphInequalitiesGenerator> made = madeByName<MGraphInequalitiesGenerator>("MInequalityForGraphGenerator");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->m_nComplexity, 1);
    EXPECT_EQ(made->options()->m_nComplexity, 1);
    // The seed is set just before the question is made, so each run draws the same one.
    threadSrand(3);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(made->makeQuestion()));
    EXPECT_EQ(q->getInstructionText(), "Write an inequality: ");
    EXPECT_EQ(made->getDirections(), "Write an inequality for each graph.");

    // Kind 0 differs from the preset 1 checked above, so reading 0 after loading shows that the
    // stored choice wins over the preset.
    made->m_nComplexity = 0;
    made->settingsToDialog();
    SetPtr<MGraphInequalitiesGenerator> loaded = storedAndLoaded(*made);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MInequalityForGraphGenerator"));
    EXPECT_EQ(loaded->m_nComplexity, 0);

    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(renamed(graphInequalitiesTopic(), "MInequalityForGraphGenerator"), options, 1000);
}

TEST(GraphQuadraticInequalityVariant, HasTheInequalityKindAndTextsThroughStoring)
{
    SetPtr<MGraphQuadraticGenerator> made = madeByName<MGraphQuadraticGenerator>("MGraphQuadraticInequalityGenerator");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->p_nKind, 65);
    EXPECT_EQ(made->getDirections(), "Sketch the graph of each inequality.");
    EXPECT_EQ(made->getDescription(), "Graphing Quadratic Inequalities");
    // The kind is stored as made, without a change, and must read the same under the variant's own
    // class name.
    SetPtr<MGraphQuadraticGenerator> loaded = storedAndLoaded(*made);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MGraphQuadraticInequalityGenerator"));
    EXPECT_EQ(loaded->p_nKind, 65);
}

}  // namespace generatorvariants_test
