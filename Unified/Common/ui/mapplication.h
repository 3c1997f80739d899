#pragma once

// The one application object: built by the static set-up before main runs,
// it owns the program-wide state that every subsystem reaches directly: the
// program identity, the open assignment, the preferences and the log.

#include "laterservices.h"
#include "mpreferences.h"
#include "programinfo.h"

#include "document/mdocument.h"
#include "foundation/mlogfile.h"

#include <QString>

class QWidget;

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

    ProgramInfo& programInfo() { return m_programInfo; }
    const ProgramInfo& programInfo() const { return m_programInfo; }
    MDocument& document() { return m_document; }
    MPreferences& preferences() { return m_preferences; }
    MLogFile& log() { return m_log; }
    QString logFilePath() const { return m_log.fileName().toQString(); }

    // The parent of dialogs opened from anywhere; null until main sets it.
    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    MOrrelInterface& orrelInterface() { return m_orrelInterface; }

    // The "OS" value of the identity sent to the online service.
    const QString& platformText() const { return m_platformText; }

    // Puts the document back to a new empty assignment built from the
    // preferences.
    void resetDocument();

private:
    ProgramInfo m_programInfo;
    MDocument m_document;
    MPreferences m_preferences;
    MLogFile m_log;
    QWidget* m_mainWindow;
    MOrrelInterface m_orrelInterface;
    QString m_platformText;
};

// The program log of the application object.
MLogFile& programLog();
