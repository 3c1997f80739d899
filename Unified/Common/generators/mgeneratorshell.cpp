/*
 * Forwards each call through a replaceable function pointer held in an atomic, or to a built-in
 * default while that pointer is null.
 */
#include "mgeneratorshell.h"

#include "mgeneratorthreadcontroller.h"

#include <QDialog>

#include <atomic>

namespace {

std::atomic<MDialogParentSource> g_parent{ nullptr };
std::atomic<MModalDialogRunner> g_runner{ nullptr };
std::atomic<MGenerationRunner> g_generationRunner{ nullptr };

} // namespace

QWidget* generatorDialogParent()
{
    // One load into a local keeps the null test and the call on the same pointer, even if a setter
    // runs between them.
    const MDialogParentSource parent = g_parent.load();
    return parent ? parent() : nullptr;
}

int runGeneratorDialog(QDialog& dialog)
{
    const MModalDialogRunner runner = g_runner.load();
    return runner ? runner(dialog) : dialog.exec();
}

void setGeneratorShell(MDialogParentSource parent, MModalDialogRunner runner)
{
    g_parent.store(parent);
    g_runner.store(runner);
}

int runGeneration(MGeneratorThreadController& controller, bool showFailures)
{
    const MGenerationRunner runner = g_generationRunner.load();
    // Without a runner showFailures has no effect, and the result is 1 even after a shortfall.
    return runner ? runner(controller, showFailures) : controller.runToEnd();
}

void setGenerationRunner(MGenerationRunner runner)
{
    g_generationRunner.store(runner);
}
