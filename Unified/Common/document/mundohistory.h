#pragma once

// The undo history of whole-document snapshots: each entry is the
// document's payload as a saved file holds it, except that the sets are
// stored as themselves rather than in read-only wrappers, so that undoing
// restores every question set, the heading and the page settings at once and
// no command needs undo code of its own. An entry keeps the payload in
// pieces, one a set (MDocumentSnapshot): a set whose stored form did not
// change shares its piece with the entry before, so an entry costs memory
// for what changed only. The history is unbounded.
//
// The main window owns one (through MUndoRedoWindow), saves a state after
// every change of the document and undoes and redoes through it.

#include "mdocumentsnapshot.h"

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

    // The document's payload, compressed as a file's; empty when it could not
    // be written whole.
    QByteArray takeSnapshot() const;
    // Puts the document into the snapshot's state, marked modified, with its
    // answers shown or hidden as before. The snapshot is read into a
    // separate document first: one that cannot be read changes nothing.
    bool restoreSnapshot(const QByteArray& bytes);

private:
    MDocument* document() const;
    // The present state, sharing the pieces of unchanged sets with the current one.
    MDocumentSnapshot takeState() const;
    bool restoreState(const MDocumentSnapshot& state);
    // Reads the document's new content with the read, into a separate
    // document first: one that cannot be read changes nothing.
    template <typename Read>
    bool restoreWith(Read&& read);

    MDocument* m_document;
    std::vector<MDocumentSnapshot> m_undoStack;
    std::vector<MDocumentSnapshot> m_redoStack;
    std::optional<MDocumentSnapshot> m_currentState;
};
