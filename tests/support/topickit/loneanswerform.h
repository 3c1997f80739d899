#pragma once

// How often a topic's answer is the only choice of its printed form (the
// only whole number among fractions, the only one without a root, the only
// one-value set), so that a student could pick it by its look: by the forms
// the topics themselves look for (choiceforms.h) and by the kit's rule
// (choicerules.h); and, for an empty set that has no second of its form,
// how often it is the answer where it stands.

#include "topickit.h"

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MMathList;

// Whether the question's answer is the only one of its printed form.
bool answerIsAloneInItsForm(const MExpQuestion& q);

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

bool isEmptySetChoice(const MMathList& choice);

// Every choice made (not only those a page shows), the answer starred, for
// a failure's message.
QString madeChoicesWithAnswerStarred(const MExpQuestion& q);

// Counts one question (a rejected one not at all).
void countChoiceForm(MChoiceFormCount& c, const MExpQuestion& q);

MChoiceFormCount countChoiceForms(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                  unsigned seed = 3);

// The share (0 ... 1) of count questions of the options, made on the seed,
// whose answer is alone in its form; lonely receives the first such
// question's choices.
double loneAnswerFormShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                           QString* lonely = nullptr, unsigned seed = 3);

// For each case, over count questions: the answer (an empty set aside) is
// seldom alone in its form, by the topic's forms and by the kit's rule, and
// an empty set shown is seldom the answer.
void expectFewLoneAnswers(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int count);

// The share (0 ... 1) of count questions of the options (of the options'
// own question type), made on the seed, whose answer gives itself away by
// its printed form alone (answerGivesItselfAway of choicerules.h, which
// tells 1/3 from 2/(x + 6)); example receives the first such question's
// choices. Unlike kitGiveaways (lookcues.h) it counts free-response
// questions too and leaves the looks the topics watch aside.
double printedFormGiveawayShare(const MTopicKitTopic& topic, const MTopicOptions& options, int count,
                                QString* example = nullptr, unsigned seed = 3);

// For the presets and the named cases of the topic: the share of the kit's
// giveaways among count questions on the seed is within the kit's bound.
void expectFewKitGiveaways(const MTopicKitTopic& topic, QList<MTopicOptions> cases,
                           const QList<MTopicOptions>& topicCases, const QStringList& names, int count, unsigned seed);
