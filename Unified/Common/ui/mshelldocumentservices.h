#pragma once

// The application shell's side of what the document's file code asks of it
// (document/mdocumentshell.h): the program identity, warning boxes through
// the interaction layer, and the read-only notice under its preference.

#include "document/mdocumentshell.h"

class MShellDocumentServices : public MDocumentShell
{
public:
    QString productName() const override;
    QString productVersion() const override;
    void warn(const QString& title, const QString& text) override;
    void showReadOnlyNotice() override;
};
