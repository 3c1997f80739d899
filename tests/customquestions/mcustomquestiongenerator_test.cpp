// The custom question set: stored form and the loading of older forms, the
// signature, the question maker's choices, the question type, and editing a
// question of another set.

#include "customquestiontesting.h"
#include "extremeoptions.h"

#include "customquestions/installcustomquestions.h"
#include "customquestions/mcustomquestiongenerator.h"

#include "support/archivetesting.h"

#include "foundation/mexception.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "ui/mscreenassignment.h"
#include "util/mloadingfutureversionexception.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace mcustomquestiongenerator_test {

namespace {

// The type of an object that stacks rows; a question or choice with a graph becomes one such
// object.
constexpr int kVerticalListType = 1008;

// Uses the width constant that the set itself publishes, so expected lists do not rest on a number
// repeated here.
MMathList parsed(const char* text)
{
    MMathList list;
    list.parseText(CString(text), MCustomQuestionGenerator::kChoiceWidth, nullptr);
    return list;
}

MMathList choiceOf(const MExpQuestion& q, int position)
{
    MMathList list;
    q.getChoice(position, list);
    return list;
}

// The fields stand in the order in which samples hold them: the answer at position 0, then A to D
// at 1 to 4, as far as they are filled.
struct Texts
{
    const char* answer;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

// A question of the texts, made as the editor's samples are (answer first).
std::unique_ptr<MExpQuestion> sampleOf(MCustomQuestionGenerator& set, const Texts& t, int multipleChoice = 1)
{
    // Asking for the editor creates it, and from then on makeQuestion() reads the editor's fields.
    // The texts therefore go there, and the set's own fields stay as they were.
    MCustomQuestionEditorLink* o = set.editor();
    o->m_strQuestion = "What is [2 + 3]?";
    o->m_strAnswer = t.answer;
    o->m_strChoiceA = t.a;
    o->m_strChoiceB = t.b;
    o->m_strChoiceC = t.c;
    o->m_strChoiceD = t.d;
    o->m_nQuestionType = multipleChoice;
    // Samples keep the order in which they were made, so the tests can look up choices by
    // position. With the flag off the choices are shuffled.
    o->m_bShowingSamples = true;
    // The caller owns the question; the result is null if the set made another kind.
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.makeQuestion()));
}

QByteArray storedSet(MCustomQuestionGenerator& set)
{
    return storeWith([&](CArchive& ar) { set.Serialize(ar); });
}

// Plays the editor for MGenerator::edit: changes the fields and presses OK.
int answerWithNewAnswer(QDialog& dialog)
{
    // A cast across from the dialog to the link, the second face of the same editor object,
    // through which its fields are reached.
    auto* link = dynamic_cast<MCustomQuestionEditorLink*>(&dialog);
    EXPECT_NE(link, nullptr);
    EXPECT_TRUE(link->m_bEditingExistingQuestion);
    link->m_strAnswer = "[x = 9]";
    // Stands for the result of exec(); no window is shown.
    return QDialog::Accepted;
}
// Changes nothing, so a difference found after it comes from the code under test.
int cancelTheEditor(QDialog&)
{
    return QDialog::Rejected;
}

// The preferences with a chosen number of choices shown, for one test.
class ShownChoices : public MDocumentPreferences
{
public:
    // Remembers the preferences in force before it installs itself. In the other order m_previous
    // would point at this object, and the forwarding methods would call themselves without end.
    explicit ShownChoices(int shown) : m_shown(shown), m_previous(&documentPreferences())
    {
        setDocumentPreferences(this);
    }
    // Restores the earlier preferences even if a failed ASSERT leaves the test early. Objects of
    // this class must end in the reverse order of their making, as locals do.
    ~ShownChoices() override { setDocumentPreferences(m_previous); }
    // Forwarded along with the paper size, margins and heading, which these tests do not vary. The
    // preferences found at construction must outlive this object.
    CString choiceLetterText() const override { return m_previous->choiceLetterText(); }
    // Fixed, like the other constants below, so that results do not depend on the preferences in
    // force before the test.
    bool scrambleAlwaysChangesAnswer() const override { return true; }
    int noneOfTheseMode() const override { return 0; }
    int shownChoiceCount() const override { return m_shown; }
    int layoutStyle() const override { return 0; }
    int defaultPaperSizeCode() const override { return m_previous->defaultPaperSizeCode(); }
    int defaultPaperOrientation() const override { return 0; }
    MIntRect defaultMargins() const override { return m_previous->defaultMargins(); }
    MHeading defaultHeading() const override { return m_previous->defaultHeading(); }

private:
    int m_shown;
    const MDocumentPreferences* m_previous;
};

} // namespace

