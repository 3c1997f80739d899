// The question and choice graphs: their stored form, and how each puts its
// graph with the question or the choice it belongs to.

#include "muserquestiongraph.h"

#include "foundation/carchive.h"
#include "generators/mfieldrange.h"
#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "util/mloadingfutureversionexception.h"

#include <memory>

namespace {

constexpr int kDefaultRange = 8;
// Colours are 0x00BBGGRR, so this is a dark blue and the answer colour below is pure red.
constexpr int kQuestionElementColor = 0xAA0000;
constexpr int kAnswerElementColor = 0x0000FF;
constexpr int kLeastExampleElements = 2;

// A graph of the settings with the elements drawn on it; the caller owns it.
MGeometryGraph* drawnGraph(const MGraphSettings& settings, MUserGraphElementList& elements)
{
    MGeometryGraph* graph = settings.makeGraph();
    elements.drawAll(graph);
    return graph;
}

// The text and the graph (taken over) as one vertical list, the graph below
// or above.
MMathList stacked(const MMathList& text, MGeometryGraph* graph, bool graphBelow)
{
    const MMathObject graphObject(static_cast<MShape*>(graph));
    auto* rows = new MVerticalList;
    // The list runs from top to bottom, so whatever is appended first stands above.
    if (graphBelow) {
        rows->appendList(text);
        rows->appendObject(graphObject);
    } else {
        rows->appendObject(graphObject);
        rows->appendList(text);
    }
    return MMathList(MMathObject(rows));
}

void resetSettings(MGraphSettings& settings, double size)
{
    // One length in twips serves as width and height: the question graph passes 2 * 1440 = 2880, a
    // choice graph 1872.
    settings.setPhysicalSize(size, size);
    settings.setRange(-kDefaultRange, kDefaultRange, -kDefaultRange, kDefaultRange);
    settings.setDisplayFlags(1, 1, 0, 1, 0);
}

void resetElements(MUserGraphElementList& elements, int color)
{
    // The list is brought up to two elements first, so that the colour, the empty command and the
    // factor 1.0 reach the added elements too.
    elements.ensureCount(kLeastExampleElements);
    elements.setColor(color);
    elements.setCommandText(CString());
    elements.setWidthFactor(1.0);
}

} // namespace

// --- the question graph -------------------------------------------------------------

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
    : m_settings(other.m_settings)
    , m_bPartOfQuestion(other.m_bPartOfQuestion)
    , m_bAlwaysShowGraph(other.m_bAlwaysShowGraph)
    , m_bBelowText(other.m_bBelowText)
    , m_questionElements(other.m_questionElements)
    , m_answerElements(other.m_answerElements)
{
}

// Serialize loads through this operator. A new field has to be added here as well as in the copy
// constructor, or its value would be read from the file and then lost.
MUserQuestionGraph& MUserQuestionGraph::operator=(const MUserQuestionGraph& other)
{
    if (this == &other)
        return *this;
    m_settings = other.m_settings;
    m_bPartOfQuestion = other.m_bPartOfQuestion;
    m_bAlwaysShowGraph = other.m_bAlwaysShowGraph;
    m_bBelowText = other.m_bBelowText;
    m_questionElements = other.m_questionElements;
    m_answerElements = other.m_answerElements;
    return *this;
}

MUserQuestionGraph::~MUserQuestionGraph() = default;

// m_bPartOfQuestion chooses between two separate results. At 0 the body stays as it is, the
// question gets two shapes, and m_bBelowText plays no part. At any other value the body is
// replaced by the stacked list, and the answer elements and m_bAlwaysShowGraph go unused.
void MUserQuestionGraph::applyToQuestion(MExpQuestion& question)
{
    MGeometryGraph* graph = drawnGraph(m_settings, m_questionElements);
    if (m_bPartOfQuestion == 0) {
        question.adoptWorkShape(graph);
        // The answer elements alone, on a plane of the same size and ranges.
        MGeometryGraph* answer = m_settings.makeGraph();
        // Whatever makeGraph has already put on the plane is removed before the answer is drawn.
        // Clearing after drawAll would remove the answer as well.
        answer->deleteAllElements();
        m_answerElements.drawAll(answer);
        question.adoptAnswerShape(answer);
        question.setAlwaysShowWorkShape(m_bAlwaysShowGraph);
        return;
    }
    // The present body is read, combined with the graph and written back, so a second call on the
    // same question would stack another graph onto the first result.
    question.setQuestion(stacked(question.getQuestion(), graph, m_bBelowText != 0));
}

