// Markup string routines. The join keeps its own copy of the AsciiMath
// keyword table (built once, thread-safe) so that writers on worker threads
// never depend on the public list having been filled; the public list holds
// the same names for any other reader.

#include "mmarkuphelpers.h"

#include "util/textutilities.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Turns text, names, numbers and relation codes into TeX or AsciiMath pieces, judges whether a
// finished piece can stand as one argument, and glues pieces together. The public tests copy their
// CString into a std::string and hand it to the scanners in the unnamed namespace, which work on
// bytes and share one bracket matcher and the name tables. joinMarkup decides whether two pieces
// need a blank, and the longer joins and nameMarkup build on it. Its keyword tables are built on
// first use, so joining needs no set-up call, whereas this public list stays empty until
// buildAsciiMathKeywordList runs.
QStringList asciiMathKeywords;

namespace {

// An entry must be non-empty ASCII, because keywordsByFirstByte files it under its first byte in
// 128 buckets. An entry longer than 21 bytes needs kLongestKeyword raised as well, or some seams
// that cut it would be missed.
const char* const kAsciiMathKeywordTable[] = {
    "alpha", "beta", "chi", "delta", "Delta", "epsi", "varepsilon", "eta", "gamma", "Gamma", "iota",
    "kappa", "lambda", "Lambda", "lamda", "Lamda", "mu", "nu", "omega", "Omega", "phi", "varphi",
    "Phi", "pi", "Pi", "psi", "Psi", "rho", "sigma", "Sigma", "tau", "theta", "vartheta", "Theta",
    "upsilon", "xi", "Xi", "zeta", "epsilon", "**", "***", "//", "\\\\", "setminus", "xx", "|><",
    "><|", "|><|", "-:", "divide", "o+", "ox", "o.", "sum", "prod", "^^", "^^^", "vv", "vvv", "nn",
    "nnn", "uu", "uuu", "cdot", "ast", "star", "backslash", "times", "ltimes", "rtimes", "bowtie",
    "div", "circ", "oplus", "otimes", "odot", "wedge", "bigwedge", "vee", "bigvee", "cap", "bigcap",
    "cup", "bigcup", "!=", ":=", "lt", "<=", "lt=", "gt", ">=", "gt=", "-<", "-lt", ">-", "-<=",
    ">-=", "in", "!in", "sub", "sup", "sube", "supe", "-=", "~=", "~~", "prop", "ne", "le", "leq",
    "ge", "geq", "prec", "succ", "preceq", "succeq", "notin", "subset", "supset", "subseteq",
    "supseteq", "equiv", "cong", "approx", "propto", "and", "or", "not", "=>", "if", "<=>", "AA",
    "EE", "_|_", "TT", "|--", "|==", "neg", "implies", "iff", "forall", "exists", "bot", "top",
    "vdash", "models", "(:", ":)", "<<", ">>", "{:", ":}", "langle", "rangle", "int", "dx", "dy",
    "dz", "dt", "oint", "del", "grad", "+-", "O/", "oo", "aleph", "...", ":.", ":'", "/_", "/_\\",
    "tilde", "\\ ", "frown", "quad", "qquad", "cdots", "vdots", "ddots", "diamond", "square", "|__",
    "__|", "|~", "~|", "CC", "NN", "QQ", "RR", "ZZ", "partial", "nabla", "pm", "emptyset", "infty",
    "ldots", "therefore", "because", "angle", "triangleprime", "lfloor", "rfloor", "lceiling",
    "rceiling", "lim", "Lim", "sin", "cos", "tan", "sinh", "cosh", "tanh", "cot", "sec", "csc",
    "arcsin", "arccos", "arctan", "coth", "sech", "csch", "exp", "abs", "norm", "floor", "ceil",
    "log", "ln", "det", "dim", "mod", "gcd", "lcm", "lub", "glb", "min", "max", "Sin", "Cos", "Tan",
    "Sinh", "Cosh", "Tanh", "Cot", "Sec", "Csc", "Arcsin", "Arccos", "Arctan", "Coth", "Sech",
    "Csch", "Abs", "Log", "Ln", "uarr", "darr", "rarr", "->", ">->", "->>", ">->>", "|->", "larr",
    "harr", "rArr", "lArr", "hArr", "uparrow", "downarrow", "rightarrow", "to", "rightarrowtail",
    "twoheadrightarrow", "twoheadrightarrowtail", "mapsto", "leftarrow", "leftrightarrow",
    "Rightarrow", "Leftarrow", "Leftrightarrow", "sqrt", "root", "frac", "stackrel", "overset",
    "underset", "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace", "obrace", "text", "mbox", "color",
    "cancel", "bb", "mathbf", "sf", "mathsf", "bbb", "mathbb", "cc", "mathcal", "tt", "mathtt", "fr",
    "mathfrak", "overline", "underline", "underbrace", "overbrace",
};

// texAtom looks a command up here when exactly two items follow it, so "\frac12" and "\frac{1}{2}"
// pass while "\frac1" does not.
const char* const kTexTwoArgument[] = { "frac", "dfrac", "tfrac" };
// The same lookup for exactly one item. The root is settled earlier in texAtom, in a branch of its
// own, because it may carry an index in square brackets.
const char* const kTexOneArgument[] = {
    "text", "sqrt", "hat", "acute", "bar", "dot", "breve", "check", "grave", "vec", "ddot", "tilde",
    "widetilde", "widehat", "overleftarrow", "overrightarrow", "overleftrightarrow", "overline",
    "underline", "overbrace", "underbrace", "overparen", "overarc", "textit",
};
// These are atoms with nothing after them, and they also count as a single item behind another
// command: "\hat\pi" has one argument, not two letters.
const char* const kTexGreek[] = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda",
    "mu", "nu", "xi", "omicron", "pi", "rho", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega",
    "varepsilon", "vartheta", "varpi", "varrho", "varsigma", "varphi", "Gamma", "Delta", "Theta",
    "Lambda", "Xi", "Pi", "Sigma", "Upsilon", "Phi", "Psi", "Omega",
};
const char* const kTexSymbols[] = {
    "div", "infty", "cdots", "times", "neq", "triangle", "angle", "llbracket", "rrbracket",
    "llbracketstr", "rrbracketstr", "circledot",
};
// Compared with the whole piece, so "pi" is an atom and "pir" is not.
const char* const kAsciiConstants[] = {
    "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "alpha", "beta", "chi", "delta", "Delta",
    "epsi", "varepsilon", "eta", "gamma", "Gamma", "iota", "kappa", "lambda", "Lambda", "lamda",
    "Lamda", "mu", "nu", "omega", "Omega", "phi", "varphi", "Phi", "pi", "Pi", "psi", "Psi", "rho",
    "sigma", "Sigma", "tau", "theta", "vartheta", "Theta", "upsilon", "xi", "Xi", "zeta", "epsilon",
};
// Tried in this order as prefixes, so "sinh" is found before "sin".
const char* const kAsciiOneArgument[] = {
    "sqrt", "sinh", "sin", "cosh", "cos", "tanh", "tan", "coth", "cot", "sech", "sec", "csch", "csc",
    "arcsin", "arccos", "arctan", "exp", "abs", "norm", "floor", "ceil", "log", "ln", "det", "gcd",
    "lcm", "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace", "obrace", "mathfrak", "cancel",
    "overline", "underline", "underbrace", "overbrace",
};
// asciiAtom wants each of these followed directly by two non-empty groups in parentheses, as in
// "root(3)(x)".
const char* const kAsciiTwoArgument[] = { "root", "frac", "color", "stackrel", "overset", "underset" };

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step. The match is exact and case-sensitive.
template <size_t N>
bool inTable(const char* const (&table)[N], const std::string& name)
{
    for (const char* entry : table) {
        if (name == entry)
            return true;
    }
    return false;
}

