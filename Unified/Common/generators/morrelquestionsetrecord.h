#pragma once

// The record in which one question set travels to the online assignment
// service: what identifies the set and its options, its title and
// directions, and what the service must know of its questions. The set's
// export fills it; the service client adds the question records and writes
// it as its JSON.

#include "foundation/cstring.h"

#include <QByteArray>
#include <QList>

class MGenerator;
class MOrrelQuestionRecord;

class MOrrelQuestionSetRecord
{
public:
    // Empty texts and lists, counts 0, flags false.
    explicit MOrrelQuestionSetRecord(MGenerator* generator);
    ~MOrrelQuestionSetRecord();
    MOrrelQuestionSetRecord(const MOrrelQuestionSetRecord&) = delete;
    MOrrelQuestionSetRecord& operator=(const MOrrelQuestionSetRecord&) = delete;

    // Takes ownership.
    void addQuestion(MOrrelQuestionRecord* record) { questions.append(record); }
    void addAdditionalQuestion(MOrrelQuestionRecord* record) { additionalQuestions.append(record); }

    // Not owned: the set in the document.
    MGenerator* generator;
    QString className;
    // The set's options fingerprint.
    QByteArray settings;
    // Markup; empty when the directions cannot be written as markup.
    QString directions;
    QString description;
    QString originalProduct;
    qint32 numChoices = 0;
    QList<MOrrelQuestionRecord*> questions;
    QList<MOrrelQuestionRecord*> additionalQuestions;
    bool modifiedByUser = false;
    bool usesGreatestInteger = false;
    bool usesCombinatorics = false;
    bool usesVectors = false;
    bool usesLineThickness = false;
    // 0 no question has "None of these", 1 some, 2 all.
    qint32 noneOfTheseMode = 0;
};
