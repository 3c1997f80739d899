// The course records and the course calls: the JSON form with its status
// codes and dates, the list's replacement, growth and views, and what the
// add-course request sends.

#include "servicetesting.h"

#include <QJsonArray>

namespace morrelcourses_test {

namespace {

// Drives the client's course calls against a scripted server and checks what the client's course
// list holds afterwards. A test scripts the answer for a path, calls the client and waits for the
// done signal, whose first argument tells success. It then compares the list, its update time and
// the failure text. A good list answer replaces everything and a good add answer appends one
// course, while a failed call leaves the list and its time as they were. Signing out or signing in
// anew empties both.
class CourseTest : public CourseDatesTest
{
protected:
    // Returns false both when the signal never comes and when it reports failure. A test that
    // expects a failure therefore calls the client itself, to tell the two apart. The wait stands
    // first in the condition because first() needs a recorded signal.
    bool refresh(const QJsonArray& courses)
    {
        scriptCourses(courses);
        // The spy must be connected before the call, or a signal sent early would be missed.
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        return waitFor(listed) && listed.first().first().toBool();
    }
    // Keeps the order of the given list, so comparing its result checks the order as well as the
    // content.
    QStringList titles(const QList<MOrrelCourse*>& courses) const
    {
        QStringList list;
        for (const MOrrelCourse* course : courses)
            list << course->title();
        return list;
    }

    MOrrelInterface m_client;
};

} // namespace

TEST_F(CourseTest, ACourseIsReadFromItsJsonForm)
{
    // Status words match in any letter case, and statusName() gives one fixed spelling: "FUTURE"
    // and "future" both read as Future. A word outside the known ones, like an empty one, becomes
    // Unknown instead of failing.
    const struct
    {
        const char* text;
        MOrrelCourse::Status status;
        const char* name;
    } statuses[] = { { "active", MOrrelCourse::Active, "Active" },    { "FUTURE", MOrrelCourse::Future, "Future" },
                     { "Archived", MOrrelCourse::Archived, "Archived" }, { "expired", MOrrelCourse::Expired, "Expired" },
                     { "DELETED", MOrrelCourse::Deleted, "Deleted" },  { "paused", MOrrelCourse::Unknown, "Unknown" },
                     { "", MOrrelCourse::Unknown, "Unknown" } };
    for (const auto& row : statuses) {
        const MOrrelCourse course = MOrrelCourse::fromJson(QJsonObject{ { "courseStatus", row.text } });
        EXPECT_EQ(course.status(), row.status) << row.text;
        EXPECT_EQ(course.statusName(), row.name) << row.text;
    }

    // Local midnight is used because lastDay() is a calendar day. The milliseconds go into the
    // JSON as a double, which holds a number of this size exactly.
    const qint64 expiration = QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    const MOrrelCourse course = MOrrelCourse::fromJson(QJsonObject{ { "courseId", "c1" },
                                                                     { "title", "Algebra" },
                                                                     { "expirationDate", double(expiration) },
                                                                     { "startDate", "not a number" },
                                                                     { "teacherId", "0a1b" },
                                                                     { "courseStatus", "active" } });
    EXPECT_EQ(course.courseId(), "c1");
    EXPECT_EQ(course.title(), "Algebra");
    EXPECT_EQ(course.expirationDate().toMSecsSinceEpoch(), expiration);
    // The expiration is the first moment after the course: midnight at the start of 1 January 2021
    // makes 31 December 2020 the last day.
    EXPECT_EQ(course.lastDay(), QDate(2020, 12, 31));
    // A start date of the wrong type does not spoil the rest of the course; its time since the
    // epoch just reads as 0.
    EXPECT_EQ(course.startDate().toMSecsSinceEpoch(), 0);
    // The id is hexadecimal text in the JSON and raw bytes in the course: "0a1b" becomes the two
    // bytes 0A and 1B.
    EXPECT_EQ(course.teacherId(), QByteArray("\x0a\x1b"));

    // fromJson() itself refuses nothing: a bare number gives an empty course with invalid dates.
    // Refusing a malformed answer is left to the client calls, tested further down.
    const MOrrelCourse empty = MOrrelCourse::fromJson(QJsonValue(42));
    EXPECT_TRUE(empty.courseId().isEmpty() && empty.title().isEmpty() && empty.teacherId().isEmpty());
    EXPECT_FALSE(empty.expirationDate().isValid());
    EXPECT_FALSE(empty.startDate().isValid());
    EXPECT_FALSE(empty.lastDay().isValid());
    EXPECT_EQ(empty.status(), MOrrelCourse::Unknown);
}

TEST_F(CourseTest, AnUpdateReplacesTheListAndAFailureKeepsIt)
{
    // A list that was never updated reports an age of more than fifty years (1440 minutes times
    // 365 days times 50), so a check on age finds it out of date.
    EXPECT_GT(m_client.courseList().ageInMinutes(), 1440.0 * 365 * 50);
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE"), courseJson("b", "Algebra", "FUTURE"),
                          courseJson("c", "Old", "EXPIRED"), courseJson("d", "Later", "future") }));
    EXPECT_EQ(m_client.courseList().courses().size(), 4);
    EXPECT_LT(m_client.courseList().ageInMinutes(), 1.0);
    // The view drops only the expired course and keeps the order of the answer, so "Geometry"
    // stays ahead of "Algebra". The full list still holds all four.
    EXPECT_EQ(titles(m_client.courseList().activeOrFutureCourses()), (QStringList{ "Geometry", "Algebra", "Later" }));

    scriptStatus("/faculty_/tarvelgetcourses", 500);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));
    EXPECT_FALSE(listed.first().first().toBool());
    EXPECT_EQ(m_client.courseList().courses().size(), 4);
    EXPECT_EQ(m_client.courseFailureText(), "HTTP Code 500");

    // An empty array is a valid answer, not a failure: it clears the list, sets the update time
    // and removes the failure text left by the 500.
    ASSERT_TRUE(refresh({}));
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_TRUE(m_client.courseList().updateTime().isValid());
    EXPECT_TRUE(m_client.courseFailureText().isEmpty());

    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    // The list is emptied within the call, as the checks follow without a wait. Unlike an empty
    // answer, signing out also makes the update time invalid.
    m_client.signOut();
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_FALSE(m_client.courseList().updateTime().isValid());
}