// The name of the table that s starts with (as a prefix), or null.
template <size_t N>
const char* prefixInTable(const char* const (&table)[N], const char* s)
{
    // The first hit wins even if a later entry would match more of s, which is why the order of a
    // table searched here matters.
    for (const char* entry : table) {
        if (std::strncmp(s, entry, std::strlen(entry)) == 0)
            return entry;
    }
    return nullptr;
}

// Index of the bracket that closes the one at open, or -1.
int closingBracketOfPair(const std::string& s, size_t open, char opening, char closing)
{
    // The byte at open must be the opening bracket itself, since the count has to rise to 1 there
    // before it can fall back to 0. For "((a)b)" from index 0 the depth runs 1, 2, 1, 0 and the
    // answer is 5.
    int depth = 0;
    for (size_t k = open; k < s.size(); ++k) {
        if (s[k] == opening) {
            ++depth;
        } else if (s[k] == closing) {
            if (--depth == 0)
                return int(k);
        }
    }
    return -1;
}

// It is not enough that the ends are brackets: in "(a)(b)" the bracket at 0 closes at 2 rather
// than at the last index 5, so the answer is false.
bool isOneGroup(const std::string& s, char opening, char closing)
{
    return !s.empty() && s[0] == opening && closingBracketOfPair(s, 0, opening, closing) == int(s.size()) - 1;
}

