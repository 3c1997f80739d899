// TEMPORARY STAND-INS: see mnotationphrase_standin.h.

#include "mnotationphrase_standin.h"

#include "math/geometrynotation.h"
#include "math/mfancytext.h"

namespace notationstandin {

namespace {

// The builders that take a name all come through here: the kind and the name become the phrase's
// text, and makeErrorText wraps it. congruenceSign wraps its own text, so a change here does not
// reach it.
MMathObject phrase(GeometryNotation notation, const CString& name)
{
    return MMathObject(MFancyText::makeErrorText(geometryNotationText(notation, name)));
}

} // namespace

MMathObject lineNotation(const CString& name)
{
    return phrase(kNotationLine, name);
}

MMathObject rayNotation(const CString& name)
{
    return phrase(kNotationRay, name);
}

MMathObject segmentNotation(const CString& name)
{
    return phrase(kNotationSegment, name);
}

MMathObject segmentMeasureNotation(const CString& name)
{
    return phrase(kNotationSegmentMeasure, name);
}

MMathObject arcNotation(const CString& name, const CString& prefixLetter)
{
    // The prefix letter only picks the kind and is not passed on, so the kind alone tells arc,
    // measure and length apart.
    return phrase(arcNotationOfPrefix(prefixLetter), name);
}

MMathObject angleNotation(const CString& name, int measure)
{
    // A nonzero measure of whatever value selects the angle's measure.
    return phrase(measure ? kNotationAngleMeasure : kNotationAngle, name);
}

MMathObject circleNotation(const CString& name)
{
    return phrase(kNotationCircle, name);
}

MMathObject triangleNotation(const CString& name)
{
    return phrase(kNotationTriangle, name);
}

MMathObject congruenceSign()
{
    return MMathObject(MFancyText::makeErrorText(CString("[is congruent to]")));
}

} // namespace notationstandin
