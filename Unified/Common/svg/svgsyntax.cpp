/*
 * Decides whether attribute text reads as a definite SVG value. The numeric checks run a
 * ValueScanner from left to right and demand that nothing is left over at the end; keywords are
 * compared as whole strings. isReadablePresentationValue picks the check by attribute name, while
 * path data has an entry point of its own. No call leaves anything behind that a later one depends
 * on.
 */
#include "svgsyntax.h"

#include <QStringList>

#include <cmath>

namespace {

bool isWsp(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// A cursor over one value.
class ValueScanner
{
public:
    explicit ValueScanner(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Past the end this gives a null character, which equals none of the characters looked for, so
    // loops built on it stop there without a bounds check of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void advance() { ++m_pos; }
    void skipWsp()
    {
        while (!atEnd() && isWsp(peek()))
            ++m_pos;
    }
    // Blanks with at most one comma among them.
    void skipCommaWsp()
    {
        skipWsp();
        // Takes one comma at most: in 1,,2 the second one stays, and the number read that follows
        // fails on it.
        if (peek() == QLatin1Char(',')) {
            ++m_pos;
            skipWsp();
        }
    }
    // A separator that must be followed by another number: a comma there is
    // only allowed when one follows.
    bool atNumber() const
    {
        // Looks at one character only, so a lone sign or point passes here and is left for
        // readNumber to refuse.
        const QChar c = peek();
        return isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('+') || c == QLatin1Char('-');
    }
    // Moves past one number, or puts the cursor back where it was and leaves value untouched. No
    // blanks are skipped first.
    bool readNumber(double* value = nullptr)
    {
        const int start = m_pos;
        if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-'))
            ++m_pos;
        bool digits = false;
        while (isAsciiDigit(peek())) {
            ++m_pos;
            digits = true;
        }
        if (peek() == QLatin1Char('.')) {
            ++m_pos;
            while (isAsciiDigit(peek())) {
                ++m_pos;
                digits = true;
            }
        }
        if (!digits) {
            m_pos = start;
            return false;
        }
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            int p = m_pos + 1;
            if (p < m_text.size() && (m_text.at(p) == QLatin1Char('+') || m_text.at(p) == QLatin1Char('-')))
                ++p;
            // An e has to bring digits with it, so 2em fails as a whole instead of reading as 2
            // with a rest.
            if (p >= m_text.size() || !isAsciiDigit(m_text.at(p))) {
                m_pos = start;
                return false;
            }
            while (p < m_text.size() && isAsciiDigit(m_text.at(p)))
                ++p;
            m_pos = p;
        }
        bool ok = false;
        const double number = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok || !std::isfinite(number)) {
            m_pos = start;
            return false;
        }
        if (value)
            *value = number;
        return true;
    }
    // count numbers separated by comma-wsp; the separator after the last is
    // not taken.
    bool readNumbers(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                skipCommaWsp();
            // The separator is optional, since a sign or a second point also starts a number: 10-5
            // reads as two. After a failure the cursor stays behind the numbers already read.
            if (!readNumber())
                return false;
        }
        return true;
    }
    // As many numbers as are there, up to the closing parenthesis: the count.
    int readNumberList()
    {
        // A malformed list gives -1 and empty parentheses give 0. Neither is an accepted count for
        // a transform function, so isReadableTransform refuses both with the same comparison.
        int count = 0;
        skipWsp();
        while (atNumber()) {
            if (!readNumber())
                return -1;
            ++count;
            // Remembers where the separator began, to tell a trailing comma from trailing blanks:
            // (1 2 ) is accepted, (1 2,) is not.
            const int before = m_pos;
            skipCommaWsp();
            if (!atNumber()) {
                // A comma must be followed by a number.
                if (m_text.mid(before, m_pos - before).contains(QLatin1Char(',')))
                    return -1;
            }
        }
        return count;
    }
    bool readWord(const QString& word)
    {
        // Matches a prefix only, so the caller has to check what comes next: translateX(3) matches
        // translate and then fails because no parenthesis follows.
        if (m_text.midRef(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

private:
    // A reference, not a copy: the string has to outlive the scanner, so one must not be kept on a
    // temporary. Copies of a scanner share the text but have their own position.
    const QString& m_text;
    int m_pos = 0;
};

// Gives the numbers per group for a command in either case. Zero is a valid answer, for closepath,
// so -1 marks refusal. S, Q and T pass here although pathDataBounds does not take them, so
// readable data may still have no bounds.
int pathArgumentCount(QChar command)
{
    switch (command.toUpper().toLatin1()) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'S':
    case 'Q':
        return 4;
    case 'Z':
        return 0;
    default:
        // Arcs' flags and anything else are not read.
        return -1;
    }
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isHexColor(const QString& value)
{
    if ((value.size() != 4 && value.size() != 7) || value.at(0) != QLatin1Char('#'))
        return false;
    for (int i = 1; i < value.size(); ++i) {
        if (!isHexDigit(value.at(i)))
            return false;
    }
    return true;
}

bool isIdentifier(const QString& text)
{
    if (text.isEmpty() || !(text.at(0).isLetter() || text.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

// "none", a hex colour, one of the sixteen basic colour names, or a
// reference to a paint server of the document (which draws the same from
// wherever it is referred to).
bool isReadablePaint(const QString& value)
{
    static const QStringList kNames = { "none",  "black", "silver", "gray", "white",  "maroon", "red",  "purple", "fuchsia",
                                        "green", "lime",  "olive",  "yellow", "navy", "blue",   "teal", "aqua" };
    if (kNames.contains(value) || isHexColor(value))
        return true;
    // The prefix has 5 characters and the closing parenthesis adds 1, hence the 6: url(#a1) has 8,
    // which leaves the 2 of a1. The identifier test also refuses an empty name and a second
    // reference in the same value.
    return value.startsWith(QLatin1String("url(#")) && value.endsWith(QLatin1Char(')')) &&
           isIdentifier(value.mid(5, value.size() - 6));
}

bool isNumberAtLeast(const QString& value, double least)
{
    ValueScanner scanner(value);
    double number = 0;
    return scanner.readNumber(&number) && scanner.atEnd() && number >= least;
}

// Non-negative numbers separated by comma-wsp.
bool isReadableDashArray(const QString& value)
{
    if (value == QLatin1String("none"))
        return true;
    ValueScanner scanner(value);
    double number = 0;
    // Separators are read only between numbers, so a blank or comma at either end is refused:
    // after the 5 of "5," the loop runs again and finds no number. Empty text skips the loop and
    // is refused by the final return.
    for (bool first = true; !scanner.atEnd(); first = false) {
        if (!first)
            scanner.skipCommaWsp();
        if (!scanner.readNumber(&number) || number < 0)
            return false;
    }
    return !value.isEmpty();
}

// A size in user units or in an absolute unit; relative sizes depend on
// the parent.
bool isReadableFontSize(const QString& value)
{
    ValueScanner scanner(value);
    double number = 0;
    // The units em and ex already fail in readNumber, which takes their e for an exponent. A
    // percent sign gets past it and then matches no unit below.
    if (!scanner.readNumber(&number) || number < 0)
        return false;
    if (scanner.atEnd())
        return true;
    for (const char* unit : { "px", "pt", "pc", "mm", "cm", "in" }) {
        // A fresh scanner reads the number again for each unit. The end test keeps 12pxx from
        // passing as px.
        ValueScanner rest(value);
        rest.readNumber();
        if (rest.readWord(QLatin1String(unit)) && rest.atEnd())
            return true;
    }
    return false;
}

bool isReadableFontFamily(const QString& value)
{
    return !value.isEmpty() && value.trimmed() == value && value != QLatin1String("inherit") &&
           !value.contains(QLatin1Char(';'));
}

} // namespace

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSvgNumber(const QString& text)
{
    ValueScanner scanner(text);
    return scanner.readNumber() && scanner.atEnd();
}

bool isReadablePathData(const QString& data)
{
    ValueScanner scanner(data);
    scanner.skipWsp();
    bool first = true;
    while (!scanner.atEnd()) {
        const QChar command = scanner.peek();
        const int count = pathArgumentCount(command);
        if (count < 0 || (first && command.toUpper() != QLatin1Char('M')))
            return false;
        first = false;
        scanner.advance();
        scanner.skipWsp();
        if (count > 0) {
            // One group at least, then more while numbers follow.
            if (!scanner.readNumbers(count))
                return false;
            for (;;) {
                // The copy looks beyond the separator first. When no number follows, the scanner
                // itself stays in front of it, so in M0 0,L5 5 the comma is next taken for a
                // command and refused.
                ValueScanner probe = scanner;
                probe.skipCommaWsp();
                if (!probe.atNumber())
                    break;
                scanner.skipCommaWsp();
                // Further numbers have to fill a whole group: L 1 2 3 fails because the fourth is
                // missing.
                if (!scanner.readNumbers(count))
                    return false;
            }
        }
        scanner.skipWsp();
    }
    return true;
}

bool isReadableTransform(const QString& text)
{
    if (text == QLatin1String("none"))
        return true;
    struct Function
    {
        const char* name;
        int counts[2];
    };
    static const Function kFunctions[] = { { "matrix", { 6, 6 } }, { "translate", { 1, 2 } }, { "scale", { 1, 2 } },
                                           { "rotate", { 1, 3 } }, { "skewX", { 1, 1 } },     { "skewY", { 1, 1 } } };
    ValueScanner scanner(text);
    scanner.skipWsp();
    bool any = false;
    while (!scanner.atEnd()) {
        // A comma is allowed only between functions. One after the last function is skipped here,
        // but then no name is found at the end of the text and the list is refused.
        if (any)
            scanner.skipCommaWsp();
        const Function* found = nullptr;
        for (const Function& function : kFunctions) {
            if (scanner.readWord(QLatin1String(function.name))) {
                found = &function;
                break;
            }
        }
        if (!found)
            return false;
        scanner.skipWsp();
        if (scanner.peek() != QLatin1Char('('))
            return false;
        scanner.advance();
        const int count = scanner.readNumberList();
        if (count != found->counts[0] && count != found->counts[1])
            return false;
        scanner.skipWsp();
        if (scanner.peek() != QLatin1Char(')'))
            return false;
        scanner.advance();
        scanner.skipWsp();
        any = true;
    }
    // Empty or blank text is not a transform list here, unlike empty path data, which
    // isReadablePathData accepts.
    return any;
}

bool isReadablePresentationValue(const QString& name, const QString& value)
{
    auto oneOf = [&value](std::initializer_list<const char*> words) {
        for (const char* word : words) {
            if (value == QLatin1String(word))
                return true;
        }
        return false;
    };
    if (name == QLatin1String("fill") || name == QLatin1String("stroke"))
        return isReadablePaint(value);
    if (name == QLatin1String("fill-opacity") || name == QLatin1String("stroke-opacity") ||
        name == QLatin1String("stroke-dashoffset"))
        return isSvgNumber(value);
    if (name == QLatin1String("stroke-width"))
        return isNumberAtLeast(value, 0);
    if (name == QLatin1String("stroke-miterlimit"))
        return isNumberAtLeast(value, 1);
    if (name == QLatin1String("fill-rule"))
        return oneOf({ "nonzero", "evenodd" });
    if (name == QLatin1String("font-family"))
        return isReadableFontFamily(value);
    if (name == QLatin1String("font-size"))
        return isReadableFontSize(value);
    if (name == QLatin1String("font-style"))
        return oneOf({ "normal", "italic", "oblique" });
    if (name == QLatin1String("font-variant"))
        return oneOf({ "normal", "small-caps" });
    if (name == QLatin1String("font-weight"))
        return oneOf({ "normal", "bold", "100", "200", "300", "400", "500", "600", "700", "800", "900" });
    if (name == QLatin1String("stroke-dasharray"))
        return isReadableDashArray(value);
    if (name == QLatin1String("stroke-linecap"))
        return oneOf({ "butt", "round", "square" });
    if (name == QLatin1String("stroke-linejoin"))
        return oneOf({ "miter", "round", "bevel" });
    if (name == QLatin1String("transform"))
        return isReadableTransform(value);
    if (name == QLatin1String("vector-effect"))
        return oneOf({ "none", "non-scaling-stroke" });
    if (name == QLatin1String("xml:space"))
        return oneOf({ "default", "preserve" });
    // Names outside the defaults table end here. A row added to that table needs a branch above,
    // or every value of it would count as readable. Path data in a d attribute gets true here as
    // well, so it has to go through isReadablePathData.
    return true;
}
