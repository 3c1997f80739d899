// The course records and the course calls: the JSON form with its status
// codes and dates, the list's replacement, growth and views, and what the
// add-course request sends.

#include "servicetesting.h"

#include <QJsonArray>

namespace morrelcourses_test {

namespace {

class CourseTest : public CourseDatesTest
{
protected:
    bool refresh(const QJsonArray& courses)
    {
        scriptCourses(courses);
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        return waitFor(listed) && listed.first().first().toBool();
    }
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
    EXPECT_EQ(course.lastDay(), QDate(2020, 12, 31));
    EXPECT_EQ(course.startDate().toMSecsSinceEpoch(), 0);
    EXPECT_EQ(course.teacherId(), QByteArray("\x0a\x1b"));

    const MOrrelCourse empty = MOrrelCourse::fromJson(QJsonValue(42));
    EXPECT_TRUE(empty.courseId().isEmpty() && empty.title().isEmpty() && empty.teacherId().isEmpty());
    EXPECT_FALSE(empty.expirationDate().isValid());
    EXPECT_FALSE(empty.startDate().isValid());
    EXPECT_FALSE(empty.lastDay().isValid());
    EXPECT_EQ(empty.status(), MOrrelCourse::Unknown);
}

TEST_F(CourseTest, AnUpdateReplacesTheListAndAFailureKeepsIt)
{
    EXPECT_GT(m_client.courseList().ageInMinutes(), 1440.0 * 365 * 50);
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE"), courseJson("b", "Algebra", "FUTURE"),
                          courseJson("c", "Old", "EXPIRED"), courseJson("d", "Later", "future") }));
    EXPECT_EQ(m_client.courseList().courses().size(), 4);
    EXPECT_LT(m_client.courseList().ageInMinutes(), 1.0);
    EXPECT_EQ(titles(m_client.courseList().activeOrFutureCourses()), (QStringList{ "Geometry", "Algebra", "Later" }));

    scriptStatus("/faculty_/tarvelgetcourses", 500);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));
    EXPECT_FALSE(listed.first().first().toBool());
    EXPECT_EQ(m_client.courseList().courses().size(), 4);
    EXPECT_EQ(m_client.courseFailureText(), "HTTP Code 500");

    ASSERT_TRUE(refresh({}));
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_TRUE(m_client.courseList().updateTime().isValid());
    EXPECT_TRUE(m_client.courseFailureText().isEmpty());

    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    m_client.signOut();
    EXPECT_TRUE(m_client.courseList().courses().isEmpty());
    EXPECT_FALSE(m_client.courseList().updateTime().isValid());
}

TEST_F(CourseTest, AnAnswerOfAnotherFormFailsAndKeepsTheList)
{
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    const QDateTime updated = m_client.courseList().updateTime();
    const MScriptedReply page = maintenancePage();
    const struct
    {
        const char* name;
        QJsonDocument body; // null: the web page
        const char* text;
    } cases[] = {
        { "web page", QJsonDocument(), "Unexpected answer from the service (text/html)" },
        { "no list", QJsonDocument(QJsonObject{ { "courses", 1 } }),
          "Unexpected answer from the service (an object, not a list of courses)" },
        { "not an object", QJsonDocument(QJsonArray{ courseJson("b", "Algebra", "ACTIVE"), 7 }),
          "Unexpected answer from the service (a course is a number, not an object)" },
        { "no id", QJsonDocument(QJsonArray{ courseJson("", "No id", "ACTIVE") }),
          "Unexpected answer from the service (a course without courseId)" },
        { "title of another type", QJsonDocument(QJsonArray{ QJsonObject{ { "courseId", "x" }, { "title", 5 } } }),
          "Unexpected answer from the service (a course without title)" },
    };
    for (const auto& c : cases) {
        if (c.body.isNull()) {
            m_server.script("/faculty_/tarvelgetcourses", page);
        } else {
            MScriptedReply reply;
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

    // An added course must be one course of that form too.
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    m_server.script("/faculty_/tarveladdcourse", page);
    m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
    ASSERT_TRUE(waitFor(added));
    scriptJson("/faculty_/tarveladdcourse", { { "courseId", "n" } });
    m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
    ASSERT_TRUE(waitFor(added, 2));
    EXPECT_FALSE(added.at(0).first().toBool());
    EXPECT_FALSE(added.at(1).first().toBool());
    EXPECT_EQ(m_client.courseFailureText(), "Unexpected answer from the service (a course without title)");
    EXPECT_EQ(m_client.courseList().courses().size(), 1);
}


TEST_F(CourseTest, ClonesAreOrderedByTitleWithoutRegardToCaseAndStably)
{
    // Courses without an id or a title never reach the list (the answer
    // would be refused), so every listed course may be cloned.
    ASSERT_TRUE(refresh({ courseJson("1", "algebra 2", "ACTIVE"), courseJson("2", "Algebra", "ARCHIVED"),
                          courseJson("3", "Biology", "ACTIVE"), courseJson("4", "algebra", "ACTIVE") }));
    EXPECT_EQ(titles(m_client.courseList().coursesForCloning()),
              (QStringList{ "Algebra", "algebra", "algebra 2", "Biology" }));
}

TEST_F(CourseTest, AnAddedCourseIsSentWithoutAnEmptyCloneSourceAndAppended)
{
    ASSERT_TRUE(refresh({ courseJson("a", "Geometry", "ACTIVE") }));
    const QDateTime updated = m_client.courseList().updateTime();
    scriptJson("/faculty_/tarveladdcourse", courseJson("new", "Algebra", "FUTURE"));
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    m_client.addCourse("Algebra", QDate(2030, 9, 1), QString(), 1);
    m_client.addCourse("Algebra", QDate(2030, 9, 1), "a", 2);
    ASSERT_TRUE(waitFor(added, 2));
    EXPECT_TRUE(added.first().first().toBool());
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
        if (body.value("numSemesters").toInt() == 1) {
            EXPECT_FALSE(body.contains("cloneFrom"));
        } else {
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
