#pragma once

// What the document's file code needs of the application shell, which sits
// above it: the program's identity (written into every saved file and used
// to tell this program's question sets from those of sibling programs), the
// warning boxes of the file reader, and the notice about read-only sets. The
// shell installs its services when the application object is built; until
// then nothing is shown and the identity is empty.

#include <QString>

class MDocumentShell
{
public:
    virtual ~MDocumentShell() = default;

    // The product name of this program, as files carry it.
    virtual QString productName() const = 0;
    // The program version printed with at least two parts.
    virtual QString productVersion() const = 0;
    // A warning box with an OK button, parented to the main window.
    virtual void warn(const QString& title, const QString& text) = 0;
    // The read-only notice, shown modally when its preference is on.
    virtual void showReadOnlyNotice() = 0;
};

// The installed services, or ones that show nothing.
MDocumentShell& documentShell();
// Not owned; null puts the silent services back.
void setDocumentShell(MDocumentShell* shell);
