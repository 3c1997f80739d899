// The question and choice graphs: stored form, where each puts its graph,
// and the example reset.

#include "customquestiontesting.h"

#include "customquestions/muserquestiongraph.h"

#include "support/archivetesting.h"

#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

namespace {

// Drives the question graph and the choice graph through three kinds of check: the bytes they
// store, where they put their graph, and what a reset leaves behind. Whole objects are compared by
// storing both and comparing the bytes, so a difference in any stored field shows. For placement,
// rowsOf takes the vertical list out of a MMathList and rowIsGraph tells which of its rows holds
// the graph, while addElement supplies the drawing commands.
constexpr int kVerticalListType = 1008;
constexpr int kShapeType = 1208;

MMathList textList(const char* text)
{
    MMathList list;
    list.parseText(CString(text), 8640, nullptr);
    return list;
}

// The rows of a list that holds one vertical list.
const MVerticalList* rowsOf(const MMathList& list)
{
    // The type code is tested before the cast because static_cast checks nothing itself. A list
    // with no item, with two items or with one item of another type gives null, which the tests
    // catch with ASSERT_NE before they read rows. The result is borrowed, so the list has to
    // outlive it.
    if (list.count() != 1 || list.at(0)->type() != kVerticalListType)
        return nullptr;
    return static_cast<const MVerticalList*>(list.at(0)->getObject());
}

bool rowIsGraph(const MVerticalList& rows, int index)
{
    const MMathList* row = rows.row(index);
    // The count comes first so that an empty row is never indexed. The type code only says that
    // the item is a shape; the dynamic_cast then tells a geometry graph from other shapes.
    return row->count() == 1 && row->at(0)->type() == kShapeType
        && dynamic_cast<MGeometryGraph*>(static_cast<MShape*>(row->at(0)->getObject()));
}

void addElement(MUserGraphElementList& list, const char* command)
{
    // The element is handed to the list and is not deleted here.
    auto* element = new MUserGraphElement;
    element->setText(CString(command));
    list.append(element);
}

} // namespace

TEST(MUserGraphsTest, DefaultGraphsAreStoredFieldByField)
{
    // Expected bytes from a separate writer catch what a round trip cannot: a change of field
    // order or width made alike in reading and writing.
    MUserQuestionGraph question;
    EXPECT_EQ(hexBytes(storeWith([&](CArchive& ar) { question.Serialize(ar); })),
              hexBytes(storeWith(writeDefaultQuestionGraph)));
    MUserChoiceGraph choice;
    EXPECT_EQ(hexBytes(storeWith([&](CArchive& ar) { choice.Serialize(ar); })),
              hexBytes(storeWith(writeDefaultChoiceGraph)));
}

