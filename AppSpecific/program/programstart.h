#pragma once

// The program's start, from the static set-up to the event loop and back:
// main is one call to runProgram. A start-up bench runs the same sequence
// in a child process with an observer that notes each step and the window.

class MainWindow;

// Told of each start-up step as it ends, on the GUI thread; the program
// itself passes none.
class MStartupObserver
{
public:
    virtual ~MStartupObserver() = default;
    // "static set-up", "application", "catalogue", "initialize", "window".
    virtual void stepDone(const char* step) = 0;
    // The main window, built and not yet shown (its start-up is queued).
    virtual void windowBuilt(MainWindow& window) = 0;
};

// Runs the program; the event loop's result.
int runProgram(int argc, char* argv[], MStartupObserver* observer = nullptr);