std::string trimmedLeft(const std::string& s)
{
    size_t k = 0;
    while (k < s.size() && s[k] == ' ')
        ++k;
    return s.substr(k);
}

// Accepts digits with at most one point, which may lead but not end the string: ".5" and "1.5"
// pass, "1." and "1.2.3" fail. A minus is taken at the first position and only when allowMinus is
// set.
bool isPlainNumberString(const std::string& t, bool allowMinus)
{
    if (t.empty() || t.back() == '.')
        return false;
    const size_t point = t.find('.');
    for (size_t k = 0; k < t.size(); ++k) {
        if (k == point)
            continue;
        const bool beforePoint = point == std::string::npos || k < point;
        if (isDigitChar(t[k]) || (k == 0 && beforePoint && allowMinus && t[k] == '-'))
            continue;
        return false;
    }
    return true;
}

// Decides whether t can be used as one TeX argument without braces. A single letter, digit or sign
// passes, as does one brace group; otherwise t must be a single command whose number of arguments
// fits the table its name is in.
bool texAtom(const std::string& t)
{
    const size_t n = t.size();
    if (n == 1)
        return isDigitChar(t[0]) || isAsciiLetter(t[0]) || t[0] == '-' || t[0] == '+';
    if (isOneGroup(t, '{', '}'))
        return true;
    if (n <= 1 || t[0] != '\\')
        return false;
    size_t p = 1;
    while (p < n && isAsciiLetter(t[p]))
        ++p;
    const std::string name = t.substr(1, p - 1);
    // The name is the full run of letters, so "\sqrtx" does not come here, while "\sqrt x" and
    // "\sqrt2" do.
    if (name == "sqrt") {
        if (n < 6)
            return false;
        // Nine bytes is the shortest root with an index and a radicand, "\sqrt[3]x". After the
        // index p moves behind the "]", so the tests below see only the radicand.
        if (n >= 9 && t[p] == '[') {
            const size_t close = t.find(']', p);
            if (close == std::string::npos)
                return false;
            p = close + 1;
        }
        const std::string rest = t.substr(p);
        if (rest.size() == 1 && isDigitChar(rest[0]))
            return true;
        // A letter must have been set off by a blank to get here, because otherwise it would have
        // been read as part of the command name.
        const std::string trimmed = trimmedLeft(rest);
        if (trimmed.size() == 1 && (isDigitChar(trimmed[0]) || isAsciiLetter(trimmed[0])))
            return true;
        // The brace group has to reach the last byte; "\sqrt{x}y" is two things and fails.
        return !rest.empty() && rest[0] == '{' && closingBracketOfPair(t, p, '{', '}') == int(n) - 1;
    }
    // Counts what follows the command at brace depth 0: a whole group, a known symbol command or
    // any other non-blank byte is one item each. "\frac{1}2" gives 2.
    int items = 0;
    int depth = 0;
    for (size_t k = p; k < n; ++k) {
        const char c = t[k];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // A closing brace without a partner means that t is a fragment of something larger, so
            // it cannot be an atom.
            if (--depth < 0)
                return false;
            if (depth == 0)
                ++items;
        } else if (depth == 0 && c == '\\') {
            const char* symbol = prefixInTable(kTexGreek, t.c_str() + k + 1);
            if (!symbol)
                symbol = prefixInTable(kTexSymbols, t.c_str() + k + 1);
            if (symbol) {
                ++items;
                // Moves k to the last letter of the symbol name; the loop's own increment then
                // steps past it, so its letters are not counted as further items.
                k += std::strlen(symbol);
            }
        } else if (depth == 0 && c != ' ') {
            ++items;
        }
    }
    if (items == 1)
        return inTable(kTexOneArgument, name);
    if (items == 2)
        return inTable(kTexTwoArgument, name);
    if (items > 0)
        return false;
    return inTable(kTexGreek, name) || inTable(kTexSymbols, name);
}

