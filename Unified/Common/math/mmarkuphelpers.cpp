// TEMPORARY STAND-IN: see mmarkuphelpers.h.

#include "mmarkuphelpers.h"

#include <cstring>

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// AsciiMath names that a seam between two pieces could spell by accident.
const char* const kAsciiMathNames[] = {
    "alpha", "beta", "gamma", "Gamma", "delta", "Delta", "epsilon", "zeta", "eta", "theta",
    "iota", "kappa", "lambda", "mu", "nu", "xi", "pi", "rho", "sigma", "tau", "upsilon",
    "phi", "chi", "psi", "omega", "oo", "in", "to", "xx", "ox", "nn", "uu", "sin", "cos",
    "tan", "csc", "sec", "cot", "log", "ln", "exp", "sqrt", "root", "frac", "text", "lim",
    "det", "dim", "mod", "gcd", "lcm", "min", "max", "sum", "prod", "int", "cdots", "ldots",
    "and", "or", "if", "not", "AA", "EE", "del", "grad", "deg", "abs", "floor", "ceil",
};

// The number pattern -?[0-9.]+ with at least one digit.
bool isNumberText(const char* s, bool allowSign)
{
    if (allowSign && *s == '-')
        ++s;
    bool digit = false;
    for (; *s; ++s) {
        if (isDigit(*s))
            digit = true;
        else if (*s != '.')
            return false;
    }
    return digit;
}

// Index just past the brace group that starts at i, or -1.
int skipGroup(const CString& s, int i, char open, char close)
{
    int depth = 0;
    for (int k = i; k < s.getLength(); ++k) {
        if (s.getAt(k) == '\\' && k + 1 < s.getLength()) {
            ++k;
            continue;
        }
        if (s.getAt(k) == open)
            ++depth;
        else if (s.getAt(k) == close && --depth == 0)
            return k + 1;
    }
    return -1;
}

// The trailing control word of a TeX piece, when it ends with one.
bool endsWithControlWord(const CString& s)
{
    int k = s.getLength() - 1;
    if (k < 0 || !isAsciiLetter(s.getAt(k)))
        return false;
    while (k >= 0 && isAsciiLetter(s.getAt(k)))
        --k;
    if (k < 0 || s.getAt(k) != '\\')
        return false;
    int slashes = 0;
    while (k >= 0 && s.getAt(k) == '\\') {
        ++slashes;
        --k;
    }
    return (slashes % 2) == 1;
}

bool seamSpellsAsciiMathName(const CString& left, const CString& right)
{
    for (const char* name : kAsciiMathNames) {
        const int n = int(std::strlen(name));
        for (int split = 1; split < n; ++split) {
            if (split > left.getLength() || n - split > right.getLength())
                continue;
            if (std::strncmp(left.constData() + left.getLength() - split, name, split) == 0
                && std::strncmp(right.constData(), name + split, n - split) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

CString texGroup(long long n)
{
    CString s;
    if (n < 0 || n > 9)
        s.format("{%lld}", n);
    else
        s.format("%lld", n);
    return s;
}

bool isMarkupBracketFree(int mode, const CString& text)
{
    if (mode == 1)
        return text.find('(') < 0 && text.find(')') < 0;
    return text.find('{') < 0 && text.find('}') < 0 && text.find("\\(") < 0
        && text.find("\\)") < 0;
}

bool isTexAtom(const CString& markup)
{
    const int n = markup.getLength();
    if (n == 0)
        return false;
    if (n == 1)
        return isAsciiLetter(markup.getAt(0)) || isDigit(markup.getAt(0));
    if (isNumberText(markup.constData(), true))
        return true;
    if (markup.getAt(0) != '\\')
        return false;
    int k = 1;
    while (k < n && isAsciiLetter(markup.getAt(k)))
        ++k;
    if (k == 1)
        return false;
    while (k < n) {
        if (markup.getAt(k) != '{')
            return false;
        k = skipGroup(markup, k, '{', '}');
        if (k < 0)
            return false;
    }
    return true;
}

bool isAsciiMathAtom(const CString& markup, int, int)
{
    const int n = markup.getLength();
    if (n == 0)
        return false;
    if (n == 1)
        return isAsciiLetter(markup.getAt(0)) || isDigit(markup.getAt(0));
    if (isNumberText(markup.constData(), true))
        return true;
    for (const char* name : kAsciiMathNames) {
        if (markup == name)
            return true;
    }
    if (markup.startsWith("text(") && skipGroup(markup, 4, '(', ')') == n)
        return true;
    return false;
}

CString textMarkup(int mode, const CString& text)
{
    CString safe;
    for (int k = 0; k < text.getLength(); ++k) {
        const char c = text.getAt(k);
        if (c == '&')
            safe += "&amp;";
        else if (c == '<')
            safe += "&lt;";
        else if (c == '>')
            safe += "&gt;";
        else if (c == '`')
            safe += '\'';
        else if (c == ' ' && k + 1 < text.getLength() && text.getAt(k + 1) == ' ') {
            safe += " &nbsp;";
            ++k;
        } else if (c == '\\' && k + 1 < text.getLength()
                   && (text.getAt(k + 1) == '(' || text.getAt(k + 1) == ')')) {
            safe += "\\<!---->";
        } else
            safe += c;
    }
    if (mode == 1)
        return CString("text(") + safe + ")";
    if (safe.getLength() == 1) {
        const char c = safe.getAt(0);
        return isAsciiLetter(c) ? CString("\\text ") + c : CString("\\text") + c;
    }
    return CString("\\text{") + safe + "}";
}

CString joinMarkup(int mode, const CString& left, const CString& right)
{
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    const char last = left.getAt(left.getLength() - 1);
    const char first = right.getAt(0);
    bool blank = false;
    if (mode == 1) {
        blank = (isDigit(last) && (isDigit(first) || first == '.'))
            || (last == '.' && isDigit(first)) || seamSpellsAsciiMathName(left, right);
    } else {
        blank = isAsciiLetter(first) && endsWithControlWord(left);
    }
    return blank ? left + " " + right : left + right;
}
