// The written forms of variables and variable lists: the readable text, the
// source text that term and expression writers embed (x^2 as "xx", pi as
// "PI" between stars), and TeX (mode 0) and AsciiMath (mode 1) markup.

#include "mvariable.h"
#include "mvariablelist.h"

#include "math/mexpression.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "util/fonts.h"

namespace {

// Any mode other than this one is written as TeX.
constexpr int kModeAsciiMath = 1;
// Characters that keep a subscript's text form from being written after "_".
const char kOperatorCharacters[] = " +-/^*()[]";
// Characters with a descender or a bracket, which make a text subscript tall.
const char kTallTextCharacters[] = "gjpqyQ()/\\|#";
// The largest power that the source text writes by repeating the name.
constexpr int kMaxRepeatedExponent = 1000;

// The text inside a text subscript, or null for no subscript or another kind. The pointer is
// borrowed from the math object and must not be deleted.
const CString* subscriptTextOf(const MMathObject* s)
{
    if (!s || s->type() != kMathObjectText)
        return nullptr;
    return static_cast<const CString*>(s->getObject());
}

} // namespace

// ---- MVariable ---------------------------------------------------------------

CString MVariable::toText() const
{
    CString s = isNamedSymbol() ? symbolName(m_code) : CString(char(m_code));
    // The subscript comes before the exponent, as in x_1^2. Unlike the list's text, this form
    // keeps the power as "^" and a number.
    if (m_subscript)
        s += CString("_") + m_subscript->toText();
    if (m_exponent != 1) {
        CString e;
        e.format("^%d", m_exponent);
        s += e;
    }
    return s;
}

// Builds the form that the term parser can read back after a name. An empty result means either
// that there is no subscript or that it has no such form; subscriptText tries further forms in the
// second case.
CString MVariable::subscriptSourceText() const
{
    if (!m_subscript)
        return CString();
    if (const MExpression* e = subscriptExpression(m_subscript)) {
        int n = 0;
        // A non-negative integer needs no underscore: x with subscript 12 becomes "x12", since the
        // parser takes digits after a name as its subscript. A negative one goes on to the text
        // test below, where its minus sign rules it out.
        if (e->getInteger(n) && n >= 0) {
            CString s;
            s.format("%d", n);
            return s;
        }
        const CString text = e->toText();
        // An operator or bracket would be taken for part of the surrounding expression, so n+1 is
        // refused here while a plain n gives "_n".
        if (text.findOneOf(kOperatorCharacters) < 0)
            return CString("_") + text;
        return CString();
    }
    if (const CString* text = subscriptTextOf(m_subscript)) {
        // The parser ends a quoted subscript at the next double quote, so a text that contains one
        // cannot be written this way.
        if (text->find('"') < 0 && text->find('\'') < 0)
            return CString("_\"") + *text + "\"";
    }
    return CString();
}

CString MVariable::subscriptText() const
{
    if (!m_subscript)
        return CString();
    const CString s = subscriptSourceText();
    if (!s.isEmpty())
        return s;
    if (subscriptTextOf(m_subscript))
        return CString("_\"") + m_subscript->toText() + "\"";
    // Reached by expressions that the stricter form refused and by other kinds of math object;
    // what cannot be represented as text gives an empty string.
    if (m_subscript->isTextRepresentable())
        return CString("_") + m_subscript->toSourceText();
    return CString();
}

CString MVariable::symbolMarkup(int mode) const
{
    if (!isNamedSymbol()) {
        // A letter as it is; any other code (only a damaged file holds one)
        // escaped, so that it cannot open a tag or end the markup.
        const bool letter = (m_code >= 'a' && m_code <= 'z') || (m_code >= 'A' && m_code <= 'Z');
        if (letter)
            return CString(char(m_code));
        // Codes 1 to 30 have been handled as named symbols, so this drops only 0, 31 and 127,
        // which have no printable character.
        if (m_code < 0x20 || m_code == 0x7F)
            return CString();
        return escapeMarkup(CString(QString(QChar(ushort(m_code)))));
    }
    return CString(mode == kModeAsciiMath ? symbolAsciiMathMarkup(m_code) : symbolTexMarkup(m_code));
}

CString MVariable::exponentMarkup(int mode) const
{
    CString s;
    if (m_exponent == 1)
        return s;
    // TeX raises just the next character, so 12 and -1 need braces, as in "^{12}"; a single digit
    // does without them.
    if (mode == kModeAsciiMath || (m_exponent >= 1 && m_exponent <= 9))
        s.format("^%d", m_exponent);
    else
        s.format("^{%d}", m_exponent);
    return s;
}

// Writes "ERROR" in place of a subscript that has no markup in this mode. canWriteSubscript lets a
// caller find out beforehand.
CString MVariable::subscriptMarkup(int mode) const
{
    if (!m_subscript)
        return CString();
    if (const MExpression* e = subscriptExpression(m_subscript)) {
        if (e->canWriteMarkup(mode)) {
            const CString s = e->writeMarkup(mode);
            // A subscript that is not a single atom is grouped, with parentheses in AsciiMath and
            // braces in TeX, or only its first part would be lowered.
            if (mode == kModeAsciiMath)
                return isAsciiMathAtom(s, 0, 0) ? CString("_") + s : CString("_(") + s + ")";
            return isTexAtom(s) ? CString("_") + s : CString("_{") + s + "}";
        }
        return CString("ERROR");
    }
    if (const CString* text = subscriptTextOf(m_subscript)) {
        if (!text->isEmpty() && isMarkupBracketFree(mode, *text))
            return CString("_") + textMarkup(mode, *text);
    }
    return CString("ERROR");
}

