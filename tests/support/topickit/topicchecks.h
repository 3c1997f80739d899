#pragma once

// The checks and builders that the topics' own tests share beyond the kit's
// sweep, one call each, so that a chapter's tests state only what is the
// topic's own:
//
//  - topicKitTopic: a topic as the kit sees it, written with the topic
//    class's own types;
//  - topicCase: an option case that sets the topic's own fields on a new set
//    and hands them to its dialog, as OK would;
//  - expectKitChecks: the kit's checks over a list of cases (the sweep and
//    the stored options of each, the out-of-range load, the presets on
//    worker threads), with MKitChecks for a chapter's own counts;
//  - expectMadeByName: a class made by name has its texts, dialog title and
//    trailing space;
//  - storedInts, storedSet, topicRecord and expectFutureVersionRefused: an
//    options record written out value by value, a whole stored set with a
//    record of the test's own, the record a set stores, and a record whose
//    version is later than the topic's refused;
//  - MTopicDialogFixture, expectControlTexts, expectButtonGroups and
//    clickPresetOnMultipleChoice: a topic's options dialog with its
//    controls loaded, the texts of its controls, its radio groups, and a
//    preset clicked on a dialog that shows multiple choice.
//
// As for the kit, the topic must be registered by class name first.

#include "topickit.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

class MExpQuestion;

class MGenerator;
class QAbstractButton;
class QObject;
class QWidget;

// An option case that sets fields of the set (of class G) and hands them to its dialog.
template <class G>
MTopicOptions topicCase(const char* name, const std::function<void(G&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<G&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

// A topic as the kit sees it, from its class's own types: the answer rule,
// the out-of-range values written into a set's fields (then handed to its
// dialog), and whether a set loaded from them holds what the topic makes of
// them (otherwise says what differs).
template <class G>
MTopicKitTopic topicKitTopic(const char* className, std::function<QString(const MExpQuestion&)> rule,
                             std::function<void(G&)> outOfRange, std::function<bool(const G&)> loadedAsTheTopicSays,
                             const char* otherwise = "the out-of-range values did not load within their controls")
{
    MTopicKitTopic topic;
    topic.className = className;
    topic.checkAnswer = std::move(rule);
    topic.writeOutOfRange = [outOfRange](MGenerator& set) {
        G& own = static_cast<G&>(set);
        outOfRange(own);
        own.settingsToDialog();
    };
    const QString failure = QString::fromLatin1(otherwise);
    topic.checkLoadedOutOfRange = [loadedAsTheTopicSays, failure](const MGenerator& set) {
        return loadedAsTheTopicSays(static_cast<const G&>(set)) ? QString() : failure;
    };
    return topic;
}

// The questions of the kit's sweep of a case.
constexpr int kKitSweepQuestions = 1000;

// How expectKitChecks runs the kit's checks where a chapter needs other
// than the kit's own counts; each field left as it is keeps the kit's.
struct MKitChecks
{
    // The questions swept of each case that is not a preset (the presets
    // always take the kit's): fewer keep a chapter of many cases quick.
    int furtherCaseQuestions = kKitSweepQuestions;
    // The questions of each set filled on worker threads: fewer where some
    // preset makes too few distinct questions for the kit's 50.
    int threadedQuestions = 50;
    // The cases filled on worker threads after the presets.
    QList<MTopicOptions> furtherThreaded;
    // Sees each case's swept questions (a chapter's counts, sweepcounts.h).
    MSweepVisitor visit;
};

// The kit's sweep and stored options of each case, the out-of-range load,
// and sets of every preset (and of the further cases asked for) filled on
// worker threads.
void expectKitChecks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                     const MKitChecks& checks = {});

// The class is registered by name and its new set has these texts and
// questions with this trailing space.
void expectMadeByName(const char* className, const char* directions, const char* description,
                      const char* dialogTitle, int trailingSpace);

// Int32 values as an archive stores them.
QByteArray storedInts(std::initializer_list<qint32> values);
QByteArray storedInts(const qint32* values, std::size_t count);
template <std::size_t N>
QByteArray storedInts(const qint32 (&values)[N])
{
    return storedInts(values, N);
}
// The bytes of a whole stored set: the set's MGenerator part, then record.
QByteArray storedSet(MGenerator& set, const QByteArray& record);
// The bytes a set stores after the record of its MGenerator part.
QByteArray topicRecord(MGenerator& set);
// Loading bytes (the set stored whole, its own record or one of the test's
// after its MGenerator part) into fresh, with the version that follows the
// MGenerator part made version, is refused with the future-version error.
void expectFutureVersionRefused(MGenerator& stored, const QByteArray& bytes, MGenerator& fresh, qint32 version);

// A new set of the topic G (the caller registers the topics and makes it)
// and its options dialog, the controls loaded from the fields.
template <class G>
struct MTopicDialogFixture
{
    using Dialog = std::remove_reference_t<decltype(*std::declval<G&>().options())>;
    using Form = std::remove_reference_t<decltype(*std::declval<Dialog&>().form())>;

    explicit MTopicDialogFixture(G* newSet)
        : set(newSet)
        , dialog(*set->options())
        , ui(*dialog.form())
    {
        dialog.updateData(false);
    }

    SetPtr<G> set;
    Dialog& dialog;
    Form& ui;
};

// The text a control shows: a button's text, a label's, a group box's title.
QString controlText(QObject* object);
// Each control of the table (object name, text) is in the dialog and shows its text.
void expectControlTexts(const QObject& dialog, const char* const (*controls)[2], std::size_t count);
template <std::size_t N>
void expectControlTexts(const QObject& dialog, const char* const (&controls)[N][2])
{
    expectControlTexts(dialog, controls, N);
}
// Each list is one radio group's buttons, in the group's order.
void expectButtonGroups(const QList<QList<QAbstractButton*>>& groups);
// A preset clicked on a dialog that shows multiple choice: the fields that
// prepare sets (multiple choice among them) are loaded into the controls,
// then the preset's button ("easy", "medium" or "hard") is clicked; the
// question type must stay multiple choice on the controls.
void clickPresetOnMultipleChoice(QWidget& dialog, const char* button, const std::function<void()>& prepare);