TEST(MCustomQuestionGeneratorTest, NewSetIsStoredFieldByField)
{
    MCustomQuestionGenerator set;
    // The expected bytes are written out by hand after the base class part, so the test does not
    // lean on the set's own field order.
    const QByteArray expected = storeWith([&](CArchive& ar) {
        set.MGenerator::Serialize(ar);
        // The version 3, then the question type and the answer's position, both 0 in a new set.
        for (qint32 v : { 3, 0, 0 })
            ar.writeInt32(v);
        // The question, the answer and the choices A to D.
        for (int i = 0; i < 6; ++i)
            ar << CString("");
        ar.writeInt32(0);
        ar.writeInt32(0);
        writeDefaultQuestionGraph(ar);
        // Five flags and then five graphs: one for the answer and four for the choices. The graphs
        // are written although the flags are 0, so a set without graphs stores the same fields.
        for (int i = 0; i < 5; ++i)
            ar.writeInt32(0);
        for (int i = 0; i < 5; ++i)
            writeDefaultChoiceGraph(ar);
    });
    // Compared as hex text, so that a failure prints the place where the bytes part.
    EXPECT_EQ(hexBytes(storedSet(set)), hexBytes(expected));
    EXPECT_EQ(set.getDescription(), CString("Custom Question"));
    EXPECT_TRUE(set.getDirections().isEmpty());
}

// The values differ from those of a new set and are spread over texts, flags and nested graphs.
TEST(MCustomQuestionGeneratorTest, RoundTripWithGraphsReachesTheEditor)
{
    MCustomQuestionGenerator set;
    set.m_strQuestion = "Q [x]";
    set.m_strAnswer = "ans";
    set.m_strChoiceB = "b";
    set.m_bFullWidth = 1;
    set.m_bQuestionHasGraph = 1;
    set.m_questionGraph.m_bPartOfQuestion = 0;
    set.m_bAnswerHasGraph = 1;
    set.m_answerGraph.m_settings.setRange(-1, 1, -2, 2);
    set.m_bChoiceHasGraph[3] = 1;
    set.m_choiceGraphs[3].m_bBelowText = 0;
    const QByteArray bytes = storedSet(set);

    MCustomQuestionGenerator loaded;
    loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Storing the loaded set again covers the fields that are not checked by name below.
    EXPECT_EQ(storedSet(loaded), bytes);
    // The editor must show what was loaded and not the values of a new set.
    EXPECT_EQ(loaded.editor()->m_strAnswer, CString("ans"));
    EXPECT_EQ(loaded.editor()->m_answerGraph.m_settings.m_nXMin, -1);
    EXPECT_EQ(loaded.editor()->m_bChoiceHasGraph[3], 1);
    EXPECT_EQ(loaded.editor()->m_choiceGraphs[3].m_bBelowText, 0);
}

