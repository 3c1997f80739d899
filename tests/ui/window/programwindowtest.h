#pragma once

// The main window over the program's document, for the tests of its
// commands: the fixture topic registered, no saved settings, no update or
// notification check, and the window destroyed before the document is
// emptied.

#include "windowtesting.h"

#include "fixturetopic.h"

#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

class ProgramWindowTest : public ProgramDocumentTest
{
protected:
    static void SetUpTestSuite()
    {
        ProgramDocumentTest::SetUpTestSuite();
        registerFixtureTopic();
    }
    void SetUp() override
    {
        ProgramDocumentTest::SetUp();
        QSettings().clear();
        m_preferences->autoCheckForUpdates = 0;
        m_preferences->showNotifications = 0;
    }
    void TearDown() override
    {
        m_window.reset();
        flushDeferredDeletes();
        QSettings().clear();
        ProgramDocumentTest::TearDown();
    }

    // The window with the settings its constructor queued loaded.
    void openWindow()
    {
        m_window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
    }

    // The assignment as built so far, taken as the user's starting point:
    // saved state, window refreshed, one undo state.
    void settle()
    {
        doc().renumberQuestions();
        doc().setModified(false);
        m_window->resetUndoHistory();
        m_window->saveUndoState();
        m_window->onDocumentChanged(false);
        m_undoSteps = m_window->undoCount();
    }

    std::unique_ptr<MainWindow> m_window;
    // The undo states at the starting point.
    int m_undoSteps = 0;
};
