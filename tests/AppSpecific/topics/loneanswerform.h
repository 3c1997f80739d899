#pragma once

// How often a topic's answer is the only choice of its printed form (the
// only whole number among fractions, the only one without a root, the only
// one-value set), so that a student could pick it by its look. The forms
// are the ones the topics themselves look for (choiceforms.h).

#include "topickit.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "topicsupport/choiceforms.h"

#include <QList>
#include <QString>
#include <QStringList>

// Whether the question's answer is the only one of its printed form.
inline bool answerIsAloneInItsForm(const MExpQuestion& q)
{
    const int correct = q.getCorrectIndex();
    const QString form = choiceforms::printedForm(q.choiceAt(correct));
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i != correct && choiceforms::printedForm(q.choiceAt(i)) == form)
            return false;
    }
    return true;
}

// The share (0 ... 1) of count questions of the options, made on the seed,
// whose answer is alone in its form; lonely receives the first such
// question's choices.
inline double loneAnswerFormShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                  QString* lonely = nullptr, unsigned seed = 3)
{
    int made = 0;
    int alone = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (q.isRejected())
            return;
        // "No solution" has no second of its form: two empty sets would be
        // one choice. Empty sets stand among other questions' wrong choices.
        const MMathList& answer = q.choiceAt(q.getCorrectIndex());
        if (answer.count() == 1 && choiceforms::printedForm(answer).startsWith(QLatin1String("0 values")))
            return;
        ++made;
        if (!answerIsAloneInItsForm(q))
            return;
        if (lonely && alone == 0) {
            // The first such question's choices, the answer starred.
            for (int i = 0; i < q.getNumChoices(); ++i) {
                *lonely += q.getChoiceText(i).toQString() + (i == q.getCorrectIndex() ? "*" : "");
                *lonely += QStringLiteral(" | ");
            }
        }
        ++alone;
    });
    return made == 0 ? 0 : double(alone) / made;
}

// The bound the kit holds every topic to.
constexpr double kLoneAnswerFormLimit = 0.02;

// The share (0 ... 1) of count questions of the options, made on the seed,
// whose answer gives itself away by the sweep's own rule
// (answerGivesItselfAway of choicerules.h, which tells 1/3 from 2/(x + 6));
// example receives the first such question's choices.
inline double kitGiveawayShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                               QString* example = nullptr, unsigned seed = 3)
{
    int made = 0;
    int giveaways = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (q.isRejected())
            return;
        ++made;
        if (!answerGivesItselfAway(q))
            return;
        if (example && giveaways == 0) {
            for (int i = 0; i < q.getNumChoices(); ++i)
                *example += q.getChoiceText(i).toQString() + (i == q.getCorrectIndex() ? "* | " : " | ");
        }
        ++giveaways;
    });
    return made == 0 ? 0 : double(giveaways) / made;
}

// For the presets and the named cases of the topic: the share of the kit's
// giveaways among count questions on the seed is within the kit's bound.
inline void expectFewKitGiveaways(const MTopicKitTopic& topic, QList<MTopicOptions> cases,
                                  const QList<MTopicOptions>& topicCases, const QStringList& names, int count,
                                  unsigned seed)
{
    int found = 0;
    for (const MTopicOptions& options : topicCases) {
        if (names.contains(options.name)) {
            cases << options;
            ++found;
        }
    }
    ASSERT_EQ(found, names.size()) << "a named case is missing";
    for (const MTopicOptions& options : cases) {
        QString example;
        EXPECT_LE(kitGiveawayShare(topic, options, count, &example, seed), kLoneAnswerFormLimit)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}