TEST(MCustomQuestionGeneratorTest, AGraphRangeBeyondTheFormLoadsWithinItAndLaysOutWithinReason)
{
    // The x range 16777208 ... 16777208, as two changed bytes of a seed file
    // held it.
    MCustomQuestionGenerator set;
    set.m_strQuestion = "Q";
    set.m_strAnswer = "5";
    set.m_bAnswerHasGraph = 1;
    // setRange() stores these numbers as given, so the set can write a range that the form could
    // not have produced. It is the loading that has to limit them.
    set.m_answerGraph.m_settings.setRange(16777208, 16777208, -8, 8);
    MCustomQuestionGenerator loaded;
    loadWith(storedSet(set), [&](CArchive& ar) { loaded.Serialize(ar); });
    // The low end may be at most 0 and the high end at most the stored limit, so 16777208 turns
    // into 0 on one side and into the limit on the other.
    EXPECT_EQ(loaded.m_answerGraph.m_settings.m_nXMin, 0);
    EXPECT_EQ(loaded.m_answerGraph.m_settings.m_nXMax, MGraphSettings::kStoredRangeLimit);

    std::unique_ptr<MQuestion> made(loaded.makeValidQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(question, nullptr);
    // The image can be tiny: the test looks at measured sizes and not at pixels.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    // The graph is at most its greatest size, with room for its labels.
    const int widest = 2 * int(MGraphSettings::kGreatestStoredSize * MGraphSettings::kTwipsPerInch);
    const MTextExtent answer = question->getAnswer().measure(&painter);
    EXPECT_GT(answer.width(), 0);
    EXPECT_LT(answer.width(), widest);
    MQuestionLayoutOptions grid;
    // Lays the choices out in a grid, so the oversized graph has to fit that arrangement as well.
    grid.forceChoiceGrid = true;
    const QSize block = question->measure(&painter, grid).size;
    // Nothing is checked about the picture; painting has to come to an end with these settings.
    question->paint(&painter, MIntPoint(360, -360), question->measure(&painter, grid));
    EXPECT_GT(block.width(), 0);
    EXPECT_LT(block.width(), widest);
    EXPECT_GT(block.height(), 0);
}

// The kit's rule for values from a damaged file: every stored int of the
// set, of its question graph, its answer graph and one choice graph.
TEST(MCustomQuestionGeneratorTest, ExtremeStoredValuesLoadWithinTheEditorsControls)
{
    installCustomQuestions();
    MCustomQuestionGenerator set;
    set.m_strQuestion = "What is [2 + 3]?";
    set.m_strAnswer = "5";
    set.m_strChoiceA = "4";
    // The graphs are switched on so that questions made from the set use the graph fields changed
    // below.
    set.m_bQuestionHasGraph = set.m_bAnswerHasGraph = set.m_bChoiceHasGraph[0] = 1;
    // These point straight into the set, so it must stay in place while they are in use. The names
    // below run parallel to them: a field added here needs a name at the same index.
    std::vector<int*> fields{ &set.m_nQuestionType, &set.m_bFullWidth, &set.m_bQuestionHasGraph,
                              &set.m_bAnswerHasGraph, &set.m_bChoiceHasGraph[0],
                              &set.m_questionGraph.m_bPartOfQuestion, &set.m_questionGraph.m_bAlwaysShowGraph,
                              &set.m_questionGraph.m_bBelowText, &set.m_choiceGraphs[0].m_bBelowText };
    QStringList names{ "type", "full width", "question graph", "answer graph", "choice graph",
                       "part of the question", "always shown", "question graph below", "choice graph below" };
    const std::pair<MGraphSettings*, QString> graphs[] = { { &set.m_questionGraph.m_settings, "question" },
                                                           { &set.m_answerGraph.m_settings, "answer" },
                                                           { &set.m_choiceGraphs[0].m_settings, "choice" } };
    for (const auto& graph : graphs) {
        MGraphSettings& g = *graph.first;
        for (qint32* field : { &g.m_nXMin, &g.m_nXMax, &g.m_nYMin, &g.m_nYMax, &g.m_nXUnits, &g.m_nYUnits,
                               &g.m_bLabelAxes, &g.m_bDrawGrid, &g.m_bSquareAspectRatio, &g.m_bLabelScale,
                               &g.m_bWholeGridlinesOnly }) {
            fields.push_back(field);
            // The number runs on over the whole list: after nine names the first graph setting is
            // 10, so the question graph has 10 to 20, the answer graph 21 to 31 and the choice
            // graph 32 to 42.
            names << QStringLiteral("%1 graph setting %2").arg(graph.second).arg(names.size() + 1);
        }
    }
    set.settingsToDialog();
    expectExtremeOptionsHold(set, fields, names);
}

// Versions 1 and 2 store five entries in one row, with the position of the answer among them.
// Loading takes that entry out as the answer and closes the gap: position 2 in a, b, c, d, e gives
// the answer c and the choices a, b, d, e.
TEST(MCustomQuestionGeneratorTest, OlderFormsRotateTheStoredAnswerIntoPlace)
{
    struct Case
    {
        qint32 version;
        qint32 position;
        const char* answer;
        const char* choices[4];
        qint32 fullWidth;
    };
    const Case cases[] = {
        { 1, 2, "c", { "a", "b", "d", "e" }, 1 },
        { 1, 0, "a", { "b", "c", "d", "e" }, 1 },
        { 2, 4, "e", { "a", "b", "c", "d" }, 0 },
        { 2, 1, "b", { "a", "c", "d", "e" }, 0 },
    };
    for (const Case& c : cases) {
        MCustomQuestionGenerator set;
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            set.MGenerator::Serialize(ar);
            ar.writeInt32(c.version);
            // The question type, read back below as m_nQuestionType; the answer's position follows
            // it.
            ar.writeInt32(1);
            ar.writeInt32(c.position);
            ar << CString("question");
            for (const char* entry : { "a", "b", "c", "d", "e" })
                ar << CString(entry);
            // Version 1 ends before this field, and the cases expect it to load as 1.
            if (c.version >= 2)
                ar.writeInt32(c.fullWidth);
        });
        MCustomQuestionGenerator loaded;
        loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        SCOPED_TRACE(c.position);
        EXPECT_EQ(loaded.m_strAnswer, CString(c.answer));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(loaded.choiceText(i), CString(c.choices[i]));
        EXPECT_EQ(loaded.m_bFullWidth, c.fullWidth);
        EXPECT_EQ(loaded.m_nQuestionType, 1);
        // These forms have no graph fields, so the graphs must come out switched off.
        EXPECT_EQ(loaded.m_bQuestionHasGraph, 0);
        EXPECT_EQ(loaded.m_bAnswerHasGraph, 0);
        EXPECT_EQ(loaded.editor()->m_strAnswer, CString(c.answer));
    }
}

