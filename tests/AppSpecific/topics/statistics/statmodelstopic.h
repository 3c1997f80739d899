#pragma once

// "Using statistical models" as the topic kit sees it: the class name, the
// answer rule (each stated value against the model equation that the
// question states, re-evaluated at the prompt's number, within the rounding
// the prompt asks for), the out-of-range values, the option cases beyond the
// presets, and the readers that the tests and the SymPy check share.

#include "topickit.h"

#include "math/mexpression.h"

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MMathList;

MTopicKitTopic statModelsTopic();

// The question kinds of an option case, in the order of the prompts.
struct MStatModelsAsked
{
    bool slope = false;
    bool intercept = true;
    bool interpolate = true;
    bool extrapolate = false;
    bool findX = false;
};

struct MStatModelsCase
{
    MTopicOptions options;
    MStatModelsAsked asked;
};

// The presets, then the question combinations and presentations the tests name.
QList<MStatModelsCase> statModelsCases();
QList<MTopicOptions> statModelsOptions();

// What a question shows, read back from its body, work table and answer
// figure: the prompts (one line each, in order), the red answer below each,
// the model equation's right side and the offset of its x (1900 when x
// counts the years since 1900 and the prompts name calendar years).
struct MStatModelsReading
{
    QStringList prompts;
    QStringList answerCells;
    bool hasModel = false;
    MExpression model;
    double xOffset = 0;
    QString text;
};
bool readStatModelsQuestion(const MExpQuestion& question, MStatModelsReading& reading);

// The lines of a choice, each as its source text.
QStringList choiceLines(const MMathList& choice);
// The numbers of a text in order; grouped numbers ("1,000") belong to the
// sentence, not to the question, and are skipped.
QList<double> numbersIn(const QString& text);
// The rounding a prompt asks for ("Round your answer to the nearest tenth").
double promptStep(const QString& prompt);
// Whether the prompt is one of the two meaning questions.
bool isMeaningPrompt(const QString& prompt);
