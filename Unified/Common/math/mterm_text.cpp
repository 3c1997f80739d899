// The text form of a term: the compact grammar that the expression parser
// reads each term token with (a signed decimal coefficient, then letters or
// one named symbol, each with an optional subscript), the plain text it
// writes, and its TeX and AsciiMath markup. Exponents are not part of the
// grammar; the expression parser reads "^" around terms.

#include "mterm.h"

#include "foundation/scopednesting.h"

#include "math/mexpression.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "util/syntaxchecks.h"
#include "util/textutilities.h"

#include <cmath>
#include <cstring>

namespace {

struct NamedSymbolText
{
    const char* name;
    int code;
};

// Tested in this order, each against the start of the remaining text without
// regard to case.
const NamedSymbolText kSymbolNames[] = {
    { "pi", 1 },       { "theta", 2 },    { "ellipsis", 28 }, { "raisedellipsis", 29 },
    { "infinity", 3 }, { "ALPHA", 4 },    { "BETA", 5 },      { "GAMMA", 6 },
    { "DELTA", 7 },    { "EPSILON", 8 },  { "ZETA", 9 },      { "ETA", 10 },
    { "IOTA", 11 },    { "KAPPA", 12 },   { "LAMBDA", 13 },   { "MU", 14 },
    { "NU", 15 },      { "XI", 16 },      { "OMICRON", 17 },  { "RHO", 18 },
    { "SIGMA", 19 },   { "TAU", 20 },     { "UPSILON", 21 },  { "PHI", 22 },
    { "CHI", 23 },     { "PSI", 24 },     { "OMEGA", 25 },    { "BLANK", 26 },
    { "DEGREES", 27 }, { "CAPDELTA", 30 },
};

bool startsWithNoCase(const char* text, const char* name)
{
    for (; *name; ++name, ++text) {
        char a = *text;
        char b = *name;
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = char(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

// A subscript runs to the end of its term, so subscripts nest as deep as a
// text goes (y_1y_1y_1 is y with the subscript 1y_1y_1), and each level is
// written twice over, as a display and as a source text: past a few levels
// the rest is kept as its text.
constexpr int kMaxSubscriptNesting = 4;
thread_local int t_subscriptNesting = 0;

MMathObject* expressionSubscript(const CString& text)
{
    if (t_subscriptNesting >= kMaxSubscriptNesting)
        return new MMathObject(text);
    const ScopedNesting nesting(t_subscriptNesting);
    return new MMathObject(MExpression(text.constData()));
}

// Reads the subscript that may follow the name ending at index p, moving p
// to the last character consumed. False for an unclosed "_[" or quote.
bool readSubscript(const CString& text, int& p, MVariable& variable)
{
    variable.setSubscript(nullptr);
    const int n = text.getLength();
    if (p + 1 >= n || isAsciiLetter(text.getAt(p + 1)))
        return true;
    const char next = text.getAt(p + 1);
    if (isDigitChar(next)) {
        int last = p + 1;
        while (last + 1 < n && isDigitChar(text.getAt(last + 1)))
            ++last;
        variable.setSubscript(expressionSubscript(text.mid(p + 1, last - p)));
        p = last;
        return true;
    }
    if (next != '_' || p + 2 >= n)
        return true;
    const char kind = text.getAt(p + 2);
    if (kind == '[') {
        const int open = p + 2;
        if (open + 1 >= n)
            return false;
        const int close = findMatchingBracket(text.constData(), open);
        if (close <= open)
            return false;
        variable.setSubscript(expressionSubscript(text.mid(open + 1, close - open - 1)));
        p = close;
        return true;
    }
    if (kind == '"') {
        const int open = p + 2;
        if (open + 1 >= n)
            return false;
        const int close = text.find('"', open + 1);
        if (close < 0)
            return false;
        variable.setSubscript(new MMathObject(text.mid(open + 1, close - open - 1)));
        p = close;
        return true;
    }
    variable.setSubscript(expressionSubscript(text.mid(p + 2)));
    p = n - 1;
    return true;
}

} // namespace

bool MTerm::parse(const char* source)
{
    m_state = kTermNeedsSimplifying;
    m_extentValid = 0;
    // The reader hands every term token here: the text is read in place, and
    // a string for the subscript reader is made only when a subscript follows.
    const char* const text = source ? source : "";
    const int n = int(std::strlen(text));
    if (n == 0)
        return false;
    CString subscriptText;
    const auto readSubscriptAt = [&](int& p, MVariable& variable) {
        if (p + 1 >= n || isAsciiLetter(text[p + 1])) {
            variable.setSubscript(nullptr);
            return true;
        }
        if (subscriptText.isEmpty())
            subscriptText = CString(text);
        return readSubscript(subscriptText, p, variable);
    };
    int pos = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++pos;
    double value = 0;
    bool anyDigit = false;
    while (pos < n && isDigitChar(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        anyDigit = true;
        ++pos;
    }
    if (pos < n && text[pos] == '.') {
        ++pos;
        double scale = 0.1;
        while (pos < n && isDigitChar(text[pos])) {
            value += (text[pos] - '0') * scale;
            scale /= 10;
            anyDigit = true;
            ++pos;
        }
    }
    // A number text beyond the double range is no number this system holds.
    if (anyDigit && !std::isfinite(value))
        return false;
    m_coefficient = anyDigit ? MNumber(value, 0) : MNumber(1, 0);
    m_coefficient.reduce();
    if (negative)
        m_coefficient.negate();
    if (pos >= n)
        return true;

    for (const NamedSymbolText& symbol : kSymbolNames) {
        if (!startsWithNoCase(text + pos, symbol.name))
            continue;
        const int length = int(std::strlen(symbol.name));
        if (pos + length < n && isAsciiLetter(text[pos + length]))
            break;
        int p = pos + length - 1;
        MVariable variable(quint8(symbol.code), 1);
        if (readSubscriptAt(p, variable)) {
            m_variables.append(variable);
            return true;
        }
        break;
    }

    while (pos < n && isAsciiLetter(text[pos])) {
        MVariable variable(quint8(text[pos]), 1);
        int p = pos;
        if (!readSubscriptAt(p, variable))
            return false;
        m_variables.append(variable);
        pos = p + 1;
    }
    return pos >= n;
}

CString MTerm::toText() const
{
    const bool hasVariables = !m_variables.isEmpty();
    CString s;
    if (m_coefficient.isInteger(1))
        s = hasVariables ? "" : "1";
    else if (m_coefficient.isInteger(-1))
        s = hasVariables ? "-" : "-1";
    else
        s = m_coefficient.toText();
    return s + m_variables.toText();
}

bool MTerm::isDegreeUnit() const
{
    return m_variables.isSingleVariable(kNamedDegrees, 1);
}

CString MTerm::writeMarkup(int mode, bool omitSign, bool omitUnit) const
{
    const bool hasVariables = !m_variables.isEmpty();
    const bool unitLeftOut = omitUnit || (hasVariables && !isDegreeUnit());
    const CString c = m_coefficient.markup(mode, omitSign, unitLeftOut);
    const CString v = m_variables.markup(mode);
    if (c.isEmpty())
        return v;
    if (v.isEmpty())
        return c;
    return joinMarkup(mode, c, v);
}

CString MTerm::getMarkup(int mode) const
{
    return writeMarkup(mode, false, false);
}

bool MTerm::canWriteMarkup(int mode) const
{
    return m_coefficient.canWriteMarkup(mode) && m_variables.canWriteMarkup(mode);
}

int MTerm::getTermMaxDigits() const
{
    const int d = m_variables.getMaxDigitsWithExponents();
    const bool unitCoefficient = m_coefficient.isInteger(1) || m_coefficient.isInteger(-1)
        || m_coefficient.isImaginaryUnit() || m_coefficient.isMinusImaginaryUnit();
    if ((!m_variables.isEmpty() || m_coefficient.isImaginary()) && unitCoefficient)
        return d;
    return qMax(d, m_coefficient.getDigitCount());
}

int MTerm::getTermMaxDecimalPlaces() const
{
    return qMax(m_variables.getMaxDecimalPlacesOfSubscripts(), m_coefficient.getDecimalPlaces());
}

bool MTerm::isSingleLine() const
{
    return m_variables.isFlat();
}

bool MTerm::hasBigOperator() const
{
    return m_variables.hasBigOperatorInSubscripts();
}