TEST(MCustomQuestionGeneratorTest, DamagedAndNewerRecordsChangeNothing)
{
    MCustomQuestionGenerator source;
    source.m_strAnswer = "kept";
    const QByteArray good = storedSet(source);
    // Length of the base class part. The set's own ints begin there: the version at +0, the
    // question type at +4 and the answer's position at +8.
    const int ownPart = storeWith([&](CArchive& ar) { source.MGenerator::Serialize(ar); }).size();

    MCustomQuestionGenerator target;
    target.m_strAnswer = "before";
    // Five entries allow the positions 0 to 4, so -1 and 5 are the nearest values outside.
    for (qint32 position : { -1, 5, 1000 }) {
        QByteArray bad = good;
        // The bytes are patched in place, so the number needs the archive's byte order first.
        const qint32 p = qToLittleEndian(position);
        bad.replace(ownPart + 8, 4, reinterpret_cast<const char*>(&p), 4);
        EXPECT_THROW(loadWith(bad, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException);
    }
    QByteArray newer = good;
    // The version is 3 in a little-endian int, so changing its first byte makes it 4, one above
    // the newest known form.
    newer[ownPart] = 4;
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    // The last element list takes eight bytes, so cutting five ends the data inside it, when
    // nearly everything has been read.
    EXPECT_THROW(loadWith(good.left(good.size() - 5), [&](CArchive& ar) { target.Serialize(ar); }), MException);
    // One target went through each of the failed loads; its old answer shows that fields are not
    // taken over before the whole record has been read.
    EXPECT_EQ(target.m_strAnswer, CString("before"));
}

// A signature is the number 50 and six bytes of the text. For the twelve letters these are the
// bytes at 5, 10, 4, 9, 3 and 8, giving f, k, e, j, d and i. A text of one byte fills just the
// first place, and an empty one leaves zeros.
TEST(MCustomQuestionGeneratorTest, SignatureSamplesBytesOfTheText)
{
    struct Case
    {
        const char* text;
        std::array<qint32, 7> expected;
    };
    const Case cases[] = {
        { "abcdefghijkl", { 50, 102, 107, 101, 106, 100, 105 } },
        { "", { 50, 0, 0, 0, 0, 0, 0 } },
        { "z", { 50, 122, 0, 0, 0, 0, 0 } },
        // Two bytes: every sample is position 0; bytes above 127 are negative.
        { "\xC3\xA9", { 50, -61, -61, -61, -61, -61, -61 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MCustomQuestionGenerator::signatureOf(CString(c.text)), c.expected) << c.text;

    MCustomQuestionGenerator set;
    // Made from another question text before the editor's text is changed below, to serve as the
    // one that must differ.
    const auto q = sampleOf(set, { "5", "", "", "", "" });
    set.editor()->m_strQuestion = "abcdefghijkl";
    const std::unique_ptr<MQuestion> made(set.makeQuestion());
    const std::unique_ptr<MQuestion> again(set.makeQuestion());
    // Two questions of one text sign alike, which is how a set recognises a repeat.
    EXPECT_TRUE(made->hasSameSignature(*again));
    EXPECT_FALSE(made->hasSameSignature(*q));
}

TEST(MCustomQuestionGeneratorTest, ChoicesFollowTheFilledEntries)
{
    // Fewer than the five choices of the fullest case, so that case has five made and four shown.
    const int preferred = 4;
    const ShownChoices preferences(preferred);
    struct Case
    {
        Texts texts;
        int type;
        int made;
        std::vector<const char*> stored;
    };
    // Empty entries are left out and later ones move up: with A and C filled and B empty, C stands
    // at position 2.
    const Case cases[] = {
        // The answer holds position 0 even when empty: a blank, then A and B.
        { { "", "A", "B", "", "" }, kQuestionMultipleChoice, 3, { " ", "A", "B" } },
        { { "[5]", "", "", "", "" }, kQuestionFreeResponse, 0, { "[5]" } },
        { { "", "", "", "", "" }, kQuestionFreeResponse, 0, { " " } },
        { { "[5]", "[4]", "", "[6]", "" }, kQuestionMultipleChoice, 3, { "[5]", "[4]", "[6]" } },
        { { "1", "2", "3", "4", "5" }, kQuestionMultipleChoice, 5, { "1", "2", "3", "4", "5" } },
        // A wrong choice equal to an earlier one is refused; the next takes its place.
        { { "[5]", "[5]", "[7]", "", "" }, kQuestionMultipleChoice, 2, { "[5]", "[7]" } },
        { { "[5]", "[6]", "[6]", "[5]", "" }, kQuestionMultipleChoice, 2, { "[5]", "[6]" } },
        // Only repeats: free response.
        { { "[5]", "[5]", "", "", "" }, kQuestionFreeResponse, 0, { "[5]" } },
    };
    for (const Case& c : cases) {
        MCustomQuestionGenerator set;
        const auto q = sampleOf(set, c.texts);
        SCOPED_TRACE(c.texts.answer);
        SCOPED_TRACE(c.texts.a);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->getQuestionType(), c.type);
        // Free response cases carry 0 here, and their number of choices is left unchecked.
        if (c.made > 0) {
            EXPECT_EQ(q->getNumChoices(), c.made);
            EXPECT_EQ(q->getNumChoicesShown(), std::min(c.made, preferred));
        }
        // Samples are not shuffled, so the answer stays where it was put.
        EXPECT_EQ(q->getCorrectIndex(), 0);
        for (size_t i = 0; i < c.stored.size(); ++i) {
            // The blank for an empty answer is a plain text object and not a parsed text, so it is
            // compared with one built the same way.
            const MMathList expected = std::string(c.stored[i]) == " " ? MMathList(MMathObject(" ")) : parsed(c.stored[i]);
            EXPECT_TRUE(choiceOf(*q, int(i)).isEqual(expected)) << i;
        }
        EXPECT_TRUE(q->getQuestion().isEqual(parsed("What is [2 + 3]?")));
    }
}

TEST(MCustomQuestionGeneratorTest, QuestionsForTheDocumentShuffleAndKeepTheAnswerCorrect)
{
    const ShownChoices preferences(4);
    MCustomQuestionGenerator set;
    // Called to fill the editor; the sample that it returns is dropped.
    sampleOf(set, { "[x = 1]", "[x = 2]", "[x = 3]", "[x = 4]", "[x = 5]" });
    // From here on the set makes questions as for a document, with the choices shuffled.
    set.editor()->m_bShowingSamples = false;
    const MMathList answer = parsed("[x = 1]");
    bool moved = false;
    // One question may leave the answer at position 0 by chance; over forty, a set that shuffles
    // is all but certain to move it.
    for (int i = 0; i < 40; ++i) {
        const std::unique_ptr<MExpQuestion> q(dynamic_cast<MExpQuestion*>(set.makeQuestion()));
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(choiceOf(*q, q->getCorrectIndex()).isEqual(answer));
        // Five choices are made but four are shown, so the answer has to be among the first four
        // or the student could not pick it.
        EXPECT_LT(q->getCorrectIndex(), q->getNumChoicesShown());
        moved = moved || q->getCorrectIndex() != 0;
    }
    EXPECT_TRUE(moved);
}

TEST(MCustomQuestionGeneratorTest, GraphsJoinTheQuestionAndTheirChoices)
{
    MCustomQuestionGenerator set;
    MCustomQuestionEditorLink* o = set.editor();
    // Set before sampleOf(), which writes the texts, the type and the sample flag and so leaves
    // the graph flags alone.
    o->m_bQuestionHasGraph = 1;
    // Index 1 is B, because this array leaves out the answer. In the finished question B stands at
    // position 2.
    o->m_bChoiceHasGraph[1] = 1;
    const auto q = sampleOf(set, { "I", "II", "III", "", "" });
    ASSERT_NE(q, nullptr);
    const MMathList body = q->getQuestion();
    // The text and the graph are joined into a single stacked object, so the count is 1 and not 2.
    ASSERT_EQ(body.count(), 1);
    EXPECT_EQ(body.at(0)->type(), kVerticalListType);
    EXPECT_EQ(q->getNumChoices(), 3);
    // B carries its graph; the answer and A are text only.
    const MMathList b = choiceOf(*q, 2);
    ASSERT_EQ(b.count(), 1);
    EXPECT_EQ(b.at(0)->type(), kVerticalListType);
    EXPECT_TRUE(choiceOf(*q, 1).isEqual(parsed("II")));

    // Answer on the graph: work and answer shapes, the body as written.
    o->m_questionGraph.m_bPartOfQuestion = 0;
    const std::unique_ptr<MExpQuestion> onGraph(dynamic_cast<MExpQuestion*>(set.makeQuestion()));
    EXPECT_NE(onGraph->getWorkShape(), nullptr);
    EXPECT_NE(onGraph->getAnswerShape(), nullptr);
    // Such a question has shapes besides its text, so it does not qualify for editing as a custom
    // question.
    EXPECT_FALSE(MCustomQuestionGenerator::canEditAsCustomQuestion(onGraph.get()));

    // A graph switched on with an empty text fills its entry.
    o->m_strChoiceA = "";
    o->m_strChoiceB = "";
    o->m_bChoiceHasGraph[1] = 0;
    o->m_bChoiceHasGraph[3] = 1;
    const std::unique_ptr<MExpQuestion> graphOnly(dynamic_cast<MExpQuestion*>(set.makeQuestion()));
    // The answer and D: the texts of A and B are empty and the graph of B is off, so D counts
    // through its graph alone.
    EXPECT_EQ(graphOnly->getNumChoices(), 2);
    EXPECT_EQ(graphOnly->getQuestionType(), kQuestionMultipleChoice);
}

TEST(MCustomQuestionGeneratorTest, MultipleChoiceNeedsAFilledWrongChoice)
{
    MCustomQuestionGenerator set;
    set.m_strAnswer = "only the answer";
    set.setQuestionType(kQuestionMultipleChoice);
    // The request is ignored without an error, because the set has no wrong choice to offer.
    EXPECT_EQ(set.m_nQuestionType, 0);
    // A graph counts as a filled choice even though the text of C is empty.
    set.m_bChoiceHasGraph[2] = 1;
    set.setQuestionType(kQuestionMultipleChoice);
    EXPECT_EQ(set.m_nQuestionType, 1);
    EXPECT_EQ(set.editor()->m_nQuestionType, 1);
    // A type other than the two used here leaves the current one in place.
    set.setQuestionType(10);
    EXPECT_EQ(set.m_nQuestionType, 1);
    set.setQuestionType(kQuestionFreeResponse);
    EXPECT_EQ(set.m_nQuestionType, 0);
    // The editor must follow the set, or OK would bring the old type back.
    EXPECT_EQ(set.editor()->m_nQuestionType, 0);
}

TEST(MCustomQuestionGeneratorTest, FingerprintIsADigestThatFollowsTheOptions)
{
    MCustomQuestionGenerator a;
    MCustomQuestionGenerator b;
    EXPECT_EQ(a.getOptionsFingerprint().size(), 32);
    // Two separate new sets agree, so the fingerprint follows the options and not the object.
    EXPECT_EQ(a.getOptionsFingerprint(), b.getOptionsFingerprint());
    b.m_strChoiceC = "different";
    EXPECT_NE(a.getOptionsFingerprint(), b.getOptionsFingerprint());
}

TEST(MCustomQuestionGeneratorTest, EditingAQuestionOfAnotherSet)
{
    const ShownChoices preferences(4);
    installCustomQuestions();
    EXPECT_TRUE(findRuntimeClass(CString("MCustomQuestionGenerator")));
    // The function slots through which other code reaches this set; installCustomQuestions() has
    // to fill them, and they are checked before they are called.
    const MScreenAssignmentServices& services = MScreenAssignment::services();
    ASSERT_TRUE(services.canEditAsCustomQuestion);
    ASSERT_TRUE(services.editQuestionAsCustom);

    // Four choices made, the correct one at index 2.
    MExpQuestion q;
    q.setQuestionType(kQuestionMultipleChoice);
    q.setQuestion(parsed("Solve [x - 1 = 2]."));
    q.setNumChoices(4);
    q.setNumChoicesShown(4);
    const char* choices[] = { "[x = 1]", "[x = 2]", "[x = 3]", "[x = 4]" };
    for (int i = 0; i < 4; ++i)
        q.setChoice(i, parsed(choices[i]), i == 2);
    ASSERT_TRUE(services.canEditAsCustomQuestion(&q));
    // The stored bytes take in the whole question, so Cancel is checked against more than its
    // texts.
    const QByteArray before = storeObject(&q);

    // The second function answers in place of a dialog on screen, so the editing path runs without
    // a user.
    setGeneratorShell(nullptr, cancelTheEditor);
    EXPECT_FALSE(services.editQuestionAsCustom(&q));
    EXPECT_EQ(storeObject(&q), before);

    setGeneratorShell(nullptr, answerWithNewAnswer);
    const bool edited = services.editQuestionAsCustom(&q);
    setGeneratorShell(nullptr, nullptr);
    ASSERT_TRUE(edited);
    EXPECT_TRUE(choiceOf(q, q.getCorrectIndex()).isEqual(parsed("[x = 9]")));
    EXPECT_EQ(q.getQuestionType(), kQuestionMultipleChoice);
    // The new answer and the three old wrong choices.
    EXPECT_EQ(q.getNumChoices(), 4);
    // The wrong choices came from indexes 0, 1 and 3; D (index 4) was empty.
    for (const char* wrong : { "[x = 1]", "[x = 2]", "[x = 4]" }) {
        // The choices may be in a shuffled order, so each wrong text is searched for and the
        // answer's position is left out.
        bool found = false;
        for (int i = 0; i < q.getNumChoices(); ++i)
            found = found || (i != q.getCorrectIndex() && choiceOf(q, i).isEqual(parsed(wrong)));
        EXPECT_TRUE(found) << wrong;
    }
    EXPECT_TRUE(q.getQuestion().isEqual(parsed("Solve [x - 1 = 2].")));
}

namespace {

// Presses OK on the editor as it opens, so the set keeps the options given to it.
int acceptTheEditor(QDialog&)
{
    return QDialog::Accepted;
}

} // namespace

TEST(MCustomQuestionGeneratorTest, GeneratedSetHoldsOneQuestionPerText)
{
    const ShownChoices preferences(4);
    MCustomQuestionGenerator set;
    set.m_strQuestion = "Which is [3 * 4]?";
    set.m_strAnswer = "[12]";
    set.m_strChoiceA = "[7]";
    set.m_strChoiceB = "[34]";
    set.m_nQuestionType = 1;
    // D has a graph and no text, and is the fourth choice beside the answer, A and B.
    set.m_bChoiceHasGraph[3] = 1;
    setGeneratorShell(nullptr, acceptTheEditor);
    const int result = set.edit(1, 0, 1, QStringLiteral("Add && Continue"));
    // Reset before the first check, so that a failure does not leave the function installed for
    // later tests.
    setGeneratorShell(nullptr, nullptr);
    EXPECT_EQ(result, QDialog::Accepted);
    // Made on a worker copy.
    ASSERT_EQ(set.getQuestionCount(), 1);
    // The signature refuses a second question of the same text.
    std::unique_ptr<MQuestion> again(set.makeValidQuestion());
    // The set passes over the second question, which stays in the hands of the unique_ptr.
    EXPECT_FALSE(set.acceptQuestion(again.get()));
    const auto* q = dynamic_cast<const MExpQuestion*>(set.getQuestionAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getNumChoices(), 4);
    EXPECT_TRUE(choiceOf(*q, q->getCorrectIndex()).isEqual(parsed("[12]")));
}

}  // namespace mcustomquestiongenerator_test

namespace mcustomquestiongenerator_test {

// The set makes its questions from its own fields until its editor is
// asked for; the editor, made then, shows those fields, and what it changes
// reaches the set only through OK: Cancel leaves the set's fields, and the
// editor's copy, as they were.
TEST(MCustomQuestionGeneratorTest, TheEditorIsMadeWhenAskedForAndShowsTheSet)
{
    installCustomQuestions();
    // The count covers the dialogs made so far in the whole program, so just the difference from
    // here tells something.
    const int before = MQueryOptions::madeCount();
    MCustomQuestionGenerator set;
    set.m_strQuestion = "What is [2 + 3]?";
    set.m_strAnswer = "[5]";
    set.m_strChoiceA = "[6]";
    // Called without an editor: it must not create one merely to copy the fields over.
    set.settingsToDialog();
    set.setQuestionType(kQuestionMultipleChoice);
    const std::unique_ptr<MExpQuestion> made(dynamic_cast<MExpQuestion*>(set.makeValidQuestion()));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getQuestion().isEqual(parsed("What is [2 + 3]?")));
    EXPECT_EQ(made->getQuestionType(), kQuestionMultipleChoice);
    EXPECT_EQ(made->getNumChoices(), 2);
    // madeOptionsDialog() reports an existing dialog without creating it, unlike editor(), so the
    // check does not disturb what it measures.
    EXPECT_EQ(set.madeOptionsDialog(), nullptr);
    EXPECT_EQ(MQueryOptions::madeCount(), before);

    MCustomQuestionEditorLink* editor = set.editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(MQueryOptions::madeCount(), before + 1);
    // The editor was made after the fields were set, so it has to take them over as it is created.
    EXPECT_EQ(editor->m_strQuestion, set.m_strQuestion);
    EXPECT_EQ(editor->m_strChoiceA, set.m_strChoiceA);
    EXPECT_EQ(editor->m_nQuestionType, 1);

    // Taken before the editor is touched; the fingerprint must hold through Cancel and change
    // after OK.
    const QByteArray options = set.getOptionsFingerprint();
    editor->m_strQuestion = "What is [4 + 4]?";
    set.settingsToDialog(); // what Cancel does
    EXPECT_EQ(editor->m_strQuestion, set.m_strQuestion);
    EXPECT_EQ(set.getOptionsFingerprint(), options);
    // Entered again, since the copy back from the set has just removed it.
    editor->m_strQuestion = "What is [4 + 4]?";
    set.dialogToSettings(); // what OK does
    EXPECT_EQ(set.m_strQuestion, CString("What is [4 + 4]?"));
    EXPECT_NE(set.getOptionsFingerprint(), options);
}

} // namespace mcustomquestiongenerator_test