// Finds c outside all parentheses. In "(a^b)^2" the first "^" is at depth 1 and is passed over, so
// the answer is 5. An unmatched ")" ends the search with -1. The test for c comes before the depth
// changes, so a "(" at depth 0 can itself be found.
int topLevel(const std::string& t, char c)
{
    int depth = 0;
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k] == c && depth == 0)
            return int(k);
        if (t[k] == '(')
            ++depth;
        else if (t[k] == ')' && --depth < 0)
            return -1;
    }
    return -1;
}

// A function name counts as an atom together with one simple argument: a single character, a group
// in parentheses or an unsigned number, with or without blanks between.
bool asciiFunctionAtom(const std::string& t)
{
    const char* name = prefixInTable(kAsciiOneArgument, t.c_str());
    if (!name)
        return false;
    const std::string rest = trimmedLeft(t.substr(std::strlen(name)));
    if (rest.size() == 1 && rest[0] != '(' && rest[0] != ')')
        return true;
    if (isOneGroup(rest, '(', ')') || isPlainNumberString(rest, false))
        return true;
    // The argument may be another function, as in "sin cos x". Each level removes a non-empty
    // name, so the recursion ends, and an empty rest matches no name and gives false.
    return asciiFunctionAtom(rest);
}

// The AsciiMath counterpart of texAtom. The two flags say whether a subscript or a power at the
// top level may still count as part of one atom; a caller that is about to attach its own index or
// exponent leaves the matching flag off.
bool asciiAtom(const std::string& t, bool allowSubscript, bool allowPower)
{
    const size_t n = t.size();
    if (n == 1 && (isDigitChar(t[0]) || isAsciiLetter(t[0])))
        return true;
    if (n == 2 && t[0] == '-' && (isDigitChar(t[1]) || isAsciiLetter(t[1])))
        return true;
    if (isPlainNumberString(t, true))
        return true;
    // The power is split off before the subscript, so "x_1^2" is read as the base "x_1" with
    // exponent "2". The exponent may hold neither a further power nor a subscript of its own at
    // top level.
    const int power = topLevel(t, '^');
    if (power >= 0) {
        if (!allowPower)
            return false;
        return asciiAtom(t.substr(0, size_t(power)), allowSubscript, true)
            && asciiAtom(t.substr(size_t(power) + 1), false, false);
    }
    const int sub = topLevel(t, '_');
    if (sub >= 0) {
        if (!allowSubscript)
            return false;
        return asciiAtom(t.substr(0, size_t(sub)), true, true) && asciiAtom(t.substr(size_t(sub) + 1), false, true);
    }
    // The first ")" must be the last byte. textMarkup writes a ")" from the text outside the item,
    // so an item it makes passes this test.
    if (t.compare(0, 5, "text(") == 0 && t.find(')', 5) == n - 1)
        return true;
    if (isOneGroup(t, '(', ')') || inTable(kAsciiConstants, t) || asciiFunctionAtom(t))
        return true;
    const char* name = prefixInTable(kAsciiTwoArgument, t.c_str());
    if (!name)
        return false;
    const size_t length = std::strlen(name);
    // Both length tests demand content: "frac()()" fails here, and "frac(1)()" fails below because
    // first is 6 and 6 + 3 is not less than its length of 9.
    if (!(length + 4 < n) || t[length] != '(')
        return false;
    const int first = closingBracketOfPair(t, length, '(', ')');
    if (first < 0 || !(size_t(first) + 3 < n) || t[size_t(first) + 1] != '(')
        return false;
    return closingBracketOfPair(t, size_t(first) + 1, '(', ')') == int(n) - 1;
}

