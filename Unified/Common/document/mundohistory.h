#pragma once

// The undo history of whole-document snapshots: each entry is the
// document's payload as a saved file holds it, except that the sets are
// stored as themselves rather than in read-only wrappers (compressed at
// zlib's fastest level), so that undoing restores every question set, the
// heading and the page settings at once and no command needs undo code of
// its own. The history is unbounded; every change costs one serialisation
// and one stored copy until the next reset.
//
// The main window owns one (through MUndoRedoWindow), saves a state after
// every change of the document and undoes and redoes through it.

#include <QByteArray>

#include <optional>
#include <vector>

class MDocument;

class MUndoHistory
{
public:
    // Works on the given document, or on the current one when null.
    explicit MUndoHistory(MDocument* document = nullptr);
    ~MUndoHistory();
    MUndoHistory(const MUndoHistory&) = delete;
    MUndoHistory& operator=(const MUndoHistory&) = delete;

    // Clears the history and takes the present state as the current one.
    void reset();
    // Empties both stacks and drops the current state.
    void clear();
    // After a change: the previous current state becomes the newest undo
    // step, the present state the current one, and the redo steps go.
    void save();
    // Each does nothing (false) without a step to take or a current state.
    // The document's signals stay silent; the caller refreshes its views.
    bool undo();
    bool redo();

    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }
    bool hasCurrentState() const { return m_currentState.has_value(); }

    // The document's payload, compressed; empty when it could not be written whole.
    QByteArray takeSnapshot() const;
    // Puts the document into the snapshot's state, marked modified, with its
    // answers shown or hidden as before. The snapshot is read into a
    // separate document first: one that cannot be read changes nothing.
    bool restoreSnapshot(const QByteArray& bytes);

private:
    MDocument* document() const;

    MDocument* m_document;
    std::vector<QByteArray> m_undoStack;
    std::vector<QByteArray> m_redoStack;
    std::optional<QByteArray> m_currentState;
};
