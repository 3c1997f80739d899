#pragma once

// TEMPORARY STAND-INS for the notation builders of the geometry phrases
// ("[line AB]", "[m angle ABC]", ...), which make a small figure that draws
// the name with its mark and remembers its phrase. Figures come with the
// geometry area; until then each builder gives the phrase's canonical text
// (math/geometrynotation.h) as styled text in the style of unread spans, so
// that it shows as not yet drawn and is written back unchanged. Replace each
// with the real builder (a figure held as a math object, built from the
// layouts and label contents of math/geometrynotation.h) when it lands.

#include "math/mmathobject.h"

#include "foundation/cstring.h"

namespace notationstandin {

MMathObject lineNotation(const CString& name);
MMathObject rayNotation(const CString& name);
MMathObject segmentNotation(const CString& name);
MMathObject segmentMeasureNotation(const CString& name);
// prefixLetter: "" for the arc, "m" for its measure, "l" for its length.
MMathObject arcNotation(const CString& name, const CString& prefixLetter);
// measure 0: the angle; 1: its measure.
MMathObject angleNotation(const CString& name, int measure);
MMathObject circleNotation(const CString& name);
MMathObject triangleNotation(const CString& name);
MMathObject congruenceSign();

} // namespace notationstandin