// The keyword table sorted shortest first, with each name's length.
struct Keyword {
    // Points at a string literal of the table, which lives as long as the program, so copies of a
    // Keyword share it freely.
    const char* text;
    size_t length;
};

// Built by the first caller; initialisation of a local static is thread-safe in C++, and the
// vector is only read afterwards.
const std::vector<Keyword>& sortedKeywords()
{
    static const std::vector<Keyword> keywords = [] {
        std::vector<Keyword> list;
        for (const char* k : kAsciiMathKeywordTable)
            list.push_back({ k, std::strlen(k) });
        // The stable sort keeps names of equal length in table order, so the public list comes out
        // the same on each run.
        std::stable_sort(list.begin(), list.end(),
                         [](const Keyword& a, const Keyword& b) { return a.length < b.length; });
        return list;
    }();
    return keywords;
}

// The keywords by their first byte, for the seam test.
const std::vector<Keyword>* keywordsByFirstByte()
{
    static const std::vector<std::vector<Keyword>> buckets = [] {
        std::vector<std::vector<Keyword>> table(128);
        for (const Keyword& k : sortedKeywords())
            table[size_t(k.text[0]) & 0x7F].push_back(k);
        return table;
    }();
    return buckets.data();
}

// The length of "twoheadrightarrowtail", the longest entry of the table. It limits how far back
// from the seam a keyword can start.
constexpr size_t kLongestKeyword = 21;

// Whether a keyword occurs across the seam of a + b: it starts inside a and
// ends inside b. The keywords are ASCII and the seam is a character
// boundary, so byte positions give the same answer as character positions.
bool keywordStraddles(const CString& a, const CString& b)
{
    const size_t la = size_t(a.getLength());
    const size_t lb = size_t(b.getLength());
    const std::vector<Keyword>* buckets = keywordsByFirstByte();
    const size_t from = la > kLongestKeyword ? la - kLongestKeyword : 0;
    for (size_t p = from; p < la; ++p) {
        const unsigned char c = static_cast<unsigned char>(a.constData()[p]);
        if (c >= 128)
            continue;
        for (const Keyword& k : buckets[c]) {
            const size_t m = k.length;
            // Skips a keyword that ends inside a, which the seam does not touch, and one that
            // would run past the end of b.
            if (p + m <= la || p + m > la + lb)
                continue;
            bool match = true;
            // The bucket already vouches for the first byte, so comparing starts at the second.
            // For "p" and "i" the keyword "pi" starts at 0 and its second byte is read from b.
            for (size_t q = 1; q < m && match; ++q) {
                const size_t at = p + q;
                const char ch = at < la ? a.constData()[at] : b.constData()[at - la];
                match = ch == k.text[q];
            }
            if (match)
                return true;
        }
    }
    return false;
}

// A blank is needed when a ends in a command made of letters and b begins with a letter: "\pi" and
// "r" would otherwise read as "\pir". Both strings must be non-empty here, which joinMarkup
// ensures.
bool texNeedsBlank(const CString& a, const CString& b)
{
    if (!isAsciiLetter(b.getAt(0)))
        return false;
    int k = a.getLength() - 1;
    while (k >= 0 && isAsciiLetter(a.getAt(k)))
        --k;
    if (k < 0 || a.getAt(k) != '\\')
        return false;
    // Backslashes pair up, so only an odd run leaves one that starts a command. After "\\ab" the
    // run is 2: a line break followed by plain letters, and no blank is needed.
    int slashes = 0;
    while (k >= 0 && a.getAt(k) == '\\') {
        ++slashes;
        --k;
    }
    return slashes % 2 == 1;
}

// One run of text without the characters that end a text item.
CString textItem(int mode, const CString& run)
{
    const CString escaped = escapeMarkup(run);
    if (mode == 1)
        return CString("text(") + escaped + ")";
    // A single letter needs the blank to stay apart from the command name, giving "\text a", while
    // a digit can follow directly as "\text5". The length is taken after escaping, so "<" has
    // become an entity and goes into braces.
    if (escaped.getLength() == 1)
        return CString(isAsciiLetter(escaped.getAt(0)) ? "\\text " : "\\text") + escaped;
    return CString("\\text{") + escaped + "}";
}

} // namespace

