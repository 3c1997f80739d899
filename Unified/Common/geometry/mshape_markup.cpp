// The notation a figure stands for, as TeX (mode 0) or AsciiMath (mode 1):
// a shape whose tag is a bracket group such as "[segment AB]" writes the
// overline over the point names, and a tag that holds a piecewise function's
// source text writes that function. Other shapes write nothing.

#include "geometry/mshape.h"

#include "math/mmarkuphelpers.h"
#include "math/mpiecewisefunction.h"
#include "util/textutilities.h"

namespace {

// Which argument a command takes: the grouped names (G), the names alone
// (N), or a single name letter bare and longer names in parentheses (P).
enum NotationArgument { kGrouped, kNames, kParenthesised };

struct NotationForm
{
    const char* command;
    NotationArgument argument;
};

struct NotationPrefix
{
    const char* prefix;
    NotationForm tex;
    NotationForm asciiMath; // a null command writes nothing
};

const NotationPrefix kNotationPrefixes[] = {
    { "line ", { "\\overleftrightarrow", kGrouped }, { "oversetharr", kParenthesised } },
    { "ray ", { "\\overrightarrow", kGrouped }, { "vec", kParenthesised } },
    { "segment ", { "\\overline", kGrouped }, { "bar", kParenthesised } },
    { "arc ", { "\\overarc", kGrouped }, { nullptr, kNames } },
    { "triangle ", { "\\triangle", kNames }, { nullptr, kNames } },
    { "angle ", { "\\angle", kNames }, { "/_", kNames } },
    { "circle ", { "\\circledot", kNames }, { nullptr, kNames } },
    { "measure of segment ", { "", kNames }, { "", kNames } },
    { "measure of arc ", { "m\\overarc", kGrouped }, { nullptr, kNames } },
    { "length of arc ", { "l\\overarc", kGrouped }, { nullptr, kNames } },
    { "measure of angle ", { "m\\angle", kNames }, { "m/_", kNames } },
};

const char* const kPiecewisePrefix = "piecewise";

// The text begins with "[" and its bracket nesting first closes at its end.
bool isBracketed(const CString& text)
{
    if (text.isEmpty() || text.getAt(0) != '[')
        return false;
    int depth = 0;
    for (int i = 0; i < text.getLength(); ++i) {
        const char c = text.getAt(i);
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (depth == 0)
            return i == text.getLength() - 1;
    }
    return false;
}

// Letters stay as they are in TeX and are joined one by one in AsciiMath;
// other names are set in italic text in TeX where they hold no brackets of
// the markup, and cannot be written otherwise.
CString pointNamesMarkup(int mode, const CString& text)
{
    if (isAllLetters(text)) {
        if (mode != kMarkupAsciiMath)
            return text;
        CString joined;
        for (int i = 0; i < text.getLength(); ++i)
            joined = joinMarkup(mode, joined, CString(text.getAt(i)));
        return joined;
    }
    if (mode == kMarkupAsciiMath || !isMarkupBracketFree(mode, text))
        return CString();
    return CString("\\textit{") + escapeMarkup(text) + "}";
}

CString notationMarkup(int mode, const NotationForm& form, const CString& names)
{
    if (!form.command)
        return CString();
    CString argument = names;
    if (form.argument == kGrouped)
        argument = groupTexArgument(names);
    else if (form.argument == kParenthesised && names.getLength() != 1)
        argument = "(" + names + ")";
    return joinMarkup(mode, CString(form.command), argument);
}

} // namespace

CString MShape::getMarkup(int mode) const
{
    const CString tag = getManualEdit();
    if (!isBracketed(tag))
        return CString();
    const CString inner = tag.mid(1, tag.getLength() - 2);
    CString lower(inner);
    lower.makeLower();
    if (lower.startsWith(kPiecewisePrefix)) {
        MPiecewiseFunction function;
        if (function.parse(tag) && function.canWriteMarkup(mode))
            return function.getMarkup(mode);
        return CString();
    }
    for (const NotationPrefix& p : kNotationPrefixes) {
        if (!lower.startsWith(p.prefix))
            continue;
        const CString names = pointNamesMarkup(mode, inner.mid(int(qstrlen(p.prefix))));
        if (names.isEmpty())
            return CString();
        return notationMarkup(mode, mode == kMarkupAsciiMath ? p.asciiMath : p.tex, names);
    }
    return CString();
}

bool MShape::canWriteMarkup(int mode) const
{
    return !getMarkup(mode == kMarkupShorter ? kMarkupTeX : mode).isEmpty();
}
