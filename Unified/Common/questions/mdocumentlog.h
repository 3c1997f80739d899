#pragma once

// The document code writes into the program's one log, which the application
// object owns. The document area cannot reach the application object, so the
// application object hands its log over here when it is built; until then
// (and in a test that clears it) nothing is logged.

class MLogFile;

MLogFile* documentLog();
void setDocumentLog(MLogFile* log);

// One printf-style line into that log, when there is one.
void logDocument(int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Appends three blanks to the log's indentation for the life of the object.
class MLogIndent
{
public:
    MLogIndent();
    ~MLogIndent();
    MLogIndent(const MLogIndent&) = delete;
    MLogIndent& operator=(const MLogIndent&) = delete;

private:
    MLogFile* m_log;
};
