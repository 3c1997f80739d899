// The feedback form: when "Send" is enabled, the question about a missing
// address, what the form script receives, and a failed post that keeps the
// dialog and its text.

#include "nettesting.h"

#include "net/mfeedbackdlg.h"

#include "support/scriptedinteraction.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

namespace mfeedbackdlg_test {

namespace {

// Drives the form through its widgets, found by object name, and reads what arrived from the
// requests recorded by the server. findChild gives null for a name that does not exist, so
// renaming a widget in the dialog breaks these helpers at run time, not when compiling.
class FeedbackTest : public NetTest
{
protected:
    static QPlainTextEdit* message(MFeedbackDlg& dialog) { return dialog.findChild<QPlainTextEdit*>("message"); }
    static QPushButton* send(MFeedbackDlg& dialog) { return dialog.findChild<QPushButton*>("sendButton"); }
    static QString fieldB(const MRecordedRequest& request)
    {
        // An ampersand sent unescaped would split the text into further items, which the count of
        // one detects. Full decoding undoes the percent escapes, so the tests can compare plain
        // text.
        const QUrlQuery form(QString::fromLatin1(request.body));
        EXPECT_EQ(form.queryItems().size(), 1);
        return form.queryItemValue("b", QUrl::FullyDecoded);
    }
    // Has to run before the click on "Send", as the answer must be in place when the post arrives.
    void acceptFeedback()
    {
        MScriptedReply thanks;
        thanks.body = "<html>Thank you</html>";
        m_server.script("/auto-scripts/auth/feedback.cgi", thanks);
    }
};

TEST_F(FeedbackTest, SendNeedsMoreThanFiveCharacters)
{
    MFeedbackDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Send Feedback");
    EXPECT_FALSE(send(dialog)->isEnabled());
    // Checks both sides of the limit, 5 and 6 characters, then goes back to 5 to see that the
    // button is disabled again.
    message(dialog)->setPlainText("12345");
    EXPECT_FALSE(send(dialog)->isEnabled());
    message(dialog)->setPlainText("123456");
    EXPECT_TRUE(send(dialog)->isEnabled());
    message(dialog)->setPlainText("12345");
    EXPECT_FALSE(send(dialog)->isEnabled());
    // Six spaces are enough: the length is taken from the text as typed, without trimming.
    message(dialog)->setPlainText("      ");
    EXPECT_TRUE(send(dialog)->isEnabled());

    const QString info = dialog.findChild<QPlainTextEdit*>("extraInfo")->toPlainText();
    EXPECT_TRUE(info.startsWith("Omnaro Algebra 1 (Version 2.52)\n"));
    EXPECT_TRUE(info.contains("\nScreen resolution: "));
    EXPECT_FALSE(info.contains("Num screens")); // one offscreen screen
    EXPECT_TRUE(info.contains("\nDefault printer: "));
}

TEST_F(FeedbackTest, TheScriptGetsOneFieldWithThePlusSignKept)
{
    acceptFeedback();
    MScriptedInteraction script;
    MFeedbackDlg dialog(nullptr);
    // With the system lines off, the field must equal the message exactly.
    dialog.findChild<QCheckBox*>("includeSysInfo")->setChecked(false);
    // The text contains an address, so no question may appear; the empty list of shown messages
    // below confirms it.
    message(dialog)->setPlainText("2+2 is four, says me@school.example.org");
    // The result and the request are checked right after the click, so the whole post has to be
    // finished when click() returns.
    send(dialog)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(script.shown().isEmpty());
    // An assertion and not an expectation, because first() must not be called on an empty list.
    ASSERT_EQ(m_server.requests().size(), 1);
    const MRecordedRequest& request = m_server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/auto-scripts/auth/feedback.cgi");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("user-agent"),
              "Tarvel Software LLC Customer Feedback Agent for Omnaro Algebra 1 (v2.52)");
    EXPECT_EQ(fieldB(request), "2+2 is four, says me@school.example.org");
}

TEST_F(FeedbackTest, WithoutAnAddressOnlyYesSendsAndTheSystemLinesComeFirst)
{
    acceptFeedback();
    MScriptedInteraction script;
    // One answer for each of the three clicks below, in this order: No and Cancel must both leave
    // the form open, and only Yes sends.
    script.answerMessage(QMessageBox::No);
    script.answerMessage(QMessageBox::Cancel);
    script.answerMessage(QMessageBox::Yes);
    MFeedbackDlg dialog(nullptr);
    message(dialog)->setPlainText("The graphs print too faintly.");
    send(dialog)->click();
    send(dialog)->click();
    // After two refusals nothing has reached the server and the text is still there for the third
    // click.
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_EQ(message(dialog)->toPlainText(), "The graphs print too faintly.");
    send(dialog)->click();
    EXPECT_EQ(script.shown(), QStringList({ "No Email Address", "No Email Address", "No Email Address" }));
    EXPECT_EQ(script.messageTexts().first(),
              "You did not include an email address.  We will have no way to reply to your feedback.\n\n"
              "Send the message anyway?");
    ASSERT_EQ(m_server.requests().size(), 1);
    const QString sent = fieldB(m_server.requests().first());
    EXPECT_TRUE(sent.startsWith("Omnaro Algebra 1 (Version 2.52)\n"));
    // The message follows a line of 51 dashes and an empty line. The next check fixes the whole
    // text, including the line break between the system lines and the dashes.
    EXPECT_TRUE(sent.endsWith("\n" + QString(51, '-') + "\n\nThe graphs print too faintly."));
    EXPECT_EQ(sent, MFeedbackDlg::systemInformationText() + "\n" + QString(51, '-') + "\n\nThe graphs print too faintly.");
}

TEST_F(FeedbackTest, AFailedPostKeepsTheDialogAndSaysWhy)
{
    MScriptedReply broken;
    broken.status = 500;
    broken.reason = "Internal Server Error";
    // Two ways to fail: an answer with an error status, and one that arrives too slowly. Each
    // reason is the text the user should read.
    const struct
    {
        const char* name;
        MScriptedReply reply;
        const char* reason;
    } cases[] = {
        { "500", broken, "The server reported an error (HTTP Code 500)" },
        { "drip", drip("text/html", "<html>Thank you</html>"), "The server is too slow to answer" },
    };
    MScriptedInteraction script;
    MFeedbackDlg dialog(nullptr);
    // The form is shown without exec(), so the test keeps control and isVisible() can tell whether
    // a failure closed it.
    dialog.show();
    message(dialog)->setPlainText("Reply to me@school.example.org please");
    // Both cases use the same dialog, so the second also shows that "Send" works again after a
    // failure. The path gets a new script in each round.
    for (const auto& c : cases) {
        m_server.script("/auto-scripts/auth/feedback.cgi", c.reply);
        script.answerMessage(QMessageBox::Ok);
        // Taken before the click, so that each round must add exactly one message.
        const int before = script.messageTexts().size();
        send(dialog)->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        EXPECT_EQ(message(dialog)->toPlainText(), "Reply to me@school.example.org please") << c.name;
        ASSERT_EQ(script.messageTexts().size(), before + 1) << c.name;
        // Only the start is compared, up to the line break after the reason; what follows may
        // change without failing the test.
        EXPECT_TRUE(script.messageTexts().last().startsWith(QStringLiteral("Your feedback could not be sent: %1\n")
                                                                 .arg(QString::fromLatin1(c.reason))))
            << qPrintable(script.messageTexts().last());
    }
    // Both overrides go back to 0 before the last case, which does not depend on timing.
    setStallTimeoutOverride(0);
    setDeadlineOverride(0);

    // No host: nothing is sent, and the user hears why.
    QSettings().remove(QStringLiteral("Network/WebHost"));
    script.answerMessage(QMessageBox::Ok);
    // Requests from the rounds above are still recorded, so the check is that the count stays the
    // same, not that it is zero.
    const int sent = m_server.requests().size();
    send(dialog)->click();
    EXPECT_EQ(m_server.requests().size(), sent);
    // Two messages from the cases above and one for the absent host.
    ASSERT_EQ(script.messageTexts().size(), 3);
    EXPECT_TRUE(script.messageTexts().last().startsWith(
        "Your feedback could not be sent: No web host is set up, or this computer cannot make secure connections."));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace

}  // namespace mfeedbackdlg_test
