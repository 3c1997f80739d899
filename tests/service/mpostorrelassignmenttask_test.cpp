// The post task against the local service: the query names every picture,
// only the needed ones are uploaded (under their hashes, as gzip), then the
// signed post goes out; without pictures only the post is sent; the first
// failed request, stalled or oversized reply ends the task with its text,
// and nothing more is sent. The task deletes itself in every outcome.

#include "servicetesting.h"
#include "serviceforms.h"

#include "service/morrelsignindlg.h"
#include "service/mpostorrelassignmenttask.h"
#include "support/scriptedinteraction.h"

#include "ui_morrelsignindlg.h"

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>

namespace mpostorrelassignmenttask_test {

namespace {

// The three calls of a posting, in the order in which the task sends them. The tests compare the
// recorded paths with lists of these, so a call that is left out, repeated or sent too early shows
// up.
const char kQuery[] = "/assignment_/queryimages";
const char kUpload[] = "/assignment_/uploadimages";
const char kPost[] = "/assignment_/post";

// Runs the real task with a real client against the scripted service and judges it by its finished
// signal, its error text and the requests the server recorded. run drives one task from start to
// deletion; the server's record spans all runs of a test, so later runs are compared from a
// remembered position.
class PostTaskTest : public ServiceTest
{
protected:
    // Uploads and posts succeed unless a test says otherwise. The query has no answer here, since
    // which pictures are needed is what the tests vary; a test with pictures must script it.
    void SetUp() override
    {
        ServiceTest::SetUp();
        configureSigning();
        scriptJson(kUpload, {});
        scriptJson(kPost, {}, 201);
    }

    // Five pictures named by the signature of their bytes.
    static MOrrelPostPayload payloadWithPictures(int count)
    {
        MOrrelPostPayload payload;
        for (int i = 0; i < count; ++i) {
            // The number at the end gives each picture other bytes and so another hash; equal
            // bytes would fall together under one key. A count of 0 leaves the map empty.
            const QByteArray gzip = QByteArray("\x1f\x8b\x08 picture ") + QByteArray::number(i);
            payload.gzipByHash.insert(expectedSignature(gzip), gzip);
        }
        payload.assignment = { { "Title", "Week 3" } };
        // With a file the post goes out as a form of two parts. A test that wants the plain JSON
        // post clears these bytes.
        payload.documentBytes = "assignment file";
        return payload;
    }
    // Writes the hashes as the service does, as base64url text. An empty list says that the
    // service has each picture already, which is a valid answer and not a failure.
    void scriptNeeded(const QList<QByteArray>& hashes)
    {
        QJsonArray names;
        for (const QByteArray& hash : hashes)
            names.append(MOrrelInterface::toBase64Url(hash));
        scriptJson(kQuery, { { "NeededImages", names } });
    }

    // Runs a task to its end; false when it did not finish or did not go.
    bool run(MOrrelPostPayload payload, bool& success, QString& errorText)
    {
        // The task deletes itself, so it is held by a QPointer, which turns null at that moment.
        // That lets run wait for the deletion without touching a dead object.
        QPointer<MPostOrrelAssignmentTask> task = new MPostOrrelAssignmentTask(std::move(payload), m_client, nullptr);
        QSignalSpy finished(task.data(), &MPostOrrelAssignmentTask::finished);
        // The driver reads the text as the signal arrives; the deletion follows.
        QObject::connect(task.data(), &MPostOrrelAssignmentTask::finished, [&] { errorText = task->errorText(); });
        // Both listeners are connected before the start, so even a task that ends immediately is
        // seen.
        task->start();
        // Two waits in this order: first for the result, then for the deletion that follows it. A
        // task that reports but stays alive makes run return false.
        if (!waitFor(finished) || !waitUntil([&] { return task.isNull(); }))
            return false;
        EXPECT_EQ(finished.count(), 1);
        // The spy keeps its own copy of the signal's argument, so it can still be read after the
        // task is gone.
        success = finished.first().first().toBool();
        return true;
    }
    // Holds each request since the test began, sign-ins included, in the order of arrival. Callers
    // cut off what came before their run with mid.
    QByteArrayList pathsSent() const
    {
        QByteArrayList paths;
        for (const MRecordedRequest& request : m_server.requests())
            paths << request.path;
        return paths;
    }