void buildAsciiMathKeywordList()
{
    // Clearing first makes a second call refill the list rather than double it.
    asciiMathKeywords.clear();
    for (const Keyword& k : sortedKeywords())
        asciiMathKeywords.append(QString::fromLatin1(k.text));
}

CString escapeMarkup(const CString& text)
{
    CString s(text);
    // The ampersand goes first, or those of the entities made below would be escaped again. For
    // the same reason the HTML comments are put in only after "<" has been replaced.
    s.replace("&", "&amp;");
    s.replace("<", "&lt;");
    s.replace(">", "&gt;");
    s.replace('`', '\'');
    s.replace("\\(", "\\<!---->(");
    s.replace("\\)", "\\<!---->)");
    // Three blanks become a blank, "&nbsp;" and a blank. The replacement ends in ";", so it makes
    // no new pair and the loop comes to an end.
    while (s.find("  ") >= 0)
        s.replace("  ", " &nbsp;");
    return s;
}

CString styleValueMarkup(const CString& text)
{
    static const char kDropped[] = "\"'<>;&\\{}";
    QByteArray kept;
    kept.reserve(text.getLength());
    for (int k = 0; k < text.getLength(); ++k) {
        const char c = text.getAt(k);
        const uchar u = uchar(c);
        // Bytes from 0x80 up are kept, so UTF-8 names survive. The control test also has to
        // precede strchr, which would find a zero byte at the end of kDropped.
        if (u < 0x20 || u == 0x7F || std::strchr(kDropped, c))
            continue;
        kept.append(c);
    }
    return CString(kept);
}

// Collects runs of ordinary characters and closes a run at each breaker. In TeX "a{b" gives "\text
// a", then "\{", then "\text b".
CString textMarkup(int mode, const CString& text)
{
    // A ")" would end an AsciiMath text item, and "\", "{" or "}" would end a
    // TeX one or start a command, so those characters stand outside the
    // items: AsciiMath writes ")" as a quoted text, TeX as math symbols.
    const char* breakers = mode == 1 ? ")" : "\\{}";
    CString result;
    CString run;
    for (int k = 0; k < text.getLength(); ++k) {
        const char c = text.getAt(k);
        if (!std::strchr(breakers, c)) {
            run += c;
            continue;
        }
        if (!run.isEmpty())
            result += textItem(mode, run);
        run = CString();
        if (mode == 1)
            result += "\")\"";
        else
            result += c == '\\' ? "\\backslash" : (c == '{' ? "\\{" : "\\}");
    }
    // An empty text still yields one empty item, so the result is a valid piece rather than
    // nothing.
    if (!run.isEmpty() || result.isEmpty())
        result += textItem(mode, run);
    return result;
}

// A name of letters is returned bare in TeX. In AsciiMath it is joined letter by letter so that it
// cannot be read as a keyword: "pi" becomes "p i" and "sin" becomes "si n". A name with other
// characters needs \textit and is therefore written in TeX only.
CString nameMarkup(int mode, const CString& name)
{
    if (name.isEmpty())
        return CString();
    bool letters = true;
    for (int k = 0; k < name.getLength() && letters; ++k)
        letters = isAsciiLetter(name.getAt(k));
    if (letters) {
        if (mode != 1)
            return name;
        CString s;
        for (int k = 0; k < name.getLength(); ++k)
            s = joinMarkup(1, s, CString(name.getAt(k)));
        return s;
    }
    // Any backslash is refused, not only "\(" and "\)": inside \textit it
    // would start a command.
    if (mode == 1 || name.findOneOf("{}\\") >= 0)
        return CString();
    return CString("\\textit{") + escapeMarkup(name) + "}";
}

// The less-than relations are spelled as words in both modes because a bare "<" could open a tag
// in the surrounding HTML; ">" carries no such risk.
CString relationMarkup(int mode, int code)
{
    const bool tex = mode != 1;
    switch (code) {
    case 40:
        return CString(tex ? "\\lt" : "lt");
    case 50:
        return CString(">");
    case 60:
        return CString(tex ? "\\le" : "lt=");
    case 70:
        return CString(tex ? "\\ge" : ">=");
    case 100:
        return CString(tex ? "\\ne" : "!=");
    default:
        return CString();
    }
}

