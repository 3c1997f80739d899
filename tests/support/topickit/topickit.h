#pragma once

// The topic test kit: the checks every topic generator passes, run through
// the generator framework the way the program runs it. A topic's test
// describes the topic (MTopicKitTopic: its class name and its own answer
// rule) and runs the checks for each of its option presets, and for any
// further option cases it names:
//
//  - sweepTopic: sets made on a sweep of seeds (at least 1,000 questions in
//    all), each question made and accepted as generation does it. Every
//    question is valid, of the type asked for, its stated answer satisfies
//    it (the topic's rule), every wrong choice differs from the answer (as
//    a choice and, for numbers, by value) and writes its numbers in the
//    answer's form (fractions, mixed numbers or decimals; integers go with
//    any); neither the body nor the answer, as drawn on the page,
//    prints a coefficient 1; no two questions of a set share a signature,
//    and every set reaches its size. The rules of choicerules.h hold too:
//    no two equivalent choices, no absurd choice, and few answers that are
//    the only choice of their printed form; and the twin rule of
//    twinrule.h: no set asks one question twice as printed. The ink
//    rule of inkrule.h holds for the first questions of the first sets
//    (both question types): no row of a question paints into another, no
//    object, part of an expression or figure paints outside its measured
//    box, and no figure stands within a word space of its label.
//  - expectOptionsRoundTrip: options set through the dialog are stored,
//    load back unchanged, reach the loaded set's dialog and survive a pass
//    through its controls; a stored version above the topic's own is
//    refused with the future-version error.
//  - loadOutOfRange: a set stored with out-of-range option values loads
//    each brought into what its dialog's control can show (and as the topic
//    says, where it says more), and still makes questions without hanging.
//  - expectThreadedSet: a set filled on worker threads by the generation
//    controller.
//  - expectExhaustionReported: options that allow too few distinct
//    questions end in "Possibilities Exhausted", not in a hang.
//  - expectWorkerCopiesPrintTheSetTexts: a worker copy of a new set, and of
//    a set that made a sample, prints the set's directions and title; a set
//    filled on worker threads prints the texts its question maker wrote.
//
// The topic must be registered by class name before any of these run.
//
// One seed makes one set of bytes, in one process and in two: the rule of
// seedbytes.h, over every topic and preset.
//
// The letter rule of letterrule.h holds the worksheet font's letters close
// to their coefficients and exponents; it looks at the fonts, not at a topic.
//
// A topic's own regression cases count with the kit's parts for them:
// lookcues.h (answers that give themselves away, cues in the looks named),
// loneanswerform.h (answers alone in their printed form), twinrule.h
// (twins that must share a signature) and topicclasssets.h (sets of one
// topic class, with the catalogue's topics registered first).
//
// The independent check of the answers, against SymPy, is written once per
// topic with the line writer of sympyline.h (rules for values, expanded and
// factored forms, polynomial names, division, cancelling, literal
// equations, inequalities, systems, rounding, equations, scientific
// notation and the measures of a data set, among others) and added with
// one CMake call, omnaro_topic_sympy_check. Plotted graphs and number lines
// are read back in graph units with figurereadback.h.

#include "choicerules.h"
#include "generatortesting.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MExpQuestion;
class MGenerator;

struct MTopicKitTopic
{
    const char* className = nullptr;
    // Empty when the question's correct choice answers its body; otherwise why not.
    std::function<QString(const MExpQuestion&)> checkAnswer;
    // Whether the sweep checks that every choice writes its numbers in the
    // answer's form; off only for a topic known to break it, until mended.
    bool checkChoiceNumberForms = true;
    // Whether the sweep checks that neither the body nor the answer prints a
    // coefficient 1 ("1x", "− 1x"); off only for a topic known to break it.
    bool checkUnitCoefficients = true;
    // What the choice rules of choicerules.h let the topic break, and why.
    MChoiceRulesAllowance choiceRules;
    // Puts out-of-range values into the set's own option fields.
    std::function<void(MGenerator&)> writeOutOfRange;
    // Empty when a set loaded from those values holds what the topic makes
    // of them (beyond each being within its control's range); otherwise
    // what differs.
    std::function<QString(const MGenerator&)> checkLoadedOutOfRange;
};

