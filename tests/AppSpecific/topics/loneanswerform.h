#pragma once

// How often a topic's answer is the only choice of its printed form (the
// only whole number among fractions, the only one without a root, the only
// one-value set), so that a student could pick it by its look: by the forms
// the topics themselves look for (choiceforms.h) and by the kit's rule
// (choicerules.h); and, for an empty set that has no second of its form,
// how often it is the answer where it stands.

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

// The bound the kit holds every topic to.
constexpr double kLoneAnswerFormLimit = 0.02;
// Where a topic's empty set stands alone in its form as the answer, it must
// stand as a wrong choice often enough that, shown, it is the answer no more
// often than a choice picked blindly among four.
constexpr double kEmptySetAnswerShareWhereShown = 0.25;

// What a student could read off the choices of count questions of the
// options, made on the seed: the answers (an empty set aside) alone in their
// form by the topics' own forms and by the kit's rule, and how often an empty
// set among the choices is the answer.
struct MChoiceFormCount
{
    // Questions whose answer is not the empty set, and of those the ones
    // alone in their form (choiceforms.h) and the kit's giveaways.
    int made = 0;
    int lone = 0;
    int giveaways = 0;
    // Questions whose answer is the empty set, and questions that show one.
    int emptyAnswers = 0;
    int emptyShown = 0;
    // The choices of the first lone answer and of the first giveaway, the answer starred.
    QString lonely;
    QString example;

    double loneShare() const { return made == 0 ? 0 : double(lone) / made; }
    double giveawayShare() const { return made == 0 ? 0 : double(giveaways) / made; }
    double emptyAnswerShareWhereShown() const { return emptyShown == 0 ? 0 : double(emptyAnswers) / emptyShown; }
};

inline bool isEmptySetChoice(const MMathList& choice)
{
    return choice.count() == 1 && choiceforms::printedForm(choice).startsWith(QLatin1String("0 values"));
}

inline QString starredChoices(const MExpQuestion& q)
{
    QString out;
    for (int i = 0; i < q.getNumChoices(); ++i)
        out += q.getChoiceText(i).toQString() + (i == q.getCorrectIndex() ? "* | " : " | ");
    return out;
}

// Counts one question (a rejected one not at all).
inline void countChoiceForm(MChoiceFormCount& c, const MExpQuestion& q)
{
    if (q.isRejected())
        return;
    bool emptyShown = false;
    for (int i = 0; i < q.getNumChoices(); ++i)
        emptyShown = emptyShown || isEmptySetChoice(q.choiceAt(i));
    c.emptyShown += emptyShown;
    // "No solution" has no second of its form: two empty sets would be
    // one choice. Empty sets stand among other questions' wrong choices.
    if (isEmptySetChoice(q.choiceAt(q.getCorrectIndex()))) {
        ++c.emptyAnswers;
        return;
    }
    ++c.made;
    if (answerIsAloneInItsForm(q)) {
        if (c.lone++ == 0)
            c.lonely = starredChoices(q);
    }
    if (answerGivesItselfAway(q)) {
        if (c.giveaways++ == 0)
            c.example = starredChoices(q);
    }
}

inline MChoiceFormCount countChoiceForms(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                         unsigned seed = 3)
{
    MChoiceFormCount c;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) { countChoiceForm(c, q); });
    return c;
}

// The share (0 ... 1) of count questions of the options, made on the seed,
// whose answer is alone in its form; lonely receives the first such
// question's choices.
inline double loneAnswerFormShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                  QString* lonely = nullptr, unsigned seed = 3)
{
    const MChoiceFormCount c = countChoiceForms(topic, options, count, seed);
    if (lonely)
        *lonely += c.lonely;
    return c.loneShare();
}

// For each case, over count questions: the answer (an empty set aside) is
// seldom alone in its form, by the topic's forms and by the kit's rule, and
// an empty set shown is seldom the answer.
inline void expectFewLoneAnswers(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int count)
{
    for (const MTopicOptions& options : cases) {
        const MChoiceFormCount c = countChoiceForms(topic, options, count);
        const std::string name = options.name.toStdString();
        EXPECT_LE(c.loneShare(), kLoneAnswerFormLimit) << name << ": " << c.lonely.toStdString();
        EXPECT_LE(c.giveawayShare(), kLoneAnswerFormLimit) << name << ": " << c.example.toStdString();
        EXPECT_LE(c.emptyAnswerShareWhereShown(), kEmptySetAnswerShareWhereShown) << name;
    }
}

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
        if (example && giveaways == 0)
            *example += starredChoices(q);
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