    // Signs in again through the dialog, with the service then answering
    // the query with the given pictures.
    MScriptedInteraction::DialogStep signInAgain(const QList<QByteArray>& needed)
    {
        return [this, needed](QDialog& dialog) {
            auto& signIn = static_cast<MOrrelSignInDlg&>(dialog);
            // The new answer to the query is set before the sign-in, because the refused call is
            // repeated once the dialog has been accepted.
            scriptNeeded(needed);
            scriptSignIn(tokenLapsingIn(7200));
            signIn.form()->emailEdit->setText("teacher@school.example");
            signIn.form()->passwordEdit->setText("pass word");
            signIn.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
            waitUntil([&] { return dialog.result() == QDialog::Accepted; });
        };
    }

    MOrrelInterface m_client;
    // A dialog the program opens without a step is refused, never shown.
    MScriptedInteraction m_script;
};

} // namespace

TEST_F(PostTaskTest, OnlyTheNeededPicturesAreUploadedBeforeTheSignedPost)
{
    const MOrrelPostPayload payload = payloadWithPictures(5);
    const QList<QByteArray> hashes = payload.gzipByHash.keys();
    // A hash the posting does not hold is ignored.
    scriptNeeded({ hashes.at(3), QByteArray(32, 'x'), hashes.at(1) });
    bool success = false;
    QString errorText;
    ASSERT_TRUE(run(payload, success, errorText));
    EXPECT_TRUE(success);
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(pathsSent(), (QByteArrayList{ kQuery, kUpload, kPost }));

    const QJsonArray queried = QJsonDocument::fromJson(requestsTo(kQuery).first().body).object().value("ImageHash").toArray();
    // The query names all five pictures, in the order of the payload's keys, and not just those
    // that turn out to be needed.
    ASSERT_EQ(queried.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(queried.at(i).toString(), MOrrelInterface::toBase64Url(hashes.at(i)));

    const QList<MFormPart> upload = formParts(requestsTo(kUpload).first());
    // One part of details and two pictures: the unknown hash adds no part, not even an empty one.
    ASSERT_EQ(upload.size(), 3);
    EXPECT_EQ(upload.at(0).name, "details");
    QByteArrayList names;
    for (const MFormPart& part : upload.mid(1)) {
        EXPECT_EQ(part.name, "math-image");
        EXPECT_EQ(part.headers.value("content-encoding"), "gzip");
        // The file name is the picture's hash in base64url. Decoded, it must lead back to the very
        // bytes sent under it, which would show two pictures swapped.
        const QByteArray hash = MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName));
        EXPECT_EQ(part.body, payload.gzipByHash.value(hash));
        names << part.fileName;
    }
    // Both lists are sorted before they are compared, so the test does not depend on the order of
    // the pictures in the upload.
    std::sort(names.begin(), names.end());
    QByteArrayList expected{ MOrrelInterface::toBase64Url(hashes.at(1)).toLatin1(),
                             MOrrelInterface::toBase64Url(hashes.at(3)).toLatin1() };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    const MRecordedRequest post = requestsTo(kPost).first();
    const QList<MFormPart> parts = formParts(post);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).name, "json_assignment");
    EXPECT_EQ(parts.at(1).name, "original_assignment");
    EXPECT_EQ(parts.at(1).body, "assignment file");
    // The signature covers the bytes of the JSON part alone, not the assignment file, and is sent
    // as hex. It is computed here over the bytes as received, so JSON written out anew after
    // signing would not match.
    EXPECT_EQ(post.headers.value("tarvel-hmac"), expectedSignature(parts.at(0).body).toHex());
    EXPECT_EQ(QJsonDocument::fromJson(parts.at(0).body).object().value("Assignment").toObject(), payload.assignment);
}