TEST(MUserGraphsTest, RoundTripAndDamagedRecordsChangeNothing)
{
    MUserQuestionGraph question;
    // The flags, range and elements move the record away from a fresh object's, so a field that
    // loading skipped would show when the loaded copy is stored again.
    question.m_bPartOfQuestion = 0;
    question.m_bAlwaysShowGraph = 0;
    question.m_settings.setRange(-2, 3, -4, 5);
    addElement(question.m_questionElements, "xx - 2");
    addElement(question.m_answerElements, "(1, 1)");
    const QByteArray bytes = storeWith([&](CArchive& ar) { question.Serialize(ar); });
    MUserQuestionGraph loaded;
    loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(storeWith([&](CArchive& ar) { loaded.Serialize(ar); }), bytes);
    ASSERT_EQ(loaded.m_answerElements.count(), 1);
    EXPECT_EQ(loaded.m_answerElements.elementAt(0)->text(), CString("(1, 1)"));

    MUserQuestionGraph target;
    const QByteArray before = storeWith([&](CArchive& ar) { target.Serialize(ar); });
    // Two bytes short, the record fails only near its end, after most fields have been read. The
    // target stays as it was only if nothing is taken over before the whole record is in.
    EXPECT_THROW(loadWith(bytes.left(bytes.size() - 2), [&](CArchive& ar) { target.Serialize(ar); }), MException);
    QByteArray newer = bytes;
    // The first byte belongs to the record's version, so 2 makes it newer than this class can
    // read.
    newer[0] = 2;
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    // One comparison covers both failed loads, since neither may leave a trace.
    EXPECT_EQ(storeWith([&](CArchive& ar) { target.Serialize(ar); }), before);

    MUserChoiceGraph choice;
    choice.m_bBelowText = 0;
    addElement(choice.m_elements, "y = x");
    const QByteArray choiceBytes = storeWith([&](CArchive& ar) { choice.Serialize(ar); });
    MUserChoiceGraph choiceLoaded;
    loadWith(choiceBytes, [&](CArchive& ar) { choiceLoaded.Serialize(ar); });
    EXPECT_EQ(storeWith([&](CArchive& ar) { choiceLoaded.Serialize(ar); }), choiceBytes);
    QByteArray choiceNewer = choiceBytes;
    choiceNewer[0] = 7;
    EXPECT_THROW(loadWith(choiceNewer, [&](CArchive& ar) { choiceLoaded.Serialize(ar); }),
                 MLoadingFutureVersionException);
}

TEST(MUserGraphsTest, PartOfTheQuestionStacksTheGraphWithTheBody)
{
    for (int below : { 1, 0 }) {
        // Each pass needs a fresh question, because applying the graph rewrites the question text.
        // With below = 1 the body is row 0 and the graph row 1; with 0 they change places.
        MExpQuestion q;
        const MMathList body = textList("Where is the point?");
        q.setQuestion(body);
        MUserQuestionGraph graph;
        graph.m_bBelowText = below;
        addElement(graph.m_questionElements, "(2, 3)");
        graph.applyToQuestion(q);
        const MMathList result = q.getQuestion();
        const MVerticalList* rows = rowsOf(result);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->count(), 2);
        EXPECT_TRUE(rows->row(below ? 0 : 1)->isEqual(body));
        EXPECT_TRUE(rowIsGraph(*rows, below ? 1 : 0));
        // The graph is now inside the question, so no separate work or answer shape may be set.
        EXPECT_EQ(q.getWorkShape(), nullptr);
        EXPECT_EQ(q.getAnswerShape(), nullptr);
        // The element drew without error.
        EXPECT_TRUE(graph.m_questionElements.elementAt(0)->errorText().isEmpty());
    }
}

TEST(MUserGraphsTest, AnswerOnTheGraphGivesWorkAndAnswerShapes)
{
    MExpQuestion q;
    const MMathList body = textList("Graph the line [y = x].");
    q.setQuestion(body);
    MUserQuestionGraph graph;
    graph.m_bPartOfQuestion = 0;
    graph.m_bAlwaysShowGraph = 0;

    // Without elements: a bare plane and an empty answer shape.
    graph.applyToQuestion(q);
    ASSERT_NE(q.getWorkShape(), nullptr);
    ASSERT_NE(q.getAnswerShape(), nullptr);
    // The plane has elements of its own, so this count is the baseline: only a larger one later
    // proves that the point was drawn.
    const int bare = q.getWorkShape()->elementCount();
    EXPECT_GT(bare, 0);
    EXPECT_EQ(q.getAnswerShape()->elementCount(), 0);
    EXPECT_TRUE(q.getQuestion().isEqual(body));
    EXPECT_EQ(q.getAlwaysShowWorkShape(), 0);

    addElement(graph.m_questionElements, "(1, 2)");
    addElement(graph.m_answerElements, "y = x");
    graph.m_bAlwaysShowGraph = 1;
    // The second application works on the same question, so its shapes must take the place of the
    // first ones. They are fetched anew below, and no pointer from the first pass is used again.
    graph.applyToQuestion(q);
    EXPECT_GT(q.getWorkShape()->elementCount(), bare);
    EXPECT_GT(q.getAnswerShape()->elementCount(), 0);
    EXPECT_EQ(q.getAlwaysShowWorkShape(), 1);
    const auto* answer = dynamic_cast<const MGeometryGraph*>(q.getAnswerShape());
    ASSERT_NE(answer, nullptr);
    EXPECT_DOUBLE_EQ(answer->width(), 2880);
    EXPECT_TRUE(q.getQuestion().isEqual(body));
}

