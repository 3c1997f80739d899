/*
 * Makes sets of a topic by class name, fills them from seeded random numbers and checks the
 * questions one by one, within their set and over a whole sweep. The checks return lists of
 * problem texts, empty where nothing is wrong, and the expect functions turn these into test
 * failures. A sweep runs from a model set through copies of it, each seeded just before it is
 * filled, so a seed named in a problem leads back to its set. Other paths store and load a set,
 * fill it on worker threads, or run it until its possibilities are used up. The topics must be
 * registered before a set is made by name.
 */
#include "topickit.h"

#include "extremeoptions.h"
#include "inkrule.h"
#include "presetsweeps.h"
#include "printedtext.h"
#include "threadtesting.h"
#include "twinrule.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/mqueryoptions.h"
#include "generators/mregeneratethreadcontroller.h"
#include "generators/msynchronousfill.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "support/scriptedinteraction.h"
#include "ui/mgenerateprogress.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A failing check shows this many of its problems.
constexpr int kProblemsShown = 10;
// The thread pool's limit in the tests that fill a set of several questions through the regenerate
// controller.
constexpr int kThreadsForSets = 4;
// Exhaustion is reported once a job has had nothing accepted for this long.
constexpr qint64 kShortStallLimit = 50;
// The set size of forEachTopicQuestion when the options name none.
constexpr int kVisitSetSize = 20;
// The ink rule paints each row of a question alone, which costs far more
// than the other checks: it looks at the first questions of the first sets
// of a sweep, both question types among them.
constexpr int kInkCheckedSets = 4;
// With 4 sets this paints at most 8 questions a sweep. The type follows the seed's parity, so two
// consecutive sets already cover both types.
constexpr int kInkCheckedPerSet = 2;

QString questionText(const MExpQuestion& question)
{
    return question.getQuestionText().toQString();
}

// The number a choice stands for: an expression, or a set of one solution.
bool numericValue(const MMathList& list, double& value)
{
    // Anything but a single object has no one value; the caller then has only isEqual to compare
    // by.
    if (list.count() != 1 || !list.at(0))
        return false;
    const MMathObject& object = *list.at(0);
    MExpression number;
    if (object.type() == kMathObjectExpression) {
        number = *static_cast<const MExpression*>(object.getObject());
    } else if (object.type() == kMathObjectSolutionSet) {
        const auto* set = static_cast<const MSolutionSet*>(object.getObject());
        // A solution list of two roots is not one number, so it is turned down like the other
        // kinds of set.
        if (set->kind() != kSolutionList || set->count() != 1 || !set->solutionAt(0, number))
            return false;
    } else {
        return false;
    }
    // Infinity must not get through: in sameValue both the difference and the tolerance would be
    // infinite, and it would count as equal to any finite number.
    return number.evaluate(&value) != 0 && std::isfinite(value);
}

// The written forms of the numbers in an expression other than integers (a
// bit per MNumber kind): integers sit with any form, but a fraction and a
// mixed number, or a decimal and a fraction, are two forms. A quotient of
// two integers is written as a fraction.
unsigned numberForms(const MExpression& e)
{
    // A term is judged by its coefficient alone. An integer coefficient gives 0, which stands for
    // "no form of its own" and never clashes with another.
    if (e.kind() == kExpressionTerm) {
        const int kind = e.term().coefficient().kind();
        return kind == kNumberDecimal || kind == kNumberFraction || kind == kNumberMixed ? 1u << kind : 0u;
    }
    int top = 0;
    int bottom = 0;
    // Caught before the recursion below, which would see two plain integers in 3/4 and return 0.
    // Other quotients go on to their children.
    if (e.kind() == kExpressionQuotient && e.childCount() == 2 && e.child(0).getInteger(top)
        && e.child(1).getInteger(bottom))
        return 1u << kNumberFraction;
    // The forms are united, so a sum of 0.5x and 3/4 carries both the decimal and the fraction bit
    // and differs from one written in decimals alone.
    unsigned forms = 0;
    for (int k = 0; k < e.childCount(); ++k)
        forms |= numberForms(e.child(k));
    return forms;
}

