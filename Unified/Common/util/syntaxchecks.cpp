/*
 * Checks the form of expression texts by scanning characters: bracket pairing, allowed characters,
 * function-call syntax and comma lists. Nothing is evaluated here; parseFunctionCall and
 * approximateExpressionText pass the text to two functions installed through the setters and held
 * in atomic pointers. Install them before asking for values: without a list parser,
 * parseFunctionCall reports even a well-formed call as invalid. Failures come back as an empty or
 * false result with a message in the error argument.
 */
#include "syntaxchecks.h"

#include "textscan.h"
#include "textutilities.h"

#include "foundation/cstringarray.h"

#include <array>
#include <atomic>
#include <cstring>

namespace {

std::atomic<MExpressionApproximator> g_approximator { nullptr };
std::atomic<MNumberListParser> g_numberListParser { nullptr };

char closingPartner(char c)
{
    switch (c) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return '\0';
    }
}

// True when the first character's group ends exactly at the end of the text: "(a)" passes,
// "(a)(b)" fails at the second group, and an empty or unclosed text fails too.
bool isEnclosedIn(const char* text, char open, char close)
{
    if (text[0] != open)
        return false;
    int depth = 1;
    for (const char* s = text + 1; *s; ++s) {
        if (depth == 0)
            return false; // the group closed before the end
        if (*s == open)
            ++depth;
        else if (*s == close)
            --depth;
    }
    return depth == 0;
}

bool isBalanced(const char* text, char open, char close)
{
    int opened = 0;
    int closed = 0;
    for (const char* s = text; *s; ++s) {
        // Counting alone would accept ")("; a closing bracket that gets ahead of the opening ones
        // fails at once.
        if (*s == open)
            ++opened;
        else if (*s == close && ++closed > opened)
            return false;
    }
    return opened == closed;
}

