#include "mdocumentcontext.h"

#include <atomic>

namespace {

// Read by layout on worker threads while the GUI thread may register another.
std::atomic<const MDocumentContext*> g_context{nullptr};

} // namespace

const MDocumentContext* currentDocumentContext()
{
    return g_context.load();
}

void setCurrentDocumentContext(const MDocumentContext* context)
{
    g_context.store(context);
}