// Unites the forms over the whole list, looking into each solution of a solution set. Null entries
// and other kinds of object add nothing, so an empty list gives 0.
unsigned numberForms(const MMathList& list)
{
    unsigned forms = 0;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        if (object->type() == kMathObjectExpression) {
            forms |= numberForms(*static_cast<const MExpression*>(object->getObject()));
        } else if (object->type() == kMathObjectSolutionSet) {
            const auto* set = static_cast<const MSolutionSet*>(object->getObject());
            MExpression value;
            for (int k = 0; k < set->count(); ++k) {
                if (set->solutionAt(k, value))
                    forms |= numberForms(value);
            }
        }
    }
    return forms;
}

// Relative, so that values far below 1 (1.2 x 10^-30 against 1.2 x 10^-31)
// still count as different.
bool sameValue(double a, double b)
{
    // For 1.2e-30 and 1.2e-31 the difference is 1.08e-30 and the tolerance 1.2e-39, so they
    // differ. Against 0 the tolerance is a billionth of the other value, so only 0 itself equals
    // 0.
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Raises one failure for the whole list and lets the test go on. The count given is that of all
// problems, even when fewer are listed.
void reportProblems(const QString& what, const QStringList& problems)
{
    if (problems.isEmpty())
        return;
    // TOPICKIT_PROBLEMS_SHOWN shows more, for a survey of every topic's problems.
    bool set = false;
    const int wanted = qEnvironmentVariableIntValue("TOPICKIT_PROBLEMS_SHOWN", &set);
    // A variable that is unset, not a number, zero or negative leaves the usual limit in force.
    const int limit = set && wanted > 0 ? wanted : kProblemsShown;
    QString shown;
    for (int i = 0; i < problems.size() && i < limit; ++i)
        shown += QStringLiteral("\n  ") + problems.at(i);
    ADD_FAILURE() << what.toStdString() << ": " << problems.size() << " problem(s):" << shown.toStdString();
}

// The sets of one sweep. The options are put in once, as a user puts them
// in; each set after that is a copy of that one, made as the worker threads
// make theirs: putting a preset in through the dialog makes and draws the
// dialog's samples, which every set then paid for again.
class MSweepSets
{
public:
    // Keeps the name's pointer and a reference to the options, not copies, so both must outlive
    // this object.
    MSweepSets(const char* className, const MTopicOptions& options) : m_className(className), m_options(options) {}

    MTopicSetPtr next()
    {
        // Without options to put in, a set costs no dialog work, so each is made from scratch.
        if (!m_options.apply)
            return newTopicSet(m_className, m_options);
        // Built at the first call and kept for the copies. It is never handed out or filled
        // itself, so no copy inherits questions from an earlier set of the sweep.
        if (!m_model)
            m_model = newTopicSet(m_className, m_options);
        if (!m_model)
            return MTopicSetPtr();
        // The copies come as raw pointers; the one asked for passes to the smart pointer below,
        // which the caller then owns.
        const QList<MGenerator*> copies = m_model->makeWorkerCopies(1);
        if (copies.isEmpty())
            return MTopicSetPtr();
        MTopicSetPtr set(copies.first());
        // The same first number newTopicSet gives, so that both ways of making a set number their
        // questions alike.
        set->setStartNumber(1);
        return set;
    }

private:
    const char* m_className;
    const MTopicOptions& m_options;
    MTopicSetPtr m_model;
};

// Fills a new set made on the seed; its problems and question count go to the sweep.
void sweepOneSet(const MTopicKitTopic& topic, const MTopicOptions& options, MSweepSets& sets, unsigned seed,
                 int perSet, MTopicSweep& sweep, const MSweepVisitor& visit)
{
    MTopicSetPtr set = sets.next();
    // The question count stays as it was, which is what makes sweepTopic stop rather than try
    // further seeds.
    if (!set) {
        sweep.problems << QStringLiteral("the class %1 is not registered").arg(QString::fromLatin1(topic.className));
        return;
    }
    // Odd seeds make multiple choice and even ones free response, so seeds 1, 2, 3, 4 alternate
    // between the types.
    const int type = seed % 2 ? kQuestionMultipleChoice : kQuestionFreeResponse;
    set->setQuestionType(type);
    // Seeded after the set is made and right before it is filled: the first call of next() may
    // also build the model and its samples, and random numbers drawn there would otherwise shift
    // the questions of this seed.
    threadSrand(seed);
    const int joined = acceptNewQuestions(*set, perSet);
    const QString where = QStringLiteral("seed %1: ").arg(seed);
    // A short set is a problem in itself, but the questions it does have are still checked and
    // counted.
    if (joined != perSet)
        sweep.problems << where + QStringLiteral("the set reached %1 of %2 questions").arg(joined).arg(perSet);
    for (const QString& problem : checkTopicSet(topic, *set, type))
        sweep.problems << where + problem;
    for (int i = 0; i < set->getQuestionCount(); ++i) {
        // A question of another kind is passed over here because checkTopicSet has already
        // reported it.
        const auto* question = dynamic_cast<const MExpQuestion*>(set->getQuestionAt(i));
        if (!question)
            continue;
        sweep.giveaways.count(*question);
        if (visit)
            visit(options, *question);
        // sweep.sets goes up only at the end of this function, so here it is the index of the
        // current set, counted from 0.
        if (sweep.sets < kInkCheckedSets && i < kInkCheckedPerSet) {
            // The ink check gets a copy, so that nothing painting does to a question can reach the
            // set.
            MExpQuestion painted(*question);
            for (const QString& problem : checkQuestionInk(painted))
                sweep.problems << where + problem;
        }
    }
    // Questions with problems count too: this total measures progress towards the number asked
    // for, not success.
    sweep.questions += set->getQuestionCount();
    ++sweep.sets;
}

} // namespace

