/*
 * Follows the options dialog of one class of question set and returns what goes wrong as a list of
 * problems, empty when nothing does. One check counts the dialogs made while a set is created,
 * filled, regenerated, copied, saved and read back, none of which shows a dialog. The other two
 * open the dialog through the set's own edit command, with a script pressing its buttons, and
 * compare the set before and after. They rely on the options fingerprint, the stored bytes and the
 * identity of the questions to tell whether a set changed. Each check makes its own sets and, when
 * it runs to its end, flushes deferred deletions once they are gone.
 */
#include "dialoglife.h"

#include "threadtesting.h"
#include "topickit.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "generators/mregeneratethreadcontroller.h"
#include "questions/mquestion.h"
#include "support/archivetesting.h"
#include "support/scriptedinteraction.h"
#include "util/mrandom.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <memory>

namespace {

constexpr int kQuestions = 4;
// Bounds the loop for a generator whose questions are refused again and again. The set may then
// hold fewer questions than asked for, even none, so callers check the count.
constexpr int kMakeAttempts = 40;
constexpr int kWorkerCopies = 2;
// Differs from kQuestions on purpose of the check: after OK a count of 3 shows that the number
// typed in the dialog was used and not the 4 asked for before.
constexpr int kRegenerated = 3;
constexpr unsigned kSeed = 7;

// Makes and accepts questions as generation does, until the set holds
// count or the attempts run out.
void makeQuestions(MGenerator& set, int count)
{
    // Seeded on every call, so each set is filled from the same random sequence whatever ran
    // before it.
    threadSrand(kSeed);
    for (int i = 0; i < kMakeAttempts && set.getQuestionCount() < count; ++i) {
        MQuestion* question = set.makeValidQuestion();
        if (!set.acceptQuestion(question))
            delete question;
    }
}

QString dialogsMade(const QString& step, int before)
{
    // The counter runs for the whole process, so only the difference means anything: the caller
    // must read it right before the step. No dialogs gives an empty text, which noteIfAny drops.
    const int made = MQueryOptions::madeCount() - before;
    return made == 0 ? QString() : QStringLiteral("%1 made %2 options dialog(s)").arg(step).arg(made);
}

void noteHeldDialog(QStringList& problems, const QString& what, const MGenerator& set)
{
    // Asks for a dialog already made. getOptionsDialog would not do here, since it makes one for a
    // set that has none.
    if (set.madeOptionsDialog())
        problems << what + QStringLiteral(" holds an options dialog");
}

void noteIfAny(QStringList& problems, const QString& problem)
{
    if (!problem.isEmpty())
        problems << problem;
}

// A preset through the dialog (the kit's, as the user picks it) whose
// options differ from the defaults; the defaults when none does.
MTopicOptions presetOtherThanDefaults(const char* className)
{
    // Options are compared by fingerprint, because a preset may leave a class at its defaults and
    // would then prove nothing. The first of hard, easy and medium that differs is taken.
    const MTopicSetPtr plain = newTopicSet(className);
    const QByteArray defaults = plain ? plain->getOptionsFingerprint() : QByteArray();
    for (MTopicPreset preset : { MTopicPreset::kHard, MTopicPreset::kEasy, MTopicPreset::kMedium }) {
        const MTopicOptions options = topicPreset(preset);
        const MTopicSetPtr set = newTopicSet(className, options);
        if (set && set->getOptionsFingerprint() != defaults)
            return options;
    }
    return topicPreset(MTopicPreset::kDefaults);
}

// Another preset than the one given, for the dialog's button to change something.
MTopicPreset otherPreset(const MTopicOptions& options)
{
    return options.name == QLatin1String("Easy") ? MTopicPreset::kHard : MTopicPreset::kEasy;
}

void (MQueryOptions::*presetButton(MTopicPreset preset))()
{
    // Knows only the two presets that otherPreset returns; any preset but Easy gets the Hard
    // button.
    return preset == MTopicPreset::kEasy ? &MQueryOptions::onEasyClicked : &MQueryOptions::onHardClicked;
}

// The set's options dialog as the options command shows it: once it is up,
// whileShown acts on it, then it closes with OK (accepted) or Cancel. Returns
// what the command returns; the dialogs the script did not expect are added
// to unexpected.
int editThroughDialog(MGenerator& set, const std::function<void(MQueryOptions&)>& whileShown, bool accepted,
                      QStringList& unexpected)
{
    // The script has to be in place before edit is called, because edit returns only after the
    // dialog has closed. The handler can therefore capture this function's arguments by reference.
    MScriptedInteraction script;
    script.letRun("MGenerateProgress");
    script.onDialog([&](QDialog& shown) {
        shown.show();
        // Lets the events of showing the dialog run first, so that whileShown meets it as a user
        // would.
        QCoreApplication::processEvents();
        whileShown(static_cast<MQueryOptions&>(shown));
        if (accepted)
            shown.accept();
        else
            shown.done(QDialog::Rejected);
    });
    const int result = set.edit(1, 1, -1, QStringLiteral("Edit && Continue"));
    unexpected += script.unexpected();
    return result;
}

} // namespace