TEST(MUserGraphsTest, ChoiceGraphGoesBelowOrAboveItsText)
{
    const MMathList text = textList("[y = 2x]");
    for (int below : { 1, 0 }) {
        MUserChoiceGraph graph;
        graph.m_bBelowText = below;
        // The combined list belongs to the caller. The rows read below lie inside it, so it is
        // held until the pass ends.
        std::unique_ptr<MMathList> combined(graph.combineWithChoice(text));
        const MVerticalList* rows = rowsOf(*combined);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->count(), 2);
        EXPECT_TRUE(rows->row(below ? 0 : 1)->isEqual(text));
        EXPECT_TRUE(rowIsGraph(*rows, below ? 1 : 0));
    }
}

TEST(MUserGraphsTest, ResetToDefaultsEmptiesCommandsAndKeepsUnitsAndNames)
{
    MUserQuestionGraph question;
    for (int i = 0; i < 5; ++i)
        addElement(question.m_questionElements, "x");
    // Units and names are what a reset must keep; range, size, flags and placement are what it
    // must restore. Both kinds are set first so that either mistake shows.
    question.m_settings.setAxisUnits(3, 2);
    question.m_settings.m_strXName = "t";
    question.m_settings.setRange(0, 0, 1, 1);
    question.m_settings.setPhysicalSize(10, 10);
    question.m_settings.setDisplayFlags(0, 0, 1, 0, 1);
    question.m_bPartOfQuestion = 0;
    question.m_bBelowText = 0;
    question.m_bAlwaysShowGraph = 0;
    question.resetToDefaults();
    ASSERT_EQ(question.m_questionElements.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(question.m_questionElements.elementAt(i)->text().isEmpty());
        EXPECT_EQ(question.m_questionElements.elementAt(i)->color(), 0xAA0000);
    }
    // Nothing was added to this list, so its two entries come from the reset, which supplies blank
    // coloured elements and does more than clear texts.
    ASSERT_EQ(question.m_answerElements.count(), 2);
    EXPECT_EQ(question.m_answerElements.elementAt(1)->color(), 0x0000FF);
    EXPECT_EQ(question.m_settings.m_nXUnits, 3);
    EXPECT_EQ(question.m_settings.m_strXName, CString("t"));
    // The kept values are put back by hand; otherwise the byte comparison below would fail on
    // them.
    question.m_settings.setAxisUnits(1, 1);
    question.m_settings.m_strXName = "x";
    // Now everything else is at its default, elements apart.
    question.m_questionElements.deleteAll();
    question.m_answerElements.deleteAll();
    EXPECT_EQ(hexBytes(storeWith([&](CArchive& ar) { question.Serialize(ar); })),
              hexBytes(storeWith(writeDefaultQuestionGraph)));

    MUserChoiceGraph choice;
    choice.m_bBelowText = 0;
    choice.m_settings.setPhysicalSize(5, 5);
    choice.resetToDefaults();
    ASSERT_EQ(choice.m_elements.count(), 2);
    EXPECT_EQ(choice.m_elements.elementAt(0)->color(), 0xAA0000);
    choice.m_elements.deleteAll();
    EXPECT_EQ(hexBytes(storeWith([&](CArchive& ar) { choice.Serialize(ar); })),
              hexBytes(storeWith(writeDefaultChoiceGraph)));
}
