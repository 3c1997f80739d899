/*
 * Writes the options as a JSON object in which a flag that is off is left out, not written as
 * false; Content is there in either case.
 */
#include "morrelassignmentoptions.h"

void MOrrelAssignmentOptions::setChoiceDelay(qint32 seconds)
{
    // Set delayChoices first: while it is off, or with 0 seconds, the call leaves the delay as it
    // was, 10 by default.
    if (delayChoices && seconds > 0)
        m_choiceDelay = seconds;
}

QJsonObject MOrrelAssignmentOptions::toJson() const
{
    // A content value other than 0 is written as DifferentQuestions, and both scramble flags are
    // then left out.
    const bool same = content == kSameQuestions;
    QJsonObject options{ { QStringLiteral("Content"),
                           same ? QStringLiteral("SameQuestions") : QStringLiteral("DifferentQuestions") } };
    // Different questions are scrambled by their nature.
    if (same && scrambleQuestions)
        options.insert(QStringLiteral("ScrambleQuestions"), true);
    if (same && scrambleChoices)
        options.insert(QStringLiteral("ScrambleChoices"), true);
    if (askAdditionalQuestions) {
        options.insert(QStringLiteral("AskAdditionalQuestions"), true);
        options.insert(QStringLiteral("AdditionalQuestionsRule"),
                       QJsonObject{ { QStringLiteral("PercentRequired"), int(percentRequired) } });
    }
    if (delayChoices) {
        options.insert(QStringLiteral("DelayChoices"), true);
        options.insert(QStringLiteral("ChoiceDelay"), int(m_choiceDelay));
    }
    if (hideAnswers)
        options.insert(QStringLiteral("HideAnswers"), true);
    return options;
}
