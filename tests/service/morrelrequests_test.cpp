// The request and reply layer of the service client: what each endpoint's
// request carries, how replies become results (statuses, content types,
// bad JSON, the limits), the picture and assignment calls with their forms
// and signature, and a client without an API host, which sends nothing.

#include "servicetesting.h"

#include "util/credentials.h"

#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QSslConfiguration>

namespace morrelrequests_test {

namespace {

// A body that is not a JSON object, such as a multipart form, gives an empty object, so a wrong
// body shows up as missing members in the checks and not as an error here.
QJsonObject bodyOf(const MRecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Reverses what the client does to a credential: hex to bytes, the block undone with the
// credential key, then UTF-8. A block that cannot be undone fails the test that called.
QString unscrambled(const QString& hex)
{
    QByteArray data;
    CString error;
    EXPECT_TRUE(unscrambleBlock(QByteArray::fromHex(hex.toLatin1()), credentialScramblerKey(), data, error));
    return QString::fromUtf8(data);
}

class RequestTest : public ServiceTest
{
protected:
    // A reply of the server's script for the path, read by parseServiceReply.
    MOrrelActionResult fetch(const QByteArray& path, QJsonDocument& json)
    {
        // Goes round the client's own calls with a plain GET, so that parseServiceReply is tested
        // alone, without the checks an endpoint adds to it. The reply must be finished before it
        // is read. The unique_ptr deletes it on return, so only the result and the document
        // outlive the call.
        QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(m_server.hostSetting(), QString::fromLatin1(path))));
        std::unique_ptr<QNetworkReply> reply(app().networkManager()->get(request));
        EXPECT_TRUE(finish(reply.get()));
        return MOrrelInterface::parseServiceReply(reply.get(), json);
    }

    MOrrelInterface m_client;
};

} // namespace

TEST_F(RequestTest, SignInSendsTheScrambledCredentialsWithoutABearer)
{
    // The sign-in is meant to fail, because the text is no usable token. The request has been
    // recorded by then, and that is what this test looks at. The ñ in the address makes the UTF-8
    // step matter.
    ASSERT_FALSE(signIn(m_client, QStringLiteral("not a token"), QStringLiteral("mrs.ñ@school.example")));
    const QList<MRecordedRequest> sent = requestsTo("/authentication_/signin");
    ASSERT_EQ(sent.size(), 1);
    const MRecordedRequest& request = sent.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_EQ(request.headers.value("tarvel-client"), "Win Desktop/1.0");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(QString::fromUtf8(request.headers.value("user-agent")), "A1 v2.52 on " + osDescriptionText());

    const QJsonObject body = bodyOf(request);
    // Parsing and writing again gives the same bytes only if the client sent compact JSON with
    // sorted keys.
    EXPECT_EQ(request.body, QJsonDocument(body).toJson(QJsonDocument::Compact));
    const QJsonObject appInfo{ { "OS", "Win" }, { "Product", "A1" }, { "ProductVer", 25200 } };
    EXPECT_EQ(body.value("AppInfo").toObject(), appInfo);
    EXPECT_EQ(body.value("userType").toString(), "faculty");
    for (const char* member : { "email", "password" }) {
        const QString hex = body.value(member).toString();
        EXPECT_EQ(hex, hex.toLower()) << member;
        EXPECT_FALSE(hex.isEmpty()) << member;
    }
    EXPECT_EQ(unscrambled(body.value("email").toString()), QStringLiteral("mrs.ñ@school.example"));
    EXPECT_EQ(unscrambled(body.value("password").toString()), "pass word");
}

