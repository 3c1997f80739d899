/*
 * Passes the undo, redo and save slots on to m_history, which holds the states.
 */
#include "mundoredowindow.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

MUndoRedoWindow::~MUndoRedoWindow() = default;

void MUndoRedoWindow::onUndo()
{
    m_history.undo();
}

void MUndoRedoWindow::onRedo()
{
    m_history.redo();
}

void MUndoRedoWindow::saveUndoState()
{
    m_history.save();
}
