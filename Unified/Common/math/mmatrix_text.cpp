// MMatrix: reading the bracketed text form, the display and source texts, and
// the TeX and AsciiMath markup.
//
// The text form is a bracketed list of bracketed rows, "[[1, 2], [3, 4]]".
// The reader first checks the shape (every row has as many commas at row
// level as the first), then reads each entry with the expression reader. A
// comma inside parentheses belongs to its entry, so that entries holding a
// call of two arguments ("root(3, x)", "log(2, x)") read back from the source
// text that the matrix writes.

#include "mmatrix.h"

#include "util/syntaxchecks.h"

#include <string>
#include <vector>

namespace {

// Splits at the commas that lie outside square brackets and parentheses.
std::vector<std::string> splitAtOuterCommas(const std::string& s)
{
    std::vector<std::string> pieces;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '[' || c == '(')
            ++depth;
        else if (c == ']' || c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

// Scans one row whose first entry starts at index at (square depth 2). Returns
// the index just after the row's closing bracket and the row's column count,
// or npos when the text ends first.
size_t scanRow(const std::string& s, size_t at, int& columns)
{
    int depth = 2;
    int parentheses = 0;
    columns = 1;
    for (size_t i = at; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '[')
            ++depth;
        else if (c == ']') {
            if (--depth == 1)
                return i + 1;
        } else if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
        else if (c == ',' && depth == 2 && parentheses == 0)
            ++columns;
    }
    return std::string::npos;
}

// The entries' texts written by f, in the matrix's frame.
template <typename F>
CString writeFrame(const MMatrix& m, F&& entryText)
{
    CString s = m.isDeterminant() ? "det([" : "[";
    if (!m.hasEntries())
        s += "Empty Matrix";
    for (int r = 1; r <= m.rows() && m.hasEntries(); ++r) {
        if (r > 1)
            s += ", ";
        s += "[";
        for (int c = 1; c <= m.columns(); ++c) {
            if (c > 1)
                s += ", ";
            s += entryText(*m.entryAt(r, c));
        }
        s += "]";
    }
    s += "]";
    if (m.isDeterminant())
        s += ")";
    return s;
}

} // namespace

bool MMatrix::readText(const char* text)
{
    clear();
    if (!text || !isBalancedParentheses(text))
        return false;
    std::string s;
    for (const char* p = text; *p; ++p) {
        if (*p != ' ')
            s += *p;
    }
    // The shape.
    if (s.size() <= 4 || s[0] != '[' || s[1] != '[')
        return false;
    int columns = 0;
    size_t next = scanRow(s, 2, columns);
    int rows = 1;
    while (next != std::string::npos && next < s.size() && s[next] == ',') {
        if (next + 1 >= s.size() || s[next + 1] != '[')
            return false;
        int rowColumns = 0;
        next = scanRow(s, next + 2, rowColumns);
        if (rowColumns != columns)
            return false;
        ++rows;
    }
    if (next == std::string::npos || next + 1 != s.size() || s[next] != ']')
        return false;
    // The entries.
    setSize(rows, columns);
    const std::vector<std::string> rowTexts = splitAtOuterCommas(s.substr(1, s.size() - 2));
    if (int(rowTexts.size()) != rows)
        return false;
    for (int r = 0; r < rows; ++r) {
        const std::string& rowText = rowTexts[size_t(r)];
        if (rowText.size() < 2)
            return false;
        const std::vector<std::string> entries = splitAtOuterCommas(rowText.substr(1, rowText.size() - 2));
        if (int(entries.size()) != columns)
            return false;
        for (int c = 0; c < columns; ++c) {
            MExpression entry(entries[size_t(c)].c_str());
            if (!entry.isValid())
                return false;
            m_entries[indexOf(r + 1, c + 1)] = std::move(entry);
        }
    }
    return true;
}

CString MMatrix::toText() const
{
    return writeFrame(*this, [](const MExpression& e) { return e.toText(); });
}

CString MMatrix::toSourceText() const
{
    return writeFrame(*this, [](const MExpression& e) {
        // The source writer rewrites fraction coefficients in place.
        MExpression copy(e);
        return copy.toSourceText(false);
    });
}

bool MMatrix::canWriteMarkup(int mode) const
{
    if (!hasEntries())
        return false;
    if (printAsAugmentedMatrix() && m_columns > 1) {
        if (mode == kMarkupAsciiMath)
            return false;
        if (mode == kMarkupShorter)
            mode = kMarkupTeX;
    }
    for (const MExpression& e : m_entries) {
        if (!e.canWriteMarkup(mode))
            return false;
    }
    return true;
}

CString MMatrix::getMarkup(int mode) const
{
    if (!hasEntries())
        return CString();
    const bool augmented = printAsAugmentedMatrix() && m_columns > 1;
    if (augmented && mode == kMarkupShorter)
        mode = kMarkupTeX;
    CString s;
    if (mode == kMarkupAsciiMath) {
        s = isDeterminant() ? "abs(" : "[";
        for (int r = 1; r <= m_rows; ++r) {
            if (r > 1)
                s += ",";
            s += "[";
            for (int c = 1; c <= m_columns; ++c) {
                if (c > 1)
                    s += ",";
                s += entryAt(r, c)->getMarkup(mode);
            }
            s += "]";
        }
        s += isDeterminant() ? ")" : "]";
        return s;
    }
    CString begin;
    CString end;
    if (augmented) {
        // One right-aligned column per entry, a rule before the last.
        CString arrayColumns = "{";
        for (int c = 1; c < m_columns; ++c)
            arrayColumns += "r";
        arrayColumns += ":r}";
        begin = CString(isDeterminant() ? "\\left|\\begin{array}" : "\\left[\\begin{array}") + arrayColumns;
        end = isDeterminant() ? "\\end{array}\\right|" : "\\end{array}\\right]";
    } else {
        begin = isDeterminant() ? "\\begin{vmatrix}" : "\\begin{bmatrix}";
        end = isDeterminant() ? "\\end{vmatrix}" : "\\end{bmatrix}";
    }
    s = begin;
    for (int r = 1; r <= m_rows; ++r) {
        if (r > 1)
            s += "\\\\";
        for (int c = 1; c <= m_columns; ++c) {
            if (c > 1)
                s += "&";
            s += entryAt(r, c)->getMarkup(mode);
        }
    }
    s += end;
    return s;
}