TEST_F(RequestTest, EveryOtherEndpointCarriesTheBearerAlsoWhenEmpty)
{
    // Without signing values postAssignment ends before it sends anything, and there would be no
    // request to look at.
    configureSigning();
    const QList<QByteArray> paths = { "/assignment_/queryimages", "/assignment_/uploadimages", "/assignment_/post",
                                      "/faculty_/tarvelgetcourses", "/faculty_/tarveladdcourse" };
    for (const QByteArray& path : paths)
        scriptJson(path, {});
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    QSignalSpy posted(&m_client, &MOrrelInterface::donePostAssignment);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    // The client is not signed in, so its token is empty. All five calls are under way together.
    // Their answers, empty objects, do not matter here, only that each call ends and its request
    // was recorded.
    m_client.queryImages({});
    m_client.uploadImages(QMap<QByteArray, QByteArray>());
    m_client.postAssignment({}, QByteArray());
    m_client.updateCourseList();
    m_client.addCourse("Algebra", QDate(2030, 1, 7), QString(), 1);
    for (QSignalSpy* spy : { &queried, &uploaded, &posted, &listed, &added })
        ASSERT_TRUE(waitFor(*spy));

    struct Expected
    {
        const char* path;
        const char* method;
    };
    const Expected table[] = { { "/assignment_/queryimages", "POST" }, { "/assignment_/uploadimages", "POST" },
                               { "/assignment_/post", "POST" },        { "/faculty_/tarvelgetcourses", "GET" },
                               { "/faculty_/tarveladdcourse", "POST" } };
    for (const Expected& row : table) {
        const QList<MRecordedRequest> sent = requestsTo(row.path);
        ASSERT_EQ(sent.size(), 1) << row.path;
        EXPECT_EQ(sent.first().method, row.method) << row.path;
        // The header's value is "Bearer " and nothing more; the server trims it.
        EXPECT_EQ(sent.first().headers.value("authorization"), "Bearer") << row.path;
        EXPECT_EQ(sent.first().headers.value("tarvel-client"), "Win Desktop/1.0") << row.path;
        EXPECT_TRUE(sent.first().headers.value("user-agent").startsWith("A1 v2.52 on ")) << row.path;
    }
    EXPECT_FALSE(requestsTo("/faculty_/tarvelgetcourses").first().headers.contains("content-type"));
}

TEST_F(RequestTest, RepliesBecomeResults)
{
    struct Case
    {
        // The name is also the last part of the scripted path, so each case has a path of its own
        // on the server.
        const char* name;
        int status;
        QByteArray contentType;
        QByteArray body;
        bool failed;
        QString message;
        // The type as the result gives it, in lower case and without parameters:
        // "Application/JSON; charset=utf-8" becomes "application/json".
        QString contentTypeSeen;
        // Whether the document is filled. The 401 row has a readable body and still expects none,
        // because a failed status ends the reading. The plain-text row is no failure at this
        // layer, but its body is not parsed either.
        bool json;
    };
    // The expected message for broken JSON is taken from Qt's own parser with the same bytes, so
    // the table need not repeat Qt's wording.
    QJsonParseError parserError;
    QJsonDocument::fromJson("{\"a\":", &parserError);
    // Success is not the whole 2xx range: 201 passes, while 204 counts as failed.
    const Case cases[] = {
        { "created", 201, "application/json", "{\"a\":1}", false, QString(), "application/json", true },
        { "no-content", 204, "application/json", "", true, "HTTP Code 204", "application/json", false },
        // Error statuses read by their number, not by the network library's text.
        { "expired", 401, "application/json", "{\"a\":1}", true, "HTTP Code 401", "application/json", false },
        { "broken", 500, "text/plain", "oops", true, "HTTP Code 500", "text/plain", false },
        { "charset", 200, "Application/JSON; charset=utf-8", "{\"a\":1}", false, QString(), "application/json", true },
        { "bad-json", 200, "application/json", "{\"a\":", true, parserError.errorString(), "application/json", false },
        { "plain-text", 200, "text/plain", "{\"a\":1}", false, QString(), "text/plain", false },
    };
    for (const Case& c : cases) {
        MScriptedReply reply;
        reply.status = c.status;
        reply.contentType = c.contentType;
        reply.body = c.body;
        m_server.script(QByteArray("/case/") + c.name, reply);
        // A fresh document for each case, so an object found in it cannot be left from the case
        // before.
        QJsonDocument json;
        const MOrrelActionResult result = fetch(QByteArray("/case/") + c.name, json);
        EXPECT_EQ(result.failed, c.failed) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.httpStatus, c.status) << c.name;
        EXPECT_EQ(result.contentType, c.contentTypeSeen) << c.name;
        EXPECT_EQ(json.isObject(), c.json) << c.name;
        if (c.json) {
            EXPECT_EQ(json.object().value("a").toInt(), 1) << c.name;
        }
    }
}

