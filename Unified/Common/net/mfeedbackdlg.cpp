/*
 * Builds the feedback form in code and posts what it holds over the network. The constructor lays
 * out the widgets, hooks up the slots by object name and fills the read-only box from
 * systemInformationText, which textToSend calls again for the post. Pressing the send button runs
 * the whole exchange in one slot: it looks for an e-mail address, builds the request, waits in a
 * modal MDownloader and then judges the reply. Failures are gathered into one reason string, and
 * the dialog is accepted only when that string is empty.
 */
#include "mfeedbackdlg.h"

#include "mdownloader.h"
#include "mnetworkrequesthelper.h"
#include "mnetworkshell.h"
#include "networkreplies.h"

#include "foundation/cstringarray.h"
#include "util/textutilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace {

const char* const kSeparator = "\n---------------------------------------------------\n\n";
constexpr int kFallbackSpacing = 6;

QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MFeedbackDlg"));
    resize(423, 494);
    setWindowTitle(tr("Send Feedback"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    QMargins margins = outer->contentsMargins();
    margins.setBottom(6);
    outer->setContentsMargins(margins);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(24);
    outer->addLayout(column);

    auto* texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout"));
    texts->setSpacing(18);
    texts->addWidget(wrappedLabel(this, "label", tr("Send comments, suggestions, and problems using the space below.")));
    texts->addWidget(wrappedLabel(this, "label_2", tr("If you would like a reply, please include your e-mail address.")));
    texts->addWidget(wrappedLabel(this, "label_3",
                                  tr("When reporting a problem please provide as much detail as possible so that the "
                                     "problem can be recreated.  If possible, recreate the error yourself.")));
    column->addLayout(texts);

    auto* entry = new QVBoxLayout;
    entry->setObjectName(QStringLiteral("verticalLayout_2"));
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setPlaceholderText(tr("Love your software guys!  Keep up the great work."));
    entry->addWidget(m_message, 1);
    entry->addSpacing(18);
    m_includeSysInfo = new QCheckBox(tr("Automatically include the following basic system information"), this);
    m_includeSysInfo->setObjectName(QStringLiteral("includeSysInfo"));
    m_includeSysInfo->setChecked(true);
    entry->addWidget(m_includeSysInfo);
    m_extraInfo = new QPlainTextEdit(this);
    m_extraInfo->setObjectName(QStringLiteral("extraInfo"));
    m_extraInfo->setReadOnly(true);
    m_extraInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    entry->addWidget(m_extraInfo);
    column->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    m_sendButton = new QPushButton(tr("Send"), this);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(m_sendButton);
    buttons->addSpacing(10);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Matches on_message_textChanged and on_sendButton_clicked to the children by object name, so
    // it must come after both widgets exist. Renaming "message" or "sendButton" breaks the link
    // without a compile error. The cancel button has no such slot and is connected by hand.
    QMetaObject::connectSlotsByName(this);

    m_extraInfo->setPlainText(systemInformationText());
    m_extraInfo->setMinimumHeight(int(m_extraInfo->document()->size().height())
                                  + QFontMetrics(m_extraInfo->font()).horizontalAdvance(QLatin1Char('i')));
    // A style that has no single spacing for all widgets gives a negative value here, and then the
    // fallback of 6 is used; a 9 from the style stays 9.
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    entry->setSpacing(spacing > 0 ? spacing : kFallbackSpacing);
    // No text has changed yet, so the slot is called once by hand to leave the send button
    // disabled over the empty message.
    on_message_textChanged();
}

// Gathered anew at each call, so the text sent can differ from the text shown if a screen or the
// default printer changed in between.
QString MFeedbackDlg::systemInformationText()
{
    const MNetworkShell& shell = networkShell();
    QStringList lines;
    lines << shell.productName() + QStringLiteral(" (Version ") + shell.programVersion().print(2).toQString()
            + QLatin1Char(')');
    lines << osDescriptionText();
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The virtual geometry spans the joined desktop, not one monitor: two screens of 1920 x 1080
    // side by side give 3840 x 1080. Without a screen the null rectangle gives 0 x 0.
    const QRect desktop = screens.isEmpty() ? QRect() : screens.first()->virtualGeometry();
    lines << QStringLiteral("Screen resolution: %1 x %2").arg(desktop.width()).arg(desktop.height());
    if (screens.size() > 1)
        lines << QStringLiteral("Num screens: %1").arg(screens.size());
    lines << QStringLiteral("Default printer: ") + QPrinterInfo::defaultPrinter().makeAndModel();
    return lines.join(QLatin1Char('\n'));
}

QString MFeedbackDlg::textToSend() const
{
    const QString message = m_message->toPlainText();
    if (!m_includeSysInfo->isChecked())
        return message;
    return systemInformationText() + QString::fromLatin1(kSeparator) + message;
}

void MFeedbackDlg::on_message_textChanged()
{
    // Blanks count as well: "Hello" has 5 characters and keeps the button off, "Hello!" has 6 and
    // turns it on.
    m_sendButton->setEnabled(m_message->toPlainText().size() >= kMinMessageLength);
}

void MFeedbackDlg::on_sendButton_clicked()
{
    MNetworkShell& shell = networkShell();
    CStringArray addresses;
    // Only the typed message is searched, not the system text that may be sent with it.
    findEmailAddresses(CString(m_message->toPlainText()), addresses);
    if (addresses.isEmpty()) {
        const QMessageBox::StandardButton answer = shell.ask(
            this, QMessageBox::Question, tr("No Email Address"),
            tr("You did not include an email address.  We will have no way to reply to your feedback.\n\nSend the "
               "message anyway?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // "No" and "Cancel" have the same effect: the dialog stays open with its text.
        if (answer != QMessageBox::Yes)
            return;
    }

    MNetworkRequestHelper helper(shell);
    helper.url = hostUrl(configuredWebHost(), QStringLiteral("/auto-scripts/auth/feedback.cgi"));
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentFor(QStringLiteral("Tarvel Software LLC Customer Feedback Agent for "));
    helper.maxReplyBytes = kMaxReplyBytes;
    helper.addQueryItem(QStringLiteral("b"), textToSend());
    // This slot owns the reply. It is declared outside the block that holds the MDownloader, so
    // the transfer dialog, which points at the reply, is destroyed first.
    std::unique_ptr<QNetworkReply> reply(helper.post());

    QString reason;
    if (!reply) {
        reason = tr("No web host is set up, or this computer cannot make secure connections.");
    } else {
        MDownloader transfer(reply.get(), this);
        transfer.autoClose = true;
        transfer.showDelay = kTransferShowDelayMs;
        // The result of exec is not used; the reply itself is asked for the outcome below.
        transfer.exec();
        // The user may have closed the transfer dialog early. Aborting stops the transfer, so that
        // nothing more arrives while the outcome is judged.
        if (!reply->isFinished())
            reply->abort();
        if (!replySucceeded(reply.get())) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A reply with an error, or one that never got a status, is described by its own
            // failure text. What is left is an answer that came without a network error and still
            // did not count as a success; for a status of 302 the reason ends in "status 302."
            reason = replyError(reply.get()) != QNetworkReply::NoError || status == 0
                ? replyFailureText(reply.get())
                : tr("The server answered with status %1.").arg(status);
        }
    }
    if (!reason.isEmpty()) {
        shell.ask(this, QMessageBox::Warning, tr("Send Feedback"),
                  tr("Your feedback could not be sent: %1\n\nYour text is still here; please try again later.")
                      .arg(reason),
                  QMessageBox::Ok);
        return;
    }
    accept();
}
