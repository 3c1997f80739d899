#pragma once

// The printers of the bracketed geometry notation of custom questions
// ("[line AB]", "[m angle ABC]", ...): each builds the small figure that is
// printed in the question's text (an italic label of the name with its mark:
// an overline with or without arrowheads, an arc, a small triangle, an
// angle, a circle), on its own baseline so that it flows like a letter, and
// records the canonical notation text as the figure's tag, which is its
// source text. The pieces that need no figure (texts, layouts, label
// contents) are in math/geometrynotation.h.

#include "math/geometrynotation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include "foundation/cstring.h"

// The result holds one figure: the names under an overline, with arrowheads
// at the end and at the start as asked.
void buildOverlineNotation(MMathList& result, const MMathList& names, bool arrowAtEnd, bool arrowAtStart);
MMathList lineNotation(const CString& name);
MMathList rayNotation(const CString& name);
MMathList segmentNotation(const CString& name);
// The italic name alone: the measure of segment AB prints as AB.
MMathObject segmentMeasureNotation(const CString& name);
// prefix "m" (any case) the measure, "l" the length, anything else the arc.
MMathList arcNotation(const CString& name, const CString& prefix);
MMathList triangleNotation(const CString& name);
MMathList angleNotation(const CString& name, bool measure);
MMathList circleNotation(const CString& name);
// The sign as a figure held by its math object, tagged "[is congruent to]".
MMathObject congruenceSign();

// The figure of any notation of math/geometrynotation.h.
MMathList notationFigure(GeometryNotation notation, const CString& name);
