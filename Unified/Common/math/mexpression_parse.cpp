// Reading the functional text form into an expression tree.
//
// The constructor checks the characters and the brackets, copies the text
// into a growable buffer, rewrites it once (implied products, subtraction as
// the sum with a negated operand, the bases of exponents) and then reads one
// level: the loosest operator found at top level splits the text, a known
// function name takes its argument list, a bracketed text goes to the payload
// readers, and anything else must be a term. Every operand is read again by
// the constructor, so the rules hold at every level.
//
// Two safety rules the plain recursive reading lacks: a chain of one operator
// is cut at all its top-level occurrences at once (the tree is the same as
// cutting at the first one again and again, but the stack no longer grows
// with the length of a sum), and the nesting of constructor calls is capped,
// so that deeply nested brackets, calls or subscripts give the invalid node
// instead of exhausting the stack. An operand left empty by a cut ("2x +",
// "x^", "*x") is invalid rather than a silent 0.

#include "mexpression.h"
#include "mexpressionparse.h"

#include "foundation/cstringarray.h"
#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "util/syntaxchecks.h"
#include "foundation/scopednesting.h"
#include "util/textutilities.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Deeper nesting than any formula of a question; beyond it the text is invalid.
constexpr int kMaxNesting = 100;

thread_local int t_nesting = 0;

const char* const kFunctionNames[] = {
    "abs",    "root",   "log",    "det",    "sin",    "cos",     "tan",      "sec",   "csc",
    "cot",    "asin",   "acos",   "atan",   "asec",   "acsc",    "acot",     "arcsin", "arccos",
    "arctan", "arcsec", "arccsc", "arccot", "lim",    "compose", "ln",       "sqrt",  "lagrange",
    "leibniz", "eval",  "integral", "int",  "floor",  "factorial", "perm",   "comb",  "vector",
    "norm",
};

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string lowered(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        c = lower(c);
    return out;
}

bool matchesNoCase(const std::string& s, size_t at, const char* name)
{
    for (size_t k = 0; name[k]; ++k) {
        if (at + k >= s.size() || lower(s[at + k]) != name[k])
            return false;
    }
    return true;
}

// The length of the function name that starts at index and is directly
// followed by "("; 0 when none does.
size_t functionCallAt(const std::string& s, size_t at)
{
    // Every name starts with a letter; most positions of a text are not one.
    if (at >= s.size() || !isAsciiLetter(s[at]))
        return 0;
    static const std::vector<size_t> lengths = [] {
        std::vector<size_t> out;
        for (const char* name : kFunctionNames)
            out.push_back(std::strlen(name));
        return out;
    }();
    // Names are letters only, so a name followed by "(" spans the whole run
    // of letters from index: only names of that length can match. A run
    // longer than every name is not followed further, or each position of a
    // long run (a high power written out) would walk the rest of it.
    const size_t longest = size_t(longestFunctionNameLength());
    size_t end = at;
    while (end < s.size() && isAsciiLetter(s[end]) && end - at <= longest)
        ++end;
    if (end >= s.size() || s[end] != '(')
        return 0;
    const size_t n = end - at;
    for (size_t k = 0; k < lengths.size(); ++k) {
        if (lengths[k] == n && matchesNoCase(s, at, kFunctionNames[k]))
            return n;
    }
    return 0;
}

// Index of the bracket closing the one at open (round or square, quotes
// skipped), or npos.
size_t matchingBracket(const std::string& s, size_t open)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// Calls f(index) for every character outside double quotes; f returns the
// next index to look at.
template <typename F>
void scanUnquoted(std::string& s, F&& f)
{
    bool quoted = false;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        i = quoted ? i + 1 : f(i);
    }
}

// Calls f(index) for every character at top level: outside double quotes
// and brackets, brackets themselves left out.
template <typename F>
void forEachTopLevel(const std::string& s, F&& f)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (depth == 0)
            f(i);
    }
}

// The texts between the top-level occurrences of op; one piece when op does
// not occur at top level.
std::vector<std::string> splitTopLevel(const std::string& s, char op)
{
    std::vector<std::string> pieces;
    // Room for the usual few operands at once instead of growing one by one.
    pieces.reserve(4);
    size_t start = 0;
    forEachTopLevel(s, [&](size_t i) {
        if (s[i] == op) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    });
    pieces.push_back(s.substr(start));
    return pieces;
}

