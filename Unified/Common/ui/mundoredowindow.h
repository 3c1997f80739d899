#pragma once

// The main window's base: it holds the undo history of whole-document
// snapshots (document/mundohistory.h). The main window saves a state after
// every change of the document and wires its Undo and Redo commands to the
// slots here; after an undo or redo it refreshes its views itself, since the
// document stays silent while a snapshot is restored.

#include "document/mundohistory.h"

#include <QMainWindow>

class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr);
    ~MUndoRedoWindow() override;

    void resetUndoHistory() { m_history.reset(); }
    void clearUndoHistory() { m_history.clear(); }
    QByteArray takeSnapshot() const { return m_history.takeSnapshot(); }
    bool restoreSnapshot(const QByteArray& bytes) { return m_history.restoreSnapshot(bytes); }

    int undoCount() const { return m_history.undoCount(); }
    int redoCount() const { return m_history.redoCount(); }

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    MUndoHistory m_history;
};
