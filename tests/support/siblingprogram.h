#pragma once

// A document shell that makes the program believe it is another program of
// the family while it lives: sets it writes carry that program's name.

#include "questions/mdocumentshell.h"

#include <QString>

class SiblingProgram : public MDocumentShell
{
public:
    explicit SiblingProgram(const char* productName)
        : m_previous(&documentShell())
        , m_name(QString::fromUtf8(productName))
    {
        setDocumentShell(this);
    }
    ~SiblingProgram() override { setDocumentShell(m_previous); }
    SiblingProgram(const SiblingProgram&) = delete;
    SiblingProgram& operator=(const SiblingProgram&) = delete;

    QString productName() const override { return m_name; }
    QString productVersion() const override { return QStringLiteral("1.00"); }
    void warn(const QString& title, const QString& text) override { m_previous->warn(title, text); }
    void showReadOnlyNotice() override { m_previous->showReadOnlyNotice(); }

private:
    MDocumentShell* m_previous;
    QString m_name;
};