// Which of the characters and pairs that the rewrite steps look for occur
// in a text.
struct TextMarks
{
    bool blank = false;
    bool minus = false;
    bool plus = false;
    bool caret = false;
    bool open = false;
    bool close = false;
    bool minusMinus = false;
    bool plusPlus = false;
    bool closeOpen = false;
};

TextMarks marksOf(const std::string& s)
{
    TextMarks m;
    char previous = 0;
    for (const char c : s) {
        switch (c) {
        case ' ': m.blank = true; break;
        case '-': m.minus = true; m.minusMinus |= previous == '-'; break;
        case '+': m.plus = true; m.plusPlus |= previous == '+'; break;
        case '^': m.caret = true; break;
        case '(': m.open = true; m.closeOpen |= previous == ')'; break;
        case ')': m.close = true; break;
        default: break;
        }
        previous = c;
    }
    return m;
}

// Whether a step of preprocessText could change the text: each step's own
// condition, tested at every position (a superset of those the step looks
// at). Operand texts are pieces of a text that was rewritten already, and
// most of them need no step; one scan then replaces the marks and a scan per
// step. Texts with quotes always take the steps.
bool needsRewrite(const std::string& s)
{
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const char previous = i > 0 ? s[i - 1] : 0;
        switch (c) {
        case '"':
        case ' ':
            return true;
        case '-':
            if (previous == '-' || (i > 0 && !std::strchr("^(+/*", previous)))
                return true;
            break;
        case '+':
            if (previous == '+' || i == 0 || std::strchr("*/^", previous))
                return true;
            break;
        case '^':
            if (i >= 2 && previous != ')' && (isDigitChar(previous) || isAsciiLetter(previous)))
                return true;
            break;
        case '(':
            if (previous == ')' || isDigitChar(previous))
                return true;
            if (isAsciiLetter(previous)) {
                // A letter before "(" takes a "*" unless the run of letters
                // ends in the name of a call.
                size_t start = i - 1;
                while (start > 0 && isAsciiLetter(s[start - 1]))
                    --start;
                bool call = false;
                for (size_t k = start; k < i && !call; ++k)
                    call = functionCallAt(s, k) > 0;
                if (!call)
                    return true;
            }
            break;
        default:
            if (previous == ')' && (isAsciiLetter(c) || isDigitChar(c)))
                return true;
            if (isDigitChar(previous) && isAsciiLetter(c) && functionCallAt(s, i) > 0)
                return true;
            break;
        }
    }
    return false;
}

// The operators among + * / ^ that occur at top level, as the bits of
// operatorBit; splitTopLevel cuts a text only at those.
unsigned operatorBit(char op)
{
    switch (op) {
    case '+':
        return 1;
    case '*':
        return 2;
    case '/':
        return 4;
    case '^':
        return 8;
    default:
        return 0;
    }
}

unsigned topLevelOperators(const std::string& s)
{
    unsigned found = 0;
    forEachTopLevel(s, [&](size_t i) { found |= operatorBit(s[i]); });
    return found;
}

// Deeper bracket nesting than the cap can never read; finding it first
// spares the reader from descending that far.
bool nestsTooDeeply(const char* text)
{
    int depth = 0;
    for (const char* s = text; *s; ++s) {
        if (*s == '(' || *s == '[') {
            if (++depth > kMaxNesting)
                return true;
        } else if (*s == ')' || *s == ']') {
            --depth;
        }
    }
    return false;
}

bool anyEmpty(const std::vector<std::string>& pieces)
{
    for (const std::string& p : pieces) {
        if (p.empty())
            return true;
    }
    return false;
}

struct FunctionForm
{
    const char* name;
    int kind;
    int minimum;
    int maximum;
};

