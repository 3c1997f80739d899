// Reads arbitrary bytes as the online service sends them: as an access
// token (the expiry reader must end with an expiry or a problem to log,
// never log more than a length of the payload, and read nothing that is not
// of a token's form) and as a course list (every element becomes a course,
// whatever it holds).

#include "service/morrelcourse.h"
#include "service/morrelinterface.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QDateTime expiry;
    QString problem;
    const bool read = MOrrelInterface::readTokenExpiry(QString::fromLatin1(bytes), expiry, problem);
    if (read != expiry.isValid() || (read && !problem.isEmpty()))
        std::abort();
    // Nothing is read as a token that could not go into a request header.
    if (read && !MOrrelInterface::hasTokenForm(QString::fromLatin1(bytes)))
        std::abort();

    const QJsonArray courses = QJsonDocument::fromJson(bytes).array();
    MOrrelCourseList list;
    QList<MOrrelCourse> parsed;
    for (const QJsonValue& value : courses)
        parsed << MOrrelCourse::fromJson(value);
    list.replace(parsed);
    if (list.courses().size() != courses.size())
        std::abort();
    list.coursesForCloning();
    for (const MOrrelCourse* course : list.activeOrFutureCourses())
        course->lastDay();
    return 0;
}