CString MVariable::markup(int mode) const
{
    return symbolMarkup(mode) + subscriptMarkup(mode) + exponentMarkup(mode);
}

bool MVariable::canWriteSubscript(int mode) const
{
    if (!m_subscript)
        return true;
    if (const MExpression* e = subscriptExpression(m_subscript)) {
        // In AsciiMath an integral or summation inside a subscript is refused outright, before the
        // expression is asked about its own markup.
        if (mode == kModeAsciiMath
            && (e->containsKind(kExpressionIntegral) || e->containsKind(kExpressionSummation)))
            return false;
        return e->canWriteMarkup(mode);
    }
    if (const CString* text = subscriptTextOf(m_subscript))
        return isMarkupBracketFree(mode, *text);
    return false;
}

QString MVariable::glyph() const
{
    // BLANK and DEGREES have glyph code 0 in the symbol table, so they must be handled before the
    // general lookup.
    if (m_code == kNamedBlank)
        return QStringLiteral("__");
    if (m_code == kNamedDegrees)
        return QString(QChar(0x00B0));
    if (isNamedSymbol())
        return symbolText(symbolGlyphCode(m_code));
    return QString(QChar(ushort(m_code)));
}

// Tells whether the variable stays within one line of text. An exponent other than 1 rules that
// out, and so does a subscript that is neither an expression nor a text.
bool MVariable::isFlat() const
{
    if (m_exponent != 1)
        return false;
    if (!m_subscript)
        return true;
    if (const MExpression* e = subscriptExpression(m_subscript))
        return e->isSingleLine();
    if (const CString* text = subscriptTextOf(m_subscript))
        return text->findOneOf(kTallTextCharacters) < 0;
    return false;
}

// ---- MVariableList -----------------------------------------------------------

CString MVariableList::toText() const
{
    const MVariableList work(*this);
    CString s;
    for (int i = 0; i < work.m_count; ++i) {
        const MVariable& v = work.m_entries[i];
        const bool another = i + 1 < work.m_count;
        // A power is written by repetition ("xx"); one beyond any worksheet's
        // needs (a damaged file's, say) is written once with "^" instead of
        // as a text of gigabytes.
        const bool repeated = v.exponent() <= kMaxRepeatedExponent;
        const int repetitions = repeated ? v.exponent() : 1;
        for (int j = 1; j <= repetitions; ++j) {
            if (v.isNamedSymbol()) {
                // A star separates a symbol's word from whatever was written before it, so x
                // followed by pi gives "x*PI". At the very start of the text there is nothing to
                // separate.
                if (!(i == 0 && j == 1))
                    s += "*";
                s += symbolName(v.code());
                // After the last repetition a star keeps the next name from running into the word:
                // pi squared times x gives "PI*PI*x".
                if (j == v.exponent() && another)
                    s += "*";
            } else {
                s += char(v.code());
            }
            const CString sub = v.subscriptText();
            // The loop runs once in this case, so x to the power 1500 followed by y gives
            // "x^1500*y".
            if (!repeated) {
                CString power;
                power.format("^%d", v.exponent());
                s += sub + power;
                // A named symbol that follows writes its own leading star.
                if (another && !work.m_entries[i + 1].isNamedSymbol())
                    s += "*";
                continue;
            }
            // A subscript after "_" would swallow the names that follow, so a star ends it. With
            // x_1 squared times y, each pass writes "x1*" and the result is "x1*x1*y".
            if (!sub.isEmpty()) {
                s += sub;
                if (another)
                    s += "*";
            }
        }
    }
    return s;
}

CString MVariableList::markup(int mode) const
{
    CString s;
    for (int k = 0; k < m_count; ++k) {
        const MVariable& v = m_entries[k];
        const CString next = v.markup(mode);
        if (k == 0) {
            s = next;
            continue;
        }
        const MVariable& previous = m_entries[k - 1];
        // AsciiMath reads dx, dy, dz and dt as single tokens, so the two letters are put together
        // directly instead of through joinMarkup. The d must be bare: with an exponent or a
        // subscript it is an ordinary factor.
        const bool differential = mode == kModeAsciiMath && previous.code() == 'd'
            && previous.exponent() == 1 && !previous.hasSubscript()
            && (v.code() == 'x' || v.code() == 'y' || v.code() == 'z' || v.code() == 't');
        s = differential ? s + next : joinMarkup(mode, s, next);
    }
    return s;
}

// Symbols and exponents have markup in both modes, so only subscripts are asked. An empty list can
// be written.
bool MVariableList::canWriteMarkup(int mode) const
{
    for (int k = 0; k < m_count; ++k) {
        if (!m_entries[k].canWriteSubscript(mode))
            return false;
    }
    return true;
}

// One tall variable is enough to make the whole list tall; an empty list is flat, so a term that
// is only a number counts as a single line.
bool MVariableList::isFlat() const
{
    for (int k = 0; k < m_count; ++k) {
        if (!m_entries[k].isFlat())
            return false;
    }
    return true;
}

bool MVariableList::hasBigOperatorInSubscripts() const
{
    for (int k = 0; k < m_count; ++k) {
        // Text and missing subscripts give null here and are passed over.
        const MExpression* e = subscriptExpression(m_entries[k].subscript());
        if (e && e->hasBigOperator())
            return true;
    }
    return false;
}
