#pragma once

// The topics of the chapter "Exponents" as the topic kit sees them: each
// one's class name, its answer rule, its out-of-range values and the option
// cases beyond the presets that its checks cover; and the readers the rules
// share (a number m x 10^e back from its expression, the curve of a plane
// back in graph units).

#include "topickit.h"
#include "topicchecks.h"

#include <QList>
#include <QPointF>

class MExpression;
class MGenerator;
class MGeometryGraph;
class MMathList;
class MShape;

MTopicKitTopic exponentTopic();
MTopicKitTopic graphExponentialTopic();
MTopicKitTopic scientificNotationTopic();
MTopicKitTopic sciNotOperationsTopic();

// The presets, then the option cases of each topic.
QList<MTopicOptions> exponentCases();
QList<MTopicOptions> graphExponentialCases();
QList<MTopicOptions> scientificNotationCases();
QList<MTopicOptions> sciNotOperationsCases();

// m x 10^e as toExpression writes it; false for any other expression.
bool readSciNumber(const MExpression& e, double& mantissa, int& exponent);
// Whether a choice reads as scientific notation on the page: a mantissa
// from 1 to below 10, the times sign and a power of ten, so 1 × 10¹ and
// never 10¹ alone.
bool printedInScientificNotation(const MMathList& choice);
// The points of every curve the plane holds, in graph units; the y of its
// horizontal asymptotes.
QList<QPointF> curvePoints(const MShape& shape, const MGeometryGraph& plane);
QList<double> asymptoteLevels(const MShape& shape, const MGeometryGraph& plane);