TEST_F(RequestTest, AStalledOrOversizedReplyFailsWithItsReason)
{
    // Shortens the wait for a silent server so that the test need not sit out the normal limit.
    setStallTimeoutOverride(kTestStallMs);
    MScriptedReply stalled;
    stalled.contentType = "application/json";
    stalled.body = "{\"NeededImages\":[]}";
    stalled.stallAfter = 3;
    m_server.script("/assignment_/queryimages", stalled);
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    m_client.queryImages({ "abc" });
    ASSERT_TRUE(waitFor(queried));
    MOrrelActionResult result = queried.first().first().value<MOrrelActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, "Timeout");

    MScriptedReply huge;
    huge.contentType = "application/json";
    huge.body = "[]";
    // The body has two bytes, but the announced length is one over the limit. The refusal rests on
    // the announcement, so no large body has to be sent.
    huge.announcedLength = MOrrelInterface::kMaxReplyBytes + 1;
    m_server.script("/assignment_/queryimages", huge);
    m_client.queryImages({ "abc" });
    // The spy keeps the first call's signal, so the second is awaited as a total of two and read
    // at index 1.
    ASSERT_TRUE(waitFor(queried, 2));
    result = queried.at(1).first().value<MOrrelActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, "Reply too large");
}

TEST_F(RequestTest, AQueryNamesEveryHashAndReadsTheNeededOnes)
{
    // The value only serves as 32 bytes of data; nothing is signed here. Its name has 43
    // characters because the one padding sign that Base64 would add is left off.
    const QByteArray hash = expectedSignature("picture");
    ASSERT_EQ(hash.size(), 32);
    const QString name = MOrrelInterface::toBase64Url(hash);
    EXPECT_EQ(name.size(), 43);
    EXPECT_FALSE(name.contains('=') || name.contains('+') || name.contains('/'));
    EXPECT_EQ(MOrrelInterface::fromBase64Url(name), hash);

    scriptJson("/assignment_/queryimages", { { "NeededImages", QJsonArray{ name } } });
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    // Both queries are under way together and may reach the server in either order, so the
    // requests are told apart below by their number of hashes, not by position.
    m_client.queryImages({});
    m_client.queryImages({ QByteArray("other"), hash });
    ASSERT_TRUE(waitFor(queried, 2));
    const QList<MRecordedRequest> sent = requestsTo("/assignment_/queryimages");
    ASSERT_EQ(sent.size(), 2);
    QJsonArray names;
    for (const MRecordedRequest& request : sent)
        if (bodyOf(request).value("ImageHash").toArray().size() == 2)
            names = bodyOf(request).value("ImageHash").toArray();
    EXPECT_EQ(names, (QJsonArray{ MOrrelInterface::toBase64Url("other"), name }));
    bool sawEmpty = false;
    // The isArray check is needed because toArray gives an empty array for a missing member too. A
    // query without hashes has to send the member with an empty list.
    for (const MRecordedRequest& request : sent)
        sawEmpty |= bodyOf(request).value("ImageHash").isArray() && bodyOf(request).value("ImageHash").toArray().isEmpty();
    EXPECT_TRUE(sawEmpty);
    // The signal carries the result first and the needed hashes second, decoded from their names
    // to raw bytes. Both calls get the same scripted answer, so either signal would do.
    EXPECT_EQ(queried.first().at(1).value<QList<QByteArray>>(), QList<QByteArray>{ hash });
}

