#pragma once

// Reading the trigonometry topics' right triangles back from what a
// question shows: the triangle of the body, its side labels as numbers (or
// "x"), the letter nearest a vertex, and the figure's geometry checked
// against the drawing rules (hypotenuse about 1800 long unless the limits
// shrank it, right angle at vertex 2, labels proportional to the sides,
// the simple orientation).

#include <QString>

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
#include <QStringList>
QStringList figureLabelTexts(const MShape& shape);
// The text of the first label anywhere in a figure whose text is text; empty when none.
bool hasLabelText(const MShape& shape, const QString& text);
// What breaks the drawing rules; empty when nothing. markedVertex is the
// vertex of the asked angle (1 or 3); simple whether the simple orientation
// was asked for. The labelled sides' numbers must be proportional to their
// drawn lengths.
QString triangleGeometryProblem(const MTriangle& t, double hypotenuse, double leg1, double leg2, int markedVertex,
                                bool simple);