TEST_F(CourseTest, AnAnswerOfAnotherFormFailsAndKeepsTheList)
{
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    const QDateTime updated = m_client.courseList().updateTime();
    // The table below points to these two replies, so they must outlive the loop. The slow one
    // carries a valid list, which leaves its timing as the one reason to fail.
    const MScriptedReply page = maintenancePage();
    const MScriptedReply slow =
        drip("application/json", QJsonDocument(QJsonArray{ courseJson("b", "Algebra", "ACTIVE") }).toJson());
    // One bad element refuses the whole answer: in the rows with 7 or "Algebra" the valid course
    // "b" comes first and still must not reach the list. The expected texts all differ, so a text
    // left from the row before would be noticed.
    const struct
    {
        const char* name;
        QJsonDocument body;          // used when no reply is given
        const MScriptedReply* reply;
        const char* text;
    } cases[] = {
        { "web page", QJsonDocument(), &page, "Unexpected answer from the service (text/html)" },
        { "no list", QJsonDocument(QJsonObject{ { "courses", 1 } }), nullptr,
          "Unexpected answer from the service (an object, not a list of courses)" },
        { "not an object", QJsonDocument(QJsonArray{ courseJson("b", "Algebra", "ACTIVE"), 7 }), nullptr,
          "Unexpected answer from the service (a course is a number, not an object)" },
        { "text", QJsonDocument(QJsonArray{ courseJson("b", "Algebra", "ACTIVE"), "Algebra" }), nullptr,
          "Unexpected answer from the service (a course is text, not an object)" },
        { "no id", QJsonDocument(QJsonArray{ courseJson("", "No id", "ACTIVE") }), nullptr,
          "Unexpected answer from the service (a course without courseId)" },
        { "title of another type", QJsonDocument(QJsonArray{ QJsonObject{ { "courseId", "x" }, { "title", 5 } } }),
          nullptr, "Unexpected answer from the service (a course without title)" },
        { "slow", QJsonDocument(), &slow, "The server is too slow to answer" },
    };
    for (const auto& c : cases) {
        // The address of the reply picks out the slow row; the other rows pass false.
        limitForDrip(c.reply == &slow);
        if (c.reply) {
            m_server.script("/faculty_/tarvelgetcourses", *c.reply);
        } else {
            MScriptedReply reply;
            // With the JSON content type set, the refusal has to come from the form of the body,
            // not from the type as with the web page.
            reply.contentType = "application/json";
            reply.body = c.body.toJson(QJsonDocument::Compact);
            m_server.script("/faculty_/tarvelgetcourses", reply);
        }
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        ASSERT_TRUE(waitFor(listed)) << c.name;
        EXPECT_FALSE(listed.first().first().toBool()) << c.name;
        EXPECT_EQ(m_client.courseFailureText(), c.text) << c.name;
        ASSERT_EQ(m_client.courseList().courses().size(), 1) << c.name;
        EXPECT_EQ(m_client.courseList().courses().first()->title(), "Geometry") << c.name;
        EXPECT_EQ(m_client.courseList().updateTime(), updated) << c.name;
    }
}