QStringList dialogsBuiltUnshown(const char* className)
{
    QStringList problems;
    int before = MQueryOptions::madeCount();
    MTopicSetPtr set = newTopicSet(className);
    if (!set)
        return { QStringLiteral("no set of the class") };
    noteIfAny(problems, dialogsMade(QStringLiteral("making the set"), before));

    before = MQueryOptions::madeCount();
    makeQuestions(*set, kQuestions);
    // A generator that had all its questions refused leaves nothing to regenerate.
    if (set->getQuestionCount() > 0)
        set->regenerateQuestion(set->getQuestionAt(0));
    noteIfAny(problems, dialogsMade(QStringLiteral("making and regenerating questions"), before));

    before = MQueryOptions::madeCount();
    {
        // The controller lives in its own block, so a dialog made while it commits or is destroyed
        // still falls within this step's count.
        MRegenerateThreadController controller(true);
        if (controller.addJob(set.get(), kRegenerated)) {
            MRunRecord record(controller);
            if (!runUntilFinished(controller, record))
                problems << QStringLiteral("the regeneration on worker threads never ended");
            controller.commit();
        }
    }
    noteIfAny(problems, dialogsMade(QStringLiteral("regenerating the set on worker threads"), before));

    before = MQueryOptions::madeCount();
    {
        QList<MGenerator*> copies = set->makeWorkerCopies(kWorkerCopies);
        // The count shows that a dialog was made, this look that a copy kept one. The copies
        // belong to this function and are deleted before the count is read.
        for (const MGenerator* copy : qAsConst(copies))
            noteHeldDialog(problems, QStringLiteral("a worker copy"), *copy);
        qDeleteAll(copies);
    }
    noteIfAny(problems, dialogsMade(QStringLiteral("making worker copies"), before));
    noteHeldDialog(problems, QStringLiteral("the set"), *set);

    before = MQueryOptions::madeCount();
    QByteArray bytes;
    {
        MDocument document;
        // The document takes the set over and the pointer is empty from here on, so the look at
        // the set itself has to come before this step.
        document.appendSet(set.release());
        bytes = document.toBytes();
    }
    noteIfAny(problems, dialogsMade(QStringLiteral("saving the assignment"), before));
    if (bytes.isEmpty())
        return problems << QStringLiteral("the assignment does not save");

    // The first reading of the class in the process may learn its controls'
    // ranges from a dialog made for that alone and let go.
    for (int reading = 0; reading < 2; ++reading) {
        before = MQueryOptions::madeCount();
        MDocument read;
        if (!read.fromBytes(bytes, false)) {
            problems << QStringLiteral("the assignment does not read back");
            break;
        }
        const int made = MQueryOptions::madeCount() - before;
        // One dialog is allowed at the first reading and none at the second: counts of 1 and 0
        // pass, while 1 and 1 are reported for reading 2. Even the allowed dialog must not stay
        // with a set, which the loop below checks.
        if (made > (reading == 0 ? 1 : 0))
            problems << QStringLiteral("reading the assignment (reading %1) made %2 options dialog(s)")
                            .arg(reading + 1)
                            .arg(made);
        for (int i = 0; i < read.getSetCount(); ++i)
            noteHeldDialog(problems, QStringLiteral("a set read back"), *read.getSetAt(i));
    }
    flushDeferredDeletes();
    return problems;
}

