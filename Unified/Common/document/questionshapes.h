#pragma once

// What a question asks of the figures it carries (its work shape, answer
// shape and multiple-choice shape), in one place. The figures are for now
// the math area's stand-in shapes, which have no stored form and no label
// queries of their own; when the drawing layer brings the real shape class,
// these functions become one-line calls into it and the stored forms below
// write and read the shape itself.

#include <QSize>

class CArchive;
class MShape;
class QPainter;
struct MIntPoint;

// A label anywhere in the figure holds something invalid.
bool shapeHasInvalidLabel(const MShape* shape);
// A label anywhere in the figure holds an expression node of that kind.
bool shapeLabelsContainNodeKind(const MShape* shape, int kind);
// The labels measure themselves afresh next time.
void resetShapeLabels(MShape* shape);
bool shapeHasStrokes(const MShape* shape);

// The bounding box's size; (0, 0) for none.
QSize shapeSize(const MShape* shape);
// The size of a scratch figure holding both (the work shape with the answer
// overlaid); either may be null.
QSize combinedShapeSize(const MShape* first, const MShape* second);
// How far the second figure reaches further left and higher than the
// first (0 where it does not).
QSize shapeOverhang(const MShape* first, const MShape* second);
// Paints the figure (or both overlaid) with the bounding box's top-left
// corner at the position.
void paintShapesAt(QPainter* painter, const MIntPoint& topLeft, const MShape* first, const MShape* second);

// A figure in a question's stored form: flag 0, or flag 1 and the figure.
// Storing a figure and reading flag 1 raise the archive's exception until the
// figures have a stored form.
void writeQuestionShape(CArchive& ar, const MShape* shape);
MShape* readQuestionShape(CArchive& ar);