CString texIntegerArgument(long long n)
{
    // The cast turns a small negative number into a large unsigned one, so -3 takes the first
    // branch and is written "{-3}", sign and digits together.
    const quint32 u = quint32(n);
    CString s;
    if (u > 9)
        s.format("{%lld}", n);
    else
        s.format("%lld", n);
    return s;
}

bool isMarkupBracketFree(int mode, const CString& text)
{
    if (mode == 1)
        return text.find('(') < 0 && text.find(')') < 0;
    return text.find('{') < 0 && text.find('}') < 0 && text.find("\\(") < 0 && text.find("\\)") < 0;
}

bool isPlainNumber(const CString& text, bool allowMinus)
{
    return isPlainNumberString(std::string(text.constData(), size_t(text.getLength())), allowMinus);
}

int findTopLevelChar(const CString& text, char c)
{
    return topLevel(std::string(text.constData(), size_t(text.getLength())), c);
}

bool isTexAtom(const CString& markup)
{
    return texAtom(std::string(markup.constData(), size_t(markup.getLength())));
}

// Adds braces unless the piece is already a single token: one byte, one brace group or one known
// symbol command. "12" becomes "{12}" and "\pi" stays, but "\pi\pi" is grouped because the whole
// rest must be one name.
CString groupTexArgument(const CString& markup)
{
    const std::string t(markup.constData(), size_t(markup.getLength()));
    if (t.size() < 2 || isOneGroup(t, '{', '}'))
        return markup;
    if (t[0] == '\\') {
        const std::string name = t.substr(1);
        if (inTable(kTexGreek, name) || inTable(kTexSymbols, name))
            return markup;
    }
    return CString("{") + markup + "}";
}

bool isAsciiMathFunctionAtom(const CString& markup)
{
    return asciiFunctionAtom(std::string(markup.constData(), size_t(markup.getLength())));
}

bool isAsciiMathAtom(const CString& markup, int allowSubscript, int allowPower)
{
    return asciiAtom(std::string(markup.constData(), size_t(markup.getLength())), allowSubscript != 0,
                     allowPower != 0);
}

// An empty piece is neutral and brings no blank, and these early returns also protect the reads of
// the last and first characters below.
CString joinMarkup(int mode, const CString& left, const CString& right)
{
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    bool blank;
    if (mode == 1) {
        const char last = left.getAt(left.getLength() - 1);
        const char first = right.getAt(0);
        // Without the blank "2" and "3" would merge into 23, and "2" and ".5" into 2.5.
        blank = (isDigitChar(last) && (isDigitChar(first) || first == '.')) || keywordStraddles(left, right);
    } else {
        blank = texNeedsBlank(left, right);
    }
    CString s;
    s.reserve(left.getLength() + right.getLength() + 1);
    s += left;
    if (blank)
        s += ' ';
    s += right;
    return s;
}

CString joinMarkup3(int mode, const CString& a, const CString& b, const CString& c)
{
    // The third piece is tested against the joined first two, so a keyword spread over several
    // pieces is still caught: "s", "i", "n" gives "si" and then "si n". The longer joins rely on
    // the same left-to-right order.
    return joinMarkup(mode, joinMarkup(mode, a, b), c);
}

CString joinMarkup4(int mode, const CString& a, const CString& b, const CString& c, const CString& d)
{
    return joinMarkup(mode, joinMarkup3(mode, a, b, c), d);
}

CString joinMarkup5(int mode, const CString& a, const CString& b, const CString& c, const CString& d,
                    const CString& e)
{
    return joinMarkup(mode, joinMarkup4(mode, a, b, c, d), e);
}

CString joinMarkup6(int mode, const CString& a, const CString& b, const CString& c, const CString& d,
                    const CString& e, const CString& f)
{
    return joinMarkup(mode, joinMarkup5(mode, a, b, c, d, e), f);
}

// Only a zero directly before the point goes, so "0" and "10.5" come back unchanged.
CString withoutLeadingZero(const CString& number)
{
    if (number.startsWith("0."))
        return number.mid(1);
    if (number.startsWith("-0."))
        return CString("-") + number.mid(2);
    return number;
}
