// The posting driver over the local service: identical questions (across
// sets of the same options) refuse the posting with their group and send
// nothing, also when other questions are only free response; a posting
// through the signed-in client and the Post Assignment dialog sends the
// signed document and says "Assignment successfully posted."; a refusal,
// and a maintenance page in place of the acceptance, show the error dialog
// with its text as details. The driver deletes
// itself in every outcome.

#include "servicetesting.h"
#include "serviceforms.h"

#include "service/mmessagewithdetailsdlg.h"
#include "service/morrelassignment.h"
#include "service/morrelassignmentoptionsdlg.h"

#include "document/mdocument.h"
#include "fixturetopic.h"
#include "support/scriptedinteraction.h"

#include "ui_mmessagewithdetailsdlg.h"
#include "ui_morrelassignmentoptionsdlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace morrelassignment_test {

namespace {

class AssignmentTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        configureSigning();
        setOrrelInterface(&m_client);
        doc().deleteAllSets();
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
        setOrrelInterface(nullptr);
        ServiceTest::TearDown();
    }
    static MDocument& doc() { return app().document(); }

    // Starts a driver on the document, its export finished before post.
    QPointer<MOrrelAssignment> startDriver()
    {
        QPointer<MOrrelAssignment> driver = new MOrrelAssignment(doc(), nullptr);
        EXPECT_TRUE(waitUntil([&] { return driver->exportController().isFinished(); }));
        return driver;
    }

    MOrrelInterface m_client;
};

} // namespace

TEST_F(AssignmentTest, IdenticalQuestionsRefuseThePostingWithTheirGroup)
{
    // Six questions exist: the first set has them all, the second repeats
    // one, and a free-response set would be refused too, but is not named.
    MFixtureOptions limited;
    limited.distinctLimit = 6;
    doc().appendSet(makeFixtureSet(6, limited));
    doc().appendSet(makeFixtureSet(1, limited));
    MFixtureOptions freeResponse;
    freeResponse.multipleChoice = false;
    doc().appendSet(makeFixtureSet(2, freeResponse));

    QPointer<MOrrelAssignment> driver = startDriver();
    const QByteArray repeated = driver->setRecords().at(1)->questions.first()->idConsts();
    int first = 0;
    for (int i = 0; i < 6; ++i)
        if (driver->setRecords().at(0)->questions.at(i)->idConsts() == repeated)
            first = i + 1;
    ASSERT_GT(first, 0);

    MScriptedInteraction script;
    script.answerMessage(QMessageBox::Ok);
    EXPECT_FALSE(driver->post());
    EXPECT_EQ(script.shown(), QStringList{ "Identical Questions" });
    EXPECT_EQ(script.messageTexts(),
              QStringList{ QStringLiteral("The assignment cannot be posted because the following questions are "
                                          "identical to each other:\n\t\t\t{%1, 7}")
                               .arg(first) });
    EXPECT_TRUE(m_server.requests().isEmpty());
    // Its deletion is deferred to the event loop.
    EXPECT_FALSE(driver.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(driver.isNull());
}

TEST_F(AssignmentTest, APostingSendsTheDocumentAndReportsItsOutcome)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    MHeading heading;
    heading.title1 = "Week 3";
    heading.title2 = "Sums";
    doc().setHeading(heading);
    doc().appendSet(makeFixtureSet(4));
    scriptCourses({});
    MScriptedReply maintenance = answer("text/plain", "Down for maintenance");
    const struct
    {
        int status; // 0: the maintenance page, served with 200
        const char* details; // of the error dialog; null: posted
    } cases[] = { { 201, nullptr },
                  // (A 401 would sign in again first: the post task's tests show that.)
                  { 500, "HTTP Code 500" },
                  { 0, "Unexpected answer from the service (text/plain)" } };
    for (const auto& c : cases) {
        if (c.status)
            scriptJson("/assignment_/post", {}, c.status);
        else
            m_server.script("/assignment_/post", maintenance);
        const int before = requestsTo("/assignment_/post").size();
        QPointer<MOrrelAssignment> driver = startDriver();
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) {
            auto& options = static_cast<MOrrelAssignmentOptionsDlg&>(dialog);
            options.form()->scrambleQuestions->setChecked(true);
            options.postButton()->click();
        });
        QString message;
        QString details;
        if (!c.details) {
            script.answerMessage(QMessageBox::Ok);
        } else {
            script.onDialog([&](QDialog& dialog) {
                auto& failed = static_cast<MMessageWithDetailsDlg&>(dialog);
                message = failed.form()->messageLabel->text();
                details = failed.detailsField() ? failed.detailsField()->toPlainText() : QString();
                failed.accept();
            });
        }
        ASSERT_TRUE(driver->post());
        ASSERT_TRUE(waitUntil([&] { return driver.isNull(); }));
        EXPECT_EQ(script.shown(), (QStringList{ "Post Assignment", "Tarvel Works" }));
        EXPECT_TRUE(script.allStepsUsed());
        if (!c.details) {
            EXPECT_EQ(script.messageTexts(), QStringList{ "Assignment successfully posted." });
        } else {
            EXPECT_TRUE(script.messageTexts().isEmpty()) << c.details;
            EXPECT_EQ(message, "There was an error posting the assingment.");
            EXPECT_EQ(details, c.details);
        }

        // The pictureless document goes alone, signed, with the file.
        const QList<MRecordedRequest> posts = requestsTo("/assignment_/post");
        ASSERT_EQ(posts.size(), before + 1);
        EXPECT_TRUE(requestsTo("/assignment_/queryimages").isEmpty());
        const QList<MFormPart> parts = formParts(posts.last());
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts.at(0).name, "json_assignment");
        EXPECT_EQ(parts.at(1).name, "original_assignment");
        EXPECT_EQ(posts.last().headers.value("tarvel-hmac"), expectedSignature(parts.at(0).body).toHex());
        const QJsonObject assignment = QJsonDocument::fromJson(parts.at(0).body).object().value("Assignment").toObject();
        EXPECT_EQ(assignment.value("Title").toString(), "Week 3");
        EXPECT_EQ(assignment.value("Subtitle").toString(), "Sums");
        EXPECT_EQ(assignment.value("Options").toObject(),
                  (QJsonObject{ { "Content", "SameQuestions" }, { "ScrambleQuestions", true } }));
        EXPECT_EQ(assignment.value("Generator").toArray().size(), 1);
        EXPECT_EQ(assignment.value("Generator").toArray().first().toObject().value("Question").toArray().size(), 4);
        // Without a course the schedule box stays checked: the dates go, no courses.
        EXPECT_FALSE(assignment.contains("Courses"));
        EXPECT_TRUE(assignment.value("DueDate").toString().endsWith("T22:00:00Z"));
    }
}

}  // namespace morrelassignment_test