// --- options ----------------------------------------------------------------------------

MTopicOptions topicPreset(MTopicPreset preset)
{
    using Click = void (MQueryOptions::*)();
    Click click = nullptr;
    QString name;
    switch (preset) {
    // With no function to apply, the set keeps the options its class starts with, and MSweepSets
    // takes its path without a model.
    case MTopicPreset::kDefaults:
        return { QStringLiteral("Defaults"), nullptr };
    case MTopicPreset::kEasy:
        click = &MQueryOptions::onEasyClicked;
        name = QStringLiteral("Easy");
        break;
    case MTopicPreset::kMedium:
        click = &MQueryOptions::onMediumClicked;
        name = QStringLiteral("Medium");
        break;
    case MTopicPreset::kHard:
        click = &MQueryOptions::onHardClicked;
        name = QStringLiteral("Hard");
        break;
    }
    // The handler's pointer is captured by value, so the options stay usable after this function
    // returns and can be applied to any number of sets.
    return { name, [click](MGenerator& set) {
                MQueryOptions* dialog = set.getOptionsDialog();
                // The controls show the set's options, as when the dialog opens.
                set.settingsToDialog();
                dialog->updateData(false);
                (dialog->*click)();
                // The click works on the dialog; this brings the preset back into the set's own
                // fields, from which copies and stored records are made.
                set.dialogToSettings();
            } };
}

QList<MTopicOptions> topicPresets()
{
    return { topicPreset(MTopicPreset::kDefaults), topicPreset(MTopicPreset::kEasy),
             topicPreset(MTopicPreset::kMedium), topicPreset(MTopicPreset::kHard) };
}

// Makes a set by its class name and passes ownership to the caller. The result is null for an
// unknown name, which also fails the test, and for a class that is not a generator.
MTopicSetPtr newTopicSet(const char* className)
{
    CRuntimeClass* record = findRuntimeClass(CString(className));
    // A test that ran before may have registered the topics; a test alone
    // finds nothing unless it registers them itself.
    if (!record)
        ADD_FAILURE() << className << " is not registered: register the topics before making a set by name";
    CObject* object = record ? record->CreateObject() : nullptr;
    auto* set = dynamic_cast<MGenerator*>(object);
    // An object of another class is of no use to the caller and nothing else holds it, so it is
    // deleted here. With no object at all the delete does nothing.
    if (!set)
        delete object;
    return MTopicSetPtr(set);
}

