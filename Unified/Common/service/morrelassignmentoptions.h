#pragma once

// How the service hands an assignment out: the choices of the Post
// Assignment dialog, written as the document's "Options" object.

#include <QJsonObject>

class MOrrelAssignmentOptions
{
public:
    enum Content : qint32 { kSameQuestions = 0, kDifferentQuestions = 1 };

    qint32 content = kSameQuestions;
    // Only with the same questions for everyone.
    bool scrambleQuestions = false;
    bool scrambleChoices = false;
    bool delayChoices = false;
    bool askAdditionalQuestions = false;
    // Of the set's designed length, 1 to 100 from the dialog.
    qint32 percentRequired = 0;
    bool hideAnswers = false;

    qint32 choiceDelay() const { return m_choiceDelay; }
    // Seconds; taken only while delay choices is set and when positive.
    void setChoiceDelay(qint32 seconds);

    QJsonObject toJson() const;

private:
    qint32 m_choiceDelay = 10;
};