TEST_F(CourseTest, AnAddedCourseMustBeOneCourseOfThatForm)
{
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    const MScriptedReply page = maintenancePage();
    const MScriptedReply slow = drip("application/json", QJsonDocument(courseJson("n", "Algebra", "FUTURE")).toJson());
    // A row gives its answer in one of three ways, tried in this order: a ready reply, a status
    // other than 0, or a JSON body. The "a list" row holds one valid course and is refused all the
    // same, since this call takes a bare object.
    const struct
    {
        const char* name;
        QJsonDocument body;          // used when neither a reply nor a status is given
        const MScriptedReply* reply;
        int status;
        const char* text;
    } cases[] = {
        { "web page", QJsonDocument(), &page, 0, "Unexpected answer from the service (text/html)" },
        { "no title", QJsonDocument(QJsonObject{ { "courseId", "n" } }), nullptr, 0,
          "Unexpected answer from the service (a course without title)" },
        { "a list", QJsonDocument(QJsonArray{ courseJson("n", "Algebra", "FUTURE") }), nullptr, 0,
          "Unexpected answer from the service (a list, not a course)" },
        { "server error", QJsonDocument(), nullptr, 500, "HTTP Code 500" },
        { "slow", QJsonDocument(), &slow, 0, "The server is too slow to answer" },
    };
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    for (const auto& c : cases) {
        limitForDrip(c.reply == &slow);
        if (c.reply) {
            m_server.script("/faculty_/tarveladdcourse", *c.reply);
        } else if (c.status) {
            scriptStatus("/faculty_/tarveladdcourse", c.status);
        } else {
            MScriptedReply reply;
            reply.contentType = "application/json";
            reply.body = c.body.toJson(QJsonDocument::Compact);
            m_server.script("/faculty_/tarveladdcourse", reply);
        }
        // One spy serves all rows and its signals add up, so the row's own signal is the one at
        // index "before".
        const int before = added.count();
        m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
        ASSERT_TRUE(waitFor(added, before + 1)) << c.name;
        EXPECT_FALSE(added.at(before).first().toBool()) << c.name;
        EXPECT_EQ(m_client.courseFailureText(), c.text) << c.name;
        EXPECT_EQ(m_client.courseList().courses().size(), 1) << c.name;
    }
}