// The plain forms: arguments become the children in order. A Leibniz node
// takes exactly the three children its stored record holds.
const FunctionForm kPlainForms[] = {
    { "abs", kExpressionAbsoluteValue, 1, 1 },  { "root", kExpressionRoot, 2, 2 },
    { "log", kExpressionLog, 2, 2 },            { "compose", kExpressionComposition, 2, 1000 },
    { "sin", kExpressionSin, 1, 1 },            { "cos", kExpressionCos, 1, 1 },
    { "tan", kExpressionTan, 1, 1 },            { "sec", kExpressionSec, 1, 1 },
    { "csc", kExpressionCsc, 1, 1 },            { "cot", kExpressionCot, 1, 1 },
    { "asin", kExpressionArcSin, 1, 1 },        { "acos", kExpressionArcCos, 1, 1 },
    { "atan", kExpressionArcTan, 1, 1 },        { "asec", kExpressionArcSec, 1, 1 },
    { "acsc", kExpressionArcCsc, 1, 1 },        { "acot", kExpressionArcCot, 1, 1 },
    { "arcsin", kExpressionArcSin, 1, 1 },      { "arccos", kExpressionArcCos, 1, 1 },
    { "arctan", kExpressionArcTan, 1, 1 },      { "arcsec", kExpressionArcSec, 1, 1 },
    { "arccsc", kExpressionArcCsc, 1, 1 },      { "arccot", kExpressionArcCot, 1, 1 },
    { "lagrange", kExpressionLagrange, 2, 3 },  { "leibniz", kExpressionLeibniz, 2, 3 },
    { "int", kExpressionGreatestInteger, 1, 1 }, { "floor", kExpressionGreatestInteger, 1, 1 },
    { "factorial", kExpressionFactorial, 1, 1 }, { "perm", kExpressionPermutations, 2, 2 },
    { "comb", kExpressionCombinations, 2, 2 },  { "norm", kExpressionNorm, 1, 1 },
    { "lim", kExpressionLimit, 3, 4 },
};

// The argument texts of "name(a, b, ...)" whose "(" is at open.
std::vector<std::string> argumentTexts(const std::string& s, size_t open)
{
    return splitTopLevel(s.substr(open + 1, s.size() - open - 2), ',');
}

bool readMatrixText(const std::string& text, MMatrix& matrix)
{
    matrix = MMatrix(text.c_str());
    return matrix.hasEntries();
}

// The bracketed payload readers, tried in turn on the whole text: the
// matrix, the summation, the evaluation and the integral.
bool readBracketedPayload(const std::string& text, MExpression& node)
{
    auto matrix = std::make_unique<MMatrix>(text.c_str());
    if (matrix->hasEntries()) {
        node.setMatrix(matrix.release());
        return true;
    }
    auto summation = std::make_unique<MSummation>(text.c_str());
    if (summation->hasParts()) {
        node.setSummation(summation.release());
        return true;
    }
    auto evaluation = std::make_unique<MEvaluation>(text.c_str());
    if (evaluation->hasParts()) {
        node.setEvaluation(evaluation.release());
        return true;
    }
    auto integral = std::make_unique<MIntegral>(text.c_str());
    if (integral->hasIntegrand()) {
        node.setIntegral(integral.release());
        return true;
    }
    return false;
}

// The reader hands the vector-variable reader a vector of the letter X.
constexpr quint8 kVectorReaderLetter = 'X';

MVectorVar* readVectorVariable(const std::string& text)
{
    auto v = std::make_unique<MVectorVar>(kVectorReaderLetter, nullptr);
    if (!v->readName(CString(text.c_str())))
        return nullptr;
    return v.release();
}

} // namespace

int longestFunctionNameLength()
{
    static const int longest = [] {
        size_t n = 0;
        for (const char* name : kFunctionNames)
            n = std::max(n, std::strlen(name));
        return int(n);
    }();
    return longest;
}

bool isFunctionName(const char* name)
{
    const std::string s = lowered(name ? name : "");
    for (const char* known : kFunctionNames) {
        if (s == known)
            return true;
    }
    return false;
}

bool startsWithFunctionCall(const char* text)
{
    return functionCallAt(std::string(text ? text : ""), 0) > 0;
}

