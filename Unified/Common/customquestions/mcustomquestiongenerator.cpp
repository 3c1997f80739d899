// The custom question set: its stored form, its question maker and its
// question type. The question maker reads the editor's copy of the fields and
// builds everything new, so that it runs the same on worker copies and for
// the editor's samples.
//
// Stored form, version 3, after the base part: version, question type, the
// answer's position p among the five entries (written as 0), the question
// text, the five entries (answer first, then A to D), full width (from 2),
// the question graph's flag and record, the five entries' graph flags and
// records (from 3). Loading rotates the entries by p, so that files whose
// answer stands elsewhere load with the answer in its place.

#include "mcustomquestiongenerator.h"

#include "document/mdocument.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "util/mloadingfutureversionexception.h"

#include <QCryptographicHash>

#include <memory>

M_IMPLEMENT_SERIAL(MCustomQuestionGenerator, CObject, 1)

const char* const MCustomQuestionGenerator::kDescription = "Custom Question";

namespace {

constexpr int kEntries = 5;
constexpr int kSampledBytes = 6;
constexpr int kSampleStride = 5;
const char kBlankAnswer[] = " ";

// The dialog that holds the fields while no editor is installed (tests,
// tools); it has no form.
class MBareCustomQuestionDialog : public MQueryOptions, public MCustomQuestionEditorLink
{
public:
    explicit MBareCustomQuestionDialog(QWidget* parent) : MQueryOptions(parent) {}
};

MCustomQuestionGenerator::EditorFactory g_editorFactory = nullptr;

MQueryOptions* makeEditor()
{
    QWidget* parent = generatorDialogParent();
    if (g_editorFactory) {
        MQueryOptions* dialog = g_editorFactory(parent);
        if (dynamic_cast<MCustomQuestionEditorLink*>(dialog))
            return dialog;
        delete dialog;
    }
    return new MBareCustomQuestionDialog(parent);
}

// One entry of the stored order: text, graph flag and graph.
struct EntryRef
{
    CString* text;
    qint32* flag;
    MUserChoiceGraph* graph;
};

} // namespace

// --- construction --------------------------------------------------------------------

void MCustomQuestionGenerator::setEditorFactory(EditorFactory factory)
{
    g_editorFactory = factory;
}

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    directions = CString();
    description = kDescription;
    settingsToDialog();
}

MCustomQuestionGenerator::~MCustomQuestionGenerator()
{
    if (MQueryOptions* dialog = madeOptionsDialog()) {
        dialog->m_pGenerator = nullptr;
        dialog->deleteLater();
    }
}

MQueryOptions* MCustomQuestionGenerator::createOptionsDialog()
{
    return makeEditor();
}

void MCustomQuestionGenerator::optionsDialogMade(MQueryOptions& dialog)
{
    if (auto* link = dynamic_cast<MCustomQuestionEditorLink*>(&dialog))
        static_cast<MCustomQuestionFields&>(*link) = m_working;
}

MCustomQuestionEditorLink* MCustomQuestionGenerator::editor()
{
    getOptionsDialog();
    return madeEditor();
}

MCustomQuestionEditorLink* MCustomQuestionGenerator::madeEditor() const
{
    return dynamic_cast<MCustomQuestionEditorLink*>(madeOptionsDialog());
}

const MCustomQuestionFields& MCustomQuestionGenerator::workingFields() const
{
    if (const MCustomQuestionEditorLink* link = madeEditor())
        return *link;
    return m_working;
}

// --- options ---------------------------------------------------------------------------

void MCustomQuestionGenerator::captureContentWidths()
{
    if (const MDocument* document = MDocument::current()) {
        m_nFullContentWidth = document->getFullContentWidth();
        m_nHalfContentWidth = document->getHalfColumnContentWidth();
        return;
    }
    // Without a document, the widths of a new one.
    const MDocument fresh;
    m_nFullContentWidth = fresh.getFullContentWidth();
    m_nHalfContentWidth = fresh.getHalfColumnContentWidth();
}

void MCustomQuestionGenerator::settingsToDialog()
{
    captureContentWidths();
    m_working = *this;
    if (MCustomQuestionEditorLink* link = madeEditor())
        static_cast<MCustomQuestionFields&>(*link) = *this;
}

