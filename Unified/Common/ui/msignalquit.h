#pragma once

// The termination signals of a desktop session and of a terminal (TERM when
// the session or a script ends the program, INT for Ctrl+C) taken as a
// request to quit, so that the program quits as its Exit command does
// instead of dying with its settings unsaved. A signal handler may call
// almost nothing: it only writes the signal's number into a pipe of its
// own, and a notifier on the pipe's other end reports it on the GUI thread
// as quitRequested, where the window does the rest. One watch at a time;
// it puts the handlers it replaced back when it goes.

#include <QObject>

class QSocketNotifier;

class MSignalQuit : public QObject
{
    Q_OBJECT

public:
    explicit MSignalQuit(QObject* parent = nullptr);
    ~MSignalQuit() override;
    MSignalQuit(const MSignalQuit&) = delete;
    MSignalQuit& operator=(const MSignalQuit&) = delete;

    // Whether the handlers are in place (a second watch, or a pipe the
    // system refused, leaves the signals as they were).
    bool isWatching() const { return m_notifier != nullptr; }

    // "SIGTERM", "SIGINT", or the number.
    static QString signalName(int signalNumber);

signals:
    void quitRequested(int signalNumber);

private:
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
};