TEST_F(CourseTest, ASignInStartsWithoutTheCoursesOfTheOneBefore)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    // A course list asked for before the next sign-in comes after it.
    MScriptedReply late;
    late.contentType = "application/json";
    late.body = QJsonDocument(QJsonArray{ courseJson("b", "Their course", "ACTIVE") }).toJson(QJsonDocument::Compact);
    late.delayMs = 1500;
    m_server.script("/faculty_/tarvelgetcourses", late);
    // The refresh above has already made a request to this path, so the new one is counted from
    // here.
    const int before = requestsTo("/faculty_/tarvelgetcourses").size();
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    // The request must have reached the server before the next sign-in starts. Otherwise the
    // answer would not cross the change of user, which is the case tested.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/faculty_/tarvelgetcourses").size() == before + 1; }));

    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200), "other@school.example"));
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_FALSE(m_client.courseList().updateTime().isValid());
    // The overtaken call still ends with its signal, reporting false, so whoever waits for it is
    // released. Its course is dropped and the new sign-in stays valid.
    ASSERT_TRUE(waitFor(listed));
    EXPECT_FALSE(listed.first().first().toBool());
    EXPECT_EQ(m_client.courseFailureText(), "The sign-in changed while the service answered");
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_FALSE(m_client.courseList().updateTime().isValid());
    EXPECT_TRUE(m_client.isSignedIn());
}

TEST_F(CourseTest, ClonesAreOrderedByTitleWithoutRegardToCaseAndStably)
{
    // Courses without an id or a title never reach the list (the answer
    // would be refused), so every listed course may be cloned.
    ASSERT_TRUE(refresh({ courseJson("1", "algebra 2", "ACTIVE"), courseJson("2", "Algebra", "ARCHIVED"),
                          courseJson("3", "Biology", "ACTIVE"), courseJson("4", "algebra", "ACTIVE") }));
    // "Algebra" and "algebra" are equal without regard to case, so they keep the order of the
    // answer, course 2 before course 4. "algebra 2" was sent first but sorts after both. Archived
    // courses may be cloned too.
    EXPECT_EQ(titles(m_client.courseList().coursesForCloning()),
              (QStringList{ "Algebra", "algebra", "algebra 2", "Biology" }));
}

TEST_F(CourseTest, AnAddedCourseIsSentWithoutAnEmptyCloneSourceAndAppended)
{
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    const QDateTime updated = m_client.courseList().updateTime();
    scriptJson("/faculty_/tarveladdcourse", courseJson("new", "Algebra", "FUTURE"));
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    // The second call is made without waiting for the first, so both may be under way together.
    m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
    m_client.addCourse("Algebra", QDate(2030, 9, 1), "a", 2);
    ASSERT_TRUE(waitFor(added, 2));
    EXPECT_TRUE(added.first().first().toBool());
    // Both answers carry the id "new" and both are appended: 1 + 2 = 3. Adding does not look for
    // duplicates, nor does it count as an update of the list.
    EXPECT_EQ(m_client.courseList().courses().size(), 3);
    EXPECT_EQ(m_client.courseList().courses().last()->courseId(), "new");
    EXPECT_EQ(m_client.courseList().updateTime(), updated);

    const QList<MRecordedRequest> sent = requestsTo("/faculty_/tarveladdcourse");
    ASSERT_EQ(sent.size(), 2);
    for (const MRecordedRequest& request : sent) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        EXPECT_EQ(body.value("title").toString(), "Algebra");
        EXPECT_EQ(body.value("start").toDouble(),
                  double(QDateTime(QDate(2030, 9, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch()));
        EXPECT_TRUE(body.value("AppInfo").isObject());
        // The requests are told apart by their semesters, not by their order of arrival. Without a
        // clone source the key must be absent altogether, not present with an empty text.
        if (body.value("numSemesters").toInt() == 1) {
            EXPECT_FALSE(body.contains("cloneFrom"));
        } else {
            // A missing number would read as 0 and land in this branch, where this check catches
            // it.
            EXPECT_EQ(body.value("numSemesters").toInt(), 2);
            EXPECT_EQ(body.value("cloneFrom").toString(), "a");
        }
    }

    scriptStatus("/faculty_/tarveladdcourse", 500);
    m_client.addCourse("Other", QDate(2030, 9, 1), QString(), 1);
    ASSERT_TRUE(waitFor(added, 3));
    EXPECT_FALSE(added.at(2).first().toBool());
    EXPECT_EQ(m_client.courseList().courses().size(), 3);
}

}  // namespace morrelcourses_test
