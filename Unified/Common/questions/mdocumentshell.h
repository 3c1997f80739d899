#pragma once

// What the document needs of the application shell, which sits above it:
// the program's identity (written into every saved file and used to tell
// this program's question sets from those of sibling programs), the warning
// boxes of the file reader, the notice about read-only sets, and the few
// questions and notices of the operations on the whole assignment. The shell
// installs its services when the application object is built; until then
// nothing is shown, every question is answered in the way that changes
// least, and the identity is empty.

#include <QString>

class QDialog;

class MDocumentShell
{
public:
    // The answers of askLength beside 0 for Cancel.
    static constexpr int kLengthShortest = 910;
    static constexpr int kLengthRoundedUp = 911;

    virtual ~MDocumentShell() = default;

    // The product name of this program, as files carry it.
    virtual QString productName() const = 0;
    // The program version printed with at least two parts.
    virtual QString productVersion() const = 0;
    // A warning box with an OK button, parented to the main window.
    virtual void warn(const QString& title, const QString& text) = 0;
    // The read-only notice, shown modally when its preference is on.
    virtual void showReadOnlyNotice() = 0;
    // An information box with an OK button.
    virtual void inform(const QString& /*title*/, const QString& /*text*/) {}
    // A question box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& /*title*/, const QString& /*text*/) { return false; }
    // The length prompt for an assignment whose shortest length (pages) is
    // at least the desired one: 0 cancel, 910 keep the shortest length, 911
    // round up to the whole pages offered.
    virtual int askLength(double /*shortestPages*/, int /*roundedPages*/) { return 0; }
    // A developer's window, run modally; its result (0: nothing shown).
    virtual int runDialog(QDialog& /*dialog*/) { return 0; }
};

// The installed services, or ones that show nothing.
MDocumentShell& documentShell();
// Not owned; null puts the silent services back.
void setDocumentShell(MDocumentShell* shell);
