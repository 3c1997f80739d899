// Reading typed text into a math object. The text decides its kind by its
// relation symbols and commas (approximation, inequalities, equation, list
// of coordinates, expression); each candidate is built with the parser of
// its kind, and text that none accepts is kept as it was typed, as styled
// text in the error style, so that it shows as unread and is written back
// as typed.

#include "mmathobject.h"

#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/minequality.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mvariablelist.h"
#include "util/syntaxchecks.h"

#include <vector>

namespace {


// The typed text as an expression, simplified, when it parses completely.
bool parseComplete(const CString& text, MExpression& out)
{
    MExpression e(text.constData());
    if (!e.isComplete())
        return false;
    e.simplify(kSimplifyTidyTerms);
    if (!e.isComplete())
        return false;
    out = std::move(e);
    return true;
}

// The letters of the variables of a tree, in no particular order.
void collectLetters(const MExpression& e, MVariableList& out)
{
    if (e.kind() == kExpressionTerm)
        out.multiplyBy(e.term().variables());
    for (int k = 0; k < e.childCount(); ++k)
        collectLetters(e.child(k), out);
}

// Whether the text holds the piece at an index of 1 or more.
bool holdsAfterStart(const CString& text, const char* piece)
{
    return text.find(piece, 1) >= 1;
}

// Whether the text holds one of the words the compound reader cuts at.
bool holdsConnectorWord(const CString& text)
{
    for (const char* word : { " or ", " OR ", " Or ", " and ", " AND ", " And " }) {
        if (text.find(word, 1) >= 1)
            return true;
    }
    return false;
}

// The entries of a coordinate list "(a, b, ...)" or "a, b, ...": cut at the
// commas outside all parentheses and square brackets, each entry read and
// simplified. False for unbalanced brackets, no such comma, or an entry
// that does not read completely.
bool readListEntries(CString text, std::vector<MExpression>& entries)
{
    if (isWrappedInParentheses(text.constData())) {
        text = text.mid(1);
        if (text.endsWith(")"))
            text.chop(1);
    }
    int parentheses = 0;
    int brackets = 0;
    std::vector<int> commas;
    for (int k = 0; k < text.getLength(); ++k) {
        const char c = text.getAt(k);
        if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == ',' && parentheses == 0 && brackets == 0)
            commas.push_back(k);
        if (parentheses < 0 || brackets < 0)
            return false;
    }
    if (commas.empty() || parentheses != 0 || brackets != 0)
        return false;
    commas.push_back(text.getLength());
    int start = 0;
    for (int comma : commas) {
        MExpression entry;
        if (!parseComplete(text.mid(start, comma - start), entry))
            return false;
        entries.push_back(std::move(entry));
        start = comma + 1;
    }
    return true;
}

bool hasOnlyVariable(const MExpression& e, char letter)
{
    MVariableList list;
    collectLetters(e, list);
    if (list.count() > 1)
        return false;
    int count = 0;
    char letters[8] = {};
    list.getLetters(count, letters, true, true);
    return count == 1 && letters[0] == letter;
}

} // namespace

void MMathObject::setFromText(CString text)
{
    const CString typed(text);
    clear();
    if (text.isEmpty() || text == "[") {
        m_type = kMathObjectText;
        m_text = new CString(text);
        return;
    }
    if (text.startsWith("["))
        text = text.mid(1);
    if (text.endsWith("]"))
        text.chop(1);
    text.replace("\r\n", "");
    text.removeChar('\n');
    text.removeChar('\t');
    const CString spaced(text);
    CString bare(text);
    bare.removeChar(' ');

    if (holdsAfterStart(bare, "~=") || holdsAfterStart(bare, "=~")) {
        const int a = bare.find("~=");
        const int d = a >= 1 ? a : bare.find("=~");
        MExpression left;
        MExpression right;
        if (parseComplete(bare.left(d), left) && parseComplete(bare.mid(d + 2), right)) {
            m_type = kMathObjectApproximation;
            m_approximation = new MApproximation(left, right);
            return;
        }
    } else if (bare.find('<', 1) >= 1 || bare.find('>', 1) >= 1) {
        // "<>" keeps the chain reader from cutting "x <> 2" into two halves;
        // halves joined by a word are cut at the word and may hold it.
        const MCompoundInequality compound(spaced.constData());
        const bool notEqualAllowed = holdsConnectorWord(spaced) || !holdsAfterStart(spaced, "<>");
        if (compound.isValid() && notEqualAllowed && !compound.first().hasError()
            && !compound.second().hasError()) {
            m_type = kMathObjectCompoundInequality;
            m_compound = new MCompoundInequality(compound);
            return;
        }
        const MInequality inequality(spaced.constData());
        if (inequality.isValid() && !inequality.hasError()) {
            m_type = kMathObjectInequality;
            m_inequality = new MInequality(inequality);
            return;
        }
    } else if (bare.find('=', 1) >= 1) {
        for (int u = bare.find('=', 1); u >= 1; u = bare.find('=', u + 1)) {
            MExpression left;
            MExpression right;
            if (parseComplete(bare.left(u), left) && parseComplete(bare.mid(u + 1), right)) {
                m_type = kMathObjectEquation;
                m_equation = new MEquation(left, right);
                return;
            }
        }
    } else if (bare.find(',', 1) >= 1) {
        std::vector<MExpression> entries;
        if (readListEntries(bare, entries)) {
            if (entries.size() == 2) {
                m_type = kMathObjectOrderedPair;
                m_orderedPair = new MOrderedPair(entries[0], entries[1]);
            } else {
                m_type = kMathObjectTuple;
                m_tuple = new MOrderedNTuple;
                m_tuple->setCount(int(entries.size()));
                for (size_t k = 0; k < entries.size(); ++k)
                    m_tuple->setEntry(int(k), entries[k]);
            }
            return;
        }
    }

    MExpression e;
    if (parseComplete(spaced, e)) {
        m_type = kMathObjectExpression;
        m_expression = new MExpression(std::move(e));
        return;
    }
    clear();
    m_type = kMathObjectFancyText;
    m_fancyText = new MFancyText(MFancyText::makeErrorText(typed));
}

bool MMathObject::getFunctionForm(MExpression& out, int& axis, CString* error) const
{
    if (m_type != kMathObjectExpression || !m_expression)
        return false;
    if (hasOnlyVariable(*m_expression, 'y')) {
        out = *m_expression;
        axis = 0;
        return true;
    }
    if (m_expression->countVariables(true, true) <= 1) {
        out = *m_expression;
        axis = 1;
        return true;
    }
    if (error)
        *error = "Too many variables";
    return false;
}
