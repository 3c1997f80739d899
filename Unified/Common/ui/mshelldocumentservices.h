#pragma once

// The application shell's side of what the document's file code asks of it
// (document/mdocumentshell.h): the program identity, message boxes and the
// length prompt through the interaction layer, and the read-only notice
// under its preference.

#include "questions/mdocumentshell.h"

class MShellDocumentServices : public MDocumentShell
{
public:
    QString productName() const override;
    QString productVersion() const override;
    void warn(const QString& title, const QString& text) override;
    void showReadOnlyNotice() override;
    void inform(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    int askLength(double shortestPages, int roundedPages) override;
    int runDialog(QDialog& dialog) override;
};
