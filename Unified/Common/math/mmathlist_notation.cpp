// The math list text notation: plain text in which every piece of
// mathematics stands in square brackets ("Solve [2x + 3 = 7] for x."),
// with geometry phrases ("[line AB]", "[m angle ABC]") and line feeds.
//
// The text is cut once, left to right, into text runs and spans; brackets
// nest, a backslash before '[' makes it a plain character, a stray ']'
// stays text and an unclosed span runs to the end. Each span is offered to
// the geometry phrases and then to the math-object reader, which always
// makes something (unreadable spans become error-styled text), so no
// character of the input is lost and the list writes back what was read.

#include "mmathlist.h"

#include "math/mmathobject.h"
#include "math/geometrynotation.h"
#include "math/mfigureservices.h"
#include "math/mpiecewisefunction.h"

#include <functional>
#include <initializer_list>

namespace {

bool startsWithIgnoringAsciiCase(const CString& text, const char* prefix)
{
    CString upper(text);
    upper.makeUpper();
    CString wanted(prefix);
    wanted.makeUpper();
    return upper.startsWith(wanted.constData());
}

// The first of the prefixes that the tidied span begins with, or null.
const char* matchingPrefix(const CString& tidied, std::initializer_list<const char*> prefixes)
{
    for (const char* p : prefixes) {
        if (startsWithIgnoringAsciiCase(tidied, p))
            return p;
    }
    return nullptr;
}

// The span without line feeds and brackets.
CString phraseBody(const CString& span)
{
    CString body(span);
    body.removeChar('\n');
    stripSpanBrackets(body);
    return body;
}

// The name after a keyword of fixed length.
CString nameAfterLength(const CString& span, int keywordLength)
{
    CString name = phraseBody(span).mid(keywordLength);
    name.trim(' ');
    return name;
}

// The name after the first occurrence of the word, in any case.
CString nameAfterWord(const CString& span, const char* word)
{
    const CString body = phraseBody(span);
    const int at = body.findNoCase(word);
    if (at < 0)
        return CString();
    CString name = body.mid(at + CString(word).getLength());
    name.trim(' ');
    return name;
}

// Appends the figure of a matched phrase; an empty name rejects the phrase.
bool appendNamedPhrase(MMathList& list, bool matched, const CString& name, GeometryNotation notation)
{
    if (!matched || name.isEmpty())
        return false;
    list.appendAll(figureServices().notationFigure(notation, name));
    return true;
}

} // namespace

CString tidySpanText(const CString& text)
{
    CString s(text);
    s.trim(' ');
    if (s.getLength() > 2 && s.startsWith("[") && s.endsWith("]")) {
        CString inner = s.mid(1, s.getLength() - 2);
        inner.trim(' ');
        s = CString("[") + inner + "]";
    }
    return s;
}

void stripSpanBrackets(CString& text)
{
    text.trim(' ');
    if (text.getLength() >= 2 && text.startsWith("[") && text.endsWith("]"))
        text = text.mid(1, text.getLength() - 2);
    text.trim(' ');
}

// ---- reading ---------------------------------------------------------------

void MMathList::parseText(const CString& text, int width, QPainter* painter)
{
    clear();
    splitNotation(text);
    breakIntoLines(width, painter);
    invalidateLayout(1);
}

void MMathList::splitNotation(const CString& input)
{
    CString text(input);
    text.replace("\r\n", "\n");
    auto emitRun = [this, &text](int from, int to) {
        CString run = text.mid(from, to - from);
        run.replace("\\[", "[");
        append(MMathObject(run));
    };
    const int n = text.getLength();
    int depth = 0;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.getAt(i);
        if (c == '[' && (i == 0 || text.getAt(i - 1) != '\\')) {
            if (depth == 0) {
                if (start < i)
                    emitRun(start, i);
                start = i;
            }
            ++depth;
        } else if (c == ']') {
            --depth;
            if (depth == 0) {
                parseSpan(text.mid(start, i + 1 - start));
                start = i + 1;
            } else if (depth < 0) {
                depth = 0;
            }
        }
    }
    if (start < n) {
        if (depth > 0)
            parseSpan(text.mid(start));
        else
            emitRun(start, n);
    }
}

