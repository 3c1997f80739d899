#pragma once

// What a question asks of the figures it carries (its work shape, answer
// shape and multiple-choice shape), in one place: copies by class, label
// queries, sizes, painting, and the stored form.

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

// A copy as the figure's own class; null for none.
MShape* copyQuestionShape(const MShape* shape);

// A figure in a question's stored form: flag 0, or flag 1 and the figure's
// shape record in place. It is read back as a plain shape (the record names
// no class); a damaged record raises the archive's exception.
void writeQuestionShape(CArchive& ar, const MShape* shape);
MShape* readQuestionShape(CArchive& ar);