void MCustomQuestionGenerator::dialogToSettings()
{
    static_cast<MCustomQuestionFields&>(*this) = workingFields();
    m_working = *this;
}

void MCustomQuestionGenerator::setQuestionType(int code)
{
    if (code != kQuestionFreeResponse && code != kQuestionMultipleChoice)
        return;
    // Multiple choice needs a wrong choice; the answer alone does not count.
    if (code == kQuestionMultipleChoice && !anyWrongChoiceFilled())
        return;
    MGenerator::setQuestionType(code);
    m_nQuestionType = code == kQuestionMultipleChoice ? 1 : 0;
    m_working.m_nQuestionType = m_nQuestionType;
    if (MCustomQuestionEditorLink* link = madeEditor())
        link->m_nQuestionType = m_nQuestionType;
}

QByteArray MCustomQuestionGenerator::getOptionsFingerprint()
{
    return QCryptographicHash::hash(computeOptionsFingerprint(), QCryptographicHash::Sha256);
}

// --- making questions -----------------------------------------------------------------

std::array<qint32, 7> MCustomQuestionGenerator::signatureOf(const CString& text)
{
    std::array<qint32, 7> values = { kSignatureCode, 0, 0, 0, 0, 0, 0 };
    const int length = text.getLength();
    // Bytes are taken as signed 8-bit values.
    const auto byteAt = [&text](int position) { return qint32(qint8(quint8(text.getAt(position)))); };
    if (length <= 1) {
        values[1] = byteAt(0);
        return values;
    }
    for (int k = 1; k <= kSampledBytes; ++k)
        values[size_t(k)] = byteAt((kSampleStride * k) % (length - 1));
    return values;
}

