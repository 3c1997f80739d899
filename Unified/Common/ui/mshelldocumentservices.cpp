/*
 * Answers the document code's requests by passing them to the application object and the modal
 * dialog helpers. It keeps no state of its own: identity is looked up on each call through
 * programIdentity(), and dialogs take their parent from dialogParent(). Both helpers also work
 * while there is no application object.
 */
#include "mshelldocumentservices.h"

#include "mapplication.h"
#include "minteraction.h"
#include "mpromptdialogs.h"

namespace {

// The identity of this build. Start-up fills the application's own; before
// that (and in tests, which skip start-up) it is worked out here, without
// the settings names that start-up also sets.
ProgramInfo programIdentity()
{
    const MApplication* application = MApplication::instance();
    // Edition 0 means that start-up has not filled in the identity yet.
    if (application && application->programInfo().edition() != 0)
        return application->programInfo();
    ProgramInfo own;
    own.initEdition();
    own.setEdition(own.edition());
    return own;
}

// Null without an application; a Qt dialog then opens as a window of its own.
QWidget* dialogParent()
{
    const MApplication* application = MApplication::instance();
    return application ? application->mainWindow() : nullptr;
}

} // namespace

QString MShellDocumentServices::productName() const
{
    return programIdentity().productName();
}

QString MShellDocumentServices::productVersion() const
{
    return programIdentity().version().print(2).toQString();
}

void MShellDocumentServices::warn(const QString& title, const QString& text)
{
    askUser(dialogParent(), QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MShellDocumentServices::showReadOnlyNotice()
{
    MApplication* application = MApplication::instance();
    if (!application || !application->preferences().showReadOnlyNotice)
        return;
    MReadOnlyGeneratorWarningDlg notice(dialogParent());
    runModal(notice);
}

void MShellDocumentServices::inform(const QString& title, const QString& text)
{
    askUser(dialogParent(), QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

// Only Yes counts as agreement; whatever else askUser() returns gives false.
bool MShellDocumentServices::askYesNo(const QString& title, const QString& text)
{
    return askUser(dialogParent(), QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes)
        == QMessageBox::Yes;
}

int MShellDocumentServices::askLength(double shortestPages, int roundedPages)
{
    // The prompt's result is returned untranslated, so its codes must equal the document's. If
    // either set changes alone, the build stops here.
    static_assert(kKeepShortestLength == MDocumentShell::kLengthShortest
                      && kRoundUpToPages == MDocumentShell::kLengthRoundedUp,
                  "the prompt answers what the document expects");
    MQueryLengthDlg prompt(dialogParent());
    prompt.setLengths(shortestPages, roundedPages);
    return runModal(prompt);
}

int MShellDocumentServices::runDialog(QDialog& dialog)
{
    return runModal(dialog);
}
