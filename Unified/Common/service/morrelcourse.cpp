/*
 * Reads courses from the service's JSON and keeps them in a list that owns them. Parsing does not
 * fail: a missing or odd member ends as an empty, invalid or Unknown field. The list stores each
 * course as its own heap object and hands out those pointers in filtered views, so replacing or
 * clearing it ends the life of all pointers given out before.
 */
#include "morrelcourse.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

struct StatusRow
{
    MOrrelCourse::Status status;
    const char* serviceText;
    const char* displayName;
};

// One table serves both directions, from service text to code and from code to display name.
// Unknown has no row; it is what both lookups fall back to.
const StatusRow kStatuses[] = {
    { MOrrelCourse::Active, "ACTIVE", "Active" },       { MOrrelCourse::Future, "FUTURE", "Future" },
    { MOrrelCourse::Archived, "ARCHIVED", "Archived" }, { MOrrelCourse::Expired, "EXPIRED", "Expired" },
    { MOrrelCourse::Deleted, "DELETED", "Deleted" },
};

// JavaScript's range of dates; a number beyond it is no date at all.
constexpr double kMaxMilliseconds = 8.64e15;

// Milliseconds since 1970 UTC: invalid when missing, the instant 0 when
// present but not a number.
QDateTime dateMember(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    // A JSON null is not undefined: it counts as present and gives the instant 0 below.
    if (value.isUndefined())
        return QDateTime();
    if (!value.isDouble())
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const double ms = value.toDouble();
    // Tested before the cast, because converting a double outside the range of qint64 is
    // undefined. A fraction is cut off by the cast: 1500.7 becomes 1500.
    if (!std::isfinite(ms) || std::fabs(ms) > kMaxMilliseconds)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

} // namespace

MOrrelCourse MOrrelCourse::fromJson(const QJsonValue& value)
{
    MOrrelCourse course;
    if (!value.isObject())
        return course;
    const QJsonObject object = value.toObject();
    course.m_courseId = object.value(QStringLiteral("courseId")).toString();
    course.m_title = object.value(QStringLiteral("title")).toString();
    course.m_expirationDate = dateMember(object, "expirationDate");
    course.m_startDate = dateMember(object, "startDate");
    // A member that is missing or not a string reads as empty text and gives an empty id.
    course.m_teacherId = QByteArray::fromHex(object.value(QStringLiteral("teacherId")).toString().toLatin1());
    course.m_status = statusFromText(object.value(QStringLiteral("courseStatus")).toString());
    return course;
}

MOrrelCourse::Status MOrrelCourse::statusFromText(const QString& text)
{
    for (const StatusRow& row : kStatuses)
        if (text.compare(QLatin1String(row.serviceText), Qt::CaseInsensitive) == 0)
            return row.status;
    return Unknown;
}

QString MOrrelCourse::statusName(Status status)
{
    for (const StatusRow& row : kStatuses)
        if (row.status == status)
            return QString::fromLatin1(row.displayName);
    return QStringLiteral("Unknown");
}

QDate MOrrelCourse::lastDay() const
{
    if (!m_expirationDate.isValid())
        return QDate();
    // The day is taken in local time before the step back: an expiration at 00:00 local time on 1
    // June gives 31 May.
    return m_expirationDate.toLocalTime().date().addDays(-1);
}

// --- the list -------------------------------------------------------------------------

MOrrelCourseList::~MOrrelCourseList()
{
    deleteCourses();
}

// A never filled list counts from 2 January 1970, so a caller comparing with a threshold needs no
// special case for it. The result is negative if the system clock was set back after the update.
double MOrrelCourseList::ageInMinutes() const
{
    static const QDateTime earlyJanuary1970(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC);
    const QDateTime since = m_updated.isValid() ? m_updated : earlyJanuary1970;
    return double(since.msecsTo(QDateTime::currentDateTimeUtc())) / 60000.0;
}

QList<MOrrelCourse*> MOrrelCourseList::activeOrFutureCourses() const
{
    QList<MOrrelCourse*> view;
    for (MOrrelCourse* course : m_courses)
        if (course->status() == MOrrelCourse::Active || course->status() == MOrrelCourse::Future)
            view << course;
    return view;
}

QList<MOrrelCourse*> MOrrelCourseList::coursesForCloning() const
{
    QList<MOrrelCourse*> view;
    for (MOrrelCourse* course : m_courses)
        if (!course->courseId().isEmpty() && !course->title().isEmpty())
            view << course;
    // Sorts the pointers of the view; the list itself keeps its order. Titles that differ in case
    // alone compare as equal and stay in list order.
    std::stable_sort(view.begin(), view.end(), [](const MOrrelCourse* a, const MOrrelCourse* b) {
        return a->title().compare(b->title(), Qt::CaseInsensitive) < 0;
    });
    return view;
}

// The old records are deleted before the new ones are copied in, so holders of old pointers must
// fetch a new view afterwards.
void MOrrelCourseList::replace(const QList<MOrrelCourse>& courses)
{
    deleteCourses();
    for (const MOrrelCourse& course : courses)
        m_courses << new MOrrelCourse(course);
    m_updated = QDateTime::currentDateTimeUtc();
}

void MOrrelCourseList::append(const MOrrelCourse& course)
{
    // Existing records stay where they are, so older pointers remain good, but a view taken
    // earlier lacks the new course.
    m_courses << new MOrrelCourse(course);
}

void MOrrelCourseList::clear()
{
    deleteCourses();
    m_updated = QDateTime();
}

void MOrrelCourseList::deleteCourses()
{
    // qDeleteAll frees the objects and leaves their pointers in the list; the clear must follow so
    // that none is used or deleted again.
    qDeleteAll(m_courses);
    m_courses.clear();
}