MExpression::MExpression(const char* text) : m_term(0)
{
    initDefaults(kExpressionTerm, kStatusSimplified);
    if (!text || !*text)
        return;
    m_status = kStatusChanged;
    const ScopedNesting nesting(t_nesting);
    // The bracket check also refuses characters outside the grammar.
    if (nesting.exceeds(kMaxNesting) || !isBalancedParentheses(text)
        || (nesting.depth() == 1 && nestsTooDeeply(text))) {
        m_kind = kExpressionInvalid;
        return;
    }
    std::string work(text);
    preprocessText(work);
    parseText(std::move(work));
    flatten();
    // A vector variable of a plain letter is read finished; everything else
    // waits for simplification.
    if (m_kind != kExpressionVectorVariable || m_status != kStatusSimplified)
        m_status = kStatusChanged;
    m_layoutValid = 0;
}

void MExpression::preprocessText(std::string& s)
{
    // Each step below runs only when its character or pair occurs: most
    // operand texts need few of them, and the texts are rewritten at every
    // level. Every step that changes the text changes its length, and the
    // marks are taken again after such a step.
    if (!needsRewrite(s))
        return;
    TextMarks marks = marksOf(s);
    size_t length = s.size();
    const auto current = [&]() -> const TextMarks& {
        if (s.size() != length) {
            marks = marksOf(s);
            length = s.size();
        }
        return marks;
    };
    // 1. Blanks go, except inside quotes and square brackets.
    if (current().blank) {
        std::string out;
        out.reserve(s.size());
        bool quoted = false;
        int square = 0;
        for (const char c : s) {
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '[')
                ++square;
            else if (!quoted && c == ']')
                --square;
            if (c != ' ' || quoted || square > 0)
                out += c;
        }
        s.swap(out);
    }
    // 2. "--" becomes "+", staying in place so that "---" becomes "+-".
    if (current().minusMinus) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == '-' && i + 1 < s.size() && s[i + 1] == '-') {
                s.replace(i, 2, "+");
                return i;
            }
            return i + 1;
        });
    }
    // 3. "++" becomes "+".
    if (current().plusPlus) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == '+' && i + 1 < s.size() && s[i + 1] == '+') {
                s.erase(i, 1);
                return i;
            }
            return i + 1;
        });
    }
    // 4. A "+" first or after "*", "/" or "^" goes.
    if (current().plus) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == '+' && (i == 0 || std::strchr("*/^", s[i - 1]))) {
                s.erase(i, 1);
                return i;
            }
            return i + 1;
        });
    }
    // 5. The exponent binds to the last number or letter before it.
    if (current().caret) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] != '^' || i < 2 || s[i - 1] == ')')
                return i + 1;
            const char left = s[i - 1];
            if (isDigitChar(left)) {
                size_t first = i - 1;
                while (first > 0 && (isDigitChar(s[first - 1]) || s[first - 1] == '.'))
                    --first;
                s.insert(i, 1, ')');
                s.insert(first, 1, '(');
                return i + 3;
            }
            if (isAsciiLetter(left)) {
                s.insert(i, 1, ')');
                s.insert(i - 1, 1, '(');
                return i + 3;
            }
            return i + 1;
        });
    }
    // 6. A digit before a function call, and ")(".
    if (current().open) {
        scanUnquoted(s, [&](size_t i) {
            if (isDigitChar(s[i]) && functionCallAt(s, i + 1) > 0) {
                s.insert(i + 1, 1, '*');
                return i + 2;
            }
            return i + 1;
        });
    }
    // 7.
    if (current().closeOpen) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == ')' && i + 1 < s.size() && s[i + 1] == '(') {
                s.insert(i + 1, 1, '*');
                return i + 2;
            }
            return i + 1;
        });
    }
    // 8. A letter or digit before "(", unless that "(" opens a known call.
    if (current().open) {
        scanUnquoted(s, [&](size_t i) {
            if (const size_t name = functionCallAt(s, i))
                return i + name;
            if ((isAsciiLetter(s[i]) || isDigitChar(s[i])) && i + 1 < s.size() && s[i + 1] == '(') {
                s.insert(i + 1, 1, '*');
                return i + 2;
            }
            return i + 1;
        });
    }
    // 9. ")" before a letter or digit.
    if (current().close) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == ')' && i + 1 < s.size() && (isAsciiLetter(s[i + 1]) || isDigitChar(s[i + 1]))) {
                s.insert(i + 1, 1, '*');
                return i + 2;
            }
            return i + 1;
        });
    }
    // 10. Subtraction becomes the sum with a negated operand.
    if (current().minus) {
        scanUnquoted(s, [&](size_t i) {
            if (s[i] == '-' && i > 0 && !std::strchr("^(+/*", s[i - 1])) {
                s.insert(i, 1, '+');
                return i + 2;
            }
            return i + 1;
        });
    }
}