// One way to set a topic's options on a new set. A null apply keeps the defaults.
struct MTopicOptions
{
    QString name;
    std::function<void(MGenerator&)> apply;
    // The questions a set holds where the options make fewer distinct ones
    // than the sweeps' and visits' sets of 20; 0 for 20.
    int setSize = 0;
};

enum class MTopicPreset { kDefaults, kEasy, kMedium, kHard };

// The preset as the user picks it: the dialog's preset button, then stored
// as OK stores it.
MTopicOptions topicPreset(MTopicPreset preset);
// Defaults, Easy, Medium and Hard.
QList<MTopicOptions> topicPresets();

using MTopicSetPtr = SetPtr<MGenerator>;

// A new set made through the class registry, as the main window makes it;
// null when the class is not registered.
MTopicSetPtr newTopicSet(const char* className);
MTopicSetPtr newTopicSet(const char* className, const MTopicOptions& options);

// The unit coefficients printed in a text: a 1 written before a letter as
// its coefficient ("1x", "− 1x", "-1ab"). Numbers that merely contain a 1
// ("10x", "0.1x"), subscripts ("x1"), fractions ("1/2x"), ordinals ("1st")
// and a 1 standing alone are not coefficients. Each hit is the 1 with the
// letter after it.
QStringList unitCoefficients(const QString& text);

// What is wrong with one question (nothing when the list is empty).
QStringList checkTopicQuestion(const MTopicKitTopic& topic, const MExpQuestion& question, int expectedType);
// What is wrong with a set's questions as a set: signatures shared, a
// missing topic code.
QStringList checkTopicSet(const MTopicKitTopic& topic, const MGenerator& set, int expectedType);

struct MTopicSweep
{
    int questions = 0;
    int sets = 0;
    // Questions that rejected themselves (only loadOutOfRange counts them;
    // the sweep reports them as problems).
    int rejected = 0;
    QStringList problems;
    // The answers that give themselves away by their printed form.
    MGiveawayCount giveaways;
};

// Sets of perSet questions (no more than the options' set size), one per
// seed from firstSeed on, until at least questions were checked; odd seeds
// make multiple choice, even ones free response.
// visit, where given, sees every question the sweep checks, in order, so
// that a chapter's own counts read the sweep's questions instead of making
// them again.
using MSweepVisitor = std::function<void(const MTopicOptions& options, const MExpQuestion& question)>;
MTopicSweep sweepTopic(const MTopicKitTopic& topic, const MTopicOptions& options, int questions = 1000,
                       int perSet = 20, unsigned firstSeed = 1, const MSweepVisitor& visit = {});
// The sweep with its problems reported as test failures (the first few).
void expectSweepPasses(const MTopicKitTopic& topic, const MTopicOptions& options, int questions = 1000,
                       const MSweepVisitor& visit = {});

void expectOptionsRoundTrip(const MTopicKitTopic& topic, const MTopicOptions& options);
// The loaded set's problems; questions counts those made from it.
MTopicSweep loadOutOfRange(const MTopicKitTopic& topic, int questions = 200);
// loadOutOfRange with every question made, none rejected and no problem.
void expectOutOfRangeLoadsCleanly(const MTopicKitTopic& topic, int questions = 200);
void expectThreadedSet(const MTopicKitTopic& topic, const MTopicOptions& options, int count = 50);
// Runs for any registered topic on its defaults; reports what differs.
void expectWorkerCopiesPrintTheSetTexts(const char* className);
// narrow must leave fewer than count distinct questions.
void expectExhaustionReported(const MTopicKitTopic& topic, const MTopicOptions& narrow, int count);

// Visits count questions made on the seed (in sets of 20, or of the
// options' set size, with the seed moving on by one per set), for the
// independent checks. With
// alternateTypes, odd seeds' sets are multiple choice and even ones free
// response; otherwise the sets keep the options' question type.
void forEachTopicQuestion(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                          const std::function<void(const MExpQuestion&)>& visit, bool alternateTypes = false);