TEST_F(RequestTest, AnUploadSendsTheDetailsAndOnePartPerPicture)
{
    scriptJson("/assignment_/uploadimages", {});
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    m_client.uploadImages(QMap<QByteArray, QByteArray>());
    ASSERT_TRUE(waitFor(uploaded));
    QMap<QByteArray, QByteArray> pictures;
    // 1f 8b is how gzip data starts. The pictures are handed over already compressed and are only
    // labelled with a Content-Encoding, so these bytes appear unchanged in the form.
    pictures.insert("hash-one", "\x1f\x8b one");
    pictures.insert("hash-two", "\x1f\x8b two");
    m_client.uploadImages(pictures);
    ASSERT_TRUE(waitFor(uploaded, 2));
    EXPECT_FALSE(uploaded.at(1).first().value<MOrrelActionResult>().failed);

    const QList<MRecordedRequest> sent = requestsTo("/assignment_/uploadimages");
    ASSERT_EQ(sent.size(), 2);
    // The position is found by content. If the first body has a math-image part, withImages is 0
    // and the request without pictures is at 1 - 0 = 1; otherwise the two swap.
    int withImages = sent.at(0).body.contains("math-image") ? 0 : 1;
    const QByteArray alone = sent.at(1 - withImages).body;
    EXPECT_TRUE(sent.at(1 - withImages).headers.value("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(alone.contains("Content-Disposition: form-data; name=\"details\""));
    EXPECT_EQ(alone.count("Content-Disposition"), 1);
    EXPECT_TRUE(alone.contains(QJsonDocument(MOrrelInterface::makeRequestEnvelope()).toJson(QJsonDocument::Compact)));

    const QByteArray form = sent.at(withImages).body;
    EXPECT_EQ(form.count("Content-Disposition"), 3);
    for (const QByteArray& hash : pictures.keys()) {
        const QByteArray disposition = "Content-Disposition: form-data; name=\"math-image\"; filename=\""
            + MOrrelInterface::toBase64Url(hash).toLatin1() + '"';
        EXPECT_TRUE(form.contains(disposition)) << hash.constData();
    }
    EXPECT_EQ(form.count("Content-Type: image/svg+xml"), 2);
    EXPECT_EQ(form.count("Content-Encoding: gzip"), 2);
    // QMap iterates in key order, so the picture of hash-one goes before that of hash-two.
    EXPECT_LT(form.indexOf("\x1f\x8b one"), form.indexOf("\x1f\x8b two"));
}

TEST_F(RequestTest, APostIsSignedAndIsTwoPartsOnlyWithAFile)
{
    scriptJson("/assignment_/post", {}, 201);
    QSignalSpy posted(&m_client, &MOrrelInterface::donePostAssignment);
    const QJsonObject assignment{ { "Title", "Week 3" } };

    // Without the deployment's signing values nothing goes out.
    m_client.postAssignment(assignment, QByteArray());
    ASSERT_TRUE(waitFor(posted));
    EXPECT_TRUE(posted.first().first().value<MOrrelActionResult>().failed);
    // The missing values are noticed before sending: the call still reports its failure through
    // the signal, and the server has seen nothing.
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_FALSE(MOrrelInterface::signingConfigured());

    configureSigning();
    ASSERT_TRUE(MOrrelInterface::signingConfigured());
    EXPECT_EQ(MOrrelInterface::signRequestBody("same"), MOrrelInterface::signRequestBody("same"));
    EXPECT_EQ(MOrrelInterface::signRequestBody("same"), expectedSignature("same"));
    m_client.postAssignment(assignment, QByteArray());
    ASSERT_TRUE(waitFor(posted, 2));
    EXPECT_FALSE(posted.at(1).first().value<MOrrelActionResult>().failed);
    const QByteArray file = "assignment file bytes";
    m_client.postAssignment(assignment, file);
    ASSERT_TRUE(waitFor(posted, 3));

    const QList<MRecordedRequest> sent = requestsTo("/assignment_/post");
    // Three calls but two requests, since the first had no signing values.
    ASSERT_EQ(sent.size(), 2);
    const int plainAt = sent.at(0).headers.value("content-type") == "application/json" ? 0 : 1;
    const MRecordedRequest& plain = sent.at(plainAt);
    const MRecordedRequest& form = sent.at(1 - plainAt);
    EXPECT_EQ(plain.headers.value("content-type"), "application/json");
    EXPECT_EQ(bodyOf(plain).value("Assignment").toObject(), assignment);
    // The signature is made over the bytes of the body and sent as hex. Changing the spacing or
    // the order of keys after signing would break the match.
    EXPECT_EQ(plain.headers.value("tarvel-hmac"), expectedSignature(plain.body).toHex());

    EXPECT_TRUE(form.headers.value("content-type").startsWith("multipart/form-data"));
    // With a file the signature still covers only the JSON part, which is byte for byte the body
    // of the plain post, so both headers are equal. The file's own signature, in hex, becomes its
    // file name instead.
    EXPECT_EQ(form.headers.value("tarvel-hmac"), plain.headers.value("tarvel-hmac"));
    EXPECT_TRUE(form.body.contains("name=\"json_assignment\"\r\nContent-Type: application/json\r\n\r\n" + plain.body));
    EXPECT_TRUE(form.body.contains("name=\"original_assignment\"; filename=\"" + expectedSignature(file).toHex() + '"'));
    EXPECT_TRUE(form.body.contains("Content-Type: application/octet-stream\r\n\r\n" + file));
    EXPECT_LT(form.body.indexOf("json_assignment"), form.body.indexOf("original_assignment"));
}