void MExpression::prepareSubexpression(std::string& s)
{
    // The outer pairs are counted in one pass, so that many of them cost no
    // more than one: k pairs go when the text opens with k "(" and closes with
    // k ")" and the depth inside never drops below k.
    const size_t n = s.size();
    size_t opening = 0;
    while (opening < n && s[opening] == '(')
        ++opening;
    size_t closing = 0;
    while (closing < n && s[n - 1 - closing] == ')')
        ++closing;
    size_t first = std::min(opening, closing);
    if (first > 0 && 2 * first <= n) {
        size_t depth = first;
        bool quoted = false;
        const size_t end = n - first;
        for (size_t i = first; i < end; ++i) {
            const char c = s[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '(')
                ++depth;
            else if (!quoted && c == ')')
                first = std::min(first, --depth);
        }
    } else if (2 * first > n) {
        first = n / 2;
    }
    const size_t last = n - first;
    if (first > 0)
        s = s.substr(first, last - first);
    scanUnquoted(s, [&](size_t i) {
        if (s[i] != '-' || (i > 0 && s[i - 1] == '^') || i + 1 >= s.size())
            return i + 1;
        const char next = s[i + 1];
        if (next == '(' || next == '[' || functionCallAt(s, i + 1) > 0) {
            s.insert(i + 1, "1*");
            return i + 3;
        }
        return i + 1;
    });
}

bool MExpression::parseText(std::string text)
{
    prepareSubexpression(text);
    clear();
    m_term = MTerm(0);
    if (text.empty())
        return false;
    // One scan tells which operators to cut at; a term has none.
    const unsigned operators = topLevelOperators(text);
    // Sums and products: all operands of the chain at once (flattened).
    for (const int kind : { int(kExpressionSum), int(kExpressionProduct) }) {
        const char op = kind == kExpressionSum ? '+' : '*';
        if (!(operators & operatorBit(op)))
            continue;
        const std::vector<std::string> pieces = splitTopLevel(text, op);
        if (pieces.size() < 2)
            continue;
        if (anyEmpty(pieces))
            return false;
        m_children.reserve(int(pieces.size()));
        for (const std::string& p : pieces)
            m_children.append(new MExpression(p.c_str()));
        m_kind = kind;
        markChanged();
        return true;
    }
    // Quotients associate to the left, powers to the right.
    std::vector<std::string> pieces;
    if (operators & operatorBit('/'))
        pieces = splitTopLevel(text, '/');
    if (pieces.size() >= 2) {
        if (anyEmpty(pieces))
            return false;
        auto numerator = std::make_unique<MExpression>(pieces.front().c_str());
        for (size_t k = 1; k + 1 < pieces.size(); ++k)
            numerator = std::make_unique<MExpression>(kExpressionQuotient, numerator.release(),
                                                      new MExpression(pieces[k].c_str()));
        m_children.append(numerator.release());
        m_children.append(new MExpression(pieces.back().c_str()));
        m_kind = kExpressionQuotient;
        markChanged();
        return true;
    }
    if (operators & operatorBit('^'))
        pieces = splitTopLevel(text, '^');
    if (pieces.size() >= 2) {
        if (anyEmpty(pieces))
            return false;
        auto exponent = std::make_unique<MExpression>(pieces.back().c_str());
        for (size_t k = pieces.size() - 2; k >= 1; --k)
            exponent = std::make_unique<MExpression>(kExpressionPower, new MExpression(pieces[k].c_str()),
                                                     exponent.release());
        m_children.append(new MExpression(pieces.front().c_str()));
        m_children.append(exponent.release());
        m_kind = kExpressionPower;
        markChanged();
        return true;
    }
    const size_t open = text.find('(');
    if (text.back() == ')' && open != std::string::npos && open >= 1 && matchingBracket(text, open) == text.size() - 1) {
        int result = parseFunctionForm(text, open);
        if (result >= 0)
            return result != 0;
    }
    if (text.front() == '[') {
        if (readBracketedPayload(text, *this))
            return true;
        clear();
        return false;
    }
    MTerm t;
    if (t.parse(text.c_str())) {
        m_kind = kExpressionTerm;
        m_term = t;
        markChanged();
        return true;
    }
    clear();
    return true;
}

