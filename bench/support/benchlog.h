#pragma once

// The program's log as a teacher's program has it, for the benches that
// print: "debug.log" in a data folder of the bench's own (a temporary
// folder, never the user's), with the toolkit's messages routed into it,
// either empty, as after installing, or full, as after months of use: at
// its limit of lines, so that the next line written is the one that finds
// it full. The program's benches otherwise never name the log, which then
// keeps its lines in memory and writes no file.
//
// A full log is filled with lines of the program's own form, as long as a
// teacher's are on average (about 300 KB at the limit).

#include <QString>
#include <QTemporaryDir>

class MLogFile;

enum class MBenchLogState { Empty, Full };

class MBenchLog
{
public:
    // The application's log, named into a new temporary folder.
    MBenchLog();
    // The log named back to its placeholder and its handler removed.
    ~MBenchLog();
    MBenchLog(const MBenchLog&) = delete;
    MBenchLog& operator=(const MBenchLog&) = delete;

    // Empties the file, or fills it to the log's limit of lines; false when
    // the file could not be written.
    bool prepare(MBenchLogState state);
    // Lines and bytes the file holds now.
    int lineCount() const;
    qint64 byteCount() const;
    QString path() const { return m_path; }

    static const char* stateName(MBenchLogState state);

private:
    QTemporaryDir m_folder;
    QString m_path;
    MLogFile& m_log;
    QString m_placeholder;
};