TEST_F(PostTaskTest, WithoutPicturesOrNeedsOnlyThePostIsSent)
{
    bool success = false;
    QString errorText;
    // Without pictures there is nothing to ask about, so the query is left out as well as the
    // upload.
    MOrrelPostPayload plain = payloadWithPictures(0);
    plain.documentBytes.clear();
    ASSERT_TRUE(run(plain, success, errorText));
    EXPECT_TRUE(success);
    EXPECT_EQ(pathsSent(), QByteArrayList{ kPost });
    EXPECT_EQ(requestsTo(kPost).first().headers.value("content-type"), "application/json");

    // The service has every picture already.
    scriptNeeded({});
    ASSERT_TRUE(run(payloadWithPictures(2), success, errorText));
    EXPECT_TRUE(success);
    // The first kPost belongs to the run above. The second run adds a query and a post, with no
    // upload between them because nothing was needed.
    EXPECT_EQ(pathsSent(), (QByteArrayList{ kPost, kQuery, kPost }));
}

TEST_F(PostTaskTest, TheFirstFailureEndsTheTaskWithItsText)
{
    setStallTimeoutOverride(kTestStallMs);
    MScriptedReply stalled;
    stalled.contentType = "application/json";
    stalled.body = "{\"NeededImages\":[]}";
    stalled.stallAfter = 3;
    MScriptedReply huge;
    huge.contentType = "application/json";
    huge.body = "{}";
    // The body has two bytes, but the announced length is one above the limit. The reply is thus
    // refused for what it announces, before such an amount has to be received.
    huge.announcedLength = MOrrelInterface::kMaxReplyBytes + 1;
    // This reply keeps sending, so it is no stall; it fails for taking too long as a whole and has
    // a text of its own.
    const MScriptedReply slow = drip("application/json", "{\"Posted\":\"Week 3\"}");

    const MOrrelPostPayload payload = payloadWithPictures(2);
    const struct
    {
        const char* failing;
        int status;
        // When set, this reply is what the failing call gets and the status is not used; when
        // null, the status alone makes the failure.
        const MScriptedReply* reply;
        const char* errorText;
        // Ends with the failing call in each case, so a later call that still went out would break
        // the comparison.
        QByteArrayList sent;
    } cases[] = {
        { kQuery, 401, nullptr, "HTTP Code 401", { kQuery } },
        { kQuery, 0, &stalled, "Timeout", { kQuery } },
        { kQuery, 500, nullptr, "HTTP Code 500", { kQuery } },
        { kUpload, 500, nullptr, "HTTP Code 500", { kQuery, kUpload } },
        { kUpload, 0, &huge, "Reply too large", { kQuery, kUpload } },
        { kPost, 403, nullptr, "HTTP Code 403", { kQuery, kUpload, kPost } },
        { kPost, 0, &slow, "The server is too slow to answer", { kQuery, kUpload, kPost } },
    };
    for (const auto& c : cases) {
        // The dripping reply runs under limits of its own. In the other cases the short stall
        // limit is set again after this call.
        limitForDrip(c.reply == &slow);
        if (c.reply != &slow)
            setStallTimeoutOverride(kTestStallMs);
        const int before = m_server.requests().size();
        // The good answers are scripted afresh for each case, as the case before has replaced one
        // of them. The failing answer must come last, or the good one for the same path would take
        // its place.
        scriptNeeded(payload.gzipByHash.keys());
        scriptJson(kUpload, {});
        scriptJson(kPost, {}, 201);
        if (c.reply)
            m_server.script(c.failing, *c.reply);
        else
            scriptStatus(c.failing, c.status);

        // Starts as the opposite of what is expected, so a run that never set it could not pass.
        bool success = true;
        QString errorText;
        ASSERT_TRUE(run(payload, success, errorText)) << c.errorText;
        EXPECT_FALSE(success) << c.errorText;
        EXPECT_EQ(errorText, c.errorText);
        EXPECT_EQ(pathsSent().mid(before), c.sent) << c.errorText;
    }
}

