#pragma once

// "Scatter plots" and its two variants as the topic kit sees them: the
// class names, the answer rule (the line and r² against an own least-squares
// fit of the table's points, the correlation against the sign of Pearson's
// r), the out-of-range values, the option cases beyond the presets, and the
// readers that the tests and the SymPy check share.

#include "topickit.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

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
