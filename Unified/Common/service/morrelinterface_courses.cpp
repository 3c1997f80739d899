// The course calls of the service client: fetching the teacher's course
// list and adding a course. Both change the list only in their reply slots.
#include "morrelinterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

void MOrrelInterface::updateCourseList()
{
    if (!sendGet(MOrrelEndpoint::GetCourses, &MOrrelInterface::replyFinishedUpdateCourseList))
        failLater([this] { emit doneUpdateCourseList(false); });
}

void MOrrelInterface::replyFinishedUpdateCourseList()
{
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(result, json))
        return;
    if (!result.failed) {
        // A body that is no array empties the list.
        QList<MOrrelCourse> courses;
        const QJsonArray array = json.array();
        for (const QJsonValue& value : array)
            courses << MOrrelCourse::fromJson(value);
        m_courses.replace(courses);
    }
    emit doneUpdateCourseList(!result.failed);
}

void MOrrelInterface::addCourse(const QString& title, const QDate& start, const QString& cloneFrom, int numSemesters)
{
    QJsonObject body = makeRequestEnvelope();
    body.insert(QStringLiteral("start"), double(QDateTime(start, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch()));
    body.insert(QStringLiteral("title"), title);
    if (!cloneFrom.isEmpty())
        body.insert(QStringLiteral("cloneFrom"), cloneFrom);
    body.insert(QStringLiteral("numSemesters"), numSemesters);
    if (!sendJson(MOrrelEndpoint::AddCourse, QJsonDocument(body).toJson(QJsonDocument::Compact),
                  &MOrrelInterface::replyFinishedAddCourse))
        failLater([this] { emit doneAddCourse(false); });
}

void MOrrelInterface::replyFinishedAddCourse()
{
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(result, json))
        return;
    if (!result.failed)
        m_courses.append(MOrrelCourse::fromJson(json.object()));
    emit doneAddCourse(!result.failed);
}