// The options are put in before the start number is set. A null set from the overload above is
// passed on as null.
MTopicSetPtr newTopicSet(const char* className, const MTopicOptions& options)
{
    MTopicSetPtr set = newTopicSet(className);
    if (set && options.apply)
        options.apply(*set);
    if (set)
        set->setStartNumber(1);
    return set;
}

// --- single questions and sets ----------------------------------------------------------------

QStringList unitCoefficients(const QString& text)
{
    // A 1 that no digit, point, comma, slash, exponent mark or letter comes
    // before, with a letter after it that does not begin an ordinal "st".
    static const QRegularExpression unitOne(
        QStringLiteral("(?<![0-9.,/^_\\p{L}])1(\\p{L})(?!(?<=s)t(?!\\p{L}))"));
    // In "1x + 21y" only "1x" is a hit, since a digit comes before the second 1. "1st" is left
    // alone, but "1s" on its own is a hit.
    QStringList hits;
    QRegularExpressionMatchIterator it = unitOne.globalMatch(text);
    while (it.hasNext())
        hits << it.next().captured(0);
    return hits;
}

// Returns the problems of one question, each led by the question's text. An expectedType of 0
// accepts either multiple choice or free response.
QStringList checkTopicQuestion(const MTopicKitTopic& topic, const MExpQuestion& question, int expectedType)
{
    QStringList problems;
    const QString text = questionText(question);
    auto problem = [&](const QString& why) { problems << QStringLiteral("%1: %2").arg(text, why); };
    if (question.isRejected())
        problem(QStringLiteral("the question rejects itself"));
    const int type = question.getQuestionType();
    if (expectedType != 0 ? type != expectedType : type != kQuestionMultipleChoice && type != kQuestionFreeResponse)
        problem(QStringLiteral("type %1, expected %2").arg(type).arg(expectedType));
    const int correct = question.getCorrectIndex();
    // Everything after this reads the correct choice by its index, so without a valid one the
    // check ends with what it has found so far.
    if (correct < 0 || correct >= question.getNumChoices()) {
        problem(QStringLiteral("the correct choice %1 is not among the %2 made").arg(correct).arg(question.getNumChoices()));
        return problems;
    }
    // The topic's own rule for the answer: an empty string means the answer is right, any other
    // text is the problem to report.
    if (topic.checkAnswer) {
        const QString why = topic.checkAnswer(question);
        if (!why.isEmpty())
            problem(why);
    }
    // Only the body and the correct answer are looked at, not the wrong choices.
    if (topic.checkUnitCoefficients) {
        // As the page shows them.
        MMathList body = question.bodyList();
        MMathList answer;
        question.getChoice(correct, answer);
        const QString printedBody = printedText(body);
        const QString printedAnswer = printedText(answer);
        if (!unitCoefficients(printedBody).isEmpty() || !unitCoefficients(printedAnswer).isEmpty())
            problem(QStringLiteral("a coefficient 1 is printed: %1 (answer %2)").arg(printedBody, printedAnswer));
    }
    // What follows compares the wrong choices with the answer, which has a meaning only where
    // choices are offered.
    if (type != kQuestionMultipleChoice)
        return problems;
    problems << checkChoiceRules(topic.choiceRules, question);
    MMathList answer;
    question.getChoice(correct, answer);
    double answerValue = 0;
    const bool answerHasValue = numericValue(answer, answerValue);
    const unsigned answerForms = numberForms(answer);
    for (int i = 0; i < question.getNumChoices(); ++i) {
        if (i == correct)
            continue;
        MMathList wrong;
        question.getChoice(i, wrong);
        const unsigned wrongForms = numberForms(wrong);
        // A mask of 0 on either side means integers only and goes with any form: 3 beside 0.5
        // passes. For an answer of 1/2 a wrong choice of 0.5 is reported, since its form gives the
        // answer away or rules the choice out.
        if (topic.checkChoiceNumberForms && answerForms && wrongForms && wrongForms != answerForms)
            problem(QStringLiteral("the wrong choice %1 (%2) writes its numbers in another form than the answer (%3)")
                        .arg(i)
                        .arg(question.getChoiceText(i).toQString(), question.getChoiceText(correct).toQString()));
        double wrongValue = 0;
        // A wrong choice can be the answer in two ways: as an equal expression, or written
        // differently with the same value, as 0.5 is for 1/2. The second test is made only when
        // both sides have a single finite value.
        if (wrong.isEqual(answer)
            || (answerHasValue && numericValue(wrong, wrongValue) && sameValue(wrongValue, answerValue)))
            problem(QStringLiteral("the wrong choice %1 (%2) is the answer").arg(i).arg(question.getChoiceText(i).toQString()));
    }
    return problems;
}