bool MExpression::parseArgumentList(const std::string& text, size_t open, int minimum, int maximum)
{
    clear();
    const std::vector<std::string> arguments = argumentTexts(text, open);
    // The count is checked first: reading arguments of a call that is refused
    // anyway would only cost time.
    if (int(arguments.size()) < minimum || int(arguments.size()) > maximum || anyEmpty(arguments))
        return false;
    for (const std::string& a : arguments) {
        auto child = std::make_unique<MExpression>(a.c_str());
        if (!child->isValid()) {
            clear();
            return false;
        }
        m_children.append(child.release());
    }
    return true;
}

bool MExpression::setFunctionNode(int kind, const std::string& text, size_t open, int minimum, int maximum)
{
    if (!parseArgumentList(text, open, minimum, maximum)) {
        clear();
        return false;
    }
    m_kind = kind;
    markChanged();
    return true;
}

int MExpression::parseFunctionForm(const std::string& text, size_t open)
{
    const std::string name = lowered(text.substr(0, open));
    const size_t length = text.size();
    if (name == "lim") {
        if (setFunctionNode(kExpressionLimit, text, open, 3, 4))
            return 1;
        if (length <= 21)
            return -1;
        std::unique_ptr<MExpression> phrase(parseLimitPhrase(text));
        moveFrom(*phrase);
        return m_kind == kExpressionLimit ? 1 : 0;
    }
    for (const FunctionForm& form : kPlainForms) {
        if (name == form.name)
            return setFunctionNode(form.kind, text, open, form.minimum, form.maximum) ? 1 : 0;
    }
    if (name == "det" && length > 9) {
        auto matrix = std::make_unique<MMatrix>();
        if (!readMatrixText(text.substr(open + 1, length - open - 2), *matrix) || !matrix->hasEntries()) {
            clear();
            return 0;
        }
        matrix->setDeterminant(true);
        clear();
        setMatrix(matrix.release());
        return 1;
    }
    if (name == "ln" && length > 4) {
        if (!setFunctionNode(kExpressionLog, text, open, 1, 1))
            return 0;
        m_children.insertAt(0, new MExpression(kExpressionE));
        return 1;
    }
    if (name == "sqrt" && length >= 7) {
        if (!setFunctionNode(kExpressionRoot, text, open, 1, 1))
            return 0;
        m_children.insertAt(0, new MExpression(2));
        return 1;
    }
    if (name == "eval" && length > 8) {
        if (!setFunctionNode(kExpressionEvaluation, text, open, 2, 3))
            return 0;
        for (int k = 0; k < childCount(); ++k)
            child(k).simplify(kSimplifyTidyTerms);
        MEvaluation* evaluation = childCount() == 2 ? new MEvaluation(child(0), child(1), 1)
                                                    : new MEvaluation(child(0), child(1), child(2));
        clear();
        setEvaluation(evaluation);
        return 1;
    }
    if (name == "integral" && length > 7) {
        if (!setFunctionNode(kExpressionIntegral, text, open, 1, 4))
            return 0;
        for (int k = 0; k < childCount(); ++k)
            child(k).simplify(kSimplifyTidyTerms);
        std::unique_ptr<MIntegral> integral;
        switch (childCount()) {
        case 4:
            integral = std::make_unique<MIntegral>(child(0), child(1), child(2), child(3));
            break;
        case 3:
            integral = std::make_unique<MIntegral>(child(0), child(1), child(2));
            break;
        case 2:
            integral = std::make_unique<MIntegral>();
            integral->setIntegrand(new MExpression(child(0)), new MExpression(child(1)));
            break;
        default:
            integral = std::make_unique<MIntegral>(child(0));
            break;
        }
        clear();
        setIntegral(integral.release());
        return 1;
    }
    if (name == "vector") {
        const int n = int(argumentTexts(text, open).size());
        if (n == 3 && length > 12 && setFunctionNode(kExpressionVector3D, text, open, 3, 3)) {
            auto v = std::make_unique<MExpVector3D>(child(0), child(1), child(2));
            clear();
            setVector3D(v.release());
            return 1;
        }
        if (n == 2 && length > 10 && setFunctionNode(kExpressionVector2D, text, open, 2, 2)) {
            auto v = std::make_unique<MExpVector2D>(child(0), child(1));
            clear();
            setVector2D(v.release());
            return 1;
        }
        if (length > 8) {
            if (MVectorVar* v = readVectorVariable(text.substr(open + 1, length - open - 2))) {
                clear();
                const bool simplified = !v->needsSimplifying();
                setVectorVariable(v);
                if (simplified)
                    setStatus(kStatusSimplified, false);
                return 1;
            }
        }
        clear();
        return -1;
    }
    return -1;
}