QStringList dialogShowsTheSet(const char* className)
{
    QStringList problems;
    // With options other than the defaults, a dialog that shows the defaults instead of the set's
    // own options is found out.
    const MTopicOptions stored = presetOtherThanDefaults(className);
    QByteArray bytes;
    {
        const MTopicSetPtr model = newTopicSet(className, stored);
        if (!model)
            return { QStringLiteral("no set of the class") };
        // The bytes are loaded twice, once for the set under test and once for the reference that
        // OK is measured against. Reading back also gives a set that has not yet been through a
        // dialog.
        bytes = storeObject(model.get());
    }
    CRuntimeClass* record = findRuntimeClass(CString(className));
    MTopicSetPtr set(dynamic_cast<MGenerator*>(loadObject(bytes, record)));
    if (!set)
        return { QStringLiteral("the set does not read back") };
    makeQuestions(*set, kQuestions);
    noteHeldDialog(problems, QStringLiteral("the set, before a dialog was shown,"), *set);
    const QByteArray options = set->getOptionsFingerprint();
    const int questions = set->getQuestionCount();
    // Kept as a pointer to compare identity: after Cancel the set must hold this very question,
    // not an equal one made anew.
    const MQuestion* first = questions > 0 ? set->getQuestionAt(0) : nullptr;

    // Made now: its controls show the set's options, so what they store
    // back is what the set holds.
    MQueryOptions* dialog = set->getOptionsDialog();
    if (!dialog)
        return problems << QStringLiteral("the set makes no options dialog");
    // A round trip: the set's values go to the controls, are read back from them and are stored in
    // the set. A control that cannot show its option changes the fingerprint.
    dialog->updateData(false);
    dialog->updateData(true);
    set->dialogToSettings();
    if (set->getOptionsFingerprint() != options)
        problems << QStringLiteral("the dialog made after the questions does not show the set's options");

    // Shown by the options command, a preset pressed, then Cancel.
    const MTopicPreset pressed = otherPreset(stored);
    QStringList unexpected;
    // The controls are compared with the set before the button is pressed, since the press puts
    // another preset into them.
    const auto checkAndPress = [&](MQueryOptions& queryOptions) {
        if (!queryOptions.sample(0))
            problems << QStringLiteral("the shown dialog made no sample");
        set->dialogToSettings();
        if (set->getOptionsFingerprint() != options)
            problems << QStringLiteral("the shown dialog's controls do not show the set's options");
        (queryOptions.*presetButton(pressed))();
    };
    if (editThroughDialog(*set, checkAndPress, false, unexpected) != 0)
        problems << QStringLiteral("Cancel regenerated the set");
    if (set->getOptionsFingerprint() != options || set->getQuestionCount() != questions
        || (first && set->getQuestionAt(0) != first))
        problems << QStringLiteral("Cancel changed the set");
    // Stores whatever the dialog still holds after Cancel. Had it kept the pressed preset, those
    // options would reach the set here, and would do so at the next ordinary store.
    set->dialogToSettings();
    if (set->getOptionsFingerprint() != options)
        problems << QStringLiteral("after Cancel the dialog keeps options the set does not have");

    // The same preset pressed and OK: the set takes the options the dialog
    // shows, as a set read from the same record and given the preset does.
    QByteArray expected;
    {
        MTopicSetPtr reference(dynamic_cast<MGenerator*>(loadObject(bytes, record)));
        if (reference) {
            topicPreset(pressed).apply(*reference);
            expected = reference->getOptionsFingerprint();
        }
    }
    const auto pressAndType = [&](MQueryOptions& queryOptions) {
        (queryOptions.*presetButton(pressed))();
        // As if typed: OK stores the controls.
        queryOptions.m_nNumQuestions = kRegenerated;
        // Carries the number from the dialog's field into its control; OK reads the controls, so a
        // number set in the field alone would be overwritten.
        queryOptions.updateData(false);
    };
    if (editThroughDialog(*set, pressAndType, true, unexpected) != QDialog::Accepted)
        problems << QStringLiteral("OK did not regenerate the set");
    // If the reference could not be loaded, expected is still empty and the mismatch is reported
    // here.
    if (set->getOptionsFingerprint() != expected)
        problems << QStringLiteral("OK did not keep the preset the dialog showed");
    if (set->getQuestionCount() != kRegenerated)
        problems << QStringLiteral("OK made %1 questions, not %2").arg(set->getQuestionCount()).arg(kRegenerated);
    if (!unexpected.isEmpty())
        problems << QStringLiteral("unexpected dialogs: ") + unexpected.join(QLatin1Char(' '));
    // The set goes first, so that deletions it leaves pending are carried out by the flush and do
    // not reach the next check.
    set.reset();
    flushDeferredDeletes();
    return problems;
}

QStringList samplesLeaveTheSet(const char* className)
{
    QStringList problems;
    for (const MTopicOptions& options : topicPresets()) {
        const MTopicSetPtr set = newTopicSet(className, options);
        if (!set)
            return { QStringLiteral("no set of the class") };
        makeQuestions(*set, kQuestions);
        // Taken after the questions are made, since making them may itself settle the title and
        // directions. From here on, only the dialog's samples could change them.
        const CString description = set->getDescription();
        const CString directions = set->getDirections();
        const QByteArray bytes = storeObject(set.get());

        const MTopicPreset pressed = otherPreset(options);
        // Stays false if the dialog is never shown, so that case is reported as well.
        bool sampled = false;
        QStringList unexpected;
        const auto sampleOthers = [&](MQueryOptions& queryOptions) {
            sampled = queryOptions.sample(0) != nullptr;
            // Samples of other options than the set's, then of its own again.
            (queryOptions.*presetButton(pressed))();
            // Makes samples under the pressed preset. Cancel then throws them away, and nothing
            // they wrote may remain in the set.
            queryOptions.updateExamples();
        };
        if (editThroughDialog(*set, sampleOthers, false, unexpected) != 0)
            problems << options.name + QStringLiteral(": Cancel regenerated the set");
        if (!sampled)
            problems << options.name + QStringLiteral(": the shown dialog made no sample");
        if (set->getDescription() != description)
            problems << options.name + QStringLiteral(": samples thrown away changed the title to \"%1\"")
                                           .arg(set->getDescription().toQString());
        if (set->getDirections() != directions)
            problems << options.name + QStringLiteral(": samples thrown away changed the directions to \"%1\"")
                                           .arg(set->getDirections().toQString());
        // The widest of the three comparisons: it finds a change in anything the set stores, while
        // the two above say which visible text changed.
        if (storeObject(set.get()) != bytes)
            problems << options.name + QStringLiteral(": samples thrown away changed the set's stored bytes");
        if (!unexpected.isEmpty())
            problems << QStringLiteral("unexpected dialogs: ") + unexpected.join(QLatin1Char(' '));
    }
    flushDeferredDeletes();
    return problems;
}
