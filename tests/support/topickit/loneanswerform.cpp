/*
 * Makes a topic's questions and tallies how often the answer can be told from the wrong choices by
 * its printed form. countChoiceForms feeds each question to countChoiceForm, which gathers the
 * tallies and the first examples in one MChoiceFormCount; loneAnswerFormShare and
 * expectFewLoneAnswers read their shares from it. printedFormGiveawayShare is a separate path that
 * applies the kit's rule alone, with empty-set answers left in, and expectFewKitGiveaways holds it
 * to the same bound.
 */
#include "loneanswerform.h"

#include "choicerules.h"

#include "math/mmathlist.h"
#include "questions/mexpquestion.h"
#include "topicsupport/choiceforms.h"

#include <gtest/gtest.h>

bool answerIsAloneInItsForm(const MExpQuestion& q)
{
    const int correct = q.getCorrectIndex();
    const QString form = choiceforms::printedForm(q.choiceAt(correct));
    for (int i = 0; i < q.getNumChoices(); ++i) {
        // The answer is skipped by index, since its form would match itself. A wrong choice with
        // the same printed form is enough to hide it.
        if (i != correct && choiceforms::printedForm(q.choiceAt(i)) == form)
            return false;
    }
    return true;
}

bool isEmptySetChoice(const MMathList& choice)
{
    return choice.count() == 1 && choiceforms::printedForm(choice).startsWith(QLatin1String("0 values"));
}

QString madeChoicesWithAnswerStarred(const MExpQuestion& q)
{
    QString out;
    for (int i = 0; i < q.getNumChoices(); ++i)
        out += q.getChoiceText(i).toQString() + (i == q.getCorrectIndex() ? "* | " : " | ");
    return out;
}

void countChoiceForm(MChoiceFormCount& c, const MExpQuestion& q)
{
    if (q.isRejected())
        return;
    bool emptyShown = false;
    for (int i = 0; i < q.getNumChoices(); ++i)
        emptyShown = emptyShown || isEmptySetChoice(q.choiceAt(i));
    // Adds at most one for each question, however many empty sets stand among its choices.
    c.emptyShown += emptyShown;
    // "No solution" has no second of its form: two empty sets would be
    // one choice. Empty sets stand among other questions' wrong choices.
    if (isEmptySetChoice(q.choiceAt(q.getCorrectIndex()))) {
        // Such a question is in emptyShown as well, but stays out of made. One answer in 4
        // questions showing an empty set gives 0.25, which still passes.
        ++c.emptyAnswers;
        return;
    }
    ++c.made;
    if (answerIsAloneInItsForm(q)) {
        // The old value is tested, so only the first lone answer leaves its choices for the
        // message.
        if (c.lone++ == 0)
            c.lonely = madeChoicesWithAnswerStarred(q);
    }
    // Judged apart from the test above: one question can count as both lone and a giveaway.
    if (answerGivesItselfAway(q)) {
        if (c.giveaways++ == 0)
            c.example = madeChoicesWithAnswerStarred(q);
    }
}

MChoiceFormCount countChoiceForms(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                  unsigned seed)
{
    MChoiceFormCount c;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) { countChoiceForm(c, q); });
    return c;
}

double loneAnswerFormShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count, QString* lonely,
                           unsigned seed)
{
    const MChoiceFormCount c = countChoiceForms(topic, options, count, seed);
    // Appended, not assigned, so text the caller already holds stays in front.
    if (lonely)
        *lonely += c.lonely;
    return c.loneShare();
}

void expectFewLoneAnswers(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int count)
{
    for (const MTopicOptions& options : cases) {
        const MChoiceFormCount c = countChoiceForms(topic, options, count);
        const std::string name = options.name.toStdString();
        EXPECT_LE(c.loneShare(), kLoneAnswerFormLimit) << name << ": " << c.lonely.toStdString();
        EXPECT_LE(c.giveawayShare(), kLoneAnswerFormLimit) << name << ": " << c.example.toStdString();
        EXPECT_LE(c.emptyAnswerShareWhereShown(), kEmptySetAnswerShareWhereShown) << name;
    }
}

double printedFormGiveawayShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                QString* example, unsigned seed)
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
            *example += madeChoicesWithAnswerStarred(q);
        ++giveaways;
    });
    return made == 0 ? 0 : double(giveaways) / made;
}

void expectFewKitGiveaways(const MTopicKitTopic& topic, QList<MTopicOptions> cases,
                           const QList<MTopicOptions>& topicCases, const QStringList& names, int count, unsigned seed)
{
    int found = 0;
    for (const MTopicOptions& options : topicCases) {
        if (names.contains(options.name)) {
            cases << options;
            ++found;
        }
    }
    // Counts cases, not names, so two cases sharing a name fail here just as a missing one does. A
    // failure returns before any questions are made.
    ASSERT_EQ(found, names.size()) << "a named case is missing";
    for (const MTopicOptions& options : cases) {
        QString example;
        EXPECT_LE(printedFormGiveawayShare(topic, options, count, &example, seed), kLoneAnswerFormLimit)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}
