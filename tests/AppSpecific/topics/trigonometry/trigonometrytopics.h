#pragma once

// The chapter "Beginning Trigonometry" as the topic kit sees it, one
// section a topic (finding angles, trigonometric ratios, finding sides),
// and the read-back of the right-triangle figure the three share.

// "Finding angles" as the topic kit sees it: its answer rule (the stated
// angle is the one whose ratio shows the value in the body, or the angle
// that the labelled sides of the figure give, to the nearest degree), its
// out-of-range values and the option cases beyond the presets.

#include "choicelooks.h"
#include "topickit.h"
#include "topicchecks.h"

#include <string>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MInverseTrigGenerator;
class MMathList;

MTopicKitTopic inverseTrigTopic();
QList<MTopicOptions> inverseTrigCases();
// The angle in degrees that the question shows, as SymPy input
// (asin(6018/10000)*180/pi, atan(Rational(4, 3))*180/pi); empty when it shows none.
std::string inverseTrigAngleSympy(const MExpQuestion& q);
// A choice's text without its degree sign.
std::string degreeChoiceToSympy(const MMathList& choice);

// Reading the trigonometry topics' right triangles back from what a
// question shows: the triangle of the body, its side labels as numbers (or
// "x"), the letter nearest a vertex, and the figure's geometry checked
// against the drawing rules (hypotenuse about 1800 long unless the limits
// shrank it, right angle at vertex 2, labels proportional to the sides,
// the simple orientation).

class MExpQuestion;
class MShape;
class MTriangle;

// The first triangle in the body (inside a vertical list or alone); null when none.
const MTriangle* bodyTriangle(const MExpQuestion& question);
// The texts of the labels of side n, joined by blanks ("" when none).
QString sideLabel(const MTriangle& t, int side);
// The corner shared by sides n - 1 and n (vertex n as built).
class MPoint;
MPoint triangleCorner(const MTriangle& t, int n);
// The vertex letter nearest vertex n.
QString vertexLetter(const MTriangle& t, int vertex);
// The texts of every label of the figure.
QStringList figureLabelTexts(const MShape& shape);
// The text of the first label anywhere in a figure whose text is text; empty when none.
bool hasLabelText(const MShape& shape, const QString& text);
// What breaks the drawing rules; empty when nothing. markedVertex is the
// vertex of the asked angle (1 or 3); simple whether the simple orientation
// was asked for. The labelled sides' numbers must be proportional to their
// drawn lengths.
QString triangleGeometryProblem(const MTriangle& t, double hypotenuse, double leg1, double leg2, int markedVertex,
                                bool simple);

// "Finding sine, cosine, tangent" as the topic kit sees it: its class name,
// its answer rule (the stated value is the ratio worked out again from the
// angle in the body, or from the side labels read off the figure), its
// out-of-range values, and the option cases beyond the presets.

class MFindTrigRatiosGenerator;
class MMathList;

MTopicKitTopic trigRatiosTopic();
// The presets, then each ratio alone for both kinds of question, both accuracies and the simple orientation.
QList<MTopicOptions> trigRatiosCases();
// The text of a choice of one text object, or its expression's SymPy form.
std::string trigChoiceToSympy(const MMathList& choice);

// "Find missing sides of triangles" as the topic kit sees it: its answer
// rule (the side marked x worked out again from the angle and the given
// side read off the figure, to the nearest tenth), its out-of-range values
// and the option cases beyond the presets.

class MExpQuestion;
class MFindSideTrigGenerator;

MTopicKitTopic findSideTopic();
QList<MTopicOptions> findSideCases();
// The exact length of x as SymPy input (10*sin(30*pi/180)); empty when the figure shows none.
std::string findSideSympy(const MExpQuestion& q);

// The multiple-choice questions among count (made on the seed, both types in
// turn) in which the kit's reading of the shown choices (choicelooks.h, text
// and layout) finds the answer alone in the look, and those in which a
// shown wrong choice takes the look's value; example receives the last.
struct MLookCount
{
    int answerAlone = 0;
    int wrongTaking = 0;
    QString example;
};
MLookCount countLook(const MTopicKitTopic& topic, const MTopicOptions& options, int look, const QString& value,
                     unsigned seed, int count);
