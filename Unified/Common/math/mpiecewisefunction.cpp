// Piecewise functions: reading the bracketed text form, writing it back,
// TeX and AsciiMath markup, the braced display shape, and the value and
// continuity at a point.
//
// The reader looks for "if" outside brackets followed by a bracketed
// condition, and takes the function from the first bracketed span before it
// (or, when the condition is the first span, the one after it); commas
// between pieces are optional. Reading is bounded by the text: every piece
// moves the search start past its closing brackets.

#include "mpiecewisefunction.h"

#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mfigureservices.h"
#include "math/mtable.h"
#include "math/mverticallist.h"
#include "util/syntaxchecks.h"
#include "foundation/scopednesting.h"

#include <algorithm>

namespace {

constexpr int kConditionLineWidth = 8640;
constexpr int kLeftBraceOnly = 5;
constexpr int kDisplayLabelAnchor = 17;
const char* const kPrefix = "piecewise";
constexpr double kContinuityStep = 0.01;
constexpr double kContinuityTolerance = 0.1;
// Conditions are read with the math list notation, which offers piecewise
// spans to this reader again; typed text may nest them, so the depth is
// capped (beyond it a span is read as ordinary math).
constexpr int kMaxNesting = 8;
thread_local int t_nesting = 0;

struct Span
{
    int first = -1;
    int last = -1;
};

// The first bracketed span at depth 0 from start; false when there is none
// or it is not closed.
bool findFunctionSpan(const CString& text, int start, Span& out)
{
    const int open = text.find('[', std::max(0, start));
    if (open < 0)
        return false;
    const int close = findMatchingBracket(text.constData(), open);
    if (close <= open)
        return false;
    out.first = open;
    out.last = close;
    return true;
}

bool findConditionSpan(const CString& text, int start, Span& out)
{
    return findKeywordOutsideBrackets(text, CString("if"), out.first, out.last, start);
}

// The function span that goes with the condition: the first span from start,
// or the one after the condition when that first span is the condition.
bool findPieceFunction(const CString& text, int start, const Span& condition, Span& out)
{
    if (!findFunctionSpan(text, start, out))
        return false;
    if (out.first == condition.first)
        return findFunctionSpan(text, condition.last + 1, out);
    return true;
}

// Whether the single condition holds at variable = x.
bool conditionHolds(const MMathList& condition, const MExpression& x, const MExpression& variable)
{
    if (condition.count() != 1)
        return false;
    const MMathObject* object = condition.at(0);
    switch (object->type()) {
    case kMathObjectInequality:
        return static_cast<const MInequality*>(object->getObject())->isSatisfiedBy(x, variable);
    case kMathObjectEquation: {
        const auto* equation = static_cast<const MEquation*>(object->getObject());
        return equation->left().isEquivalentTo(variable) && equation->right().isEquivalentTo(x);
    }
    case kMathObjectCompoundInequality:
        return static_cast<const MCompoundInequality*>(object->getObject())->isSatisfiedBy(x, variable);
    default:
        return false;
    }
}

bool valueAsDouble(const MExpression& e, double& out)
{
    return e.evaluate(&out) != 0;
}

} // namespace

// ---- construction --------------------------------------------------------------

MPiecewiseFunction::MPiecewiseFunction() = default;

MPiecewiseFunction::~MPiecewiseFunction()
{
    clear();
}

void MPiecewiseFunction::clear()
{
    for (POSITION pos = m_functions.getHeadPosition(); pos;)
        delete static_cast<MExpression*>(m_functions.getNext(pos));
    m_functions.removeAll();
    for (POSITION pos = m_conditions.getHeadPosition(); pos;)
        delete static_cast<MMathList*>(m_conditions.getNext(pos));
    m_conditions.removeAll();
}

void MPiecewiseFunction::addPiece(const MExpression& function, const MMathList& condition)
{
    m_functions.addTail(new MExpression(function));
    m_conditions.addTail(new MMathList(condition));
}

MExpression* MPiecewiseFunction::functionAt(int index) const
{
    if (index < 0 || index >= m_functions.getCount())
        return nullptr;
    return static_cast<MExpression*>(m_functions.getAt(m_functions.findIndex(index)));
}

MMathList* MPiecewiseFunction::conditionAt(int index) const
{
    if (index < 0 || index >= m_conditions.getCount())
        return nullptr;
    return static_cast<MMathList*>(m_conditions.getAt(m_conditions.findIndex(index)));
}

// ---- reading and writing -----------------------------------------------------------

bool MPiecewiseFunction::parse(CString text)
{
    clear();
    const ScopedNesting nesting(t_nesting);
    if (nesting.exceeds(kMaxNesting))
        return false;
    text.trim(' ');
    if (text.getLength() >= 2 && text.startsWith("[") && text.endsWith("]"))
        text = text.mid(1, text.getLength() - 2);
    text.trim(' ');
    while (text.find("  ") >= 0)
        text.replace("  ", " ");
    // "piecewise function" begins with "piecewise", so one test covers both.
    if (text.left(9).compareNoCase(kPrefix) != 0)
        return false;

    Span condition;
    Span function;
    if (!findConditionSpan(text, 0, condition) || !findPieceFunction(text, 0, condition, function))
        return false;
    for (;;) {
        MMathList conditionList;
        conditionList.parseText(text.mid(condition.first, condition.last + 1 - condition.first), kConditionLineWidth,
                                nullptr);
        const CString inner = text.mid(function.first + 1, function.last - function.first - 1);
        MExpression expression(inner.constData());
        expression.simplify(kSimplifyTidyTerms);
        addPiece(expression, conditionList);
        const int start = std::max(condition.last, function.last) + 1;
        if (!findConditionSpan(text, start, condition) || !findPieceFunction(text, start, condition, function))
            break;
    }
    return true;
}

