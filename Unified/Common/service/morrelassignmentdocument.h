#pragma once

// The assignment document that a post sends: the heading, the options, the
// schedule, the courses and one object per question set, with the pictures
// and question identities that the posting reads from the same records.
// The posting driver fills it on the GUI thread once every export worker has
// finished; it owns none of the set records.

#include "morrelassignmentoptions.h"

#include "generators/morrelquestionsetrecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class MOrrelAssignmentDocument
{
public:
    QString title;
    QString subtitle;
    MOrrelAssignmentOptions options;
    // Invalid when not scheduled.
    QDateTime startDate;
    QDateTime dueDate;
    // The identifiers of the selected courses, in the course list's order.
    QStringList courseIds;
    // In document order; not owned.
    QList<MOrrelQuestionSetRecord*> sets;

    QJsonObject toJson() const;
    // The instant in UTC, whole seconds: "2016-03-04T22:00:00Z".
    static QString dateText(const QDateTime& dateTime);

    // One picture per hash over every set, for the query and the upload.
    MOrrelImageMap images() const;
    // Question numbers run through all sets from 1.
    QStringList freeResponseOnlyNumbers() const;
    MOrrelIdentityMap identities() const;
};