TEST_F(PostTaskTest, AnAnswerThatCannotBeUsedPostsNothing)
{
    // None of these answers may be read as "nothing needed", or the post would go out while the
    // service still lacks its pictures. The upload and the post are scripted to succeed, so the
    // task itself has to hold them back.
    const MScriptedReply page = maintenancePage();
    const MScriptedReply all = answer("application/json", "{\"NeededImages\":\"all\"}");
    const MScriptedReply slow = drip("application/json", "{\"NeededImages\":[]}");
    const struct
    {
        const MScriptedReply* reply;
        const char* errorText;
    } cases[] = {
        { &page, "Unexpected answer from the service (text/html)" },
        { &all, "Unexpected answer from the service (NeededImages is text, not a list)" },
        { &slow, "The server is too slow to answer" },
    };
    for (const auto& c : cases) {
        m_server.script(kQuery, *c.reply);
        const int before = m_server.requests().size();
        bool success = true;
        QString errorText;
        ASSERT_TRUE(run(payloadWithPictures(3), success, errorText)) << c.errorText;
        EXPECT_FALSE(success) << c.errorText;
        EXPECT_EQ(errorText, c.errorText);
        EXPECT_EQ(pathsSent().mid(before), QByteArrayList{ kQuery }) << c.errorText;
    }
}

TEST_F(PostTaskTest, A401SignsInAgainAndRetriesOnce)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    const MOrrelPostPayload payload = payloadWithPictures(4);
    const QList<QByteArray> hashes = payload.gzipByHash.keys();

    // Signed in again, the refused query goes out once more, and exactly the
    // pictures it names are uploaded before the post.
    scriptStatus(kQuery, 401);
    // Just two of the four pictures are named in the second answer, so the upload shows that the
    // task used that one and did not send everything.
    m_script.onDialog(signInAgain({ hashes.at(0), hashes.at(2) }));
    // Taken after the test's own sign-in, so the sign-in path expected below can only come from
    // the dialog.
    int before = m_server.requests().size();
    bool success = false;
    QString errorText;
    ASSERT_TRUE(run(payload, success, errorText));
    EXPECT_TRUE(success) << qPrintable(errorText);
    EXPECT_EQ(m_script.shown(), QStringList{ "Tarvel Works" });
    EXPECT_EQ(pathsSent().mid(before),
              (QByteArrayList{ kQuery, "/authentication_/signin", kQuery, kUpload, kPost }));
    // Three parts again mean the details and two pictures, the two that the repeated query named.
    const QList<MFormPart> upload = formParts(requestsTo(kUpload).last());
    ASSERT_EQ(upload.size(), 3);
    QList<QByteArray> uploaded;
    for (const MFormPart& part : upload.mid(1))
        uploaded << MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName));
    std::sort(uploaded.begin(), uploaded.end());
    QList<QByteArray> asked{ hashes.at(0), hashes.at(2) };
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(uploaded, asked);
    EXPECT_TRUE(m_client.isSignedIn());

    // Once only: a second 401 ends the posting, and so does a refused dialog.
    const struct
    {
        const char* name;
        bool signInAgain;
        QByteArrayList sent;
    } cases[] = {
        { "refused again", true, { kPost, "/authentication_/signin", kPost } },
        { "dialog cancelled", false, { kPost } },
    };
    for (const auto& c : cases) {
        // The case before ended signed out, so a new sign-in is needed for the 401 to have
        // something to end.
        ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200))) << c.name;
        scriptStatus(kPost, 401);
        if (c.signInAgain)
            m_script.onDialog([this](QDialog& dialog) {
                // Signs in as usual and then sets the 401 again, still within the step, so that
                // the repeated post is refused as well. The empty list does not matter here, since
                // a posting without pictures sends no query.
                signInAgain({})(dialog);
                scriptStatus(kPost, 401);
            });
        before = m_server.requests().size();
        success = true;
        // Without pictures the post is the first and only kind of call, so these cases show that a
        // refused post is repeated just as a refused query is.
        MOrrelPostPayload plain = payloadWithPictures(0);
        ASSERT_TRUE(run(plain, success, errorText)) << c.name;
        EXPECT_FALSE(success) << c.name;
        // A cancelled dialog ends with the text of the 401 that opened it, not with one about the
        // cancelling.
        EXPECT_EQ(errorText, "HTTP Code 401") << c.name;
        EXPECT_EQ(pathsSent().mid(before), c.sent) << c.name;
        EXPECT_FALSE(m_client.isSignedIn()) << c.name;
    }
    EXPECT_TRUE(m_script.allStepsUsed());
}

}  // namespace mpostorrelassignmenttask_test
