#pragma once

// "Send Feedback": the user's comments, optionally preceded by a short
// description of the computer, posted as the one form field "b" to the form
// script on the maker's web host. A post that fails keeps the dialog and its
// text open and says why; only a post the server took closes it.

#include "mfixedsizedialog.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kMinMessageLength = 6;
    // The form script answers with a short page.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;
    static constexpr int kTransferShowDelayMs = 2000;

    explicit MFeedbackDlg(QWidget* parent);

    // The product line, the system, the screens and the default printer.
    static QString systemInformationText();
    // What "Send" posts for the message as the box is now.
    QString textToSend() const;

private slots:
    void on_message_textChanged();
    void on_sendButton_clicked();

private:
    QPlainTextEdit* m_message;
    QCheckBox* m_includeSysInfo;
    QPlainTextEdit* m_extraInfo;
    QPushButton* m_sendButton;
};
