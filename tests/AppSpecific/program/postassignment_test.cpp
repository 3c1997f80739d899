// Posting the open assignment from the main window, end to end against a
// local HTTPS service: a one-step equations set and a set of graph
// questions (whose choices are pictures) are exported, the service is asked
// which pictures it lacks, exactly those are uploaded as gzip SVG under
// their 43-character hashes, and the signed document goes out with the
// assignment file; "Assignment successfully posted." follows. A 401 on the
// query signs out and offers the sign-in again; cancelled, it shows the
// error dialog with "HTTP Code 401" and posts nothing.
// Without the service's settings, Post says so and sends nothing.

#include "service/serviceforms.h"
#include "service/servicetesting.h"

#include "topics/algebra1topics.h"

#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/msynchronousfill.h"
#include "questions/mquestion.h"
#include "service/mmessagewithdetailsdlg.h"
#include "service/morrelassignment.h"
#include "service/morrelassignmentoptionsdlg.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "util/mrandom.h"

#include <QAction>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <zlib.h>

namespace postassignment_test {

namespace {

// The first test expects the recorded requests in exactly this order: query, upload, post.
const char kQuery[] = "/assignment_/queryimages";
const char kUpload[] = "/assignment_/uploadimages";
const char kPost[] = "/assignment_/post";

// Unpacks a complete gzip stream and returns nothing unless zlib reports its end, so a truncated
// or damaged picture gives an empty array and fails the check for "<svg".
QByteArray gunzip(const QByteArray& data)
{
    // Zeroed members make zlib use its own allocator and start with no input.
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer: 16 + 15 = 31. With
    // plain MAX_WBITS a gzip body would be refused.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    char buffer[16384];
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        // Z_OK means there is more to do. Input that runs out before the stream's end gives
        // Z_BUF_ERROR, which also ends the loop.
        status = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part of the buffer is kept: a picture of 20,000 bytes arrives as 16,384
        // and then 3,616.
        out.append(buffer, int(sizeof buffer - stream.avail_out));
    } while (status == Z_OK);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// Gives each test a document of two sets, four one-step equations and three graph questions, with
// signing configured. The helpers work on the application's one document, so what a test leaves
// there has to be cleared again.
class PostAssignmentTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        registerAlgebra1Topics();
        configureSigning();
        doc().deleteAllSets();
        // A fixed seed makes the random questions, and with them the pictures, repeatable.
        threadSrand(68);
        addSet("MOneStepEquationsGenerator", 4);
        addSet("MGraphAbsGenerator", 3);
        ASSERT_EQ(doc().getSetCount(), 2);
    }
    void TearDown() override
    {
        // The interface belongs to the application and outlives the test; a token left in it would
        // carry over into the next one.
        app().orrelInterface().signOut();
        doc().deleteAllSets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServiceTest::TearDown();
    }
    static MDocument& doc() { return app().document(); }
    // A failed ASSERT here leaves only this helper, not SetUp; the set count checked at the end of
    // SetUp stops the test in that case.
    static void addSet(const char* className, int count)
    {
        CRuntimeClass* record = findRuntimeClass(CString(className));
        ASSERT_NE(record, nullptr) << className;
        auto* set = dynamic_cast<MGenerator*>(record->CreateObject());
        ASSERT_NE(set, nullptr) << className;
        set->setQuestionType(kQuestionMultipleChoice);
        ASSERT_EQ(acceptNewQuestions(*set, count), count) << className;
        set->renumberQuestions();
        doc().appendSet(set);
    }
    // The pictures' hashes as an export of the same document makes them.
    static QList<QByteArray> pictureHashes()
    {
        // The driver has no parent, so it is deleted by hand once the hashes are copied out.
        QPointer<MOrrelAssignment> driver = new MOrrelAssignment(doc(), nullptr);
        // The pictures are collected from a finished export, so the wait has to come before
        // collectImages.
        EXPECT_TRUE(waitUntil([&] { return driver->exportController().isFinished(); }));
        driver->collectImages();
        const QList<QByteArray> hashes = driver->imageHashes();
        delete driver;
        return hashes;
    }
    // Runs Post from the window until the posting has gone.
    static void post(MainWindow& window)
    {
        QAction* action = window.form()->actionOrrelPostAssignment;
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        // One posting at a time.
        EXPECT_FALSE(action->isEnabled());
        // The action is enabled again after a failure as well as a success, so this wait serves
        // both outcomes and says nothing about which one came.
        ASSERT_TRUE(waitUntil([&] { return action->isEnabled(); }, 30000));
    }
    // Queues the answers to the dialogs that posting opens. It has to run before post(), because
    // the dialogs appear while that function is running.
    static void acceptOptions(MScriptedInteraction& script)
    {
        // On a busy machine the export takes long enough for its progress.
        script.letRun("MExportToOrrelProgressDlg");
        script.onDialog([](QDialog& dialog) {
            // A cast to a reference throws if some other dialog turns up here, so the wrong dialog
            // cannot be accepted unnoticed.
            auto& options = dynamic_cast<MOrrelAssignmentOptionsDlg&>(dialog);
            options.postButton()->click();
        });
    }
};

} // namespace

