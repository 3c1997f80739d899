// The course calls of the service client: fetching the teacher's course
// list and adding a course. Both change the list only in their reply slots,
// and only with an answer of the expected form: a list of course objects,
// each with an id and a title (one course object for an added course).
// Anything else fails and leaves the list as it was, so an unusable answer
// never empties the list or adds a blank course; neither does an answer to a
// call of an earlier sign-in.
#include "morrelinterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

namespace {

// Empty when the value is a course the list may hold; else what it is.
QString courseProblem(const QJsonValue& value)
{
    if (!value.isObject())
        return QStringLiteral("a course is %1, not an object").arg(MOrrelInterface::jsonKindText(value));
    const QJsonObject course = value.toObject();
    for (const char* member : { "courseId", "title" }) {
        const QJsonValue text = course.value(QLatin1String(member));
        if (!text.isString() || text.toString().isEmpty())
            return QStringLiteral("a course without %1").arg(QLatin1String(member));
    }
    return QString();
}

} // namespace

void MOrrelInterface::updateCourseList()
{
    if (!sendGet(MOrrelEndpoint::GetCourses, &MOrrelInterface::replyFinishedUpdateCourseList))
        failLater([this] {
            m_courseFailure = notSentResult().message;
            emit doneUpdateCourseList(false);
        });
}

void MOrrelInterface::refuseEarlierSignIn(bool earlier, MOrrelActionResult& result) const
{
    if (earlier && !result.failed)
        result.setError(tr("The sign-in changed while the service answered"));
}

void MOrrelInterface::replyFinishedUpdateCourseList()
{
    // Asked for under an earlier sign-in, the courses are not this sign-in's.
    const bool earlier = !sentUnderThisSignIn();
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(MOrrelEndpoint::GetCourses, result, json))
        return;
    refuseEarlierSignIn(earlier, result);
    QList<MOrrelCourse> courses;
    if (requireJson(result)) {
        if (!json.isArray())
            result.setError(unexpectedAnswerText(QStringLiteral("an object, not a list of courses")));
        const QJsonArray array = json.array();
        for (const QJsonValue& value : array) {
            const QString problem = courseProblem(value);
            if (!problem.isEmpty()) {
                result.setError(unexpectedAnswerText(problem));
                break;
            }
            courses << MOrrelCourse::fromJson(value);
        }
    }
    if (!result.failed)
        m_courses.replace(courses);
    m_courseFailure = result.message;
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
        failLater([this] {
            m_courseFailure = notSentResult().message;
            emit doneAddCourse(false);
        });
}

void MOrrelInterface::replyFinishedAddCourse()
{
    const bool earlier = !sentUnderThisSignIn();
    MOrrelActionResult result;
    QJsonDocument json;
    if (!readFinishedReply(MOrrelEndpoint::AddCourse, result, json))
        return;
    refuseEarlierSignIn(earlier, result);
    if (requireJson(result)) {
        const QString problem = json.isObject() ? courseProblem(json.object()) : QStringLiteral("a list, not a course");
        if (!problem.isEmpty())
            result.setError(unexpectedAnswerText(problem));
    }
    if (!result.failed)
        m_courses.append(MOrrelCourse::fromJson(json.object()));
    m_courseFailure = result.message;
    emit doneAddCourse(!result.failed);
}