// Checks each question alone and then against the others of its set. expectedType is passed on, so
// 0 again accepts both types.
QStringList checkTopicSet(const MTopicKitTopic& topic, const MGenerator& set, int expectedType)
{
    QStringList problems;
    const int count = set.getQuestionCount();
    QList<const MExpQuestion*> questions;
    for (int i = 0; i < count; ++i) {
        const auto* question = dynamic_cast<const MExpQuestion*>(set.getQuestionAt(i));
        if (!question) {
            problems << QStringLiteral("question %1 is not a question of math objects").arg(i + 1);
            continue;
        }
        // Only borrowed: the pointers belong to the set and are used for the twin check below
        // while the set is alive.
        questions << question;
        problems << checkTopicQuestion(topic, *question, expectedType);
        // The first entry of a signature is the topic code. It must not be 0 and must be the same
        // throughout the set, so the later questions are held against the first one.
        const qint32 code = question->getSignature()[0];
        if (code == 0)
            problems << QStringLiteral("%1: no topic code in the signature").arg(questionText(*question));
        if (i > 0 && code != set.getQuestionAt(0)->getSignature()[0])
            problems << QStringLiteral("%1: another topic code").arg(questionText(*question));
        // Looks only at earlier questions, so a pair is reported once. Three questions with one
        // signature give three problems, one for each pair.
        for (int j = 0; j < i; ++j) {
            if (set.getQuestionAt(j)->hasSameSignature(*question))
                problems << QStringLiteral("questions %1 and %2 share a signature").arg(j + 1).arg(i + 1);
        }
    }
    problems << checkPrintedTwins(topic.choiceRules, questions);
    return problems;
}

// --- the sweep ---------------------------------------------------------------------------------

MTopicSweep sweepTopic(const MTopicKitTopic& topic, const MTopicOptions& options, int questions, int perSet,
                       unsigned firstSeed, const MSweepVisitor& visit)
{
    MTopicSweep sweep;
    MSweepSets sets(topic.className, options);
    // Options that allow only small sets lower the size: with a setSize of 5, 100 questions take
    // 20 sets instead of 5 sets of 20.
    if (options.setSize > 0)
        perSet = std::min(perSet, options.setSize);
    // Whole sets are made, so the total can pass the number asked for: 50 questions in sets of 20
    // end at 60.
    for (unsigned seed = firstSeed; sweep.questions < questions; ++seed) {
        const int before = sweep.questions;
        sweepOneSet(topic, options, sets, seed, perSet, sweep, visit);
        // A topic that makes nothing would sweep for ever.
        if (sweep.questions == before)
            break;
    }
    if (sweep.questions < questions)
        sweep.problems << QStringLiteral("only %1 of %2 questions were made").arg(sweep.questions).arg(questions);
    // Giveaways are judged over all the sets together, so the tally is closed only after the last
    // set and before it is checked.
    sweep.giveaways.finish();
    sweep.problems << checkGiveaways(topic.className, options.name, topic.choiceRules, sweep.giveaways);
    flushDeferredDeletes();
    return sweep;
}

void expectSweepPasses(const MTopicKitTopic& topic, const MTopicOptions& options, int questions,
                       const MSweepVisitor& visit)
{
    // The number to sweep may be changed for these options. The result replaces the parameter, so
    // the sweep and the expectation below use the same number.
    questions = sweptQuestions(options, questions);
    // Sets of 20 from seed 1 on, so that repeated runs go through the same seeds.
    const MTopicSweep sweep = sweepTopic(topic, options, questions, 20, 1, visit);
    EXPECT_GE(sweep.questions, questions) << options.name.toStdString();
    reportProblems(QStringLiteral("%1 sweep of %2").arg(options.name, QString::fromLatin1(topic.className)),
                   sweep.problems);
    showChoiceRuleAllowance(topic.className, topic.choiceRules, sweep.giveaways, options.name);
    // A full sweep holds each preset to the twin rule's whole count of sets;
    // the sweep's own sets are its sample otherwise.
    if (fullSweepsAsked() && isPresetOptions(options))
        reportProblems(QStringLiteral("%1 twins of %2").arg(options.name, QString::fromLatin1(topic.className)),
                       sweepTwins(topic, options, kFullTwinSets).problems);
}

