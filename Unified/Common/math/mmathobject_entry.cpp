// Reading typed text into a math object. The text decides its kind by its
// relation symbols and commas (approximation, inequalities, equation, list
// of coordinates, expression); each candidate is built with the parser of
// its kind, and text that none accepts is kept as it was typed, so that
// nothing the user wrote is lost.
//
// The relation and tuple classes come with later work. Until then their
// steps make nothing (the text goes on to the expression step). Text that no
// step reads is kept as styled text in the error style, so that it shows as
// unread and is written back as typed.

#include "mmathobject.h"

#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mvariablelist.h"

namespace {

constexpr int kUserTextMode = 605;

// The typed text as an expression, simplified, when it parses completely.
bool parseComplete(const CString& text, MExpression& out)
{
    MExpression e(text.constData());
    if (!e.isComplete())
        return false;
    e.simplify(kUserTextMode, nullptr, 0);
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
    const CString s(text);
    CString t(text);
    t.removeChar(' ');

    // Approximations, inequalities, equations and coordinate lists would be
    // tried here, in that order; their objects are made once their classes
    // exist, and meanwhile such text goes on to the expression step.
    (void)t;

    MExpression e;
    if (parseComplete(s, e)) {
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
