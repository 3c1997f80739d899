/*
 * Sends document log lines to a registered log held in one atomic pointer; without a log, writing
 * and indenting do nothing.
 */
#include "mdocumentlog.h"

#include "foundation/mlogfile.h"

#include <atomic>
#include <cstdarg>

namespace {

std::atomic<MLogFile*> g_log{ nullptr };

const char kIndent[] = "   ";

} // namespace

MLogFile* documentLog()
{
    return g_log.load();
}

void setDocumentLog(MLogFile* log)
{
    g_log.store(log);
}

void logDocument(int level, const char* format, ...)
{
    MLogFile* log = documentLog();
    if (!log || level < log->minimumLevel())
        return;
    CString text;
    va_list args;
    va_start(args, format);
    text.formatV(format, args);
    va_end(args);
    log->add(level, text, true);
}

// The log found here is kept, so the destructor unindents the same one even if another was
// registered in between.
MLogIndent::MLogIndent()
    : m_log(documentLog())
{
    if (m_log)
        m_log->m_prefix += kIndent;
}

MLogIndent::~MLogIndent()
{
    if (m_log)
        m_log->removeFromPrefix(CString(kIndent));
}