// Hands exactly count questions to visit unless the topic runs dry first. Each reference is good
// only during the call, because the set is destroyed before the next one is made.
void forEachTopicQuestion(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                          const std::function<void(const MExpQuestion&)>& visit, bool alternateTypes)
{
    MSweepSets sets(topic.className, options);
    for (int made = 0; made < count; ++seed) {
        MTopicSetPtr set = sets.next();
        if (!set)
            return;
        // Otherwise the sets keep the question type they were made with.
        if (alternateTypes)
            set->setQuestionType(seed % 2 ? kQuestionMultipleChoice : kQuestionFreeResponse);
        threadSrand(seed);
        // The last set is cut to what is left: 50 questions in sets of 20 are made as 20, 20 and
        // 10.
        const int wanted = std::min(options.setSize > 0 ? options.setSize : kVisitSetSize, count - made);
        // Without this a topic that makes nothing would leave made unchanged and the loop would
        // never end.
        if (acceptNewQuestions(*set, wanted) == 0)
            return;
        // The cast is unchecked, so the topic must be one whose questions are MExpQuestion
        // objects.
        for (int i = 0; i < set->getQuestionCount(); ++i)
            visit(*static_cast<const MExpQuestion*>(set->getQuestionAt(i)));
        made += set->getQuestionCount();
    }
    flushDeferredDeletes();
}

// --- stored options ------------------------------------------------------------------------------

void expectOptionsRoundTrip(const MTopicKitTopic& topic, const MTopicOptions& options)
{
    SCOPED_TRACE(options.name.toStdString());
    MTopicSetPtr set = newTopicSet(topic.className, options);
    ASSERT_TRUE(set) << topic.className;
    // The fingerprint stands for all the options in the comparisons below, and its bytes are used
    // again further down as the tail of the stored record.
    const QByteArray fingerprint = set->getOptionsFingerprint();
    const QByteArray bytes = storeObject(set.get());

    MTopicSetPtr loaded(dynamic_cast<MGenerator*>(loadObject(bytes, set->getRuntimeClass())));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getOptionsFingerprint(), fingerprint);
    // The load handed them to the dialog, which the question maker reads ...
    loaded->dialogToSettings();
    EXPECT_EQ(loaded->getOptionsFingerprint(), fingerprint);
    // ... and they survive the dialog's controls.
    loaded->getOptionsDialog()->updateData(false);
    loaded->getOptionsDialog()->updateData(true);
    loaded->dialogToSettings();
    EXPECT_EQ(loaded->getOptionsFingerprint(), fingerprint);
    // Storing the loaded set again must give the same bytes, which also covers what the record
    // holds besides the options.
    EXPECT_EQ(storeObject(loaded.get()), bytes);

    // The topic's own record (its version first) ends the set's record.
    const QByteArray record = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    ASSERT_TRUE(record.endsWith(fingerprint));
    qint32 version = 0;
    // The fingerprint begins with the version, so reading one integer from it gives the version
    // now in use.
    loadWith(fingerprint, [&](CArchive& ar) { ar.readInt32(version); });
    QByteArray later = record;
    // Overwrites just the four version bytes. In a record of 100 bytes with a fingerprint of 30
    // they start at byte 70, and the rest of the record stays as it was.
    later.replace(record.size() - fingerprint.size(), 4, storeWith([&](CArchive& ar) { ar.writeInt32(version + 1); }));
    MTopicSetPtr fresh = newTopicSet(topic.className);
    // Taken before the refused load, so that the comparison after it shows whether a field was
    // changed before the exception was thrown.
    const QByteArray untouched = fresh->getOptionsFingerprint();
    EXPECT_THROW(loadWith(later, [&](CArchive& ar) { fresh->Serialize(ar); }), MLoadingFutureVersionException);
    EXPECT_EQ(fresh->getOptionsFingerprint(), untouched) << "a refused record changes no option";
    flushDeferredDeletes();
}

