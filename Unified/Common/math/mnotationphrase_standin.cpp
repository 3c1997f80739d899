// TEMPORARY STAND-INS: see mnotationphrase_standin.h.

#include "mnotationphrase_standin.h"

#include "math/mfancytext.h"

namespace notationstandin {

namespace {

MMathObject phrase(const char* keyword, const CString& name)
{
    return MMathObject(MFancyText::makeErrorText(CString("[") + keyword + name + "]"));
}

} // namespace

MMathObject lineNotation(const CString& name)
{
    return phrase("line ", name);
}

MMathObject rayNotation(const CString& name)
{
    return phrase("ray ", name);
}

MMathObject segmentNotation(const CString& name)
{
    return phrase("segment ", name);
}

MMathObject segmentMeasureNotation(const CString& name)
{
    return phrase("measure of segment ", name);
}

MMathObject arcNotation(const CString& name, const CString& prefixLetter)
{
    if (prefixLetter == "m")
        return phrase("measure of arc ", name);
    if (prefixLetter == "l")
        return phrase("length of arc ", name);
    return phrase("arc ", name);
}

MMathObject angleNotation(const CString& name, int measure)
{
    return phrase(measure ? "measure of angle " : "angle ", name);
}

MMathObject circleNotation(const CString& name)
{
    return phrase("circle ", name);
}

MMathObject triangleNotation(const CString& name)
{
    return phrase("triangle ", name);
}

MMathObject congruenceSign()
{
    return MMathObject(MFancyText::makeErrorText(CString("[is congruent to]")));
}

} // namespace notationstandin
