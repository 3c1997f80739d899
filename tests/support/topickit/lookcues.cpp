/*
 * Makes a topic's questions and checks that no look sets the answer apart from the wrong choices.
 * The share checks feed questions to an MGiveawayCount, call finish, and only then read its
 * tallies by look. The other counts put each question to the cue rule or the lone-look functions
 * directly and describe an offender with describeChoices. Every tally and example starts afresh
 * for each case, so one case's cues never dilute or hide another's.
 */
#include "lookcues.h"

#include "choicelooks.h"
#include "choicerules.h"

#include "questions/mexpquestion.h"

#include <gtest/gtest.h>

QList<MTopicOptions> casesNamed(const QList<MTopicOptions>& cases, const QStringList& names)
{
    // A name that matches no case is dropped without notice; the result is then shorter than
    // names.
    QList<MTopicOptions> named;
    for (const MTopicOptions& o : cases) {
        if (names.contains(o.name))
            named << o;
    }
    return named;
}

void expectLooksWithoutCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& options,
                            const QStringList& looks, int count)
{
    for (const MTopicOptions& o : options) {
        MGiveawayCount cues;
        forEachTopicQuestion(topic, o, 1, count, [&](const MExpQuestion& q) { cues.count(q); }, true);
        cues.finish();
        for (const QString& look : looks) {
            EXPECT_LE(cues.share(look), kGiveawayShare)
                << o.name.toStdString() << ", " << look.toStdString() << ": "
                << cues.examples.value(look).join(QLatin1String(" | ")).toStdString();
        }
    }
}

void expectNoCuesInLooks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const QStringList& looks,
                         unsigned seed, int count, double maxShare,
                         const std::function<bool(const MExpQuestion&)>& setAside)
{
    for (const MTopicOptions& options : cases) {
        // Two tallies over the same questions: all serves the wrong choices' side, kept the
        // answer's side. A question set aside goes into all only.
        MGiveawayCount all;
        MGiveawayCount kept;
        forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
            all.count(q);
            // An empty function sets nothing aside; it is tested first because calling an empty
            // std::function throws.
            if (!setAside || !setAside(q))
                kept.count(q);
        }, true);
        all.finish();
        kept.finish();
        for (const QString& look : looks) {
            // Each side is divided by its own number of questions with choices, and none at all
            // gives 0. At a maxShare of 0.02, 5 of 250 pass and 6 fail.
            const double answerShare = kept.withChoices ? double(kept.answerAlone.value(look)) / kept.withChoices : 0;
            const double wrongShare = all.withChoices ? double(all.wrongAlone.value(look)) / all.withChoices : 0;
            EXPECT_LE(answerShare, maxShare) << options.name.toStdString() << ", " << look.toStdString()
                                             << ", the answer alone: " << kept.answerAlone.value(look) << " of "
                                             << kept.withChoices << ", e.g. "
                                             << kept.examples.value(look).value(0).toStdString();
            EXPECT_LE(wrongShare, maxShare) << options.name.toStdString() << ", " << look.toStdString()
                                            << ", wrong choices alone: " << all.wrongAlone.value(look) << " of "
                                            << all.withChoices << ", e.g. "
                                            << all.examples.value(look).value(0).toStdString();
        }
    }
}

QString describeChoices(const MExpQuestion& q)
{
    QStringList choices;
    // Lists only the choices a page shows; the answer is printed separately by its index.
    for (int i = 0; i < shownChoiceCount(q); ++i)
        choices << q.getChoiceText(i).toQString();
    const QString look = answerLoneLook(q);
    return q.getQuestionText().toQString() + QStringLiteral(" => ") + q.getChoiceText(q.getCorrectIndex()).toQString()
        + QStringLiteral(" among ") + choices.join(QStringLiteral(" | "))
        + (look.isEmpty() ? QString() : QStringLiteral(" (alone in its ") + look + QLatin1Char(')'));
}

int kitGiveaways(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                 QString* example, const std::function<bool(const MExpQuestion&)>& allowed)
{
    int giveaways = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        // Either the cue rule or a lone look is enough. The caller's exception is asked last, so
        // it sees only multiple-choice questions already found to give themselves away.
        if (q.getQuestionType() != kQuestionMultipleChoice || (!answerGivesItselfAway(q) && answerLoneLook(q).isEmpty())
            || (allowed && allowed(q)))
            return;
        ++giveaways;
        // Overwritten at each find, so the last one remains.
        if (example)
            *example = describeChoices(q);
    }, true);
    return giveaways;
}

int kitAnswersAloneInLook(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                          const QString& look, QString* example)
{
    int alone = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        // Has no test of the question type, unlike kitGiveaways, so free-response questions count
        // here by the choices they drew.
        if (!answerLoneLooks(q).contains(look))
            return;
        ++alone;
        if (example)
            *example = describeChoices(q);
    }, true);
    return alone;
}

void expectNoGiveaways(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, unsigned seed, int count)
{
    for (const MTopicOptions& options : cases) {
        QString example;
        // The count runs before the message is put together, so example is filled by the time it
        // is printed.
        EXPECT_EQ(kitGiveaways(topic, options, seed, count, &example), 0)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}