bool MPiecewiseFunction::isTextRepresentable() const
{
    for (POSITION pos = m_conditions.getHeadPosition(); pos;) {
        if (!static_cast<const MMathList*>(m_conditions.getNext(pos))->isTextRepresentable())
            return false;
    }
    return true;
}

CString MPiecewiseFunction::toSourceText() const
{
    if (!isTextRepresentable())
        return CString();
    CString pieces;
    for (int i = 0; i < pieceCount(); ++i) {
        MExpression function(*functionAt(i));
        if (i > 0)
            pieces += ", ";
        pieces += function.toSourceText(true) + " if " + conditionAt(i)->toSourceText();
    }
    return CString("[piecewise function ") + pieces + "]";
}

bool MPiecewiseFunction::canWriteMarkup(int mode) const
{
    if (mode == kMarkupShorter)
        mode = kMarkupTeX;
    // An invalid function writes an error marker rather than nothing, so
    // each part's own answer is asked as well as its text.
    for (int i = 0; i < pieceCount(); ++i) {
        const MExpression& function = *functionAt(i);
        const MMathList& condition = *conditionAt(i);
        if (!function.canWriteMarkup(mode) || !condition.canWriteMarkup(mode) || function.getMarkup(mode).isEmpty()
            || condition.getMarkup(mode).isEmpty())
            return false;
    }
    return true;
}

CString MPiecewiseFunction::getMarkup(int mode) const
{
    const int n = pieceCount();
    if (mode == kMarkupTeX) {
        CString text("\\begin{cases}");
        for (int i = 0; i < n; ++i) {
            text = joinMarkup4(mode, text, functionAt(i)->getMarkup(mode), ",&", conditionAt(i)->getMarkup(mode));
            if (i + 1 < n)
                text += "\\\\";
        }
        return text + "\\end{cases}";
    }
    mode = kMarkupAsciiMath;
    CString text("{");
    for (int i = 0; i < n; ++i) {
        text = joinMarkup6(mode, text, "(", functionAt(i)->getMarkup(mode), "text(,),", conditionAt(i)->getMarkup(mode),
                           ")");
        if (i + 1 < n)
            text = joinMarkup(mode, text, ",");
    }
    return text + ":}";
}

// ---- display ---------------------------------------------------------------------

void MPiecewiseFunction::toMathList(MMathList& out) const
{
    out.clear();
    MTable table;
    for (int i = 0; i < pieceCount(); ++i) {
        MMathList value{ MMathObject(*functionAt(i)) };
        value.append(MMathObject(","));
        table.setEntry(i, 0, value);
        table.setEntry(i, 1, *conditionAt(i));
    }
    table.setAnchorMode(kTableAnchorMathAxis);
    MMathList laidOut;
    table.toMathList(laidOut);

    MVerticalList braced;
    braced.appendList(laidOut);
    braced.setBracket(kLeftBraceOnly);

    // The source text in the figure's tag lets its markup rebuild us.
    out.appendShape(
        figureServices().taggedLabelShape(MMathList(MMathObject(braced)), kDisplayLabelAnchor, toSourceText()));
}

// ---- value -----------------------------------------------------------------------

bool MPiecewiseFunction::evaluate(const MExpression& x, const MExpression& variable, MExpression& out) const
{
    for (int i = 0; i < pieceCount(); ++i) {
        if (!conditionHolds(*conditionAt(i), x, variable))
            continue;
        out = *functionAt(i);
        const char letter = out.getSingleVariable();
        if (letter)
            out.substituteVariable(letter, x, 0);
        out.simplify(kSimplifyStandard);
        return true;
    }
    return false;
}

bool MPiecewiseFunction::isContinuousAt(const MExpression& x, const MExpression& variable) const
{
    MExpression before;
    x.buildDifference(before, MExpression(kContinuityStep));
    const MExpression after(kExpressionSum, x, MExpression(kContinuityStep));
    MExpression y0;
    MExpression y1;
    MExpression y2;
    if (!evaluate(x, variable, y0) || !evaluate(before, variable, y1) || !evaluate(after, variable, y2))
        return false;
    double v0 = 0;
    double v1 = 0;
    double v2 = 0;
    if (!valueAsDouble(y0, v0) || !valueAsDouble(y1, v1) || !valueAsDouble(y2, v2))
        return false;
    return std::abs(v1 - v0) <= kContinuityTolerance && std::abs(v2 - v0) <= kContinuityTolerance;
}

void MPiecewiseFunction::setOption(int option)
{
    for (POSITION pos = m_functions.getHeadPosition(); pos;)
        static_cast<MExpression*>(m_functions.getNext(pos))->setOptionRecursive(option);
}
