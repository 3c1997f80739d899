#include "mdocumentcontext.h"

#include <QtGlobal>

#include <atomic>

namespace {

constexpr int kNarrowestColumn = 4320;
constexpr int kContentWidthReserve = 1152;

// Read by layout on worker threads while the GUI thread may register another.
std::atomic<const MDocumentContext*> g_context{nullptr};

} // namespace

int MDocumentContext::getHalfColumnContentWidth() const
{
    return qMax(getPrintableSize().width() / 2, kNarrowestColumn) - kContentWidthReserve;
}

int MDocumentContext::getFullContentWidth() const
{
    return qMax(getPrintableSize().width(), kNarrowestColumn) - kContentWidthReserve;
}

const MDocumentContext* currentDocumentContext()
{
    return g_context.load();
}

void setCurrentDocumentContext(const MDocumentContext* context)
{
    g_context.store(context);
}
