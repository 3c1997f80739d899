/*
 * Edits, compares, searches and formats short byte strings. Upper-casing goes through one
 * ASCII-only helper, so the case-blind comparisons and the capitalisers agree on which bytes have
 * a case. Functions that take a CString by value work on their own copy, while those that take a
 * non-const reference or a char buffer change the caller's text in place. The address search uses
 * up its copy as it goes, and its appending form collects into a local list first.
 */
#include "textutilities.h"

#include "foundation/cstringarray.h"


#include <cstdarg>
#include <cstring>

namespace {

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

CString upperCopy(CString text)
{
    for (int i = 0; i < text.getLength(); ++i)
        text.setAt(i, upperAscii(text.getAt(i)));
    return text;
}

bool isLocalPartChar(char c)
{
    return isAsciiLetter(c) || isDigitChar(c) || c == '.' || c == '_' || c == '-';
}

bool isDomainChar(char c)
{
    return isAsciiLetter(c) || isDigitChar(c) || c == '.' || c == '-';
}

const char* const kHelpPaths[] = {
    "help/v1/index.html#/home",
    "help/v1/index.html#/features/custom-question",
    "help/v1/index.html#/features/configure-question-graph",
    "help/v1/index.html#/features/configure-choice-graph",
    "help/v1/index.html#/features/graph",
};

} // namespace

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiLetter(QChar c)
{
    // The range test must come before the narrowing: U+0141 cut to eight bits would be 0x41, the
    // letter A.
    return c.unicode() <= 0x7f && isAsciiLetter(char(c.unicode()));
}

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.getLength(); ++i)
        if (!isAsciiLetter(text.getAt(i)))
            return false;
    // An empty text has no byte that fails the test, so it gives true.
    return true;
}

void eraseCharAt(char* buffer, int index)
{
    if (index < 0 || buffer[index] == '\0')
        return;
    // The length is taken from index, so it counts the removed byte and thereby covers the
    // terminator: for abc and index 1, the two bytes moved are c and the zero.
    std::memmove(buffer + index, buffer + index + 1, std::strlen(buffer + index));
}

void insertCharAt(char* buffer, char c, int index)
{
    if (index < 0)
        return;
    // The tail moves up first, terminator included, or the new byte would overwrite the one at
    // index. The index may be at most the text's length, where the byte is appended.
    std::memmove(buffer + index + 1, buffer + index, std::strlen(buffer + index) + 1);
    buffer[index] = c;
}

CString formatCString(const char* format, ...)
{
    CString s;
    va_list args;
    va_start(args, format);
    s.formatV(format, args);
    va_end(args);
    return s;
}

bool startsWith(const CString& text, const CString& prefix, bool caseSensitive)
{
    const int n = prefix.getLength();
    if (text.getLength() < n)
        return false;
    for (int i = 0; i < n; ++i) {
        const char a = text.getAt(i);
        const char b = prefix.getAt(i);
        if (caseSensitive ? a != b : upperAscii(a) != upperAscii(b))
            return false;
    }
    return true;
}

bool beginsWith(CString text, CString prefix, bool caseSensitive)
{
    if (!caseSensitive) {
        text = upperCopy(text);
        prefix = upperCopy(prefix);
    }
    return startsWith(text, prefix, true);
}

int findText(CString text, CString part, int start, bool caseSensitive)
{
    if (!caseSensitive) {
        text = upperCopy(text);
        part = upperCopy(part);
    }
    return text.find(part.constData(), start);
}

CString capitalizeFirst(const CString& text)
{
    CString result(text);
    if (!result.isEmpty())
        result.setAt(0, upperAscii(result.getAt(0)));
    return result;
}

void capitalizeWords(CString& text)
{
    for (int i = 0; i < text.getLength(); ++i) {
        const char before = i > 0 ? text.getAt(i - 1) : ' ';
        if (before == ' ' || before == '-')
            text.setAt(i, upperAscii(text.getAt(i)));
    }
}

void insertFinalConjunction(CString& list, const CString& word)
{
    const int last = list.reverseFind(',');
    if (last > 0)
        list.insert(last + 1, (CString(" ") + word).constData());
    const int first = list.find(',');
    // With two items the insertion has made "red, and green", whose single comma is dropped here.
    // Three items still have two commas and keep both, and a list without a comma is left as it
    // was.
    if (first > 0 && first == list.reverseFind(','))
        list.remove(first, 1);
}

