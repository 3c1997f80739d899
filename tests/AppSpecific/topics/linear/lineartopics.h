#pragma once

// The topics of "Linear Equations and Inequalities" as the topic kit sees
// them: class names, answer rules (each worked out again from what the
// question shows: its points, its equation read back from its values, or
// its graph read back in graph units), out-of-range values and option
// cases; and the readers the rules and the SymPy checks share.

#include "topickit.h"
#include "topicchecks.h"

#include "topics/algebra1topics.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <string>

class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MMathObject;

MTopicKitTopic slopeTopic();
QList<MTopicOptions> slopeCases();
MTopicKitTopic linearEquationsTopic();
QList<MTopicOptions> linearEquationsCases();
MTopicKitTopic graphLineTopic();
QList<MTopicOptions> graphLineCases();
MTopicKitTopic makeSlopeTopic();
QList<MTopicOptions> makeSlopeCases();
MTopicKitTopic graphLinearInequalityTopic();
QList<MTopicOptions> graphLinearInequalityCases();
MTopicKitTopic graphAbsTopic();
QList<MTopicOptions> graphAbsCases();


// The equation a "More on slope" question sets for its letter, as SymPy
// input: (y2 - y1) = m (x2 - x1), or x2 - x1 = 0 for an undefined slope;
// the letter in letter. False when the body does not read.
bool makeSlopeEquation(const MExpQuestion& question, std::string& equation, char& letter);

// A new set of the topic class with the fields set (and handed to its dialog).
template <typename G>
SetPtr<G> newLinearSet(const std::function<void(G&)>& options = nullptr)
{
    registerAlgebra1Topics();
    SetPtr<G> set(new G);
    if (options)
        options(*set);
    set->settingsToDialog();
    return set;
}

const MMathObject* onlyObject(const MMathList& list);
const MGeometryGraph* graphOf(const MMathObject* object);
const MMathList& correctChoice(const MExpQuestion& question);

// A slope read from a choice: nullopt for the text "Undefined"; false when
// the choice is neither a number nor that text.
bool readSlopeChoice(const MMathList& choice, std::optional<double>& slope);
// The slope of the line a plane shows, from its curve read back; false
// without one straight curve.
bool readPlottedSlope(const MGeometryGraph& plane, std::optional<double>& slope);
// A line a x + b y = c as read from what a question shows.
struct MShownLine
{
    double a = 0;
    double b = 0;
    double c = 0;
    bool read = false;
};
// The line of an equation object, read from its values.
MShownLine lineOfEquation(const MMathObject* object);
// The line a plane's curve shows.
MShownLine lineOfPlane(const MGeometryGraph& plane);
// The same line, within the relative tolerance.
bool sameLine(const MShownLine& p, const MShownLine& q, double tolerance = 1e-9);
// The line a "Writing linear equations" body describes, worked out from it.
MShownLine describedLine(const MExpQuestion& question);
// Empty when every plotted point of the plane lies on the line.
QString plottedOffLine(const MGeometryGraph& plane, const MShownLine& line);

// Empty when the plane's shading covers exactly the points (off the
// boundary) where a x + b y relation c holds, and its boundary is dashed
// exactly for < and >.
QString halfPlaneProblem(const MGeometryGraph& plane, const MShownLine& line, int relation);

// Empty when every plotted point of the plane lies on y = f(x), f the
// right side of the question's equation y = f.
QString curveOffFunction(const MGeometryGraph& plane, const MExpression& f);

// An object as SymPy input: an ordered pair "(x, y)", an expression or an equation.
std::string objectToSympy(const MMathObject* object);

// A slope choice as SymPy input ("undefined" for the text).
std::string slopeToSympy(const MMathList& choice);