void MMathList::parseSpan(const CString& span)
{
    // A piecewise function is offered the span first; its reader accepts
    // only text that begins with "piecewise" inside the brackets.
    if (parsePiecewiseSpan(span))
        return;
    const std::function<bool(MMathList&, const CString&)> phrases[] = {
        &MMathList::parseLinePhrase,    &MMathList::parseRayPhrase,      &MMathList::parseSegmentPhrase,
        &MMathList::parseArcPhrase,     &MMathList::parseAnglePhrase,    &MMathList::parseCirclePhrase,
        &MMathList::parseTrianglePhrase, &MMathList::parseCongruencePhrase,
    };
    for (const auto& phrase : phrases) {
        if (phrase(*this, span))
            return;
    }
    auto* object = new MMathObject;
    object->setFromText(span);
    appendOwned(object);
}

bool MMathList::parsePiecewiseSpan(const CString& span)
{
    CString body(span);
    stripSpanBrackets(body);
    if (body.left(9).compareNoCase("piecewise") != 0)
        return false;
    MPiecewiseFunction function;
    if (!function.parse(span))
        return false;
    MMathList display;
    function.toMathList(display);
    appendAll(display);
    return true;
}

// ---- geometry phrases --------------------------------------------------------

bool MMathList::parseLinePhrase(const CString& span)
{
    return appendNamedPhrase(*this, matchingPrefix(tidySpanText(span), { "[line " }), nameAfterLength(span, 5),
                             kNotationLine);
}

bool MMathList::parseRayPhrase(const CString& span)
{
    return appendNamedPhrase(*this, matchingPrefix(tidySpanText(span), { "[ray " }), nameAfterLength(span, 4),
                             kNotationRay);
}

bool MMathList::parseSegmentPhrase(const CString& span)
{
    const CString tidied = tidySpanText(span);
    if (matchingPrefix(tidied, { "[measure of segment ", "[measure segment ", "[m segment " }))
        return appendNamedPhrase(*this, true, nameAfterWord(span, "segment "),
                                 kNotationSegmentMeasure);
    return appendNamedPhrase(*this, matchingPrefix(tidied, { "[segment " }), nameAfterWord(span, "segment "),
                             kNotationSegment);
}

bool MMathList::parseArcPhrase(const CString& span)
{
    const CString tidied = tidySpanText(span);
    CString prefixLetter;
    if (matchingPrefix(tidied, { "[measure of arc ", "[measure arc ", "[m arc " }))
        prefixLetter = "m";
    else if (matchingPrefix(tidied, { "[length of arc ", "[length arc ", "[l arc " }))
        prefixLetter = "l";
    else if (!matchingPrefix(tidied, { "[arc " }))
        return false;
    return appendNamedPhrase(*this, true, nameAfterWord(span, "arc "), arcNotationOfPrefix(prefixLetter));
}

bool MMathList::parseAnglePhrase(const CString& span)
{
    const CString tidied = tidySpanText(span);
    const bool measure = matchingPrefix(tidied, { "[measure of angle ", "[measure angle ", "[m angle " });
    const bool matched = measure || matchingPrefix(tidied, { "[angle " });
    return appendNamedPhrase(*this, matched, nameAfterWord(span, "angle "),
                             measure ? kNotationAngleMeasure : kNotationAngle);
}

bool MMathList::parseCirclePhrase(const CString& span)
{
    return appendNamedPhrase(*this, matchingPrefix(tidySpanText(span), { "[circle " }),
                             nameAfterLength(span, 7), kNotationCircle);
}

bool MMathList::parseTrianglePhrase(const CString& span)
{
    return appendNamedPhrase(*this, matchingPrefix(tidySpanText(span), { "[triangle " }),
                             nameAfterLength(span, 9), kNotationTriangle);
}

bool MMathList::parseCongruencePhrase(const CString& span)
{
    const CString tidied = tidySpanText(span);
    for (const char* phrase : { "[is congruent to]", "[congruent to]", "[congruent]" }) {
        if (tidied.compareNoCase(phrase) == 0) {
            append(figureServices().congruenceSign());
            return true;
        }
    }
    return false;
}