// Folds ASCII letters only. Both texts must have at least n readable characters.
bool equalsIgnoringCase(const char* a, const char* b, int n)
{
    for (int i = 0; i < n; ++i) {
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? char(a[i] - 32) : a[i];
        const char y = (b[i] >= 'a' && b[i] <= 'z') ? char(b[i] - 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

// Counts only the bracket kind found at index, so "(a]b)" from 0 gives 4. A match lies after index
// and is therefore at least 1, which leaves 0 free to mean none.
int findMatchingBracket(const char* text, int index)
{
    if (index < 0)
        return 0;
    const char open = text[index];
    const char close = closingPartner(open);
    if (!close)
        return 0;
    int depth = 1;
    for (int i = index + 1; text[i]; ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return i;
    }
    return 0;
}

// Differs from isEnclosedInParentheses on unclosed text: "((a)" is accepted here and refused
// there.
bool isWrappedInParentheses(const char* text)
{
    if (text[0] != '(')
        return false;
    int depth = 0;
    for (const char* s = text; *s; ++s) {
        if (*s == '(')
            ++depth;
        else if (*s == ')' && --depth == 0)
            return s[1] == '\0';
    }
    return true; // never closed
}

bool isEnclosedInParentheses(const char* text)
{
    return isEnclosedIn(text, '(', ')');
}

bool isEnclosedInBraces(const char* text)
{
    return isEnclosedIn(text, '{', '}');
}

bool isEnclosedInBrackets(const char* text)
{
    return isEnclosedIn(text, '[', ']');
}

bool hasOnlyExpressionChars(const char* text)
{
    // One table look-up a character: the reader checks every text it reads,
    // at every level of nesting.
    static const std::array<bool, 256> kAllowed = [] {
        std::array<bool, 256> allowed {};
        // Zero is left out because strchr also finds the terminator of its list.
        for (int c = 1; c < 256; ++c) {
            const char ch = char(c);
            allowed[size_t(c)] = isAsciiLetter(ch) || isDigitChar(ch) || std::strchr(" \"()^*/-+.,[]_=<>", ch);
        }
        return allowed;
    }();
    // The index goes through unsigned char because a byte above 127 can be a negative char.
    for (const char* s = text; *s; ++s)
        if (!kAllowed[static_cast<unsigned char>(*s)])
            return false;
    return true;
}

bool isBalancedParentheses(const char* text)
{
    // The two kinds are counted separately and never matched against each other.
    return isBalanced(text, '(', ')') && isBalanced(text, '[', ']') && hasOnlyExpressionChars(text);
}

bool findKeywordOutsideBrackets(CString text, const CString& keyword, int& first, int& last,
                                int start)
{
    const int n = text.getLength();
    const int k = keyword.getLength();
    const char* s = text.constData();
    int depth = 0;
    // The bound leaves room for two characters after the keyword, the least that a bracket pair
    // needs. Depth counts from start, so start should not lie inside a group.
    for (int i = qMax(0, start); i < n - k - 1; ++i) {
        if (s[i] == '[')
            ++depth;
        else if (s[i] == ']')
            --depth;
        if (depth != 0 || !equalsIgnoringCase(s + i, keyword.constData(), k))
            continue;
        // Only the first match outside brackets is tried.
        const int p = text.find('[', i + 1);
        if (p < 0)
            return false;
        const int closing = findMatchingBracket(s, p);
        if (closing == 0)
            return false;
        // For "log[2](8)" and the keyword "log" the results are 3 and 5, the positions of the
        // brackets themselves.
        first = p;
        last = closing;
        return true;
    }
    return false;
}

bool findBracketGroup(CString text, int& first, int& last, int start)
{
    // An empty keyword matches at the first position outside brackets, so "a[b]" gives 1 and 3.
    return findKeywordOutsideBrackets(text, CString(), first, last, start);
}

// Returns the function name, or an empty string with error set. On success error is left alone, so
// the caller clears it beforehand. Trimming affects only this copy of the text.
CString checkFunctionCallSyntax(CString text, CString& error)
{
    text.trim(' ');
    const int paren = text.find('(');
    if (paren < 0) {
        error = "No open paren";
        return CString();
    }
    if (paren == 0) {
        error = "No function name";
        return CString();
    }
    if (text.getAt(text.getLength() - 1) != ')') {
        error = "Function call must end with ')'";
        return CString();
    }
    // The last character being ')' is not enough: in "f(a)(b)" the first parenthesis closes before
    // the end.
    if (!isWrappedInParentheses(text.constData() + paren)) {
        error = "Last character does not close function call";
        return CString();
    }
    if (!isAsciiLetter(text.getAt(0))) {
        error = "First character in function name must be a letter";
        return CString();
    }
    const CString name = text.left(paren);
    for (int i = 0; i < name.getLength(); ++i) {
        const char c = name.getAt(i);
        if (!isAsciiLetter(c) && !isDigitChar(c) && c != '_') {
            error.format("Function name '%s' cannot contain the character '%c'", name.constData(), c);
            return CString();
        }
    }
    return name;
}

void parseCommaList(CString text, CStringArray& items, CString& error)
{
    error = "";
    items.removeAll();
    text.trim(' ');
    const int n = text.getLength();
    int d = text.find('(');
    // A text without a parenthesis gives an empty list and no error.
    if (d < 0)
        return;
    do {
        int f = findTopLevelComma(text, d);
        if (f < 0)
            f = n - 1;
        // d is the delimiter before the item and f the one after it. In "f(a,b)" they are 1 and 3
        // for a, then 3 and 5 for b, where the last character serves as the final delimiter.
        // Neighbouring delimiters mean an empty item, which discards the whole list.
        if (f - d < 2) {
            error = "Two commas with nothing between them";
            items.removeAll();
            return;
        }
        items.add(text.mid(d + 1, f - d - 1));
        d = f;
    } while (d < n - 1);
}

void setExpressionApproximator(MExpressionApproximator approximator)
{
    g_approximator.store(approximator);
}

void setNumberListParser(MNumberListParser parser)
{
    g_numberListParser.store(parser);
}

double* parseFunctionCall(CString text, CString& name, int& count, CString& error, int option)
{
    count = 0;
    error = "";
    name = checkFunctionCallSyntax(text, error);
    if (name.isEmpty())
        return nullptr;
    // Loaded once, so that the null test and the call see the same pointer even if the setter runs
    // in between.
    const MNumberListParser parser = g_numberListParser.load();
    if (!parser) {
        error.format("Invalid expression '%s'", text.constData());
        return nullptr;
    }
    return parser(text, count, error, option);
}

bool approximateExpressionText(const CString& text, double& value, CString& error, int option)
{
    const MExpressionApproximator approximator = g_approximator.load();
    const MExpressionApproximation result =
        approximator ? approximator(text, option) : MExpressionApproximation();
    // The two failures quote different texts: the input when it could not be parsed, the parsed
    // form when it has no numeric value. value is written only on success.
    if (!result.parsed) {
        error.format("Invalid expression '%s'", text.constData());
        return false;
    }
    if (!result.evaluated) {
        error.format("Could not approximate '%s'", result.textForm.constData());
        return false;
    }
    value = result.value;
    return true;
}