TEST_F(PostAssignmentTest, ThePostActionSendsOnlyTheMissingPicturesAndTheSignedDocument)
{
    const QList<QByteArray> hashes = pictureHashes();
    // Three pictures are needed so that the service can ask for the first and third and leave out
    // the one between them; sending a plain leading run would then fail.
    ASSERT_GE(hashes.size(), 3);
    ASSERT_TRUE(signIn(app().orrelInterface(), tokenLapsingIn(7200)));
    const QList<QByteArray> asked{ hashes.at(0), hashes.at(2) };
    QJsonArray names;
    for (const QByteArray& hash : asked)
        names.append(MOrrelInterface::toBase64Url(hash));
    scriptJson(kQuery, { { "NeededImages", names } });
    scriptJson(kUpload, {});
    scriptJson(kPost, {}, 201);

    MainWindow window;
    QCoreApplication::processEvents();
    MScriptedInteraction script;
    acceptOptions(script);
    script.answerMessage(QMessageBox::Ok);
    post(window);
    EXPECT_EQ(script.shown(), (QStringList{ "Post Assignment", "Tarvel Works" }));
    EXPECT_EQ(script.messageTexts(), QStringList{ "Assignment successfully posted." });

    QByteArrayList paths;
    for (const MRecordedRequest& request : m_server.requests())
        if (request.path.startsWith("/assignment_/"))
            paths << request.path;
    EXPECT_EQ(paths, (QByteArrayList{ kQuery, kUpload, kPost }));

    const QJsonArray queried =
        QJsonDocument::fromJson(requestsTo(kQuery).first().body).object().value("ImageHash").toArray();
    // The query names the whole list of pictures, while the upload below holds just the two asked
    // for.
    EXPECT_EQ(queried.size(), hashes.size());

    const QList<MFormPart> upload = formParts(requestsTo(kUpload).first());
    // One leading part and the two pictures; mid(1) below skips the leading one.
    ASSERT_EQ(upload.size(), 3);
    QSet<QByteArray> uploaded;
    for (const MFormPart& part : upload.mid(1)) {
        EXPECT_EQ(part.name, "math-image");
        // 32 bytes are 256 bits, which at 6 bits a character take 43 base64url characters without
        // padding.
        EXPECT_EQ(part.fileName.size(), 43);
        EXPECT_EQ(part.headers.value("content-encoding"), "gzip");
        // The gzip signature, the deflate method, then no flags and a zero time. A real time stamp
        // would change the bytes, and so the name, of an unchanged picture.
        EXPECT_TRUE(part.body.startsWith(QByteArray::fromHex("1f8b08000000000000")));
        EXPECT_TRUE(gunzip(part.body).contains("<svg"));
        // The name is the signature of the compressed bytes as sent, not of the SVG text inside.
        EXPECT_EQ(expectedSignature(part.body), MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName)));
        uploaded << MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName));
    }
    EXPECT_EQ(uploaded, (QSet<QByteArray>{ asked.at(0), asked.at(1) }));

    const MRecordedRequest sent = requestsTo(kPost).first();
    const QList<MFormPart> parts = formParts(sent);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).name, "json_assignment");
    EXPECT_EQ(parts.at(1).name, "original_assignment");
    // The header signs the exact bytes of the JSON part and is written in hex, unlike the picture
    // names.
    EXPECT_EQ(sent.headers.value("tarvel-hmac"), expectedSignature(parts.at(0).body).toHex());
    const QJsonArray sets = QJsonDocument::fromJson(parts.at(0).body)
                                .object()
                                .value("Assignment")
                                .toObject()
                                .value("Generator")
                                .toArray();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets.at(0).toObject().value("ClassName").toString(), "MOneStepEquationsGenerator");
    EXPECT_EQ(sets.at(1).toObject().value("Question").toArray().size(), 3);
}

TEST_F(PostAssignmentTest, A401OnTheQueryShowsTheErrorAndPostsNothing)
{
    ASSERT_TRUE(signIn(app().orrelInterface(), tokenLapsingIn(7200)));
    scriptStatus(kQuery, 401);
    // A post is scripted although none may come, so a stray one would be answered and counted
    // below.
    scriptJson(kPost, {}, 201);
    MainWindow window;
    QCoreApplication::processEvents();
    MScriptedInteraction script;
    acceptOptions(script);
    // The service no longer takes the token: the sign-in comes again, and
    // the user cancels it.
    script.onDialog([](QDialog& dialog) { dialog.reject(); });
    QString message;
    QString details;
    script.onDialog([&](QDialog& dialog) {
        auto& failed = dynamic_cast<MMessageWithDetailsDlg&>(dialog);
        // A missing field reads as empty text, which fails the comparison below instead of
        // crashing inside the dialog's callback.
        details = failed.detailsField() ? failed.detailsField()->toPlainText() : QString();
        failed.accept();
    });
    post(window);
    // The sign-in and the error dialog share a title; the cast in the second callback is what
    // tells them apart.
    EXPECT_EQ(script.shown(), (QStringList{ "Post Assignment", "Tarvel Works", "Tarvel Works" }));
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(details, "HTTP Code 401");
    EXPECT_FALSE(app().orrelInterface().isSignedIn());
    EXPECT_FALSE(window.form()->actionOrrelSignOut->isEnabled());
    // A cancelled sign-in must not repeat the query.
    EXPECT_EQ(requestsTo(kQuery).size(), 1);
    EXPECT_TRUE(requestsTo(kUpload).isEmpty());
    EXPECT_TRUE(requestsTo(kPost).isEmpty());
}

TEST_F(PostAssignmentTest, WithoutTheServiceSettingsPostSaysSoAndSendsNothing)
{
    QSettings().remove(QStringLiteral("Orrel/SigningKeyBlock"));
    MainWindow window;
    QCoreApplication::processEvents();
    MScriptedInteraction script;
    script.answerMessage(QMessageBox::Ok);
    // Triggered directly, since post() expects the action to be disabled while a posting is under
    // way and none starts here.
    window.form()->actionOrrelPostAssignment->trigger();
    EXPECT_EQ(script.messageTexts(), QStringList{ "No online service is set up on this computer." });
    EXPECT_TRUE(window.form()->actionOrrelPostAssignment->isEnabled());
    EXPECT_TRUE(m_server.requests().isEmpty());
}

}  // namespace postassignment_test
