/*
 * Gives callers a shell at any time: the registered one, or a silent object with an empty identity
 * that inherits the base class's answers, No and Cancel.
 */
#include "mdocumentshell.h"

#include <atomic>

namespace {

class MSilentDocumentShell : public MDocumentShell
{
public:
    QString productName() const override { return QString(); }
    QString productVersion() const override { return QString(); }
    void warn(const QString&, const QString&) override {}
    void showReadOnlyNotice() override {}
};

MSilentDocumentShell g_silent;
std::atomic<MDocumentShell*> g_shell{ nullptr };

} // namespace

MDocumentShell& documentShell()
{
    MDocumentShell* shell = g_shell.load();
    return shell ? *shell : g_silent;
}

void setDocumentShell(MDocumentShell* shell)
{
    g_shell.store(shell);
}
