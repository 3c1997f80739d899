#pragma once

// The kit's choice rules (choicerules.h) on a few questions of one topic,
// for the regression cases of its tests: how many answers give themselves
// away, and whether twins by the kit's canonical form share a signature.

#include "choicelooks.h"
#include "choicerules.h"
#include "topickit.h"

#include "generators/mgenerator.h"
#include "questions/mexpquestion.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The question's body, its answer and the choices a page shows, and the
// first look the answer stands alone in, for a failure's message.
inline QString describeChoices(const MExpQuestion& q)
{
    QStringList choices;
    for (int i = 0; i < shownChoiceCount(q); ++i)
        choices << q.getChoiceText(i).toQString();
    const QString look = answerLoneLook(q);
    return q.getQuestionText().toQString() + QStringLiteral(" => ") + q.getChoiceText(q.getCorrectIndex()).toQString()
        + QStringLiteral(" among ") + choices.join(QStringLiteral(" | "))
        + (look.isEmpty() ? QString() : QStringLiteral(" (alone in its ") + look + QLatin1Char(')'));
}

// The multiple-choice questions among count made on the seed (both
// question types in turn) whose answer gives itself away, by its printed
// form or a look (choicelooks.h), but those allowed; example receives the
// last one (describeChoices).
inline int kitGiveaways(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                        QString* example = nullptr,
                        const std::function<bool(const MExpQuestion&)>& allowed = nullptr)
{
    int giveaways = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (q.getQuestionType() != kQuestionMultipleChoice || (!answerGivesItselfAway(q) && answerLoneLook(q).isEmpty())
            || (allowed && allowed(q)))
            return;
        ++giveaways;
        if (example)
            *example = describeChoices(q);
    }, true);
    return giveaways;
}

// The questions among count (made on the seed, both question types in
// turn, each with the choices it drew) whose answer stands alone in the
// look named (choicelooks.h); example receives the last one.
inline int kitAnswersAloneInLook(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                                 const QString& look, QString* example = nullptr)
{
    int alone = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (!answerLoneLooks(q).contains(look))
            return;
        ++alone;
        if (example)
            *example = describeChoices(q);
    }, true);
    return alone;
}

// Expects no answer among count questions of each case (made on the seed,
// both question types in turn) to give itself away.
inline void expectNoGiveaways(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, unsigned seed, int count)
{
    for (const MTopicOptions& options : cases) {
        QString example;
        EXPECT_EQ(kitGiveaways(topic, options, seed, count, &example), 0)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

// Makes count questions of the set and expects every two that are twins
// for a student (one canonical question) to share a signature, so that the
// set refuses the second; the number of twins met.
inline int expectTwinsShareASignature(MGenerator& set, int count)
{
    QHash<QString, MQuestionSignature> seen;
    int twins = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        const auto* q = static_cast<const MExpQuestion*>(made.get());
        EXPECT_FALSE(q->isRejected());
        const QString key = canonicalQuestion(*q);
        const auto found = seen.constFind(key);
        if (found == seen.constEnd()) {
            seen.insert(key, q->getSignature());
            continue;
        }
        ++twins;
        EXPECT_EQ(found.value(), q->getSignature()) << q->getQuestionText().toQString().toStdString();
    }
    return twins;
}
