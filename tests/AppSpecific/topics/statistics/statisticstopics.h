#pragma once

// The chapter "Statistics" as the topic kit sees it, one section a topic
// (visualizing data, centre and spread, scatter plots, statistical models):
// class names, answer rules, out-of-range values and option cases.

// "Visualizing data" as the topic kit sees it: its answer rule reads the
// answer chart back against the data list shown in the body, without the
// topic's code: a dot plot's dots per value, a box plot's box, median and
// whisker ends at the five-number summary, a histogram's bar heights in
// proportion to its bin counts, a stem-and-leaf plot's leaves back to the
// values. Wrong choices must fail the same reading.

#include "topickit.h"
#include "topicchecks.h"
#include "topics/statistics/mcenterandspreadfields.h"
#include "math/mexpression.h"

#include <QList>
#include <QString>
#include <QPointF>
#include <QStringList>

class MExpQuestion;
class MMathList;
class MShape;

MTopicKitTopic visualizingTopic(const char* className = "MRepresentingDataGenerator");
// A case of the chart type, the presentation (the dialog's index), the data
// size and whether the data are shown sorted.
MTopicOptions plotCase(int plotType, int presentation, int size, bool sorted);

// The chart of a choice or answer list (its one shape), or null.
const MShape* chartOf(const MMathList& list);
// The values the body's data list shows, in the list's own order, or
// column by column, each from top to bottom.
QList<double> shownValues(const MExpQuestion& q, bool byColumns = false);
// Empty when the chart draws these values; otherwise what differs.
QString chartReadBackProblem(const MShape& chart, const QList<double>& values);

// "Center and spread" and its eleven variants as the topic kit sees them:
// the answer rule (the median, mean and population standard deviation that
// the answer states are those of the question's signature, which sums up
// the values as shown, and the answer has one row per measure asked), the
// option cases beyond the presets, and the variants' class names.

class MCenterAndSpreadGenerator;
class MExpQuestion;

// The topic (or a variant) by class name; the measures asked are read from
// each question's instruction.
MTopicKitTopic centerAndSpreadTopic(const char* className = "MCenterAndSpreadGenerator");
// The measures an instruction ("Find the median and mean.") names.
MCenterAndSpreadFields measuresAsked(const MExpQuestion& q);
QList<MTopicOptions> centerAndSpreadCases();
// The eleven variants' class names.
QList<const char*> centerAndSpreadVariants();

// "Scatter plots" and its two variants as the topic kit sees them: the
// class names, the answer rule (the line and r² against an own least-squares
// fit of the table's points, the correlation against the sign of Pearson's
// r), the out-of-range values, the option cases beyond the presets, and the
// readers that the tests and the SymPy check share.

class MEquation;
class MExpQuestion;
class MMathList;
class MShape;

MTopicKitTopic scatterPlotsTopic();
MTopicKitTopic correlationTopic();
MTopicKitTopic findLinearRegressionTopic();

// The presets, then the task combinations the Parts name.
QList<MTopicOptions> scatterPlotsCases();

// A question's points: those of its table when it has one (exact), else the
// centres of the dots of its plot in page units (only their order and signs
// of change matter there). False when the body shows neither.
bool questionPoints(const MExpQuestion& question, QList<QPointF>& points, bool* fromTable = nullptr);
// The answer's text lines: the list itself, or the label "Info" beside the
// plot of a constructed answer; each line as its source text.
QStringList answerLines(const MMathList& choice);
// The equations among a choice's lines (the fitted line, then r²).
QList<MEquation> answerEquations(const MMathList& choice);
// The figure of a one-figure list, or null.
const MShape* onlyShape(const MMathList& list);

// "Using statistical models" as the topic kit sees it: the class name, the
// answer rule (each stated value against the model equation that the
// question states, re-evaluated at the prompt's number, within the rounding
// the prompt asks for), the out-of-range values, the option cases beyond the
// presets, and the readers that the tests and the SymPy check share.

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