MExpression* MExpression::parseLimitPhrase(const std::string& source)
{
    auto result = std::make_unique<MExpression>();
    result->clear();
    std::string s(source);
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']')
        s = s.substr(1, s.size() - 2);
    const CString text(s.c_str());
    std::unique_ptr<MExpression> parts[3];
    const char* const keywords[] = { "as", "approaches", "of" };
    for (int k = 0; k < 3; ++k) {
        int first = 0;
        int last = 0;
        if (!findKeywordOutsideBrackets(text, CString(keywords[k]), first, last, 0))
            return result.release();
        parts[k] = std::make_unique<MExpression>(text.mid(first + 1, last - first - 1).constData());
        parts[k]->simplify(kSimplifyTidyTerms);
    }
    for (auto& part : parts)
        result->m_children.append(part.release());
    const std::string folded = lowered(s);
    if (folded.find("fromtheleft") != std::string::npos)
        result->m_children.append(new MExpression(-1));
    if (folded.find("fromtheright") != std::string::npos)
        result->m_children.append(new MExpression(1));
    result->m_kind = kExpressionLimit;
    result->markChanged();
    return result.release();
}

// ---- lists ----------------------------------------------------------------

MExpression* parseExpressionList(const CString& text, int& count, CString& error, int option)
{
    count = 0;
    CStringArray items;
    CString splitError;
    parseCommaList(text, items, splitError);
    if (!splitError.isEmpty() || items.isEmpty()) {
        error = "Function parameter required";
        return nullptr;
    }
    std::vector<std::unique_ptr<MExpression>> read;
    for (int k = 0; k < items.getCount(); ++k) {
        auto e = std::make_unique<MExpression>(items.getAt(k).constData());
        if (!e->isComplete()) {
            error.format("Invalid expression '%s'", items.getAt(k).constData());
            return nullptr;
        }
        e->setOption(option, false);
        read.push_back(std::move(e));
    }
    MExpression* result = new MExpression[read.size()];
    for (size_t k = 0; k < read.size(); ++k)
        read[k]->copyTo(&result[k]);
    count = int(read.size());
    return result;
}

double* approximateExpressionList(const MExpression* expressions, int count, CString& error)
{
    if (count <= 0 || !expressions)
        return nullptr;
    auto values = std::make_unique<double[]>(size_t(count));
    for (int k = 0; k < count; ++k) {
        if (!expressions[k].evaluate(&values[size_t(k)])) {
            error.format("Could not approximate %s", expressions[k].toText().constData());
            return nullptr;
        }
    }
    return values.release();
}

double* parseNumberList(const CString& text, int& count, CString& error, int option)
{
    std::unique_ptr<MExpression[]> expressions(parseExpressionList(text, count, error, option));
    if (!expressions)
        return nullptr;
    double* values = approximateExpressionList(expressions.get(), count, error);
    if (!values)
        count = 0;
    return values;
}

namespace {

MExpressionApproximation approximateText(const CString& text, int option)
{
    MExpressionApproximation result;
    MExpression e(text.constData());
    result.parsed = e.isComplete();
    if (!result.parsed)
        return result;
    e.setOption(option, false);
    result.textForm = e.toText();
    result.evaluated = e.evaluate(&result.value) != 0;
    return result;
}

} // namespace

void registerExpressionReaders()
{
    setNumberListParser(parseNumberList);
    setExpressionApproximator(approximateText);
}