int textHash(const CString& text)
{
    // Unsigned arithmetic lets long texts wrap around without undefined behaviour, and the signed
    // char cast gives bytes from 0x80 up the same value on platforms where char is unsigned. "abc"
    // gives (97 + 98) * 3 + 99 = 684. The two bytes of a pair only add up, so "ab" and "ba"
    // collide.
    quint32 hash = 0;
    for (int i = 0; i < text.getLength(); ++i) {
        if (i % 2 == 0)
            hash *= 3;
        hash += quint32(qint32(static_cast<signed char>(text.getAt(i))));
    }
    return static_cast<int>(hash);
}

CString formatNumber(double value, bool spaceDecimals)
{
    CString text;
    text.format("%.12g", value);
    // Exponent forms are shown as printed: trimming zeros there would cut the exponent.
    if (text.findOneOf("eEn") >= 0)
        return text;
    // Only a text with a decimal point is trimmed, or 100 would shrink to 1.
    if (text.find('.') >= 0) {
        text.trimRight('0');
        text.trimRight('.');
    }
    const int dot = text.find('.');
    const int p = dot >= 0 ? dot : text.getLength();
    // Working leftwards keeps the positions still to come valid after each insertion. 1234567 has
    // p = 7 and gets commas at 4 and 1: 1,234,567. The digit test stops at a minus sign, so
    // -123456 becomes -123,456.
    for (int at = p - 3; at > 0 && isDigitChar(text.getAt(at - 1)); at -= 3)
        text.insert(at, ',');
    if (spaceDecimals) {
        const int d = text.find('.');
        if (d >= 0) {
            // The step is four because each inserted blank shifts the rest by one: 3.14159265
            // becomes 3.141 592 65.
            for (int at = d + 4; at < text.getLength() && isDigitChar(text.getAt(at)); at += 4)
                text.insert(at, ' ');
        }
    }
    return text;
}

CString colorName(int colour)
{
    if (colour == 0x000000FF)
        return CString("red");
    const int r = colour & 0xFF;
    const int g = (colour >> 8) & 0xFF;
    const int b = (colour >> 16) & 0xFF;
    CString text;
    // A channel divisible by 17 has two equal hex digits, so one is enough: 0x00CC6633 gives #36C,
    // while 0x00CC6634 needs #3466CC.
    if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0)
        text.format("#%X%X%X", r / 17, g / 17, b / 17);
    else
        text.format("#%02X%02X%02X", r, g, b);
    return text;
}

CString trigFunctionName(int code)
{
    static const char* const kNames[] = { "sin", "cos", "tan", "csc", "sec", "cot" };
    if (code < 0 || code > 5)
        return CString("Error 5722");
    return CString(kNames[code]);
}

QUrl helpPageAddress(int topic, const QUrl& base)
{
    const int count = int(sizeof(kHelpPaths) / sizeof(kHelpPaths[0]));
    if (topic < 0 || topic >= count || !base.isValid() || base.scheme() != QLatin1String("https"))
        return QUrl();
    QString root = base.toString();
    // The address is joined as text and the help paths start without a slash, so the base must end
    // in one.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return QUrl(root + QLatin1String(kHelpPaths[topic]));
}

void extractEmailAddresses(CString text, CStringArray& list)
{
    list.removeAll();
    // Each pass removes at least the @ it found, so the loop ends, and the search can restart at
    // the front of the shortened text.
    for (int f = text.find('@'); f >= 0; f = text.find('@')) {
        int g = f;
        while (g > 0 && isLocalPartChar(text.getAt(g - 1)))
            --g;
        int i = f;
        while (i + 1 < text.getLength() && isDomainChar(text.getAt(i + 1)))
            ++i;
        if (g < f && f < i) {
            CString local = text.mid(g, f - g);
            CString domain = text.mid(f + 1, i - f);
            // Dots at the outer ends belong to the surrounding sentence, such as the full stop
            // after an address, and are not part of it.
            local.trimLeft('.');
            domain.trimRight('.');
            const bool localOk = !local.isEmpty() && local.find("..") < 0
                && local.getAt(local.getLength() - 1) != '.';
            const bool domainOk = domain.getLength() > 2 && domain.find("..") < 0
                && domain.find('.') > 0;
            if (localOk && domainOk) {
                list.add(local + "@" + domain);
                // The whole scanned span goes, including dots trimmed from the stored address.
                text.remove(g, i - g + 1);
                continue;
            }
        }
        text.remove(f, 1);
    }
}

void swapStrings(CString& a, CString& b)
{
    const CString copy(a);
    a = b;
    b = copy;
}

void findEmailAddresses(const CString& text, CStringArray& addresses)
{
    // extractEmailAddresses empties the list it is given, so it gets a local one and the caller's
    // earlier entries survive.
    CStringArray found;
    extractEmailAddresses(text, found);
    addresses.append(found);
}
