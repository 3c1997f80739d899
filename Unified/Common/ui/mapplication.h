#pragma once

// The one application object: built by the static set-up before main runs,
// it owns the program-wide state that every subsystem reaches directly.

#include "foundation/mlogfile.h"
#include "foundation/mversion.h"

#include <QString>

class MApplication
{
public:
    MApplication();
    ~MApplication();
    MApplication(const MApplication&) = delete;
    MApplication& operator=(const MApplication&) = delete;

    // Null before the static set-up has built the object.
    static MApplication* instance();

    // Called once by main after the Qt application exists.
    void initialize();
    void writeLogHeader();

    MLogFile& log() { return m_log; }
    QString logFilePath() const { return m_log.fileName().toQString(); }

    // Temporary: the program identity record replaces these two when it lands.
    static QString productName() { return QStringLiteral("Omnaro Algebra 1"); }
    static MVersion programVersion() { return MVersion(2, 52, 0, 0); }

private:
    MLogFile m_log;
};

// The program log of the application object.
MLogFile& programLog();