MQuestion* MCustomQuestionGenerator::makeQuestion()
{
    const MCustomQuestionFields* o = &workingFields();
    const MCustomQuestionEditorLink* editorShown = madeEditor();
    MMathList body;
    body.parseText(o->m_strQuestion, o->m_bFullWidth == 1 ? m_nFullContentWidth : m_nHalfContentWidth, nullptr);

    // The five entries, answer first, each the text with its graph when that is on.
    const CString* texts[kEntries] = { &o->m_strAnswer, &o->m_strChoiceA, &o->m_strChoiceB, &o->m_strChoiceC,
                                       &o->m_strChoiceD };
    const qint32 flags[kEntries] = { o->m_bAnswerHasGraph, o->m_bChoiceHasGraph[0], o->m_bChoiceHasGraph[1],
                                     o->m_bChoiceHasGraph[2], o->m_bChoiceHasGraph[3] };
    // The graphs are drawn on copies: drawing records outcomes in the elements.
    MUserChoiceGraph graphs[kEntries] = { o->m_answerGraph, o->m_choiceGraphs[0], o->m_choiceGraphs[1],
                                          o->m_choiceGraphs[2], o->m_choiceGraphs[3] };
    MMathList lists[kEntries];
    for (int i = 0; i < kEntries; ++i) {
        lists[i].parseText(*texts[i], kChoiceWidth, nullptr);
        if (flags[i] != 0) {
            std::unique_ptr<MMathList> combined(graphs[i].combineWithChoice(lists[i]));
            lists[i].takeFrom(*combined);
        }
    }
    if (!o->answerFilled())
        lists[0] = MMathList(MMathObject(kBlankAnswer));

    // The wrong choices the question will keep: a filled one that equals an
    // earlier choice is refused, and the next takes its place. Counting
    // them first keeps the number of choices to what is stored.
    int kept[kEntries] = { 0 };
    int keptCount = 1;
    for (int i = 1; i < kEntries; ++i) {
        if (!o->choiceFilled(i - 1))
            continue;
        bool repeats = false;
        for (int k = 0; k < keptCount && !repeats; ++k)
            repeats = lists[kept[k]].isEqual(lists[i]);
        if (!repeats)
            kept[keptCount++] = i;
    }

    auto* question = new MExpQuestion;
    question->setQuestionType(o->m_nQuestionType == 1 ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setAnswerRevealed(answersRevealed != 0);
    const int shown = qMin(keptCount, documentPreferences().shownChoiceCount());
    if (keptCount < 2)
        question->setQuestionType(kQuestionFreeResponse);
    else
        question->setNumChoices(keptCount);
    const std::array<qint32, 7> s = signatureOf(o->m_strQuestion);
    question->setSignature(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    question->setInstruction(CString(), false);
    question->setQuestion(body);
    if (o->m_bQuestionHasGraph == 1) {
        MUserQuestionGraph graph(o->m_questionGraph);
        graph.applyToQuestion(*question);
    }
    question->setNumChoicesShown(shown);
    question->setChoice(0, lists[0], true);
    for (int k = 1; k < keptCount; ++k)
        question->setChoice(k, lists[kept[k]], false);
    // The editor's samples show the answer first.
    if (!editorShown || !editorShown->m_bShowingSamples)
        question->shuffleChoices(true);
    return question;
}

// --- archive ------------------------------------------------------------------------------

void MCustomQuestionGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        ar.writeInt32(m_nQuestionType);
        ar.writeInt32(0);
        ar << m_strQuestion << m_strAnswer << m_strChoiceA << m_strChoiceB << m_strChoiceC << m_strChoiceD;
        ar.writeInt32(m_bFullWidth);
        ar.writeInt32(m_bQuestionHasGraph);
        m_questionGraph.Serialize(ar);
        ar.writeInt32(m_bAnswerHasGraph);
        for (qint32 flag : m_bChoiceHasGraph)
            ar.writeInt32(flag);
        m_answerGraph.Serialize(ar);
        for (MUserChoiceGraph& graph : m_choiceGraphs)
            graph.Serialize(ar);
        return;
    }

    qint32 version = 0;
    ar.readInt32(version);
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    // Into a copy, so that a damaged record changes nothing.
    MCustomQuestionFields loaded = *this;
    qint32 position = 0;
    ar.readInt32(loaded.m_nQuestionType);
    ar.readInt32(position);
    // An answer position outside the five entries is damage, not a choice.
    if (position < 0 || position >= kEntries)
        throw MArchiveException(QStringLiteral("The answer of a custom question is outside its choices"));
    ar >> loaded.m_strQuestion;

    CString lastText;
    qint32 lastFlag = 0;
    MUserChoiceGraph lastGraph;
    const EntryRef entries[kEntries] = {
        { &loaded.m_strChoiceA, &loaded.m_bChoiceHasGraph[0], &loaded.m_choiceGraphs[0] },
        { &loaded.m_strChoiceB, &loaded.m_bChoiceHasGraph[1], &loaded.m_choiceGraphs[1] },
        { &loaded.m_strChoiceC, &loaded.m_bChoiceHasGraph[2], &loaded.m_choiceGraphs[2] },
        { &loaded.m_strChoiceD, &loaded.m_bChoiceHasGraph[3], &loaded.m_choiceGraphs[3] },
        { &lastText, &lastFlag, &lastGraph },
    };
    for (const EntryRef& slot : entries)
        ar >> *slot.text;
    if (version < 2)
        loaded.m_bFullWidth = 1;
    else
        ar.readInt32(loaded.m_bFullWidth);
    if (version < 3) {
        loaded.m_bQuestionHasGraph = 0;
        for (const EntryRef& slot : entries)
            *slot.flag = 0;
    } else {
        ar.readInt32(loaded.m_bQuestionHasGraph);
        loaded.m_questionGraph.Serialize(ar);
        for (const EntryRef& slot : entries)
            ar.readInt32(*slot.flag);
        for (const EntryRef& slot : entries)
            slot.graph->Serialize(ar);
    }

    // Entry p becomes the answer; the entries after it move up one place.
    loaded.m_strAnswer = *entries[position].text;
    loaded.m_bAnswerHasGraph = *entries[position].flag;
    if (version >= 3)
        loaded.m_answerGraph = *entries[position].graph;
    for (int i = position; i < kEntries - 1; ++i) {
        *entries[i].text = *entries[i + 1].text;
        *entries[i].flag = *entries[i + 1].flag;
        *entries[i].graph = *entries[i + 1].graph;
    }
    loaded.m_lastModified = m_lastModified;
    // A damaged file may hold any int: each is brought where the editor can show it.
    bringIntoRanges(loaded.storedRanges());
    static_cast<MCustomQuestionFields&>(*this) = loaded;
    settingsToDialog();
}
