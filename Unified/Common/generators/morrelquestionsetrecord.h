#pragma once

// The record in which one question set travels to the online assignment
// service: what identifies the set and its options, its title and
// directions, and what the service must know of its questions. The set's
// export fills it; the service client adds the question records and writes
// it as its JSON.

#include "questions/morrelquestionrecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>

class MGenerator;

// Settings followed by IdConsts, to the numbers of the questions that have
// them, counted through the whole assignment from 1.
using MOrrelIdentityMap = QMap<QByteArray, QList<int>>;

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

    QJsonObject toJson() const;
    // From the program's current notation and line preferences.
    QJsonObject preferencesJson() const;
    void addImagesTo(MOrrelImageMap& images) const;
    // The counter runs on through every set of the assignment: each of this
    // set's questions adds 1, and the new number goes to the list when the
    // question has no multiple-choice form the service could use (a
    // construction topic, or choices that look alike).
    void appendFreeResponseOnlyNumbers(QStringList& numbers, int& counter) const;
    void addIdentityKeys(MOrrelIdentityMap& identities, int& counter) const;
    // Sets from other editions and custom questions cannot make new ones.
    bool canMakeMoreQuestions() const;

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