// Returns its findings instead of failing the test. An early return leaves the question count at
// 0, which its caller notices as well as the problem text.
MTopicSweep loadOutOfRange(const MTopicKitTopic& topic, int questions)
{
    MTopicSweep sweep;
    MTopicSetPtr set = newTopicSet(topic.className);
    if (!set || !topic.writeOutOfRange) {
        sweep.problems << QStringLiteral("no set, or no out-of-range values to write");
        return sweep;
    }
    // The values go straight onto the set and then through a store and a load, since it is the
    // loading that has to bring them into range.
    topic.writeOutOfRange(*set);
    MTopicSetPtr loaded(dynamic_cast<MGenerator*>(loadObject(storeObject(set.get()), set->getRuntimeClass())));
    if (!loaded) {
        sweep.problems << QStringLiteral("the set does not load");
        return sweep;
    }
    // Each value loads as its dialog's control can show it.
    sweep.problems << checkOptionsLoadedInRange(*set, *loaded);
    if (topic.checkLoadedOutOfRange) {
        const QString why = topic.checkLoadedOutOfRange(*loaded);
        if (!why.isEmpty())
            sweep.problems << why;
    }
    // The question maker first meets the values as loaded ...
    for (int i = 0; i < questions; ++i) {
        threadSrand(unsigned(i + 1));
        // The question is not put into the set, so it is owned here and freed at the end of the
        // pass. A null result also fails the cast below and is reported as no question made.
        std::unique_ptr<MQuestion> made(loaded->makeValidQuestion());
        const auto* question = dynamic_cast<const MExpQuestion*>(made.get());
        // Counts attempts, including those that give no question or a rejected one.
        ++sweep.questions;
        if (!question)
            sweep.problems << QStringLiteral("no question made");
        else if (question->isRejected())
            ++sweep.rejected;
        else
            sweep.problems << checkTopicQuestion(topic, *question, 0);
    }
    // ... then the dialog shows them and makes its samples.
    loaded->getOptionsDialog()->updateData(false);
    loaded->getOptionsDialog()->optionsChanged();
    flushDeferredDeletes();
    return sweep;
}

void expectOutOfRangeLoadsCleanly(const MTopicKitTopic& topic, int questions)
{
    const MTopicSweep sweep = loadOutOfRange(topic, questions);
    // Attempts are counted, so a difference means that the set could not be made or loaded and the
    // loop never ran.
    EXPECT_EQ(sweep.questions, questions);
    EXPECT_EQ(sweep.rejected, 0);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

// --- generation on worker threads ------------------------------------------------------------------

void expectThreadedSet(const MTopicKitTopic& topic, const MTopicOptions& options, int count)
{
    SCOPED_TRACE(options.name.toStdString());
    // Holds the pool to this many threads until the function ends.
    MPoolLimitGuard pool(kThreadsForSets);
    MTopicSetPtr set = newTopicSet(topic.className, options);
    ASSERT_TRUE(set) << topic.className;
    set->setQuestionType(kQuestionMultipleChoice);
    {
        // The controller and its record live in a scope of their own, so both are gone before the
        // set is checked.
        MRegenerateThreadController controller(false);
        ASSERT_TRUE(controller.addJob(set.get(), count));
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record)) << "the run never ended";
        EXPECT_EQ(record.completed, count);
        // Commit comes after the run has ended. The record counts what the run completed and the
        // check after the scope counts what reached the set, so a loss in between would show.
        controller.commit();
    }
    EXPECT_EQ(set->getQuestionCount(), count);
    reportProblems(QStringLiteral("%1 set made on threads").arg(options.name),
                   checkTopicSet(topic, *set, kQuestionMultipleChoice));
    flushDeferredDeletes();
}

