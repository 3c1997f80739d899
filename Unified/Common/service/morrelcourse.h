#pragma once

// One of the teacher's courses on the online service, read from the
// service's course object, and the course list that the service client
// keeps: every record is owned by the list, and the views hand out the
// list's own records, valid until the list is next replaced or emptied.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QJsonValue;

class MOrrelCourse
{
public:
    enum Status { Active = 0, Future = 1, Archived = 2, Expired = 3, Deleted = 4, Unknown = 5 };

    MOrrelCourse() = default;
    // A value that is not an object gives a course with every field empty
    // or invalid and the status Unknown.
    static MOrrelCourse fromJson(const QJsonValue& value);
    // The code of a service status text, matched without regard to case.
    static Status statusFromText(const QString& text);
    static QString statusName(Status status);

    const QString& courseId() const { return m_courseId; }
    const QString& title() const { return m_title; }
    // The first moment at which the course is over.
    const QDateTime& expirationDate() const { return m_expirationDate; }
    const QDateTime& startDate() const { return m_startDate; }
    const QByteArray& teacherId() const { return m_teacherId; }
    Status status() const { return m_status; }
    QString statusName() const { return statusName(m_status); }
    // The course's last day: the expiration's calendar day (local time)
    // minus one day; invalid without an expiration.
    QDate lastDay() const;

private:
    QString m_courseId;
    QString m_title;
    QDateTime m_expirationDate;
    QDateTime m_startDate;
    QByteArray m_teacherId;
    Status m_status = Unknown;
};

class MOrrelCourseList
{
public:
    MOrrelCourseList() = default;
    ~MOrrelCourseList();
    MOrrelCourseList(const MOrrelCourseList&) = delete;
    MOrrelCourseList& operator=(const MOrrelCourseList&) = delete;

    const QList<MOrrelCourse*>& courses() const { return m_courses; }
    // Invalid until the first update and after clear.
    const QDateTime& updateTime() const { return m_updated; }
    // Minutes since the last update; without one, the minutes since early
    // January 1970, far above any threshold.
    double ageInMinutes() const;
    // The courses with status Active or Future, in list order.
    QList<MOrrelCourse*> activeOrFutureCourses() const;
    // The courses with both an id and a title, sorted stably by title
    // without regard to case.
    QList<MOrrelCourse*> coursesForCloning() const;

    // Deletes the old records, takes the new ones and sets the update time.
    void replace(const QList<MOrrelCourse>& courses);
    // Adds one course at the end; the update time stays.
    void append(const MOrrelCourse& course);
    // Deletes every record and forgets the update time.
    void clear();

private:
    void deleteCourses();

    QList<MOrrelCourse*> m_courses;
    QDateTime m_updated;
};