void MUserQuestionGraph::resetToDefaults()
{
    resetSettings(m_settings, 2 * MGraphSettings::kTwipsPerInch);
    m_bPartOfQuestion = 1;
    m_bBelowText = 1;
    m_bAlwaysShowGraph = 1;
    // Both lists are reset although the graph starts as part of the question, so the answer
    // elements are ready if the switch is turned to 0.
    resetElements(m_questionElements, kQuestionElementColor);
    resetElements(m_answerElements, kAnswerElementColor);
}

void MUserQuestionGraph::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The order of these writes is the stored format, and the reads below must follow it
        // exactly: version, three switches, settings, question elements, answer elements.
        ar.writeInt32(kStoredVersion);
        ar.writeInt32(m_bPartOfQuestion);
        ar.writeInt32(m_bAlwaysShowGraph);
        ar.writeInt32(m_bBelowText);
        m_settings.Serialize(ar);
        m_questionElements.Serialize(ar);
        m_answerElements.Serialize(ar);
        return;
    }
    readVersion(ar, kStoredVersion);
    // Into a copy: a damaged record changes nothing.
    MUserQuestionGraph loaded;
    ar.readInt32(loaded.m_bPartOfQuestion);
    ar.readInt32(loaded.m_bAlwaysShowGraph);
    ar.readInt32(loaded.m_bBelowText);
    loaded.m_settings.Serialize(ar);
    loaded.m_questionElements.Serialize(ar);
    loaded.m_answerElements.Serialize(ar);
    // Switches of the insert-graph form, any other value read as set.
    bringIntoRanges({ MFieldRange::flagOf(&loaded.m_bPartOfQuestion), MFieldRange::flagOf(&loaded.m_bAlwaysShowGraph),
                      MFieldRange::flagOf(&loaded.m_bBelowText) });
    *this = loaded;
}

// --- a choice graph --------------------------------------------------------------------

MUserChoiceGraph::MUserChoiceGraph()
{
    // Every new choice graph starts as a square of this size, including the temporary one in
    // Serialize, whose settings are then read from the record.
    m_settings.setPhysicalSize(kDefaultSize, kDefaultSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
    : m_settings(other.m_settings)
    , m_bBelowText(other.m_bBelowText)
    , m_elements(other.m_elements)
{
}

MUserChoiceGraph& MUserChoiceGraph::operator=(const MUserChoiceGraph& other)
{
    if (this == &other)
        return *this;
    m_settings = other.m_settings;
    m_bBelowText = other.m_bBelowText;
    m_elements = other.m_elements;
    return *this;
}

MUserChoiceGraph::~MUserChoiceGraph() = default;

MMathList* MUserChoiceGraph::combineWithChoice(const MMathList& text)
{
    // Each call draws a fresh graph, which stacked takes over, so the returned list shares no
    // graph with an earlier result.
    return new MMathList(stacked(text, drawnGraph(m_settings, m_elements), m_bBelowText != 0));
}

// Uses the same ranges and dark blue as the question graph, on a smaller square. There is no
// second list to reset, because a choice has no answer elements.
void MUserChoiceGraph::resetToDefaults()
{
    resetSettings(m_settings, kDefaultSize);
    m_bBelowText = 1;
    resetElements(m_elements, kQuestionElementColor);
}

void MUserChoiceGraph::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // This record is shorter than the question graph's, with one switch and one element list,
        // so neither class can read the other's data.
        ar.writeInt32(kStoredVersion);
        ar.writeInt32(m_bBelowText);
        m_settings.Serialize(ar);
        m_elements.Serialize(ar);
        return;
    }
    readVersion(ar, kStoredVersion);
    MUserChoiceGraph loaded;
    ar.readInt32(loaded.m_bBelowText);
    loaded.m_settings.Serialize(ar);
    loaded.m_elements.Serialize(ar);
    // The switch is normalised before the copy into this object, so a stored 5 arrives as set and
    // not as 5.
    bringIntoRanges({ MFieldRange::flagOf(&loaded.m_bBelowText) });
    *this = loaded;
}