void expectWorkerCopiesPrintTheSetTexts(const char* className)
{
    SCOPED_TRACE(className);
    MTopicSetPtr set = newTopicSet(className);
    ASSERT_TRUE(set) << className << " is not registered";
    // A fatal assertion inside the lambda leaves only the lambda, so the rest of the test still
    // runs.
    const auto expectCopyPrintsTheSet = [&set](const char* when) {
        QList<MGenerator*> copies = set->makeWorkerCopies(1);
        ASSERT_EQ(copies.size(), 1) << when;
        MTopicSetPtr copy(copies.first());
        EXPECT_EQ(copy->getEffectiveDirections(), set->getEffectiveDirections()) << when;
        EXPECT_EQ(copy->getDescription(), set->getDescription()) << when;
    };
    expectCopyPrintsTheSet("a new set");
    // Making a question may change the texts a set prints, so the copy is compared again after one
    // has been made, though not accepted.
    threadSrand(1);
    std::unique_ptr<MQuestion> sample(set->makeValidQuestion());
    expectCopyPrintsTheSet("after a sample");

    // The texts of a set filled on worker threads are those its accepted
    // question asks for (or the set's own, where it asks for none), as when
    // the set itself accepts it: where two questions on two seeds leave the
    // same texts, they follow the options alone and the filled set must
    // print them.
    QStringList texts[2];
    for (int seed = 0; seed < 2; ++seed) {
        MTopicSetPtr reference = newTopicSet(className);
        threadSrand(unsigned(seed + 1));
        ASSERT_TRUE(reference->acceptQuestion(reference->makeValidQuestion()));
        // Directions first, then the description; the comparisons at the end rely on this order.
        texts[seed] << reference->getDirections().toQString() << reference->getDescription().toQString();
    }
    MTopicSetPtr filled = newTopicSet(className);
    MPoolLimitGuard pool(1);
    {
        MRegenerateThreadController controller(false);
        ASSERT_TRUE(controller.addJob(filled.get(), 1));
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record)) << "the run never ended";
        controller.commit();
    }
    ASSERT_EQ(filled->getQuestionCount(), 1);
    // Where the two seeds give different texts, the texts depend on the question drawn and there
    // is no fixed text to expect, so only the question count is checked.
    if (texts[0] == texts[1]) {
        EXPECT_EQ(filled->getDirections().toQString(), texts[0][0]);
        EXPECT_EQ(filled->getDescription().toQString(), texts[0][1]);
    }
    flushDeferredDeletes();
}

// The narrow options must allow at least one question but fewer than count, since the set has to
// end up partly filled.
void expectExhaustionReported(const MTopicKitTopic& topic, const MTopicOptions& narrow, int count)
{
    SCOPED_TRACE(narrow.name.toStdString());
    MPoolLimitGuard pool(kThreadsForSets);
    MTopicSetPtr set = newTopicSet(topic.className, narrow);
    ASSERT_TRUE(set) << topic.className;
    QStringList titles;
    {
        MRegenerateThreadController controller(false);
        // Set before the job is added, so that the run gives up soon after the last new question
        // instead of waiting out a longer limit.
        controller.setStallLimit(kShortStallLimit);
        ASSERT_TRUE(controller.addJob(set.get(), count));
        // The script is laid out before the run, in the order the dialogs come: first the progress
        // dialog, then the one that reports the failure.
        MScriptedInteraction script;
        expectProgressDialog(script);
        // Keep what was made.
        script.onDialog([&titles](QDialog& failed) {
            titles << failed.windowTitle();
            failed.done(QDialog::Accepted);
        });
        runGenerateProgress(controller, true);
        // Shows that both dialogs did come; the check after it shows that no others did.
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(QStringLiteral(", ")).toStdString();
    }
    // Exactly one report is expected, and with this title, so that a run ended for another reason
    // does not pass as exhaustion.
    EXPECT_EQ(titles, QStringList({ QStringLiteral("Possibilities Exhausted") }));
    EXPECT_GT(set->getQuestionCount(), 0);
    EXPECT_LT(set->getQuestionCount(), count);
    // No question type was chosen for this set, so 0 lets either type pass. The questions kept
    // from an unfinished run must meet the same rules as those of a full set.
    reportProblems(QStringLiteral("%1 exhausted set").arg(narrow.name), checkTopicSet(topic, *set, 0));
    flushDeferredDeletes();
}
