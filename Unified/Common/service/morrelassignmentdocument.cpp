/*
 * Turns an assignment's heading, options, schedule, courses and question sets into the JSON object
 * to post. The pictures, question numbers and identity keys come from separate walks over the same
 * sets, so the set records must still be alive at each call.
 */
#include "morrelassignmentdocument.h"

#include <QJsonArray>

QString MOrrelAssignmentDocument::dateText(const QDateTime& dateTime)
{
    // The pattern writes no zone, so the Z is added by hand; toUTC makes it true: 17:00 at UTC-5
    // becomes 22:00:00Z.
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QJsonObject MOrrelAssignmentDocument::toJson() const
{
    QJsonArray generators;
    for (const MOrrelQuestionSetRecord* set : sets)
        generators.append(set->toJson());
    QJsonObject assignment{ { QStringLiteral("Title"), title },
                            { QStringLiteral("Subtitle"), subtitle },
                            { QStringLiteral("Options"), options.toJson() },
                            { QStringLiteral("Generator"), generators } };
    if (startDate.isValid())
        assignment.insert(QStringLiteral("StartDate"), dateText(startDate));
    if (dueDate.isValid())
        assignment.insert(QStringLiteral("DueDate"), dateText(dueDate));
    if (!courseIds.isEmpty())
        assignment.insert(QStringLiteral("Courses"), QJsonArray::fromStringList(courseIds));
    return assignment;
}

MOrrelImageMap MOrrelAssignmentDocument::images() const
{
    MOrrelImageMap map;
    for (const MOrrelQuestionSetRecord* set : sets)
        set->addImagesTo(map);
    return map;
}

QStringList MOrrelAssignmentDocument::freeResponseOnlyNumbers() const
{
    QStringList numbers;
    // One counter is handed from set to set, as in identities(); both walks must keep the same set
    // order for their numbers to agree.
    int counter = 0;
    for (const MOrrelQuestionSetRecord* set : sets)
        set->appendFreeResponseOnlyNumbers(numbers, counter);
    return numbers;
}

MOrrelIdentityMap MOrrelAssignmentDocument::identities() const
{
    MOrrelIdentityMap map;
    int counter = 0;
    for (const MOrrelQuestionSetRecord* set : sets)
        set->addIdentityKeys(map, counter);
    return map;
}
