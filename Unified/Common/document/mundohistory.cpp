#include "mundohistory.h"

#include "mdocument.h"

#include <QSignalBlocker>

namespace {

// zlib's fastest level: about a third of the default level's time on a
// long assignment, for snapshots a little larger.
constexpr int kSnapshotCompression = 1;

} // namespace

MUndoHistory::MUndoHistory(MDocument* document)
    : m_document(document)
{
}

MUndoHistory::~MUndoHistory()
{
    clear();
}

MDocument* MUndoHistory::document() const
{
    return m_document ? m_document : MDocument::current();
}

void MUndoHistory::reset()
{
    clear();
    m_currentState = takeState();
}

void MUndoHistory::clear()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_currentState.reset();
}

void MUndoHistory::save()
{
    MDocumentSnapshot state = takeState();
    if (m_currentState)
        m_undoStack.push_back(std::move(*m_currentState));
    m_currentState = std::move(state);
    m_redoStack.clear();
}

bool MUndoHistory::undo()
{
    if (m_undoStack.empty() || !m_currentState)
        return false;
    m_redoStack.push_back(std::move(*m_currentState));
    m_currentState = std::move(m_undoStack.back());
    m_undoStack.pop_back();
    restoreState(*m_currentState);
    return true;
}

bool MUndoHistory::redo()
{
    if (m_redoStack.empty() || !m_currentState)
        return false;
    m_undoStack.push_back(std::move(*m_currentState));
    m_currentState = std::move(m_redoStack.back());
    m_redoStack.pop_back();
    restoreState(*m_currentState);
    return true;
}

QByteArray MUndoHistory::takeSnapshot() const
{
    // Compressed for speed rather than size: a snapshot is taken after every
    // change, and fromBytes reads any level.
    MDocument* doc = document();
    return doc ? doc->toSnapshotBytes(kSnapshotCompression) : QByteArray();
}

MDocumentSnapshot MUndoHistory::takeState() const
{
    MDocument* doc = document();
    return doc ? doc->toSnapshot(m_currentState ? &*m_currentState : nullptr) : MDocumentSnapshot();
}

template <typename Read>
bool MUndoHistory::restoreWith(Read&& read)
{
    MDocument* doc = document();
    if (!doc)
        return false;
    const QSignalBlocker blocker(doc);
    const bool answersRevealed = doc->answersRevealed();
    // What the snapshot does not hold (the layout style) stays as it is.
    MDocument restored;
    restored.copySettingsFrom(*doc);
    if (!read(restored))
        return false;
    doc->takeContentFrom(restored);
    doc->setModified(true);
    // Undo and redo never change whether answers are shown.
    doc->setAnswersRevealed(answersRevealed);
    return true;
}

bool MUndoHistory::restoreSnapshot(const QByteArray& bytes)
{
    return restoreWith([&bytes](MDocument& restored) { return restored.fromBytes(bytes, true); });
}

bool MUndoHistory::restoreState(const MDocumentSnapshot& state)
{
    return restoreWith([&state](MDocument& restored) { return restored.fromSnapshot(state, true); });
}
