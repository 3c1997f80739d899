#pragma once

// A message box whose optional details sit in a closed "Details" section
// under the message; without details it is the message and OK alone. The
// window has a title bar but no system menu or close button.

#include "net/mfixedsizedialog.h"

class QPlainTextEdit;
class Section;

namespace Ui {
class MMessageWithDetailsDlg;
} // namespace Ui

class MMessageWithDetailsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kSectionAnimationMs = 100;

    MMessageWithDetailsDlg(const QString& message, const QString& details, const QString& title, QWidget* parent);
    ~MMessageWithDetailsDlg() override;

    Ui::MMessageWithDetailsDlg* form() const { return m_ui; }
    // Null without details.
    Section* section() const { return m_section; }
    QPlainTextEdit* detailsField() const { return m_details; }

private:
    Ui::MMessageWithDetailsDlg* m_ui;
    Section* m_section = nullptr;
    QPlainTextEdit* m_details = nullptr;
};