TEST_F(RequestTest, UnusableSigningValuesSignNothing)
{
    configureSigning();
    // Each row spoils one signing value and leaves the others good, and one bad value is enough
    // for the client to count as not configured. The second row's text, for instance, starts with
    // letters that are no hex digits.
    const struct
    {
        const char* key;
        const char* value;
    } broken[] = { { "Orrel/SigningKeyBlock", "0011" },
                   { "Orrel/SigningSuffixBlock", "zz02030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021222324" },
                   { "Orrel/SigningCycles", "250307" "0b0200" "020914" },
                   { "Orrel/SigningTailAt", "1f" } };
    for (const auto& row : broken) {
        // Puts back the value that the previous row spoiled. Otherwise the later rows would fail
        // because of the first one and prove nothing about their own.
        configureSigning();
        QSettings().setValue(row.key, row.value);
        EXPECT_FALSE(MOrrelInterface::signingConfigured()) << row.key;
        // Nothing is signed with the values that remain: an empty array tells the caller that
        // there is no signature.
        EXPECT_TRUE(MOrrelInterface::signRequestBody("x").isEmpty()) << row.key;
    }
}

TEST_F(RequestTest, WithoutAnApiHostNothingIsSent)
{
    QSettings().remove("Orrel/ApiHost");
    QSignalSpy signedIn(&m_client, &MOrrelInterface::doneSignIn);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    m_client.signIn("a@b.example", "secret");
    m_client.updateCourseList();
    m_client.queryImages({ "x" });
    // The outcome comes on the next turn of the event loop, as a reply's would.
    EXPECT_EQ(signedIn.count() + listed.count() + queried.count(), 0);
    ASSERT_TRUE(waitFor(signedIn) && waitFor(listed) && waitFor(queried));
    EXPECT_FALSE(signedIn.first().first().toBool());
    EXPECT_FALSE(listed.first().first().toBool());
    EXPECT_EQ(queried.first().first().value<MOrrelActionResult>().message, "No service host is set");
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(RequestTest, AnAnswerThatCannotBeUsedIsAFailure)
{
    const auto reply = &NetTest::answer;
    const QByteArray page = maintenancePage().body;
    // The texts name what was wrong: the type, the member or the entry. A type too long to show,
    // here with 300 letters, is cut and ends in an ellipsis. The last row is about a slow answer
    // and has another reason than a stalled one, which fails with "Timeout".
    const struct
    {
        const char* name;
        MScriptedReply reply;
        const char* text;
    } cases[] = {
        { "web page", reply("text/html", page), "Unexpected answer from the service (text/html)" },
        { "no type", reply("", "{}"), "Unexpected answer from the service (no content type)" },
        { "long type", reply("text/" + QByteArray(300, 'x'), page),
          "Unexpected answer from the service (text/"
          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026)" },
        { "all", reply("application/json", "{\"NeededImages\":\"all\"}"),
          "Unexpected answer from the service (NeededImages is text, not a list)" },
        { "missing", reply("application/json", "{}"),
          "Unexpected answer from the service (NeededImages is missing, not a list)" },
        { "numbers", reply("application/json", "{\"NeededImages\":[\"AAAA\",1]}"),
          "Unexpected answer from the service (an entry of NeededImages is a number, not text)" },
        { "a list", reply("application/json", "[]"), "Unexpected answer from the service (a list, not an object)" },
        { "slow", drip("application/json", "{\"NeededImages\":[]}"), "The server is too slow to answer" },
    };
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    for (const auto& c : cases) {
        m_server.script("/assignment_/queryimages", c.reply);
        // One spy serves all cases, so the count before the call is the index of this case's
        // signal.
        const int before = queried.count();
        m_client.queryImages({ "abc" });
        ASSERT_TRUE(waitFor(queried, before + 1)) << c.name;
        const MOrrelActionResult result = queried.at(before).first().value<MOrrelActionResult>();
        EXPECT_TRUE(result.failed) << c.name;
        EXPECT_EQ(result.message, c.text) << c.name;
        // No part of a bad answer is used. In the "numbers" row the first entry is a good name,
        // but the second spoils the whole list.
        EXPECT_TRUE(queried.at(before).at(1).value<QList<QByteArray>>().isEmpty()) << c.name;
    }
}

TEST_F(RequestTest, TheUploadAndThePostTakeOnlyTheServicesAcceptance)
{
    // Their answers are not read, but only what the service sends when it
    // accepts (its JSON, or nothing at all) is a success: a maintenance page
    // of any type would tell the teacher that an assignment went up.
    const auto reply = &NetTest::answer;
    const QByteArray page = maintenancePage().body;
    QJsonParseError parserError;
    QJsonDocument::fromJson("{\"Posted\":", &parserError);
    // An error member counts by its content: null and an empty list report nothing, while a text,
    // a list with a message or an object does. The message is quoted where there is one; an object
    // holding only a code is reported as "an object".
    const struct
    {
        const char* name;
        MScriptedReply reply;
        QString text; // empty: accepted
    } cases[] = {
        { "plain text", reply("text/plain", "Down for maintenance"), "Unexpected answer from the service (text/plain)" },
        { "xhtml", reply("application/xhtml+xml", page),
          "Unexpected answer from the service (application/xhtml+xml)" },
        { "no type", reply("", page), "Unexpected answer from the service (no content type)" },
        { "html", reply("text/html; charset=utf-8", page), "Unexpected answer from the service (text/html)" },
        { "broken json", reply("application/json", "{\"Posted\":"), parserError.errorString() },
        { "empty", reply("", ""), QString() },
        { "empty json", reply("application/json", ""), QString() },
        { "json", reply("application/json; charset=utf-8", "{\"Posted\":true}"), QString() },
        // The service's report of a failure, with status 200, is none.
        { "the service's error", reply("application/json", "{\"error\":\"quota exceeded\"}"),
          "Unexpected answer from the service (error: quota exceeded)" },
        { "its errors listed", reply("application/json", "{\"Errors\":[{\"message\":\"no seats left\"}]}"),
          "Unexpected answer from the service (Errors: no seats left)" },
        { "an error beside an answer", reply("application/json", "{\"Posted\":true,\"error\":{\"code\":7}}"),
          "Unexpected answer from the service (error: an object)" },
        { "an empty error", reply("application/json", "{\"Posted\":true,\"error\":null,\"errors\":[]}"),
          QString() },
        { "a list", reply("application/json", "[]"), "Unexpected answer from the service (a list, not an object)" },
    };
    // Needed for the post, which otherwise fails before it reaches the scripted answer, even in
    // the rows that expect acceptance.
    configureSigning();
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    QSignalSpy posted(&m_client, &MOrrelInterface::donePostAssignment);
    for (const auto& c : cases) {
        m_server.script("/assignment_/uploadimages", c.reply);
        m_server.script("/assignment_/post", c.reply);
        m_client.uploadImages(QMap<QByteArray, QByteArray>());
        m_client.postAssignment({ { "Title", "Week 3" } }, QByteArray());
        ASSERT_TRUE(waitFor(uploaded) && waitFor(posted)) << c.name;
        // takeFirst empties both spies, so the next case again waits for a first signal and cannot
        // read an old one.
        for (const MOrrelActionResult& result : { uploaded.takeFirst().first().value<MOrrelActionResult>(),
                                                  posted.takeFirst().first().value<MOrrelActionResult>() }) {
            EXPECT_EQ(result.failed, !c.text.isEmpty()) << c.name;
            EXPECT_EQ(result.message, c.text) << c.name;
        }
    }
}

TEST_F(RequestTest, AReportedFailureIsNoAnswerToAnyCall)
{
    // Each answer holds what its call reads, and the service's report of a
    // failure beside it: the call fails with the service's words and
    // changes nothing.
    const QString refused = "Unexpected answer from the service (error: quota exceeded)";
    const QJsonValue error = "quota exceeded";

    // aGFzaA is the name of the hash asked for below, "hash", so without the error member this
    // would be a usable answer.
    scriptJson("/assignment_/queryimages", { { "NeededImages", QJsonArray{ "aGFzaA" } }, { "error", error } });
    QSignalSpy queried(&m_client, &MOrrelInterface::doneQueryImages);
    m_client.queryImages({ "hash" });
    ASSERT_TRUE(waitFor(queried));
    EXPECT_EQ(queried.first().first().value<MOrrelActionResult>().message, refused);
    EXPECT_TRUE(queried.first().at(1).value<QList<QByteArray>>().isEmpty());

    // The same kind of token signs in successfully further down, so the error beside it is what
    // makes this attempt fail.
    scriptJson("/authentication_/signin", { { "Token", tokenLapsingIn(7200) }, { "error", error } });
    QSignalSpy signedIn(&m_client, &MOrrelInterface::doneSignIn);
    m_client.signIn("teacher@school.example", "pass word");
    ASSERT_TRUE(waitFor(signedIn));
    EXPECT_FALSE(signedIn.first().first().toBool());
    EXPECT_FALSE(m_client.isSignedIn());
    EXPECT_EQ(m_client.signInFailureText(), refused);

    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    // The token offered next would lapse after 9000 seconds, the present one after 7200, so taking
    // it would move the expiry. The unchanged value shows that it was refused.
    const QDateTime expiry = m_client.expiry();
    scriptJson("/account_/refreshtoken", { { "token", tokenLapsingIn(9000) }, { "error", error } });
    m_client.renewNow();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/account_/refreshtoken").size() == 1; }));
    waitUntil([&] { return m_client.refreshTimer().isActive(); });
    EXPECT_EQ(m_client.expiry(), expiry);

    scriptJson("/faculty_/tarveladdcourse", [&] {
        // The lambda runs at once and hands over a complete course with the error put in, so that
        // the refusal can only come from the error.
        QJsonObject course = courseJson("new", "Algebra", "ACTIVE");
        course.insert("error", error);
        return course;
    }());
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
    ASSERT_TRUE(waitFor(added));
    EXPECT_FALSE(added.first().first().toBool());
    EXPECT_EQ(m_client.courseFailureText(), refused);
    // The course was in the answer but must not enter the client's list.
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());

    scriptJson("/faculty_/tarvelgetcourses", { { "error", error } });
    QSignalSpy updated(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(updated));
    EXPECT_FALSE(updated.first().first().toBool());
    EXPECT_EQ(m_client.courseFailureText(), refused);
}

TEST_F(RequestTest, EveryRequestAsksForTls12OrLater)
{
    // The requests are only built and inspected, so no server or handshake is involved.
    // TlsV1_2OrLater sets the lowest version and leaves newer ones open.
    for (const MOrrelEndpoint endpoint : { MOrrelEndpoint::QueryImages, MOrrelEndpoint::SignIn,
                                           MOrrelEndpoint::RefreshToken, MOrrelEndpoint::GetCourses })
        EXPECT_EQ(m_client.makeServiceRequest(endpoint).sslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
}

}  // namespace morrelrequests_test
